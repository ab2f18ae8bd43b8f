#pragma once

#include "office/deskpaneldrag.h"
#include <QFrame>
#include <QPixmap>

#include "ui_desktopframe.h"

class GameForm;
class DesktopWindow;
class QPushButton;
class BrowserForm;
class MapForm;
class DispoForm;
class FuhrparkForm;
class AuftragForm;
class ReweForm;
class VerwaltungForm;
class PersonalForm;
class StatistikForm;

// The office computer: a monitor-shaped panel with nine application buttons,
// clock and date, a power and a maximise button, and a stack of the nine
// application windows, one shown at a time.
class DesktopFrame : public QFrame, public Ui::DesktopFrame
{
    Q_OBJECT

public:
    static constexpr int EmptyPage = 9;

    explicit DesktopFrame(GameForm *parent);
    ~DesktopFrame() override;

    void applyScreenSize(QWidget *screen);
    void showDispoPage();
    void showKartePage();

    bool isMaximised() const { return m_maximised; }
    // The application window of page 0..8.
    DesktopWindow *window(int page) const;
    // Buttons of the nine pages, in page order.
    QPushButton *appButton(int page) const;

    BrowserForm *browserForm;
    DesktopWindow *browserWindow;
    MapForm *mapForm;
    DesktopWindow *mapWindow;
    DispoForm *dispoForm;
    DesktopWindow *dispoWindow;
    FuhrparkForm *fuhrparkForm;
    DesktopWindow *fuhrparkWindow;
    AuftragForm *auftragForm;
    DesktopWindow *auftragWindow;
    ReweForm *reweForm;
    DesktopWindow *reweWindow;
    VerwaltungForm *verwaltungForm;
    DesktopWindow *verwaltungWindow;
    PersonalForm *personalForm;
    DesktopWindow *personalWindow;
    StatistikForm *statistikForm;
    DesktopWindow *statistikWindow;

    QPushButton *m_offButton;
    QPushButton *m_maxButton;

signals:
    void signalEntered();

public slots:
    void onBrowserButtonClicked();
    void onKarteButtonClicked();
    void onDispoButtonClicked();
    void onFuhrparkButtonClicked();
    void onAuftragButtonClicked();
    void onReweButtonClicked();
    void onVerwaltungButtonClicked();
    void onPersonalButtonClicked();
    void onStatistikButtonClicked();
    void onOffButtonClicked();
    void onMaxButtonClicked();
    void onTimeChanged();

protected:
    void enterEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Steps shared by the nine buttons: leave dispatch, refresh, switch, show, tutorial.
    void bringUp(int page, bool refreshAlways = false, bool refresh = true);
    void refreshPage(int page);
    void setMaxButtonLook();

    bool m_maximised = false;
    DeskPanelDrag m_drag;
    GameForm *m_gameForm;
    QPixmap m_background;
};
