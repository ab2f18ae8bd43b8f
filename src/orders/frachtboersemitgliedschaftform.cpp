/*
 * Lets the player pick a licence tier, take out the membership and cancel it. updateInfo derives
 * buttons, box and text from the exchange's state; the slots for taking and cancelling call it
 * when the exchange refuses, and set the page themselves on success. The page connects to no
 * signal of the exchange, so a membership changed elsewhere shows only after a call of updateInfo.
 */
#include "orders/frachtboersemitgliedschaftform.h"

#include "core/game.h"
#include "orders/frachtboerseform.h"

namespace {

// Null without a running game, so each caller tests it before use.
Frachtboerse *boerse()
{
    return Game::instance() ? &Game::instance()->frachtboerse : nullptr;
}

} // namespace

FrachtboerseMitgliedschaftForm::FrachtboerseMitgliedschaftForm(FrachtboerseForm *parent)
    : QWidget(parent)
{
    setupUi(this);
    m_bgLabel->lower();
    updateInfo();
    connect(m_lizenzartComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FrachtboerseMitgliedschaftForm::onLizenzartComboBoxIndexChanged);
    connect(m_anlegenButton, &QPushButton::clicked, this,
            &FrachtboerseMitgliedschaftForm::onAnlegenButtonClicked);
    connect(m_kuendigenButton, &QPushButton::clicked, this,
            &FrachtboerseMitgliedschaftForm::onKuendigenButtonClicked);
    connect(m_okButton, &QPushButton::clicked, parent, &FrachtboerseForm::onOkButtonClicked);
}

// The tier is the index in the licence box. The fees are fixed parts of the texts, so a changed
// fee has to be changed here too; an unknown tier gives an empty text.
QString FrachtboerseMitgliedschaftForm::auswahlText(int stufe)
{
    switch (stufe) {
    case 0:
        return tr("Lizenz, gültig für einen Mitarbeiter, Kosten : EUR 10 mtl.");
    case 1:
        return tr("Lizenz, gültig für bis zu fünf Mitarbeiter, Kosten : EUR 50 mtl.");
    case 2:
        return tr("Lizenz, gültig für unbegrenzte Anzahl Mitarbeiter, Kosten : EUR 100 mtl.");
    default:
        return QString();
    }
}

QString FrachtboerseMitgliedschaftForm::mitgliedText(int stufe)
{
    switch (stufe) {
    case 0:
        return tr("Ihre aktuelle Lizenz: gültig für einen Mitarbeiter");
    case 1:
        return tr("Ihre aktuelle Lizenz: gültig für bis zu fünf Mitarbeiter");
    case 2:
        return tr("Ihre aktuelle Lizenz: gültig für unbegrenzte Anzahl Mitarbeiter");
    default:
        return QString();
    }
}

void FrachtboerseMitgliedschaftForm::updateInfo()
{
    Frachtboerse *fb = boerse();
    if (!fb || !fb->istMitglied()) {
        m_kuendigenButton->setEnabled(false);
        // Without a game there is nothing to join, so the choice stays open but the button does
        // not.
        m_anlegenButton->setEnabled(fb != nullptr);
        m_lizenzartComboBox->setEnabled(true);
        m_mitteilungLabel->setText(auswahlText(0));
    } else {
        m_kuendigenButton->setEnabled(true);
        m_anlegenButton->setEnabled(false);
        m_lizenzartComboBox->setEnabled(false);
        const int stufe = fb->stufe();
        if (stufe >= 0) {
            // The index is set here to display the member's tier, not to choose one, so the box
            // must not report it as a change. A negative tier leaves the box as it is and the text
            // empty.
            const QSignalBlocker block(m_lizenzartComboBox);
            m_lizenzartComboBox->setCurrentIndex(stufe);
        }
        m_mitteilungLabel->setText(mitgliedText(stufe));
    }
    const int aktive = Frachtboerse::anzahlDisponenten(true);
    const int index = m_lizenzartComboBox->currentIndex();
    // Withdraws the button when the chosen tier is too small. With 3 dispatchers tier 0 is barred
    // and tier 1 stays open; with 6 only tier 2 is left.
    if ((aktive > 1 && index == 0) || (aktive > 5 && (index == 0 || index == 1)))
        m_anlegenButton->setEnabled(false);
}

void FrachtboerseMitgliedschaftForm::onLizenzartComboBoxIndexChanged(int index)
{
    Frachtboerse *fb = boerse();
    // A member's text and buttons come from updateInfo and must not be replaced by the offer
    // texts.
    if (!fb || fb->istMitglied())
        return;
    // Counted with false, whereas updateInfo counts with true and compares with > 1 and > 5; each
    // set of limits belongs to its own count. Here 1 bars tier 0, and 5 bars tier 1.
    const int n = Frachtboerse::anzahlDisponenten(false);
    switch (index) {
    case 0:
        m_mitteilungLabel->setText(auswahlText(0));
        m_anlegenButton->setEnabled(n < 1);
        break;
    case 1:
        m_mitteilungLabel->setText(auswahlText(1));
        m_anlegenButton->setEnabled(n < 5);
        break;
    case 2:
        m_mitteilungLabel->setText(auswahlText(2));
        m_anlegenButton->setEnabled(true);
        break;
    default:
        break;
    }
}

void FrachtboerseMitgliedschaftForm::onAnlegenButtonClicked()
{
    Frachtboerse *fb = boerse();
    // The exchange checks the tier against the dispatchers again.
    if (!fb || !fb->anlegenMitgliedschaft(m_lizenzartComboBox->currentIndex())) {
        updateInfo();
        return;
    }
    // Set by hand instead of through updateInfo, which would replace the confirmation with the
    // licence text.
    m_anlegenButton->setEnabled(false);
    m_lizenzartComboBox->setEnabled(false);
    m_kuendigenButton->setEnabled(true);
    m_mitteilungLabel->setText(tr("Ihre Mitgliedschaft wurde eingerichtet."));
}

void FrachtboerseMitgliedschaftForm::onKuendigenButtonClicked()
{
    Frachtboerse *fb = boerse();
    if (!fb || !fb->kuendigenMitgliedschaft()) {
        updateInfo();
        return;
    }
    // As after joining, the controls are switched directly so that the confirmation stays on the
    // page.
    m_kuendigenButton->setEnabled(false);
    m_anlegenButton->setEnabled(true);
    m_lizenzartComboBox->setEnabled(true);
    m_mitteilungLabel->setText(tr("Ihre Mitgliedschaft wurde beendet."));
}
