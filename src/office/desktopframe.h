#pragma once

#include "office/deskpaneldrag.h"
#include "office/ondemandpart.h"
#include <QFrame>
#include <QImage>
#include <QPixmap>

#include <future>

#include "ui_desktopframe.h"

class GameForm;
class DesktopFrame;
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

// A page's form or window as other windows reach it: the page is built when
// first asked for (see DesktopFrame::ensurePage).
template <class T>
using DesktopPart = OnDemandPart<DesktopFrame, T>;

// The office computer: a monitor-shaped panel with nine application buttons,
// clock and date, a power and a maximise button, and a stack of the nine
// application windows, one shown at a time.
//
// The nine applications are not part of the office's first paint: they are
// built when something asks for one (a button, another window), or else
// before the simulation's first step, so that none misses a signal of the
// running clock. They are always built in page order (asking for page 3
// builds 0 to 3), which keeps the order of their connections.
class DesktopFrame : public QFrame, public Ui::DesktopFrame
{
    Q_OBJECT

public:
    static constexpr int EmptyPage = 9;
    static constexpr int Pages = 9;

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
    // Builds the pages up to and including this one.
    void ensurePage(int page) const;
    void ensurePart(int page) const { ensurePage(page); }
    // How many pages are built (0 to 9).
    int pagesBuilt() const { return m_built; }

    const DesktopPart<BrowserForm> browserForm{this, 0, &m_browserForm};
    const DesktopPart<DesktopWindow> browserWindow{this, 0, &m_windows[0]};
    const DesktopPart<MapForm> mapForm{this, 1, &m_mapForm};
    const DesktopPart<DesktopWindow> mapWindow{this, 1, &m_windows[1]};
    const DesktopPart<DispoForm> dispoForm{this, 2, &m_dispoForm};
    const DesktopPart<DesktopWindow> dispoWindow{this, 2, &m_windows[2]};
    const DesktopPart<FuhrparkForm> fuhrparkForm{this, 3, &m_fuhrparkForm};
    const DesktopPart<DesktopWindow> fuhrparkWindow{this, 3, &m_windows[3]};
    const DesktopPart<AuftragForm> auftragForm{this, 4, &m_auftragForm};
    const DesktopPart<DesktopWindow> auftragWindow{this, 4, &m_windows[4]};
    const DesktopPart<ReweForm> reweForm{this, 5, &m_reweForm};
    const DesktopPart<DesktopWindow> reweWindow{this, 5, &m_windows[5]};
    const DesktopPart<VerwaltungForm> verwaltungForm{this, 6, &m_verwaltungForm};
    const DesktopPart<DesktopWindow> verwaltungWindow{this, 6, &m_windows[6]};
    const DesktopPart<PersonalForm> personalForm{this, 7, &m_personalForm};
    const DesktopPart<DesktopWindow> personalWindow{this, 7, &m_windows[7]};
    const DesktopPart<StatistikForm> statistikForm{this, 8, &m_statistikForm};
    const DesktopPart<DesktopWindow> statistikWindow{this, 8, &m_windows[8]};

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

    void buildPage(int page);
    void buildAllPages();

    BrowserForm *m_browserForm = nullptr;
    MapForm *m_mapForm = nullptr;
    DispoForm *m_dispoForm = nullptr;
    FuhrparkForm *m_fuhrparkForm = nullptr;
    AuftragForm *m_auftragForm = nullptr;
    ReweForm *m_reweForm = nullptr;
    VerwaltungForm *m_verwaltungForm = nullptr;
    PersonalForm *m_personalForm = nullptr;
    StatistikForm *m_statistikForm = nullptr;
    DesktopWindow *m_windows[Pages] = {};
    // Stand-ins that keep the stack's page numbers until a page is built.
    QWidget *m_placeholders[Pages] = {};
    int m_built = 0;
    QMetaObject::Connection m_beforeStep;

    bool m_maximised = false;
    DeskPanelDrag m_drag;
    GameForm *m_gameForm;
    QPixmap m_background;
    std::future<QImage> m_backgroundImage;
};
