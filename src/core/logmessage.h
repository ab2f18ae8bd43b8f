#pragma once

#include <QDateTime>
#include <QMetaType>
#include <QString>

// One line of the in-game message log: when it was added (game time) and what it says.
struct LogMessage
{
    QDateTime time;
    QString text;

    LogMessage() = default;
    LogMessage(const QDateTime &t, const QString &s) : time(t), text(s) {}

    bool operator==(const LogMessage &o) const { return time == o.time && text == o.text; }
};

Q_DECLARE_METATYPE(LogMessage)

// Registers LogMessage for queued use and QVariant (idempotent).
void registerLogMessageType();
