#include "finance/bank.h"

#include "core/game.h"
#include "core/gamehost.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

namespace {
constexpr int UmsatzMinBytes = 4 + 4 + 4;
constexpr int DauerauftragMinBytes = 4 + 4 + 4 + 4 + 4 + 4;
constexpr int StatistikMinBytes = 4 + 4;
} // namespace

Bank::Bank(QObject *parent) : QObject(parent) {}

int Bank::addDauerauftrag(const QString &empfaenger, const QString &text, int betrag, int intervall)
{
    Dauerauftrag d;
    d.id = naechsteDauerauftragId++;
    d.datum = game ? game->datum : QDate();
    d.empfaenger = empfaenger;
    d.text = text;
    d.betrag = betrag;
    d.intervall = intervall;
    dauerauftraege.insert(d.id, d);
    emit signalDataChanged();
    return d.id;
}

void Bank::buche(const QString &text, int betrag)
{
    Umsatz u;
    u.datum = game ? game->datum : QDate();
    u.text = text;
    u.betrag = betrag;
    umsaetze.append(u);
    while (umsaetze.size() > MaxUmsaetze)
        umsaetze.removeFirst();
    kontostand += betrag;
    if (game && game->host)
        game->host->updateStatus();
    emit signalDataChanged();
}

void Bank::debit(const QString &text, int betrag)
{
    buche(text, -betrag);
}

void Bank::credit(const QString &text, int betrag)
{
    buche(text, betrag);
}

bool Bank::isFaellig(const Dauerauftrag &d, const QDate &heute)
{
    if (!d.datum.isValid() || !heute.isValid() || d.intervall < 1)
        return false;
    const int monate = (heute.year() - d.datum.year()) * 12 + (heute.month() - d.datum.month());
    return monate > 0 && monate % d.intervall == 0;
}

void Bank::onDayChanged() {}

void Bank::onWeekChanged()
{
    if (!game)
        return;
    Statistikwert w;
    w.datum = game->datum.addDays(-1);
    w.wert = kontostand;
    while (statistik.size() >= MaxStatistik)
        statistik.removeFirst();
    statistik.append(w);
}

void Bank::onMonthChanged()
{
    if (!game)
        return;
    // Standing orders are booked in the months their interval names.
    const QList<Dauerauftrag> liste = dauerauftraege.values();
    for (const Dauerauftrag &d : liste) {
        if (isFaellig(d, game->datum))
            debit(d.text, d.betrag);
    }
}

void Bank::save(QDataStream &out)
{
    out << qint32(kontostand) << qint32(naechsteDauerauftragId);
    out << qint32(umsaetze.size());
    for (const Umsatz &u : qAsConst(umsaetze))
        out << u.datum << u.text << qint32(u.betrag);
    out << qint32(dauerauftraege.size());
    for (const Dauerauftrag &d : qAsConst(dauerauftraege))
        out << qint32(d.id) << d.datum << d.text << d.empfaenger << qint32(d.betrag) << qint32(d.intervall);
    out << qint32(statistik.size());
    for (const Statistikwert &w : qAsConst(statistik))
        out << w.datum << qint32(w.wert);
    DebugLog::line(QString::fromLatin1(name()) + QStringLiteral(": ") + QString::number(umsaetze.size())
                   + QStringLiteral(" Umsaetze gespeichert."));
}

void Bank::load(QDataStream &in)
{
    qint32 k = 0, next = 0;
    in >> k >> next;
    kontostand = k;
    naechsteDauerauftragId = next;
    int n = SaveStream::readCount(in, UmsatzMinBytes);
    umsaetze.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Umsatz u;
        qint32 b = 0;
        in >> u.datum >> u.text >> b;
        u.betrag = b;
        umsaetze.append(u);
    }
    n = SaveStream::readCount(in, DauerauftragMinBytes);
    dauerauftraege.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Dauerauftrag d;
        qint32 id = 0, b = 0, iv = 0;
        in >> id >> d.datum >> d.text >> d.empfaenger >> b >> iv;
        d.id = id;
        d.betrag = b;
        d.intervall = iv;
        if (!SaveStream::check(in, d.id >= 0 && d.id < naechsteDauerauftragId
                                       && (d.intervall == 1 || d.intervall == 6 || d.intervall == 12)))
            break;
        dauerauftraege.insert(d.id, d);
    }
    n = SaveStream::readCount(in, StatistikMinBytes);
    statistik.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Statistikwert w;
        qint32 v = 0;
        in >> w.datum >> v;
        w.wert = v;
        statistik.append(w);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QString::fromLatin1(name()) + QStringLiteral(": ") + QString::number(umsaetze.size())
                       + QStringLiteral(" Umsaetze geladen."));
}
