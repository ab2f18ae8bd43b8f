/*
 * Queues the steps that buy the road train on the dealer's page in the game's browser. The first
 * step opens that page through a bookmark; both purchases then go through one shared lambda, which
 * picks an offer, shows its details and pays at once or by instalments. Forms are looked up when a
 * step runs, and a purchase counts as done when the fleet itself has grown, not when a form says
 * so.
 */
#include "autoplay/playthroughscript.h"
#include "autoplay/playthroughsupport.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "web/lkwhaendler.h"
#include "fleet/lkwkategorie.h"
#include "office/desktopframe.h"
#include "office/gameform.h"
#include "web/browserform.h"
#include "web/lkwdetailform.h"
#include "web/lkwgekauftform.h"
#include "web/lkwhaendlerform.h"
#include "web/lkwratenform.h"
#include "web/lkwuebersichtform.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

using namespace playthrough;

void PlaythroughScript::addPurchaseSteps()
{
    // A tractor outright and a semitrailer on instalments at the dealer's site.
    add(QStringLiteral("truck dealer"), 400, [this] {
        GameForm *form = gameForm();
        closeDocuments();
        DesktopFrame *d = desktop(form);
        d->m_browserButton->click();
        // No match is not reported here: the next step looks for the dealer's form and waits until
        // it is visible.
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
        // Category n sits at combo entry n + 1, so category 0 would be entry 1. The list is read
        // right after, so it has to be refilled within this call.
        h->uebersichtForm->m_lkwAuswahlCombo->setCurrentIndex(kategorie + 1);
        if (h->uebersichtForm->m_lkwListWidget->count() == 0)
            return Failed;
        // The first (cheapest) one; a semitrailer without cooling and with the places the loads need.
        QListWidget *liste = h->uebersichtForm->m_lkwListWidget;
        // -1 starts the search below; 0 skips it, as the loop runs only while zeile is negative.
        int zeile = kategorie == LkwKategorie::Auflieger ? -1 : 0;
        for (int r = 0; r < liste->count() && zeile < 0; ++r) {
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
        // raten is the lambda's own copy, so the switch to instalments holds for this one
        // purchase.
        if (!raten && !h->detailForm->m_buyButton->isEnabled()) {
            say(QStringLiteral("the account does not bear the price: on instalments instead"));
            raten = true;
        }
        // Taken before either button is clicked, as the last line compares against it: 1 vehicle
        // before must be 2 after.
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
    // kaufe is captured by copy, because the local is gone when the step runs from next().
    add(QStringLiteral("buy tractor on instalments"), 1000, [kaufe] {
        return kaufe(LkwKategorie::Sattelzugmaschine, true, QStringLiteral("07_zugmaschine"));
    });
    add(QStringLiteral("buy semitrailer"), 400, [kaufe] {
        return kaufe(LkwKategorie::Auflieger, false, QStringLiteral("08_auflieger"));
    });
}
