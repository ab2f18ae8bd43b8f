// AblageContent: the staff letters (applications, sick notes,
// resignations).
#include "mailtray/ablagecontent.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontentintern.h"
#include "mailtray/briefvorlage.h"
#include "office/documenttext.h"
#include "platform/winrand.h"

using namespace Briefvorlage;
using namespace AblageContentIntern;

// --- staff ----------------------------------------------------------------

QString AblageContent::showBewerbung(Bewerbung &r, const QString &stamm, bool briefpapierFeld)
{
    // Two states get a hint; for the others the label is left as it is, so it has to be hidden
    // beforehand. The button further down is shown whatever the status.
    if (r.status == Bewerbung::Eingestellt) {
        m_hintLabel->setText(tr("Hinweis: Diesen Bewerber haben Sie bereits eingestellt."));
        m_hintLabel->show();
    } else if (r.status == Bewerbung::Abgelehnt) {
        m_hintLabel->setText(tr("Hinweis: Dieser Bewerber hat Ihr Angebot bereits abgelehnt."));
        m_hintLabel->show();
    }
    setBetreff(tr("Bewerbung"));
    m_bewerbungButton->show();
    // The template name grows in three steps: stem, quality word and a two-digit number.
    // "bewerbung_fahrer_", quality 2 and variant 2 give "bewerbung_fahrer_gut02.htm", so each
    // combination in use needs its file.
    QString name = stamm;
    QString bild;
    // briefpapier counts from 0, the picture files from 1: a stored 0 selects "01".
    const int nummer = r.briefpapier + 1;
    switch (r.qualitaet) {
    case 0:
        name += QStringLiteral("schlecht");
        bild = QStringLiteral("briefpapier_bewerbung_schlecht%1.png").arg(nummer, 2, 10, QLatin1Char('0'));
        break;
    // The middle grade is called "mittel" in the template name but "normal" in the picture name.
    case 1:
        name += QStringLiteral("mittel");
        bild = QStringLiteral("briefpapier_bewerbung_normal%1.png").arg(nummer, 2, 10, QLatin1Char('0'));
        break;
    // Every quality other than 0 and 1 is treated as good.
    default:
        name += QStringLiteral("gut");
        bild = QStringLiteral("briefpapier_bewerbung_gut%1.png").arg(nummer, 2, 10, QLatin1Char('0'));
        break;
    }
    // A new wording at every viewing.
    name += QStringLiteral("%1.htm").arg(WinRand::rand() % 3 + 1, 2, 10, QLatin1Char('0'));
    const QString vorlage = lesen(name);
    // The unfilled text is kept in vorlage while html is changed. Returning it lets
    // showBewerbungFahrer search the wording without the inserted names and cities.
    QString html = vorlage;
    if (!html.isEmpty()) {
        // Drivers and dispatchers ask for the picture name inside the template; accountants and
        // mechanics do not. All of them get the picture through the style below.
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
    return vorlage;
}

// Viewing a driver's application changes the record, which the other three application methods do
// not do. Since the wording is drawn at random, a further viewing can add bits but never removes
// any.
void AblageContent::showBewerbungFahrer(Bewerbung &r)
{
    // What the driver brings is what the shown letter states, never a word
    // in a name or city put into it; the bits of every wording read add up.
    r.qualifikationen |= Ablage::qualifikationenAusVorlage(showBewerbung(r, QStringLiteral("bewerbung_fahrer_"), true));
}

// The returned template text is ignored, as no qualifications are read for this job.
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
        // The end of the sick leave is derived, not stored: three days after the start, so a note
        // from 1 May runs to 4 May.
        setze(html, QStringLiteral("#DATUM_BIS"), r.datum.addDays(3).toString(QStringLiteral("dd.MM.yyyy")));
        // In this template the #SPIELER_ fields for the name are filled from the record r, not
        // with the player's name; the city is that of the branch r.filiale.
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), nachname(r.nachname));
        setze(html, QStringLiteral("#SPIELER_VORNAME"), vorname(r.vorname));
        setze(html, QStringLiteral("#SPIELER_STADT"),
              g ? stadt(g->filialen.filialen.value(r.filiale).stadt) : QString());
    }
    // The style is built by hand instead of through stil, because this form is centred, not
    // repeated and starts its text 154 pixels down.
    zeige(html, QStringLiteral("padding-top: 154px; background-image: ")
              + DocumentText::cssUrl(ordner() + QStringLiteral("gelberschein.png"))
              + QStringLiteral("; background-repeat: no-repeat; background-position: center;"));
}

void AblageContent::showKuendigung(Kuendigung &r)
{
    setBetreff(tr("Kündigung"));
    QString grad;
    QString bild;
    // Motivation decides the tone: up to 9 is bad, 10 to 19 middling, from 20 on good. The record
    // holds a separate zero-based paper number for each grade, so the choice of picture has to
    // stay in the same branch as the word.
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
    // Without a game the city becomes -1, and both the city and the country below are looked up
    // with that value.
    const int filialStadt = g ? g->filialen.filialen.value(r.filiale).stadt : -1;
    QString html = lesen(QStringLiteral("kuendigung_") + grad + QStringLiteral(".htm"));
    if (!html.isEmpty()) {
        setze(html, QStringLiteral("#DATUM_SCHREIBEN"), langesDatum(r.datum));
        setze(html, QStringLiteral("#VORNAME"), vorname(r.vorname));
        setze(html, QStringLiteral("#NACHNAME"), nachname(r.nachname));
        setze(html, QStringLiteral("#STADT"), stadt(filialStadt));
        setze(html, QStringLiteral("#LAND"), land(Datenbank::stadt.value(filialStadt).land));
        setze(html, QStringLiteral("#DATUM_EINSTELLUNG"), r.eingestellt.toString(QStringLiteral("dd.MM.yyyy")));
        // Employment ends on the first of the month after the letter: 17 December 2024 gives 1
        // January 2025. Going to day 1 before adding the month avoids short months, and a letter
        // written on the first still moves on a full month.
        const QDate ende = QDate(r.datum.year(), r.datum.month(), 1).addMonths(1);
        setze(html, QStringLiteral("#DATUM_ENTLASSUNG"), ende.toString(QStringLiteral("dd.MM.yyyy")));
        // No trailing space here, unlike kurzAnrede in the order letters, because first name and
        // surname follow in fields of their own.
        setze(html, QStringLiteral("#SPIELER_ANREDE"), spielerin() ? QStringLiteral("geehrte Frau") : QStringLiteral("geehrter Herr"));
        setze(html, QStringLiteral("#SPIELER_VORNAME"), spielerVorname());
        setze(html, QStringLiteral("#SPIELER_NACHNAME"), spielerNachname());
    }
    zeige(html, stil(P80, bild));
}
