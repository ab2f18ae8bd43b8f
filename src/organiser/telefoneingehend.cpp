// TelefonFrame: customers ringing, missed calls and calling them back.

#include "organiser/telefonframe.h"

#include "core/game.h"
#include "core/settings.h"
#include "office/sfxplayer.h"
#include "organiser/dialogplatzhalter.h"
#include "organiser/telefonframe_p.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

#include <phonon/AudioOutput>

#include <QTimer>

namespace {

// A customer's call, answered or called back: logs the order it is about,
// loads the script for the concern and fills in the customer (a call back
// names the first name too). False when there is no such script.
bool ladeAnliegen(TelefonFrame &t, const Game &g, int nr, int anliegen, bool rueckruf)
{
    DebugLog::line(QStringLiteral("auftraege size") + QString::number(g.auftragsverwaltung.auftraege.size()));
    const auto a = g.auftragsverwaltung.auftraege.constFind(nr);
    // The order may have gone by now; -1 in the log stands for that case.
    DebugLog::line(QStringLiteral("auftrag.auftragsdaten.vonkunde =")
                   + QString::number(a != g.auftragsverwaltung.auftraege.constEnd() ? a->frachtdaten.sender : -1));
    const QString skript = TelefonFrame::anliegenSkript(anliegen, rueckruf);
    if (skript.isEmpty()) {
        DebugLog::line(QStringLiteral("filename existiert nicht!"));
        return false;
    }
    // The script must be in t.dialog before the placeholders are applied, since apply works on the
    // loaded texts. If loading fails, the caller learns it from the false and starts no
    // conversation.
    if (!t.loadDialog(skript))
        return false;
    Dialogplatzhalter w;
    w.addKunde(g, nr, rueckruf);
    w.apply(t.dialog);
    return true;
}

} // namespace

// Maps a concern to its script by position in the table, so the entries must keep the order of the
// concern numbers. Concern 6 gives kunde_lobt_lieferung.txt when the customer rings and
// rr_kunde_lobt_lieferung.txt when he is called back. A number outside 0 to 6 gives an empty
// string, which ladeAnliegen takes as no script.
QString TelefonFrame::anliegenSkript(int anliegen, bool rueckruf)
{
    static const char *const name[7] = {
        "kunde_firma_frage_ware_noch_nicht_angekommen.txt",
        "kunde_firma_frage_ware_unvollstaendig.txt",
        "kunde_firma_ware_nicht_angekommen.txt",
        "kunde_firma_ware_verdorben.txt",
        "kunde_firma_ware_zu_spaet_angekommen.txt",
        "kunden_firma_ware_unvollstaendig_angekommen.txt",
        "kunde_lobt_lieferung.txt",
    };
    if (anliegen < 0 || anliegen > 6)
        return QString();
    return Dialoge + (rueckruf ? QStringLiteral("rr_") : QString()) + QLatin1String(name[anliegen]);
}

void TelefonFrame::onHourChanged()
{
    checkAnrufe();
}

// Looks once per game hour for planned orders that are overdue and lets their customers ring.
// There is one line: after the first successful startRinging the further calls return false
// without marking their orders, so those can be tried again in a later hour.
void TelefonFrame::checkAnrufe()
{
    Game *g = Game::instance();
    if (!g || g->vorspulen)
        return;
    if (isAusserhalbBetriebszeit())
        return;
    const QDateTime jetzt = g->currentDateTime();
    // The loop runs over a copy of the keys and looks each order up afresh, because startRinging
    // writes to the same container.
    const QList<int> nummern = g->auftragsverwaltung.auftraege.keys();
    for (int nr : nummern) {
        // An order that already carries a concern is passed over, so the same customer does not
        // ring again every hour.
        const auto a = g->auftragsverwaltung.auftraege.constFind(nr);
        if (a == g->auftragsverwaltung.auftraege.constEnd() || a->anrufAnliegen != Anliegen::Keins
            || (a->status != Auftragsstatus::Geplant && a->status != Auftragsstatus::TeilweiseGeplant))
            continue;
        const QDateTime liefer(a->frachtdaten.lieferDatum, a->frachtdaten.lieferZeit, Qt::UTC);
        // Whole hours since the delivery time, cut off towards zero: 3 h 40 min late gives 3, and
        // an order not yet due gives 0 or less.
        const qint64 h = liefer.secsTo(jetzt) / 3600;
        // Covers delays from 2:00 to 4:59 hours. The draw is made only inside this window and
        // rings with a chance of about one in four at each hourly check.
        if (h >= 2 && h <= 4 && WinRand::rand() % 4 == 1)
            startRinging(nr, Anliegen::WareZuSpaetAngekommen);
        // No chance is involved here: from 49 full hours on, the customer rings at the first check
        // that finds the line free.
        if (h > 48)
            startRinging(nr, Anliegen::WareNichtAngekommen);
    }
}

// Claims the line for a customer. Unless the state is Frei it returns false and changes nothing;
// otherwise it notes order and concern for ringTelefon, stopRinging and onAbnehmenButtonClicked.
bool TelefonFrame::startRinging(int nr, int anliegen)
{
    if (zustand != Frei)
        return false;
    zustand = Klingeln;
    ringAuftragNr = nr;
    ringAnliegen = anliegen;
    // Each of the RingPhasen ticks switches the bell on or off; the tick after the last one counts
    // the call as missed, so ringing lasts RingPhasen + 1 seconds.
    ringTicks = RingPhasen;
    m_ringTimer->start(1000);
    if (Game *g = Game::instance()) {
        const auto a = g->auftragsverwaltung.auftraege.find(nr);
        // The concern is stored on the order at once, not just when the call is missed:
        // checkAnrufe uses it as the mark that this order has already rung.
        if (a != g->auftragsverwaltung.auftraege.end())
            a->anrufAnliegen = anliegen;
    }
    return true;
}

void TelefonFrame::repaintOffice()
{
    // repaint() draws immediately, so callers change klingelt before they come here.
    if (parentWidget())
        parentWidget()->repaint();
}

void TelefonFrame::ringTelefon()
{
    // A late tick after the ringing ended must not free a conversation.
    if (zustand != Klingeln) {
        m_ringTimer->stop();
        return;
    }
    if (ringTicks > 0) {
        --ringTicks;
        // The bell alternates between on and off, and the sound starts on the ticks that switch it
        // on, which is every second one.
        klingelt = !klingelt;
        if (klingelt && Settings::instance()->SfxEnabled) {
            // Set anew for each ring, so a changed volume is heard from the next ring on.
            SfxPlayer::instance()->audioOutput->setVolume(Settings::instance()->SfxVolume);
            SfxPlayer::instance()->play(0);
        }
        repaintOffice();
        DebugLog::line(QStringLiteral("Telefon klingelt =") + QString::number(klingelt ? 1 : 0));
        return;
    }
    stopRinging(true);
}

// Ends the ringing and frees the line. With verpasst set, the order is marked as missed with its
// concern, which is what the list of missed calls and a later call back are built on.
void TelefonFrame::stopRinging(bool verpasst)
{
    klingelt = false;
    repaintOffice();
    zustand = Frei;
    m_ringTimer->stop();
    ringTicks = 0;
    if (!verpasst)
        return;
    DebugLog::line(QStringLiteral("Anruf verpasst!"));
    if (Game *g = Game::instance()) {
        const auto a = g->auftragsverwaltung.auftraege.find(ringAuftragNr);
        if (a != g->auftragsverwaltung.auftraege.end()) {
            a->anrufVerpasst = 1;
            a->anrufAnliegen = ringAnliegen;
        }
    }
    // Must come after the marking above, as the list is built from anrufVerpasst.
    fillEntgangeneAnrufe();
}

// The caller has already moved the state from Klingeln to Gespraech, so a late timer tick cannot
// free the line.
void TelefonFrame::answerAnruf(int nr, int anliegen)
{
    Game *g = Game::instance();
    if (!g)
        return;
    gespraechsart = Gespraechsart::KundeAnruf;
    auftragNr = nr;
    if (ladeAnliegen(*this, *g, nr, anliegen, false)) {
        // The talk begins at the script's first node, with the lines and answers of the previous
        // talk removed.
        node = 0;
        m_gespraechListWidget->clear();
        m_antwortListWidget->clear();
        showAntworten();
    }
    m_mainTabWidget->setCurrentIndex(0);
    showTelefon();
}

void TelefonFrame::fillEntgangeneAnrufe()
{
    m_entgangenTreeWidget->clear();
    Game *g = Game::instance();
    if (!g)
        return;
    for (const Auftrag &a : qAsConst(g->auftragsverwaltung.auftraege)) {
        if (a.anrufVerpasst <= 0)
            continue;
        auto *item = new QTreeWidgetItem(m_entgangenTreeWidget);
        item->setText(0, kundenText(a.frachtdaten.sender));
        item->setText(1, kundenTelefon(a.frachtdaten.sender));
        // The order number travels with the row; onEntgangenDoubleClicked reads it from column 0,
        // so the displayed text may change freely.
        item->setData(0, Qt::UserRole, a.nummer);
    }
    m_entgangenTreeWidget->resizeColumnToContents(0);
}

void TelefonFrame::onEntgangenDoubleClicked(QTreeWidgetItem *item)
{
    Game *g = Game::instance();
    if (!item || !g)
        return;
    const int nr = item->data(0, Qt::UserRole).toInt();
    // The row can be older than the orders, so the number is looked up again and a vanished order
    // is ignored.
    const auto a = g->auftragsverwaltung.auftraege.find(nr);
    if (a == g->auftragsverwaltung.auftraege.end())
        return;
    const int anliegen = a->anrufAnliegen;
    DebugLog::line(QStringLiteral("auftragId: ") + QString::number(nr) + QStringLiteral(", Anliegen:")
                   + QString::number(anliegen));
    if (zustand != Frei)
        return;
    callBack(nr, anliegen);
    // Looked up a second time instead of reusing the first iterator, which need not stay valid
    // across callBack.
    const auto b = g->auftragsverwaltung.auftraege.find(nr);
    if (b != g->auftragsverwaltung.auftraege.end())
        b->anrufVerpasst = 0;
    fillEntgangeneAnrufe();
}

// Expects the line to be free, which onEntgangenDoubleClicked has checked. Order and kind of talk
// are set before the script is loaded, and the conversation begins only if loading worked.
void TelefonFrame::callBack(int nr, int anliegen)
{
    Game *g = Game::instance();
    if (!g)
        return;
    if (ausserhalbBetriebszeitAbgelehnt())
        return;
    gespraechsart = Gespraechsart::Rueckruf;
    auftragNr = nr;
    if (ladeAnliegen(*this, *g, nr, anliegen, true))
        beginConversation();
    m_mainTabWidget->setCurrentIndex(0);
    showTelefon();
}
