#include "web/autohaendler.h"

#include "core/datenbank.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

Autohaendler::Autohaendler(QObject *parent) : QObject(parent) {}

void Autohaendler::initFahrzeuge()
{
    fahrzeuge = Datenbank::pkw.keys();
}

void Autohaendler::onDayChanged() {}

void Autohaendler::save(QDataStream &out)
{
    out << qint32(fahrzeuge.size());
    for (int id : qAsConst(fahrzeuge))
        out << qint32(id);
    DebugLog::line(QStringLiteral("Autohaendler: ") + QString::number(fahrzeuge.size())
                   + QStringLiteral(" Fahrzeuge gespeichert."));
}

void Autohaendler::load(QDataStream &in)
{
    const int n = SaveStream::readCount(in, 4);
    fahrzeuge.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 id = 0;
        in >> id;
        if (!SaveStream::check(in, Datenbank::pkw.contains(id)))
            return;
        fahrzeuge.append(id);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Autohaendler: ") + QString::number(n) + QStringLiteral(" Fahrzeuge geladen."));
}
