// AblageContent: the travel agency's letters and the adverts of banks,
// shops, dealers and the estate agent.
#include "mailtray/ablagecontent.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontentintern.h"
#include "mailtray/briefvorlage.h"

using namespace Briefvorlage;
using namespace AblageContentIntern;

// --- travel, banks, dealers ---------------------------------------------------

void AblageContent::showReisegewinn(Kurzbrief &r)
{
    setBetreff(tr("Reise"), tr("gewonnen!"));
    // r.wert is the trip's key in Datenbank::reise; name, length, picture and price come from that
    // entry, while the dates are worked out from the letter's own date.
    const ReiseInfo reise = Datenbank::reise.value(r.wert);
    QString html = lesen(QStringLiteral("reisegewinn.htm"));
    // Placeholders are filled only when lesen() delivered text, but zeige() runs either way. The
    // other letters here keep the same order: subject, template, placeholders, display.
    if (!html.isEmpty()) {
        // The trip starts one calendar month after the letter. addMonths() falls back to the last
        // day of a shorter month, so a letter of 31 January gives 28 or 29 February. The end adds
        // the trip's length in days: 7 days from 10 May end on 17 May.
        const QDate start = r.datum.addMonths(1);
        const QDate ende = start.addDays(reise.dauer);
        setze(html, QStringLiteral("#DATUM"), kurzesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#REISE_NAME"), reise.name);
        setze(html, QStringLiteral("#DAUER"), QString::number(reise.dauer));
        setze(html, QStringLiteral("#BILD"), reise.bild);
        // Start and end each fill two placeholders. The leading # belongs to the token, so #DATUM
        // does not occur inside #1DATUM and the earlier replacement does not match these four.
        setze(html, QStringLiteral("#1DATUM"), kurzesDatum(start));
        setze(html, QStringLiteral("#3DATUM"), kurzesDatum(start));
        setze(html, QStringLiteral("#2DATUM"), kurzesDatum(ende));
        setze(html, QStringLiteral("#4DATUM"), kurzesDatum(ende));
        // The prize lapses 21 days after the letter, 1 March giving 22 March. The start computed
        // above is at least 28 days after the letter, so this date falls before it.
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
        // Only the picture is taken from the trip here; r.wert is the same kind of key as in
        // showReisegewinn().
        setze(html, QStringLiteral("#BILD"), Datenbank::reise.value(r.wert).bild);
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#SPIELER_VORNAME"), spielerVorname());
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
        setze(html, QStringLiteral("#SPIELER_ANREDE"), spielerin() ? QStringLiteral("Frau ") : QStringLiteral("Herr "));
    }
    zeige(html, stil(P54, QStringLiteral("reisebuero_werbung.png")));
}

namespace {
// Fills the placeholders both bank letters share, working on the caller's text in place. The
// callers test for an empty template first and pass the result to zeige() themselves.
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

// Differs from showPrivatbankWerbung() only in template and picture; a placeholder meant for both
// letters belongs in bankWerbung().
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

// The record contributes just its date; city and salutation come from helpers about the player.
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
    // The type's table entry gives name, power, equipment and picture, whereas year and price come
    // from the letter, so two offers of one type can differ in them.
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
        // A type without pallet spaces shows a dash instead of 0.
        setze(html, QStringLiteral("#LKW_STELLPLAETZE"),
              typ.palettenstellplaetze == 0 ? QStringLiteral("-") : QString::number(typ.palettenstellplaetze));
        QStringList ausstattung;
        if (typ.kran)
            ausstattung << QStringLiteral("Kran");
        if (typ.kuehlung)
            ausstattung << QStringLiteral("K&uuml;hlung");
        if (typ.gabelstapler)
            ausstattung << QStringLiteral("Gabelstapler");
        // The list may hold an HTML entity, which has to arrive as markup, hence setzeHtml()
        // instead of setze(). A truck with crane and forklift gets "Kran, Gabelstapler", one with
        // no extras a dash.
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
    // Part of the picture's file name: colour 3 gives _farbe03. The zero is fixed text and not
    // padding, so 12 would give _farbe012.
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
    // r.wert is a position in the estate agent's list, not a key. The check keeps at() inside the
    // list; with no game or a position out of range, the letter is built from a default Immobilie.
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
        // A new category needs its own case, since the default fills in nothing.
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
