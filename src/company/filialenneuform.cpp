/*
 * Form for founding a branch: it offers the free cities and shows places and costs for the chosen
 * size. updateAnzeige refills the list and resets the choice; after that each click on a radio
 * button recomputes klasse and stufe and refreshes the figures.
 */
#include "company/filialenneuform.h"

#include "company/filialen.h"
#include "company/filialenupgradeform.h"
#include "core/datenbank.h"
#include "core/game.h"

template<typename Form>
void zeigeFilialZahlen(Form *f, int klasse, int stufe)
{
    f->m_stellflaechenLabel->setText(QString::number(Filialen::stellplaetze(klasse)));
    f->m_palettenplaetzeLabel->setText(QString::number(Filialen::kapazitaet(klasse, stufe)));
    f->m_mietkostenLabel->setText(formatFilialeMiete(klasse, stufe));
    f->m_stromkostenLabel->setText(formatFilialeStromkosten(klasse, stufe));
}

// The template body is visible only in this source file, so each form type used elsewhere needs
// its own instantiation here.
template void zeigeFilialZahlen<Ui::FilialenNeuForm>(Ui::FilialenNeuForm *, int, int);
template void zeigeFilialZahlen<Ui::FilialenUpgradeForm>(Ui::FilialenUpgradeForm *, int, int);

FilialenNeuForm::FilialenNeuForm(QWidget *parent) : QWidget(parent)
{
    setupUi(this);
    // clicked fires for user clicks but not for setChecked, which is why updateAnzeige resets
    // klasse, stufe and the figures itself.
    for (QRadioButton *r : {m_kleinRadioButton, m_mittelRadioButton, m_grossRadioButton, m_einsRadioButton,
                            m_zweiRadioButton, m_dreiRadioButton})
        connect(r, &QRadioButton::clicked, this, &FilialenNeuForm::onRadioButtonClicked);
}

void FilialenNeuForm::updateAnzeige()
{
    m_stadtComboBox->clear();
    if (Game *g = Game::instance())
        for (int id : g->filialen.freieStaedte())
            m_stadtComboBox->addItem(Datenbank::stadt.value(id).name, id);
    // With no free city there is nothing to found, so OK stays disabled.
    m_okButton->setEnabled(m_stadtComboBox->count() > 0);
    m_mittelRadioButton->setEnabled(false);
    m_grossRadioButton->setEnabled(false);
    m_kleinRadioButton->setEnabled(true);
    m_kleinRadioButton->setChecked(true);
    m_einsRadioButton->setChecked(true);
    klasse = 0;
    stufe = 0;
    zeigeFilialZahlen(static_cast<Ui::FilialenNeuForm *>(this), 0, 0);
}

int FilialenNeuForm::stadtId() const
{
    // An empty list has no current data, which gives -1.
    const QVariant v = m_stadtComboBox->currentData();
    return v.isValid() ? v.toInt() : -1;
}

void FilialenNeuForm::onRadioButtonClicked()
{
    klasse = m_grossRadioButton->isChecked() ? 2 : m_mittelRadioButton->isChecked() ? 1 : 0;
    stufe = m_dreiRadioButton->isChecked() ? 2 : m_zweiRadioButton->isChecked() ? 1 : 0;
    zeigeFilialZahlen(static_cast<Ui::FilialenNeuForm *>(this), klasse, stufe);
}
