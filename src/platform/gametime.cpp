#include "platform/gametime.h"

namespace GameTime {

QDateTime make(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

QDateTime toGame(const QDateTime &dt)
{
    return QDateTime(dt.date(), dt.time(), Qt::UTC);
}

QDateTime nowAsGame()
{
    return toGame(QDateTime::currentDateTime());
}

int isoWeek(const QDate &date)
{
    return date.weekNumber();
}

} // namespace GameTime
