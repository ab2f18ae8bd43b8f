#include "web/onlineshop.h"

#include "core/datenbank.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

namespace {
void saveIds(QDataStream &out, const QList<int> &ids)
{
    out << qint32(ids.size());
    for (int id : ids)
        out << qint32(id);
}

bool loadIds(QDataStream &in, QList<int> &ids)
{
    const int n = SaveStream::readCount(in, 4);
    ids.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 id = 0;
        in >> id;
        if (!SaveStream::check(in, Datenbank::onlineshop.contains(id)))
            return false;
        ids.append(id);
    }
    return SaveStream::ok(in);
}
} // namespace

Onlineshop::Onlineshop(QObject *parent) : QObject(parent) {}

void Onlineshop::initArtikel()
{
    artikel = Datenbank::onlineshop.keys();
}

void Onlineshop::onDayChanged() {}
void Onlineshop::onMonthChanged() {}

void Onlineshop::save(QDataStream &out)
{
    saveIds(out, artikel);
    saveIds(out, gekauft);
    DebugLog::line(QStringLiteral("Onlineshop: ") + QString::number(artikel.size())
                   + QStringLiteral(" Artikel gespeichert."));
}

void Onlineshop::load(QDataStream &in)
{
    if (loadIds(in, artikel) && loadIds(in, gekauft))
        DebugLog::line(QStringLiteral("Onlineshop: ") + QString::number(artikel.size())
                       + QStringLiteral(" Artikel geladen."));
}
