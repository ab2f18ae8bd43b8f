#include "organiser/pda.h"

#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

#include <QTimer>

Pda::Pda(QObject *parent) : QObject(parent), alarmTimer(new QTimer(this)) {}

void Pda::addTermin(Termin termin)
{
    // An entry without a date-time could never be shown, rung or loaded again.
    if (!termin.zeit.isValid()) {
        DebugLog::line(QStringLiteral("Kalender: Termin ohne Zeit verworfen"));
        return;
    }
    DebugLog::line(QStringLiteral("Kalender time date ") + termin.zeit.time().toString() + QLatin1Char(' ')
                   + termin.zeit.date().toString() + QStringLiteral(" added"));
    auto it = termine.find(termin.zeit);
    if (it == termine.end()) {
        termine.insert(termin.zeit, termin);
        return;
    }
    it->text += QLatin1Char('\n') + termin.text;
    it->alarm = termin.alarm;
}

void Pda::removeTermin(const QDateTime &zeit)
{
    const int n = termine.remove(zeit);
    DebugLog::line(QStringLiteral("Kalender removed ") + QString::number(n));
}

void Pda::onHourChanged()
{
    Game *g = Game::instance();
    if (!g || g->vorspulen)
        return;
    // The hour step may stop short of the full hour; then nothing rings.
    const QDateTime jetzt = g->currentDateTime();
    for (auto it = termine.cbegin(); it != termine.cend(); ++it) {
        if (it->zeit == jetzt && it->alarm != 0) {
            alarmZaehler = AlarmPhasen;
            alarmTimer->start(AlarmIntervallMs);
        }
    }
}

void Pda::save(QDataStream &out)
{
    out << notizen;
    out << qint32(termine.size());
    for (auto it = termine.cbegin(); it != termine.cend(); ++it)
        out << it->zeit << it->text << qint32(it->alarm);
    DebugLog::line(QStringLiteral("PdaKalender: ") + QString::number(termine.size())
                   + QStringLiteral(" Eintraege gespeichert."));
}

void Pda::load(QDataStream &in)
{
    // Read into locals first: a damaged block leaves the organiser as it was.
    QString n;
    in >> n;
    // QDateTime 9 bytes, the shortest QString 4, the alarm 4.
    const int anzahl = SaveStream::readCount(in, 9 + 4 + 4);
    if (!SaveStream::ok(in))
        return;
    QMap<QDateTime, Termin> t;
    for (int i = 0; i < anzahl; ++i) {
        Termin e;
        in >> e.zeit >> e.text;
        e.alarm = SaveStream::readInt(in, 0, 1);
        if (!SaveStream::ok(in))
            return;
        if (!e.zeit.isValid()) {
            SaveStream::fail(in);
            return;
        }
        t.insert(e.zeit, e); // a repeated date-time replaces the earlier entry
    }
    notizen = n;
    termine = t;
    DebugLog::line(QStringLiteral("PdaKalender: ") + QString::number(anzahl) + QStringLiteral(" Eintraege geladen."));
}
