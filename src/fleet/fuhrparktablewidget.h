#pragma once

#include <QTableWidget>
#include <QTableWidgetItem>

// The vehicle overview table of the fleet window.
class FuhrparkTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit FuhrparkTableWidget(QWidget *parent = nullptr);
};

// A table cell that sorts by a key of its own (a number or a date) when it
// has one, so "9 km" sorts before "10 km" and dates by the calendar.
class FuhrparkTableItem : public QTableWidgetItem
{
public:
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit FuhrparkTableItem(const QString &text);
    FuhrparkTableItem(const QString &text, qint64 sortKey);
    FuhrparkTableItem(const QString &text, const QDate &sortKey);

    bool operator<(const QTableWidgetItem &other) const override;
};
