/*
 * Lets the player pick a new target for the selected stop pair: customer, storage or charter.
 * fill() takes the current target and the allowed choices from the parent's planning object and
 * has to run before each showing. OK or Cancel then drops the radio connections, hides the window
 * and returns control to the parent form.
 */
#include "dispatch/dispozielform.h"

#include "dispatch/dispoform.h"
#include "office/desktopwindow.h"

// The parent must be a DispoForm: the cast yields null for other widgets, and the methods below
// dereference it.
DispoZielForm::DispoZielForm(QWidget *parent) : QWidget(parent), dispoForm(qobject_cast<DispoForm *>(parent))
{
    setupUi(this);
    connect(m_okButton, &QPushButton::clicked, this, &DispoZielForm::onOkButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &DispoZielForm::onCancelButtonClicked);
}

void DispoZielForm::fill()
{
    int ziel = 0;
    bool kunde = false, charter = false;
    dispoForm->planung.zielWahl(ziel, kunde, charter);
    // A checked auto-exclusive button cannot be unchecked by setChecked(false), so exclusivity is
    // lifted while the old choice is cleared.
    for (QRadioButton *r : {m_kundeRadioButton, m_lagerRadioButton, m_charterRadioButton}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    (ziel == 0 ? m_kundeRadioButton : ziel == 1 ? m_lagerRadioButton : m_charterRadioButton)->setChecked(true);
    m_kundeRadioButton->setEnabled(kunde);
    m_lagerRadioButton->setEnabled(true);
    m_charterRadioButton->setEnabled(charter);
    connect(m_kundeRadioButton, &QRadioButton::toggled, this, &DispoZielForm::onKundeRadioButtonToggled);
    connect(m_lagerRadioButton, &QRadioButton::toggled, this, &DispoZielForm::onLagerRadioButtonToggled);
    connect(m_charterRadioButton, &QRadioButton::toggled, this, &DispoZielForm::onCharterRadioButtonToggled);
}

// Undoes the connects of fill(), which would otherwise pile up with each showing.
void DispoZielForm::disconnectRadios()
{
    for (QRadioButton *r : {m_kundeRadioButton, m_lagerRadioButton, m_charterRadioButton})
        r->disconnect(this);
}

void DispoZielForm::onOkButtonClicked()
{
    disconnectRadios();
    dispoForm->zielWindow->hide();
    if (m_kundeRadioButton->isChecked())
        dispoForm->showKundeForm(false);
    else if (m_lagerRadioButton->isChecked())
        dispoForm->showLagerForm(false);
    else
        dispoForm->showCharterForm(false);
}

void DispoZielForm::onCancelButtonClicked()
{
    disconnectRadios();
    dispoForm->zielWindow->hide();
    dispoForm->enableControls();
}

void DispoZielForm::onKundeRadioButtonToggled(bool) {}
void DispoZielForm::onLagerRadioButtonToggled(bool) {}
void DispoZielForm::onCharterRadioButtonToggled(bool) {}
