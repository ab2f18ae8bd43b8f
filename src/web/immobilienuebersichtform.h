#pragma once

#include "ui_immobilienuebersichtform.h"

#include <QWidget>

// The estate agent's list of the homes for sale, filtered by category.
class ImmobilienUebersichtForm : public QWidget, public Ui::ImmobilienUebersichtForm
{
    Q_OBJECT

public:
    explicit ImmobilienUebersichtForm(QWidget *parent = nullptr);

public slots:
    // -1 lists every category.
    void updateImmobilien(int kategorie);
    void onCurrentIndexChanged(int index);
    void updateKontostand();
};
