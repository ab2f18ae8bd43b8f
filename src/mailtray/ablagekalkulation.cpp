/*
 * Lets the player price an offer for a transport request and send it. fillKalkulation() loads one
 * request, shows its data and keeps the costs and cities; typing a profit recalculates the price
 * through onGewinnChanged(), and sending hands number, price and costs to the game's Ablage. The
 * tray judges the request twice, on filling and again on sending, and a refusal goes to
 * verweigere(). Amounts are whole cents in the code and decimal-comma text in the fields. The page
 * must be filled before its send or route button makes sense.
 */
#include "mailtray/ablagekalkulation.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "mailtray/ablage.h"
#include "mailtray/ablageframe.h"
#include "mailtray/briefvorlage.h"
#include "office/desktopframe.h"
#include "office/gameform.h"
#include "organiser/pdaframe.h"
#include "platform/locale.h"
#include "routing/mapform.h"

#include <QAction>
#include <QRegularExpressionValidator>
#include <cmath>

AblageKalkulation::AblageKalkulation(AblageFrame *owner) : QWidget(owner), owner(owner)
{
    setupUi(this);
    m_hintLabel->hide();
    // City and firm of a customer with long names take a second line,
    // written on the sheet's next rule; the first stays where a single line
    // stands in its row.
    for (QLabel *l : { m_vonLabel2, m_nachLabel2 }) {
        // Example for the geometry below: a label 20 high with a line spacing of 16 moves down by
        // 2 and becomes 33 high. The first line then stands where a centred single line would, and
        // a second fits under it.
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QRect g = l->geometry();
        l->ensurePolished();    // the tray's style sheet gives the font
        const int zeile = l->fontMetrics().lineSpacing();
        l->setGeometry(g.x(), g.y() + (g.height() - zeile) / 2, g.width(), 2 * zeile + 1);
    }
    backAction = new QAction(this);
    backAction->setShortcut(QKeySequence(QStringLiteral("Backspace")));
    addAction(backAction);
    // Complete input runs from 10,00 to 99999,99 with no leading zero. A validator also lets
    // unfinished text such as "12," stand while typing, which is why cents() has to cope with it.
    m_gewinnLineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[1-9][0-9]{1,4}[,][0-9]{2,2}")), m_gewinnLineEdit));

    connect(m_backButton, &QPushButton::clicked, owner, &AblageFrame::onBackButtonClicked);
    connect(backAction, &QAction::triggered, owner, &AblageFrame::onBackButtonClicked);
    connect(m_gewinnLineEdit, &QLineEdit::textChanged, this, &AblageKalkulation::onGewinnChanged);
    connect(m_routeButton, &QPushButton::clicked, this, &AblageKalkulation::onRouteButtonClicked);
    connect(m_dispoButton, &QPushButton::clicked, this, &AblageKalkulation::onDispoButtonClicked);
    connect(m_calculatorButton, &QPushButton::clicked, this, &AblageKalkulation::onCalculatorButtonClicked);
    connect(m_sendButton, &QPushButton::clicked, this, &AblageKalkulation::onSendButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, owner, &QWidget::close);
}

namespace {

QString betrag(int cents) { return Briefvorlage::geld(cents); }

// The page's amounts as typed: decimal comma, empty counts as 0, rounded
// to whole cents.
qint64 cents(const QString &text)
{
    QString t = text.trimmed();
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);    // typed so far: "12,"
    if (t.isEmpty())
        return 0;
    double wert = 0.0;
    // Text that cannot be read as a number counts as 0.
    if (!GermanLocale::parseDecimal(t, &wert))
        return 0;
    // Rounding matters because binary fractions fall short: 0.29 * 100 is slightly below 29 and
    // would be cut to 28.
    return qint64(std::llround(wert * 100.0));
}

// City and firm line of a customer, or an empty text when there is no game or the number is not
// valid.
QString ort(int kunde)
{
    Game *g = Game::instance();
    if (!g || !g->kunden.isValid(kunde))
        return QString();
    return Briefvorlage::stadt(g->kunden.getKunde(kunde).stadt) + QStringLiteral(", ") + Briefvorlage::firmenzeile(kunde);
}

} // namespace

// Blocks sending and shows the reason. The button stays disabled until fillKalkulation() loads a
// request again.
void AblageKalkulation::verweigere(const QString &grund)
{
    m_sendButton->setEnabled(false);
    m_hintLabel->setText(grund);
    m_hintLabel->show();
}

void AblageKalkulation::fillKalkulation(int nr)
{
    // Undoes what a refusal or a sent offer left behind on the page.
    m_sendButton->setEnabled(true);
    m_hintLabel->hide();
    anfrageNr = nr;
    Game *g = Game::instance();
    if (!g)
        return;

    m_absenderLabel1->setText(g->firmenName);
    m_absenderLabel2->setText(g->vorname + QLatin1Char(' ') + g->nachname);
    m_absenderLabel3->setText(Briefvorlage::stadt(g->standortId) + QStringLiteral(", ")
                              + Briefvorlage::langesDatum(g->datum));

    const Ablage::Kalkulation k = g->ablage.kalkulation(nr);
    QString grund;
    // kannAnbieten() is skipped when the request was not found, so grund is still empty then and
    // the text below fills it.
    if (!k.gefunden || !g->ablage.kannAnbieten(nr, &grund)) {
        if (!k.gefunden && grund.isEmpty())
            grund = tr("Diese Anfrage liegt nicht mehr in der Ablage.");
        transportkosten = 0;
        sonderkosten = 0;
        m_transportkostenLineEdit->setText(betrag(0));
        m_sonderLineEdit->setText(betrag(0));
        m_gewinnLineEdit->clear();
        // Called directly because clear() emits no textChanged when the field is already empty.
        onGewinnChanged();
        verweigere(grund);
        return;
    }
    // value() returns a copy, which the const reference keeps alive to the end of this method.
    const Auftragsanfrage &a = g->ablage.anfragen.value(nr);
    // Kept for onRouteButtonClicked(), which the button allows only for requests that do not go by
    // charter.
    vonStadt = k.vonStadt;
    nachStadt = k.nachStadt;
    transportkosten = k.transportkosten;
    sonderkosten = k.sonderkosten;
    m_routeButton->setEnabled(!k.charter);

    m_vonLabel2->setText(ort(a.daten.sender));
    m_nachLabel2->setText(ort(a.daten.empfaenger));
    m_streckeLabel2->setText(k.charter ? tr("per Charter") : QStringLiteral("%1 Km").arg(k.km));
    m_wareLabel2->setText(Briefvorlage::ware(a.daten.ware));
    m_mengeLabel2->setText(Briefvorlage::menge(a.daten.ware, a.daten.menge));
    m_abholungLabel2->setText(Briefvorlage::kurzesDatum(a.daten.abholDatum));
    m_lieferungLabel2->setText(Briefvorlage::kurzesDatum(a.daten.lieferDatum));
    m_staplerLabel2->setText(k.ausstattung == 1 ? tr("Gabelstapler") : k.ausstattung == 2 ? tr("Kran") : QStringLiteral("/"));

    // Both cost fields must be set before onGewinnChanged(), as it adds up the texts of the
    // fields.
    m_sonderLineEdit->setText(betrag(sonderkosten));
    m_transportkostenLineEdit->setText(betrag(transportkosten));
    m_gewinnLineEdit->clear();
    onGewinnChanged();
}

void AblageKalkulation::onGewinnChanged()
{
    // Adds in 64 bits and then limits the result to what an int holds. Costs of 250,00 and 50,00
    // with a profit of 12,50 give 25000 + 5000 + 1250 = 31250 cents.
    const qint64 summe = cents(m_transportkostenLineEdit->text()) + cents(m_gewinnLineEdit->text())
        + cents(m_sonderLineEdit->text());
    preis = int(qBound<qint64>(0, summe, std::numeric_limits<int>::max()));
    m_angebotspreisLineEdit->setText(betrag(preis));
}

void AblageKalkulation::onSendButtonClicked()
{
    Game *g = Game::instance();
    if (!g)
        return;
    onGewinnChanged();
    // The clock runs while the page is open: the tray re-checks the request.
    QString grund;
    if (!g->ablage.schickeAngebot(anfrageNr, preis, transportkosten, sonderkosten, &grund)) {
        verweigere(grund);
        return;
    }
    // Keeps a second click from sending another offer for the same request.
    m_sendButton->setEnabled(false);
    m_hintLabel->setText(tr("Das Angebot wurde erstellt und befindet sich jetzt im Postausgangsfach."));
    m_hintLabel->show();
}

void AblageKalkulation::onRouteButtonClicked()
{
    GameForm *form = owner->gameForm;
    if (!form || !form->desktopFrame)
        return;
    // The map page opens even without a map form; only the route is then left out.
    if (form->desktopFrame->mapForm)
        form->desktopFrame->mapForm->showRoute(vonStadt, nachStadt);
    form->desktopFrame->showKartePage();
    // Brings the tray back in front of the desktop page just opened.
    owner->raise();
}

void AblageKalkulation::onDispoButtonClicked()
{
    GameForm *form = owner->gameForm;
    if (!form || !form->desktopFrame)
        return;
    form->desktopFrame->showDispoPage();
    owner->raise();
}

void AblageKalkulation::onCalculatorButtonClicked()
{
    GameForm *form = owner->gameForm;
    if (form && form->pdaFrame)
        form->pdaFrame->showRechner();
}
