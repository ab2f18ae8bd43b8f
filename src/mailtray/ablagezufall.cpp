// Ablage: the letters of chance (windfalls, tax letters, the tax audit, the
// power cut) and the daily draw that sends them.
#include "mailtray/ablage.h"

#include "core/game.h"
#include "core/gamehost.h"
#include "mailtray/ablageintern.h"
#include "platform/winrand.h"

using namespace AblageIntern;

namespace {

// Dates the letter with the current game day and leaves it unread and unbooked. Game::instance()
// is not tested here, so the callers check it first.
Einzelschreiben einzel(int betrag)
{
    Einzelschreiben e;
    e.datum = Game::instance()->datum;
    e.betrag = betrag;
    return e;
}

} // namespace

// Pays a letter's amount out once: gebucht is set with the credit, and a letter that already has
// it is skipped. Without a running game the letter stays unmarked and can still be booked later.
void Ablage::bucheGewinn(Einzelschreiben &brief, bool privat, const QString &text)
{
    Game *g = Game::instance();
    if (!g || brief.gebucht)
        return;
    brief.gebucht = true;
    if (privat)
        g->privatbank.credit(text, brief.betrag);
    else
        g->geschaeftsbank.credit(text, brief.betrag);
}

// A windfall waits for the weekly step (onWeekChanged) to be credited; a
// letter deleted before then brings nothing.
void Ablage::addErbschaft(int betrag)
{
    if (!Game::instance())
        return;
    erbschaften.append(einzel(betrag));
    updateHasDocs();
}

void Ablage::addSteuerrueckzahlung(int betrag)
{
    if (!Game::instance())
        return;
    steuerrueckzahlungen.append(einzel(betrag));
    updateHasDocs();
}

void Ablage::addSteuernachzahlung(int betrag)
{
    Game *g = Game::instance();
    if (!g)
        return;
    steuernachzahlungen.append(einzel(betrag));
    // Unlike the windfalls, the amount is handed on at once and does not wait for a later booking
    // step.
    addVerbindlichkeit(g, betrag, QStringLiteral("Steuernachzahlung"));
    updateHasDocs();
}

void Ablage::addLottogewinn(int betrag)
{
    if (!Game::instance())
        return;
    lottogewinne.append(einzel(betrag));
    updateHasDocs();
}

// The appointment moves off the weekend to the following Monday, Saturday by two days and Sunday
// by one; the letter itself is dated today.
void Ablage::addSteuerpruefung(const QDate &termin, const QTime &zeit)
{
    Game *g = Game::instance();
    if (!g)
        return;
    QDate tag = termin;
    if (tag.dayOfWeek() == Qt::Saturday)
        tag = tag.addDays(2);
    else if (tag.dayOfWeek() == Qt::Sunday)
        tag = tag.addDays(1);
    steuerpruefungen.append(Terminbrief{ g->datum, zeit, tag, false });
    updateHasDocs();
}

// The date is kept as given, weekends included.
void Ablage::addStromabschaltung(const QDate &termin, const QTime &zeit)
{
    Game *g = Game::instance();
    if (!g)
        return;
    stromabschaltungen.append(Terminbrief{ g->datum, zeit, termin, false });
    updateHasDocs();
}

// Two counters gate the draws, one for the chance letters and one for the tax letters. Each only
// counts up until it passes its limit, then stays there until a letter of its group resets it to
// 0.
void Ablage::onErzeugeEinzelschreiben()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // Draw order as the letters are decided: windfall amount, three windfall
    // chances, tax amount, tax letter, tax audit.
    const int gewinn = WinRand::rand() % 10000 + 500000;
    // From 0, the first 101 calls only count; the 102nd is the first to draw.
    if (tageSeitZufallsbrief <= 100) {
        ++tageSeitZufallsbrief;
    } else {
        if (WinRand::rand() % 213 == 0) {
            addErbschaft(gewinn);
            tageSeitZufallsbrief = 0;
            if (g->host)
                g->host->showInfo(tr("Erbschaft"),
                                  tr("Ein entfernter Bekannter hat Sie als Erbe eingesetzt.\n"
                                     "Sehen Sie hierfür in Ihrem Postfach nach!"),
                                  QStringLiteral("erbschaft"));
        }
        // The three chances are independent, so one call can send several letters. A windfall and
        // a lottery win on the same day carry the same amount.
        if (WinRand::rand() % 196 == 0) {
            addLottogewinn(gewinn);
            tageSeitZufallsbrief = 0;
            if (g->host)
                g->host->showInfo(tr("Lottogewinn"),
                                  tr("Herzlichen Glückwunsch!\nSie haben im Lotto gewonnen.\n"
                                     "Sehen Sie gleich in Ihrem Postfach nach!"),
                                  QStringLiteral("lotto"));
        }
        if (WinRand::rand() % 178 == 0) {
            addStromabschaltung(g->datum, g->uhrzeit);
            tageSeitZufallsbrief = 0;
        }
    }

    // Gives 100000 to 145000 cents in steps of 5000. The number is drawn before the waiting period
    // is tested, so it uses up a random value even on days without a tax letter.
    const int steuer = (WinRand::rand() % 10 + 20) * 5000;
    if (tageSeitSteuerbrief <= 365) {
        ++tageSeitSteuerbrief;
        return;
    }
    if (WinRand::rand() % 89 == 0) {
        const auto &filialen = g->filialen.filialen;
        if (filialen.isEmpty()) {
            addSteuernachzahlung(steuer);
        } else {
            // The branch with the highest id decides.
            const Filiale &f = filialen.last();
            // With klasse 2 and stufe 2 the threshold is 2: a buchhalter value of 3 brings a
            // refund, a value of 2 a back-payment.
            if (f.buchhalter > (f.klasse + f.stufe) / 2)
                addSteuerrueckzahlung(steuer);
            else
                addSteuernachzahlung(steuer);
        }
        tageSeitSteuerbrief = 0;
    }
    if (WinRand::rand() % 374 == 0) {
        // The audit is set 1 to 5 days ahead before the weekend shift. Drawn on a Monday with 5
        // days, it falls on Saturday and moves to the Monday a week after the draw.
        addSteuerpruefung(g->datum.addDays(1 + WinRand::rand() % 5), g->uhrzeit);
        tageSeitSteuerbrief = 0;
    }
}
