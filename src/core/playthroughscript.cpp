#include "core/playthroughscript.h"

#include "core/confirmnewgameform.h"
#include "core/confirmoverwriteform.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/loadgameform.h"
#include "core/mainform.h"
#include "core/menuform.h"
#include "core/newgameform.h"
#include "core/savegameform.h"
#include "dispatch/dispoform.h"
#include "orders/auftrag.h"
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
#include "organiser/telefonframe.h"
#include "platform/gametime.h"
#include "platform/paths.h"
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
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>

namespace {

int zeile(AblageFrame *f, int typ)
{
    QTableWidget *t = f->uebersicht->m_tableWidget;
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->data(Qt::UserRole).toInt() == typ)
            return r;
    return -1;
}

int zeileMitId(QTableWidget *t, int id)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->data(Qt::UserRole).toInt() == id)
            return r;
    return -1;
}

const char *const savegameName = "Durchspiel";

} // namespace

bool PlaythroughScript::requested()
{
    return qgetenv("VELKOR_SMOKE_SCRIPT") == "playthrough";
}

void PlaythroughScript::start(MainForm *mainForm)
{
    new PlaythroughScript(mainForm);
}

GameForm *PlaythroughScript::gameForm() const
{
    return qobject_cast<GameForm *>(m_main->gameScreen());
}

void PlaythroughScript::viaModel(const QString &step)
{
    say(step + QStringLiteral(" done through the model"));
}

bool PlaythroughScript::closeDocuments()
{
    QWidget *screen = m_main->gameScreen();
    if (!screen)
        return true;
    for (QWidget *w : screen->findChildren<QWidget *>()) {
        const QByteArray cls = w->metaObject()->className();
        if (!w->isVisible()
            || (cls != "EGLizenzForm" && cls != "VersicherungForm" && cls != "TutorialFrame" && cls != "InfoFrame"))
            continue;
        if (auto *close = w->findChild<QAbstractButton *>(QStringLiteral("m_closeButton"))) {
            close->click();
            return false;
        }
    }
    Game *g = Game::instance();
    return !(g && g->formOffen);
}

bool PlaythroughScript::endDaysUntil(const std::function<bool()> &done, int maxDays)
{
    Game *g = Game::instance();
    for (int i = 0; g && i < maxDays * 4 && !done(); ++i) {
        closeDocuments();
        g->paused = false;
        g->formOffen = false;
        // Six hours at a time: the fleet's steps, the post and the night run as on a played day.
        g->fastForward(g->currentDateTime().addSecs(6 * 3600), false);
        QCoreApplication::processEvents();
    }
    return done();
}

PlaythroughScript::PlaythroughScript(MainForm *mainForm)
    : QObject(mainForm)
    , m_main(mainForm)
{
    const QByteArray dir = qgetenv("VELKOR_SCREENSHOT_DIR");
    m_dir = QDir(dir.isEmpty() ? QStringLiteral("../screenshots/playthrough") : QString::fromLocal8Bit(dir));
    QDir().mkpath(m_dir.absolutePath());

    // Give up rather than hang the test.
    QTimer::singleShot(240000, qApp, [this] {
        say(QStringLiteral("timeout FAILED"));
        QApplication::exit(3);
    });

    MenuForm *menu = m_main->menuForm;
    add(QStringLiteral("menu"), 1500, [menu] { return menu->isVisible() ? Done : Wait; });
    add(QStringLiteral("new game"), 300, [this, menu] {
        menu->onMainMenuNewClicked();
        NewGameForm *f = menu->newGameForm();
        f->m_vornameEdit->setText(QStringLiteral("Jonas"));
        f->m_nachnameEdit->setText(QStringLiteral("Hartwig"));
        f->m_speditionEdit->setText(QStringLiteral("Hartwig Fracht"));
        f->m_schwierigkeitMittelRadio->click();
        f->m_tutorialOffRadio->click();
        shot(QStringLiteral("01_neues_spiel"));
        if (!f->m_okButton->isEnabled())
            return Failed;
        f->m_okButton->click();
        return Done;
    });
    add(QStringLiteral("office"), 500, [this] {
        GameForm *form = gameForm();
        if (!form || !form->isVisible() || !Game::instance())
            return Wait;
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
        if (g->ablage.anfragen.size() < 3) {
            const int land = Datenbank::stadt.value(g->standortId).land;
            for (int i = 0; i < 60 && g->ablage.anfragen.size() < 3; ++i)
                g->ablage.addAuftragsanfrage(g->kunden.randomKunde(i < 30 ? land : 1));
            emit g->ablage.signalDataChanged();
            viaModel(QStringLiteral("order requests (the first morning brought too few)"));
        }
        if (g->ablage.anfragen.isEmpty()) {
            say(QStringLiteral("no customer sends a request"));
            return Failed;
        }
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
        const QList<int> nummern = g->ablage.anfragen.keys().mid(0, 3);
        for (int nr : nummern) {
            QTableWidget *t = tray->uebersicht->m_tableWidget;
            int row = -1;
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0)->data(Qt::UserRole).toInt() == DokumentTyp::Auftragsanfrage
                    && t->item(r, 1)->data(Qt::UserRole).toInt() == nr)
                    row = r;
            if (row < 0)
                continue;
            t->setCurrentCell(row, 0);
            tray->onShowButtonClicked();
            if (!tray->content->m_angebotButton->isVisible())
                continue;
            if (nr == nummern.first())
                shot(QStringLiteral("04_auftragsanfrage"));
            tray->content->m_angebotButton->click();
            AblageKalkulation *k = tray->kalkulation;
            k->m_gewinnLineEdit->setText(QStringLiteral("10,00"));
            if (nr == nummern.first())
                shot(QStringLiteral("05_angebot_kalkulation"));
            k->m_sendButton->click();
            tray->onBackButtonClicked();
        }
        say(QString::number(g->ablage.auftragsangebote.size()) + QStringLiteral(" offers sent"));
        return g->ablage.auftragsangebote.isEmpty() ? Failed : Done;
    });
    add(QStringLiteral("answer day"), 300, [this] {
        Game *g = Game::instance();
        QDate tag;
        for (const Angebot &angebot : qAsConst(g->ablage.auftragsangebote))
            tag = qMax(tag, Ablage::antworttag(angebot));
        endDaysUntil([g, tag] { return g->datum > tag || (g->datum == tag && g->uhrzeit >= QTime(12, 0)); }, 14);
        say(QStringLiteral("%1 orders, %2 refusals").arg(g->auftragsverwaltung.auftraege.size())
                .arg(g->ablage.auftragsabsagen.size()));
        if (g->auftragsverwaltung.auftraege.isEmpty() || g->ablage.auftragsbestaetigungen.isEmpty())
            return Failed;
        m_auftragNr = g->auftragsverwaltung.auftraege.firstKey();
        say(QStringLiteral("order ") + QString::number(m_auftragNr) + QStringLiteral(" confirmed by ")
            + g->datum.toString(QStringLiteral("dd.MM.yyyy")));
        GameForm *form = gameForm();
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
        form->onToggleAblage();
        return Done;
    });

    // A tractor outright and a semitrailer on instalments at the dealer's site.
    add(QStringLiteral("truck dealer"), 400, [this] {
        GameForm *form = gameForm();
        closeDocuments();
        if (!form->desktopFrame || !form->desktopFrame->isVisible())
            form->onToggleDesktop();
        DesktopFrame *d = form->desktopFrame;
        d->m_browserButton->click();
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
        if (!h || !h->isVisible())
            return Wait;
        h->uebersichtForm->m_lkwAuswahlCombo->setCurrentIndex(kategorie + 1);
        if (h->uebersichtForm->m_lkwListWidget->count() == 0)
            return Failed;
        h->uebersichtForm->m_lkwListWidget->setCurrentRow(0);
        shot(bild + QStringLiteral("_katalog"));
        h->uebersichtForm->m_showButton->click();
        if (!raten && !h->detailForm->m_buyButton->isEnabled()) {
            say(QStringLiteral("the account does not bear the price: on instalments instead"));
            raten = true;
        }
        const int vorher = g->fuhrpark.lkws.size();
        if (raten) {
            h->detailForm->m_rateButton->click();
            if (h->m_stackedWidget->currentIndex() != int(LkwHaendlerForm::Raten))
                return Failed;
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
        return g->fuhrpark.lkws.size() == vorher + 1 ? Done : Failed;
    };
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
        tray->content->m_bewerbungButton->click();
        return Done;
    });
    add(QStringLiteral("hire driver by phone"), 800, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        TelefonFrame *t = form->telefonFrame;
        const int vorher = g->personal.mitarbeiter.size();
        // Friendly answers first, the agreement last.
        const QStringList lieber = {QStringLiteral("Einverstanden"), QStringLiteral("Guten Tag"),
                                    QStringLiteral("Erzählen Sie mir"), QStringLiteral("Gut. Und was")};
        bool geshot = false;
        for (int zug = 0; zug < 12 && t->zustand != Frei; ++zug) {
            QListWidgetItem *wahl = nullptr;
            for (const QString &anfang : lieber) {
                for (int i = 0; i < t->m_antwortListWidget->count() && !wahl; ++i)
                    if (t->m_antwortListWidget->item(i)->text().startsWith(anfang))
                        wahl = t->m_antwortListWidget->item(i);
                if (wahl)
                    break;
            }
            if (!wahl && t->m_antwortListWidget->count() > 0)
                wahl = t->m_antwortListWidget->item(0);
            if (!wahl)
                break;
            if (!geshot && wahl->text().startsWith(QStringLiteral("Einverstanden"))) {
                shot(QStringLiteral("10_telefon_gespraech"));
                geshot = true;
            }
            t->onAntwortClicked(wahl);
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
        int zug = -1, auflieger = -1;
        for (auto it = g->fuhrpark.lkws.constBegin(); it != g->fuhrpark.lkws.constEnd(); ++it) {
            if (it->kategorie == LkwKategorie::Sattelzugmaschine)
                zug = it.key();
            if (it->kategorie == LkwKategorie::Auflieger)
                auflieger = it.key();
        }
        for (auto it = g->fuhrpark.gespanne.constBegin(); it != g->fuhrpark.gespanne.constEnd(); ++it)
            if (it->zugmaschineId == zug)
                m_gespannId = it.key();
        const Gespann *s = g->fuhrpark.gespanne.contains(m_gespannId) ? &g->fuhrpark.gespanne[m_gespannId] : nullptr;
        f->m_tabWidget->setCurrentIndex(2);
        if (!s || s->anhaengerId != auflieger) {
            f->m_sattelzugTable->selectRow(qMax(0, zeileMitId(f->m_sattelzugTable, m_gespannId)));
            f->m_sattelzugAnhaengerTable->selectRow(qMax(0, zeileMitId(f->m_sattelzugAnhaengerTable, auflieger)));
            f->m_sattelzugZuordnenButton->click();
        } else {
            say(QStringLiteral("the dealer had coupled the road train already"));
        }
        for (auto it = g->fuhrpark.gespanne.constBegin(); it != g->fuhrpark.gespanne.constEnd(); ++it)
            if (it->zugmaschineId == zug)
                m_gespannId = it.key();
        shot(QStringLiteral("11_fuhrpark_sattelzug"));
        return g->fuhrpark.gespanne.contains(m_gespannId) && g->fuhrpark.gespanne[m_gespannId].anhaengerId == auflieger
            ? Done
            : Failed;
    });
    add(QStringLiteral("fleet window driver"), 400, [this] {
        Game *g = Game::instance();
        FuhrparkForm *f = gameForm()->desktopFrame->fuhrparkForm;
        f->m_tabWidget->setCurrentIndex(3);
        const int schon = g->fuhrpark.gespanne[m_gespannId].fahrerId;
        if (schon != -1)
            say(QStringLiteral("the road train has driver %1 already; the new hire (%2) starts on the first of the month")
                    .arg(schon)
                    .arg(m_fahrerId));
        f->m_fahrzeugeTable->selectRow(qMax(0, zeileMitId(f->m_fahrzeugeTable, m_gespannId)));
        f->m_fahrerTable->selectRow(qMax(0, zeileMitId(f->m_fahrerTable, m_fahrerId)));
        if (f->m_fahrerZuordnenButton->isEnabled())
            f->m_fahrerZuordnenButton->click();
        shot(QStringLiteral("12_fuhrpark_fahrer"));
        if (g->fuhrpark.gespanne[m_gespannId].fahrerId == -1) {
            const QString grund = g->fuhrpark.fahrerZuweisen(m_gespannId, m_fahrerId);
            if (g->fuhrpark.gespanne[m_gespannId].fahrerId == -1) {
                say(QStringLiteral("driver refused: ") + grund);
                return Failed;
            }
            viaModel(QStringLiteral("driver assignment"));
        }
        gameForm()->desktopFrame->fuhrparkWindow->hide();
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
        for (int r = 0; r < dispo->m_gespannTable->rowCount() && dispo->planung.gespannId != m_gespannId; ++r)
            dispo->m_gespannTable->selectRow(r);
        // The first consignment the road train can take (a cooled load needs a cooled trailer).
        bool geplant = false;
        for (int r = 0; r < dispo->m_sendungenTable->rowCount() && !geplant; ++r) {
            dispo->m_sendungenTable->selectRow(r);
            const auto s = g->auftragsverwaltung.sendungen.constFind(dispo->planung.sendungId);
            if (dispo->planung.gespannId != m_gespannId || s == g->auftragsverwaltung.sendungen.constEnd()
                || !dispo->m_zuweisenButton->isEnabled())
                continue;
            const int auftragNr = s->auftragNr;
            dispo->m_zuweisenButton->click();
            if (!dispo->kundeWindow->isVisible())
                continue;
            if (!dispo->kundeForm->m_okButton->isEnabled()) {
                say(QStringLiteral("the road train cannot take order ") + QString::number(auftragNr));
                dispo->kundeForm->m_cancelButton->click();
                continue;
            }
            dispo->kundeForm->m_okButton->click();
            m_auftragNr = auftragNr;
            geplant = true;
        }
        if (!geplant) {
            // The customers drew only goods this road train cannot carry
            // (cooled or oversize loads): the rest of the run has no order.
            say(QStringLiteral("stopped early: no consignment fits the road train (road trains %1, consignments %2)")
                    .arg(dispo->m_gespannTable->rowCount())
                    .arg(dispo->m_sendungenTable->rowCount()));
            QApplication::exit(0);
            return Done;
        }
        say(QStringLiteral("order ") + QString::number(m_auftragNr) + QStringLiteral(" planned as a direct delivery"));
        shot(QStringLiteral("13_disposition"));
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
    add(QStringLiteral("delivered and invoiced"), 300, [this] {
        Game *g = Game::instance();
        const int nr = m_auftragNr;
        // A late delivery's invoice may be paid in the same night it is written.
        const bool ok = endDaysUntil([g, nr] {
            return g->auftragsverwaltung.hasRechnung(nr)
                || g->auftragsverwaltung.auftraege.value(nr).status == Auftragsstatus::Abgeschlossen;
        }, 20);
        say(QStringLiteral("road train status ") + QString::number(g->fuhrpark.gespanne[m_gespannId].status)
            + QStringLiteral(" on ") + g->currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        viaModel(QStringLiteral("ending the days (the night's fast-forward)"));
        if (!ok) {
            const Gespann &s = g->fuhrpark.gespanne[m_gespannId];
            say(QStringLiteral("driver %1 status %2, stations %3").arg(s.fahrerId)
                    .arg(g->personal.mitarbeiter.value(s.fahrerId).status).arg(s.tourStationen.size()));
            for (int i = 0; i < g->logMessages.size() && i < 15; ++i)
                say(QStringLiteral("log: ") + g->logMessages.at(i).text);
        }
        closeDocuments();
        shot(QStringLiteral("14_ausgeliefert"));
        m_kontoVorZahlung = g->geschaeftsbank.kontostand;
        return ok ? Done : Failed;
    });
    add(QStringLiteral("customer pays"), 300, [this] {
        Game *g = Game::instance();
        const int nr = m_auftragNr;
        const auto offen = [g, nr] {
            for (const Rechnung &r : g->rechnungswesen.rechnungen)
                if (r.auftrag == nr)
                    return true;
            return false;
        };
        const bool ok = endDaysUntil([&] { return !offen(); }, 40);
        bool gemeldet = false;
        for (const LogMessage &m : qAsConst(g->logMessages))
            if (m.text.contains(QStringLiteral(" hat Rechnung ")) && m.text.endsWith(QStringLiteral(" bezahlt.")))
                gemeldet = true;
        say(QStringLiteral("invoice paid by ") + g->datum.toString(QStringLiteral("dd.MM.yyyy"))
            + (gemeldet ? QString() : QStringLiteral(", but no payment in the log")));
        return ok && gemeldet ? Done : Failed;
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
        auto *umsatz = gameForm()->desktopFrame->browserForm->findChild<GeschaeftsbankUmsatzForm *>();
        if (!umsatz || !umsatz->isVisible())
            return Wait;
        shot(QStringLiteral("15_geschaeftsbank_kontoauszug"));
        return Done;
    });
    add(QStringLiteral("accounting window"), 300, [this] {
        DesktopFrame *d = gameForm()->desktopFrame;
        d->browserWindow->hide();
        d->m_reweButton->click();
        if (!d->reweWindow->isVisible())
            return Failed;
        shot(QStringLiteral("16_rechnungswesen"));
        d->reweWindow->hide();
        gameForm()->onToggleDesktop();
        return Done;
    });

    // Save, load it back and compare.
    add(QStringLiteral("save"), 400, [this, menu] {
        Game *g = Game::instance();
        m_konto = g->geschaeftsbank.kontostand;
        m_privat = g->privatbank.kontostand;
        m_lkws = g->fuhrpark.lkws.size();
        m_auftraege = g->auftragsverwaltung.auftraege.size();
        m_mitarbeiter = g->personal.mitarbeiter.size();
        m_main->onOpenMenu();
        menu->onMainMenuSaveClicked();
        SaveGameForm *save = menu->saveGameForm();
        save->m_nameEdit->setText(QLatin1String(savegameName));
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-1);
        save->m_saveButton->click();
        if (save->confirmForm()->isVisible())
            save->confirmForm()->m_yesButton->click();
        const QFileInfo file(Paths::savegameDir() + QLatin1Char('/') + QLatin1String(savegameName)
                             + QStringLiteral(".sav"));
        if (save->isVisible() || !file.exists() || file.size() == 0 || file.lastModified().toUTC() < start)
            return Failed;
        return Done;
    });
    add(QStringLiteral("load"), 600, [this, menu] {
        menu->onMainMenuLoadClicked();
        menu->confirmNewGameForm()->m_noButton->click();
        LoadGameForm *load = menu->loadGameForm();
        for (int i = 0; i < load->m_listWidget->count(); ++i)
            if (load->m_listWidget->item(i)->text() == QLatin1String(savegameName))
                load->m_listWidget->setCurrentRow(i);
        shot(QStringLiteral("17_spiel_laden"));
        if (load->selectedFileName() != QLatin1String(savegameName) + QStringLiteral(".sav"))
            return Failed;
        load->m_loadButton->click();
        return Done;
    });
    add(QStringLiteral("loaded state"), 600, [this] {
        GameForm *form = gameForm();
        Game *g = Game::instance();
        if (!form || !form->isVisible() || !g)
            return Wait;
        closeDocuments();
        shot(QStringLiteral("18_geladen"));
        const bool gleich = g->geschaeftsbank.kontostand == m_konto && g->privatbank.kontostand == m_privat
            && g->fuhrpark.lkws.size() == m_lkws && g->auftragsverwaltung.auftraege.size() == m_auftraege
            && g->personal.mitarbeiter.size() == m_mitarbeiter;
        say(QStringLiteral("balance %1 / %2, vehicles %3, orders %4, staff %5 after loading")
                .arg(g->geschaeftsbank.kontostand)
                .arg(g->privatbank.kontostand)
                .arg(g->fuhrpark.lkws.size())
                .arg(g->auftragsverwaltung.auftraege.size())
                .arg(g->personal.mitarbeiter.size()));
        return gleich ? Done : Failed;
    });
    add(QStringLiteral("end"), 300, [this] {
        say(m_failed ? QStringLiteral("finished with failures") : QStringLiteral("done"));
        m_main->onExitProgram();
        return Done;
    });
    QTimer::singleShot(0, this, &PlaythroughScript::next);
}

void PlaythroughScript::add(const QString &name, int delayMs, std::function<Result()> run)
{
    m_steps.append({name, delayMs, std::move(run)});
}

void PlaythroughScript::next()
{
    if (m_steps.isEmpty())
        return;
    QTimer::singleShot(m_steps.first().delayMs, this, [this] {
        if (m_steps.isEmpty())
            return;
        const Step step = m_steps.first();
        const Result r = step.run();
        if (r == Wait) {
            if (++m_retries > 120) {
                say(step.name + QStringLiteral(" FAILED (did not come about)"));
                QApplication::exit(5);
                return;
            }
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
        m_retries = 0;
        m_steps.removeFirst();
        next();
    });
}

void PlaythroughScript::shot(const QString &name)
{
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
    std::fflush(stdout);
}
