#include "office/desktopframe.h"

#include "company/personalform.h"
#include "company/verwaltungform.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "dispatch/dispoform.h"
#include "finance/reweform.h"
#include "finance/statistikform.h"
#include "fleet/fuhrparkform.h"
#include "office/desktopwindow.h"
#include "office/gameform.h"
#include "office/officeresources.h"
#include "orders/auftragform.h"
#include "routing/mapform.h"
#include "web/browserform.h"

#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

QString buttonStyle(const QString &base)
{
    return QStringLiteral("QPushButton { border: none; background: transparent; border-image: url(:/desktop/desktop/%1_normal.png); }"
                          "QPushButton:hover { border-image: url(:/desktop/desktop/%1_hover%2.png); }"
                          "QPushButton:pressed { border-image: url(:/desktop/desktop/%1_pressed.png); }")
        .arg(base, base == QLatin1String("icon_off") ? QString() : QStringLiteral("ed"));
}

} // namespace

DesktopFrame::DesktopFrame(GameForm *parent) : QFrame(parent), m_gameForm(parent)
{
    OfficeResources::init();
    setupUi(this);
    hide();
    m_background = QPixmap(QStringLiteral(":/desktop/desktop/background.png"));

    // The order of the constructors is the order of their connections.
    browserForm = new BrowserForm;
    mapForm = new MapForm;
    dispoForm = new DispoForm;
    fuhrparkForm = new FuhrparkForm;
    auftragForm = new AuftragForm;
    reweForm = new ReweForm;
    verwaltungForm = new VerwaltungForm;
    personalForm = new PersonalForm;
    statistikForm = new StatistikForm;

    const int flags = DesktopWindowFlags::Closable;
    browserWindow = new DesktopWindow(this, browserForm, flags);
    mapWindow = new DesktopWindow(this, mapForm, flags);
    dispoWindow = new DesktopWindow(this, dispoForm, flags);
    fuhrparkWindow = new DesktopWindow(this, fuhrparkForm, flags);
    auftragWindow = new DesktopWindow(this, auftragForm, flags);
    reweWindow = new DesktopWindow(this, reweForm, flags);
    verwaltungWindow = new DesktopWindow(this, verwaltungForm, flags);
    personalWindow = new DesktopWindow(this, personalForm, flags);
    statistikWindow = new DesktopWindow(this, statistikForm, flags);

    // The designer's two empty pages become pages 9 and 10.
    const DesktopWindow *windows[9] = {browserWindow, mapWindow, dispoWindow,
                                       fuhrparkWindow, auftragWindow, reweWindow,
                                       verwaltungWindow, personalWindow, statistikWindow};
    for (int i = 0; i < 9; ++i)
        m_stackedWidget->insertWidget(i, const_cast<DesktopWindow *>(windows[i]));
    m_stackedWidget->setCurrentIndex(EmptyPage);

    loadStyleSheet(QStringLiteral(":/styles/styles/oceanblue/style.qss"), this);

    m_offButton = new QPushButton(this);
    m_offButton->setFixedSize(35, 35);
    m_offButton->setFocusPolicy(Qt::NoFocus);
    m_offButton->setToolTip(QStringLiteral("Schließt den Computer"));
    m_offButton->setStyleSheet(buttonStyle(QStringLiteral("icon_off")));
    m_maxButton = new QPushButton(this);
    m_maxButton->setFixedSize(25, 25);
    m_maxButton->setFocusPolicy(Qt::NoFocus);
    setMaxButtonLook();

    if (Game *g = Game::instance())
        connect(g, &Game::signalTimeChanged, this, &DesktopFrame::onTimeChanged);
    // The form's placeholder time must not show until the first tick.
    onTimeChanged();
    if (parent)
        connect(this, &DesktopFrame::signalEntered, parent, &GameForm::onClearCollision);
    connect(m_browserButton, &QPushButton::clicked, this, &DesktopFrame::onBrowserButtonClicked);
    connect(m_karteButton, &QPushButton::clicked, this, &DesktopFrame::onKarteButtonClicked);
    connect(m_dispoButton, &QPushButton::clicked, this, &DesktopFrame::onDispoButtonClicked);
    connect(m_fuhrparkButton, &QPushButton::clicked, this, &DesktopFrame::onFuhrparkButtonClicked);
    connect(m_auftragButton, &QPushButton::clicked, this, &DesktopFrame::onAuftragButtonClicked);
    connect(m_reweButton, &QPushButton::clicked, this, &DesktopFrame::onReweButtonClicked);
    connect(m_verwaltungButton, &QPushButton::clicked, this, &DesktopFrame::onVerwaltungButtonClicked);
    connect(m_personalButton, &QPushButton::clicked, this, &DesktopFrame::onPersonalButtonClicked);
    connect(m_statistikButton, &QPushButton::clicked, this, &DesktopFrame::onStatistikButtonClicked);
    connect(m_offButton, &QPushButton::clicked, this, &DesktopFrame::onOffButtonClicked);
    connect(m_maxButton, &QPushButton::clicked, this, &DesktopFrame::onMaxButtonClicked);
}

DesktopFrame::~DesktopFrame() = default;

DesktopWindow *DesktopFrame::window(int page) const
{
    DesktopWindow *windows[9] = {browserWindow, mapWindow,        dispoWindow,
                                 fuhrparkWindow, auftragWindow,   reweWindow,
                                 verwaltungWindow, personalWindow, statistikWindow};
    return page >= 0 && page < 9 ? windows[page] : nullptr;
}

QPushButton *DesktopFrame::appButton(int page) const
{
    QPushButton *buttons[9] = {m_browserButton,  m_karteButton,      m_dispoButton,
                               m_fuhrparkButton, m_auftragButton,    m_reweButton,
                               m_verwaltungButton, m_personalButton, m_statistikButton};
    return page >= 0 && page < 9 ? buttons[page] : nullptr;
}

void DesktopFrame::setMaxButtonLook()
{
    const QString base = m_maximised ? QStringLiteral("icon_min") : QStringLiteral("icon_max");
    m_maxButton->setStyleSheet(buttonStyle(base));
    m_maxButton->setToolTip(m_maximised ? QStringLiteral("Stellt die Bildschirmgröße wieder her")
                                        : QStringLiteral("Maximiert den Bildschirm"));
}

void DesktopFrame::applyScreenSize(QWidget *screen)
{
    setMaxButtonLook();
    if (!screen)
        return;
    if (m_maximised)
        setRelativeGeometry(this, screen, 0.97, 0.97);
    else
        setRelativeGeometryMax(this, screen, 0.97, 0.97, 1158, 864);
}

void DesktopFrame::refreshPage(int page)
{
    switch (page) {
    case 0:
        browserForm->onOpenSpedition();
        break;
    case 1:
        mapForm->updateFilialenGespanne();
        break;
    case 2:
        dispoForm->refresh();
        break;
    case 3:
        fuhrparkForm->refresh();
        break;
    case 4:
        auftragForm->refresh();
        break;
    case 5:
        reweForm->onDataChanged();
        break;
    case 6:
        verwaltungForm->updateAnzeige();
        break;
    case 7:
        personalForm->updateAnzeige();
        break;
    default:
        break;
    }
}

void DesktopFrame::bringUp(int page, bool refreshAlways, bool refresh)
{
    if (m_stackedWidget->currentIndex() == 2 && page != 2)
        dispoForm->leaveDispo();
    if (m_stackedWidget->currentIndex() != page || refreshAlways) {
        if (refresh)
            refreshPage(page);
        if (page == 0)
            window(0)->show();
        m_stackedWidget->setCurrentIndex(page);
    }
    if (window(page)->isHidden())
        window(page)->show();
    if (m_gameForm)
        m_gameForm->showTutorial(9 + page);
}

void DesktopFrame::onBrowserButtonClicked() { bringUp(0); }
void DesktopFrame::onKarteButtonClicked() { bringUp(1); }
void DesktopFrame::onDispoButtonClicked() { bringUp(2); }
void DesktopFrame::onFuhrparkButtonClicked() { bringUp(3); }
void DesktopFrame::onAuftragButtonClicked() { bringUp(4); }
void DesktopFrame::onReweButtonClicked() { bringUp(5); }
void DesktopFrame::onVerwaltungButtonClicked() { bringUp(6); }
void DesktopFrame::onPersonalButtonClicked() { bringUp(7, true); }
void DesktopFrame::onStatistikButtonClicked() { bringUp(8, false, false); }

void DesktopFrame::onOffButtonClicked()
{
    if (m_stackedWidget->currentIndex() == 2)
        dispoForm->leaveDispo();
    hide();
}

void DesktopFrame::onMaxButtonClicked()
{
    m_maximised = !m_maximised;
    applyScreenSize(parentWidget());
}

void DesktopFrame::onTimeChanged()
{
    if (Game *g = Game::instance()) {
        m_clockLabel->setText(g->uhrzeit.toString(QStringLiteral("hh:mm")));
        m_dateLabel->setText(g->datum.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

void DesktopFrame::showDispoPage()
{
    m_stackedWidget->setCurrentIndex(2);
    if (isHidden())
        show();
    raise();
    if (dispoWindow->isHidden())
        dispoWindow->show();
}

void DesktopFrame::showKartePage()
{
    m_stackedWidget->setCurrentIndex(1);
    if (isHidden())
        show();
    raise();
    if (mapWindow->isHidden())
        mapWindow->show();
    refreshPage(1);
}

void DesktopFrame::enterEvent(QEvent *event)
{
    emit signalEntered();
    QFrame::enterEvent(event);
}

void DesktopFrame::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(this, event);
}

void DesktopFrame::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void DesktopFrame::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.release();
}

void DesktopFrame::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect inner = rect().adjusted(30, 30, -30, -40);
        if (!m_background.isNull())
            p.drawPixmap(inner, m_background);
    }
    // The style sheet draws the bezel around it.
    QFrame::paintEvent(event);
}

void DesktopFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_offButton->move(width() / 2 - 18, height() - 36);
    m_maxButton->move(width() - 57, 1);
}
