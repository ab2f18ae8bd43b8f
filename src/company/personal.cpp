#include "company/personal.h"

#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

namespace {
constexpr int MitarbeiterMinBytes = 3 * 4 + 4 + 4 + 3 * 4 + 4 + 4 * 4;
} // namespace

Personal::Personal(QObject *parent) : QObject(parent) {}

void Personal::initPersonal() {}

int Personal::addMitarbeiter(Mitarbeiter m)
{
    m.id = naechsteId++;
    if (!m.einstellung.isValid() && game)
        m.einstellung = game->datum;
    mitarbeiter.insert(m.id, m);
    emit signalDataChanged();
    return m.id;
}

int Personal::getGehaltssumme() const
{
    int summe = 0;
    for (const Mitarbeiter &m : mitarbeiter)
        summe += m.gehalt;
    return summe;
}

void Personal::onDayChanged() {}

void Personal::onWeekChanged()
{
    if (!game)
        return;
    Statistikwert w;
    w.datum = game->datum.addDays(-1);
    w.wert = mitarbeiter.size();
    while (statistik.size() >= MaxStatistik)
        statistik.removeFirst();
    statistik.append(w);
}

void Personal::onMonthChanged() {}

void Personal::save(QDataStream &out)
{
    out << qint32(naechsteId);
    out << qint32(mitarbeiter.size());
    for (const Mitarbeiter &m : qAsConst(mitarbeiter))
        m.save(out);
    out << qint32(statistik.size());
    for (const Statistikwert &w : qAsConst(statistik))
        out << w.datum << qint32(w.wert);
    DebugLog::line(QStringLiteral("Personal: ") + QString::number(mitarbeiter.size())
                   + QStringLiteral(" Mitarbeiter gespeichert."));
}

void Personal::load(QDataStream &in)
{
    qint32 next = 0;
    in >> next;
    naechsteId = next;
    int n = SaveStream::readCount(in, MitarbeiterMinBytes);
    mitarbeiter.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Mitarbeiter m;
        m.load(in);
        if (!SaveStream::check(in, m.id >= 0 && m.id < naechsteId))
            return;
        mitarbeiter.insert(m.id, m);
    }
    n = SaveStream::readCount(in, 8);
    statistik.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Statistikwert w;
        qint32 v = 0;
        in >> w.datum >> v;
        w.wert = v;
        statistik.append(w);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Personal: ") + QString::number(mitarbeiter.size())
                       + QStringLiteral(" Mitarbeiter geladen."));
}
