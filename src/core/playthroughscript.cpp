/*
 * Plays one complete game through the real windows as an automated smoke test, from the new game
 * form to a paid invoice and a saved game. The constructor fills a queue of named steps; next()
 * runs the first one after its delay and then removes it, repeats it or ends the application,
 * depending on whether it returned Done, Wait or Failed. Steps pass results on through members
 * such as the order number, the road train id and the driver id, so their order matters. A second
 * start with another phase loads the saved game and compares a text dump of its state with the one
 * written before saving. Screenshots and lines on standard output record the way.
 */
#include "core/playthroughscript.h"

#include "core/confirmnewgameform.h"
#include "core/confirmoverwriteform.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/loadgameform.h"
#include "core/mainform.h"
#include "core/menuform.h"
#include "core/mainmenuform.h"
#include "core/exitform.h"
#include "company/mitarbeiter.h"
#include "fleet/gespann.h"
#include "fleet/lkw.h"
#include "core/newgameform.h"
#include "core/savegameform.h"
#include "dispatch/dispoform.h"
#include "orders/auftrag.h"
#include "orders/frachtdaten.h"
#include "mailtray/auftragsanfrage.h"
#include "web/lkwhaendler.h"
#include "dispatch/dispokundeform.h"
#include "fleet/fuhrparkform.h"
#include "fleet/lkwkategorie.h"
#include "finance/geschaeftsbankumsatzform.h"
#include "finance/reweform.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontent.h"
#include "mailtray/ablageframe.h"
#include "mailtray/ablagekalkulation.h"
#include "mailtray/ablageuebersicht.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "office/toolbarframe.h"
#include "office/clockframe.h"
#include "routing/mapform.h"
#include "routing/mapgespann.h"
#include "routing/mapscene.h"
#include "fleet/gespannstatus.h"
#include "fleet/tourstation.h"
#include "engine3d/glwidget.h"
#include "organiser/telefonframe.h"
#include "platform/gametime.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "web/browserform.h"
#include "web/lkwdetailform.h"
#include "web/lkwgekauftform.h"
#include "web/lkwhaendlerform.h"
#include "web/lkwratenform.h"
#include "web/lkwuebersichtform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>

namespace {

// Finds the first row of the tray's overview whose first column carries the given document type
// under Qt::UserRole. The result is -1 when there is none, which callers have to check before
// selecting the row.
int zeile(AblageFrame *f, int typ)
{
    QTableWidget *t = f->uebersicht->m_tableWidget;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->data(Qt::UserRole).toInt() == typ)
            return r;
    return -1;
}

// The same search for the fleet window's tables, where the first column carries an id instead of a
// document type. With no match it returns -1; the coupling step turns that into row 0, while the
// driver step fails on it.
int zeileMitId(QTableWidget *t, int id)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->data(Qt::UserRole).toInt() == id)
            return r;
    return -1;
}

// Shared by both phases: the save step types this name, and the load step looks for it in the list
// and, with ".sav" added, as the selected file.
const char *const savegameName = "Durchspiel";

// The places of the cheapest curtain-sided semitrailer the dealer sells.
const int planenPlaetze = 34;

// A load one plain semitrailer carries in one trip: not cooled, not
// oversize, within Europe, and no more pallets than it has places.
bool passt(const Frachtdaten &f)
{
    // Needs a running game, because the customers are looked up in it.
    Game *g = Game::instance();
    if ((f.ausstattung & Sonderausstattung::Kuehlung) || Datenbank::waren.value(f.ware).uebergroesse)
        return false;
    // The ids are checked before getKunde() is asked for them below; a load with an unknown sender
    // or receiver does not count as fitting.
    if (!g->kunden.isValid(f.sender) || !g->kunden.isValid(f.empfaenger))
        return false;
    if (g->kunden.getKunde(f.sender).stadt >= 10000 || g->kunden.getKunde(f.empfaenger).stadt >= 10000)
        return false;
    // A load of 34 pallets passes, 35 or 0 do not. The same constant is the least number of places
    // accepted when the semitrailer is bought, so what passes here also fits that trailer.
    return f.menge >= 1 && f.menge <= planenPlaetze;
}

// Counts the requests that are still open and fit. The order request step calls it again on every
// turn of its loop, to stop as soon as three are there.
int passendeAnfragen()
{
    int n = 0;
    // qAsConst keeps the range-for from detaching the shared Qt container, which would copy it
    // just for reading.
    for (const Auftragsanfrage &a : qAsConst(Game::instance()->ablage.anfragen))
        n += a.status == Auftragsanfrage::Offen && passt(a.daten) ? 1 : 0;
    return n;
}

} // namespace

// An unset variable gives an empty byte array and so does not match; the script runs only when the
// value is exactly "playthrough".
bool PlaythroughScript::requested()
{
    return qgetenv("VELKOR_SMOKE_SCRIPT") == "playthrough";
}

// The main form becomes the QObject parent and so deletes the script with itself, which is why no
// pointer is kept here. The constructor queues the steps and starts them.
void PlaythroughScript::start(MainForm *mainForm)
{
    new PlaythroughScript(mainForm);
}

// Gives null while there is no game screen or while it is of another type. Steps up to "office"
// have to expect that; the ones behind it use the result directly.
GameForm *PlaythroughScript::gameForm() const
{
    return qobject_cast<GameForm *>(m_main->gameScreen());
}

// Marks in the output where a step changed the game's data directly instead of going through a
// window, so that a reader can tell which parts were not played.
void PlaythroughScript::viaModel(const QString &step)
{
    say(step + QStringLiteral(" done through the model"));
}

// Closes at most one of the listed windows per call and then returns false, so a caller has to
// come back until it gets true. Three open documents therefore take three calls before the fourth
// can report a free screen. Without a game screen there is nothing to close and the answer is
// true.
bool PlaythroughScript::closeDocuments()
{
    QWidget *screen = m_main->gameScreen();
    if (!screen)
        return true;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        // The class is compared by its exact name, so a subclass under another name would not be
        // recognised and a renamed form has to be renamed here as well.
        const QByteArray cls = w->metaObject()->className();
        if (!w->isVisible()
            || (cls != "EGLizenzForm" && cls != "VersicherungForm" && cls != "TutorialFrame" && cls != "InfoFrame"
                && cls != "KrankmeldungForm"))
            continue;
        // The return directly after the click matters: the list being walked holds plain pointers,
        // and the click may hide or delete widgets in it. A window without an m_closeButton is
        // passed over.
        if (auto *close = w->findChild<QAbstractButton *>(QStringLiteral("m_closeButton"))) {
            close->click();
            return false;
        }
    }
    // Even with none of the listed windows left, the game's own formOffen flag still holds the
    // caller back.
    Game *g = Game::instance();
    return !(g && g->formOffen);
}

// Sends the key straight to the 3D widget, so it arrives there whichever widget has the focus.
// sendEvent delivers at once and does not take ownership, so both events can live on the stack.
void PlaythroughScript::escape()
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_main->glWidget, &press);
    QApplication::sendEvent(m_main->glWidget, &release);
}

// Each call takes at most one action and returns Wait, and next() then runs the same step again;
// m_doors carries the count of evenings between the calls. The condition is tested before the
// limit and before the click, so one that already holds costs no evening. With maxDoors at 14, the
// door is clicked 14 times, and if the condition still fails after that, the step fails.
PlaythroughScript::Result PlaythroughScript::endDaysUntil(const std::function<bool()> &done, int maxDoors)
{
    Game *g = Game::instance();
    GameForm *form = gameForm();
    if (!g || !form)
        return Failed;
    if (m_main->glWidget->isVisible()) {
        // The evening at home: the player skips its scenes.
        escape();
        return Wait;
    }
    // The order of the tests matters: documents are closed only once the office is visible and the
    // game is not paused.
    if (!form->isVisible() || g->paused || !closeDocuments())
        return Wait;
    if (done()) {
        say(QStringLiteral("%1 evenings, now %2").arg(m_doors)
                .arg(g->currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
        // The counter is shared by several steps, so it goes back to zero on both ways out;
        // otherwise the next wait would start with evenings already used up.
        m_doors = 0;
        return Done;
    }
    if (m_doors >= maxDoors) {
        say(QStringLiteral("not reached after %1 evenings").arg(m_doors));
        m_doors = 0;
        return Failed;
    }
    ++m_doors;
    form->toolbarFrame->m_tuerButton->click();
    return Wait;
}

// Only queues the steps; none of them runs before control is back in the event loop. The lambdas
// therefore read members such as m_auftragNr when their turn comes, with the values that earlier
// steps have left there.
PlaythroughScript::PlaythroughScript(MainForm *mainForm)
    : QObject(mainForm)
    , m_main(mainForm)
{
    // The default directory is relative to the working directory. Besides the pictures it takes
    // the two state files, so both phases have to use the same one. mkpath also creates missing
    // parent directories.
    const QByteArray dir = qgetenv("VELKOR_SCREENSHOT_DIR");
    m_dir = QDir(dir.isEmpty() ? QStringLiteral("../screenshots/playthrough") : QString::fromLocal8Bit(dir));
    QDir().mkpath(m_dir.absolutePath());

    // Give up rather than hang the test.
    QTimer::singleShot(240000, qApp, [this] {
        // This deadline of 240 seconds covers the whole run, whichever step is active. Its exit
        // code 3 differs from 5, for a step that waited too often, and 6, for a step that failed.
        say(QStringLiteral("timeout FAILED"));
        QApplication::exit(3);
    });

    MenuForm *menu = m_main->menuForm;
    add(QStringLiteral("menu"), 1500, [menu] { return menu->isVisible() ? Done : Wait; });
    // The second phase shares only the "menu" step with the first. The early return keeps the
    // playing steps out of its queue.
    if (qgetenv("VELKOR_PLAYTHROUGH_PHASE") == "laden") {
        addLoadSteps();
        // A delay of zero means that the first step is scheduled from the event loop and not from
        // inside the constructor.
        QTimer::singleShot(0, this, &PlaythroughScript::next);
        return;
    }
    // Fills in the form and starts the game. Buttons are clicked rather than set, so that the
    // form's own handlers run as they would for a player.
    add(QStringLiteral("new game"), 300, [this, menu] {
        menu->onMainMenuNewClicked();
        NewGameForm *f = menu->newGameForm();
        f->m_vornameEdit->setText(QStringLiteral("Jonas"));
        f->m_nachnameEdit->setText(QStringLiteral("Hartwig"));
        f->m_speditionEdit->setText(QStringLiteral("Hartwig Fracht"));
        f->m_schwierigkeitMittelRadio->click();
        f->m_tutorialOffRadio->click();
        shot(QStringLiteral("01_neues_spiel"));
        // A disabled OK button means that the form did not accept the entries; clicking it would
        // do nothing and the next step would wait in vain.
        if (!f->m_okButton->isEnabled())
            return Failed;
        // The same customers on every run: the seed the test passes on, or a fixed one.
        const uint32_t seed = qEnvironmentVariableIsSet("VELKOR_SEED")
            ? uint32_t(qEnvironmentVariable("VELKOR_SEED").toULong())
            : 20270301u;
        // Seed and start date have to be fixed before the click on OK below, which starts the
        // game. A VELKOR_SEED that is not a decimal number becomes 0, because toULong() returns 0
        // on failure; only an unset variable leads to the built-in seed.
        WinRand::fixStartSeed(seed);
        // A Monday ten days before a month's end: the hired driver starts on the 1st.
        GameTime::fixStartDate(QDate(2027, 3, 22));
        say(QStringLiteral("seed %1").arg(seed));
        f->m_okButton->click();
        return Done;
    });
    add(QStringLiteral("office"), 500, [this] {
        GameForm *form = gameForm();
        // The game screen may not be there yet after the click on OK, so each missing part means
        // another try and not a failure.
        if (!form || !form->isVisible() || !Game::instance())
            return Wait;
        // Documents that are open at the start go one per try, which keeps them out of the
        // screenshot below.
        if (!closeDocuments())
            return Wait;
        shot(QStringLiteral("02_buero"));
        return Done;
    });

    // The first order requests, read in the mail tray and priced. Customers
    // may refuse an offer, so up to three go out.
    add(QStringLiteral("order request"), 500, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        // Three requests one plain semitrailer can carry.
        if (passendeAnfragen() < 3) {
            // The first 100 attempts draw customers from the country of the company's own
            // location, the following ones from country 1. The loop ends as soon as three requests
            // fit; those that do not fit stay in the tray too.
            const int land = Datenbank::stadt.value(g->standortId).land;
            for (int i = 0; i < 200 && passendeAnfragen() < 3; ++i)
                g->ablage.addAuftragsanfrage(g->kunden.randomKunde(i < 100 ? land : 1));
            // One signal after the whole batch announces the new requests, before the tray is
            // opened and searched below.
            emit g->ablage.signalDataChanged();
            viaModel(QStringLiteral("order requests (the first morning brought too few that fit a plain semitrailer)"));
        }
        // Only an empty tray ends the run here. With one or two fitting requests the script goes
        // on, and the offer step works with what it finds.
        if (g->ablage.anfragen.isEmpty()) {
            say(QStringLiteral("no customer sends a request"));
            return Failed;
        }
        // The call toggles, so it expects a closed tray; if the tray had been open, the visibility
        // check below would stop the step.
        form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;
        const int row = zeile(tray, DokumentTyp::Auftragsanfrage);
        if (!tray->isVisible() || row < 0) {
            say(QStringLiteral("the tray does not list the request"));
            return Failed;
        }
        shot(QStringLiteral("03_ablage"));
        return Done;
    });
    add(QStringLiteral("offer"), 400, [this] {
        Game *g = Game::instance();
        AblageFrame *tray = gameForm()->ablageFrame;
        // Rates well below the customers' own, so an offer is accepted.
        g->rechnungswesen.fahrtkosten = g->minKostenKilometer() / 2;
        viaModel(QStringLiteral("low rates for the offer"));
        // The numbers are collected before the first offer goes out. Sending offers may change
        // both the list of requests and the table, so the loop below looks up the row for each
        // number afresh.
        QList<int> nummern;
        for (const Auftragsanfrage &a : qAsConst(g->ablage.anfragen))
            if (nummern.size() < 3 && a.status == Auftragsanfrage::Offen && passt(a.daten))
                nummern.append(a.nummer);
        for (int nr : nummern) {
            QTableWidget *t = tray->uebersicht->m_tableWidget;
            int row = -1;
            // A row is identified by two cells together, the document type in column 0 and the
            // request's number in column 1, because the table mixes several kinds of documents.
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0)->data(Qt::UserRole).toInt() == DokumentTyp::Auftragsanfrage
                    && t->item(r, 1)->data(Qt::UserRole).toInt() == nr)
                    row = r;
            // A request that is not listed, or below one without an offer button, is passed over.
            // The step fails only if no offer exists at its end.
            if (row < 0)
                continue;
            // The row has to be current before the show handler is called, since the handler is
            // given no row of its own.
            t->setCurrentCell(row, 0);
            tray->onShowButtonClicked();
            if (!tray->content->m_angebotButton->isVisible())
                continue;
            if (nr == nummern.first())
                shot(QStringLiteral("04_auftragsanfrage"));
            tray->content->m_angebotButton->click();
            AblageKalkulation *k = tray->kalkulation;
            // The amount is typed with a decimal comma, the way a player would enter it.
            k->m_gewinnLineEdit->setText(QStringLiteral("10,00"));
            if (nr == nummern.first())
                shot(QStringLiteral("05_angebot_kalkulation"));
            k->m_sendButton->click();
            // Returns to the overview, from which the next request is picked.
            tray->onBackButtonClicked();
        }
        say(QString::number(g->ablage.auftragsangebote.size()) + QStringLiteral(" offers sent"));
        // Keeps the latest answer day of the offers: with answers due on the 3rd, the 5th and the
        // 4th it ends on the 5th. The next step thus waits for the last answer and not just the
        // first.
        for (const Angebot &angebot : qAsConst(g->ablage.auftragsangebote))
            m_antworttag = qMax(m_antworttag, Ablage::antworttag(angebot));
        return g->ablage.auftragsangebote.isEmpty() ? Failed : Done;
    });
    // The answers come with the morning post of their day: the morning after has them.
    add(QStringLiteral("evenings until the answer day"), 150, [this] {
        Game *g = Game::instance();
        // The day is read when the step runs, after the offer step has set it. The comparison is
        // strict: with an answer day on the 26th, the wait ends on the 27th.
        const QDate tag = m_antworttag;
        return endDaysUntil([g, tag] { return g->datum > tag; }, 14);
    });
    add(QStringLiteral("answer day"), 300, [this] {
        Game *g = Game::instance();
        say(QStringLiteral("%1 orders, %2 refusals").arg(g->auftragsverwaltung.auftraege.size())
                .arg(g->ablage.auftragsabsagen.size()));
        // One accepted offer is enough, but both the order and its confirmation letter have to be
        // there.
        if (g->auftragsverwaltung.auftraege.isEmpty() || g->ablage.auftragsbestaetigungen.isEmpty())
            return Failed;
        // The lowest order number stands for the run for now. The dispatch step replaces it with
        // the order it could really plan.
        m_auftragNr = g->auftragsverwaltung.auftraege.firstKey();
        say(QStringLiteral("order ") + QString::number(m_auftragNr) + QStringLiteral(" confirmed by ")
            + g->datum.toString(QStringLiteral("dd.MM.yyyy")));
        GameForm *form = gameForm();
        // The tray may still be open from the offer step, and toggling it then would close it.
        if (!form->ablageFrame->isVisible())
            form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;
        const int row = zeile(tray, DokumentTyp::Auftragsbestaetigung);
        if (row < 0)
            return Failed;
        tray->uebersicht->m_tableWidget->setCurrentCell(row, 0);
        tray->onShowButtonClicked();
        shot(QStringLiteral("06_auftragsbestaetigung"));
        tray->onBackButtonClicked();
        // Closes the tray again, so that later steps can open it with the same toggle.
        form->onToggleAblage();
        return Done;
    });

    // A tractor outright and a semitrailer on instalments at the dealer's site.
    add(QStringLiteral("truck dealer"), 400, [this] {
        GameForm *form = gameForm();
        closeDocuments();
        // The frame may not exist before the desktop is first opened, so the pointer is tested
        // first and stored only after the toggle.
        if (!form->desktopFrame || !form->desktopFrame->isVisible())
            form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        d->m_browserButton->click();
        // The bookmark is found by its visible text. If that text changes, no page opens here, and
        // the next step waits for the dealer's page until its tries run out.
        for (QAction *a : d->browserForm->bookmarkMenu()->actions())
            if (a->text() == QStringLiteral("LKW Händler"))
                a->trigger();
        return Done;
    });
    // The cheapest offer of a category: on instalments, or outright where the
    // account bears it (a new company's account does not bear a tractor).
    const auto kaufe = [this](int kategorie, bool raten, const QString &bild) {
        Game *g = Game::instance();
        auto *h = gameForm()->desktopFrame->browserForm->findChild<LkwHaendlerForm *>();
        // The page may need a moment after the bookmark was triggered, so a missing or hidden one
        // means waiting.
        if (!h || !h->isVisible())
            return Wait;
        // The categories sit one place further down in the combo box: category 2 is entry 3. The
        // choice fills the list that is read next.
        h->uebersichtForm->m_lkwAuswahlCombo->setCurrentIndex(kategorie + 1);
        if (h->uebersichtForm->m_lkwListWidget->count() == 0)
            return Failed;
        // The first (cheapest) one; a semitrailer without cooling and with the places the loads need.
        QListWidget *liste = h->uebersichtForm->m_lkwListWidget;
        // For a semitrailer the search starts at -1 and so walks the list below. For other
        // categories it starts at 0, which skips the loop and takes the first entry.
        int zeile = kategorie == LkwKategorie::Auflieger ? -1 : 0;
        for (int r = 0; r < liste->count() && zeile < 0; ++r) {
            // The list entry carries the key of the dealer's offer, and the offer leads to the
            // type data with cooling and pallet places. The loop ends at the first match, so list
            // order decides between several.
            const int index = liste->item(r)->data(Qt::UserRole).toInt();
            const LkwTypInfo typ = Datenbank::lkwtyp.value(g->lkwHaendler.angebote.value(index).lkwTypId);
            if (!typ.kuehlung && typ.palettenstellplaetze >= planenPlaetze)
                zeile = r;
        }
        if (zeile < 0) {
            say(QStringLiteral("the dealer has no plain semitrailer"));
            return Failed;
        }
        liste->setCurrentRow(zeile);
        shot(bild + QStringLiteral("_katalog"));
        h->uebersichtForm->m_showButton->click();
        // The disabled buy button is taken as a price the account cannot bear. The switch to
        // instalments affects this call only, because raten is a parameter passed by value.
        if (!raten && !h->detailForm->m_buyButton->isEnabled()) {
            say(QStringLiteral("the account does not bear the price: on instalments instead"));
            raten = true;
        }
        // Remembered before the purchase, so that the end can check that the fleet grew by exactly
        // one vehicle.
        const int vorher = g->fuhrpark.lkws.size();
        if (raten) {
            h->detailForm->m_rateButton->click();
            // The instalment page has to be showing before its table is used; if the dealer stayed
            // on another page, the purchase has not begun.
            if (h->m_stackedWidget->currentIndex() != int(LkwHaendlerForm::Raten))
                return Failed;
            // A plan is selected before the button is checked, because whether the dealer agrees
            // is read from the button's state with that plan chosen.
            h->ratenForm->m_tableWidget->selectRow(0);
            shot(bild + QStringLiteral("_raten"));
            if (!h->ratenForm->m_ratenButton->isEnabled()) {
                say(QStringLiteral("the dealer refuses the instalments"));
                return Failed;
            }
            h->ratenForm->m_ratenButton->click();
        } else {
            h->detailForm->m_buyButton->click();
        }
        shot(bild + QStringLiteral("_gekauft"));
        h->gekauftForm->m_okButton->click();
        // The fleet decides and not the page shown: a confirmation without a new vehicle counts as
        // a failure.
        return g->fuhrpark.lkws.size() == vorher + 1 ? Done : Failed;
    };
    // The lambda kaufe is captured by value, since it is a local of the constructor and the step
    // runs long after that has returned.
    add(QStringLiteral("buy tractor on instalments"), 1000, [kaufe] {
        return kaufe(LkwKategorie::Sattelzugmaschine, true, QStringLiteral("07_zugmaschine"));
    });
    add(QStringLiteral("buy semitrailer"), 400, [kaufe] {
        return kaufe(LkwKategorie::Auflieger, false, QStringLiteral("08_auflieger"));
    });

    // A driver: the application letter, its "Bewerber anrufen" and the talk.
    add(QStringLiteral("application letter"), 400, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        if (form->desktopFrame && form->desktopFrame->isVisible())
            form->onToggleDesktop();
        // Looks for an open letter with profession 0 and status 0. The index only tells whether
        // one has to be added; the tray row is found by document type further down.
        for (int i = 0; i < g->ablage.bewerbungen.size(); ++i)
            if (g->ablage.bewerbungen.at(i).beruf == 0 && g->ablage.bewerbungen.at(i).status == 0)
                m_bewerbungIndex = i;
        if (m_bewerbungIndex < 0) {
            // The job centre's letter, as it comes after an advertisement.
            g->ablage.addBewerbung(0, 1);
            m_bewerbungIndex = g->ablage.bewerbungen.size() - 1;
            emit g->ablage.signalDataChanged();
            viaModel(QStringLiteral("application letter"));
        }
        form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;
        const int row = zeile(tray, DokumentTyp::Bewerbung);
        if (row < 0)
            return Failed;
        tray->uebersicht->m_tableWidget->setCurrentCell(row, 0);
        tray->onShowButtonClicked();
        shot(QStringLiteral("09_bewerbung"));
        if (!tray->content->m_bewerbungButton->isVisible())
            return Failed;
        // This click starts the phone call that the next step carries on.
        tray->content->m_bewerbungButton->click();
        return Done;
    });
    add(QStringLiteral("hire driver by phone"), 800, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        TelefonFrame *t = form->telefonFrame;
        // The number of employees before the talk; one more afterwards is the proof that the
        // driver was hired.
        const int vorher = g->personal.mitarbeiter.size();
        // Friendly answers first, the agreement last.
        const QStringList lieber = {QStringLiteral("Einverstanden"), QStringLiteral("Guten Tag"),
                                    QStringLiteral("Erzählen Sie mir"), QStringLiteral("Gut. Und was")};
        bool geshot = false;
        // Twelve turns at most, so that a talk going round in circles cannot hold the script. It
        // ends earlier when the phone is free again or offers no answer.
        for (int zug = 0; zug < 12 && t->zustand != Frei; ++zug) {
            QListWidgetItem *wahl = nullptr;
            // The wanted openings form the outer loop, so their order decides and not that of the
            // answers on screen. "Einverstanden" comes first and is taken as soon as it is
            // offered, even if it stands below another known answer.
            for (const QString &anfang : lieber) {
                for (int i = 0; i < t->m_antwortListWidget->count() && !wahl; ++i)
                    if (t->m_antwortListWidget->item(i)->text().startsWith(anfang))
                        wahl = t->m_antwortListWidget->item(i);
                if (wahl)
                    break;
            }
            // When none of the known openings is offered, the first answer keeps the talk going.
            if (!wahl && t->m_antwortListWidget->count() > 0)
                wahl = t->m_antwortListWidget->item(0);
            if (!wahl)
                break;
            // The picture is taken just before the agreement is clicked, while the answer is still
            // on screen. If it never comes up, the shot after the loop shows how the talk ended.
            if (!geshot && wahl->text().startsWith(QStringLiteral("Einverstanden"))) {
                shot(QStringLiteral("10_telefon_gespraech"));
                geshot = true;
            }
            t->onAntwortClicked(wahl);
            // Lets pending events run, so that the answers are up to date before the next turn
            // reads them.
            QCoreApplication::processEvents();
        }
        if (!geshot)
            shot(QStringLiteral("10_telefon_gespraech"));
        if (t->isVisible())
            t->close();
        if (form->ablageFrame->isVisible())
            form->onToggleAblage();
        if (g->personal.mitarbeiter.size() != vorher + 1)
            return Failed;
        // The highest id is taken as the new employee. The steps for starting work and for
        // assigning the road train use it.
        m_fahrerId = g->personal.mitarbeiter.lastKey();
        return Done;
    });

    // The fleet window: the road train and its driver.
    add(QStringLiteral("fleet window road train"), 400, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        closeDocuments();
        if (!form->desktopFrame || !form->desktopFrame->isVisible())
            form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        d->m_fuhrparkButton->click();
        FuhrparkForm *f = d->fuhrparkForm;
        // Both ids are found by category, which is enough because the script bought one vehicle of
        // each kind.
        int zug = -1, auflieger = -1;
        for (auto it = g->fuhrpark.lkws.constBegin(); it != g->fuhrpark.lkws.constEnd(); ++it) {
            if (it->kategorie == LkwKategorie::Sattelzugmaschine)
                zug = it.key();
            if (it->kategorie == LkwKategorie::Auflieger)
                auflieger = it.key();
        }
        // The tractor may already belong to a road train; its id is needed to see whether the
        // semitrailer is coupled to it.
        for (auto it = g->fuhrpark.gespanne.constBegin(); it != g->fuhrpark.gespanne.constEnd(); ++it)
            if (it->zugmaschineId == zug)
                m_gespannId = it.key();
        // contains() comes first because operator[] on a non-const map would insert an empty road
        // train for an unknown id. The pointer leads into the container, so it is only used before
        // the click that changes the coupling.
        const Gespann *s = g->fuhrpark.gespanne.contains(m_gespannId) ? &g->fuhrpark.gespanne[m_gespannId] : nullptr;
        f->m_tabWidget->setCurrentIndex(2);
        if (!s || s->anhaengerId != auflieger) {
            // An id that is not listed gives -1, which qMax turns into row 0, so some row is
            // selected in either case. The check at the end of the step catches a wrong pairing.
            f->m_sattelzugTable->selectRow(qMax(0, zeileMitId(f->m_sattelzugTable, m_gespannId)));
            f->m_sattelzugAnhaengerTable->selectRow(qMax(0, zeileMitId(f->m_sattelzugAnhaengerTable, auflieger)));
            f->m_sattelzugZuordnenButton->click();
        } else {
            say(QStringLiteral("the dealer had coupled the road train already"));
        }
        // Looked up again, because the coupling may have created the road train or given the
        // tractor another one.
        for (auto it = g->fuhrpark.gespanne.constBegin(); it != g->fuhrpark.gespanne.constEnd(); ++it)
            if (it->zugmaschineId == zug)
                m_gespannId = it.key();
        shot(QStringLiteral("11_fuhrpark_sattelzug"));
        return g->fuhrpark.gespanne.contains(m_gespannId) && g->fuhrpark.gespanne[m_gespannId].anhaengerId == auflieger
            ? Done
            : Failed;
    });
    // New hires start on the first of the next month.
    add(QStringLiteral("evenings until the driver starts"), 150, [this] {
        Game *g = Game::instance();
        if (DesktopFrame *d = gameForm()->desktopFrame)
            d->fuhrparkWindow->hide();
        const int id = m_fahrerId;
        // value() returns a default employee for an unknown id instead of inserting one. The limit
        // of 35 evenings covers the longest wait, 31 days from one first of the month to the next.
        return endDaysUntil([g, id] {
            return g->personal.mitarbeiter.value(id).status == Mitarbeiter::Aktiv;
        }, 35);
    });
    add(QStringLiteral("fleet window driver"), 400, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        if (!form->desktopFrame || !form->desktopFrame->isVisible())
            form->onToggleDesktop();
        form->desktopFrame->m_fuhrparkButton->click();
        FuhrparkForm *f = form->desktopFrame->fuhrparkForm;
        f->m_tabWidget->setCurrentIndex(3);
        // Rows are looked up after the tab was opened. A missing one fails the step here instead
        // of falling back to row 0, because assigning another driver would mislead the steps that
        // follow.
        const int fahrzeug = zeileMitId(f->m_fahrzeugeTable, m_gespannId);
        const int fahrer = zeileMitId(f->m_fahrerTable, m_fahrerId);
        if (fahrzeug < 0 || fahrer < 0) {
            say(QStringLiteral("the Fahrer tab lists road train row %1, driver row %2").arg(fahrzeug).arg(fahrer));
            return Failed;
        }
        f->m_fahrzeugeTable->selectRow(fahrzeug);
        f->m_fahrerTable->selectRow(fahrer);
        if (!f->m_fahrerZuordnenButton->isEnabled()) {
            say(QStringLiteral("the assign button is disabled"));
            return Failed;
        }
        f->m_fahrerZuordnenButton->click();
        shot(QStringLiteral("12_fuhrpark_fahrer"));
        // The button gives no result of its own, so the outcome is read from the road train
        // itself.
        if (g->fuhrpark.gespanne[m_gespannId].fahrerId != m_fahrerId) {
            say(QStringLiteral("the road train's driver is %1, not the hired %2")
                    .arg(g->fuhrpark.gespanne[m_gespannId].fahrerId).arg(m_fahrerId));
            return Failed;
        }
        form->desktopFrame->fuhrparkWindow->hide();
        return Done;
    });

    // The dispatch window: the order as a direct delivery.
    add(QStringLiteral("dispatch direct delivery"), 400, [this] {
        Game *g = Game::instance();
        DesktopFrame *d = gameForm()->desktopFrame;
        d->m_dispoButton->click();
        DispoForm *dispo = d->dispoForm;
        if (!dispo->isVisible()) {
            say(QStringLiteral("the dispatch window did not open"));
            return Failed;
        }
        // Selecting a row makes the window take over that road train into its plan. The loop goes
        // down the table until the plan names the wanted one, and selects nothing if it already
        // does.
        for (int r = 0; r < dispo->m_gespannTable->rowCount() && dispo->planung.gespannId != m_gespannId; ++r)
            dispo->m_gespannTable->selectRow(r);
        // The first consignment the road train can take (a cooled load needs a cooled trailer).
        bool geplant = false;
        for (int r = 0; r < dispo->m_sendungenTable->rowCount() && !geplant; ++r) {
            dispo->m_sendungenTable->selectRow(r);
            // Selecting the row has put the consignment's id into the plan, and from there it is
            // looked up. constFind does not insert anything for an unknown id.
            const auto s = g->auftragsverwaltung.sendungen.constFind(dispo->planung.sendungId);
            if (dispo->planung.gespannId != m_gespannId || s == g->auftragsverwaltung.sendungen.constEnd()
                || !dispo->m_zuweisenButton->isEnabled())
                continue;
            // Both values are copied before the click, since planning may change the container
            // that the iterator points into.
            const int auftragNr = s->auftragNr;
            const int menge = s->menge;
            dispo->m_zuweisenButton->click();
            if (!dispo->kundeWindow->isVisible())
                continue;
            // The proposed quantity has to be the whole consignment. If 30 pallets are to go and
            // the form offers 20, the form is cancelled and the next row is tried.
            if (!dispo->kundeForm->m_okButton->isEnabled()
                || dispo->kundeForm->m_mengeSpinBox->value() != menge) {
                say(QStringLiteral("the road train cannot take order ") + QString::number(auftragNr));
                dispo->kundeForm->m_cancelButton->click();
                continue;
            }
            dispo->kundeForm->m_okButton->click();
            // From here on the script follows the order that was planned, which need not be the
            // first one confirmed; the invoice and payment steps ask for this number.
            m_auftragNr = auftragNr;
            geplant = true;
        }
        if (!geplant) {
            // Only loads a plain semitrailer takes were offered for.
            say(QStringLiteral("no consignment fits the road train (road trains %1, consignments %2)")
                    .arg(dispo->m_gespannTable->rowCount())
                    .arg(dispo->m_sendungenTable->rowCount()));
            return Failed;
        }
        say(QStringLiteral("order ") + QString::number(m_auftragNr) + QStringLiteral(" planned as a direct delivery"));
        shot(QStringLiteral("13_disposition"));
        // Planning must have left at least two stations on the road train, otherwise there is no
        // delivery to drive.
        return g->fuhrpark.gespanne[m_gespannId].tourStationen.size() >= 2 ? Done : Failed;
    });
    add(QStringLiteral("dispatch commit"), 300, [this] {
        DesktopFrame *d = gameForm()->desktopFrame;
        // Closing the window commits the plan, as the player leaves it.
        d->dispoWindow->hide();
        if (d->isVisible())
            gameForm()->onToggleDesktop();
        return Done;
    });
    // Evenings until the day of the road train's next stop, then the
    // clock an hour at a time until it is on the road.
    add(QStringLiteral("road train on the road"), 150, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        const int id = m_gespannId;
        const auto unterwegs = [g, id] { return g->fuhrpark.gespanne.value(id).status == GespannStatus::Tour; };
        // The same obstacles as in endDaysUntil() are cleared first. That method is not used here
        // because it can only end whole days, and this step also has to move the clock by the
        // hour.
        if (m_main->glWidget->isVisible()) {
            escape();
            return Wait;
        }
        if (!form->isVisible() || g->paused || !closeDocuments())
            return Wait;
        if (unterwegs()) {
            if (form->clockFrame->isVisible())
                form->clockFrame->m_closeButton->click();
            say(QStringLiteral("on the road on ") + g->currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
            return Done;
        }
        // Here m_doors counts evenings and clock hours together. After 150 moves without a
        // departure the step gives up; the map step sets the counter back to zero.
        if (++m_doors > 150) {
            say(QStringLiteral("the road train never set off"));
            return Failed;
        }
        // The first station not yet done sets the day. If the first of three is done, the date of
        // the second is used.
        QDate naechster;
        for (const TourStation &st : g->fuhrpark.gespanne.value(id).tourStationen)
            if (st.erledigt == 0 && !naechster.isValid())
                naechster = st.geplant.date();
        if (!naechster.isValid()) {
            say(QStringLiteral("the road train has no open stop left"));
            return Failed;
        }
        // A stop on a later day is reached by ending this one. On the day itself that would skip
        // the departure, so the clock is moved instead.
        if (naechster > g->datum) {
            form->toolbarFrame->m_tuerButton->click();
            return Wait;
        }
        if (!form->clockFrame->isVisible())
            form->onToggleClock();
        ClockFrame *c = form->clockFrame;
        // Moves the clock forward by one hour and returns, so the status is checked again before
        // the next hour.
        c->m_forwardButton->click();
        c->m_stundenSpinBox->setValue(1);
        c->m_vorspulenButton->click();
        return Wait;
    });
    // The map's box of the road train, double-clicked: its cut-scene.
    add(QStringLiteral("map road train"), 300, [this] {
        GameForm *form = gameForm();
        m_doors = 0;
        if (!form->desktopFrame || !form->desktopFrame->isVisible())
            form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        d->m_karteButton->click();
        MapForm *karte = d->mapForm;
        if (!d->mapWindow->isVisible()) {
            say(QStringLiteral("the map did not open"));
            return Failed;
        }
        // The box has to be inside the visible part of the map, and the events are processed so
        // that its position is final before it is converted to view coordinates below.
        karte->centerOnGespann(m_gespannId);
        QCoreApplication::processEvents();
        MapGespann *box = karte->scene()->gespann(m_gespannId);
        auto *view = karte->findChild<QGraphicsView *>(QStringLiteral("m_graphicsView"));
        if (!box || !view) {
            say(QStringLiteral("the map shows no box for the road train"));
            return Failed;
        }
        shot(QStringLiteral("14_karte_gespann"));
        // The next step compares this count with the new one and can so tell a scene started by
        // the double click from earlier ones.
        m_szenenVorher = m_main->glWidget->scenesStarted();
        // The box's centre goes from scene to viewport coordinates, because a graphics view
        // receives its mouse events through its viewport.
        const QPoint p = view->mapFromScene(box->sceneBoundingRect().center());
        QWidget *vp = view->viewport();
        const QPoint global = vp->mapToGlobal(p);
        // The full sequence Qt delivers for a double click: press, release, double click, release.
        // On a release the set of held buttons is empty, while the button that caused the event is
        // still the left one.
        for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::MouseButtonRelease}) {
            QMouseEvent e(typ, p, global, Qt::LeftButton,
                          typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        }
        return Done;
    });
    add(QStringLiteral("road train cut-scene"), 800, [this] {
        // Visibility alone is not enough: the counter has to have changed as well. There is no
        // waiting here; the scene has the step's delay of 800 ms to begin.
        if (!m_main->glWidget->isVisible() || m_main->glWidget->scenesStarted() == m_szenenVorher) {
            say(QStringLiteral("the double click started no scene"));
            return Failed;
        }
        shot(QStringLiteral("15_gespann_szene"));
        escape();
        return Done;
    });
    add(QStringLiteral("back in the office"), 300, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        // Leaving the scene may take a moment, so the step waits until the office is visible and
        // the game runs again.
        if (m_main->glWidget->isVisible() || !form->isVisible() || g->paused)
            return Wait;
        DesktopFrame *d = form->desktopFrame;
        d->mapWindow->hide();
        if (d->isVisible())
            form->onToggleDesktop();
        return Done;
    });
    add(QStringLiteral("evenings until delivered"), 150, [this] {
        Game *g = Game::instance();
        const int nr = m_auftragNr;
        // A late delivery's invoice may be paid in the same night it is written.
        const Result r = endDaysUntil([g, nr] {
            return g->auftragsverwaltung.hasRechnung(nr)
                || g->auftragsverwaltung.auftraege.value(nr).status == Auftragsstatus::Abgeschlossen;
        }, 25);
        // Only adds details to the output when the delivery did not happen: the driver, the
        // stations left and up to 15 log messages. The result itself is passed on unchanged, Wait
        // and Done included.
        if (r == Failed) {
            const Gespann &s = g->fuhrpark.gespanne[m_gespannId];
            say(QStringLiteral("driver %1 status %2, stations %3").arg(s.fahrerId)
                    .arg(g->personal.mitarbeiter.value(s.fahrerId).status).arg(s.tourStationen.size()));
            for (int i = 0; i < g->logMessages.size() && i < 15; ++i)
                say(QStringLiteral("log: ") + g->logMessages.at(i).text);
        }
        return r;
    });
    add(QStringLiteral("delivered and invoiced"), 300, [this] {
        Game *g = Game::instance();
        say(QStringLiteral("road train status ") + QString::number(g->fuhrpark.gespanne[m_gespannId].status)
            + QStringLiteral(" on ") + g->currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        closeDocuments();
        shot(QStringLiteral("16_ausgeliefert"));
        m_kontoVorZahlung = g->geschaeftsbank.kontostand;
        return Done;
    });
    add(QStringLiteral("evenings until the customer pays"), 150, [this] {
        Game *g = Game::instance();
        const int nr = m_auftragNr;
        // The order counts as paid once no invoice in the list bears its number. That works
        // because the step before last waited for the invoice or the closed order; if it was paid
        // in the same night, no further evening passes.
        return endDaysUntil([g, nr] {
            for (const Rechnung &r : g->rechnungswesen.rechnungen)
                if (r.auftrag == nr)
                    return false;
            return true;
        }, 45);
    });
    add(QStringLiteral("customer pays"), 300, [this] {
        Game *g = Game::instance();
        bool gemeldet = false;
        // The payment is recognised by the wording of the log message, so a change to that text
        // has to be made here as well.
        for (const LogMessage &m : qAsConst(g->logMessages))
            if (m.text.contains(QStringLiteral(" hat Rechnung ")) && m.text.endsWith(QStringLiteral(" bezahlt.")))
                gemeldet = true;
        say(QStringLiteral("invoice paid by ") + g->datum.toString(QStringLiteral("dd.MM.yyyy"))
            + (gemeldet ? QString() : QStringLiteral(", but no payment in the log")));
        return gemeldet ? Done : Failed;
    });
    add(QStringLiteral("bank statement"), 300, [this] {
        GameForm *form = gameForm();
        closeDocuments();
        if (!form->desktopFrame || !form->desktopFrame->isVisible())
            form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        d->m_browserButton->click();
        d->browserForm->onOpenGeschaeftsbank();
        return Done;
    });
    add(QStringLiteral("bank statement shown"), 800, [this] {
        // The page is searched for by type and may not exist yet, so the step waits for it.
        auto *umsatz = gameForm()->desktopFrame->browserForm->findChild<GeschaeftsbankUmsatzForm *>();
        if (!umsatz || !umsatz->isVisible())
            return Wait;
        shot(QStringLiteral("17_geschaeftsbank_kontoauszug"));
        return Done;
    });
    add(QStringLiteral("accounting window"), 300, [this] {
        DesktopFrame *d = gameForm()->desktopFrame;
        d->browserWindow->hide();
        d->m_reweButton->click();
        if (!d->reweWindow->isVisible())
            return Failed;
        shot(QStringLiteral("18_rechnungswesen"));
        d->reweWindow->hide();
        // The bank steps left the desktop open; this toggle closes it before the game is saved.
        gameForm()->onToggleDesktop();
        return Done;
    });

    // Save through the menu, keep the state it holds, and quit: the second
    // start (VELKOR_PLAYTHROUGH_PHASE=laden) loads it and compares.
    add(QStringLiteral("save"), 400, [this, menu] {
        // The menu has to be open before the state is written, so that the file being compared
        // later and the savegame describe the same moment.
        m_main->onOpenMenu();
        // The menu holds the clock: this is the state the file keeps.
        if (!schreibeZustand(QStringLiteral("zustand_gespeichert.txt")))
            return Failed;
        menu->mainMenuForm()->m_saveButton->click();
        SaveGameForm *save = menu->saveGameForm();
        save->m_nameEdit->setText(QLatin1String(savegameName));
        // One second is taken off because file times may be coarser than the clock. A click at
        // 12:00:00.7 and a file stamped 12:00:00 still match, since start is then 11:59:59.7.
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);
        save->m_saveButton->click();
        // The question only comes up when a game of this name exists already, for example from an
        // earlier run.
        if (save->confirmForm()->isVisible())
            save->confirmForm()->m_yesButton->click();
        const QFileInfo file(Paths::savegameDir() + QLatin1Char('/') + QLatin1String(savegameName)
                             + QStringLiteral(".sav"));
        // A file from an earlier run does not pass, because its time lies before start. The form
        // must also have closed, which shows that the save went through.
        if (save->isVisible() || !file.exists() || file.size() == 0 || file.lastModified().toUTC() < start)
            return Failed;
        return Done;
    });
    add(QStringLiteral("quit"), 300, [this, menu] {
        // Said before the application is asked to quit. The queue is empty once this step is
        // removed, so next() then stops by itself.
        say(QStringLiteral("done"));
        menu->mainMenuForm()->m_exitButton->click();
        if (!menu->exitForm()->isVisible())
            return Failed;
        menu->exitForm()->m_okButton->click();
        return Done;
    });
    QTimer::singleShot(0, this, &PlaythroughScript::next);
}

// Queues the second phase behind the "menu" step. It needs the savegame and the file
// zustand_gespeichert.txt that the first phase left behind.
void PlaythroughScript::addLoadSteps()
{
    MenuForm *menu = m_main->menuForm;
    add(QStringLiteral("load"), 600, [this, menu] {
        menu->mainMenuForm()->m_loadButton->click();
        LoadGameForm *load = menu->loadGameForm();
        if (!load->isVisible())
            return Failed;
        // Selects the entry by its text. Without a match the selection stays as it was, and the
        // comparison with the file name below stops the step.
        for (int i = 0; i < load->m_listWidget->count(); ++i)
            if (load->m_listWidget->item(i)->text() == QLatin1String(savegameName))
                load->m_listWidget->setCurrentRow(i);
        shot(QStringLiteral("19_spiel_laden"));
        if (load->selectedFileName() != QLatin1String(savegameName) + QStringLiteral(".sav"))
            return Failed;
        load->m_loadButton->click();
        // The file is read before the click returns; the clock has not moved yet.
        if (!Game::instance() || !gameForm())
            return Failed;
        return schreibeZustand(QStringLiteral("zustand_geladen.txt")) ? Done : Failed;
    });
    add(QStringLiteral("loaded state"), 600, [this] {
        GameForm *form = gameForm();
        if (!form || !form->isVisible())
            return Wait;
        closeDocuments();
        shot(QStringLiteral("20_geladen"));
        QFile vorher(m_dir.filePath(QStringLiteral("zustand_gespeichert.txt")));
        QFile nachher(m_dir.filePath(QStringLiteral("zustand_geladen.txt")));
        if (!vorher.open(QIODevice::ReadOnly) || !nachher.open(QIODevice::ReadOnly))
            return Failed;
        // Both dumps are compared line by line, so a difference can be reported with the record it
        // belongs to.
        const QList<QByteArray> a = vorher.readAll().split('\n');
        const QList<QByteArray> b = nachher.readAll().split('\n');
        bool gleich = a.size() == b.size();
        // Runs to the longer list; value() gives an empty entry beyond the end of the shorter one.
        // With 40 lines against 41, the surplus line is reported too. The loop does not stop at
        // the first difference, so one run shows them all.
        for (int i = 0; i < qMax(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i)) {
                say(QStringLiteral("differs: saved \"%1\", loaded \"%2\"")
                        .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(b.value(i))));
                gleich = false;
            }
        return gleich ? Done : Failed;
    });
    add(QStringLiteral("quit"), 300, [this, menu] {
        say(QStringLiteral("done"));
        // Unlike in the first phase, the game is in the office at this point, so the menu has to
        // be opened before its exit button can be used.
        m_main->onOpenMenu();
        menu->mainMenuForm()->m_exitButton->click();
        if (!menu->exitForm()->isVisible())
            return Failed;
        menu->exitForm()->m_okButton->click();
        return Done;
    });
}

// Writes the state as text with one line per record. Both phases use this method, so a field added
// here is compared automatically; it has to be one that loading restores exactly. Consignments and
// invoices go in only as counts, so a change inside one of them would not show.
QString PlaythroughScript::zustand()
{
    Game *g = Game::instance();
    QString t;
    QTextStream out(&t);
    out << "Datum " << g->currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) << '\n';
    out << "Geschäftsbank " << g->geschaeftsbank.kontostand << '\n';
    out << "Privatbank " << g->privatbank.kontostand << '\n';
    for (const Lkw &l : qAsConst(g->fuhrpark.lkws))
        out << "Fahrzeug " << l.id << " Typ " << l.lkwTypId << " " << l.kennzeichen << " Gespann " << l.gespannId
            << " km " << l.kilometerstand << " Preis " << l.preis << " Kredit " << l.kreditId << '\n';
    for (const Gespann &s : qAsConst(g->fuhrpark.gespanne)) {
        out << "Gespann " << s.id << " Status " << s.status << " Zug " << s.zugmaschineId << " Anhänger "
            << s.anhaengerId << " Fahrer " << s.fahrerId << " Plätze " << s.stellplaetze << " Stationen";
        // Each station is four numbers joined by slashes, in the order kind, town, done and
        // quantity, all on the line of its road train.
        for (const TourStation &st : s.tourStationen)
            out << ' ' << st.art << '/' << st.stadtId << '/' << st.erledigt << '/' << st.menge;
        out << '\n';
    }
    for (const Auftrag &a : qAsConst(g->auftragsverwaltung.auftraege))
        out << "Auftrag " << a.nummer << " Status " << a.status << " Preis " << a.preis << " offen "
            << a.offeneMenge << " Ware " << a.frachtdaten.ware << " Menge " << a.frachtdaten.menge << '\n';
    out << "Sendungen " << g->auftragsverwaltung.sendungen.size() << '\n';
    out << "Rechnungen " << g->rechnungswesen.rechnungen.size() << '\n';
    for (const Mitarbeiter &m : qAsConst(g->personal.mitarbeiter))
        out << "Mitarbeiter " << m.id << " Beruf " << m.beruf << " Status " << m.status << " Gehalt " << m.gehalt
            << " Filiale " << m.filiale << " Gespann " << m.zugewiesen << '\n';
    // Makes sure that everything is in the string before it is returned, as the stream is still
    // alive at that point.
    out.flush();
    return t;
}

// Prints the state as well as storing it, so the output alone is enough to follow a difference.
// Truncate removes a longer dump from an earlier run. False is returned if the file cannot be
// opened or written, and the calling steps fail on it.
bool PlaythroughScript::schreibeZustand(const QString &datei)
{
    const QString t = zustand();
    for (const QString &zeile : t.split(QLatin1Char('\n'), QString::SkipEmptyParts))
        say(QStringLiteral("state: ") + zeile);
    QFile f(m_dir.filePath(datei));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(t.toUtf8()) < 0) {
        say(QStringLiteral("could not write ") + f.fileName());
        return false;
    }
    return true;
}

// Appends to the queue without starting it. The delay applies before each try, so for a step that
// returns Wait it is also the interval between tries.
void PlaythroughScript::add(const QString &name, int delayMs, std::function<Result()> run)
{
    m_steps.append({name, delayMs, std::move(run)});
}

// Schedules the first step and calls itself again from the timer, so the chain goes on only while
// this method is called; an empty queue ends it. Passing this as the context means that the
// callback does not run after the script is deleted.
void PlaythroughScript::next()
{
    if (m_steps.isEmpty())
        return;
    QTimer::singleShot(m_steps.first().delayMs, this, [this] {
        if (m_steps.isEmpty())
            return;
        // A copy, so the name and the function stay valid whatever happens to the queue.
        const Step step = m_steps.first();
        const Result r = step.run();
        if (r == Wait) {
            // The 401st Wait in a row ends the run with code 5. For a step with a delay of 150 ms
            // that is at least a minute of waiting.
            if (++m_retries > 400) {
                say(step.name + QStringLiteral(" FAILED (did not come about)"));
                QApplication::exit(5);
                return;
            }
            // The step is still at the front of the queue, so this runs the same one again.
            next();
            return;
        }
        if (r == Failed) {
            // Later steps build on this one: stop rather than act on a half state.
            m_failed = true;
            say(step.name + QStringLiteral(" FAILED"));
            QApplication::exit(6);
            return;
        } else {
            say(step.name + QStringLiteral(" ok"));
        }
        // The tries are counted per step, so the next one starts with the full number.
        m_retries = 0;
        m_steps.removeFirst();
        next();
    });
}

// Prefers a picture of the whole screen, which also shows separate windows, and falls back to the
// main form alone when there is no screen or the grab returns nothing. A picture that cannot be
// saved is reported but does not fail the step.
void PlaythroughScript::shot(const QString &name)
{
    // Pending repaints are done first, so the picture shows the result of the clicks just made.
    QCoreApplication::processEvents();
    QPixmap pix;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        pix = screen->grabWindow(0);
    if (pix.isNull())
        pix = m_main->grab();
    const QString path = m_dir.absoluteFilePath(name + QStringLiteral(".png"));
    say((pix.save(path, "PNG") ? QStringLiteral("screenshot ") : QStringLiteral("could not save ")) + path);
}

void PlaythroughScript::say(const QString &text)
{
    std::printf("playthrough: %s\n", text.toLocal8Bit().constData());
    // Output to a pipe or a file is buffered; flushing each line keeps it available even if the
    // application ends abruptly afterwards.
    std::fflush(stdout);
}
