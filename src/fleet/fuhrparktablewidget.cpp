#include "fleet/fuhrparktablewidget.h"

#include <QDate>

#include <limits>

FuhrparkTableWidget::FuhrparkTableWidget(QWidget *parent) : QTableWidget(parent) {}

FuhrparkTableItem::FuhrparkTableItem(const QString &text) : QTableWidgetItem(text) {}

FuhrparkTableItem::FuhrparkTableItem(const QString &text, qint64 sortKey) : QTableWidgetItem(text)
{
    setData(SortRole, sortKey);
}

FuhrparkTableItem::FuhrparkTableItem(const QString &text, const QDate &sortKey) : QTableWidgetItem(text)
{
    // Null dates sort first.
    setData(SortRole, sortKey.isValid() ? sortKey.toJulianDay() : std::numeric_limits<qint64>::min());
}

bool FuhrparkTableItem::operator<(const QTableWidgetItem &other) const
{
    const QVariant a = data(SortRole);
    const QVariant b = other.data(SortRole);
    if (a.isValid() && b.isValid())
        return a.toLongLong() < b.toLongLong();
    return QTableWidgetItem::operator<(other);
}
