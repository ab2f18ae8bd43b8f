#include "company/praemien.h"

#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

namespace {
bool gueltig(int id, int anzahl)
{
    return id >= 0 && id < anzahl;
}
} // namespace

Praemien::Praemien(QObject *parent) : QObject(parent) {}

QString Praemien::lkwPraemieText(int id)
{
    switch (id) {
    case 10: return QStringLiteral("Die erste Kundenanfrage erhalten.");
    default: return QString();
    }
}

QString Praemien::hausPraemieText(int id)
{
    Q_UNUSED(id);
    return QString();
}

QString Praemien::auszeichnungText(int id)
{
    Q_UNUSED(id);
    return QString();
}

bool Praemien::hasLkwPraemie(int id) const
{
    return gueltig(id, LkwPraemien) && (lkwPraemien & (1u << id));
}

bool Praemien::hasHausPraemie(int id) const
{
    return gueltig(id, HausPraemien) && (hausPraemien & (1u << id));
}

bool Praemien::hasAuszeichnung(int id) const
{
    return gueltig(id, Auszeichnungen) && (auszeichnungen & (1u << id));
}

void Praemien::grantLkwPraemie(int id)
{
    if (!gueltig(id, LkwPraemien) || hasLkwPraemie(id))
        return;
    if (game)
        game->addLogMessage(QStringLiteral("Neue Trophäe erhalten: \"") + lkwPraemieText(id) + QStringLiteral("\""));
    emit signalLkwPraemieShowInfo(id);
    lkwPraemien |= 1u << id;
    emit signalUpdatePraemien();
}

void Praemien::grantHausPraemie(int id)
{
    if (!gueltig(id, HausPraemien) || hasHausPraemie(id))
        return;
    if (game)
        game->addLogMessage(QStringLiteral("Neue Trophäe erhalten: \"") + hausPraemieText(id) + QStringLiteral("\""));
    emit signalHausPraemieShowInfo(id);
    hausPraemien |= 1u << id;
    emit signalUpdatePraemien();
}

void Praemien::grantAuszeichnung(int id)
{
    if (!gueltig(id, Auszeichnungen) || hasAuszeichnung(id))
        return;
    if (game)
        game->addLogMessage(QStringLiteral("Neue Auszeichnung erhalten: \"") + auszeichnungText(id)
                            + QStringLiteral("\""));
    emit signalAuszeichnungShowInfo(id);
    auszeichnungen |= 1u << id;
    emit signalUpdatePraemien();
}

void Praemien::save(QDataStream &out)
{
    out << quint32(lkwPraemien) << quint32(hausPraemien) << quint32(auszeichnungen) << qint32(jubilaeumsJahre);
    DebugLog::line(QStringLiteral("Praemien gespeichert."));
}

void Praemien::load(QDataStream &in)
{
    quint32 l = 0, h = 0, a = 0;
    in >> l >> h >> a;
    lkwPraemien = l;
    hausPraemien = h;
    auszeichnungen = a;
    jubilaeumsJahre = SaveStream::readInt(in, 0, 10);
    SaveStream::check(in, (auszeichnungen >> Auszeichnungen) == 0);
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Praemien geladen."));
}
