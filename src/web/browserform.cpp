/*
 * Drives the in-game browser: bookmarks and buttons open site pages, and two buttons change the
 * zoom. Menu entries and toolbar buttons share the same onOpen slots, each of which creates a new
 * page and hands it to openPage(), the one place where the view's page is replaced. Most slots
 * choose at compile time between the real page and a placeholder, depending on the VELKOR_HAS
 * macros set beside the includes. The company's own site is chosen at run time by the state of its
 * homepage.
 */
#include "web/browserform.h"

#include "core/game.h"
#include "office/officeresources.h"
#include "web/baustellewebpage.h"
#include "web/frachtboersewebpage.h"
#include "web/rarurozezwebpage.h"
#include "web/webpage.h"
#include "web/webresources.h"

// Every site page.
#include "web/admigswebpage.h"
// Each macro stands directly under the include it vouches for. Take both out together and the
// matching slot compiles to the placeholder; removing the include alone would leave the slot
// naming an undeclared class.
#define VELKOR_HAS_ADMIGS 1
#include "web/charterwebpage.h"
#define VELKOR_HAS_CHARTER 1
#include "web/lkwhaendlerwebpage.h"
#define VELKOR_HAS_LKWHAENDLER 1
#include "web/autohaendlerwebpage.h"
#define VELKOR_HAS_AUTOHAENDLER 1
#include "finance/geschaeftsbankwebpage.h"
#define VELKOR_HAS_GESCHAEFTSBANK 1
#include "finance/privatbankwebpage.h"
#define VELKOR_HAS_PRIVATBANK 1
#include "web/onlineshopwebpage.h"
#define VELKOR_HAS_ONLINESHOP 1
#include "web/reisebuerowebpage.h"
#define VELKOR_HAS_REISEBUERO 1
#include "web/maklerwebpage.h"
#define VELKOR_HAS_MAKLER 1
#include "web/speditionwebpage.h"
#define VELKOR_HAS_SPEDITION 1
#include "web/speditionschlechtwebpage.h"
#define VELKOR_HAS_SPEDITIONSCHLECHT 1

#include <QIcon>
#include <QMenu>
#include <QtMath>

namespace {

const char *const MenuStyle =
    "QMenu { background-color: #E8E8E8; border: 1px solid black; margin: 0px; padding: 3px; }\n"
    "QMenu::item { color: black; background-color: transparent; padding: 2px 25px 2px 20px; border: 1px solid transparent; }\n"
    "QMenu::item:selected { color: white; background-color: #9C9C9C; }";

QIcon favIcon(const char *file)
{
    return QIcon(QStringLiteral(":/browser/browser/") + QLatin1String(file));
}

// One decimal, within the bounds: repeated steps of 0.1 do not drift past them.
double roundZoom(double f)
{
    // Example: 1.2000000000000002 becomes qRound(12.000000000000002) / 10.0 = 1.2, which is then
    // held between MinZoom and MaxZoom.
    return qBound(BrowserForm::MinZoom, qRound(f * 10.0) / 10.0, BrowserForm::MaxZoom);
}

} // namespace

BrowserForm::BrowserForm(QWidget *parent) : QFrame(parent, Qt::FramelessWindowHint)
{
    // Both run before setupUi() and the favIcon() calls, because icons with ":/" paths can load
    // only once their resources are registered.
    OfficeResources::init();
    WebResources::init();
    setupUi(this);
    // Starts hidden and is shown by the toggle button through onBookmarkToggleButtonChanged().
    m_bookmarkFrame->hide();

    // Created without a parent, and setMenu() does not take ownership, so the destructor has to
    // delete it.
    m_menu = new QMenu;
    m_menu->setStyleSheet(QLatin1String(MenuStyle));
    // Reused for every entry: each action is connected before the pointer is given the next one,
    // and the menu owns them all.
    QAction *a;
    a = m_menu->addAction(favIcon("favorit_admigs.png"), tr("ADMIGS"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenAdmigs);
    a = m_menu->addAction(favIcon("favorit_charter.png"), tr("Charterbörse"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenCharter);
    a = m_menu->addAction(favIcon("favorit_fracht.png"), tr("Frachtbörse"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenFrachtboerse);
    m_menu->addSeparator();
    a = m_menu->addAction(favIcon("favorit_zmk.png"), tr("Spedition"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenSpedition);
    a = m_menu->addAction(favIcon("favorit_lkwdealer.png"), tr("LKW Händler"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenLkwHaendler);
    a = m_menu->addAction(favIcon("favorit_geschaeftsbank.png"), tr("Geschäftsbank"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenGeschaeftsbank);
    m_menu->addSeparator();
    a = m_menu->addAction(favIcon("favorit_privatbank.png"), tr("Privatbank"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenPrivatbank);
    a = m_menu->addAction(favIcon("favorit_autohaendler.png"), tr("Autohändler"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenAutohaendler);
    a = m_menu->addAction(favIcon("favorit_onlineshop.png"), tr("Onlineshop"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenOnlineshop);
    a = m_menu->addAction(favIcon("favorit_reisebuero.png"), tr("Reisebüro"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenReisebuero);
    a = m_menu->addAction(favIcon("favorit_makler.png"), tr("Immobilienmakler"));
    connect(a, &QAction::triggered, this, &BrowserForm::onOpenMakler);
    m_bookmarkButton->setMenu(m_menu);

    connect(m_zoomInButton, &QPushButton::clicked, this, &BrowserForm::zoomIn);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &BrowserForm::zoomOut);
    // The home button leads to the company's site, the same slot as the menu's "Spedition" entry.
    connect(m_homeButton, &QPushButton::clicked, this, &BrowserForm::onOpenSpedition);
    connect(m_admigsButton, &QPushButton::clicked, this, &BrowserForm::onOpenAdmigs);
    connect(m_charterButton, &QPushButton::clicked, this, &BrowserForm::onOpenCharter);
    connect(m_frachtButton, &QPushButton::clicked, this, &BrowserForm::onOpenFrachtboerse);
    connect(m_lkwButton, &QPushButton::clicked, this, &BrowserForm::onOpenLkwHaendler);
    connect(m_geschaeftsbankButton, &QPushButton::clicked, this, &BrowserForm::onOpenGeschaeftsbank);
    connect(m_privatbankButton, &QPushButton::clicked, this, &BrowserForm::onOpenPrivatbank);
    connect(m_autoButton, &QPushButton::clicked, this, &BrowserForm::onOpenAutohaendler);
    connect(m_onlineshopButton, &QPushButton::clicked, this, &BrowserForm::onOpenOnlineshop);
    connect(m_reisebueroButton, &QPushButton::clicked, this, &BrowserForm::onOpenReisebuero);
    connect(m_immobilienButton, &QPushButton::clicked, this, &BrowserForm::onOpenMakler);
    connect(m_bookmarkToggleButton, &QPushButton::toggled, this,
            &BrowserForm::onBookmarkToggleButtonChanged);
}

BrowserForm::~BrowserForm()
{
    delete m_menu;
}

WebPage *BrowserForm::currentPage() const
{
    // Null when the view holds a page that is not a WebPage, so callers have to test the result.
    return qobject_cast<WebPage *>(m_webView->page());
}

void BrowserForm::zoomIn()
{
    const double f = m_webView->zoomFactor();
    // The margin of half a step absorbs rounding in the stored factor: a value 0.01 below MaxZoom
    // counts as the limit, and no further step is made.
    if (f < MaxZoom - 0.05)
        m_webView->setZoomFactor(roundZoom(f + 0.1));
}

void BrowserForm::zoomOut()
{
    const double f = m_webView->zoomFactor();
    // The same half-step margin at the lower end.
    if (f > MinZoom + 0.05)
        m_webView->setZoomFactor(roundZoom(f - 0.1));
}

void BrowserForm::openPage(WebPage *page)
{
    // The view deletes its previous page, which it owns as well.
    m_webView->setPage(page);
    // Gives the page to the view, so the next setPage() deletes it. It must be allocated with new
    // and not be deleted by the caller.
    page->setParent(m_webView);
}

void BrowserForm::openBaustelle(const QString &site)
{
    // Reached from the #else branches of the slots; the key ends up in the placeholder's address
    // and tells it which site to name.
    openPage(new BaustelleWebPage(site));
}

void BrowserForm::onOpenAdmigs()
{
#ifdef VELKOR_HAS_ADMIGS
    // A new page on each visit, so its forms are built again and entries from the last visit are
    // gone.
    openPage(new AdmigsWebPage);
#else
    openBaustelle(QStringLiteral("admigs"));
#endif
}

void BrowserForm::onOpenCharter()
{
#ifdef VELKOR_HAS_CHARTER
    openPage(new CharterWebPage);
#else
    openBaustelle(QStringLiteral("charter"));
#endif
}

void BrowserForm::onOpenFrachtboerse()
{
    // Has no macro and no placeholder: this page is included unconditionally, so the build needs
    // it.
    openPage(new FrachtboerseWebPage);
}

void BrowserForm::onOpenSpedition()
{
    // Without a running game the status counts as 0, so the home button still opens a page.
    const int status = Game::instance() ? Game::instance()->werbeagentur.homepageStatus : 0;
    switch (status) {
    case 0:
        // Unlike the other pages, this one is given the browser itself; openPage() makes the view
        // its parent afterwards.
        openPage(new RarurozezWebPage(this));
        break;
    case 1:
#ifdef VELKOR_HAS_SPEDITIONSCHLECHT
        openPage(new SpeditionSchlechtWebPage);
#else
        openBaustelle(QStringLiteral("spedition"));
#endif
        break;
    case 2:
#ifdef VELKOR_HAS_SPEDITION
        openPage(new SpeditionWebPage);
#else
        openBaustelle(QStringLiteral("spedition"));
#endif
        break;
    default:
        // An unknown status leaves the page shown now in place.
        break;
    }
}

void BrowserForm::onOpenLkwHaendler()
{
#ifdef VELKOR_HAS_LKWHAENDLER
    openPage(new LkwHaendlerWebPage);
#else
    // The key is plain text that the compiler cannot check, so it must match the one the
    // placeholder page uses.
    openBaustelle(QStringLiteral("lkwhaendler"));
#endif
}

void BrowserForm::onOpenAutohaendler()
{
#ifdef VELKOR_HAS_AUTOHAENDLER
    openPage(new AutohaendlerWebPage);
#else
    openBaustelle(QStringLiteral("autohaendler"));
#endif
}

void BrowserForm::onOpenGeschaeftsbank()
{
#ifdef VELKOR_HAS_GESCHAEFTSBANK
    // The two bank pages come from the finance folder but open like the web ones.
    openPage(new GeschaeftsbankWebPage);
#else
    openBaustelle(QStringLiteral("geschaeftsbank"));
#endif
}

void BrowserForm::onOpenPrivatbank()
{
#ifdef VELKOR_HAS_PRIVATBANK
    openPage(new PrivatbankWebPage);
#else
    openBaustelle(QStringLiteral("privatbank"));
#endif
}

void BrowserForm::onOpenOnlineshop()
{
#ifdef VELKOR_HAS_ONLINESHOP
    openPage(new OnlineshopWebPage);
#else
    openBaustelle(QStringLiteral("onlineshop"));
#endif
}

void BrowserForm::onOpenReisebuero()
{
#ifdef VELKOR_HAS_REISEBUERO
    openPage(new ReisebueroWebPage);
#else
    openBaustelle(QStringLiteral("reisebuero"));
#endif
}

void BrowserForm::onOpenMakler()
{
#ifdef VELKOR_HAS_MAKLER
    openPage(new MaklerWebPage);
#else
    openBaustelle(QStringLiteral("makler"));
#endif
}

void BrowserForm::onBookmarkToggleButtonChanged(bool checked)
{
    // Follows the button's checked state rather than flipping the frame, so the two cannot get out
    // of step.
    m_bookmarkFrame->setVisible(checked);
}
