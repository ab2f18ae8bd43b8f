/*
 * Builds game times from plain clock fields marked as UTC and holds the start day. Until one is
 * fixed, startDate reads the system date on every call.
 */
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

namespace {
QDate s_startDate;
} // namespace

QDate startDate()
{
    return s_startDate.isValid() ? s_startDate : QDate::currentDate();
}

void fixStartDate(const QDate &date)
{
    // An invalid date removes the fix again.
    s_startDate = date;
}

int isoWeek(const QDate &date)
{
    return date.weekNumber();
}

} // namespace GameTime
