// Ablage: the staff letters (applications, sick notes, resignations) and
// what a driver's application letters state.
#include "mailtray/ablage.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "mailtray/briefvorlage.h"
#include "platform/winrand.h"

// Creates staff letters and derives driver qualifications from letter templates. An application is
// drawn at random for the given profession, from quality and country through name, time and paper
// to salary; land -1 draws a country, and any other value gives country 1. Sick notes and
// resignations copy an employee's data and are dropped if the id is unknown. fahrerQualifikationen
// reads the templates of one quality level and has qualifikationenAusVorlage search each for
// keywords.
void Ablage::addBewerbung(int beruf, int land)
{
    Game *g = Game::instance();
    if (!g || beruf < 0 || beruf > 3)
        return;
    Bewerbung b;
    b.beruf = beruf;
    b.datum = g->datum;
    // Draw order as listed.
    b.qualitaet = WinRand::rand() % 3;
    b.land = land == -1 ? randomLand() : 1;
    b.stadt = randomStadt(b.land);
    b.geschlecht = WinRand::rand() % 2;
    b.vorname = randomVorname(b.land, b.geschlecht);
    b.nachname = randomNachname(b.land);
    // The offset is at most 57599 seconds, so the time lies between 08:00:00 and 23:59:59 and
    // doesn't wrap past midnight.
    b.zeit = QTime(8, 0).addSecs(WinRand::rand() % 57600);
    switch (b.qualitaet) {
    case 0:
        b.briefpapier = WinRand::rand() % 5;
        break;
    case 1:
        // The result is discarded, but the call makes this branch use one draw like the other two,
        // so the salary draw keeps its place in the sequence.
        WinRand::rand();
        b.briefpapier = 0;
        break;
    default:
        b.briefpapier = WinRand::rand() % 2;
        break;
    }
    int gehalt = 0;    // euros
    switch (beruf) {
    case 0: gehalt = 1600 + WinRand::rand() % 500; break;
    case 1: gehalt = 2500 + WinRand::rand() % 1500; break;
    case 2: gehalt = 2000 + WinRand::rand() % 1000; break;
    default: gehalt = 1800 + WinRand::rand() % 500; break;
    }
    // Rounds to whole hundreds of euros. The three figures are then 100, 85 and 70 per cent of
    // that, each rounded to hundreds again and stored in cents: 1649 gives h = 16 and 160000,
    // 140000 and 110000.
    const int h = (gehalt + 50) / 100;
    b.gehalt1 = h * 10000;
    b.gehalt2 = ((h * 100 - h * 15 + 50) / 100) * 10000;
    b.gehalt3 = ((h * 100 - h * 30 + 50) / 100) * 10000;
    b.status = Bewerbung::Offen;
    b.qualifikationen = 0;
    bewerbungen.append(b);
    updateHasDocs();
}

void Ablage::addKrankmeldung(int mitarbeiterId)
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->personal.mitarbeiter.constFind(mitarbeiterId);
    if (it == g->personal.mitarbeiter.cend())
        return;
    Krankmeldung k;
    k.datum = g->datum;
    k.nachname = it->nachname;
    k.vorname = it->vorname;
    k.filiale = it->filiale;
    krankmeldungen.append(k);
    updateHasDocs();
}

void Ablage::addKuendigung(int mitarbeiterId)
{
    Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->personal.mitarbeiter.constFind(mitarbeiterId);
    if (it == g->personal.mitarbeiter.cend())
        return;
    Kuendigung k;
    k.datum = g->datum;
    k.nachname = it->nachname;
    k.vorname = it->vorname;
    k.motivation = it->motivation;
    k.filiale = it->filiale;
    k.eingestellt = it->eingestellt;
    k.briefpapierGut = WinRand::rand() % 2;
    WinRand::rand();
    k.briefpapierMittel = 0;
    k.briefpapierSchlecht = WinRand::rand() % 5;
    kuendigungen.append(k);
    updateHasDocs();
}

int Ablage::qualifikationenAusVorlage(const QString &vorlage)
{
    // Each keyword has its own bit, so a text with stapler and gefahr yields 1 + 4 = 5. A match
    // inside a longer word counts too.
    int bits = 0;
    if (vorlage.contains(QLatin1String("stapler"), Qt::CaseInsensitive))
        bits |= 1;
    if (vorlage.contains(QLatin1String("kran"), Qt::CaseInsensitive))
        bits |= 2;
    if (vorlage.contains(QLatin1String("gefahr"), Qt::CaseInsensitive))
        bits |= 4;
    return bits;
}

int Ablage::fahrerQualifikationen(int qualitaet)
{
    static const char *const Stufe[] = { "schlecht", "mittel", "gut" };
    if (qualitaet < 0 || qualitaet > 2)
        return 0;
    int bits = 0;
    // Combines the bits of all three variants, so a keyword in one of them counts for the whole
    // level. Quality 2 with v = 1 reads bewerbung_fahrer_gut01.htm.
    for (int v = 1; v <= 3; ++v)
        bits |= qualifikationenAusVorlage(Briefvorlage::lesen(QStringLiteral("bewerbung_fahrer_%1%2.htm")
                                                                  .arg(QLatin1String(Stufe[qualitaet]))
                                                                  .arg(v, 2, 10, QLatin1Char('0'))));
    return bits;
}
