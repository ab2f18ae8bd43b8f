#pragma once

#include "office/deskpaneldrag.h"
#include <QDateTime>
#include <QFrame>

#include "ui_clockframe.h"

class GameForm;

// The office's wall clock: weekday, date and time of the game, and the
// fast-forward by days, weeks and hours.
class ClockFrame : public QFrame, public Ui::ClockFrame
{
    Q_OBJECT

public:
    explicit ClockFrame(GameForm *parent);

    // Where a fast-forward from `from` by w weeks, d days and h hours ends.
    static QDateTime targetFrom(const QDateTime &from, int wochen, int tage, int stunden);
    QDateTime target() const;

signals:
    void signalEntered();

public slots:
    void onTimeChanged();
    void onDayChanged();
    void onForwardButtonClicked();
    void onVorspulenButtonClicked();
    void onCloseButtonClicked();
    void onWochenSpinBoxValueChanged(int);
    void onTageSpinBoxValueChanged(int);
    void onStundenSpinBoxValueChanged(int);

protected:
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showTarget();

    DeskPanelDrag m_drag;
    GameForm *m_gameForm;
};
