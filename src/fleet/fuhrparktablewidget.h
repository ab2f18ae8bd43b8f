#pragma once

#include <QTableWidget>

// The vehicle overview table of the fleet window.
class FuhrparkTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit FuhrparkTableWidget(QWidget *parent = nullptr);
};
