#pragma once

#include "ui_routenanzeigeform.h"

#include <QWidget>

struct Route;

// The route display inside the map window: start and goal city, and the
// cities along the computed route with the summed distance and toll.
class RoutenanzeigeForm : public QWidget, public Ui::RoutenanzeigeForm
{
    Q_OBJECT

public:
    explicit RoutenanzeigeForm(QWidget *parent = nullptr);

    // One row for the start and one per link that ends in a city. Expects a
    // route with at least one link.
    void updateTable(const Route &route);

    // Selects the first item whose data is the city id; false (selection
    // kept) when there is none.
    static bool selectCity(QComboBox *combo, int stadtId);
};
