#pragma once

#include <QFrame>

#include "ui_browserform.h"

class QMenu;
class WebPage;

// The office computer's web browser "RaruRozez": a black tool bar, the
// favourites menu and bar, and a web view showing one in-game site at a
// time. Every visit builds a fresh site page, owned by the view.
class BrowserForm : public QFrame, public Ui::BrowserForm
{
    Q_OBJECT

public:
    explicit BrowserForm(QWidget *parent = nullptr);
    ~BrowserForm() override;

    // Zoom steps of 0.1 between these bounds.
    static constexpr double MinZoom = 0.5;
    static constexpr double MaxZoom = 1.5;

    QMenu *bookmarkMenu() const { return m_menu; }
    // The site page the view shows (nullptr before the first visit).
    WebPage *currentPage() const;

public slots:
    void zoomIn();
    void zoomOut();
    void onOpenAdmigs();
    void onOpenCharter();
    void onOpenFrachtboerse();
    void onOpenSpedition();
    void onOpenLkwHaendler();
    void onOpenAutohaendler();
    void onOpenGeschaeftsbank();
    void onOpenPrivatbank();
    void onOpenOnlineshop();
    void onOpenReisebuero();
    void onOpenMakler();
    void onBookmarkToggleButtonChanged(bool checked);

private:
    void openPage(WebPage *page);
    // A site not in this build: the local page saying it is being built.
    void openBaustelle(const QString &site);

    QMenu *m_menu;
};
