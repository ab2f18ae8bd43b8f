#pragma once

#include <QDate>
#include <QTableWidgetItem>
#include <QVariant>

// A table cell that sorts by a key of its own (a number or a date) instead
// of its text, so that "9" stands before "10" and dates run by the calendar.
class SortItem : public QTableWidgetItem
{
public:
    static constexpr int KeyRole = Qt::UserRole + 1;

    SortItem(const QString &text, const QVariant &key) : QTableWidgetItem(text) { setData(KeyRole, key); }

    bool operator<(const QTableWidgetItem &other) const override
    {
        const QVariant a = data(KeyRole);
        const QVariant b = other.data(KeyRole);
        if (a.type() == QVariant::Date && b.type() == QVariant::Date)
            return a.toDate() < b.toDate();
        if (a.isValid() && b.isValid())
            return a.toLongLong() < b.toLongLong();
        return QTableWidgetItem::operator<(other);
    }
};
