/*
 * Offers the map's cities in two combo boxes and turns a computed route into a table of cities
 * with running distance and toll. Link records keep their stored ends, so the helpers work out
 * from each step's direction at which end travel arrives. updateTable walks the links twice with
 * the same test, first to count the rows, then to fill them.
 */
#include "routing/routenanzeigeform.h"

#include "core/datenbank.h"
#include "routing/kartensymbol.h"
#include "routing/knotenpunkt.h"
#include "routing/route.h"
#include "routing/verbindung.h"

#include <QHeaderView>
#include <algorithm>
#include <cmath>

namespace {

// Where travel over the link ends: its `from` when the step runs against the
// stored from->to vector, else its `to` (link records are never turned).
const Knotenpunkt *exitNode(const Verbindung *v, const Route::Richtung &r)
{
    // The sign of the dot product decides: for a link from (0,0) to (3,4), the step (-0.6,-0.8)
    // gives -5, so travel ends at `from`. A zero direction, as value(i) yields past the list's
    // end, counts as forward.
    const double vx = v->to->x - v->from->x;
    const double vy = v->to->y - v->from->y;
    return double(r.dx) * vx + double(r.dy) * vy < 0.0 ? v->from : v->to;
}

const Knotenpunkt *entryNode(const Verbindung *v, const Route::Richtung &r)
{
    return exitNode(v, r) == v->to ? v->from : v->to;
}

QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

RoutenanzeigeForm::RoutenanzeigeForm(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    // Both lists: every city on the map, by name in code-unit order.
    QList<int> ids;
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it) {
        if (it.key() < 10000)
            ids << it.key();
    }
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) {
        return Datenbank::stadt.value(a).name < Datenbank::stadt.value(b).name;
    });
    for (int id : qAsConst(ids)) {
        const QString name = Datenbank::stadt.value(id).name;
        m_startComboBox->addItem(name, id);
        m_zielComboBox->addItem(name, id);
    }
}

bool RoutenanzeigeForm::selectCity(QComboBox *combo, int stadtId)
{
    const int i = combo->findData(stadtId);
    if (i < 0)
        return false;
    combo->setCurrentIndex(i);
    return true;
}

void RoutenanzeigeForm::updateTable(const Route &route)
{
    QTableWidget *t = m_stationenTableWidget;
    t->clearContents();
    // Begins at 1 for the start row, which is shown whatever its node's type.
    int rows = 1;
    for (int i = 0; i < route.links.size(); ++i) {
        const Verbindung *v = route.links.at(i);
        if (v && v->usable() && exitNode(v, route.directions.value(i))->type == Kartensymbol::TypeCity)
            ++rows;
    }
    t->setRowCount(rows);
    if (route.links.isEmpty() || !route.links.first() || !route.links.first()->usable())
        return;

    auto fillRow = [t](int row, int stadtId, int km, int toll) {
        const StadtInfo s = Datenbank::stadt.value(stadtId);
        t->setItem(row, 0, cell(s.name));
        t->setItem(row, 1, cell(Datenbank::land.value(s.land)));
        t->setItem(row, 2, cell(QString::asprintf("%d Km", km)));
        // Cents to euros: 1205 gives "12,05 EUR".
        t->setItem(row, 3, cell(QString::asprintf("%d,%02d EUR", toll / 100, toll % 100)));
    };
    fillRow(0, entryNode(route.links.first(), route.directions.value(0))->id, 0, 0);

    int km = 0;
    int toll = 0;
    int row = 1;
    for (int i = 0; i < route.links.size(); ++i) {
        const Verbindung *v = route.links.at(i);
        if (!v || !v->usable())
            continue;
        // Each link is rounded on its own, as in Verbindung::roundedKm(): two links of 10.4 km
        // show 20, not 21. Links ending at another kind of node get no row but still add to the
        // sums.
        km += int(std::floor(v->length + 0.5f));
        const float t = v->length * v->tollRate + 0.5f;
        toll += int(std::floor(t));
        const Knotenpunkt *end = exitNode(v, route.directions.value(i));
        if (end->type == Kartensymbol::TypeCity)
            fillRow(row++, end->id, km, toll);
    }
}
