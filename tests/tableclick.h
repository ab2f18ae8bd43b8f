#pragma once

#include <QHeaderView>
#include <QStringList>
#include <QTableWidget>
#include <QtTest>

// A player's clicks on a column title, and what the column then shows.
namespace TableClick {

// Clicks the title of the column (twice when the first click sorts it
// descending) until the table is sorted by it in ascending order.
inline void sortAscending(QTableWidget *t, int spalte)
{
    QHeaderView *kopf = t->horizontalHeader();
    for (int klick = 0; klick < 2; ++klick) {
        if (kopf->sortIndicatorSection() == spalte && kopf->sortIndicatorOrder() == Qt::AscendingOrder)
            return;
        if (t->rowCount() > 0)
            t->scrollToItem(t->item(0, spalte));
        QTest::mouseClick(kopf->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(kopf->sectionViewportPosition(spalte) + kopf->sectionSize(spalte) / 2,
                                 kopf->height() / 2));
    }
}

inline QStringList columnTexts(const QTableWidget *t, int spalte)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, spalte) ? t->item(r, spalte)->text() : QString());
    return out;
}

} // namespace TableClick
