#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// Game time is always UTC: local time has daylight-saving gaps and repeats,
// which would make a game hour vanish or run twice.
namespace GameTime {

QDateTime make(const QDate &date, const QTime &time);
QDateTime toGame(const QDateTime &dt);   // same wall-clock fields, as UTC
QDateTime nowAsGame();                   // the real local date and time as game time
int isoWeek(const QDate &date);

// The day a new game starts on: today, unless one was fixed. A scripted run
// fixes it so that its weekdays and month ends fall the same way every time.
QDate startDate();
void fixStartDate(const QDate &date);

} // namespace GameTime
