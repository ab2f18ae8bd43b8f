#pragma once

#include "ui_frachtboerseform.h"

#include <QWidget>

class FrachtboerseStartForm;
class FrachtboerseKaufenForm;
class FrachtboerseVerkaufenForm;
class FrachtboerseMitgliedschaftForm;

// The freight exchange's form embedded in its web page: welcome, buy, sell
// and membership pages in one stack.
class FrachtboerseForm : public QWidget, public Ui::FrachtboerseForm
{
    Q_OBJECT

public:
    enum Seite { Start = 0, Kaufen = 1, Verkaufen = 2, Mitgliedschaft = 3 };

    explicit FrachtboerseForm(QWidget *parent = nullptr);

    // Raises the membership fee to the dispatcher count (one tier per run)
    // and tells the player when it did.
    void adjustMitgliedschaft();

    FrachtboerseStartForm *startForm;
    FrachtboerseKaufenForm *kaufenForm;
    FrachtboerseVerkaufenForm *verkaufenForm;
    FrachtboerseMitgliedschaftForm *mitgliedschaftForm;

public slots:
    void onKaufenButtonClicked();
    void onVerkaufenButtonClicked();
    void onHomeButtonClicked();
    void onAnmeldeButtonClicked();
    void onOkButtonClicked();
};
