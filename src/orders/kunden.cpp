/*
 * Creates, saves and loads the customer list, draws customers, goods and loads from it, and turns
 * reputation and advertising into daily order requests. Customers are only appended here, so an
 * index keeps naming the same record, while a reference may not survive an append. Every random
 * value comes from WinRand, so the order and number of draws decide all later results: a draw
 * added, skipped or moved shifts those after it. randomKunde and randomEmpfaenger share one
 * scratch list even though they are const, so they must not run at the same time.
 */
#include "orders/kunden.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"


#include <QHash>
#include <QPair>
#include <QtGlobal>

namespace {

constexpr int UeberseeAb = 10000;
constexpr int Sondergut = 39;   // what oversize goods with an overseas end become
// Twelve 4-byte ints and four more 4-byte parts give 64 bytes, the least one record is taken to
// need. load uses it to bound the count, so it must not exceed the shortest real record.
constexpr int MinBytesKunde = 12 * 4 + 4 + 4 + 4 + 4;

bool passtLand(int kundenLand, int land)
{
    if (land == -1)
        return true;
    // The 10000 limit is applied to the land number here, while the city tests elsewhere compare
    // stadt with it.
    if (land == -2)
        return kundenLand < UeberseeAb;
    return kundenLand == land;
}

QTime ziehZeit()
{
    // Quarter first, then hour, giving 08:00 to 13:45. Separate statements fix the order of the
    // two draws, which function arguments would not.
    const int q = WinRand::rand() % 4;
    const int h = WinRand::rand() % 6 + 8;
    return QTime(h, q * 15);
}

int ziehFenster()
{
    return (WinRand::rand() % 10 + 2) * 15;
}

int kundenAnzahl(int stadtId, int symbol)
{
    // Overseas cities get a fixed three customers per trade and use up no random number.
    if (stadtId >= UeberseeAb)
        return 3;
    // Symbols four apart share a range: 1 to 2, 1 to 3, 2 to 4 and 3 to 6 customers.
    switch (symbol) {
    case 1:
    case 5:
        return WinRand::rand() % 2 + 1;
    case 2:
    case 6:
        return WinRand::rand() % 3 + 1;
    case 3:
    case 7:
        return WinRand::rand() % 3 + 2;
    case 4:
    case 8:
        return WinRand::rand() % 4 + 3;
    default:
        return -1;
    }
}

int ziehGewerbeKlasse(int gewerbe)
{
    if (gewerbe >= 0 && gewerbe <= 10)
        return WinRand::rand() % 4 + 1;
    if (gewerbe == 11 || gewerbe == 13 || gewerbe == 21)
        return WinRand::rand() % 3 + 1;
    if (gewerbe == 25)
        return 1;
    // Takes what is left up to 30, such as 12 or 24, and would take a negative number too.
    if (gewerbe <= 30)
        return WinRand::rand() % 2 + 1;
    // Trades beyond the known table: nothing reads the class, no draw.
    return 1;
}

// The static-data pickers over per-land lists built once: the same keys in
// the same ascending order and the same single draw, without scanning the
// name tables again for each of the many customers of a new game.
class Namenswahl
{
public:
    Namenswahl()
    {
        for (auto it = Datenbank::firma.cbegin(); it != Datenbank::firma.cend(); ++it)
            m_firma[it.value().land].append(it.key());
        for (auto it = Datenbank::rechtsform.cbegin(); it != Datenbank::rechtsform.cend(); ++it)
            m_rechtsform[it.value().land].append(it.key());
        for (auto it = Datenbank::nachname.cbegin(); it != Datenbank::nachname.cend(); ++it)
            m_nachname[it.value().land].append(it.key());
        for (auto it = Datenbank::vorname.cbegin(); it != Datenbank::vorname.cend(); ++it)
            m_vorname[qMakePair(it.value().land, it.value().weiblich)].append(it.key());
    }

    int firma(int land) const { return ziehe(m_firma.value(land)); }
    int rechtsform(int land) const { return ziehe(m_rechtsform.value(land)); }
    int nachname(int land) const { return ziehe(m_nachname.value(land)); }
    int vorname(int land, int weiblich) const
    {
        return ziehe(m_vorname.value(qMakePair(land, weiblich)));
    }

private:
    static int ziehe(const QVector<int> &ids)
    {
        // A land without entries arrives here as an empty list; it gives -1 and makes no draw.
        if (ids.isEmpty())
            return -1;
        return ids.at(WinRand::rand() % ids.size());
    }

    QHash<int, QVector<int>> m_firma;
    QHash<int, QVector<int>> m_rechtsform;
    QHash<int, QVector<int>> m_nachname;
    QHash<QPair<int, int>, QVector<int>> m_vorname;
};

} // namespace

Kunden::Kunden(QObject *parent)
    : QObject(parent)
{
}

void Kunden::createKunden()
{
    const Namenswahl namen;
    for (auto s = Datenbank::stadt.constBegin(); s != Datenbank::stadt.constEnd(); ++s) {
        const int stadtId = s.key();
        const StadtInfo &stadt = s.value();
        for (auto g = Datenbank::gewerbetyp.constBegin(); g != Datenbank::gewerbetyp.constEnd();
             ++g) {
            const int anzahl = kundenAnzahl(stadtId, stadt.symbol);
            if (anzahl < 0) {
                DebugLog::line(QStringLiteral("Stadt %1 hat ungueltiges Symbol!").arg(stadtId));
                continue;
            }
            for (int i = 0; i < anzahl; ++i) {
                Kunde k;
                k.land = stadt.land;
                k.stadt = stadtId;
                k.firma = namen.firma(k.land);
                k.rechtsform = namen.rechtsform(k.land);
                k.gewerbetyp = g.key();
                // Must precede the first name, which is drawn from the list for this land and sex.
                k.weiblich = WinRand::rand() % 2;
                k.nachname = namen.nachname(k.land);
                k.vorname = namen.vorname(k.land, k.weiblich);
                // Assigning a QVector shares its data, so customers of one trade keep the same
                // list pointer. randomEmpfaenger uses that to skip repeated lookups.
                k.ankauf = g.value().ankauf;
                k.verkauf = g.value().verkauf;
                k.gewerbeKlasse = ziehGewerbeKlasse(g.key());
                k.zahlungsmoral = WinRand::rand() % 100;
                k.abgeschlosseneAuftraege = 0;
                k.zufriedenheit = 50;
                k.reserviert = 0;
                // Four digits followed by three, 1000100 to 9999999; neither part can start with a
                // zero, so no padding is needed.
                const int vorne = WinRand::rand() % 9000 + 1000;
                const int hinten = WinRand::rand() % 900 + 100;
                k.telefon = QStringLiteral("%1%2").arg(vorne).arg(hinten);
                kunden.append(k);
            }
        }
    }
    DebugLog::line(QStringLiteral("%1 Kunden erzeugt.").arg(kunden.size()));
}

Kunde &Kunden::getKunde(int index)
{
    // The scratch record is reset at each bad index, so earlier writes to it do not show up later.
    // All bad indices share this one object.
    if (!isValid(index)) {
        m_leer = Kunde();
        return m_leer;
    }
    return kunden[index];
}

const Kunde &Kunden::getKunde(int index) const
{
    if (!isValid(index)) {
        m_leer = Kunde();
        return m_leer;
    }
    return kunden[index];
}

void Kunden::changeZufriedenheit(int kunde, int delta)
{
    if (!isValid(kunde))
        return;
    Kunde &k = kunden[kunde];
    k.zufriedenheit = qBound(0, k.zufriedenheit + delta, 100);
}

int Kunden::randomKunde(int land) const
{
    // The pickers run tens of times a night over every customer: the
    // candidates go into one reused list, the cheap test first.
    QVector<int> &kandidaten = m_kandidaten;
    kandidaten.clear();
    for (int i = 0; i < kunden.size(); ++i) {
        const Kunde &k = kunden.at(i);
        if (passtLand(k.land, land) && !k.verkauf.isEmpty())
            kandidaten.append(i);
    }
    if (kandidaten.isEmpty())
        return -1;
    return kandidaten.at(WinRand::rand() % kandidaten.size());
}

int Kunden::randomEmpfaenger(int ausser, int ware, int land) const
{
    QVector<int> &kandidaten = m_kandidaten;
    kandidaten.clear();
    // Customers of one trade mostly share one goods list: whether it holds
    // the goods is looked up once per list, not once per customer.
    const int *letzteListe = nullptr;
    bool letzteHat = false;
    for (int i = 0; i < kunden.size(); ++i) {
        const Kunde &k = kunden.at(i);
        if (i == ausser || !passtLand(k.land, land))
            continue;
        const int *liste = k.ankauf.constData();
        // Compares the address of the goods, which works because the customers do not change
        // during the loop. A null address is looked up again instead of matching the starting
        // value.
        if (liste != letzteListe || !liste) {
            letzteListe = liste;
            letzteHat = k.ankauf.contains(ware);
        }
        if (letzteHat)
            kandidaten.append(i);
    }
    if (kandidaten.isEmpty())
        return -1;
    return kandidaten.at(WinRand::rand() % kandidaten.size());
}

int Kunden::randomWare(int kunde) const
{
    if (!isValid(kunde) || kunden[kunde].verkauf.isEmpty())
        return -1;
    const QVector<int> &liste = kunden[kunde].verkauf;
    return liste[WinRand::rand() % liste.size()];
}

void Kunden::createFrachtdaten(int sender, const QDate &basisDatum, Frachtdaten &out,
                               bool ohneUebersee, int schwierigkeit) const
{
    const int inlandAnteil = schwierigkeit == 0 ? 75 : schwierigkeit == 1 ? 60 : 50;
    out.sender = sender;
    out.abholDatum = basisDatum.addDays(WinRand::rand() % 6 + 2);
    out.abholZeit = ziehZeit();
    out.abholFenster = ziehFenster();
    out.ware = randomWare(sender);

    int land = -2;
    // Land 1 with 75, 60 or 50 percent by difficulty, otherwise any land, which can still turn out
    // to be land 1. Without overseas no number is drawn.
    if (!ohneUebersee)
        land = (WinRand::rand() % 100 < inlandAnteil) ? 1 : -1;
    out.empfaenger = randomEmpfaenger(sender, out.ware, land);

    // 70 percent deliver 1 to 3 days after pickup, the rest 3 to 6.
    if (WinRand::rand() % 100 < 70)
        out.lieferDatum = out.abholDatum.addDays(WinRand::rand() % 3 + 1);
    else
        out.lieferDatum = out.abholDatum.addDays(WinRand::rand() % 4 + 3);
    out.lieferZeit = ziehZeit();
    out.lieferFenster = ziehFenster();

    out.menge = WinRand::rand() % 41 + 5;
    out.ausstattung = 0;

    const bool senderUebersee = isValid(sender) && kunden[sender].stadt >= UeberseeAb;
    const bool empfaengerUebersee =
        isValid(out.empfaenger) && kunden[out.empfaenger].stadt >= UeberseeAb;
    // Swapped only after the receiver was picked, so the receiver was matched against the goods
    // first drawn.
    if ((senderUebersee || empfaengerUebersee) && Datenbank::waren.value(out.ware).uebergroesse)
        out.ware = Sondergut;

    // Looked up after the swap, as the equipment depends on the final goods.
    const WareInfo ware = Datenbank::waren.value(out.ware);
    if (ware.kuehlung)
        out.ausstattung |= Sonderausstattung::Kuehlung;
    if (!ware.uebergroesse && WinRand::rand() % 4 == 0)
        out.ausstattung |= Sonderausstattung::Gabelstapler;
    // The crane is drawn only when no forklift was set: 25 percent for oversize goods, otherwise
    // 0.75 * 0.25, about 19 percent.
    if (!(out.ausstattung & Sonderausstattung::Gabelstapler) && WinRand::rand() % 4 == 0)
        out.ausstattung |= Sonderausstattung::Kran;
}

// Integer division rounds down: at difficulty 0, reputation 9 gives 0, 10 gives 60 / 50 = 1 and 50
// gives 6.
int Kunden::tagesQuote(int schwierigkeit, int ansehen)
{
    if (schwierigkeit == 0)
        return ansehen < 10 ? 0 : ansehen * 6 / 50;
    if (schwierigkeit == 1)
        return ansehen < 20 ? 0 : ansehen * 5 / 50;
    return ansehen < 30 ? 0 : ansehen * 3 / 50;
}

// Runs two passes, new customers first and then those with completed orders. Each pass has the
// full quota, so a day can bring more than quote requests.
void Kunden::taeglicheNachfrage(int schwierigkeit, int ansehen, int homepage, int printTage,
                                int tvTage, const std::function<void(int)> &anfrage) const
{
    const int quote = tagesQuote(schwierigkeit, ansehen);
    if (quote <= 0)
        return;

    QVector<int> reihenfolge(kunden.size());
    for (int i = 0; i < reihenfolge.size(); ++i)
        reihenfolge[i] = i;

    // New customers come only through the homepage and the campaigns.
    WinRand::shuffle(reihenfolge);
    int gesendet = 0;
    for (int i = 0; i < reihenfolge.size() && gesendet < quote; ++i) {
        const int index = reihenfolge[i];
        const Kunde &k = kunden[index];
        if (k.stadt >= UeberseeAb || k.abgeschlosseneAuftraege != 0)
            continue;
        const bool hatWare = !k.verkauf.isEmpty();
        auto chance = [&](bool bedingung, int n) {
            // hatWare comes last so that a customer without goods still uses up the draw. k is
            // read again after anfrage, so the callback must not resize the customer list.
            if (bedingung && WinRand::rand() % n == 0 && hatWare) {
                anfrage(index);
                ++gesendet;
            }
        };
        chance(homepage == 1, 20000);
        chance(homepage == 2, 5000);
        chance(printTage > 0 && k.land == 1, 2000);
        chance(tvTage > 0, 1000);
    }

    WinRand::shuffle(reihenfolge);
    gesendet = 0;
    for (int i = 0; i < reihenfolge.size() && gesendet < quote; ++i) {
        const int index = reihenfolge[i];
        const Kunde &k = kunden[index];
        if (k.verkauf.isEmpty() || k.abgeschlosseneAuftraege <= 0)
            continue;
        // With satisfaction 50 the values 0 to 50 pass, 51 of 100; even at 0 one in a hundred
        // does.
        if (WinRand::rand() % 100 <= k.zufriedenheit) {
            anfrage(index);
            ++gesendet;
        }
    }
}

void Kunden::onDayChanged()
{
    Game *g = Game::instance();
    if (!g)
        return;
    taeglicheNachfrage(g->schwierigkeit, g->ansehen, g->werbeagentur.homepageStatus,
                       g->werbeagentur.printwerbung.tageUebrig, g->werbeagentur.tvWerbung.tageUebrig,
                       [g](int kunde) { g->ablage.addAuftragsanfrage(kunde); });
}

void Kunden::save(QDataStream &out)
{
    out << qint32(kunden.size());
    for (const Kunde &k : qAsConst(kunden))
        saveKunde(out, k);
    DebugLog::line(QStringLiteral("%1 Kunden gespeichert.").arg(kunden.size()));
}

// Appends to the list, so it must be empty beforehand for saved indices to fit. A failed record is
// dropped, while those read before it stay.
void Kunden::load(QDataStream &in)
{
    const int n = SaveStream::readCount(in, MinBytesKunde);
    // The count is bounded by the bytes left (of a file); a stream of unknown
    // length reserves no more than a large company's customers.
    kunden.reserve(kunden.size() + qMin(n, 1 << 16));
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Kunde k;
        loadKunde(in, k);
        if (!SaveStream::ok(in))
            return;
        kunden.append(k);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("%1 Kunden geladen.").arg(n));
}

void createFrachtdaten(int sender, const QDate &basisDatum, Frachtdaten &out, bool ohneUebersee)
{
    // Without a game, out stays untouched.
    if (Game *g = Game::instance())
        g->kunden.createFrachtdaten(sender, basisDatum, out, ohneUebersee, g->schwierigkeit);
}
