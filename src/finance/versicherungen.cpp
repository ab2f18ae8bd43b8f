#include "finance/versicherungen.h"

#include "core/datenbank.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

Versicherungen::Versicherungen(QObject *parent) : QObject(parent) {}

void Versicherungen::initVersicherungen()
{
    transportversicherungen.clear();
    for (const TransportversichererInfo &t : qAsConst(Datenbank::transportversicherer)) {
        Transportversicherung v;
        v.versicherer = t.versicherer;
        v.selbstbeteiligung = t.selbstbeteiligung;
        v.betrag = t.beitrag;
        transportversicherungen.append(v);
    }
}

void Versicherungen::onMonthChanged() {}

void Versicherungen::save(QDataStream &out)
{
    out << qint32(transportversicherungen.size());
    for (const Transportversicherung &v : qAsConst(transportversicherungen))
        out << qint32(v.versicherer) << qint32(v.selbstbeteiligung) << qint32(v.betrag);
    DebugLog::line(QStringLiteral("Versicherungen: ") + QString::number(transportversicherungen.size())
                   + QStringLiteral(" Angebote gespeichert."));
}

void Versicherungen::load(QDataStream &in)
{
    const int n = SaveStream::readCount(in, 12);
    transportversicherungen.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 a = 0, b = 0, c = 0;
        in >> a >> b >> c;
        Transportversicherung v;
        v.versicherer = a;
        v.selbstbeteiligung = b;
        v.betrag = c;
        transportversicherungen.append(v);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Versicherungen: ") + QString::number(n) + QStringLiteral(" Angebote geladen."));
}
