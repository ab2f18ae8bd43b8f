// Fuhrpark: the savegame blocks, the fleet's part and the permits.
#include "fleet/fuhrpark.h"

#include "core/savestream.h"
#include "fleet/fuhrparkintern.h"
#include "platform/debuglog.h"

using namespace FuhrparkIntern;

namespace {

// Smallest stream sizes of the records, for bounding counts by the bytes left.
constexpr int LkwMinBytes = 4 * 4 + 2 * 4 + 8 * 4 + 4 + 6 * 4 + 1 + 6 * 4 + 2 * 4 + 3 * 4 + 4 + 2 * 4;
// Must not be larger than the shortest record Gespann::save can write, or the count of a good
// savegame could be refused. The sum is 115 here; whoever adds or removes a saved field has to
// adjust it. The same holds for the other sizes.
constexpr int GespannMinBytes = 16 * 4 + 4 + 1 + 4 + 1 + 4 + 3 * 4 + 2 * 4 + 9 + 4 + 4;
constexpr int TicketMinBytes = 5 * 4 + 9 + 9 + 3 * 4;
constexpr int GenehmigungMinBytes = 3 * 4 + 9 + 9 + 2 * 4 + 1;
constexpr int StatistikMinBytes = 4 + 4;

// Writes the count, then date and value of each sample. loadStatistik relies on this layout, so
// both change together.
void saveStatistik(QDataStream &out, const QList<Statistikwert> &liste)
{
    out << qint32(liste.size());
    for (const Statistikwert &w : liste)
        out << w.datum << qint32(w.wert);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(liste.size())
                   + QStringLiteral(" Statistiken gespeichert."));
}

// Samples are appended to what the list already holds, and the limit is tested against both
// together. With 5 samples in the list and a limit of 20, a series of 15 is accepted and one of 16
// is refused before any sample is read.
void loadStatistik(QDataStream &in, QList<Statistikwert> &liste)
{
    const int n = SaveStream::readCount(in, StatistikMinBytes);
    // The fleet keeps at most twenty samples per series.
    if (!SaveStream::check(in, liste.size() + n <= Fuhrpark::MaxStatistik))
        return;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Statistikwert w;
        // Read through a qint32 because saveStatistik writes that width, whatever the type of
        // wert.
        qint32 v = 0;
        in >> w.datum >> v;
        w.wert = v;
        liste.append(w);
    }
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" Statistiken geladen."));
}

} // namespace

// The stream carries no field names, so the order alone gives the values their meaning: eleven
// numbers, vehicles, road trains, tickets, four series. load has to follow it step by step.
void Fuhrpark::save(QDataStream &out)
{
    out << qint32(samstagGenehmigungen) << qint32(sonntagGenehmigungen) << qint32(naechsteLkwId)
        << qint32(naechsteGespannId) << qint32(naechsteKennzeichenNr) << qint32(naechsteTicketId)
        << qint32(naechsteStationId) << qint32(dieselpreis) << qint32(kmWoche) << qint32(firmenKm)
        << qint32(reparaturkostenWoche);

    out << qint32(lkws.size());
    // qAsConst keeps the loop from detaching the container, which would copy it if it is shared.
    for (const Lkw &l : qAsConst(lkws))
        l.save(out);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(lkws.size()) + QStringLiteral(" LKWs gespeichert."));

    out << qint32(gespanne.size());
    for (const Gespann &g : qAsConst(gespanne))
        g.save(out);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(gespanne.size())
                   + QStringLiteral(" Gespanne gespeichert."));

    out << qint32(tickets.size());
    for (const CharterTicket &t : qAsConst(tickets))
        t.save(out);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(tickets.size())
                   + QStringLiteral(" Tickets gespeichert."));

    saveStatistik(out, dieselpreisStatistik);
    saveStatistik(out, gespannStatistik);
    saveStatistik(out, kmStatistik);
    saveStatistik(out, reparaturStatistik);
}

// Reads in stages and stops after the first one that fails. Nothing is rolled back then: the parts
// read so far have already replaced the old ones, so the caller has to look at the state of the
// stream before using the fleet.
void Fuhrpark::load(QDataStream &in)
{
    // The eleven numbers in the order of save; the index in v is the only link between the two, so
    // a new number belongs at the same place in both.
    qint32 v[11];
    for (qint32 &x : v)
        in >> x;
    samstagGenehmigungen = v[0];
    sonntagGenehmigungen = v[1];
    naechsteLkwId = v[2];
    naechsteGespannId = v[3];
    naechsteKennzeichenNr = v[4];
    naechsteTicketId = v[5];
    naechsteStationId = v[6];
    dieselpreis = v[7];
    kmWoche = v[8];
    firmenKm = v[9];
    reparaturkostenWoche = v[10];
    if (!SaveStream::ok(in))
        return;

    // Everything with a count follows one pattern: read the count, empty the container, then read
    // records as long as the stream is in order.
    int n = SaveStream::readCount(in, LkwMinBytes);
    lkws.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Lkw l;
        l.load(in);
        // Ids are handed out below the counter, which is why the counters come first in the
        // stream. With naechsteLkwId 8 a vehicle 7 is accepted and a vehicle 8 is not, as the next
        // purchase could otherwise get an id that is already taken.
        if (SaveStream::check(in, l.id < naechsteLkwId))
            lkws.insert(l.id, l);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" LKWs geladen."));

    n = SaveStream::readCount(in, GespannMinBytes);
    gespanne.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Gespann g;
        g.load(in);
        if (!SaveStream::check(in, g.id < naechsteGespannId))
            break;
        gespanne.insert(g.id, g);
    }
    if (!SaveStream::ok(in))
        return;
    // A road train names only vehicles of this fleet.
    for (const Gespann &g : qAsConst(gespanne)) {
        // -1 is an empty place and allowed. The test needs the vehicles to be complete, so they
        // have to be loaded before the trains.
        if (!SaveStream::check(in, (g.zugmaschineId == -1 || lkws.contains(g.zugmaschineId))
                                       && (g.anhaengerId == -1 || lkws.contains(g.anhaengerId))))
            return;
    }
    // Sent only after every train has been read and tested, so a slot never sees half a list.
    // Tickets and statistics are not loaded yet at this point, so slots must not count on them.
    for (const Gespann &g : qAsConst(gespanne)) {
        emit signalGespannAdded(g.id);
        emit signalGespannUpdated(g.id);
    }
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" Gespanne geladen."));

    n = SaveStream::readCount(in, TicketMinBytes);
    tickets.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        CharterTicket t;
        t.load(in);
        // Tested before the log line and the insert, so a ticket cut off by the end of the stream
        // is not kept.
        if (!SaveStream::ok(in))
            break;
        DebugLog::line(QStringLiteral("Ticket: ") + QString::number(t.id) + QStringLiteral(", Von: ")
                       + stadtName(t.von) + QStringLiteral(", Nach: ") + stadtName(t.nach) + QStringLiteral("."));
        tickets.insert(t.id, t);
    }
    if (!SaveStream::ok(in))
        return;
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" Tickets geladen."));

    // The order of the four series is that of save. Since all have the same form, a swap would go
    // unnoticed by the checks and simply show the wrong curves.
    loadStatistik(in, dieselpreisStatistik);
    loadStatistik(in, gespannStatistik);
    loadStatistik(in, kmStatistik);
    loadStatistik(in, reparaturStatistik);
}

// Permits form a block of their own with their own id counter, apart from save, so they can stand
// elsewhere in the savegame.
void Fuhrpark::saveGenehmigungen(QDataStream &out)
{
    out << qint32(naechsteGenehmigungId);
    out << qint32(genehmigungen.size());
    for (const Genehmigung &g : qAsConst(genehmigungen))
        g.save(out);
    DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(genehmigungen.size())
                   + QStringLiteral(" Genehmigungen gespeichert."));
}

void Fuhrpark::loadGenehmigungen(QDataStream &in)
{
    qint32 next = 0;
    in >> next;
    // Stored before the permits are read because it is the upper bound for their ids in the loop.
    naechsteGenehmigungId = next;
    const int n = SaveStream::readCount(in, GenehmigungMinBytes);
    genehmigungen.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Genehmigung g;
        g.load(in);
        if (!SaveStream::check(in, g.id < naechsteGenehmigungId))
            break;
        DebugLog::line(QStringLiteral("Genehmigung: ") + QString::number(g.id) + QStringLiteral(", Von: ")
                       + stadtName(g.vonStadt) + QStringLiteral(", Nach: ") + stadtName(g.nachStadt)
                       + QStringLiteral("."));
        genehmigungen.insert(g.id, g);
    }
    // The number is only logged when all permits arrived; after an error n would claim more than
    // was read.
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Fuhrpark: ") + QString::number(n) + QStringLiteral(" Genehmigungen geladen."));
}
