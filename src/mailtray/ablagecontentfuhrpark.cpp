// AblageContent: the fleet's and the market's letters (diesel price,
// charter ticket, permit, insurance).
#include "mailtray/ablagecontent.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontentintern.h"
#include "mailtray/briefvorlage.h"

using namespace Briefvorlage;
using namespace AblageContentIntern;

// --- fleet and market ---------------------------------------------------------

void AblageContent::showTankstellenBrief(TankstellenBrief &r)
{
    setBetreff(tr("Information"));
    QString html = lesen(QStringLiteral("info_dieselpreis.htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        // No currency is added here, while the ticket and the permit below put "EUR" into the
        // value themselves.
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
        // The currency follows the amount here, whereas the permit puts it in front. It is part of
        // the value, so the template must not repeat it.
        setze(html, QStringLiteral("#PREIS"), geld(r.preis) + QStringLiteral(" EUR"));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#ANREDE"), anrede());
        setze(html, QStringLiteral("#ZIELORT"), stadtLand(r.nachStadt));
        setze(html, QStringLiteral("#STARTORT"), stadtLand(r.vonStadt));
        // Departure and arrival carry date and time in one value, so the template has no separate
        // fields for the time.
        setze(html, QStringLiteral("#STARTDATUM"), datumZeit(r.abfahrt));
        setze(html, QStringLiteral("#ZIELDATUM"), datumZeit(r.ankunft));
        setze(html, QStringLiteral("#WARE"), ware(r.ware));
        // The quantity is printed as a plain number with the fixed unit EPAL, not through menge as
        // in the order letters, so it does not depend on the goods.
        setze(html, QStringLiteral("#KAPAZITAET"), QString::number(r.menge) + QStringLiteral(" EPAL"));
        setze(html, QStringLiteral("#TICKET_ID"), QString::number(r.ticketId));
        // Modes 0, 1 and 2 are air, rail and ship. Another value leaves #TICKETTYP unfilled in the
        // letter, so a new mode needs its own case.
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
        // The currency stands in front, and the trailing space separates the amount from the text
        // that follows in the template.
        setze(html, QStringLiteral("#PREIS"), QStringLiteral("EUR ") + geld(r.kosten) + QLatin1Char(' '));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#ANREDE"), anrede());
        setze(html, QStringLiteral("#ZIELORT"), stadtLand(r.nachStadt));
        setze(html, QStringLiteral("#STARTORT"), stadtLand(r.vonStadt));
        // The placeholders have the same names as in the charter ticket, but here they bound the
        // period in which the permit is valid, not a journey.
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
    // versicherer is a position in the game's list of vehicle insurances, not the insurer's id.
    // The entry at that position supplies the id used for the lookups below. Without a game, or
    // with a position outside the list, id stays -1.
    int id = -1;
    if (g && versicherer >= 0 && versicherer < g->versicherungen.fahrzeugversicherungen.size())
        id = g->versicherungen.fahrzeugversicherungen.at(versicherer).versicherer;
    // html is the result handed back to the caller and is written even without a game, so callers
    // can test it for emptiness right after the call.
    html = lesen(vorlage);
    // Without a game the sender and salutation stay unfilled, but the template is still returned
    // and the caller adds its own values.
    if (!html.isEmpty() && g) {
        const Versicherer v = g->versicherungen.versichererMap.value(id);
        // The name saved in the game wins; the name from Datenbank steps in when the saved one is
        // empty, which includes an id missing from the map.
        setze(html, QStringLiteral("#ABSENDER_FIRMA"), v.name.isEmpty() ? Datenbank::versicherung.value(id).name : v.name);
        setze(html, QStringLiteral("#ABSENDER_VORNAME"), vorname(v.vorname));
        setze(html, QStringLiteral("#ABSENDER_NACHNAME"), nachname(v.nachname));
        setze(html, QStringLiteral("#ABSENDER_STADT"), stadt(v.stadt));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    // The style is the second result, left in briefStil for the caller's zeige. It is set outside
    // the condition above, so it belongs to this letter even when the template is empty.
    briefStil = stil(P54, QStringLiteral("bb_versicherungen_") + Datenbank::versicherung.value(id).briefpapier
                              + QStringLiteral(".png"));
}

void AblageContent::showBeitragserhoehung(Beitragserhoehung &r)
{
    setBetreff(tr("Beitrags-"), tr("erhöhung"));
    QString html;
    // This call has to come first: it loads the template into html and sets briefStil, which zeige
    // needs at the end. The lines below add what is specific to the premium increase.
    showVersicherung(r.versicherer, QStringLiteral("versicherung_beitragserhoehung.htm"), html);
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#LKW_KENNZEICHEN"), r.kennzeichen);
        setze(html, QStringLiteral("#LKW_NAME"), Datenbank::lkwtyp.value(r.lkwTyp).name);
        // Any value other than 0 counts as full cover; 0 is partial cover.
        setze(html, QStringLiteral("#VERSICHERUNG_TYP"), r.deckung != 0 ? tr("Vollkasko") : tr("Teilkasko"));
        // betrag is the old premium and betrag2 the new one; the field names alone do not tell
        // them apart.
        setze(html, QStringLiteral("#BETRAG_ALT"), geld(r.betrag));
        setze(html, QStringLiteral("#BETRAG_NEU"), geld(r.betrag2));
    }
    zeige(html, briefStil);
}

// Follows the same sequence as the premium increase: showVersicherung, own values, then zeige with
// briefStil. It has a single amount, so the template uses #BETRAG without a suffix.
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
