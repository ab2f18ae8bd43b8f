/*
 * Wins the company's first order: it advertises, waits for requests, sends up to three cheap
 * offers, asks for drivers by telephone and reads the answers. One test, passt, decides which
 * requests count, so that waiting, topping up and offering agree on what a plain semitrailer can
 * carry. The cost rate is lowered before the offers are priced, and the offer step leaves the
 * latest answer day in m_antworttag for the wait that follows. At the end m_auftragNr holds a
 * confirmed order.
 */
#include "autoplay/playthroughscript.h"
#include "autoplay/playthroughsupport.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "orders/frachtdaten.h"
#include "mailtray/auftragsanfrage.h"
#include "mailtray/ablage.h"
#include "mailtray/ablagecontent.h"
#include "mailtray/ablageframe.h"
#include "mailtray/ablagekalkulation.h"
#include "office/desktopframe.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "company/verwaltungform.h"

#include <QTableWidget>

using namespace playthrough;

namespace {

// A load one plain semitrailer carries in one trip: not cooled, not
// oversize, within Europe, and no more pallets than it has places; from a
// sender whose payment morale has the invoice paid within days, not weeks.
bool passt(const Frachtdaten &f)
{
    Game *g = Game::instance();
    if ((f.ausstattung & Sonderausstattung::Kuehlung) || Datenbank::waren.value(f.ware).uebergroesse)
        return false;
    // Has to come before the lookups below, which fetch both customers by these numbers.
    if (!g->kunden.isValid(f.sender) || !g->kunden.isValid(f.empfaenger))
        return false;
    if (g->kunden.getKunde(f.sender).stadt >= 10000 || g->kunden.getKunde(f.empfaenger).stadt >= 10000)
        return false;
    // Only the sender's morale is tested, since the sender is the one who pays; 50 passes and 49
    // does not.
    if (g->kunden.getKunde(f.sender).zahlungsmoral < 50)
        return false;
    // The lower bound keeps out a request without any pallets.
    return f.menge >= 1 && f.menge <= planenPlaetze;
}

// Counts open requests only, so one that has been dealt with no longer helps to reach the three
// that the steps below ask for.
int passendeAnfragen()
{
    int n = 0;
    for (const Auftragsanfrage &a : qAsConst(Game::instance()->ablage.anfragen))
        n += a.status == Auftragsanfrage::Offen && passt(a.daten) ? 1 : 0;
    return n;
}

} // namespace

// The lambdas hold little more than the script's pointer and fetch the game and its windows when
// they run, so nothing needs to be open yet when the steps are added.
void PlaythroughScript::addOfferSteps()
{
    // The first order requests, read in the mail tray and priced. Customers
    // may refuse an offer, so up to three go out.
    // New customers hear of the company through its advertisements.
    add(QStringLiteral("newspaper advertisement by phone"), 300, [this] {
        Game *g = Game::instance();
        const Result r = anrufen(1, {QStringLiteral("Ich möchte Anzeigen in der Zeitung"), QStringLiteral("Ja, "),
                                     QStringLiteral("Das machen wir. Bitte schalten")},
                                 QStringLiteral("03_telefon_werbeagentur"));
        // A call that is still going on or has failed is handed straight back; the advertisement
        // is looked for only after the call has ended.
        if (r != Done)
            return r;
        return g->werbeagentur.printwerbung.tageUebrig > 0 ? Done : Failed;
    });
    // Their requests come with the late morning's post.
    add(QStringLiteral("evenings until three requests"), 150, [this] {
        Game *g = Game::instance();
        const Result r = endDaysUntil([] { return passendeAnfragen() >= 3; }, 8);
        // Only Wait is passed on. Running out of evenings is no failure here, because the run can
        // go on with requests made directly in the model.
        if (r == Wait)
            return Wait;
        // Too few after a week: the next step tops them up and says so.
        say(QStringLiteral("%1 requests, %2 of them for a plain semitrailer")
                .arg(g->ablage.anfragen.size()).arg(passendeAnfragen()));
        return Done;
    });
    add(QStringLiteral("order request"), 500, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        // Three requests one plain semitrailer can carry.
        if (passendeAnfragen() < 3) {
            const int land = Datenbank::stadt.value(g->standortId).land;
            // The first 100 tries draw customers from the company's own country, the next 100 from
            // country 1, and the loop stops as soon as three requests fit. A request that does not
            // fit stays in the tray, so many more than three may be listed afterwards.
            for (int i = 0; i < 200 && passendeAnfragen() < 3; ++i)
                g->ablage.addAuftragsanfrage(g->kunden.randomKunde(i < 100 ? land : 1));
            emit g->ablage.signalDataChanged();
            viaModel(QStringLiteral("order requests (a week of advertising brought too few that fit a plain semitrailer)"));
        }
        // Asks for any request at all, not for a fitting one; if none fits, the offer step fails
        // for want of offers.
        if (g->ablage.anfragen.isEmpty()) {
            say(QStringLiteral("no customer sends a request"));
            return Failed;
        }
        form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;
        // The row is searched for after the tray has been opened; a negative number means that no
        // request is listed.
        const int row = zeile(tray, DokumentTyp::Auftragsanfrage);
        if (!tray->isVisible() || row < 0) {
            say(QStringLiteral("the tray does not list the request"));
            return Failed;
        }
        shot(QStringLiteral("03_ablage"));
        return Done;
    });
    // The lowest cost per kilometre the administration window allows, so
    // that the customers accept an offer.
    add(QStringLiteral("calculation rates"), 300, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        if (form->ablageFrame->isVisible())
            form->onToggleAblage();
        DesktopFrame *d = desktop(form);
        d->m_verwaltungButton->click();
        VerwaltungForm *v = d->verwaltungForm;
        if (!d->verwaltungWindow->isVisible())
            return Failed;
        v->m_verwaltungTab->setCurrentIndex(0);
        v->m_kostenKilometerDoubleSpinBox->setValue(v->m_kostenKilometerDoubleSpinBox->minimum());
        shot(QStringLiteral("03_verwaltung_fahrtkosten"));
        v->m_kostenOkButton->click();
        d->verwaltungWindow->hide();
        form->onToggleDesktop();
        say(QStringLiteral("cost per km %1 (lowest %2)").arg(g->rechnungswesen.fahrtkosten).arg(g->minKostenKilometer()));
        // The spin box only holds the wish, and the OK button carries it into the books. Comparing
        // the books with the minimum shows that the click took effect.
        return g->rechnungswesen.fahrtkosten == g->minKostenKilometer() ? Done : Failed;
    });
    add(QStringLiteral("offer"), 400, [this] {
        Game *g = Game::instance();
        GameForm *form = gameForm();
        if (!form->ablageFrame->isVisible())
            form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;
        // The numbers are collected before the first offer goes out, because sending one may
        // change the list of requests while it is being walked.
        QList<int> nummern;
        for (const Auftragsanfrage &a : qAsConst(g->ablage.anfragen))
            if (nummern.size() < 3 && a.status == Auftragsanfrage::Offen && passt(a.daten))
                nummern.append(a.nummer);
        for (int nr : nummern) {
            QTableWidget *t = tray->uebersicht->m_tableWidget;
            int row = -1;
            // The row is searched for again for each number, since rows may shift after an offer.
            // Type and number must both match: if another kind of document has number 7 in row 0
            // and request 7 is in row 2, row 2 is taken.
            for (int r = 0; r < t->rowCount(); ++r)
                if (t->item(r, 0)->data(Qt::UserRole).toInt() == DokumentTyp::Auftragsanfrage
                    && t->item(r, 1)->data(Qt::UserRole).toInt() == nr)
                    row = r;
            if (row < 0)
                continue;
            t->setCurrentCell(row, 0);
            tray->onShowButtonClicked();
            // A request that shows no offer button is left out, so fewer than three offers may be
            // sent.
            if (!tray->content->m_angebotButton->isVisible())
                continue;
            if (nr == nummern.first())
                shot(QStringLiteral("04_auftragsanfrage"));
            tray->content->m_angebotButton->click();
            AblageKalkulation *k = tray->kalkulation;
            // Entered as text with a decimal comma, the way a player types it.
            k->m_gewinnLineEdit->setText(QStringLiteral("10,00"));
            if (nr == nummern.first())
                shot(QStringLiteral("04_angebot_kalkulation"));
            k->m_sendButton->click();
            tray->onBackButtonClicked();
        }
        say(QString::number(g->ablage.auftragsangebote.size()) + QStringLiteral(" offers sent"));
        // Keeps the latest answer day of all offers: with answers due on days 5, 7 and 6, the wait
        // runs for day 7. A date not yet set counts as earlier than any real one, so the first
        // offer replaces it.
        for (const Angebot &angebot : qAsConst(g->ablage.auftragsangebote))
            m_antworttag = qMax(m_antworttag, Ablage::antworttag(angebot));
        return g->ablage.auftragsangebote.isEmpty() ? Failed : Done;
    });
    // Drivers through the job centre's telephone (open 9 to 17 on weekdays):
    // its letters come with the nights' post.
    add(QStringLiteral("job centre by phone"), 300, [this] {
        Game *g = Game::instance();
        // Drivers may have been asked for already, so success is a rise over this count, not
        // merely a count above zero.
        const int vorher = g->arbeitsamt.bewerberFahrer;
        const Result r = anrufen(0, {QStringLiteral("Guten Tag"), QStringLiteral("Ich brauche Berufskraftfahrer"),
                                     QStringLiteral("Schicken Sie mir fünf Fahrer")},
                                 QStringLiteral("05_telefon_arbeitsamt"));
        if (r != Done)
            return r;
        say(QStringLiteral("%1 drivers asked for").arg(g->arbeitsamt.bewerberFahrer));
        return g->arbeitsamt.bewerberFahrer > vorher ? Done : Failed;
    });
    // The answers come with the morning post of their day: the morning after has them.
    add(QStringLiteral("evenings until the answer day"), 150, [this] {
        Game *g = Game::instance();
        const QDate tag = m_antworttag;
        // Strictly later than the answer day: with the last answer due on day 7, the wait ends on
        // day 8, when that day's post has been delivered.
        return endDaysUntil([g, tag] { return g->datum > tag; }, 14);
    });
    add(QStringLiteral("answer day"), 300, [this] {
        Game *g = Game::instance();
        say(QStringLiteral("%1 orders, %2 refusals").arg(g->auftragsverwaltung.auftraege.size())
                .arg(g->ablage.auftragsabsagen.size()));
        // An order and its letter of confirmation must both exist. The test also protects firstKey
        // below, which needs a map with at least one entry.
        if (g->auftragsverwaltung.auftraege.isEmpty() || g->ablage.auftragsbestaetigungen.isEmpty())
            return Failed;
        // The map is sorted by key, so this is the lowest order number. The dispatch steps replace
        // it if they plan another order.
        m_auftragNr = g->auftragsverwaltung.auftraege.firstKey();
        say(QStringLiteral("order ") + QString::number(m_auftragNr) + QStringLiteral(" confirmed by ")
            + g->datum.toString(QStringLiteral("dd.MM.yyyy")));
        GameForm *form = gameForm();
        if (!form->ablageFrame->isVisible())
            form->onToggleAblage();
        AblageFrame *tray = form->ablageFrame;
        if (!zeigeDokument(tray, DokumentTyp::Auftragsbestaetigung))
            return Failed;
        shot(QStringLiteral("06_auftragsbestaetigung"));
        tray->onBackButtonClicked();
        // Closes the tray again, so that the steps after this one start from the plain office.
        form->onToggleAblage();
        return Done;
    });
}
