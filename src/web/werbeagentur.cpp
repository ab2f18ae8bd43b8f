/*
 * Sells homepage, maintenance and campaigns to the running game and keeps their state. A purchase
 * debits the business account, enters the same amount as a variable cost, changes the state and
 * then emits signalDataChanged(); without a running game it does nothing. Maintenance is paid
 * through a standing order instead, which findPflegeDauerauftrag() looks up for both concluding
 * and cancelling.
 */
#include "web/werbeagentur.h"

#include "core/game.h"
#include "core/savestream.h"
#include "finance/bank.h"
#include "platform/debuglog.h"

#include <limits>

namespace {

// Payee and text together are the mark by which the standing order is recognised after loading.
// Changing either one leaves the orders of existing savegames unfound.
const char *const PflegeEmpfaenger = "Werbeagentur";
const char *const PflegeText = "Pflege der Firmenhomepage";

} // namespace

Werbeagentur::Werbeagentur(QObject *parent) : QObject(parent) {}

void Werbeagentur::buyHomepage()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // With a maintenance contract running the homepage exists already;
    // buying again would show the contract as gone while it keeps debiting.
    if (homepageStatus == HomepageMitPflege)
        return;
    g->geschaeftsbank.debit(tr("Erstellung der Firmenhomepage"), homepagePreis);
    g->rechnungswesen.addVariableKosten(tr("Homepage der Firma"), homepagePreis);
    homepageStatus = EinfacheHomepage;
    DebugLog::line(QStringLiteral("Einfache Homepage gekauft."));
    emit signalDataChanged();
}

// Shared by the three campaign purchases: the price comes from the campaign, its length and
// reputation gain from the caller. A first TV campaign debits 5250000 cents (52500,00 EUR), raises
// the reputation by 20 and runs 30 days.
void Werbeagentur::buyKampagne(Werbekampagne &k, const QString &text, int tage, int ansehen)
{
    Game *g = Game::instance();
    if (!g)
        return;
    g->geschaeftsbank.debit(text, k.preis);
    g->rechnungswesen.addVariableKosten(text, k.preis);
    // A campaign bought again while it runs restarts its days without
    // raising the reputation a second time.
    if (k.tageUebrig == 0)
        g->changeAnsehen(ansehen);
    // Set, not added: print advertising bought again with 4 days left runs 10 days, not 14.
    k.tageUebrig = tage;
    DebugLog::line(text + QStringLiteral(" in Auftrag gegeben."));
    emit signalDataChanged();
}

void Werbeagentur::buyPrintwerbung()
{
    buyKampagne(printwerbung, tr("Printwerbung"), PrintTage, PrintAnsehen);
}

void Werbeagentur::buyRadiowerbung()
{
    buyKampagne(radiowerbung, tr("Radiowerbung"), RadioTage, RadioAnsehen);
}

void Werbeagentur::buyTvWerbung()
{
    buyKampagne(tvWerbung, tr("TV-Werbung"), TvTage, TvAnsehen);
}

// Tries the remembered id first, but only while the account still holds an order under it.
// Otherwise the first order with the agency's payee and text is taken.
int Werbeagentur::findPflegeDauerauftrag(const Bank &bank) const
{
    if (pflegeDauerauftragId >= 0 && bank.dauerauftraege.contains(pflegeDauerauftragId))
        return pflegeDauerauftragId;
    for (auto it = bank.dauerauftraege.cbegin(); it != bank.dauerauftraege.cend(); ++it) {
        if (it->empfaenger == QLatin1String(PflegeEmpfaenger) && it->text == tr(PflegeText))
            return it.key();
    }
    return -1;
}

void Werbeagentur::concludePflegevertrag()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // A second contract would be a second monthly payment whose id is lost.
    const int laufend = findPflegeDauerauftrag(g->geschaeftsbank);
    if (laufend >= 0) {
        // Adopts the order found by its text, so that later lookups hit the remembered id
        // directly.
        pflegeDauerauftragId = laufend;
        homepageStatus = HomepageMitPflege;
        DebugLog::line(QStringLiteral("Vertrag fuer Pflege der Firmenhomepage besteht bereits."));
        emit signalDataChanged();
        return;
    }
    // This method books no fee itself; it hands the fee to the account as a standing order and
    // keeps the returned id for cancelling.
    pflegeDauerauftragId = g->geschaeftsbank.addDauerauftrag(QString::fromLatin1(PflegeEmpfaenger), tr(PflegeText),
                                                             pflegeGebuehr, 1);
    homepageStatus = HomepageMitPflege;
    DebugLog::line(QStringLiteral("Vertrag fuer Pflege der Firmenhomepage abgeschlossen."));
    emit signalDataChanged();
}

void Werbeagentur::cancelPflegevertrag()
{
    if (Game *g = Game::instance()) {
        // The lookup has to come before the id is reset below, because it uses the remembered id
        // first.
        const int id = findPflegeDauerauftrag(g->geschaeftsbank);
        if (id >= 0)
            g->geschaeftsbank.dauerauftraege.remove(id);
    }
    pflegeDauerauftragId = -1;
    homepageStatus = EinfacheHomepage;
    DebugLog::line(QStringLiteral("Vertrag fuer Pflege der Firmenhomepage gekuendigt."));
    emit signalDataChanged();
}

// Stops at 0, the value buyKampagne() takes as "not running", so the next purchase raises the
// reputation again.
void Werbeagentur::onDayChanged()
{
    for (Werbekampagne *k : {&printwerbung, &radiowerbung, &tvWerbung}) {
        if (k->tageUebrig > 0)
            --k->tageUebrig;
    }
}

// load() reads the same order: status, price and fee, then days, price and date for print, radio
// and TV.
void Werbeagentur::save(QDataStream &out)
{
    out << qint32(homepageStatus) << qint32(homepagePreis) << qint32(pflegeGebuehr);
    for (const Werbekampagne *k : {&printwerbung, &radiowerbung, &tvWerbung})
        out << qint32(k->tageUebrig) << qint32(k->preis) << k->datum;
}

// Reads the whole block into locals first and assigns them only if the stream is still good, so a
// damaged block leaves the agency as it was.
void Werbeagentur::load(QDataStream &in)
{
    constexpr int MaxPreis = std::numeric_limits<int>::max();
    const int status = SaveStream::readInt(in, KeineHomepage, HomepageMitPflege);
    // Negative prices would turn every debit into a credit.
    const int hpPreis = SaveStream::readInt(in, 0, MaxPreis);
    const int gebuehr = SaveStream::readInt(in, 0, MaxPreis);
    Werbekampagne gelesen[3];
    // Same order as the campaigns in save(); a swap would check the days against the wrong length.
    const int maxTage[3] = {PrintTage, RadioTage, TvTage};
    for (int i = 0; i < 3; ++i) {
        // No campaign runs longer than its length.
        gelesen[i].tageUebrig = SaveStream::readInt(in, 0, maxTage[i]);
        gelesen[i].preis = SaveStream::readInt(in, 0, MaxPreis);
        in >> gelesen[i].datum;
    }
    if (!SaveStream::ok(in))
        return;
    homepageStatus = status;
    homepagePreis = hpPreis;
    pflegeGebuehr = gebuehr;
    // A remembered id belongs to the account before loading; -1 makes the next lookup search by
    // payee and text.
    pflegeDauerauftragId = -1;
    printwerbung = gelesen[0];
    radiowerbung = gelesen[1];
    tvWerbung = gelesen[2];
    emit signalDataChanged();
}
