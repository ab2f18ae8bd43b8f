/*
 * Takes one confirmed order from the dispatch window to the customer's payment by clicking through
 * the game's own windows, and checks the outcome in the game's data. Each step is a lambda that
 * ends in Done, Failed or Wait, and Wait is how a step asks to be run again while game time
 * passes. Later steps rely on what earlier ones left behind: the order number in m_auftragNr, the
 * scene count in m_szenenVorher, and which windows are open. Moving or dropping a step therefore
 * affects those after it.
 */
#include "autoplay/playthroughscript.h"
#include "autoplay/playthroughsupport.h"

#include "core/game.h"
#include "core/mainform.h"
#include "fleet/gespann.h"
#include "dispatch/dispoform.h"
#include "orders/simplemessagebox.h"
#include "orders/auftrag.h"
#include "dispatch/dispokundeform.h"
#include "finance/geschaeftsbankumsatzform.h"
#include "finance/reweform.h"
#include "mailtray/ablageframe.h"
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
#include "web/browserform.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QTabWidget>

using namespace playthrough;

// m_gespannId must name the road train by the time these steps run, since the planning, the map
// and the delivery checks all look it up by that id.
void PlaythroughScript::addDispatchSteps()
{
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
        // Selecting a row is what puts a road train into planung, so the rows are selected in turn
        // until the wanted id appears there. If none has it, the check inside the next loop turns
        // down each consignment and the step ends in the failure below.
        for (int r = 0; r < dispo->m_gespannTable->rowCount() && dispo->planung.gespannId != m_gespannId; ++r)
            dispo->m_gespannTable->selectRow(r);
        // The first consignment the road train can take (a cooled load needs a cooled trailer).
        bool geplant = false;
        for (int r = 0; r < dispo->m_sendungenTable->rowCount() && !geplant; ++r) {
            dispo->m_sendungenTable->selectRow(r);
            // The selected row is read back through planung and looked up in the game's data, so a
            // row without a matching consignment is passed over.
            const auto s = g->auftragsverwaltung.sendungen.constFind(dispo->planung.sendungId);
            if (dispo->planung.gespannId != m_gespannId || s == g->auftragsverwaltung.sendungen.constEnd()
                || !dispo->m_zuweisenButton->isEnabled())
                continue;
            // Both values are copied before the click, because planning may change sendungen and s
            // might then no longer point at this consignment.
            const int auftragNr = s->auftragNr;
            const int menge = s->menge;
            dispo->m_zuweisenButton->click();
            if (!dispo->kundeWindow->isVisible())
                continue;
            // The road train has to take the whole consignment in one trip. With 20 pallets to
            // carry and 18 in the spin box, the row is cancelled and the next one tried, because a
            // part load would leave the order unfinished and its invoice unwritten.
            if (!dispo->kundeForm->m_okButton->isEnabled()
                || dispo->kundeForm->m_mengeSpinBox->value() != menge) {
                say(QStringLiteral("the road train cannot take order ") + QString::number(auftragNr));
                dispo->kundeForm->m_cancelButton->click();
                continue;
            }
            dispo->kundeForm->m_okButton->click();
            // This replaces the number kept from the answer day: the order that fits the road
            // train need not be the first one confirmed, and the invoice and payment steps follow
            // this number.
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
        // A direct delivery needs one stop to load and one to unload, so fewer than two stops
        // means that the plan did not reach the road train.
        return g->fuhrpark.gespanne[m_gespannId].tourStationen.size() >= 2 ? Done : Failed;
    });
    add(QStringLiteral("dispatch commit"), 300, [this] {
        DesktopFrame *d = gameForm()->desktopFrame;
        // The planner's notes (a weekend drive without a permit) are read and put away.
        for (SimpleMessageBox *box : d->dispoForm->messageBoxes)
            if (box->isVisible()) {
                say(QStringLiteral("dispatch note: ") + box->m_textLabel->text());
                box->m_okButton->click();
            }
        // Closing the window commits the plan, as the player leaves it.
        d->dispoWindow->hide();
        // The call is a toggle, so without the check it would open a desktop that is already
        // closed.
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
        if (!officeReady())
            return Wait;
        // Tested before the counter and before any move of the clock, so that no further time
        // passes once the tour has begun.
        if (unterwegs()) {
            if (form->clockFrame->isVisible())
                form->clockFrame->m_closeButton->click();
            say(QStringLiteral("on the road on ") + g->currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
            return Done;
        }
        // Counts the passes that move time on, evenings and hours alike; waiting for the office
        // does not count. From zero, passes 1 to 150 go ahead and the 151st gives up, so a road
        // train that stays put cannot hold up the run forever.
        if (++m_doors > 150) {
            say(QStringLiteral("the road train never set off"));
            return Failed;
        }
        // Takes the first unfinished stop in tour order, not the earliest date: with open stops on
        // day 12 and then day 10, the result is day 12.
        QDate naechster;
        for (const TourStation &st : g->fuhrpark.gespanne.value(id).tourStationen)
            if (st.erledigt == 0 && !naechster.isValid())
                naechster = st.geplant.date();
        if (!naechster.isValid()) {
            say(QStringLiteral("the road train has no open stop left"));
            return Failed;
        }
        // Whole evenings are skipped only while the stop lies on a later day. With the game on day
        // 10 and the stop on day 12, two evenings pass and then the hourly steps begin; a stop
        // already overdue goes straight to the hours.
        if (naechster > g->datum) {
            form->toolbarFrame->m_tuerButton->click();
            return Wait;
        }
        stundeVor();
        return Wait;
    });
    // The map's box of the road train, double-clicked: its cut-scene.
    add(QStringLiteral("map road train"), 300, [this] {
        GameForm *form = gameForm();
        m_doors = 0;
        DesktopFrame *d = desktop(form);
        d->m_karteButton->click();
        MapForm *karte = d->mapForm;
        if (!d->mapWindow->isVisible()) {
            say(QStringLiteral("the map did not open"));
            return Failed;
        }
        karte->centerOnGespann(m_gespannId);
        // Lets pending layout and scrolling finish before the box's position is worked out;
        // otherwise the point could belong to the view as it was before centring.
        QCoreApplication::processEvents();
        MapGespann *box = karte->scene()->gespann(m_gespannId);
        auto *view = karte->findChild<QGraphicsView *>(QStringLiteral("m_graphicsView"));
        if (!box || !view) {
            say(QStringLiteral("the map shows no box for the road train"));
            return Failed;
        }
        shot(QStringLiteral("14_karte_gespann"));
        // Must be read before the double click, since the next step recognises a new scene by the
        // change in this count.
        m_szenenVorher = m_main->glWidget->scenesStarted();
        // The centre of the box goes from scene to viewport coordinates and from there to the
        // screen, because a mouse event carries both the local and the global position.
        const QPoint p = view->mapFromScene(box->sceneBoundingRect().center());
        QWidget *vp = view->viewport();
        const QPoint global = vp->mapToGlobal(p);
        // Qt delivers a double click as press, release, double click, release. The events go to
        // the viewport, since that is the widget through which a graphics view receives its mouse
        // input.
        for (QEvent::Type typ : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                 QEvent::MouseButtonRelease}) {
            // The fourth argument is the button that changed, the fifth the buttons still held,
            // which is none on a release. sendEvent returns only after the event is handled, so an
            // event on the stack is enough.
            QMouseEvent e(typ, p, global, Qt::LeftButton,
                          typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(vp, &e);
        }
        return Done;
    });
    add(QStringLiteral("road train cut-scene"), 800, [this] {
        // A visible 3D widget alone does not prove that the click worked, so the count must have
        // moved as well.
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
        // Leaving the scene may take a while, so the step waits until the 3D view is gone, the
        // office is back and the game runs again; only then are the map and the desktop closed.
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
            // Payment removes the invoice, so testing for the invoice alone would miss one written
            // and paid overnight, and the wait would run to its limit.
            return g->auftragsverwaltung.hasRechnung(nr)
                || g->auftragsverwaltung.auftraege.value(nr).status == Auftragsstatus::Abgeschlossen;
        }, 25);
        // Prints the driver, the tour and at most 15 log lines to explain a delivery that never
        // came; the result itself is passed on unchanged.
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
        // The open invoice in the accounting window.
        GameForm *form = gameForm();
        DesktopFrame *d = desktop(form);
        d->m_reweButton->click();
        auto *tabs = d->reweForm->findChild<QTabWidget *>(QStringLiteral("m_rechnungswesenTab"));
        auto *offen = d->reweForm->findChild<QWidget *>(QStringLiteral("m_rechnungenTab"));
        // If either widget is not found, the screenshot shows whichever tab is current and the
        // step goes on.
        if (tabs && offen)
            tabs->setCurrentWidget(offen);
        shot(QStringLiteral("16_offene_rechnung"));
        d->reweWindow->hide();
        form->onToggleDesktop();
        // The invoice waits for the post in the out tray, as a player finds it.
        if (!form->ablageFrame->isVisible())
            form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;
        tray->uebersicht->m_ausgangRadioButton->click();
        const bool gezeigt = zeigeDokument(tray, DokumentTyp::KundenRechnung);
        if (!gezeigt)
            say(QStringLiteral("the out tray lists no invoice"));
        shot(QStringLiteral("16_rechnung"));
        if (gezeigt)
            tray->onBackButtonClicked();
        // Puts the tray back on incoming mail, so that it does not open on the out tray next time.
        tray->uebersicht->m_eingangRadioButton->click();
        form->onToggleAblage();
        if (tray->isVisible())
            say(QStringLiteral("the tray stayed open"));
        m_kontoVorZahlung = g->geschaeftsbank.kontostand;
        return gezeigt && !tray->isVisible() ? Done : Failed;
    });
    add(QStringLiteral("evenings until the customer pays"), 150, [this] {
        Game *g = Game::instance();
        const int nr = m_auftragNr;
        // True once no invoice of this order is left. An order that never had one would pass at
        // once, which is why the step before insists on seeing the invoice.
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
        // The payment is recognised by the wording of the log line, so a change to that text in
        // the game has to be made here too.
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
        DesktopFrame *d = desktop(form);
        d->m_browserButton->click();
        d->browserForm->onOpenGeschaeftsbank();
        return Done;
    });
    add(QStringLiteral("bank statement shown"), 800, [this] {
        auto *umsatz = gameForm()->desktopFrame->browserForm->findChild<GeschaeftsbankUmsatzForm *>();
        // The statement is looked up by its class and may not exist yet when the step first runs,
        // so both a missing and a hidden form mean another try.
        if (!umsatz || !umsatz->isVisible())
            return Wait;
        shot(QStringLiteral("17_geschaeftsbank_kontoauszug"));
        return Done;
    });
    add(QStringLiteral("accounting window"), 300, [this] {
        DesktopFrame *d = gameForm()->desktopFrame;
        d->browserWindow->hide();
        // The desktop is still open from the bank statement, so the button can be clicked without
        // opening it again.
        d->m_reweButton->click();
        if (!d->reweWindow->isVisible())
            return Failed;
        shot(QStringLiteral("18_rechnungswesen"));
        d->reweWindow->hide();
        gameForm()->onToggleDesktop();
        return Done;
    });
}
