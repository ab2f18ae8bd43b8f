/*
 * Hires a driver and puts him on the road train. The steps hand their results on through members:
 * the application's index, then the hired driver's id, then the road train's id, which the last
 * step joins in the fleet window. Between coupling and assigning, the evenings are played until
 * the driver has started work. The steps act through the forms but check the outcome in the game's
 * own data.
 */
#include "autoplay/playthroughscript.h"
#include "autoplay/playthroughsupport.h"

#include "core/game.h"
#include "company/mitarbeiter.h"
#include "fleet/gespann.h"
#include "fleet/fuhrparkform.h"
#include "fleet/lkwkategorie.h"
#include "mailtray/ablagecontent.h"
#include "mailtray/ablageframe.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "organiser/telefonframe.h"

#include <QApplication>
#include <QListWidget>

using namespace playthrough;

void PlaythroughScript::addStaffSteps()
{
    // A driver: the application letter, its "Bewerber anrufen" and the talk.
    add(QStringLiteral("application letter"), 400, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        // onToggleDesktop switches, so it is called just where the desktop is open; otherwise it
        // would open it.
        if (form->desktopFrame && form->desktopFrame->isVisible())
            form->onToggleDesktop();
        // No break on a match: the last fitting application's index is kept.
        for (int i = 0; i < g->ablage.bewerbungen.size(); ++i)
            if (g->ablage.bewerbungen.at(i).beruf == 0 && g->ablage.bewerbungen.at(i).status == 0)
                m_bewerbungIndex = i;
        if (m_bewerbungIndex < 0) {
            say(QStringLiteral("no driver's application came"));
            return Failed;
        }
        form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;
        if (!zeigeDokument(tray, DokumentTyp::Bewerbung))
            return Failed;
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
        // Taken before the talk, so that the check after it can tell whether this call hired
        // somebody.
        const int vorher = g->personal.mitarbeiter.size();
        // Friendly answers first, the agreement last.
        const QStringList lieber = {QStringLiteral("Einverstanden"), QStringLiteral("Guten Tag"),
                                    QStringLiteral("Erzählen Sie mir"), QStringLiteral("Gut. Und was")};
        // Makes sure of one picture per call: at the agreement, or after the talk if that answer
        // never came up.
        bool geshot = false;
        // The call ends when the telephone is free again; 12 turns bound a conversation that goes
        // round in circles.
        for (int zug = 0; zug < 12 && t->zustand != Frei; ++zug) {
            QListWidgetItem *wahl = nullptr;
            // The preferences are the outer loop, so their order beats the order on screen. With
            // "Guten Tag" listed above "Einverstanden", the latter is taken, as it stands first in
            // lieber.
            for (const QString &anfang : lieber) {
                for (int i = 0; i < t->m_antwortListWidget->count() && !wahl; ++i)
                    if (t->m_antwortListWidget->item(i)->text().startsWith(anfang))
                        wahl = t->m_antwortListWidget->item(i);
                if (wahl)
                    break;
            }
            // No preferred beginning fits: take the first answer offered, so that the talk goes
            // on.
            if (!wahl && t->m_antwortListWidget->count() > 0)
                wahl = t->m_antwortListWidget->item(0);
            if (!wahl)
                break;
            if (!geshot && wahl->text().startsWith(QStringLiteral("Einverstanden"))) {
                shot(QStringLiteral("10_telefon_gespraech"));
                geshot = true;
            }
            // The answer may refill the list, so wahl is not used after this call; each turn
            // searches anew.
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
        // lastKey() is the highest id, which is the new driver's as long as ids are given out in
        // rising order.
        m_fahrerId = g->personal.mitarbeiter.lastKey();
        return Done;
    });

    // The fleet window: the road train and its driver.
    add(QStringLiteral("fleet window road train"), 400, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        closeDocuments();
        DesktopFrame *d = desktop(form);
        d->m_fuhrparkButton->click();
        FuhrparkForm *f = d->fuhrparkForm;
        // -1 stands for not found. Without a break the last vehicle of each kind counts; the
        // script buys one of each.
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
        // contains() comes first because operator[] on a non-const map would insert an empty road
        // train for an unknown id.
        const Gespann *s = g->fuhrpark.gespanne.contains(m_gespannId) ? &g->fuhrpark.gespanne[m_gespannId] : nullptr;
        f->m_tabWidget->setCurrentIndex(2);
        if (!s || s->anhaengerId != auflieger) {
            // zeileMitId answers -1 for an id that is not listed; qMax turns that into the first
            // row, while a row such as 3 stays 3.
            f->m_sattelzugTable->selectRow(qMax(0, zeileMitId(f->m_sattelzugTable, m_gespannId)));
            f->m_sattelzugAnhaengerTable->selectRow(qMax(0, zeileMitId(f->m_sattelzugAnhaengerTable, auflieger)));
            f->m_sattelzugZuordnenButton->click();
        } else {
            say(QStringLiteral("the dealer had coupled the road train already"));
        }
        // Looked up again, as assigning the semitrailer may have created the road train or changed
        // its id.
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
        // The fleet window was left open by the step before; hide it before the days go on.
        if (DesktopFrame *d = gameForm()->desktopFrame)
            d->fuhrparkWindow->hide();
        const int id = m_fahrerId;
        // The lambda copies g and the id and asks the game afresh on each try. A hire on the 1st
        // of a 31-day month waits 31 evenings, so a limit of 35 leaves some room.
        return endDaysUntil([g, id] {
            return g->personal.mitarbeiter.value(id).status == Mitarbeiter::Aktiv;
        }, 35);
    });
    add(QStringLiteral("fleet window driver"), 400, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        desktop(form)->m_fuhrparkButton->click();
        FuhrparkForm *f = form->desktopFrame->fuhrparkForm;
        f->m_tabWidget->setCurrentIndex(3);
        // This table is searched by the road train's id, not by the tractor's.
        const int fahrzeug = zeileMitId(f->m_fahrzeugeTable, m_gespannId);
        const int fahrer = zeileMitId(f->m_fahrerTable, m_fahrerId);
        if (fahrzeug < 0 || fahrer < 0) {
            say(QStringLiteral("the Fahrer tab lists road train row %1, driver row %2").arg(fahrzeug).arg(fahrer));
            return Failed;
        }
        f->m_fahrzeugeTable->selectRow(fahrzeug);
        f->m_fahrerTable->selectRow(fahrer);
        // Tested after both rows are selected, since the assignment needs a vehicle and a driver.
        if (!f->m_fahrerZuordnenButton->isEnabled()) {
            say(QStringLiteral("the assign button is disabled"));
            return Failed;
        }
        f->m_fahrerZuordnenButton->click();
        shot(QStringLiteral("12_fuhrpark_fahrer"));
        // The click reports nothing back, so the road train's own record decides.
        if (g->fuhrpark.gespanne[m_gespannId].fahrerId != m_fahrerId) {
            say(QStringLiteral("the road train's driver is %1, not the hired %2")
                    .arg(g->fuhrpark.gespanne[m_gespannId].fahrerId).arg(m_fahrerId));
            return Failed;
        }
        form->desktopFrame->fuhrparkWindow->hide();
        return Done;
    });
}
