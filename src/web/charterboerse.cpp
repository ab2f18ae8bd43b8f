/*
 * Prices and books charter legs by air, rail and sea. The city lists come from Datenbank::stadt,
 * filtered by the mode's flag bit and, except for rail, by a bound on land or id that splits
 * starts from destinations. angebote checks a request against those lists, reseeds WinRand and
 * draws the offers with ware -1. buchen needs a ware known to Datenbank::waren, so the caller sets
 * it in between; the ticket is then checked again and passed to fleet, filing and bank.
 */
#include "web/charterboerse.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"
#include "routing/pathfinder.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>

namespace {

// Bits of StadtInfo::flags, so one city can serve several modes: 5 is an airport plus a station.
enum Flag { Flughafen = 1, Hafen = 2, Bahnhof = 4 };

QVector<Charterboerse::Eintrag> sortiert(QVector<Charterboerse::Eintrag> liste)
{
    // Equal names keep the order in which they were collected. QString compares by code unit, not
    // by German collation, so "Köln" comes after "Kulmbach".
    std::stable_sort(liste.begin(), liste.end(), [](const Charterboerse::Eintrag &a, const Charterboerse::Eintrag &b) {
        return a.second < b.second;
    });
    return liste;
}

template<typename Pred>
QVector<Charterboerse::Eintrag> staedte(Pred passt)
{
    QVector<Charterboerse::Eintrag> liste;
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
        if (passt(it.key(), it.value()))
            liste.append({it.key(), it->name});
    return sortiert(liste);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("Charterboerse", text);
}

} // namespace

QVector<Charterboerse::Eintrag> Charterboerse::staedteVon(int art)
{
    switch (art) {
    case CharterTicket::Flug:
        // Land 10000 passes both this test and the one in staedteNach, so its airports stand in
        // both lists.
        return staedte([](int, const StadtInfo &s) { return (s.flags & Flughafen) && s.land <= 10000; });
    case CharterTicket::Bahn:
        return staedte([](int, const StadtInfo &s) { return (s.flags & Bahnhof) != 0; });
    case CharterTicket::Schiff:
        return staedte([](int id, const StadtInfo &s) { return (s.flags & Hafen) && id < 9999; });
    default:
        return {};
    }
}

QVector<Charterboerse::Eintrag> Charterboerse::staedteNach(int art)
{
    switch (art) {
    case CharterTicket::Flug:
        return staedte([](int, const StadtInfo &s) { return (s.flags & Flughafen) && s.land >= 10000; });
    case CharterTicket::Bahn:
        return staedteVon(art);
    case CharterTicket::Schiff:
        // Complement of the bound in staedteVon: id 9998 is a start and 9999 a destination, so no
        // port is in both lists.
        return staedte([](int id, const StadtInfo &s) { return (s.flags & Hafen) && id >= 9999; });
    default:
        return {};
    }
}

QVector<Charterboerse::Eintrag> Charterboerse::waren()
{
    QVector<Eintrag> liste;
    for (auto it = Datenbank::waren.constBegin(); it != Datenbank::waren.constEnd(); ++it)
        liste.append({it.key(), it->name});
    return sortiert(liste);
}

static bool bekannt(const QVector<Charterboerse::Eintrag> &liste, int id)
{
    return std::any_of(liste.cbegin(), liste.cend(), [id](const Charterboerse::Eintrag &e) { return e.first == id; });
}

QVector<CharterTicket> Charterboerse::angebote(int art, int von, int nach, const QDate &datum, int menge, bool strom,
                                              QString *warum)
{
    auto refuse = [warum](const QString &text) {
        if (warum)
            *warum = text;
        return QVector<CharterTicket>();
    };
    if (art < CharterTicket::Flug || art > CharterTicket::Schiff || !bekannt(staedteVon(art), von)
        || !bekannt(staedteNach(art), nach) || !datum.isValid())
        return refuse(tr("Bitte wählen Sie Start- und Zielort."));
    // Rail offers need two stations (its button says so); by air a city of
    // the land both lists share may be start and destination at once.
    if (art == CharterTicket::Bahn && von == nach)
        return refuse(tr("Start- und Zielort sind gleich."));
    // The sum is symmetric: 3 to 5 and 5 to 3 on one day share a seed and thus the same draws.
    WinRand::srand(uint32_t(von + nach + qint64(datum.toJulianDay())));
    float laenge = 0.0f, maut = 0.0f;
    if (art == CharterTicket::Bahn
        && (!PathFinder::instance() || !PathFinder::instance()->getConnection(von, nach, laenge, maut)))
        return refuse(tr("Für diese Strecke gibt es keine Verbindung."));
    // Brings the quantity into the range buchen accepts: 0 becomes 1, 150 becomes 99.
    menge = qBound(1, menge, 99);

    QVector<CharterTicket> liste;
    // Each pass draws price, quarter and hour in this order; another order or an extra draw would
    // change the offers a request yields.
    for (int i = 0; i < 5; ++i) {
        CharterTicket t;
        t.art = art;
        t.von = von;
        t.nach = nach;
        t.ware = -1;
        t.menge = menge;
        double preis = 0;
        qint64 fahrzeit = 61200;
        if (art == CharterTicket::Bahn) {
            const int r = WinRand::rand();
            // The rail base ignores the quantity: a length of 400 gives 48000 cents and, with r
            // from 0 to 32767, a price of about 52800 to 62400. The trip then takes 400 / 80 *
            // 3600 = 18000 seconds.
            const double basis = double(int(laenge) * 120);
            preis = basis + (0.1 + r * 0.2 / 32767) * basis;
            fahrzeit = qint64(double(laenge) / 80 * 3600);
            DebugLog::line(QStringLiteral("Zug Fahrtzeit in Sekunden: ") + QString::number(fahrzeit));
        } else {
            const int r = WinRand::rand();
            // For 10 units the base is 44000 cents and the price about 57200 to 96800; the travel
            // time stays at 61200 seconds, 17 hours.
            const double basis = menge * 1400.0 + 30000.0;
            preis = basis + (0.3 + r * 0.9 / 32767) * basis;
        }
        qint64 cents = qint64(preis);
        if (strom)
            cents += qint64(menge) * 700;
        t.preis = int(qMin<qint64>(cents, INT32_MAX));
        const int q = WinRand::rand() % 4;
        const int h = WinRand::rand() % 24;
        // UTC has no clock changes, so the hour drawn exists on each day. The latest departure is
        // 23:45, still on datum; the arrival may fall on a later day.
        t.abfahrt = QDateTime(datum, QTime(h, 0), Qt::UTC).addSecs(q * 900);
        t.ankunft = t.abfahrt.addSecs(fahrzeit);
        liste.append(t);
    }
    return liste;
}

QString Charterboerse::buchungstext(int art)
{
    switch (art) {
    case CharterTicket::Flug:
        return tr("VorOduDuze Air-Ticket");
    case CharterTicket::Bahn:
        return tr("VorOduDuze Rail-Ticket");
    default:
        return tr("VorOduDuze Sea-Ticket");
    }
}

bool Charterboerse::buchen(CharterTicket t, QString *warum)
{
    auto refuse = [warum](const QString &text) {
        if (warum)
            *warum = text;
        return false;
    };
    if (!game)
        return refuse(tr("Kein Spiel läuft."));
    if (t.art < CharterTicket::Flug || t.art > CharterTicket::Schiff || (t.art == CharterTicket::Bahn && t.von == t.nach)
        || !bekannt(staedteVon(t.art), t.von) || !bekannt(staedteNach(t.art), t.nach)
        || !Datenbank::waren.contains(t.ware) || t.menge < 1 || t.menge > 99 || t.preis <= 0
        || !t.abfahrt.isValid() || t.ankunft < t.abfahrt)
        return refuse(tr("Dieses Angebot ist nicht mehr gültig."));
    // Reached after each check has passed, so a refusal leaves fleet, filing and account
    // unchanged.
    game->fuhrpark.addTicket(t);
    game->ablage.addBuchungsticket(t);
    game->geschaeftsbank.debit(buchungstext(t.art), t.preis);
    return true;
}
