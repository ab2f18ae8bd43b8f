#include "web/makler.h"

#include "core/datenbank.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

Makler::Makler(QObject *parent) : QObject(parent) {}

void Makler::initImmobilien()
{
    immobilien.clear();
    for (auto it = Datenbank::immobilien.constBegin();
         it != Datenbank::immobilien.constEnd() && immobilien.size() < Anzahl; ++it)
        immobilien.append(it.key());
}

void Makler::onDayChanged() {}

void Makler::save(QDataStream &out)
{
    out << qint32(immobilien.size());
    for (int id : qAsConst(immobilien))
        out << qint32(id);
    DebugLog::line(QStringLiteral("Makler: ") + QString::number(immobilien.size())
                   + QStringLiteral(" Immobilien gespeichert."));
}

void Makler::load(QDataStream &in)
{
    const int n = SaveStream::readCount(in, 4);
    immobilien.clear();
    if (!SaveStream::check(in, n <= Anzahl))
        return;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 id = 0;
        in >> id;
        if (!SaveStream::check(in, Datenbank::immobilien.contains(id)))
            return;
        immobilien.append(id);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Makler: ") + QString::number(n) + QStringLiteral(" Immobilien geladen."));
}
