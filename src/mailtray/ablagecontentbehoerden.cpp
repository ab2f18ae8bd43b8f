// AblageContent: the letters of the authorities and of chance (fines, tax,
// windfalls, power cut, arrest).
#include "mailtray/ablagecontent.h"

#include "core/game.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontentintern.h"
#include "mailtray/briefvorlage.h"

using namespace Briefvorlage;
using namespace AblageContentIntern;

namespace {

// Indexed by r.verstoss in showBescheidBAG, where the upper limit 3 is written out and must grow
// with the table. The macro merely marks the texts for translation; tr looks them up when the
// letter is shown. The order is part of the meaning of the stored number.
const char *const BagVerstoss[] = {
    QT_TRANSLATE_NOOP("AblageContent", "Mangelhafte Ladungssicherung"),
    QT_TRANSLATE_NOOP("AblageContent", "Unvollständige Transportdokumente"),
    QT_TRANSLATE_NOOP("AblageContent", "Nichteinhaltung der Lenk- und Ruhezeiten"),
};
// Same scheme for showBescheidPolizei, with indices 0 to 7 and the limit 8 written out there. New
// entries belong at the end, or stored numbers would name a different offence.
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

} // namespace

// --- authorities and chance -------------------------------------------------

void AblageContent::showBescheidBAG(Bussgeldbescheid &r)
{
    setBetreff(tr("Bußgeld-"), tr("bescheid BAG"));
    QString html = lesen(QStringLiteral("bussgeldbescheid_BAG.htm"));
    // The values are filled in when the letter is viewed, not when it arrives, so the salutation
    // and the player's city reflect the game at that moment.
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#LKW_KENNZEICHEN"), r.kennzeichen);
        setze(html, QStringLiteral("#VERSTOSS_STADT"), stadt(r.stadt));
        setze(html, QStringLiteral("#VERSTOSS_DATUM"), langesDatum(r.verstossDatum));
        setze(html, QStringLiteral("#VERSTOSS_UHRZEIT"), uhrzeit(r.verstossZeit));
        // A number outside 0 to 2 gives an empty text instead of reading past the table. #VERSTOSS
        // comes after its three longer relatives because it is the beginning of their names;
        // filled earlier, it would break them.
        setze(html, QStringLiteral("#VERSTOSS"), r.verstoss >= 0 && r.verstoss < 3 ? tr(BagVerstoss[r.verstoss]) : QString());
        setze(html, QStringLiteral("#BETRAG"), geld(r.betrag));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P80, QStringLiteral("bag.png")));
}

// Takes the same record type as showBescheidBAG but reads verstoss against the other table: 1
// means speeding here and incomplete transport papers there. The caller therefore has to pick the
// method that fits the sender.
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
        // Guarded like the BAG text, and again placed after the city, date and time of the
        // offence, whose placeholders start with the same word.
        setze(html, QStringLiteral("#VERSTOSS"),
              r.verstoss >= 0 && r.verstoss < 8 ? tr(PolizeiVerstoss[r.verstoss]) : QString());
        setze(html, QStringLiteral("#BETRAG"), geld(r.betrag));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bussgeld.png")));
}

// Common body of the letters that need no more than date, amount, city and salutation. It does not
// set the heading, so the calling method does that first and then passes its template and picture.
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
        // This template has a subject field of its own, which showEinzel does not fill; that is
        // why the inheritance is written out here. The translated heading is reused inside the
        // letter.
        setze(html, QStringLiteral("#BETREFF"), tr("Erbschaft"));
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#BETRAG"), geld(r.betrag));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bb_notariat.png")));
}

// Differs from showSteuernachzahlung in heading and template alone; the letter paper and the
// filling are the same, so the direction of the payment is told by the template.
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

// The heading is set here because showEinzel leaves it alone; the rest of the letter comes from
// the shared body.
void AblageContent::showLottogewinn(Einzelschreiben &r)
{
    setBetreff(tr("Lottogewinn"));
    showEinzel(r, QStringLiteral("lottogewinn.htm"), QStringLiteral("bb_lotto.png"));
}

// A Kurzbrief keeps its amount in wert, so date and amount are copied into a local Einzelschreiben
// to reuse showEinzel. That method takes a non-const reference, hence the named variable; r itself
// stays unchanged.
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
        // The record holds two dates: datum is the day of the letter, termin the day of the audit.
        // Time and termin belong together.
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#UHRZEIT"), uhrzeit(r.zeit));
        setze(html, QStringLiteral("#PRUEFDATUM"), langesDatum(r.termin));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("finanzamt.png")));
}

// Uses the same record type as the tax audit, but termin goes into #ABSCHALTDATUM here, so the two
// templates cannot be exchanged.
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
        // The charge contains HTML entities and goes in through setzeHtml. Unlike the offences
        // above it is not translated. fromLatin1 suffices because the table is plain ASCII; a raw
        // umlaut added there would come out wrong. Numbers outside 0 to 2 give an empty charge.
        setzeHtml(html, QStringLiteral("#VORWURF"),
                  r.vorwurf >= 0 && r.vorwurf < 3 ? QString::fromLatin1(Vorwurf[r.vorwurf]) : QString());
        setze(html, QStringLiteral("#DATUM"), langesDatum(r.datum));
        setze(html, QStringLiteral("#SPIELER_STADT"), spielerStadt());
        setze(html, QStringLiteral("#SPIELER_VORNAME"), spielerVorname());
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
        setze(html, QStringLiteral("#URTEIL_TAGE"), QString::number(r.urteilTage));
        setze(html, QStringLiteral("#HAFT_DATUM"), langesDatum(r.haftDatum));
        // The date of the judgment is not stored but set three days before the letter: a letter of
        // 2 May names 29 April. The date of the arrest, by contrast, comes from the record.
        setze(html, QStringLiteral("#URTEIL_DATUM"), langesDatum(r.datum.addDays(-3)));
        setze(html, QStringLiteral("#ANREDE"), anrede());
    }
    zeige(html, stil(P54, QStringLiteral("bb_polizei.png")));
}
