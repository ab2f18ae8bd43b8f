// AblageContent: the order correspondence (request, offer, refusal,
// confirmation, invoice).
#include "mailtray/ablagecontent.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontentintern.h"
#include "mailtray/briefvorlage.h"

using namespace Briefvorlage;
using namespace AblageContentIntern;

namespace {

// Padding of the letters set on the customer's own paper: request, refusal and confirmation. The
// offer and the invoice use briefpapier_zmk.png and bring their own padding.
const QString P40 = QStringLiteral("padding: 40px; padding-top: 40px;");

// "geehrte Frau " / "geehrter Herr ": the word in front belongs to the template.
QString kurzAnrede(bool weiblich)
{
    // Both forms end in a space so that a surname can be appended directly, as showAuftragsanfrage
    // does; keep it when changing the words.
    return weiblich ? QStringLiteral("geehrte Frau ") : QStringLiteral("geehrter Herr ");
}

// The values a letter names a customer by.
struct KundeWerte
{
    // Ready display text, not database keys. anrede is the short form from kurzAnrede with its
    // trailing space, and bild is the file name of the customer's letter paper. A
    // default-constructed value has every field empty.
    QString stadt, land, firma, name, nachname, anrede, bild;
};

// Resolves a customer index into display text through the running game and the Datenbank tables.
// The letters call it before they fill their template, because bild is needed for the style even
// when the template is empty.
KundeWerte kundeWerte(int index)
{
    KundeWerte w;
    Game *g = spiel();
    // Without a game or with an invalid index the caller gets empty strings, so the letter still
    // appears, with blanks where the customer would be named.
    if (!g || !g->kunden.isValid(index))
        return w;
    const Kunde &k = g->kunden.getKunde(index);
    w.stadt = stadt(k.stadt);
    // The country is not read from the customer but from the record of the customer's city, so it
    // always matches the city set above.
    w.land = land(Datenbank::stadt.value(k.stadt).land);
    w.firma = firmenzeile(index);
    w.name = vorname(k.vorname) + QLatin1Char(' ') + nachname(k.nachname);
    w.nachname = nachname(k.nachname);
    // The form of address follows from the first name's table entry. constFind tells a missing
    // name apart from a found one; a name missing from the table gets the male form.
    const auto vn = Datenbank::vorname.constFind(k.vorname);
    w.anrede = kurzAnrede(vn != Datenbank::vorname.cend() && vn->weiblich != 0);
    // The file name is the paper of the trade type, "_0", one digit and ".png". The clamp keeps
    // the class at 1 to 4, so class 0 ends in "_01.png" and class 7 in "_04.png". The fixed zero
    // relies on the number staying a single digit.
    w.bild = Datenbank::gewerbetyp.value(k.gewerbetyp).briefpapier + QStringLiteral("_0")
        + QString::number(qBound(1, k.gewerbeKlasse, 4)) + QStringLiteral(".png");
    return w;
}

// Builds a time window from its start and its length in minutes: 8:00 with 120 minutes adds 7200
// seconds and ends at 10:00. QTime wraps at midnight, so 23:00 with 120 minutes ends at 1:00 with
// no hint of the next day.
QString fenster(const QTime &von, int minuten)
{
    return uhrzeit(von) + QStringLiteral(" - ") + uhrzeit(von.addSecs(minuten * 60)) + QStringLiteral(" Uhr");
}

// The freight values of the order letters; the invoice shows no delivery time.
void setzeFracht(QString &html, const Frachtdaten &d, bool lieferzeit = true)
{
    // sender and empfaenger are customer indices. Both ends are resolved the same way, so an
    // invalid one merely blanks its own city, country and company.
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
    // With lieferzeit false the placeholder is not touched at all, so a template used that way
    // must not contain #NACH_UHRZEIT. The delivery date above is filled in either case.
    if (lieferzeit)
        setze(html, QStringLiteral("#NACH_UHRZEIT"), fenster(d.lieferZeit, d.lieferFenster));
}

// Fills the block that names the customer as the writer. Letters the customer sends use it; the
// offer and the invoice, which the player sends, use setzeSpielerKopf instead.
void setzeAuftraggeber(QString &html, const KundeWerte &k)
{
    setze(html, QStringLiteral("#AUFTRAGGEBER_NAME"), k.name);
    setze(html, QStringLiteral("#AUFTRAGGEBER_FIRMA"), k.firma);
    setze(html, QStringLiteral("#AUFTRAGGEBER_STADT"), k.stadt);
    setze(html, QStringLiteral("#AUFTRAGGEBER_LAND"), k.land);
}

// ausstattung is a bit field: bit 4 stands for cooling and is independent of the loading
// equipment. A value of 5 gives "ja" here and "Gabelstapler" from sonderausstattungWort.
QString kuehlungJaNein(int bits) { return (bits & 4) ? QStringLiteral("ja") : QStringLiteral("nein"); }

// Names one piece of equipment at most. The forklift bit is tested first, so a value of 3, with
// both bits set, yields "Gabelstapler"; the sentences in showAuftragsanfrage follow the same
// order.
QString sonderausstattungWort(int bits)
{
    if (bits & 1)
        return QStringLiteral("Gabelstapler");
    if (bits & 2)
        return QStringLiteral("Kran");
    return QStringLiteral("keine");
}

// Counterpart of setzeAuftraggeber for letters written by the player. Without a game the company
// name becomes empty, while the other fields come from the shared player helpers.
void setzeSpielerKopf(QString &html)
{
    Game *g = spiel();
    setze(html, QStringLiteral("#SPIELER_VORNAME"), spielerVorname());
    setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
    setze(html, QStringLiteral("#SPIELER_SPEDITION"), g ? g->firmenName : QString());
    setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
}

} // namespace

// --- order correspondence ---------------------------------------------------

void AblageContent::showAuftragsanfrage(Auftragsanfrage &r)
{
    // The heading is handed over in two parts, with the hyphen belonging to the first. Both parts
    // are translated separately, so a translation has to work as a pair.
    setBetreff(tr("Auftrags-"), tr("anfrage"));
    // This switch shows widgets and hides none, so the button and the hint must already be hidden
    // when the method starts; otherwise they would remain from the letter viewed before. A status
    // without a case shows neither.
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
    // The one refusal that leaves the request open: the offer button comes back together with the
    // hint, so that a cheaper offer can be sent. A request given to another haulier gets the hint
    // without the button.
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
    // An empty template skips the filling, but zeige below still runs, so the view changes to this
    // letter's paper rather than keeping the previous letter.
    if (!html.isEmpty()) {
        setzeAuftraggeber(html, k);
        // Wording inside the letter stays German and is not passed through tr, unlike the heading
        // and the hints around it.
        setze(html, QStringLiteral("#BETREFF"), QStringLiteral("Auftragsanfrage"));
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#ANREDE"), kurzAnrede(spielerin()) + spielerNachname());
        setzeFracht(html, r.daten);
        const int bits = r.daten.ausstattung;
        // These fragments carry markup and therefore go through setzeHtml. The empty string is
        // needed too: it removes the placeholder when no cooling is required.
        setzeHtml(html, QStringLiteral("#KUEHLUNG"),
                  (bits & 4) ? QStringLiteral("<br><br>Bitte beachten Sie, dass die Ware gekühlt werden muss. ") : QString());
        QString sonder;
        if (bits & 1)
            sonder = QStringLiteral("<br><br>Für die Verladung wird ein Gabelstapler benötigt.");
        else if (bits & 2)
            sonder = QStringLiteral("<br><br>Für die Verladung wird zusätzlich ein Kran benötigt.");
        setzeHtml(html, QStringLiteral("#SONDERAUSSTATTUNG"), sonder);
        const WareInfo w = Datenbank::waren.value(r.daten.ware);
        // The order of the three #BEMERKUNG calls decides the text. The first one that applies
        // uses up the placeholder, so dangerous goods take precedence over oversize, and the last
        // call clears it when neither note was written.
        if (w.gefahrgut)
            setzeHtml(html, QStringLiteral("#BEMERKUNG"),
                      QStringLiteral("<br><br>Bitte beachten Sie, dass es sich bei dieser Ware um <b>Gefahrgut</b> handelt."));
        if (w.uebergroesse)
            setzeHtml(html, QStringLiteral("#BEMERKUNG"),
                      QStringLiteral("<br><br>Bitte beachten Sie, dass es sich um einen genehmigungspflichtigen "
                                     "<b>Schwertransport</b> handelt.<br>Fordern Sie bitte zudem eine polizeiliche "
                                     "Begleitung an."));
        setzeHtml(html, QStringLiteral("#BEMERKUNG"), QString());
        // Goods numbered 10000 or higher get the extra sentence that they must not be opened; 9999
        // gets an empty string.
        setzeHtml(html, QStringLiteral("#ZUSATZ"),
                  r.daten.ware >= 10000 ? QStringLiteral("<br>Die Ware darf keinesfalls ge&ouml;ffnet werden.") : QString());
    }
    zeige(html, stil(P40, k.bild));
}

// Shows the player's offer as it went to the customer. The sender of the freight is the customer
// addressed, so k supplies the salutation here and not the letter's paper.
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
        // The offer lists cooling and equipment as fixed entries, so they always get a word,
        // "nein" or "keine" included. In the request the matching sentences vanish instead.
        setze(html, QStringLiteral("#KUEHLUNG"), kuehlungJaNein(r.daten.ausstattung));
        setze(html, QStringLiteral("#SONDERAUSSTATTUNG"), sonderausstattungWort(r.daten.ausstattung));
        setze(html, QStringLiteral("#PREIS"), geld(r.preis));
    }
    zeige(html, stil(QStringLiteral("padding: 40px;"), QStringLiteral("briefpapier_zmk.png")));
}

// The refusal names the customer directly in r.kunde and carries no freight data, which is why
// setzeFracht is not called here.
void AblageContent::showAuftragsabsage(Auftragsabsage &r)
{
    setBetreff(tr("Auftrags-"), tr("absage"));
    const KundeWerte k = kundeWerte(r.kunde);
    // Reason 0 selects the first template and any other value the second. Both are filled by the
    // same calls below, so a placeholder added to one needs its value set here as well.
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
        // The surname is part of this value, whereas showAuftragsabsage fills #SPIELER_ANREDE and
        // #SPIELER_NACHNAME separately. Keep the difference in mind when moving text between the
        // two templates.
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
    // Invoice and reminder share one template and one set of values. From level 1 on, the heading
    // and the opening line change; amounts and remark are built the same way.
    const bool mahnung = r.mahnstufe >= 1;
    setBetreff(mahnung ? tr("Mahnung") : tr("Rechnung"));
    const KundeWerte k = kundeWerte(r.daten.sender);
    QString html = lesen(QStringLiteral("rechnung.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#KOPFZEILE"),
              mahnung ? QStringLiteral("sicherlich ist es Ihnen entgangen, die folgende Rechnung zu begleichen:")
                      : QStringLiteral("wir erlauben uns, Ihnen folgenden Auftrag in Rechnung zu stellen:"));
        setzeSpielerKopf(html);
        // The order number is padded with zeros to six digits: 42 becomes "000042". Longer numbers
        // are printed in full, since the width is a minimum.
        setze(html, QStringLiteral("#BETREFF"),
              QStringLiteral("Auftrag Nr. ") + QStringLiteral("%1").arg(r.auftragsNr, 6, 10, QLatin1Char('0')));
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#KUNDE_ANREDE"), k.anrede);
        setze(html, QStringLiteral("#KUNDE_NACHNAME"), k.nachname);
        setzeFracht(html, r.daten, false);
        // The two longer names have to be filled before #PREIS, which is the beginning of both.
        // Replacing the short one first would leave "_ORIGINAL" and "_ABZUG" behind as text after
        // the amount.
        setze(html, QStringLiteral("#PREIS_ORIGINAL"), geld(r.preis));
        setze(html, QStringLiteral("#PREIS_ABZUG"), geld(r.abzug));
        setze(html, QStringLiteral("#PREIS"), geld(r.betrag));
        QString bemerkung;
        // Punctuality and loss together choose one of four remarks; a loss of 0 or less counts as
        // none. Late without loss gives the 10% sentence, late with loss the last one. The
        // percentage is mere wording here: the sums printed come from r.preis, r.abzug and
        // r.betrag, so a changed rate must be changed in this text too.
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
        // The remarks contain HTML entities such as &uuml; and so need setzeHtml.
        setzeHtml(html, QStringLiteral("#BEMERKUNG"), bemerkung);
    }
    zeige(html, stil(P80, QStringLiteral("briefpapier_zmk.png")));
}
