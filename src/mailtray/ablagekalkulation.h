#pragma once

#include <QWidget>

#include "ui_ablagekalkulation.h"

class AblageFrame;
class QAction;

// Page 2 of the mail tray window: the player prices an order request and
// sends the offer into the out tray.
class AblageKalkulation : public QWidget, public Ui::AblageKalkulation
{
    Q_OBJECT

public:
    explicit AblageKalkulation(AblageFrame *owner);

    // Prepares the page for one request; a request no longer in the tray
    // (or no longer open for offers) is refused with a hint.
    void fillKalkulation(int anfrageNr);

    int vonStadt = -1;
    int nachStadt = -1;
    QAction *backAction = nullptr;
    AblageFrame *owner = nullptr;
    int anfrageNr = -1;
    int preis = 0;
    int transportkosten = 0;
    int sonderkosten = 0;

private slots:
    void onGewinnChanged();
    void onRouteButtonClicked();
    void onDispoButtonClicked();
    void onCalculatorButtonClicked();
    void onSendButtonClicked();

private:
    void verweigere(const QString &grund);
};
