#include "company/arbeitsamt.h"

#include "core/savestream.h"
#include "platform/debuglog.h"

namespace {
constexpr int MitarbeiterMinBytes = 3 * 4 + 4 + 4 + 3 * 4 + 4 + 4 * 4;
} // namespace

Arbeitsamt::Arbeitsamt(QObject *parent) : QObject(parent) {}

void Arbeitsamt::onDayChanged() {}

void Arbeitsamt::save(QDataStream &out)
{
    out << qint32(bewerber.size());
    for (const Mitarbeiter &m : qAsConst(bewerber))
        m.save(out);
    DebugLog::line(QStringLiteral("Arbeitsamt: ") + QString::number(bewerber.size())
                   + QStringLiteral(" Bewerber gespeichert."));
}

void Arbeitsamt::load(QDataStream &in)
{
    const int n = SaveStream::readCount(in, MitarbeiterMinBytes);
    bewerber.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Mitarbeiter m;
        m.load(in);
        bewerber.append(m);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Arbeitsamt: ") + QString::number(n) + QStringLiteral(" Bewerber geladen."));
}
