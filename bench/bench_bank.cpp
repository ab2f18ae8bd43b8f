// The banks' month change with 300 standing orders and 5,000 transactions
// on the business account (and the private account's own run), as a
// long game reaches it. Run from the game folder (build/game).

#include "core/game.h"
#include "finance/geschaeftsbank.h"
#include "finance/privatbank.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void quiet(QtMsgType type, const QMessageLogContext &, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(msg));
}

// 5,000 bookings spread over the last 90 days (a third old enough to go),
// 300 standing orders of all intervals and a few credits.
void fuelle(Game &g)
{
    Geschaeftsbank &b = g.geschaeftsbank;
    b.umsaetze.clear();
    b.dauerauftraege.clear();
    b.kredite.clear();
    b.nextDauerauftragId = 0;
    b.nextKreditId = 0;
    b.kontostand = 50000000;
    const QDate heute = g.datum;
    for (int i = 0; i < 5000; ++i) {
        const QDate tag = heute.addDays(-90 + (i * 90) / 5000);
        b.umsaetze.append(Umsatz{tag, QStringLiteral("Buchung %1").arg(i), i % 2 ? 1200 + i : 0, i % 2 ? 0 : 3400 + i});
    }
    const int intervalle[] = {1, 1, 1, 6, 12};
    for (int i = 0; i < 300; ++i)
        b.addDauerauftrag(QStringLiteral("Empfänger %1").arg(i), QStringLiteral("Auftrag %1").arg(i), 1000 + i,
                          intervalle[i % 5]);
    for (int i = 0; i < 10; ++i)
        b.addKredit(QStringLiteral("PARC_Bank"), QStringLiteral("Kreditrate"), 12, 3.0, 50000);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    Game g;
    Game::setInstance(&g);
    g.autosaveEnabled = false;
    g.eigenesGehalt = 250000;
    g.gruendungsDatum = QDate(2027, 3, 1);

    std::vector<double> ms;
    for (int lauf = 0; lauf < 25; ++lauf) {
        g.datum = QDate(2028, 1 + lauf % 12, 1);
        fuelle(g);
        QElapsedTimer t;
        t.start();
        g.privatbank.onMonthChanged();
        g.geschaeftsbank.onMonthChanged();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("bank month change, 300 standing orders, 5000 transactions: median %.3f ms, worst %.3f ms\n",
                ms[ms.size() / 2], ms.back());
    Game::setInstance(nullptr);
    return 0;
}
