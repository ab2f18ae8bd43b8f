/*
 * Keeps the insurance market: it sets up insurers and offers from the static tables, lets premiums
 * drift each month, raises them after claims and streams everything to and from a saved game.
 * Offers are tied to their base premium by list position alone, so the order in which
 * initVersicherungen appends them must survive saving and loading. The random draws come from one
 * shared generator, so adding or reordering a draw changes all later results. save and load must
 * agree field by field.
 */
#include "finance/versicherungen.h"

#include "core/datenbank.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

namespace {
// The least a record can take in the stream: five 32-bit numbers plus the 4-byte length that
// QDataStream writes for an empty name. These three constants must follow every change to the
// fields in save.
constexpr int VersichererMinBytes = 4 + 4 + 4 + 4 + 4 + 4;
constexpr int FahrzeugMinBytes = 5 * 4;
constexpr int TransportMinBytes = 3 * 4;

// Brings a drifted premium back into base .. 1.5 × base; an offer without a
// base row in the static data is left as it is.
int klemmen(int beitrag, int basis)
{
    if (basis < 0)
        return beitrag;
    // Cut to whole cents: a base of 25 gives an upper limit of 37.
    const int hoch = int(basis * 1.5);
    if (beitrag < basis)
        return basis;
    if (beitrag > hoch)
        return hoch;
    return beitrag;
}

// Draws the direction first, then the percentage.
int drift(int beitrag, bool steigt)
{
    // One to five percent, cut to whole cents: 1234 at 3 percent moves by 37. Amounts below 20 do
    // not move at all, as even 5 percent of 19 is cut to 0.
    const int delta = beitrag * (WinRand::rand() % 5 + 1) / 100;
    return steigt ? beitrag + delta : beitrag - delta;
}

// Returns the first row of the insurer, or nullptr if it has none and so does not raise prices
// after claims. The pointer refers into the table, which must outlive it; the static tables here
// do.
const Versicherungen::Erhoehung *finde(const QVector<Versicherungen::Erhoehung> &tabelle, int id)
{
    for (const Versicherungen::Erhoehung &e : tabelle)
        if (e.versicherer == id)
            return &e;
    return nullptr;
}
} // namespace

// Each row is insurer, chance, lowest raise and excluded upper end: {4, 20, 5, 15} means that
// insurer 4 raises in 20 of 100 cases, by 5 to 14 percent. The upper end must be above the lowest
// raise, because their difference is used as a modulus.
const QVector<Versicherungen::Erhoehung> &Versicherungen::fahrzeugErhoehungen()
{
    static const QVector<Erhoehung> t = {
        {4, 20, 5, 15}, {7, 18, 5, 12}, {10, 17, 6, 14}, {2, 16, 7, 21}, {5, 19, 5, 20},
        {8, 12, 8, 20}, {6, 12, 7, 18}, {1, 14, 8, 20}, {13, 12, 8, 19}, {12, 10, 5, 25},
    };
    return t;
}

const QVector<Versicherungen::Erhoehung> &Versicherungen::transportErhoehungen()
{
    static const QVector<Erhoehung> t = {
        {7, 10, 5, 8}, {2, 8, 3, 7}, {1, 9, 4, 8}, {12, 12, 5, 9}, {8, 5, 4, 6},
        {4, 11, 3, 9}, {6, 5, 3, 7}, {9, 6, 2, 8}, {10, 4, 2, 7},
    };
    return t;
}

Versicherungen::Versicherungen(QObject *parent) : QObject(parent) {}

// The index is the position in the offer list, not the insurer's id. The division drops fractions
// just as in initVersicherungen, so a fresh offer equals its base: 50000 a year is 4166 in both
// places.
int Versicherungen::basisVk(int index)
{
    return index >= 0 && index < Datenbank::fahrzeugversicherer.size()
        ? Datenbank::fahrzeugversicherer.at(index).vkBeitrag / 12 : -1;
}

int Versicherungen::basisTk(int index)
{
    return index >= 0 && index < Datenbank::fahrzeugversicherer.size()
        ? Datenbank::fahrzeugversicherer.at(index).tkBeitrag / 12 : -1;
}

int Versicherungen::basisTransport(int index)
{
    return index >= 0 && index < Datenbank::transportversicherer.size()
        ? Datenbank::transportversicherer.at(index).beitrag / 12 : -1;
}

void Versicherungen::initVersicherungen()
{
    DebugLog::line(QStringLiteral("Versicherungen werden initialisiert ..."));
    versichererMap.clear();
    fahrzeugversicherungen.clear();
    transportversicherungen.clear();
    for (auto it = Datenbank::versicherung.constBegin(); it != Datenbank::versicherung.constEnd(); ++it) {
        Versicherer v;
        v.id = it.key();
        v.name = it->name;
        // Draw order: city, sex, surname, first name.
        v.stadt = randomStadt(1);
        v.weiblich = WinRand::rand() % 2;
        v.nachname = randomNachname(1);
        // The first name depends on the sex, so weiblich has to be drawn before it.
        v.vorname = randomVorname(1, v.weiblich);
        versichererMap.insert(v.id, v);
    }
    // Appended in table order and without skipping rows, so that offer i belongs to row i, as the
    // base premium lookups expect.
    for (const FahrzeugversichererInfo &f : qAsConst(Datenbank::fahrzeugversicherer))
        fahrzeugversicherungen.append(Fahrzeugversicherung{f.versicherer, f.vkSelbstbeteiligung, f.vkBeitrag / 12,
                                                           f.tkSelbstbeteiligung, f.tkBeitrag / 12});
    for (const TransportversichererInfo &t : qAsConst(Datenbank::transportversicherer))
        transportversicherungen.append(Transportversicherung{t.versicherer, t.selbstbeteiligung, t.beitrag / 12});
}

// Vehicle offers change with a chance of 5 in 100, cargo offers with 10 in 100. An offer that is
// not picked uses up one draw and keeps its price, even one outside the limits.
void Versicherungen::onMonthChanged()
{
    for (int i = 0; i < fahrzeugversicherungen.size(); ++i) {
        Fahrzeugversicherung &f = fahrzeugversicherungen[i];
        if (WinRand::rand() % 100 >= 5)
            continue;
        // Both premiums move in the same direction, but each drift call draws its own percentage.
        const bool steigt = WinRand::rand() % 2 == 0;
        f.tkBeitrag = drift(f.tkBeitrag, steigt);
        f.vkBeitrag = drift(f.vkBeitrag, steigt);
        f.tkBeitrag = klemmen(f.tkBeitrag, basisTk(i));
        f.vkBeitrag = klemmen(f.vkBeitrag, basisVk(i));
    }
    for (int i = 0; i < transportversicherungen.size(); ++i) {
        Transportversicherung &t = transportversicherungen[i];
        if (WinRand::rand() % 100 >= 10)
            continue;
        const bool steigt = WinRand::rand() % 2 == 0;
        // This also takes back raises after claims: with a base of 1000, a price of 1600 falling
        // by 2 percent becomes 1568 and is then cut to 1500.
        t.betrag = klemmen(drift(t.betrag, steigt), basisTransport(i));
    }
}

int Versicherungen::raiseVehiclePremiumAfterClaim(int versichererId)
{
    const Erhoehung *e = finde(fahrzeugErhoehungen(), versichererId);
    // An insurer without a row returns before any draw is made.
    if (!e || WinRand::rand() % 100 >= e->chance)
        return 0;
    // The modulus excludes the upper end: 5 and 15 give 5 to 14.
    const int erhoehung = e->von + WinRand::rand() % (e->bis - e->von);
    DebugLog::line(QStringLiteral("Fahrzeugversicherung ") + QString::number(versichererId)
                   + QStringLiteral(" hat Preis um ") + QString::number(erhoehung) + QStringLiteral("% erhoeht."));
    return erhoehung;
}

void Versicherungen::raiseTransportPremiumAfterClaim(int versichererId)
{
    const Erhoehung *e = finde(transportErhoehungen(), versichererId);
    if (!e || WinRand::rand() % 100 >= e->chance)
        return;
    const int erhoehung = e->von + WinRand::rand() % (e->bis - e->von);
    // Only the first matching offer changes. At 7 percent, 1200 cents become 1284; the product is
    // formed in 64 bits so that it cannot overflow.
    for (Transportversicherung &t : transportversicherungen) {
        if (t.versicherer == versichererId) {
            // Not clamped here; the next monthly drift of the offer does it.
            t.betrag += int(qint64(t.betrag) * erhoehung / 100);
            DebugLog::line(QStringLiteral("Transportversicherung ") + QString::number(versichererId)
                           + QStringLiteral(" hat Preis um ") + QString::number(erhoehung)
                           + QStringLiteral("% erhoeht."));
            return;
        }
    }
}

// Writes three blocks, each a count followed by its records. The casts to qint32 fix the width in
// the stream, and load reads the fields in exactly this order.
void Versicherungen::save(QDataStream &out)
{
    out << qint32(versichererMap.size());
    for (const Versicherer &v : qAsConst(versichererMap))
        out << qint32(v.id) << v.name << qint32(v.stadt) << qint32(v.vorname) << qint32(v.nachname)
            << qint32(v.weiblich);
    out << qint32(fahrzeugversicherungen.size());
    for (const Fahrzeugversicherung &f : qAsConst(fahrzeugversicherungen))
        out << qint32(f.versicherer) << qint32(f.vkSelbstbeteiligung) << qint32(f.vkBeitrag)
            << qint32(f.tkSelbstbeteiligung) << qint32(f.tkBeitrag);
    DebugLog::line(QStringLiteral("Versicherungen: ") + QString::number(fahrzeugversicherungen.size())
                   + QStringLiteral(" Fahrzeugversicherungen gespeichert."));
    out << qint32(transportversicherungen.size());
    for (const Transportversicherung &t : qAsConst(transportversicherungen))
        out << qint32(t.versicherer) << qint32(t.selbstbeteiligung) << qint32(t.betrag);
    DebugLog::line(QStringLiteral("Versicherungen: ") + QString::number(transportversicherungen.size())
                   + QStringLiteral(" Transportversicherungen gespeichert."));
}

// Replaces the whole market. A rejected record ends the load at once, and the records read before
// it stay in the lists.
void Versicherungen::load(QDataStream &in)
{
    versichererMap.clear();
    fahrzeugversicherungen.clear();
    transportversicherungen.clear();

    int n = SaveStream::readCount(in, VersichererMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Versicherer v;
        qint32 id = 0, stadt = 0, vorname = 0, nachname = 0, weiblich = 0;
        in >> id >> v.name >> stadt >> vorname >> nachname >> weiblich;
        v.id = id;
        v.stadt = stadt;
        v.vorname = vorname;
        v.nachname = nachname;
        v.weiblich = weiblich;
        // A repeated id would silently replace the earlier insurer in the map, so it is rejected,
        // as is any sex other than 0 or 1.
        if (!SaveStream::check(in, SaveStream::ok(in) && !versichererMap.contains(v.id)
                                       && (v.weiblich == 0 || v.weiblich == 1)))
            return;
        versichererMap.insert(v.id, v);
    }

    n = SaveStream::readCount(in, FahrzeugMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        // In the order of save: insurer, then deductible and premium for vk, then the same for tk.
        // Amounts must not be negative.
        qint32 a = 0, b = 0, c = 0, d = 0, e = 0;
        in >> a >> b >> c >> d >> e;
        if (!SaveStream::check(in, SaveStream::ok(in) && b >= 0 && c >= 0 && d >= 0 && e >= 0))
            return;
        fahrzeugversicherungen.append(Fahrzeugversicherung{a, b, c, d, e});
    }
    // After a failure the position in the stream is no longer reliable, so the cargo block is not
    // attempted.
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Versicherungen: ") + QString::number(fahrzeugversicherungen.size())
                   + QStringLiteral(" Fahrzeugversicherungen geladen."));

    n = SaveStream::readCount(in, TransportMinBytes);
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 a = 0, b = 0, c = 0;
        in >> a >> b >> c;
        if (!SaveStream::check(in, SaveStream::ok(in) && b >= 0 && c >= 0))
            return;
        transportversicherungen.append(Transportversicherung{a, b, c});
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Versicherungen: ") + QString::number(transportversicherungen.size())
                       + QStringLiteral(" Transportversicherungen geladen."));
}
