/*
 * Ties two groups of radio buttons, size and warehouse count, to the branch picked in the parent
 * window. updateAnzeige() reads that branch, sets the starting choice and limits the buttons; each
 * click then works out anew which warehouse counts are open and leaves the result in klasse and
 * stufe, both counted from 0. The branch is looked up again each time and only copied, so nothing
 * here changes it.
 */
#include "company/filialenupgradeform.h"

#include "company/filialenneuform.h"
#include "company/verwaltungform.h"
#include "core/game.h"

FilialenUpgradeForm::FilialenUpgradeForm(VerwaltungForm *parent) : QWidget(parent), verwaltungForm(parent)
{
    setupUi(this);
    // clicked() fires on user action only, so the setChecked() calls further down do not run the
    // slot again.
    for (QRadioButton *r : {m_kleinRadioButton, m_mittelRadioButton, m_grossRadioButton, m_einsRadioButton,
                            m_zweiRadioButton, m_dreiRadioButton})
        connect(r, &QRadioButton::clicked, this, &FilialenUpgradeForm::onRadioButtonClicked);
}

void FilialenUpgradeForm::updateAnzeige()
{
    Game *g = Game::instance();
    const int id = verwaltungForm ? verwaltungForm->gewaehlteFiliale() : -1;
    if (!g || !g->filialen.filialen.contains(id))
        return;
    const Filiale f = g->filialen.filialen.value(id);
    // Clears the limits left by the branch shown before; m_dreiRadioButton gets no rule of its own
    // below.
    for (QRadioButton *r : {m_kleinRadioButton, m_mittelRadioButton, m_grossRadioButton, m_einsRadioButton,
                            m_zweiRadioButton, m_dreiRadioButton})
        r->setEnabled(true);
    klasse = f.klasse;
    stufe = f.stufe;
    QRadioButton *groesse[3] = {m_kleinRadioButton, m_mittelRadioButton, m_grossRadioButton};
    QRadioButton *lager[3] = {m_einsRadioButton, m_zweiRadioButton, m_dreiRadioButton};
    // The bound keeps the array index valid whatever the record holds.
    groesse[qBound(0, f.klasse, 2)]->setChecked(true);
    lager[qBound(0, f.stufe, 2)]->setChecked(true);
    // One class up at a time; never fewer warehouses than now.
    m_kleinRadioButton->setEnabled(f.klasse == 0);
    // Class 0 offers small and medium, class 1 medium and large, class 2 large only.
    m_mittelRadioButton->setEnabled(f.klasse <= 1);
    m_grossRadioButton->setEnabled(f.klasse >= 1);
    m_einsRadioButton->setEnabled(f.stufe == 0);
    m_zweiRadioButton->setEnabled(f.stufe <= 1);
    m_stellflaechenLabel->setText(QString::number(f.stellplaetze));
    m_palettenplaetzeLabel->setText(QString::number(f.kapazitaet));
    m_mietkostenLabel->setText(formatFilialeMiete(f.klasse, f.stufe));
    m_stromkostenLabel->setText(formatFilialeStromkosten(f.klasse, f.stufe));
}

void FilialenUpgradeForm::onRadioButtonClicked()
{
    Game *g = Game::instance();
    const int id = verwaltungForm ? verwaltungForm->gewaehlteFiliale() : -1;
    if (!g || !g->filialen.filialen.contains(id))
        return;
    const Filiale f = g->filialen.filialen.value(id);
    const int gewaehlt = m_grossRadioButton->isChecked() ? 2 : m_mittelRadioButton->isChecked() ? 1 : 0;
    // A larger size lifts the lower limit on warehouses; at step 0 there is no smaller count to
    // rule out.
    if (gewaehlt > f.klasse || f.stufe == 0) {
        m_einsRadioButton->setEnabled(true);
        m_zweiRadioButton->setEnabled(true);
        m_dreiRadioButton->setEnabled(true);
    } else {
        m_einsRadioButton->setEnabled(false);
        m_zweiRadioButton->setEnabled(f.stufe == 1);
        m_dreiRadioButton->setEnabled(true);
    }
    klasse = gewaehlt;
    stufe = m_dreiRadioButton->isChecked() ? 2 : m_zweiRadioButton->isChecked() ? 1 : 0;
    // Back at the branch's own size a smaller count no longer counts.
    if (klasse == f.klasse && stufe < f.stufe) {
        // Example: a medium branch at step 2 is switched to large with one warehouse, then back to
        // medium. Step 0 is below 2, so step and button return to 2; otherwise a disabled button
        // would stay checked.
        stufe = f.stufe;
        QRadioButton *lager[3] = {m_einsRadioButton, m_zweiRadioButton, m_dreiRadioButton};
        lager[qBound(0, stufe, 2)]->setChecked(true);
    }
    zeigeFilialZahlen(static_cast<Ui::FilialenUpgradeForm *>(this), klasse, stufe);
}
