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

// The hover picture's name depends on the button: "icon_off" gives icon_off_hover.png, "icon_max"
// gives icon_max_hovered.png. Each %1 in the text is replaced by the base name.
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
    // Runs before anything below asks for a ":/" path.
    OfficeResources::init();
    setupUi(this);
    hide();
    // Decoded meanwhile on another thread: the office's first paint does
    // not show the computer.
    m_backgroundImage = std::async(std::launch::async,
                                   [] { return QImage(QStringLiteral(":/desktop/desktop/background.png")); });

    // Stand-ins for the nine applications; the designer's two empty pages
    // become pages 9 and 10.
    for (int i = 0; i < Pages; ++i) {
        m_placeholders[i] = new QWidget;
        m_stackedWidget->insertWidget(i, m_placeholders[i]);
    }
    // Page 9 is none of the applications, so the first click on any button counts as a page change
    // in bringUp().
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

    if (Game *g = Game::instance()) {
        connect(g, &Game::signalTimeChanged, this, &DesktopFrame::onTimeChanged);
        // The handle is kept so that ensurePage() can drop the connection once all nine pages are
        // built.
        m_beforeStep = connect(g, &Game::signalBeforeStep, this, &DesktopFrame::buildAllPages);
    }
    // The labels keep the form's texts until the first clock tick.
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

// If no paint has fetched the background yet, destroying the future from std::async waits for the
// loading thread to finish.
DesktopFrame::~DesktopFrame() = default;

void DesktopFrame::buildPage(int page)
{
    QWidget *form = nullptr;
    switch (page) {
    case 0:
        form = m_browserForm = new BrowserForm;
        break;
    case 1:
        form = m_mapForm = new MapForm;
        break;
    case 2:
        form = m_dispoForm = new DispoForm;
        break;
    case 3:
        form = m_fuhrparkForm = new FuhrparkForm;
        break;
    case 4:
        form = m_auftragForm = new AuftragForm;
        break;
    case 5:
        form = m_reweForm = new ReweForm;
        break;
    case 6:
        form = m_verwaltungForm = new VerwaltungForm;
        break;
    case 7:
        form = m_personalForm = new PersonalForm;
        break;
    default:
        form = m_statistikForm = new StatistikForm;
        break;
    }
    // The window copies the form's title and icon here, so the form's constructor must have set
    // them. With Closable alone it can be neither dragged nor resized inside the panel.
    m_windows[page] = new DesktopWindow(this, form, DesktopWindowFlags::Closable);
    // The window takes its stand-in's place; the page shown stays the same.
    QWidget *current = m_stackedWidget->currentWidget();
    QWidget *placeholder = m_placeholders[page];
    m_placeholders[page] = nullptr;
    // Removing the page on display makes the stack choose another one, which is why the current
    // page was saved first. The window goes in at the same index, so the numbers of the other
    // pages do not shift.
    m_stackedWidget->removeWidget(placeholder);
    m_stackedWidget->insertWidget(page, m_windows[page]);
    m_stackedWidget->setCurrentWidget(current == placeholder ? m_windows[page] : current);
    delete placeholder;
}

// Const so that const accessors such as window() can build on demand. Example: with two pages
// built, asking for page 4 builds 2, 3 and 4; asking for page 1 builds nothing.
void DesktopFrame::ensurePage(int page) const
{
    auto *self = const_cast<DesktopFrame *>(this);
    while (self->m_built <= page && self->m_built < Pages) {
        // Counted first: a form's constructor may already ask for itself.
        const int next = self->m_built++;
        self->buildPage(next);
    }
    // With the last page counted, the step signal has no more work to do here. Disconnecting
    // clears the handle, so later calls skip this.
    if (m_built == Pages && m_beforeStep)
        disconnect(self->m_beforeStep);
}

void DesktopFrame::buildAllPages()
{
    ensurePage(Pages - 1);
}

DesktopWindow *DesktopFrame::window(int page) const
{
    if (page < 0 || page >= Pages)
        return nullptr;
    // Asking for a window builds it and the pages before it. While the page's own form is still
    // being constructed the result is null, because the page is already counted but its window not
    // yet stored.
    ensurePage(page);
    return m_windows[page];
}

QPushButton *DesktopFrame::appButton(int page) const
{
    // Same order as the cases in buildPage(); a button moved here would stand for the wrong page.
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
    // The button's look follows m_maximised even when there is no screen to measure against.
    setMaxButtonLook();
    if (!screen)
        return;
    if (m_maximised)
        setRelativeGeometry(this, screen, 0.97, 0.97);
    else
        setRelativeGeometryMax(this, screen, 0.97, 0.97, 1158, 864);
}

// Brings a page's data up to date through the form's own method. Page 8 has no case, matching its
// button, which asks for no refresh.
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

// Common path of the nine buttons. refreshAlways also refreshes a page that is already in front,
// as page 7 wants; refresh = false leaves the data alone, as page 8 wants.
void DesktopFrame::bringUp(int page, bool refreshAlways, bool refresh)
{
    ensurePage(page);
    // Dispatch is told to leave while it is still the current page, before the stack switches away
    // from it.
    if (m_stackedWidget->currentIndex() == 2 && page != 2)
        dispoForm->leaveDispo();
    if (m_stackedWidget->currentIndex() != page || refreshAlways) {
        if (refresh)
            refreshPage(page);
        if (page == 0)
            window(0)->show();
        m_stackedWidget->setCurrentIndex(page);
    }
    // Closing a window hides it but leaves its page current, so a click on the same button has to
    // show it again. isHidden() asks for that explicit hiding, not for whether the whole panel is
    // visible.
    if (window(page)->isHidden())
        window(page)->show();
    // The tutorial pages of the applications follow the page numbers: page 0 shows 9, dispatch on
    // page 2 shows 11, page 8 shows 17.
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
    // Checking m_built first keeps switching off from building the dispatch page. The current page
    // is kept, so the computer comes back with the same one.
    if (m_stackedWidget->currentIndex() == 2 && m_built > 2)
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

// Opens dispatch without a button click: unlike bringUp(), it neither refreshes the form nor shows
// a tutorial page, but it does show and raise the panel.
void DesktopFrame::showDispoPage()
{
    ensurePage(2);
    m_stackedWidget->setCurrentIndex(2);
    if (isHidden())
        show();
    raise();
    if (dispoWindow->isHidden())
        dispoWindow->show();
}

void DesktopFrame::showKartePage()
{
    ensurePage(1);
    m_stackedWidget->setCurrentIndex(1);
    if (isHidden())
        show();
    raise();
    if (mapWindow->isHidden())
        mapWindow->show();
    // Refreshed last, when page and panel are already shown; bringUp() refreshes before it
    // switches.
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
        // The painter lives in its own block so that it has ended before QFrame::paintEvent()
        // paints on the same widget.
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Leaves room for the bezel: a panel of 1158 by 864 gets a picture area of 1098 by 794.
        const QRect inner = rect().adjusted(30, 30, -30, -40);
        // The first paint fetches the picture, waiting if it is still being decoded. get() empties
        // the future, so later paints skip this and reuse m_background. The thread delivers a
        // QImage because a QPixmap belongs to the GUI thread.
        if (m_backgroundImage.valid())
            m_background = QPixmap::fromImage(m_backgroundImage.get());
        if (!m_background.isNull())
            p.drawPixmap(inner, m_background);
    }
    // The style sheet draws the bezel around it.
    QFrame::paintEvent(event);
}

void DesktopFrame::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Both buttons lie outside any layout and are placed by hand. At 1158 by 864 the 35 pixel
    // power button goes to (561, 828), centred at the bottom, and the maximise button to (1101,
    // 1).
    m_offButton->move(width() / 2 - 18, height() - 36);
    m_maxButton->move(width() - 57, 1);
}
