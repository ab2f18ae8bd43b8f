#pragma once

#include <QColor>
#include <QHeaderView>
#include <QIcon>
#include <QString>
#include <QTableWidget>

struct Gespann;
struct Lkw;

// Helpers shared by the files of FuhrparkForm's implementation (fuhrparkform*.cpp);
// defined in fuhrparkform.cpp.
namespace FuhrparkFormIntern {

extern const QString NichtZugewiesen;

// One refill of a table: the player's sort is kept, sorting is off while the
// rows are written in ascending id order, and the row count is exact.
class Refill
{
public:
    Refill(QTableWidget *table, int hoechstens) : m_table(table)
    {
        m_spalte = table->horizontalHeader()->sortIndicatorSection();
        m_ordnung = table->horizontalHeader()->sortIndicatorOrder();
        table->clearContents();
        table->setSortingEnabled(false);
        table->setRowCount(hoechstens);
    }
    ~Refill()
    {
        m_table->setRowCount(zeilen);
        // Switching sorting on sorts once, by the indicator.
        m_table->horizontalHeader()->setSortIndicator(m_spalte, m_ordnung);
        m_table->setSortingEnabled(true);
    }
    int zeilen = 0;

private:
    QTableWidget *m_table;
    int m_spalte;
    Qt::SortOrder m_ordnung;
};

// Items are complete before they enter the table: every change of an item
// in a table is signalled to the view.
QTableWidgetItem *put(QTableWidget *t, int row, int col, QTableWidgetItem *item, bool centred,
                      const QColor &farbe = QColor(), const QIcon &icon = QIcon());
QTableWidgetItem *text(QTableWidget *t, int row, int col, const QString &s, bool centred,
                       const QColor &farbe = QColor(), const QIcon &icon = QIcon());
QTableWidgetItem *zahl(QTableWidget *t, int row, int col, qint64 wert, const QString &format, bool centred,
                       const QColor &farbe = QColor());
QTableWidgetItem *ersteZelle(QTableWidget *t, int row, const QString &s, int id, const QIcon &icon, bool centred);
// The road train's driver by name; a driver away from work (the road train
// then stands still) in red with the reason, "Name (krank)".
QTableWidgetItem *fahrerZelle(QTableWidget *t, int row, int col, const Gespann &g);
// The vehicle or road train of the running game; nullptr when it is not (or no longer) in the fleet.
const Lkw *findLkw(int id);
const Gespann *findGespann(int id);

// Fits every column to its header and cells, as resizeColumnsToContents
// does, but measures each distinct text once: a large fleet repeats most of
// its texts, and laying out every cell anew costs most of a refresh.
void fitColumns(QTableWidget *t);
// Widens the columns whose header or cells no longer fit; others keep the
// width they have.
void widenColumns(QTableWidget *t);

} // namespace FuhrparkFormIntern
