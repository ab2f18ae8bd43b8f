// DispoForm: filling the vehicle, consignment and tour-plan tables.

#include "dispatch/dispoform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "fleet/fuhrparkform.h"
#include "platform/locale.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

const QString zeitFormat = QStringLiteral("dd.MM.yyyy hh:mm");

// The item belongs to no table yet; setItem hands it over, and the table deletes it from then on.
QTableWidgetItem *zelle(const QString &text, bool mitte = false)
{
    auto *item = new QTableWidgetItem(text);
    if (mitte)
        item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Gives "firm trade legal form, city", or an empty string without a game or with an invalid id. A
// key missing from one of the lookup tables yields a default entry there instead of failing.
QString kundenName(int kunde)
{
    Game *g = Game::instance();
    if (!g || !g->kunden.isValid(kunde))
        return QString();
    const Kunde &k = g->kunden.getKunde(kunde);
    return Datenbank::firma.value(k.firma).name + QLatin1Char(' ') + Datenbank::gewerbetyp.value(k.gewerbetyp).name
        + QLatin1Char(' ') + Datenbank::rechtsform.value(k.rechtsform).name + QStringLiteral(", ")
        + Datenbank::stadt.value(k.stadt).name;
}

// Only the start carries a date, and the end wraps at midnight: a window from 23:00 with 120
// minutes reads "23:00 - 01:00 Uhr" under the day it begins. The customer follows on a second
// line.
QString fensterText(const QDateTime &start, int minuten, int kunde)
{
    return GermanLocale::shortDate(start.date()) + QLatin1Char(' ')
        + start.time().toString(QStringLiteral("hh:mm")) + QStringLiteral(" - ")
        + start.time().addSecs(minuten * 60).toString(QStringLiteral("hh:mm")) + QStringLiteral(" Uhr\n")
        + kundenName(kunde);
}

// Bit 1 is the forklift, 2 the crane and 4 the cooling, so 3 gives "Gabelstapler, Kran". The
// vehicle table passes false for mitKuehlung because it has a separate column for cooled places.
QString ausstattungText(int bits, bool mitKuehlung)
{
    QStringList l;
    if (bits & 1)
        l << DispoForm::tr("Gabelstapler");
    if (bits & 2)
        l << DispoForm::tr("Kran");
    if (mitKuehlung && (bits & 4))
        l << DispoForm::tr("Kühlung");
    return l.join(QStringLiteral(", "));
}

// Fixed width, so that prices sort as text.
QString preisText(int cents)
{
    // 123456 cents become "000001234", the loop turns the five leading zeros into blanks, and the
    // result ends in "1234,56 EUR". The loop spares the last digit, so 5 cents still read "0,05
    // EUR" after eight blanks.
    QString euro = QString::asprintf("%09d", cents / 100);
    for (int i = 0; i < euro.size() - 1 && euro.at(i) == QLatin1Char('0'); ++i)
        euro[i] = QLatin1Char(' ');
    // The remainder of a negative amount is negative too; qAbs keeps a second minus sign from
    // appearing after the comma.
    return euro + QString::asprintf(",%02d EUR", qAbs(cents % 100));
}

QString lkwName(int lkwId)
{
    Game *g = Game::instance();
    return g ? g->fuhrpark.lkws.value(lkwId).kennzeichen : QString();
}

QString mitarbeiterName(int id)
{
    Game *g = Game::instance();
    if (!g || !g->personal.mitarbeiter.contains(id))
        return QString();
    const Mitarbeiter &m = g->personal.mitarbeiter.value(id);
    return Datenbank::vorname.value(m.vorname).name + QLatin1Char(' ') + Datenbank::nachname.value(m.nachname).name;
}

// Table refills: clear with sorting off, and afterwards select the row that
// carries the remembered id (row 0 when none was remembered).
struct Neufuellung
{
    QTableWidget *t;
    int spalte;
    Qt::SortOrder ordnung;
    // Construct it before filling and call ende once afterwards. With sorting on, setting a cell
    // in the sort column could move the row at once, and the remaining cells would land in a
    // different one. The sort column and direction are kept for ende.
    explicit Neufuellung(QTableWidget *table)
        : t(table), spalte(table->horizontalHeader()->sortIndicatorSection()),
          ordnung(table->horizontalHeader()->sortIndicatorOrder())
    {
        t->clearContents();
        t->setSortingEnabled(false);
    }
    // The selected row, -1 when the remembered id is not listed.
    int ende(int rows, int gemerkt)
    {
        // Callers size the table for all candidates and skip some of them; this cuts off the
        // unused rows. The search below relies on it, since it reads the column 0 item of each
        // remaining row without a null check.
        t->setRowCount(rows);
        t->setSortingEnabled(true);
        t->sortItems(spalte, ordnung);
        fitColumnsCompact(t);
        // The search follows the sorting because sorting moves the rows. Without a remembered id
        // row 0 matches at once; an empty table or an id no longer listed leaves -1, and no row is
        // chosen here.
        int waehle = -1;
        for (int r = 0; r < rows && waehle == -1; ++r)
            if (gemerkt == -1 || t->item(r, 0)->data(Qt::UserRole).toInt() == gemerkt)
                waehle = r;
        if (waehle != -1) {
            t->setCurrentCell(waehle, 0);
            t->selectRow(waehle);
        }
        return waehle;
    }
};

} // namespace

void DispoForm::updateGespannTable()
{
    Game *g = Game::instance();
    const int gemerkt = planung.gespannId;
    // Clearing, sorting and selecting would run the selection handler several times on a
    // half-filled table. The handler is called directly at the end instead, where it is needed.
    const QSignalBlocker block(m_gespannTable);
    Neufuellung neu(m_gespannTable);
    // Built from the same bits as gs.ausstattung: forklift and cooling together give 5. With no
    // box checked the value is 0 and the filter is off.
    const int filter = (m_kuehlungCheckBox->isChecked() ? 4 : 0) | (m_staplerCheckBox->isChecked() ? 1 : 0)
                       | (m_kranCheckBox->isChecked() ? 2 : 0);
    int row = 0;
    if (g) {
        m_gespannTable->setRowCount(g->fuhrpark.gespanne.size());
        for (const Gespann &gs : qAsConst(g->fuhrpark.gespanne)) {
            // The equipment must equal the filter exactly: with 3 set, a vehicle with 7 is not
            // listed. Vehicles without a driver or trailer are left out whatever the filter says.
            if (gs.fahrerId == -1 || (filter != 0 && filter != gs.ausstattung) || gs.isOhneAuflieger())
                continue;
            // Grey marks vehicles that have their own dispatcher, the same ones for which
            // updateSendungButtons keeps its buttons off.
            const QColor farbe = gs.disponentId != -1 ? QColor(85, 85, 85) : QColor(0, 0, 0);
            const Lkw zug = g->fuhrpark.lkws.value(gs.zugmaschineId);
            QTableWidgetItem *items[7] = {
                zelle(zug.kennzeichen + QStringLiteral("\n(") + Datenbank::stadt.value(gs.getFilialStadt()).name
                      + QLatin1Char(')')),
                zelle(gs.anhaengerId != -1 ? lkwName(gs.anhaengerId) : QString()),
                zelle(mitarbeiterName(gs.fahrerId), true),
                zelle(QString::number(gs.stellplaetze), true),
                zelle(QString::number(gs.kuehlStellplaetze), true),
                zelle(ausstattungText(gs.ausstattung, false), true),
                zelle(gs.disponentId == -1 ? g->nachname + QLatin1Char(' ') + g->vorname : mitarbeiterName(gs.disponentId),
                      true)};
            // Both the selection handler and ende find the vehicle through this id in column 0. It
            // travels with the item, so it stays right after sorting.
            items[0]->setData(Qt::UserRole, gs.id);
            // The same pictures as in the fleet window.
            items[0]->setIcon(FuhrparkForm::getLkwIcon(gs.zugmaschineId));
            if (gs.anhaengerId != -1)
                items[1]->setIcon(FuhrparkForm::getLkwIcon(gs.anhaengerId));
            for (int c = 0; c < 7; ++c) {
                items[c]->setForeground(farbe);
                m_gespannTable->setItem(row, c, items[c]);
            }
            ++row;
        }
    }
    const int waehle = neu.ende(row, gemerkt);
    // Rows after the columns: a row sized for narrower columns keeps wrapped lines.
    m_gespannTable->resizeRowsToContents();
    // If the remembered vehicle is selected again, the handler is skipped and
    // planung.selectGespann is not called for it, so a plain refill does not choose the vehicle
    // anew. When nothing was remembered, row 0 has an id other than -1 and the handler runs.
    const bool anders = waehle == -1 || m_gespannTable->item(waehle, 0)->data(Qt::UserRole).toInt() != gemerkt;
    if (row == 0 || anders)
        onGespannTableSelectionChanged();
}

void DispoForm::updateSendungenTable()
{
    Game *g = Game::instance();
    const int gemerkt = planung.sendungId;
    const QSignalBlocker block(m_sendungenTable);
    Neufuellung neu(m_sendungenTable);
    int row = 0;
    if (g) {
        m_sendungenTable->setRowCount(g->auftragsverwaltung.sendungen.size());
        for (const Sendung &s : qAsConst(g->auftragsverwaltung.sendungen)) {
            if (s.status != Sendungsstatus::Wartet)
                continue;
            // The price, the time windows and the goods come from the order, so a consignment
            // whose order cannot be found gets no row.
            const auto a = g->auftragsverwaltung.auftraege.constFind(s.auftragNr);
            if (a == g->auftragsverwaltung.auftraege.constEnd())
                continue;
            const Frachtdaten &f = a->frachtdaten;
            const WareInfo w = Datenbank::waren.value(f.ware);
            QTableWidgetItem *items[7] = {
                zelle(QString::asprintf("%06d", a->nummer), true),
                zelle(preisText(a->preis)),
                zelle(dispoOrtText(s.standortArt, s.standort)),
                zelle(QString::number(s.menge) + (w.stueckgut ? tr(" Stk. ") : tr(" EPAL ")) + w.name),
                zelle(fensterText(a->getAbholungStart(), f.abholFenster, f.sender)),
                zelle(fensterText(a->getLieferungStart(), f.lieferFenster, f.empfaenger)),
                zelle(ausstattungText(f.ausstattung, true), true)};
            // The cell shows the order's number, but the consignment's own number is stored,
            // because planung.sendungId refers to the consignment.
            items[0]->setData(Qt::UserRole, s.nummer);
            items[0]->setToolTip(a->toString());
            for (int c = 0; c < 7; ++c)
                m_sendungenTable->setItem(row, c, items[c]);
            ++row;
        }
    }
    neu.ende(row, gemerkt);
    // Runs on each refill, unlike for the vehicles: it merely reads the id again and updates the
    // buttons, and the blocked signals would not have triggered it.
    onSendungenTableSelectionChanged();
}

// Rebuilds the table from planung, where n stops lie between n + 1 drives: drive i leads to stop
// i, and drive n ends the tour. The view decides whether drives, stops or both get rows and which
// columns there are. Selection and scroll position are carried over the rebuild.
void DispoForm::updateTourplanTable()
{
    Game *g = Game::instance();
    const int fahrtGemerkt = planung.fahrtIndex;
    const int stationGemerkt = planung.stationIndex;
    // Read before the rows are removed, since an empty table has no scroll range and would lose
    // the position.
    const int hs = m_tourplanTable->horizontalScrollBar()->isVisible() ? m_tourplanTable->horizontalScrollBar()->value() : 0;
    const int vs = m_tourplanTable->verticalScrollBar()->isVisible() ? m_tourplanTable->verticalScrollBar()->value() : 0;
    const QSignalBlocker block(m_tourplanTable);
    m_tourplanTable->clearContents();
    m_tourplanTable->setRowCount(0);
    const Gespann *gs = planung.gespann();
    const bool alle = m_alleAnzeigenRadioButton->isChecked();
    const bool nurFahrten = m_fahrtenAnzeigenRadioButton->isChecked();
    const bool zeigeFahrten = alle || nurFahrten;
    const bool zeigeStationen = alle || m_stationenAnzeigenRadioButton->isChecked();
    QStringList kopf;
    if (alle)
        kopf << tr("Aktion") << tr("Auftrag") << tr("gepl. Zeit") << tr("Kapazität") << tr("Ware") << tr("Von")
             << tr("Nach") << tr("Ab") << tr("An") << tr("Bemerkungen");
    else if (nurFahrten)
        kopf << tr("Kapazität") << tr("Ware") << tr("Von") << tr("Nach") << tr("Ab") << tr("An") << tr("Bemerkungen");
    else
        kopf << tr("Aktion") << tr("Auftrag") << tr("gepl. Zeit") << tr("Ware") << tr("Von") << tr("Nach")
             << tr("Bemerkungen");
    m_tourplanTable->setColumnCount(kopf.size());
    m_tourplanTable->setHorizontalHeaderLabels(kopf);
    m_tourplanTable->setAlternatingRowColors(nurFahrten);
    if (!gs) {
        m_tourplanLabel->setText(tr("Tourplan"));
    } else {
        m_tourplanLabel->setText(tr("Tourplan für ") + g->fuhrpark.lkws.value(gs->zugmaschineId).kennzeichen);
    }
    const int n = planung.stationen.size();
    // Rows are built only if drives and stops fit together. Otherwise the table keeps its headers
    // alone, and no index into fahrten can run past its end.
    if (gs && n > 0 && planung.fahrten.size() == n + 1) {
        const QDateTime jetzt = g->currentDateTime();
        // With two stops the full view has 3 + 2 = 5 rows, the drives alone 3 and the stops alone
        // 2.
        const int zeilen = (zeigeFahrten ? n + 1 : 0) + (zeigeStationen ? n : 0);
        m_tourplanTable->setRowCount(zeilen);
        int row = 0;
        auto fahrtZeile = [&](int i) {
            const TourplanFahrt &f = planung.fahrten.at(i);
            int c = 0;
            if (alle) {
                // Columns 0 and 1 carry kind and index for the selection handler. A drive has no
                // order and no planned time, so the cells for these stay empty.
                auto *a = zelle(tr("Fahrt"));
                a->setData(Qt::UserRole, 0);
                a->setToolTip(f.getToolTip());
                auto *b = zelle(QString());
                b->setData(Qt::UserRole, i);
                m_tourplanTable->setItem(row, c++, a);
                m_tourplanTable->setItem(row, c++, b);
                m_tourplanTable->setItem(row, c++, zelle(QString()));
            }
            QString kap;
            // Shows just the kinds of places the vehicle has: a plain number without cooling,
            // cooled places alone if all are cooled, and otherwise both, such as "12, 4 Kühl.". A
            // negative number means more is loaded than fits and turns red.
            if (gs->kuehlStellplaetze == 0)
                kap = QStringLiteral("%1").arg(f.freieStellplaetze);
            else if (gs->kuehlStellplaetze == gs->stellplaetze)
                kap = tr("%1 Kühl.").arg(f.freieKuehlStellplaetze);
            else
                kap = tr("%1, %2 Kühl.").arg(f.freieStellplaetze).arg(f.freieKuehlStellplaetze);
            auto *k = zelle(kap);
            if (f.freieStellplaetze < 0 || f.freieKuehlStellplaetze < 0)
                k->setForeground(Qt::red);
            auto *w = zelle(f.getLadungText(2));
            w->setToolTip(f.getLadungText(-1));
            // The view with drives alone has no action and order columns, so capacity and goods
            // sit in columns 0 and 1 and must carry the markers instead.
            if (nurFahrten) {
                k->setData(Qt::UserRole, 0);
                w->setData(Qt::UserRole, i);
            }
            m_tourplanTable->setItem(row, c++, k);
            m_tourplanTable->setItem(row, c++, w);
            const QString tip = f.getToolTip();
            for (const QString &t : {Datenbank::stadt.value(f.vonStadt).name, Datenbank::stadt.value(f.nachStadt).name,
                                     f.ab.toString(zeitFormat), f.an.toString(zeitFormat)}) {
                auto *z = zelle(t);
                z->setToolTip(tip);
                m_tourplanTable->setItem(row, c++, z);
            }
            QTableWidgetItem *bem = zelle(QString());
            if (i == 0) {
                // The road train does not move while its driver is away:
                // said where the tour is planned.
                const QString weg = g->fuhrpark.fahrerAbwesend(*gs);
                if (weg.isEmpty()) {
                    bem->setText(tr("Tour Start"));
                } else {
                    bem->setText(tr("Tour Start – Fahrer %1").arg(weg));
                    bem->setForeground(Qt::red);
                }
            } else if (i == n) {
                bem->setText(tr("Tour Ende"));
            } else {
                // Drive i ends at stop i, so a stop planned for 10:00 with an arrival at 10:30 is
                // late. Stops already done are not judged. Those from Flughafen to Bahnhof are
                // also late once their planned time has passed; that range test depends on the
                // order of the Standortart values.
                const TourStation &st = planung.stationen.at(i);
                bool spaet = false;
                if (st.erledigt == 0 && st.ort == Standortart::Kunde)
                    spaet = st.geplant < f.an;
                else if (st.erledigt == 0 && st.ort >= Standortart::Flughafen && st.ort <= Standortart::Bahnhof)
                    spaet = st.geplant < jetzt || st.geplant < f.an;
                if (spaet) {
                    bem->setText(tr("LKW zu spät."));
                    bem->setForeground(Qt::red);
                }
            }
            m_tourplanTable->setItem(row, c++, bem);
            ++row;
        };
        auto stationZeile = [&](int j) {
            const TourStation &st = planung.stationen.at(j);
            // Taken from planung's own consignments instead of the game's list, so that the row
            // matches the plan being edited.
            const Sendung s = planung.sendungen.value(st.sendungId);
            const Auftrag &a = s.getAuftrag();
            const WareInfo w = Datenbank::waren.value(a.frachtdaten.ware);
            const QColor hinten = st.art == TourStation::Einladen ? QColor(255, 138, 0, 124)
                                  : st.art == TourStation::Ausladen ? QColor(204, 255, 0, 124) : QColor(Qt::red);
            const QColor vorn = st.erledigt == 0 ? QColor(0, 0, 0) : QColor(85, 85, 85);
            QList<QTableWidgetItem *> items;
            auto *akt = zelle(st.art == TourStation::Einladen ? tr("Einladen")
                              : st.art == TourStation::Ausladen ? tr("Ausladen") : QString());
            akt->setData(Qt::UserRole, st.art == TourStation::Einladen || st.art == TourStation::Ausladen ? st.art : -1);
            auto *nr = zelle(QString::asprintf("%06d", a.nummer));
            nr->setData(Qt::UserRole, j);
            nr->setToolTip(a.toString());
            auto *zeit = zelle(st.geplant.toString(zeitFormat));
            items << akt << nr << zeit;
            // Stop rows must fill the columns that belong to drives, here the capacity and further
            // down departure and arrival. With these three blanks the row has the ten cells of the
            // full view; the view of stops alone needs seven and gets none.
            if (alle)
                items << zelle(QString());
            auto *ware = zelle(QString::number(st.menge) + (w.stueckgut ? tr(" Stk ") : tr(" EPAL ")) + w.name);
            auto *von = zelle(dispoOrtText(s.standortArt, s.standort));
            von->setToolTip(a.toString());
            auto *nach = zelle(dispoOrtText(s.zielArt, s.ziel));
            nach->setToolTip(a.toString());
            items << ware << von << nach;
            if (alle)
                items << zelle(QString()) << zelle(QString());
            // Three minutes of loading per unit: 25 units take 75 minutes and read "01:15 h".
            const int m = st.menge * 3;
            items << zelle(tr("Ladezeit ") + QString::asprintf("%02d:%02d h", m / 60, m % 60));
            for (int c = 0; c < items.size(); ++c) {
                items[c]->setBackground(hinten);
                items[c]->setForeground(vorn);
                m_tourplanTable->setItem(row, c, items[c]);
            }
            // Comes after the loop above, which gives all cells the same text colour and would
            // overwrite the red. Both ends of the customer's time window still count as on time.
            if (st.erledigt == 0 && st.ort == Standortart::Kunde) {
                const bool laden = st.art == TourStation::Einladen;
                const QDateTime von = laden ? a.getAbholungStart() : a.getLieferungStart();
                const QDateTime bis = laden ? a.getAbholungEnde() : a.getLieferungEnde();
                if (st.geplant < von || st.geplant > bis)
                    zeit->setForeground(Qt::red);
            }
            if (st.art == TourStation::Einladen) {
                // Drive j is the one arriving at this stop, so its free places are those before
                // loading: with 5 free and 8 to load, the goods turn red.
                const TourplanFahrt &f = planung.fahrten.at(j);
                if ((gs->kuehlStellplaetze == 0 && f.freieStellplaetze < st.menge)
                    || (gs->kuehlStellplaetze == gs->stellplaetze && f.freieKuehlStellplaetze < st.menge))
                    ware->setForeground(Qt::red);
            }
            ++row;
        };
        // Both lambdas write at the shared row counter and advance it, so the drive must be added
        // before the stop it leads to.
        for (int i = 0; i <= n; ++i) {
            if (zeigeFahrten)
                fahrtZeile(i);
            if (zeigeStationen && i < n)
                stationZeile(i);
        }
        fitColumnsCompact(m_tourplanTable);
        m_tourplanTable->resizeRowsToContents();
        int waehle = -1;
        for (int r = 0; r < zeilen && waehle == -1; ++r) {
            // Without a remembered index the first row is selected. Otherwise kind and index must
            // both match, because drive 1 and stop 1 are different rows; if no row matches, none
            // is selected here.
            if (fahrtGemerkt == -1 && stationGemerkt == -1) {
                waehle = 0;
                break;
            }
            QTableWidgetItem *a = m_tourplanTable->item(r, 0);
            QTableWidgetItem *b = m_tourplanTable->item(r, 1);
            if (!a || !b)
                continue;
            const int art = a->data(Qt::UserRole).toInt();
            const int idx = b->data(Qt::UserRole).toInt();
            if ((art == 0 && idx == fahrtGemerkt) || ((art == 1 || art == 2) && idx == stationGemerkt))
                waehle = r;
        }
        if (waehle != -1)
            m_tourplanTable->selectRow(waehle);
        // Restored last, since selecting a row may scroll the table and the scroll range depends
        // on the final row and column sizes.
        m_tourplanTable->horizontalScrollBar()->setValue(hs);
        m_tourplanTable->verticalScrollBar()->setValue(vs);
    } else {
        // Without a plan the headers alone set the columns.
        fitColumnsCompact(m_tourplanTable);
    }
    // The table's signals are still blocked, so the handler is called directly. It sets the two
    // indexes to the row now selected, or to -1 in an empty table, and updates the buttons.
    onTourplanTableSelectionChanged();
}
