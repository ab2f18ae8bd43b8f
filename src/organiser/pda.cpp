#include "organiser/pda.h"

#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

Pda::Pda(QObject *parent) : QObject(parent) {}

void Pda::onHourChanged()
{
    if (!game)
        return;
    // An alarm rings in the hour its entry falls into.
    const QDateTime jetzt = game->currentDateTime();
    for (const Termin &t : qAsConst(termine)) {
        if (t.alarm && t.zeit.isValid() && t.zeit <= jetzt && t.zeit.secsTo(jetzt) < 3600) {
            alarmTicks = AlarmTicks;
            emit signalAlarm();
            break;
        }
    }
}

void Pda::save(QDataStream &out)
{
    out << qint32(notizen.size());
    for (const QString &n : qAsConst(notizen))
        out << n;
    out << qint32(termine.size());
    for (const Termin &t : qAsConst(termine))
        out << t.zeit << t.text << t.alarm;
    DebugLog::line(QStringLiteral("Pda: ") + QString::number(termine.size()) + QStringLiteral(" Termine gespeichert."));
}

void Pda::load(QDataStream &in)
{
    int n = SaveStream::readCount(in, 4);
    notizen.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        QString s;
        in >> s;
        notizen.append(s);
    }
    n = SaveStream::readCount(in, 9 + 4 + 1);
    termine.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Termin t;
        in >> t.zeit >> t.text >> t.alarm;
        termine.append(t);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Pda: ") + QString::number(n) + QStringLiteral(" Termine geladen."));
}
