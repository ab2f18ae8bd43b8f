#include "web/reisebuero.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/gametime.h"

Reisebuero::Reisebuero(QObject *parent) : QObject(parent) {}

void Reisebuero::bucheReise(int id, const QDate &ab)
{
    reiseId = id;
    beginn = ab;
    const int tage = qMax(1, Datenbank::reise.value(id).dauer);
    ende = ab.addDays(tage - 1);
    emit signalDataChanged();
}

void Reisebuero::onDayChanged()
{
    if (!game || game->vorspulen || !beginn.isValid() || game->datum != beginn)
        return;
    // The fast-forward moves a target inside the holiday to the day after its end.
    game->fastForward(GameTime::make(beginn, QTime(8, 0)), true);
}

void Reisebuero::save(QDataStream &out)
{
    out << qint32(reiseId) << beginn << ende;
    DebugLog::line(QStringLiteral("Reisebuero gespeichert."));
}

void Reisebuero::load(QDataStream &in)
{
    qint32 id = 0;
    in >> id >> beginn >> ende;
    reiseId = id;
    // Both dates or none, and never an end before the start.
    if (SaveStream::check(in, beginn.isValid() == ende.isValid() && (!beginn.isValid() || beginn <= ende)))
        DebugLog::line(QStringLiteral("Reisebuero geladen."));
}
