#pragma once

#include "office/deskpaneldrag.h"
#include <QFrame>
#include <QPoint>

#include "ui_pdaframe.h"

class GameForm;
class PdaMainmenu;
class PdaKalender;
class PdaRechner;
class PdaNotes;

// The handheld organiser on the office desk: a device picture with a display
// showing one page (menu, calendar, calculator, notes), hardware buttons,
// dragging, and the appointment alarm.
class PdaFrame : public QFrame, public Ui::PdaFrame
{
    Q_OBJECT

public:
    enum Seite { SeiteMenu = 0, SeiteKalender = 1, SeiteRechner = 2, SeiteNotizen = 3 };

    explicit PdaFrame(QWidget *parent);

    // The offer calculation opens the calculator directly.
    void showRechner();

    QTimer *alarmTimer() const;

    PdaMainmenu *mainmenu = nullptr;
    PdaKalender *kalender = nullptr;
    PdaRechner *rechner = nullptr;
    PdaNotes *notes = nullptr;

signals:
    // The pointer entered the organiser; the office clears its highlight.
    void signalEntered();

public slots:
    void onKalenderButtonClicked();
    void onRechnerButtonClicked();
    void onNotesButtonClicked();
    void onCloseButtonClicked();
    void onKorbButtonClicked();
    void onUpButtonClicked();
    void onDownButtonClicked();
    void onLeftButtonClicked();
    void onRightButtonClicked();
    // One alarm phase, run by the model's alarm timer.
    void beepPda();

protected:
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void repaintOffice();
    void scrollSeite(int schritte);

    QWidget *m_office = nullptr;
    DeskPanelDrag m_drag;
};
