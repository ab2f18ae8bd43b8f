#pragma once

#include "office/deskpaneldrag.h"
#include <QFrame>

#include "ui_ablageframe.h"

class GameForm;
class AblageUebersicht;
class AblageContent;
class AblageKalkulation;

// The mail tray window: a frameless panel on the office screen stacking the
// overview, the letter viewer and the offer calculation.
class AblageFrame : public QFrame, public Ui::AblageFrame
{
    Q_OBJECT

public:
    // Filter bits of the overview.
    enum Filter : int {
        FilterAnfragen = 1,
        FilterAngebote = 2,
        FilterBestaetigungen = 4,
        FilterAbsagen = 8,
        FilterBewerbungen = 16,
        FilterSonstiges = 32,
        FilterRechnungen = 64,
        FilterAlle = 127,
    };

    explicit AblageFrame(QWidget *parent);

    // 0 overview, 1 letter viewer, 2 offer calculation.
    void setCurrentPage(int page);
    // Refills the overview table from the tray.
    void updateTabelle();

    int filterMaske = FilterAlle;
    GameForm *gameForm = nullptr;
    AblageUebersicht *uebersicht = nullptr;
    AblageContent *content = nullptr;
    AblageKalkulation *kalkulation = nullptr;

signals:
    // The pointer entered the panel; the in-game screen clears its hover.
    void signalEntered();
    // "Anrufen" on a job application (the index of the application in the
    // tray's list), after the office's telephone was asked to call. The
    // call itself is made by the viewer; do not connect it a second time.
    void signalBewerberAnrufen(int bewerbungId);

public slots:
    void onDataChanged();
    void onShowButtonClicked();
    void onBackButtonClicked();
    void onDeleteButtonClicked();
    void onDeleteAllButtonClicked();
    void updateClose();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;

private:
    void setHasDocs();
    DeskPanelDrag m_drag;
};
