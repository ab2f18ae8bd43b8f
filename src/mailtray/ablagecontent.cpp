#include "mailtray/ablagecontent.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "mailtray/ablage.h"
#include "mailtray/ablageframe.h"
#include "mailtray/ablagekalkulation.h"
#include "mailtray/ablageuebersicht.h"
#include "mailtray/briefvorlage.h"
#include "office/documenttext.h"
#include "office/gameform.h"
#include "organiser/telefonframe.h"
#include "platform/winrand.h"

#include <QAction>
#include <QTextDocument>
#include <QUrl>

using namespace Briefvorlage;

namespace {

const QString P80 = QStringLiteral("padding: 40px; padding-top: 80px;");
const QString P54 = QStringLiteral("padding: 40px; padding-top: 54px;");
const QString P40 = QStringLiteral("padding: 40px; padding-top: 40px;");

Game *spiel() { return Game::instance(); }

QString spielerStadt()
{
    Game *g = spiel();
    return g ? stadt(g->standortId) : QString();
}

bool spielerin()
{
    Game *g = spiel();
    return g && g->weiblich != 0;
}

QString spielerVorname() { return spiel() ? spiel()->vorname : QString(); }
QString spielerNachname() { return spiel() ? spiel()->nachname : QString(); }

QString anrede()
{
    return (spielerin() ? QStringLiteral("Sehr geehrte Frau ") : QStringLiteral("Sehr geehrter Herr "))
        + spielerNachname();
}

// "geehrte Frau " / "geehrter Herr ": the word in front belongs to the template.
QString kurzAnrede(bool weiblich)
{
    return weiblich ? QStringLiteral("geehrte Frau ") : QStringLiteral("geehrter Herr ");
}

// The values a letter names a customer by.
struct KundeWerte
{
    QString stadt, land, firma, name, nachname, anrede, bild;
};

KundeWerte kundeWerte(int index)
{
    KundeWerte w;
    Game *g = spiel();
    if (!g || !g->kunden.isValid(index))
        return w;
    const Kunde &k = g->kunden.getKunde(index);
    w.stadt = stadt(k.stadt);
    w.land = land(Datenbank::stadt.value(k.stadt).land);
    w.firma = firmenzeile(index);
    w.name = vorname(k.vorname) + QLatin1Char(' ') + nachname(k.nachname);
    w.nachname = nachname(k.nachname);
    const auto vn = Datenbank::vorname.constFind(k.vorname);
    w.anrede = kurzAnrede(vn != Datenbank::vorname.cend() && vn->weiblich != 0);
    w.bild = Datenbank::gewerbetyp.value(k.gewerbetyp).briefpapier + QStringLiteral("_0")
        + QString::number(qBound(1, k.gewerbeKlasse, 4)) + QStringLiteral(".png");
    return w;
}

QString fenster(const QTime &von, int minuten)
{
    return uhrzeit(von) + QStringLiteral(" - ") + uhrzeit(von.addSecs(minuten * 60)) + QStringLiteral(" Uhr");
}

// The freight values of the order letters; the invoice shows no delivery time.
void setzeFracht(QString &html, const Frachtdaten &d, bool lieferzeit = true)
{
    const KundeWerte von = kundeWerte(d.sender);
    const KundeWerte nach = kundeWerte(d.empfaenger);
    setze(html, QStringLiteral("#WARE"), ware(d.ware));
    setze(html, QStringLiteral("#MENGE"), menge(d.ware, d.menge));
    setze(html, QStringLiteral("#VON_STADT"), von.stadt);
    setze(html, QStringLiteral("#VON_LAND"), von.land);
    setze(html, QStringLiteral("#VON_FIRMA"), von.firma);
    setze(html, QStringLiteral("#VON_DATUM"), kurzesDatum(d.abholDatum));
    setze(html, QStringLiteral("#VON_UHRZEIT"), fenster(d.abholZeit, d.abholFenster));
    setze(html, QStringLiteral("#NACH_STADT"), nach.stadt);
    setze(html, QStringLiteral("#NACH_LAND"), nach.land);
    setze(html, QStringLiteral("#NACH_FIRMA"), nach.firma);
    setze(html, QStringLiteral("#NACH_DATUM"), kurzesDatum(d.lieferDatum));
    if (lieferzeit)
        setze(html, QStringLiteral("#NACH_UHRZEIT"), fenster(d.lieferZeit, d.lieferFenster));
}

void setzeAuftraggeber(QString &html, const KundeWerte &k)
{
    setze(html, QStringLiteral("#AUFTRAGGEBER_NAME"), k.name);
    setze(html, QStringLiteral("#AUFTRAGGEBER_FIRMA"), k.firma);
    setze(html, QStringLiteral("#AUFTRAGGEBER_STADT"), k.stadt);
    setze(html, QStringLiteral("#AUFTRAGGEBER_LAND"), k.land);
}

QString kuehlungJaNein(int bits) { return (bits & 4) ? QStringLiteral("ja") : QStringLiteral("nein"); }

QString sonderausstattungWort(int bits)
{
    if (bits & 1)
        return QStringLiteral("Gabelstapler");
    if (bits & 2)
        return QStringLiteral("Kran");
    return QStringLiteral("keine");
}

void setzeSpielerKopf(QString &html)
{
    Game *g = spiel();
    setze(html, QStringLiteral("#SPIELER_VORNAME"), spielerVorname());
    setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
    setze(html, QStringLiteral("#SPIELER_SPEDITION"), g ? g->firmenName : QString());
    setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
}

const char *const BagVerstoss[] = {
    QT_TRANSLATE_NOOP("AblageContent", "Mangelhafte Ladungssicherung"),
    QT_TRANSLATE_NOOP("AblageContent", "Unvollständige Transportdokumente"),
    QT_TRANSLATE_NOOP("AblageContent", "Nichteinhaltung der Lenk- und Ruhezeiten"),
};
const char *const PolizeiVerstoss[] = {
    QT_TRANSLATE_NOOP("AblageContent", "Überfahren eines Rotlichts"),
    QT_TRANSLATE_NOOP("AblageContent", "Geschwindigkeitsüberschreitung"),
    QT_TRANSLATE_NOOP("AblageContent", "Nichtbeachtung der Anschnallpflicht"),
    QT_TRANSLATE_NOOP("AblageContent", "Gefährdung anderer Verkehrsteilnehmer"),
    QT_TRANSLATE_NOOP("AblageContent", "Überholen trotz Überholverbots"),
    QT_TRANSLATE_NOOP("AblageContent", "Fahrrichtungsanzeiger nicht betätigt"),
    QT_TRANSLATE_NOOP("AblageContent", "Verstoss gegen geltende Zollbestimmungen"),
    QT_TRANSLATE_NOOP("AblageContent", "Schwerlasttransport ohne polizeiliche Begleitung"),
};
// Fixed letter fragments with their own HTML entity.
const char *const Vorwurf[] = {
    "Steuerhinterziehung",
    "Anstiftung zur Urkundenf&auml;lschung",
    "Beihilfe zur Urkundenf&auml;lschung",
};

template<typename T>
T *eintrag(QList<T> &liste, int index)
{
    return index >= 0 && index < liste.size() ? &liste[index] : nullptr;
}

} // namespace

AblageContent::AblageContent(AblageFrame *owner) : QFrame(owner), owner(owner)
{
    setupUi(this);
    m_angebotButton->hide();
    m_bewerbungButton->hide();
    m_angebotButton->move(23, 713);
    m_bewerbungButton->move(23, 713);
    m_hintLabel->hide();
    m_textEdit->document()->setBaseUrl(QUrl::fromLocalFile(ordner()));
    auto aktion = [this](const char *taste) {
        auto *a = new QAction(this);
        a->setShortcut(QKeySequence(QString::fromLatin1(taste)));
        addAction(a);
        return a;
    };
    backspaceAction = aktion("Backspace");
    pgUpAction = aktion("PgUp");
    pgDownAction = aktion("PgDown");
    dokumentTyp = -1;
    dokumentIndex = -1;

    connect(m_backButton, &QPushButton::clicked, owner, &AblageFrame::onBackButtonClicked);
    connect(backspaceAction, &QAction::triggered, owner, &AblageFrame::onBackButtonClicked);
    connect(m_nextButton, &QPushButton::clicked, this, &AblageContent::onNextButtonClicked);
    connect(pgDownAction, &QAction::triggered, this, &AblageContent::onNextButtonClicked);
    connect(m_prevButton, &QPushButton::clicked, this, &AblageContent::onPrevButtonClicked);
    connect(pgUpAction, &QAction::triggered, this, &AblageContent::onPrevButtonClicked);
    connect(m_closeButton, &QPushButton::clicked, owner, &AblageFrame::updateClose);
    connect(m_angebotButton, &QPushButton::clicked, this, &AblageContent::onAngebotButtonClicked);
    connect(m_bewerbungButton, &QPushButton::clicked, this, &AblageContent::onBewerbungButtonClicked);
}

void AblageContent::showDokument(int typ, int index)
{
    dokumentTyp = typ;
    dokumentIndex = index;
    QTableWidget *t = owner->uebersicht->m_tableWidget;
    const int row = t->currentRow();
    m_prevButton->setEnabled(row > 0);
    m_nextButton->setEnabled(row < t->rowCount() - 1);
    m_hintLabel->hide();
    m_bewerbungButton->hide();
    m_angebotButton->hide();

    Game *g = spiel();
    if (!g)
        return;
    if (typ == DokumentTyp::Auftragsanfrage && g->host)
        g->host->showTutorial(7);
    if (typ == DokumentTyp::Bewerbung && g->host)
        g->host->showTutorial(6);

    Ablage &a = g->ablage;
    briefHtml.clear();
    briefStil.clear();
    // Renders the record and marks it read; a stale reference shows nothing.
    auto zeigeListe = [&](auto &liste, auto renderer, bool lesen = true) {
        auto *r = eintrag(liste, index);
        if (!r)
            return;
        (this->*renderer)(*r);
        if (lesen)
            r->gelesen = true;
    };
    switch (typ) {
    case DokumentTyp::Auftragsanfrage: {
        auto it = a.anfragen.find(index);
        if (it == a.anfragen.end())
            return;
        showAuftragsanfrage(*it);
        it->gelesen = true;
        break;
    }
    case DokumentTyp::Auftragsangebot: {
        // The player's own offer is never marked read.
        if (Angebot *r = eintrag(a.auftragsangebote, index))
            showAngebot(*r);
        break;
    }
    case DokumentTyp::Auftragsbestaetigung:
        zeigeListe(a.auftragsbestaetigungen, &AblageContent::showAuftragsbestaetigung);
        break;
    case DokumentTyp::Auftragsabsage: zeigeListe(a.auftragsabsagen, &AblageContent::showAuftragsabsage); break;
    case DokumentTyp::Bewerbung: {
        Bewerbung *r = eintrag(a.bewerbungen, index);
        if (!r)
            return;
        switch (r->beruf) {
        case 1: showBewerbungDisponent(*r); break;
        case 2: showBewerbungBuchhalter(*r); break;
        case 3: showBewerbungMechaniker(*r); break;
        default: showBewerbungFahrer(*r); break;
        }
        r->gelesen = true;
        break;
    }
    case DokumentTyp::BescheidBAG: zeigeListe(a.bescheideBAG, &AblageContent::showBescheidBAG); break;
    case DokumentTyp::BescheidPolizei: zeigeListe(a.bescheidePolizei, &AblageContent::showBescheidPolizei); break;
    case DokumentTyp::Erbschaft: zeigeListe(a.erbschaften, &AblageContent::showErbschaft); break;
    case DokumentTyp::Steuerrueckzahlung:
        zeigeListe(a.steuerrueckzahlungen, &AblageContent::showSteuerrueckzahlung);
        break;
    case DokumentTyp::Steuernachzahlung: zeigeListe(a.steuernachzahlungen, &AblageContent::showSteuernachzahlung); break;
    case DokumentTyp::Lottogewinn: zeigeListe(a.lottogewinne, &AblageContent::showLottogewinn); break;
    case DokumentTyp::Reisegewinn: zeigeListe(a.reisegewinne, &AblageContent::showReisegewinn); break;
    case DokumentTyp::Steuerpruefung: zeigeListe(a.steuerpruefungen, &AblageContent::showSteuerpruefung); break;
    case DokumentTyp::Stromabschaltung: zeigeListe(a.stromabschaltungen, &AblageContent::showStromabschaltung); break;
    case DokumentTyp::Verhaftung: zeigeListe(a.verhaftungen, &AblageContent::showVerhaftung); break;
    case DokumentTyp::Reisebuerowerbung:
        zeigeListe(a.reisebuerowerbungen, &AblageContent::showReisebuerowerbung);
        break;
    case DokumentTyp::Beitragserhoehung: zeigeListe(a.erhoehungen, &AblageContent::showBeitragserhoehung); break;
    case DokumentTyp::Versicherungskuendigung:
        zeigeListe(a.versicherungskuendigungen, &AblageContent::showVersicherungskuendigung);
        break;
    case DokumentTyp::GeschaeftsbankWerbung:
        zeigeListe(a.geschaeftsbankWerbungen, &AblageContent::showGeschaeftsbankWerbung);
        break;
    case DokumentTyp::PrivatbankWerbung: zeigeListe(a.privatbankWerbungen, &AblageContent::showPrivatbankWerbung); break;
    case DokumentTyp::OnlineshopWerbung: zeigeListe(a.onlineshopWerbungen, &AblageContent::showOnlineshopWerbung); break;
    case DokumentTyp::LkwHaendlerWerbung:
        zeigeListe(a.lkwHaendlerWerbungen, &AblageContent::showLkwHaendlerWerbung);
        break;
    case DokumentTyp::AutohaendlerWerbung:
        zeigeListe(a.autohaendlerWerbungen, &AblageContent::showAutohaendlerWerbung);
        break;
    case DokumentTyp::ImmobilienWerbung: zeigeListe(a.immobilienWerbungen, &AblageContent::showImmobilienWerbung); break;
    case DokumentTyp::Krankmeldung: zeigeListe(a.krankmeldungen, &AblageContent::showKrankmeldung); break;
    case DokumentTyp::Kuendigung: zeigeListe(a.kuendigungen, &AblageContent::showKuendigung); break;
    case DokumentTyp::KundenRechnung: zeigeListe(a.kundenRechnungen, &AblageContent::showKundenRechnung); break;
    case DokumentTyp::TankstellenBrief: zeigeListe(a.tankstellenBriefe, &AblageContent::showTankstellenBrief); break;
    case DokumentTyp::MahnungForderung: zeigeListe(a.mahnungForderungen, &AblageContent::showMahnungForderung); break;
    case DokumentTyp::Buchungsticket: zeigeListe(a.buchungtickets, &AblageContent::showBuchungsticket); break;
    case DokumentTyp::Genehmigungsbrief: zeigeListe(a.genehmigungbriefe, &AblageContent::showGenehmigungsbrief); break;
    default: break;
    }
}

void AblageContent::setBetreff(const QString &zeile1, const QString &zeile2)
{
    m_betreffLabel->setText(zeile2.isEmpty() ? zeile1 : zeile1 + QLatin1Char('\n') + zeile2);
}

void AblageContent::zeige(const QString &html, const QString &stil)
{
    briefHtml = html;
    briefStil = stil;
    m_textEdit->setHtml(html);
    m_textEdit->setStyleSheet(stil);
}

// --- order correspondence ---------------------------------------------------

void AblageContent::showAuftragsanfrage(Auftragsanfrage &r)
{
    setBetreff(tr("Auftrags-"), tr("anfrage"));
    switch (r.status) {
    case Auftragsanfrage::Offen: m_angebotButton->show(); break;
    case Auftragsanfrage::AngebotAbgegeben:
        m_hintLabel->setText(tr("Auf diese Anfrage haben Sie bereits ein Angebot abgegeben."));
        m_hintLabel->show();
        break;
    case Auftragsanfrage::Angenommen:
        m_hintLabel->setText(tr("Der Kunde hat das Angebot für diese Anfrage akzeptiert."));
        m_hintLabel->show();
        break;
    case Auftragsanfrage::AbgelehntPreis:
        m_angebotButton->show();
        m_hintLabel->setText(tr("Der Kunde hat Ihr Angebot auf Grund des Preises abgelehnt.") + QLatin1Char('\n')
                             + tr("Schicken Sie ein neues Angebot mit einem niedrigeren Preis."));
        m_hintLabel->show();
        break;
    case Auftragsanfrage::AbgelehntZuSpaet:
        m_hintLabel->setText(tr("Der Kunde hat den Auftrag bereits an einen anderen Spediteur vergeben."));
        m_hintLabel->show();
        break;
    default: break;
    }
    const KundeWerte k = kundeWerte(r.daten.sender);
    QString html = lesen(QStringLiteral("auftragsanfrage.htm"));
    if (!html.isEmpty()) {
        setzeAuftraggeber(html, k);
        setze(html, QStringLiteral("#BETREFF"), QStringLiteral("Auftragsanfrage"));
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#ANREDE"), kurzAnrede(spielerin()) + spielerNachname());
        setzeFracht(html, r.daten);
        const int bits = r.daten.ausstattung;
        setzeHtml(html, QStringLiteral("#KUEHLUNG"),
                  (bits & 4) ? QStringLiteral("<br><br>Bitte beachten Sie, dass die Ware gekühlt werden muss. ") : QString());
        QString sonder;
        if (bits & 1)
            sonder = QStringLiteral("<br><br>Für die Verladung wird ein Gabelstapler benötigt.");
        else if (bits & 2)
            sonder = QStringLiteral("<br><br>Für die Verladung wird zusätzlich ein Kran benötigt.");
        setzeHtml(html, QStringLiteral("#SONDERAUSSTATTUNG"), sonder);
        const WareInfo w = Datenbank::waren.value(r.daten.ware);
        if (w.gefahrgut)
            setzeHtml(html, QStringLiteral("#BEMERKUNG"),
                      QStringLiteral("<br><br>Bitte beachten Sie, dass es sich bei dieser Ware um <b>Gefahrgut</b> handelt."));
        if (w.uebergroesse)
            setzeHtml(html, QStringLiteral("#BEMERKUNG"),
                      QStringLiteral("<br><br>Bitte beachten Sie, dass es sich um einen genehmigungspflichtigen "
                                     "<b>Schwertransport</b> handelt.<br>Fordern Sie bitte zudem eine polizeiliche "
                                     "Begleitung an."));
        setzeHtml(html, QStringLiteral("#BEMERKUNG"), QString());
        setzeHtml(html, QStringLiteral("#ZUSATZ"),
                  r.daten.ware >= 10000 ? QStringLiteral("<br>Die Ware darf keinesfalls ge&ouml;ffnet werden.") : QString());
    }
    zeige(html, stil(P40, k.bild));
}

void AblageContent::showAngebot(Angebot &r)
{
    setBetreff(tr("Auftrags-"), tr("angebot"));
    const KundeWerte k = kundeWerte(r.daten.sender);
    QString html = lesen(QStringLiteral("auftragsangebot.htm"));
    if (!html.isEmpty()) {
        setzeSpielerKopf(html);
        setze(html, QStringLiteral("#BETREFF"), QStringLiteral("Ihre Auftragsanfrage vom ") + kurzesDatum(r.anfrageDatum));
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#KUNDE_ANREDE"), k.anrede);
        setze(html, QStringLiteral("#KUNDE_NACHNAME"), k.nachname);
        setzeFracht(html, r.daten);
        setze(html, QStringLiteral("#KUEHLUNG"), kuehlungJaNein(r.daten.ausstattung));
        setze(html, QStringLiteral("#SONDERAUSSTATTUNG"), sonderausstattungWort(r.daten.ausstattung));
        setze(html, QStringLiteral("#PREIS"), geld(r.preis));
    }
    zeige(html, stil(QStringLiteral("padding: 40px;"), QStringLiteral("briefpapier_zmk.png")));
}

void AblageContent::showAuftragsabsage(Auftragsabsage &r)
{
    setBetreff(tr("Auftrags-"), tr("absage"));
    const KundeWerte k = kundeWerte(r.kunde);
    QString html = lesen(r.grund == 0 ? QStringLiteral("auftragsentzug01.htm") : QStringLiteral("auftragsentzug02.htm"));
    if (!html.isEmpty()) {
        setzeAuftraggeber(html, k);
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_ANREDE"), kurzAnrede(spielerin()));
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
        setze(html, QStringLiteral("#BETREFF"), QStringLiteral("Ihr Angebot vom ") + langesDatum(r.angebotsDatum));
        setze(html, QStringLiteral("#PREIS"), geld(r.preis));
    }
    zeige(html, stil(P40, k.bild));
}

void AblageContent::showAuftragsbestaetigung(Auftragsbestaetigung &r)
{
    setBetreff(tr("Auftrags-"), tr("bestätigung"));
    const KundeWerte k = kundeWerte(r.daten.sender);
    QString html = lesen(QStringLiteral("auftragsbestaetigung.htm"));
    if (!html.isEmpty()) {
        setzeAuftraggeber(html, k);
        setze(html, QStringLiteral("#BETREFF"), QStringLiteral("Ihr Angebot vom ") + kurzesDatum(r.angebotsDatum));
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_ANREDE"), kurzAnrede(spielerin()) + spielerNachname());
        setzeFracht(html, r.daten);
        setze(html, QStringLiteral("#PREIS"), geld(r.preis));
        setze(html, QStringLiteral("#KUEHLUNG"), kuehlungJaNein(r.daten.ausstattung));
        setze(html, QStringLiteral("#SONDERAUSSTATTUNG"), sonderausstattungWort(r.daten.ausstattung));
    }
    zeige(html, stil(P40, k.bild));
}

void AblageContent::showKundenRechnung(KundenRechnung &r)
{
    const bool mahnung = r.mahnstufe >= 1;
    setBetreff(mahnung ? tr("Mahnung") : tr("Rechnung"));
    const KundeWerte k = kundeWerte(r.daten.sender);
    QString html = lesen(QStringLiteral("rechnung.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#KOPFZEILE"),
              mahnung ? QStringLiteral("sicherlich ist es Ihnen entgangen, die folgende Rechnung zu begleichen:")
                      : QStringLiteral("wir erlauben uns, Ihnen folgenden Auftrag in Rechnung zu stellen:"));
        setzeSpielerKopf(html);
        setze(html, QStringLiteral("#BETREFF"),
              QStringLiteral("Auftrag Nr. ") + QStringLiteral("%1").arg(r.auftragsNr, 6, 10, QLatin1Char('0')));
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#KUNDE_ANREDE"), k.anrede);
        setze(html, QStringLiteral("#KUNDE_NACHNAME"), k.nachname);
        setzeFracht(html, r.daten, false);
        setze(html, QStringLiteral("#PREIS_ORIGINAL"), geld(r.preis));
        setze(html, QStringLiteral("#PREIS_ABZUG"), geld(r.abzug));
        setze(html, QStringLiteral("#PREIS"), geld(r.betrag));
        QString bemerkung;
        if (r.puenktlich && r.verlust <= 0)
            bemerkung = QStringLiteral("Der Rechnungsbetrag ist ohne Abz&uuml;ge sofort, bei Erhalt der Rechnung, zu zahlen.");
        else if (r.verlust <= 0)
            bemerkung = QStringLiteral("Wegen Lieferversp&auml;tung wird die Rechnungssumme wie vereinbart um 10% "
                                       "verringert. Der Betrag ist sofort, bei Erhalt der Rechnung, zu zahlen.");
        else if (r.puenktlich)
            bemerkung = QStringLiteral("Wegen Teilverlust wird die Rechnungssumme wie vereinbart entsprechend "
                                       "verringert. Der Betrag ist sofort, bei Erhalt der Rechnung, zu zahlen.");
        else
            bemerkung = QStringLiteral("Wegen Teilverlust und Lieferversp&auml;tung wird die Rechnungssumme wie "
                                       "vereinbart entsprechend verringert. Der Betrag ist sofort, bei Erhalt der "
                                       "Rechnung, zu zahlen.");
        setzeHtml(html, QStringLiteral("#BEMERKUNG"), bemerkung);
    }
    zeige(html, stil(P80, QStringLiteral("briefpapier_zmk.png")));
}

// --- staff ----------------------------------------------------------------

void AblageContent::showBewerbung(Bewerbung &r, const QString &stamm, bool briefpapierFeld)
{
    if (r.status == Bewerbung::Eingestellt) {
        m_hintLabel->setText(tr("Hinweis: Diesen Bewerber haben Sie bereits eingestellt."));
        m_hintLabel->show();
    } else if (r.status == Bewerbung::Abgelehnt) {
        m_hintLabel->setText(tr("Hinweis: Dieser Bewerber hat Ihr Angebot bereits abgelehnt."));
        m_hintLabel->show();
    }
    setBetreff(tr("Bewerbung"));
    m_bewerbungButton->show();
    QString name = stamm;
    QString bild;
    const int nummer = r.briefpapier + 1;
    switch (r.qualitaet) {
    case 0:
        name += QStringLiteral("schlecht");
        bild = QStringLiteral("briefpapier_bewerbung_schlecht%1.png").arg(nummer, 2, 10, QLatin1Char('0'));
        break;
    case 1:
        name += QStringLiteral("mittel");
        bild = QStringLiteral("briefpapier_bewerbung_normal%1.png").arg(nummer, 2, 10, QLatin1Char('0'));
        break;
    default:
        name += QStringLiteral("gut");
        bild = QStringLiteral("briefpapier_bewerbung_gut%1.png").arg(nummer, 2, 10, QLatin1Char('0'));
        break;
    }
    // A new wording at every viewing.
    name += QStringLiteral("%1.htm").arg(WinRand::rand() % 3 + 1, 2, 10, QLatin1Char('0'));
    QString html = lesen(name);
    if (!html.isEmpty()) {
        if (briefpapierFeld)
            setze(html, QStringLiteral("#BRIEFPAPIER"), bild);
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#VORNAME"), vorname(r.vorname));
        setze(html, QStringLiteral("#NACHNAME"), nachname(r.nachname));
        setze(html, QStringLiteral("#STADT"), stadt(r.stadt));
        setze(html, QStringLiteral("#LAND"), land(r.land));
        setze(html, QStringLiteral("#GEHALT"), geld(r.gehalt1));
        setze(html, QStringLiteral("#SPIELER_ANREDE"), spielerin() ? QStringLiteral("Frau") : QStringLiteral("Herr"));
        setze(html, QStringLiteral("#SPIELER_VORNAME"), spielerVorname());
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
    }
    zeige(html, stil(P80, bild));
}

void AblageContent::showBewerbungFahrer(Bewerbung &r)
{
    showBewerbung(r, QStringLiteral("bewerbung_fahrer_"), true);
    // What the driver brings is what the letters of the grade state, never
    // a word in a name or city put into the letter.
    r.qualifikationen |= Ablage::fahrerQualifikationen(r.qualitaet);
}

void AblageContent::showBewerbungDisponent(Bewerbung &r)
{
    showBewerbung(r, QStringLiteral("bewerbung_disponent_"), true);
}

void AblageContent::showBewerbungBuchhalter(Bewerbung &r)
{
    showBewerbung(r, QStringLiteral("bewerbung_buchhalter_"), false);
}

void AblageContent::showBewerbungMechaniker(Bewerbung &r)
{
    showBewerbung(r, QStringLiteral("bewerbung_mechaniker_"), false);
}

void AblageContent::showKrankmeldung(Krankmeldung &r)
{
    setBetreff(tr("Krankmeldung"));
    Game *g = spiel();
    QString html = lesen(QStringLiteral("krankschreibung.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM_SEIT"), r.datum.toString(QStringLiteral("dd.MM.yyyy")));
        setze(html, QStringLiteral("#DATUM_BIS"), r.datum.addDays(3).toString(QStringLiteral("dd.MM.yyyy")));
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), nachname(r.nachname));
        setze(html, QStringLiteral("#SPIELER_VORNAME"), vorname(r.vorname));
        setze(html, QStringLiteral("#SPIELER_STADT"),
              g ? stadt(g->filialen.filialen.value(r.filiale).stadt) : QString());
    }
    zeige(html, QStringLiteral("padding-top: 154px; background-image: ")
              + DocumentText::cssUrl(ordner() + QStringLiteral("gelberschein.png"))
              + QStringLiteral("; background-repeat: no-repeat; background-position: center;"));
}

void AblageContent::showKuendigung(Kuendigung &r)
{
    setBetreff(tr("Kündigung"));
    QString grad;
    QString bild;
    if (r.motivation <= 9) {
        grad = QStringLiteral("schlecht");
        bild = QStringLiteral("briefpapier_bewerbung_schlecht%1.png").arg(r.briefpapierSchlecht + 1, 2, 10, QLatin1Char('0'));
    } else if (r.motivation <= 19) {
        grad = QStringLiteral("mittel");
        bild = QStringLiteral("briefpapier_bewerbung_normal%1.png").arg(r.briefpapierMittel + 1, 2, 10, QLatin1Char('0'));
    } else {
        grad = QStringLiteral("gut");
        bild = QStringLiteral("briefpapier_bewerbung_gut%1.png").arg(r.briefpapierGut + 1, 2, 10, QLatin1Char('0'));
    }
    Game *g = spiel();
    const int filialStadt = g ? g->filialen.filialen.value(r.filiale).stadt : -1;
    QString html = lesen(QStringLiteral("kuendigung_") + grad + QStringLiteral(".htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM_SCHREIBEN"), langesDatum(r.datum));
        setze(html, QStringLiteral("#VORNAME"), vorname(r.vorname));
        setze(html, QStringLiteral("#NACHNAME"), nachname(r.nachname));
        setze(html, QStringLiteral("#STADT"), stadt(filialStadt));
        setze(html, QStringLiteral("#LAND"), land(Datenbank::stadt.value(filialStadt).land));
        setze(html, QStringLiteral("#DATUM_EINSTELLUNG"), r.eingestellt.toString(QStringLiteral("dd.MM.yyyy")));
        const QDate ende = QDate(r.datum.year(), r.datum.month(), 1).addMonths(1);
        setze(html, QStringLiteral("#DATUM_ENTLASSUNG"), ende.toString(QStringLiteral("dd.MM.yyyy")));
        setze(html, QStringLiteral("#SPIELER_ANREDE"), spielerin() ? QStringLiteral("geehrte Frau") : QStringLiteral("geehrter Herr"));
        setze(html, QStringLiteral("#SPIELER_VORNAME"), spielerVorname());
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
    }
    zeige(html, stil(P80, bild));
}

// --- authorities and chance -------------------------------------------------

void AblageContent::showBescheidBAG(Bussgeldbescheid &r)
{
    setBetreff(tr("Bußgeld-"), tr("bescheid BAG"));
    QString html = lesen(QStringLiteral("bussgeldbescheid_BAG.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#LKW_KENNZEICHEN"), r.kennzeichen);
        setze(html, QStringLiteral("#VERSTOSS_STADT"), stadt(r.stadt));
        setze(html, QStringLiteral("#VERSTOSS_DATUM"), langesDatum(r.verstossDatum));
        setze(html, QStringLiteral("#VERSTOSS_UHRZEIT"), uhrzeit(r.verstossZeit));
        setze(html, QStringLiteral("#VERSTOSS"), r.verstoss >= 0 && r.verstoss < 3 ? tr(BagVerstoss[r.verstoss]) : QString());
        setze(html, QStringLiteral("#BETRAG"), geld(r.betrag));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P80, QStringLiteral("bag.png")));
}

void AblageContent::showBescheidPolizei(Bussgeldbescheid &r)
{
    setBetreff(tr("Bußgeldbe-"), tr("scheid Polizei"));
    QString html = lesen(QStringLiteral("bussgeldbescheid_polizei.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#LKW_KENNZEICHEN"), r.kennzeichen);
        setze(html, QStringLiteral("#VERSTOSS_DATUM"), langesDatum(r.verstossDatum));
        setze(html, QStringLiteral("#VERSTOSS_UHRZEIT"), uhrzeit(r.verstossZeit));
        setze(html, QStringLiteral("#VERSTOSS_STADT"), stadt(r.stadt));
        setze(html, QStringLiteral("#VERSTOSS"),
              r.verstoss >= 0 && r.verstoss < 8 ? tr(PolizeiVerstoss[r.verstoss]) : QString());
        setze(html, QStringLiteral("#BETRAG"), geld(r.betrag));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bussgeld.png")));
}

void AblageContent::showEinzel(Einzelschreiben &r, const QString &vorlage, const QString &bild)
{
    QString html = lesen(vorlage);
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#BETRAG"), geld(r.betrag));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, bild));
}

void AblageContent::showErbschaft(Einzelschreiben &r)
{
    setBetreff(tr("Erbschaft"));
    QString html = lesen(QStringLiteral("erbschaft.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#BETREFF"), tr("Erbschaft"));
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#BETRAG"), geld(r.betrag));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bb_notariat.png")));
}

void AblageContent::showSteuerrueckzahlung(Einzelschreiben &r)
{
    setBetreff(tr("Steuer-"), tr("rückzahlung"));
    showEinzel(r, QStringLiteral("steuerrueckzahlung.htm"), QStringLiteral("finanzamt.png"));
}

void AblageContent::showSteuernachzahlung(Einzelschreiben &r)
{
    setBetreff(tr("Steuer-"), tr("nachzahlung"));
    showEinzel(r, QStringLiteral("steuernachzahlung.htm"), QStringLiteral("finanzamt.png"));
}

void AblageContent::showLottogewinn(Einzelschreiben &r)
{
    setBetreff(tr("Lottogewinn"));
    showEinzel(r, QStringLiteral("lottogewinn.htm"), QStringLiteral("bb_lotto.png"));
}

void AblageContent::showMahnungForderung(Kurzbrief &r)
{
    setBetreff(tr("Mahnung"));
    Einzelschreiben e;
    e.datum = r.datum;
    e.betrag = r.wert;
    showEinzel(e, QStringLiteral("mahnungforderung.htm"), QStringLiteral("finanzamt.png"));
}

void AblageContent::showSteuerpruefung(Terminbrief &r)
{
    setBetreff(tr("Steuer-"), tr("prüfung"));
    QString html = lesen(QStringLiteral("steuerpruefung.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#UHRZEIT"), uhrzeit(r.zeit));
        setze(html, QStringLiteral("#PRUEFDATUM"), langesDatum(r.termin));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("finanzamt.png")));
}

void AblageContent::showStromabschaltung(Terminbrief &r)
{
    setBetreff(tr("Strom-"), tr("abschaltung"));
    QString html = lesen(QStringLiteral("stromabschaltung.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#ABSCHALTDATUM"), langesDatum(r.termin));
        setze(html, QStringLiteral("#UHRZEIT"), uhrzeit(r.zeit));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bb_stadtwerke.png")));
}

void AblageContent::showVerhaftung(Verhaftung &r)
{
    setBetreff(tr("Haftbefehl"));
    QString html = lesen(QStringLiteral("verhaftung.htm"));
    if (!html.isEmpty()) {
        setzeHtml(html, QStringLiteral("#VORWURF"),
                  r.vorwurf >= 0 && r.vorwurf < 3 ? QString::fromLatin1(Vorwurf[r.vorwurf]) : QString());
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#SPIELER_VORNAME"), spielerVorname());
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
        setze(html, QStringLiteral("#URTEIL_TAGE"), QString::number(r.urteilTage));
        setze(html, QStringLiteral("#HAFT_DATUM"), langesDatum(r.haftDatum));
        setze(html, QStringLiteral("#URTEIL_DATUM"), langesDatum(r.datum.addDays(-3)));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bb_polizei.png")));
}

// --- travel, banks, dealers ---------------------------------------------------

void AblageContent::showReisegewinn(Kurzbrief &r)
{
    setBetreff(tr("Reise"), tr("gewonnen!"));
    const ReiseInfo reise = Datenbank::reise.value(r.wert);
    QString html = lesen(QStringLiteral("reisegewinn.htm"));
    if (!html.isEmpty()) {
        const QDate start = r.datum.addMonths(1);
        const QDate ende = start.addDays(reise.dauer);
        setze(html, QStringLiteral("#DATUM"), kurzesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#REISE_NAME"), reise.name);
        setze(html, QStringLiteral("#DAUER"), QString::number(reise.dauer));
        setze(html, QStringLiteral("#BILD"), reise.bild);
        setze(html, QStringLiteral("#1DATUM"), kurzesDatum(start));
        setze(html, QStringLiteral("#3DATUM"), kurzesDatum(start));
        setze(html, QStringLiteral("#2DATUM"), kurzesDatum(ende));
        setze(html, QStringLiteral("#4DATUM"), kurzesDatum(ende));
        setze(html, QStringLiteral("#VERFALL_DATUM"), kurzesDatum(r.datum.addDays(21)));
        setze(html, QStringLiteral("#PREIS"), geld(reise.preis));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("reisebuero_werbung.png")));
}

void AblageContent::showReisebuerowerbung(Kurzbrief &r)
{
    setBetreff(tr("Werbung"));
    QString html = lesen(QStringLiteral("werbung_reisebuero.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#BILD"), Datenbank::reise.value(r.wert).bild);
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#SPIELER_VORNAME"), spielerVorname());
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
        setze(html, QStringLiteral("#SPIELER_ANREDE"), spielerin() ? QStringLiteral("Frau ") : QStringLiteral("Herr "));
    }
    zeige(html, stil(P54, QStringLiteral("reisebuero_werbung.png")));
}

namespace {
void bankWerbung(QString &html, const BankWerbung &r)
{
    setze(html, QStringLiteral("#ANREDE"), anrede());
    setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
    setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
    setze(html, QStringLiteral("#ZINSSATZ"), QString::number(double(r.zinssatz), 'f', 2));
    setze(html, QStringLiteral("#SUMME"), geld(r.summe));
    setze(html, QStringLiteral("#LAUFZEIT"), QString::number(r.laufzeit));
}
} // namespace

void AblageContent::showGeschaeftsbankWerbung(BankWerbung &r)
{
    setBetreff(tr("Werbung"));
    QString html = lesen(QStringLiteral("werbung_PARCbank.htm"));
    if (!html.isEmpty())
        bankWerbung(html, r);
    zeige(html, stil(P54, QStringLiteral("parcbank_werbung.png")));
}

void AblageContent::showPrivatbankWerbung(BankWerbung &r)
{
    setBetreff(tr("Werbung"));
    QString html = lesen(QStringLiteral("werbung_Ihrebank.htm"));
    if (!html.isEmpty())
        bankWerbung(html, r);
    zeige(html, stil(P54, QStringLiteral("bank_online_werbung.png")));
}

void AblageContent::showOnlineshopWerbung(OnlineshopWerbung &r)
{
    setBetreff(tr("Werbung"));
    QString html = lesen(QStringLiteral("werbung_onlineshop.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("onlineshop_werbebrief.png")));
}

void AblageContent::showLkwHaendlerWerbung(LkwHaendlerWerbung &r)
{
    setBetreff(tr("Werbung"));
    const LkwTypInfo typ = Datenbank::lkwtyp.value(r.lkwTypId);
    QString html = lesen(QStringLiteral("werbung_lkwhaendler.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#LKW_TYP"), Datenbank::lkwkategorie.value(typ.kategorie));
        setze(html, QStringLiteral("#LKW_NAME"), typ.name);
        setze(html, QStringLiteral("#LKW_BAUJAHR"), QString::number(r.baujahr));
        setze(html, QStringLiteral("#LKW_LEISTUNG"), QString::number(typ.leistung));
        setze(html, QStringLiteral("#LKW_PREIS"), geld(r.preis));
        setze(html, QStringLiteral("#BILD"), typ.bild + QStringLiteral("_klein.png"));
        setze(html, QStringLiteral("#LKW_STELLPLAETZE"),
              typ.palettenstellplaetze == 0 ? QStringLiteral("-") : QString::number(typ.palettenstellplaetze));
        QStringList ausstattung;
        if (typ.kran)
            ausstattung << QStringLiteral("Kran");
        if (typ.kuehlung)
            ausstattung << QStringLiteral("K&uuml;hlung");
        if (typ.gabelstapler)
            ausstattung << QStringLiteral("Gabelstapler");
        setzeHtml(html, QStringLiteral("#LKW_AUSSTATTUNG"),
                  ausstattung.isEmpty() ? QStringLiteral("-") : ausstattung.join(QStringLiteral(", ")));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bb_lkwhaendler_01.png")));
}

void AblageContent::showAutohaendlerWerbung(AutohaendlerWerbung &r)
{
    setBetreff(tr("Werbung"));
    const PkwInfo pkw = Datenbank::pkw.value(r.pkwId);
    const QString farbe = QStringLiteral("_farbe0") + QString::number(r.farbe);
    const QString preis = geld(r.preis) + QStringLiteral(" EUR");
    QString html = lesen(QStringLiteral("werbung_autohaendler.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#AUTO_TYP"), pkw.name);
        setze(html, QStringLiteral("#AUTO_BAUJAHR"), QString::number(r.baujahr));
        setze(html, QStringLiteral("#AUTO_KM"), QString::number(r.km));
        setze(html, QStringLiteral("#AUTO_PREIS"), preis);
        setze(html, QStringLiteral("#AUTO_BILD"), QStringLiteral("./auto_grafiken/") + pkw.bild + farbe + QStringLiteral(".png"));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bb_autohaendler.png")));
}

void AblageContent::showImmobilienWerbung(Kurzbrief &r)
{
    setBetreff(tr("Werbung"));
    Game *g = spiel();
    Immobilie immo;
    if (g && r.wert >= 0 && r.wert < g->makler.immobilien.size())
        immo = g->makler.immobilien.at(r.wert);
    const QString preis = geld(immo.preis) + QStringLiteral(" EUR");
    QString html = lesen(QStringLiteral("werbung_immobilien.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#BILD"), immo.bildName);
        setze(html, QStringLiteral("#ANREDE"), anrede());
        setze(html, QStringLiteral("#IMMO_TYP"), immo.titel);
        setze(html, QStringLiteral("#IMMO_PREIS"), preis);
        switch (immo.kategorie) {
        case 0: setze(html, QStringLiteral("#IMMO_KATEGORIE"), QStringLiteral("aus der Kategorie: Wohnungen")); break;
        case 1: setze(html, QStringLiteral("#IMMO_KATEGORIE"), QStringLiteral("aus der Kategorie: Häuser")); break;
        case 2:
            setze(html, QStringLiteral("#IMMO_KATEGORIE"), QStringLiteral("aus der Kategorie: exklusive Immobilien"));
            break;
        default: break;
        }
    }
    zeige(html, stil(P54, QStringLiteral("immo_bb.png")));
}

// --- fleet and market ---------------------------------------------------------

void AblageContent::showTankstellenBrief(TankstellenBrief &r)
{
    setBetreff(tr("Information"));
    QString html = lesen(QStringLiteral("info_dieselpreis.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#PREIS"), geld(r.preis));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bb_tankstellen.png")));
}

void AblageContent::showBuchungsticket(Buchungsticket &r)
{
    setBetreff(tr("Buchungs-"), tr("bestätigung"));
    QString html = lesen(QStringLiteral("charterticket.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#PREIS"), geld(r.preis) + QStringLiteral(" EUR"));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#ANREDE"), anrede());
        setze(html, QStringLiteral("#ZIELORT"), stadtLand(r.nachStadt));
        setze(html, QStringLiteral("#STARTORT"), stadtLand(r.vonStadt));
        setze(html, QStringLiteral("#STARTDATUM"), datumZeit(r.abfahrt));
        setze(html, QStringLiteral("#ZIELDATUM"), datumZeit(r.ankunft));
        setze(html, QStringLiteral("#WARE"), ware(r.ware));
        setze(html, QStringLiteral("#KAPAZITAET"), QString::number(r.menge) + QStringLiteral(" EPAL"));
        setze(html, QStringLiteral("#TICKET_ID"), QString::number(r.ticketId));
        switch (r.modus) {
        case 0: setze(html, QStringLiteral("#TICKETTYP"), QStringLiteral("Flugticket")); break;
        case 1: setze(html, QStringLiteral("#TICKETTYP"), QStringLiteral("Bahnticket")); break;
        case 2: setze(html, QStringLiteral("#TICKETTYP"), QStringLiteral("Schiffsticket")); break;
        default: break;
        }
    }
    zeige(html, stil(P54, QStringLiteral("bb_charter.png")));
}

void AblageContent::showGenehmigungsbrief(Genehmigungsbrief &r)
{
    setBetreff(tr("Genehmigung"));
    QString html = lesen(QStringLiteral("genehmigung.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#PREIS"), QStringLiteral("EUR ") + geld(r.kosten) + QLatin1Char(' '));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#ANREDE"), anrede());
        setze(html, QStringLiteral("#ZIELORT"), stadtLand(r.nachStadt));
        setze(html, QStringLiteral("#STARTORT"), stadtLand(r.vonStadt));
        setze(html, QStringLiteral("#STARTDATUM"), datumZeit(r.gueltigVon));
        setze(html, QStringLiteral("#ZIELDATUM"), datumZeit(r.gueltigBis));
        setze(html, QStringLiteral("#GENEHMIGUNGID"), QString::number(r.genehmigungId));
        setze(html, QStringLiteral("#WARE"), ware(r.ware));
        setze(html, QStringLiteral("#BEGLEITUNG"), r.begleitung ? QStringLiteral("ja") : QStringLiteral("nein"));
    }
    zeige(html, stil(P54, QStringLiteral("bb_admigs.png")));
}

// One signer per insurer: the contact person the game drew and saved, on
// every letter of that insurer.
void AblageContent::showVersicherung(int versicherer, const QString &vorlage, QString &html)
{
    Game *g = spiel();
    int id = -1;
    if (g && versicherer >= 0 && versicherer < g->versicherungen.fahrzeugversicherungen.size())
        id = g->versicherungen.fahrzeugversicherungen.at(versicherer).versicherer;
    html = lesen(vorlage);
    if (!html.isEmpty() && g) {
        const Versicherer v = g->versicherungen.versichererMap.value(id);
        setze(html, QStringLiteral("#ABSENDER_FIRMA"), v.name.isEmpty() ? Datenbank::versicherung.value(id).name : v.name);
        setze(html, QStringLiteral("#ABSENDER_VORNAME"), vorname(v.vorname));
        setze(html, QStringLiteral("#ABSENDER_NACHNAME"), nachname(v.nachname));
        setze(html, QStringLiteral("#ABSENDER_STADT"), stadt(v.stadt));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    briefStil = stil(P54, QStringLiteral("bb_versicherungen_") + Datenbank::versicherung.value(id).briefpapier
                              + QStringLiteral(".png"));
}

void AblageContent::showBeitragserhoehung(Beitragserhoehung &r)
{
    setBetreff(tr("Beitrags-"), tr("erhöhung"));
    QString html;
    showVersicherung(r.versicherer, QStringLiteral("versicherung_beitragserhoehung.htm"), html);
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#LKW_KENNZEICHEN"), r.kennzeichen);
        setze(html, QStringLiteral("#LKW_NAME"), Datenbank::lkwtyp.value(r.lkwTyp).name);
        setze(html, QStringLiteral("#VERSICHERUNG_TYP"), r.deckung != 0 ? tr("Vollkasko") : tr("Teilkasko"));
        setze(html, QStringLiteral("#BETRAG_ALT"), geld(r.betrag));
        setze(html, QStringLiteral("#BETRAG_NEU"), geld(r.betrag2));
    }
    zeige(html, briefStil);
}

void AblageContent::showVersicherungskuendigung(Versicherungskuendigung &r)
{
    setBetreff(tr("Kündigung"));
    QString html;
    showVersicherung(r.versicherer, QStringLiteral("versicherung_mitgliedschaftskuendigung.htm"), html);
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#LKW_KENNZEICHEN"), r.kennzeichen);
        setze(html, QStringLiteral("#LKW_NAME"), Datenbank::lkwtyp.value(r.lkwTyp).name);
        setze(html, QStringLiteral("#BETRAG"), geld(r.betrag));
        setze(html, QStringLiteral("#VERSICHERUNG_TYP"), r.deckung != 0 ? tr("Vollkasko") : tr("Teilkasko"));
    }
    zeige(html, briefStil);
}

// --- paging and the two buttons ----------------------------------------------

void AblageContent::blaettern(int schritt)
{
    QTableWidget *t = owner->uebersicht->m_tableWidget;
    const int row = t->currentRow();
    const int neu = row + schritt;
    if (row < 0 || neu < 0 || neu >= t->rowCount())
        return;
    t->setCurrentCell(neu, 0);
    t->selectRow(neu);
    showDokument(t->item(neu, 0)->data(Qt::UserRole).toInt(), t->item(neu, 1)->data(Qt::UserRole).toInt());
}

void AblageContent::onNextButtonClicked() { blaettern(1); }
void AblageContent::onPrevButtonClicked() { blaettern(-1); }

// Both buttons act on the document shown, whatever the overview's current
// row became after a refill.
void AblageContent::onAngebotButtonClicked()
{
    if (dokumentTyp != DokumentTyp::Auftragsanfrage)
        return;
    owner->kalkulation->fillKalkulation(dokumentIndex);
    owner->setCurrentPage(2);
    if (Game *g = spiel())
        if (g->host)
            g->host->showTutorial(8);
}

void AblageContent::onBewerbungButtonClicked()
{
    if (dokumentTyp != DokumentTyp::Bewerbung)
        return;
    // The office's telephone calls the applicant; the tray stays on the letter.
    if (owner->gameForm && owner->gameForm->telefonFrame)
        owner->gameForm->telefonFrame->callBewerber(dokumentIndex);
    emit owner->signalBewerberAnrufen(dokumentIndex);
}
