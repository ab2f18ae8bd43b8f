#include "fleet/fuhrparkform.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "dispatch/yesnomessagebox.h"
#include "fleet/fuhrparkanzeige.h"
#include "fleet/fuhrparktablewidget.h"
#include "fleet/gespannstatus.h"
#include "fleet/lkwkategorie.h"
#include "fleet/lkwversicherungform.h"
#include "fleet/lkwzuweisenform.h"
#include "office/desktopwindow.h"
#include "office/officeresources.h"
#include "orders/simplemessagebox.h"
#include "platform/locale.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QSet>
#include <QStyle>

static void initFleetArt()
{
    Q_INIT_RESOURCE(fleet_art);
}

namespace {

using namespace FuhrparkAnzeige;

const QString NichtZugewiesen = QStringLiteral("nicht zugewiesen");

// One refill of a table: the player's sort is kept, sorting is off while the
// rows are written in ascending id order, and the row count is exact.
class Refill
{
public:
    Refill(QTableWidget *table, int hoechstens) : m_table(table)
    {
        m_spalte = table->horizontalHeader()->sortIndicatorSection();
        m_ordnung = table->horizontalHeader()->sortIndicatorOrder();
        table->clearContents();
        table->setSortingEnabled(false);
        table->setRowCount(hoechstens);
    }
    ~Refill()
    {
        m_table->setRowCount(zeilen);
        // Switching sorting on sorts once, by the indicator.
        m_table->horizontalHeader()->setSortIndicator(m_spalte, m_ordnung);
        m_table->setSortingEnabled(true);
    }
    int zeilen = 0;

private:
    QTableWidget *m_table;
    int m_spalte;
    Qt::SortOrder m_ordnung;
};

// Items are complete before they enter the table: every change of an item
// in a table is signalled to the view.
QTableWidgetItem *put(QTableWidget *t, int row, int col, QTableWidgetItem *item, bool centred,
                      const QColor &farbe = QColor(), const QIcon &icon = QIcon())
{
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    if (farbe.isValid())
        item->setForeground(QBrush(farbe));
    if (!icon.isNull())
        item->setIcon(icon);
    t->setItem(row, col, item);
    return item;
}

QTableWidgetItem *text(QTableWidget *t, int row, int col, const QString &s, bool centred,
                       const QColor &farbe = QColor(), const QIcon &icon = QIcon())
{
    return put(t, row, col, new FuhrparkTableItem(s), centred, farbe, icon);
}

QTableWidgetItem *zahl(QTableWidget *t, int row, int col, qint64 wert, const QString &format, bool centred,
                       const QColor &farbe = QColor())
{
    return put(t, row, col, new FuhrparkTableItem(format.arg(wert), wert), centred, farbe);
}

QTableWidgetItem *ersteZelle(QTableWidget *t, int row, const QString &s, int id, const QIcon &icon, bool centred)
{
    auto *item = new FuhrparkTableItem(s);
    item->setData(Qt::UserRole, id);
    return put(t, row, 0, item, centred, QColor(), icon);
}

const Lkw *findLkw(int id)
{
    if (!game)
        return nullptr;
    const auto l = game->fuhrpark.lkws.constFind(id);
    return l == game->fuhrpark.lkws.constEnd() ? nullptr : &l.value();
}

const Gespann *findGespann(int id)
{
    if (!game)
        return nullptr;
    const auto g = game->fuhrpark.gespanne.constFind(id);
    return g == game->fuhrpark.gespanne.constEnd() ? nullptr : &g.value();
}

// Fits every column to its header and cells, as resizeColumnsToContents
// does, but measures each distinct text once: a large fleet repeats most of
// its texts, and laying out every cell anew costs most of a refresh.
void fitColumns(QTableWidget *t)
{
    const QFontMetrics fm(t->font());
    const int rand = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 4;
    const int iconBreite = t->iconSize().width() + 4;
    QHash<QString, int> breiten;
    QHeaderView *h = t->horizontalHeader();
    for (int c = 0; c < t->columnCount(); ++c) {
        int w = h->sectionSizeHint(c);
        for (int r = 0; r < t->rowCount(); ++r) {
            const QTableWidgetItem *item = t->item(r, c);
            if (!item)
                continue;
            const QString s = item->text();
            auto it = breiten.constFind(s);
            if (it == breiten.constEnd())
                it = breiten.insert(s, fm.horizontalAdvance(s));
            w = qMax(w, it.value() + rand + (item->icon().isNull() ? 0 : iconBreite));
        }
        h->resizeSection(c, w);
    }
}

void configureTable(QTableWidget *t)
{
    t->setIconSize(QSize(32, 16));
    // Cells are one line; measuring wrapped text costs most of a refill.
    t->setWordWrap(false);
    // Rows are filled in ascending id order; the first sort keeps that.
    t->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
}

} // namespace

FuhrparkForm::FuhrparkForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    static bool artLoaded = false;
    if (!artLoaded) {
        artLoaded = true;
        initFleetArt();
    }
    setupUi(this);
    setWindowTitle(QStringLiteral("Fuhrpark"));
    setWindowIcon(QIcon(QStringLiteral(":/desktop/desktop/icon_fuhrpark_small.png")));
    // The shared style sets the current tab in bold and pads buttons for wider
    // captions than the fixed 75 pixels of the group boxes' buttons.
    setStyleSheet(styleSheet()
                  + QStringLiteral("QTabBar::tab { min-width: 80px; }\n"
                                   "QGroupBox QPushButton { padding: 0px; border-width: 5px; font-size: 11px; }\n"));
    m_tabWidget->setCurrentIndex(0);
    for (QTableWidget *t : {static_cast<QTableWidget *>(m_fuhrparkTable), m_gliederzugTable, m_gliederzugAnhaengerTable,
                            m_sattelzugTable, m_sattelzugAnhaengerTable, m_fahrzeugeTable, m_fahrerTable,
                            m_gespannTable, m_disponentenTable})
        configureTable(t);
    // Plates with their icon fit on one line.
    m_gliederzugAnhaengerTable->horizontalHeader()->setDefaultSectionSize(130);
    m_sattelzugAnhaengerTable->horizontalHeader()->setDefaultSectionSize(130);

    wartungWarnungBox = new SimpleMessageBox;
    wartungWarnungWindow = makeWindow(wartungWarnungBox, QStringLiteral("Wartung und Instandsetzung"), 350, 180);
    wartungConfirmBox = new YesNoMessageBox;
    wartungConfirmWindow = makeWindow(wartungConfirmBox, QStringLiteral("Wartung und Instandsetzung"), 350, 180);
    versicherungForm = new LkwVersicherungForm(this);
    versicherungWindow = makeWindow(versicherungForm, QStringLiteral("Versicherung"), 750, 450);
    versicherungKuendigenBox = new YesNoMessageBox;
    versicherungKuendigenWindow = makeWindow(versicherungKuendigenBox, QStringLiteral("Versicherung"), 350, 180);
    vertragAbschliessenBox = new YesNoMessageBox;
    vertragAbschliessenWindow = makeWindow(vertragAbschliessenBox, QStringLiteral("Wartungsvertrag"), 350, 180);
    vertragKuendigenBox = new YesNoMessageBox;
    vertragKuendigenWindow = makeWindow(vertragKuendigenBox, QStringLiteral("Wartungsvertrag"), 350, 180);
    zuweisenForm = new LkwZuweisenForm;
    zuweisenWindow = makeWindow(zuweisenForm, QString(), 280, 180);
    fahrerWarnungBox = new SimpleMessageBox;
    fahrerWarnungWindow = makeWindow(fahrerWarnungBox, QStringLiteral("Warnung"), 350, 180);
    fahrerFehlerBox = new SimpleMessageBox;
    fahrerFehlerWindow = makeWindow(fahrerFehlerBox, QStringLiteral("Fehler"), 350, 180);
    gespannFehlerBox = new SimpleMessageBox;
    gespannFehlerWindow = makeWindow(gespannFehlerBox, QStringLiteral("Fehler"), 350, 180);
    gespannDisponentBox = new SimpleMessageBox;
    gespannDisponentWindow = makeWindow(gespannDisponentBox, QStringLiteral("Fehler"), 350, 180);
    disponentHinweisBox = new SimpleMessageBox;
    disponentHinweisWindow = makeWindow(disponentHinweisBox, QStringLiteral("Hinweis"), 350, 180);

    m_fahrerwarnungLabel->hide();

    connect(m_wartungButton, &QPushButton::clicked, this, &FuhrparkForm::onWartungClicked);
    for (QCheckBox *c : {m_huCheckBox, m_auCheckBox, m_inspektionCheckBox})
        connect(c, &QCheckBox::stateChanged, this, &FuhrparkForm::onWartungCheckBoxStateChanged);
    connect(wartungWarnungBox->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onWartungWarningOkClicked);
    connect(wartungWarnungWindow, &DesktopWindow::closeButtonClicked, this, &FuhrparkForm::onWartungWarningOkClicked);
    connect(wartungConfirmBox->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onWartungConfirmYesClicked);
    connect(wartungConfirmBox->m_cancelButton, &QPushButton::clicked, this, &FuhrparkForm::onWartungConfirmNoClicked);
    connect(wartungConfirmWindow, &DesktopWindow::closeButtonClicked, this, &FuhrparkForm::onWartungConfirmNoClicked);
    connect(m_versicherungButton, &QPushButton::clicked, this, &FuhrparkForm::onVersicherungClicked);
    connect(m_versicherungKuendigenButton, &QPushButton::clicked, this, &FuhrparkForm::onVersicherungKuendigenClicked);
    connect(versicherungKuendigenBox->m_okButton, &QPushButton::clicked, this,
            &FuhrparkForm::onVersicherungKuendigenOkClicked);
    connect(versicherungKuendigenBox->m_cancelButton, &QPushButton::clicked, this,
            &FuhrparkForm::onVersicherungKuendigenCancelClicked);
    connect(versicherungKuendigenWindow, &DesktopWindow::closeButtonClicked, this,
            &FuhrparkForm::onVersicherungKuendigenCancelClicked);
    connect(versicherungForm->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onVersicherungOkClicked);
    connect(versicherungForm->m_cancelButton, &QPushButton::clicked, this, &FuhrparkForm::onVersicherungCancelClicked);
    connect(versicherungForm->m_vollkaskoRadio, &QRadioButton::clicked, this,
            &FuhrparkForm::onVersicherungRadioButtonClicked);
    connect(versicherungForm->m_teilkaskoRadio, &QRadioButton::clicked, this,
            &FuhrparkForm::onVersicherungRadioButtonClicked);
    connect(versicherungWindow, &DesktopWindow::closeButtonClicked, this, &FuhrparkForm::onVersicherungCancelClicked);
    connect(m_vertragButton, &QPushButton::clicked, this, &FuhrparkForm::onWartungsvertragAbschliessenClicked);
    connect(m_vertragKuendigenButton, &QPushButton::clicked, this, &FuhrparkForm::onWartungsvertragKuendigenClicked);
    connect(vertragAbschliessenBox->m_okButton, &QPushButton::clicked, this,
            &FuhrparkForm::onWartungsvertragAbschliessenOkClicked);
    connect(vertragAbschliessenBox->m_cancelButton, &QPushButton::clicked, this,
            &FuhrparkForm::onWartungsvertragAbschliessenCancelClicked);
    connect(vertragAbschliessenWindow, &DesktopWindow::closeButtonClicked, this,
            &FuhrparkForm::onWartungsvertragAbschliessenCancelClicked);
    connect(vertragKuendigenBox->m_okButton, &QPushButton::clicked, this,
            &FuhrparkForm::onWartungsvertragKuendigenOkClicked);
    connect(vertragKuendigenBox->m_cancelButton, &QPushButton::clicked, this,
            &FuhrparkForm::onWartungsvertragKuendigenCancelClicked);
    connect(vertragKuendigenWindow, &DesktopWindow::closeButtonClicked, this,
            &FuhrparkForm::onWartungsvertragKuendigenCancelClicked);
    connect(m_filialeZuweisenButton, &QPushButton::clicked, this, &FuhrparkForm::onFilialeZuweisenClicked);
    connect(zuweisenForm->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onLkwZuweisenOkClicked);
    connect(zuweisenForm->m_cancelButton, &QPushButton::clicked, this, &FuhrparkForm::onLkwZuweisenCancelClicked);
    connect(zuweisenWindow, &DesktopWindow::closeButtonClicked, this, &FuhrparkForm::onLkwZuweisenCancelClicked);
    connect(m_fuhrparkTable, &QTableWidget::itemSelectionChanged, this, &FuhrparkForm::onFuhrparkSelectionChanged);
    connect(m_gliederzugZuordnenButton, &QPushButton::clicked, this, &FuhrparkForm::onGliederzugZuordnenButtonClicked);
    connect(m_gliederzugAufloesenButton, &QPushButton::clicked, this, &FuhrparkForm::onGliederzugAufloesenButtonClicked);
    connect(m_gliederzugTable, &QTableWidget::itemSelectionChanged, this, &FuhrparkForm::onGliederzugSelectionChanged);
    connect(m_gliederzugAnhaengerTable, &QTableWidget::itemSelectionChanged, this,
            &FuhrparkForm::onGliederzugSelectionChanged);
    connect(m_sattelzugZuordnenButton, &QPushButton::clicked, this, &FuhrparkForm::onSattelzugZuordnenButtonClicked);
    connect(m_sattelzugAufloesenButton, &QPushButton::clicked, this, &FuhrparkForm::onSattelzugAufloesenButtonClicked);
    connect(m_sattelzugTable, &QTableWidget::itemSelectionChanged, this, &FuhrparkForm::onSattelzugSelectionChanged);
    connect(m_sattelzugAnhaengerTable, &QTableWidget::itemSelectionChanged, this,
            &FuhrparkForm::onSattelzugSelectionChanged);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &FuhrparkForm::onTabChanged);
    connect(m_fahrerZuordnenButton, &QPushButton::clicked, this, &FuhrparkForm::onFahrerZuordnenButtonClicked);
    connect(m_fahrerAufloesenButton, &QPushButton::clicked, this, &FuhrparkForm::onFahrerAufloesenButtonClicked);
    connect(m_fahrzeugeTable, &QTableWidget::itemSelectionChanged, this,
            &FuhrparkForm::onFahrerzuordnungSelectionChanged);
    connect(m_fahrerTable, &QTableWidget::itemSelectionChanged, this, &FuhrparkForm::onFahrerzuordnungSelectionChanged);
    if (game)
        connect(&game->fuhrpark, &Fuhrpark::signalFahrerUnterwegs, this, &FuhrparkForm::onFahrerUnterwegs);
    connect(fahrerWarnungBox->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onFahrerWarnungOkClicked);
    connect(fahrerWarnungWindow, &DesktopWindow::closeButtonClicked, this, &FuhrparkForm::onFahrerWarnungOkClicked);
    connect(fahrerFehlerBox->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onFahrerFehlerOkClicked);
    connect(fahrerFehlerWindow, &DesktopWindow::closeButtonClicked, this, &FuhrparkForm::onFahrerFehlerOkClicked);
    if (game) {
        connect(&game->personal, &Personal::signalDataChanged, this, &FuhrparkForm::updateFahrerTable);
        connect(&game->fuhrpark, &Fuhrpark::signalLkwDataChanged, this, &FuhrparkForm::updateFuhrparkTable);
    }
    connect(m_disponentZuordnenButton, &QPushButton::clicked, this, &FuhrparkForm::onDisponentZuordnenButtonClicked);
    connect(m_disponentAufloesenButton, &QPushButton::clicked, this, &FuhrparkForm::onDisponentAufloesenButtonClicked);
    connect(m_gespannTable, &QTableWidget::itemSelectionChanged, this,
            &FuhrparkForm::onDisponentenzuordnungSelectionChanged);
    connect(m_disponentenTable, &QTableWidget::itemSelectionChanged, this,
            &FuhrparkForm::onDisponentenzuordnungSelectionChanged);
    if (game) {
        connect(&game->fuhrpark, &Fuhrpark::signalGespannUnterwegs, this, &FuhrparkForm::onGespannUnterwegs);
        connect(&game->fuhrpark, &Fuhrpark::signalGespannTourplan, this, &FuhrparkForm::onGespannTourplan);
    }
    connect(gespannFehlerBox->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onGespannAufloesenFehlerOkClicked);
    connect(gespannFehlerWindow, &DesktopWindow::closeButtonClicked, this,
            &FuhrparkForm::onGespannAufloesenFehlerOkClicked);
    if (game)
        connect(&game->fuhrpark, &Fuhrpark::signalGespannDisponent, this, &FuhrparkForm::onGespannDisponent);
    connect(gespannDisponentBox->m_okButton, &QPushButton::clicked, this,
            &FuhrparkForm::onGespannAufloesenDisponentOkClicked);
    connect(gespannDisponentWindow, &DesktopWindow::closeButtonClicked, this,
            &FuhrparkForm::onGespannAufloesenDisponentOkClicked);
    if (game)
        connect(&game->fuhrpark, &Fuhrpark::signalDisponentZuweisen, this, &FuhrparkForm::onDisponentZuweisenHinweis);
    connect(disponentHinweisBox->m_okButton, &QPushButton::clicked, this,
            &FuhrparkForm::onDisponentZuweisenHinweisOkClicked);
    connect(disponentHinweisWindow, &DesktopWindow::closeButtonClicked, this,
            &FuhrparkForm::onDisponentZuweisenHinweisOkClicked);
}

DesktopWindow *FuhrparkForm::makeWindow(QWidget *content, const QString &title, int width, int height)
{
    // The title bar takes the content's title once, at construction.
    if (!title.isEmpty())
        content->setWindowTitle(title);
    auto *w = new DesktopWindow(this, content, DesktopWindowFlags::Movable | DesktopWindowFlags::Closable);
    w->resize(width, height);
    w->hide();
    return w;
}

void FuhrparkForm::openWindow(DesktopWindow *w)
{
    m_tabWidget->setEnabled(false);
    centerWidget(w, this);
    w->show();
    w->raise();
}

void FuhrparkForm::closeWindow(DesktopWindow *w)
{
    w->hide();
    m_tabWidget->setEnabled(true);
    onFuhrparkSelectionChanged();
}

bool FuhrparkForm::showRefusal(const QString &text)
{
    if (text.isEmpty())
        return false;
    gespannFehlerBox->m_textLabel->setText(text);
    openWindow(gespannFehlerWindow);
    return true;
}

QIcon FuhrparkForm::getKategorieIcon(int kategorie)
{
    static const QString pfade[] = {
        QStringLiteral(":/desktop/desktop/icon_sattelzug.png"),
        QStringLiteral(":/desktop/desktop/icon_sattel_anhaenger.png"),
        QString(),
        QStringLiteral(":/desktop/desktop/icon_gliederzug.png"),
        QStringLiteral(":/desktop/desktop/icon_glieder_anhaenger.png"),
        QStringLiteral(":/desktop/desktop/icon_verteiler.png"),
    };
    // Built once per picture: every table row asks for one.
    static QIcon icons[6];
    // Both kinds of semitrailer share one picture.
    const int i = kategorie == LkwKategorie::Schwerlastauflieger ? int(LkwKategorie::Auflieger)
                  : kategorie >= 0 && kategorie < 5                ? kategorie
                                                                   : int(LkwKategorie::Verteilerfahrzeug);
    if (icons[i].isNull())
        icons[i] = QIcon(pfade[i]);
    return icons[i];
}

QIcon FuhrparkForm::getLkwIcon(int lkwId)
{
    const Lkw *l = findLkw(lkwId);
    return getKategorieIcon(l ? l->kategorie : LkwKategorie::Verteilerfahrzeug);
}

int FuhrparkForm::currentId(const QTableWidget *t)
{
    const int row = t->currentRow();
    const QTableWidgetItem *item = row < 0 ? nullptr : t->item(row, 0);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

bool FuhrparkForm::hasSelection(const QTableWidget *t)
{
    return t->rowCount() > 0 && t->selectionModel() && t->selectionModel()->hasSelection();
}

// --- frame ---

void FuhrparkForm::refresh()
{
    wartungWarnungWindow->hide();
    wartungConfirmWindow->hide();
    updateFuhrparkTable();
    if (m_fuhrparkTable->rowCount() > 0)
        fitColumns(m_fuhrparkTable);
    onWartungCheckBoxStateChanged(0);
    onFuhrparkSelectionChanged();
    updateGliederzugTable();
    updateGliederzugAnhaengerTable();
    if (m_gliederzugTable->rowCount() > 0)
        fitColumns(m_gliederzugTable);
    onGliederzugSelectionChanged();
    updateSattelzugTable();
    updateSattelzugAnhaengerTable();
    if (m_sattelzugTable->rowCount() > 0)
        fitColumns(m_sattelzugTable);
    onSattelzugSelectionChanged();
    updateFahrerTable();
    if (m_fahrerTable->rowCount() > 0)
        fitColumns(m_fahrerTable);
    updateFahrzeugeTable();
    if (m_fahrzeugeTable->rowCount() > 0)
        fitColumns(m_fahrzeugeTable);
    onFahrerzuordnungSelectionChanged();
    updateDisponentenTable();
    if (m_disponentenTable->rowCount() > 0)
        fitColumns(m_disponentenTable);
    updateGespannTable();
    if (m_gespannTable->rowCount() > 0)
        fitColumns(m_gespannTable);
    onDisponentenzuordnungSelectionChanged();
    m_tabWidget->setEnabled(true);
}

void FuhrparkForm::onTabChanged(int index)
{
    switch (index) {
    case 0:
        updateFuhrparkTable();
        onWartungCheckBoxStateChanged(0);
        onFuhrparkSelectionChanged();
        break;
    case 1:
        updateGliederzugTable();
        updateGliederzugAnhaengerTable();
        onGliederzugSelectionChanged();
        break;
    case 2:
        updateSattelzugTable();
        updateSattelzugAnhaengerTable();
        onSattelzugSelectionChanged();
        break;
    case 3:
        updateFahrerTable();
        updateFahrzeugeTable();
        onFahrerzuordnungSelectionChanged();
        break;
    case 4:
        updateDisponentenTable();
        updateGespannTable();
        onDisponentenzuordnungSelectionChanged();
        break;
    default:
        break;
    }
}

void FuhrparkForm::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    for (DesktopWindow *w : {fahrerFehlerWindow, fahrerWarnungWindow, zuweisenWindow, versicherungKuendigenWindow,
                             versicherungWindow, vertragAbschliessenWindow, vertragKuendigenWindow,
                             wartungConfirmWindow, wartungWarnungWindow})
        centerWidget(w, this);
}

void FuhrparkForm::onGespannUnterwegs()
{
    gespannFehlerBox->m_textLabel->setText(QStringLiteral("Das ausgewählte Gespann ist gerade unterwegs."));
    openWindow(gespannFehlerWindow);
}

void FuhrparkForm::onGespannTourplan()
{
    gespannFehlerBox->m_textLabel->setText(QStringLiteral("Sie haben bereits Touren für das ausgewählte Gespann geplant."));
    openWindow(gespannFehlerWindow);
}

void FuhrparkForm::onGespannDisponent()
{
    gespannDisponentBox->m_textLabel->setText(QStringLiteral("Das ausgewählte Gespann ist einem Disponenten zugewiesen."));
    openWindow(gespannDisponentWindow);
}

void FuhrparkForm::onGespannAufloesenFehlerOkClicked() { closeWindow(gespannFehlerWindow); }
void FuhrparkForm::onGespannAufloesenDisponentOkClicked() { closeWindow(gespannDisponentWindow); }

// --- vehicle overview ---

void FuhrparkForm::updateFuhrparkTable()
{
    QTableWidget *t = m_fuhrparkTable;
    if (!game) {
        Refill r(t, 0);
        return;
    }
    const Fuhrpark &f = game->fuhrpark;
    const QDate heute = game->datum;
    Refill r(t, f.lkws.size());
    for (const Lkw &l : f.lkws) {
        const int row = r.zeilen++;
        ersteZelle(t, row, l.kennzeichen, l.id, getKategorieIcon(l.kategorie), false);
        text(t, row, 1, Datenbank::lkwkategorie.value(l.kategorie), false);

        const Gespann *g = findGespann(l.gespannId);
        if (!g) {
            text(t, row, 2, NichtZugewiesen, false, Qt::red);
        } else if (g->zugmaschineId == l.id) {
            if (const Lkw *a = findLkw(g->anhaengerId))
                text(t, row, 2, a->kennzeichen, false, QColor(), getKategorieIcon(a->kategorie));
            else if (l.kategorie == LkwKategorie::Verteilerfahrzeug)
                text(t, row, 2, QString(), false);
            else
                text(t, row, 2, NichtZugewiesen, false, Qt::red);
        } else {
            const Lkw *z = findLkw(g->zugmaschineId);
            text(t, row, 2, z ? z->kennzeichen : QString(), false, QColor(), z ? getKategorieIcon(z->kategorie) : QIcon());
        }
        const bool fahrend = g && LkwKategorie::istZugfahrzeug(l.kategorie);
        if (fahrend && g->fahrerId == -1)
            text(t, row, 3, NichtZugewiesen, false, Qt::red);
        else
            text(t, row, 3, fahrend ? mitarbeiterName(g->fahrerId) : QString(), false);
        text(t, row, 4, !fahrend ? QString() : g->disponentId == -1 ? spielerName() : mitarbeiterName(g->disponentId),
             false);
        text(t, row, 5, filialName(l.filialeId), true);
        zahl(t, row, 6, l.stellplaetze, QStringLiteral("%1"), true);
        text(t, row, 7, jaNein(l.ausstattung & 4), true);
        text(t, row, 8, jaNein(l.ausstattung & 1), true);
        text(t, row, 9, jaNein(l.ausstattung & 2), true);
        put(t, row, 10, new FuhrparkTableItem(l.erstzulassung.toString(QStringLiteral("MM.yyyy")), l.erstzulassung), true);
        put(t, row, 11, new FuhrparkTableItem(GermanLocale::shortDate(l.huDatum), l.huDatum), true,
            f.isHUFaellig(l.id) ? QColor(Qt::red) : QColor());
        put(t, row, 12, new FuhrparkTableItem(GermanLocale::shortDate(l.auDatum), l.auDatum), true,
            f.isAUFaellig(l.id) ? QColor(Qt::red) : QColor());
        zahl(t, row, 13, l.inspektionKm, QStringLiteral("%1 km"), true,
             f.isInspektionFaellig(l.id) ? QColor(Qt::red) : QColor());
        text(t, row, 14, wartungsvertragText(l, heute), true);
        text(t, row, 15, versicherungText(l, heute), true, versicherungFarbe(l));
        zahl(t, row, 16, l.leistung, QStringLiteral("%1 kW"), true);
        zahl(t, row, 17, l.verbrauch, QStringLiteral("%1 Liter"), true);
        zahl(t, row, 18, l.verbrauchLeer, QStringLiteral("%1 Liter"), true);
        zahl(t, row, 19, l.kilometerstand, QStringLiteral("%1 km"), true);
        // Sorted by the wear itself, not by the band's name.
        put(t, row, 20, new FuhrparkTableItem(zustandText(l.verschleiss), qint64(l.verschleiss * 1000)), true,
            zustandFarbe(l.verschleiss));
    }
}

QList<int> FuhrparkForm::selectedLkwIds() const
{
    QList<int> ids;
    QSet<int> rows;
    for (const QTableWidgetSelectionRange &range : m_fuhrparkTable->selectedRanges())
        for (int row = range.topRow(); row <= range.bottomRow(); ++row)
            rows.insert(row);
    QList<int> sorted = rows.values();
    std::sort(sorted.begin(), sorted.end());
    for (int row : sorted)
        if (const QTableWidgetItem *item = m_fuhrparkTable->item(row, 0))
            ids << item->data(Qt::UserRole).toInt();
    return ids;
}

void FuhrparkForm::onFuhrparkSelectionChanged()
{
    const QList<int> ids = selectedLkwIds();
    const bool haken = m_huCheckBox->isChecked() || m_auCheckBox->isChecked() || m_inspektionCheckBox->isChecked();
    // A row whose vehicle left the fleet since the last fill counts as not selected.
    const Lkw *l = findLkw(currentId(m_fuhrparkTable));
    const UebersichtKnoepfe k = uebersichtKnoepfe(m_fuhrparkTable->rowCount() > 0 ? ids.size() : 0, l, haken);
    m_wartungButton->setEnabled(k.warten);
    m_versicherungButton->setEnabled(k.versichern);
    m_versicherungKuendigenButton->setEnabled(k.versicherungKuendigen);
    m_vertragButton->setEnabled(k.vertrag);
    m_vertragKuendigenButton->setEnabled(k.vertragKuendigen);
    m_filialeZuweisenButton->setEnabled(k.zuweisen);
}

// --- maintenance ---

int FuhrparkForm::wartungsMassnahmen() const
{
    return (m_huCheckBox->isChecked() ? Fuhrpark::WartungHU : 0) | (m_auCheckBox->isChecked() ? Fuhrpark::WartungAU : 0)
           | (m_inspektionCheckBox->isChecked() ? Fuhrpark::WartungInspektion : 0);
}

void FuhrparkForm::onWartungCheckBoxStateChanged(int)
{
    m_wartungButton->setEnabled(wartungsMassnahmen() != 0);
}

void FuhrparkForm::onWartungClicked()
{
    if (!game)
        return;
    m_wartungLkwIds = selectedLkwIds();
    m_wartungMassnahmen = wartungsMassnahmen();
    const qint64 summe = game->fuhrpark.wartungsKosten(m_wartungLkwIds, m_wartungMassnahmen);
    if (summe == 0) {
        wartungWarnungBox->m_textLabel->setText(QStringLiteral("Für die ausgewählten Fahrzeuge ist keine Wartung erforderlich."));
        openWindow(wartungWarnungWindow);
    } else if (summe > game->geschaeftsbank.kontostand) {
        wartungWarnungBox->m_textLabel->setText(
            QStringLiteral("Ihr Konto ist nicht ausreichend gedeckt um alle Maßnahmen durchführen zu können."));
        openWindow(wartungWarnungWindow);
    } else {
        wartungConfirmBox->m_textLabel->setText(wartungsFrage(summe));
        openWindow(wartungConfirmWindow);
    }
}

void FuhrparkForm::onWartungWarningOkClicked() { closeWindow(wartungWarnungWindow); }

void FuhrparkForm::onWartungConfirmYesClicked()
{
    wartungConfirmWindow->hide();
    m_tabWidget->setEnabled(true);
    const QString refusal = game ? game->fuhrpark.warten(m_wartungLkwIds, m_wartungMassnahmen) : QString();
    updateFuhrparkTable();
    onFuhrparkSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onWartungConfirmNoClicked() { closeWindow(wartungConfirmWindow); }

// --- insurance ---

void FuhrparkForm::onVersicherungClicked()
{
    m_dialogLkwId = currentId(m_fuhrparkTable);
    m_tabWidget->setEnabled(false);
    centerWidget(versicherungWindow, this);
    versicherungForm->fillVersicherungTable();
    versicherungWindow->show();
    versicherungWindow->raise();
}

void FuhrparkForm::onVersicherungOkClicked()
{
    const int angebot = versicherungForm->angebot();
    if (angebot == -1)
        return;
    const QString refusal =
        game ? game->fuhrpark.versichern(m_dialogLkwId, angebot, versicherungForm->teilkasko()) : QString();
    updateFuhrparkTable();
    closeWindow(versicherungWindow);
    showRefusal(refusal);
}

void FuhrparkForm::onVersicherungCancelClicked() { closeWindow(versicherungWindow); }

void FuhrparkForm::onVersicherungRadioButtonClicked()
{
    versicherungForm->m_okButton->setEnabled(versicherungForm->angebot() != -1);
}

void FuhrparkForm::onVersicherungKuendigenClicked()
{
    m_dialogLkwId = currentId(m_fuhrparkTable);
    versicherungKuendigenBox->m_textLabel->setText(versicherungKuendigenFrage(game ? game->datum : QDate()));
    openWindow(versicherungKuendigenWindow);
}

void FuhrparkForm::onVersicherungKuendigenOkClicked()
{
    const QString refusal = game ? game->fuhrpark.versicherungKuendigen(m_dialogLkwId) : QString();
    updateFuhrparkTable();
    closeWindow(versicherungKuendigenWindow);
    showRefusal(refusal);
}

void FuhrparkForm::onVersicherungKuendigenCancelClicked() { closeWindow(versicherungKuendigenWindow); }

// --- maintenance contract ---

void FuhrparkForm::onWartungsvertragAbschliessenClicked()
{
    m_dialogLkwId = currentId(m_fuhrparkTable);
    vertragAbschliessenBox->m_textLabel->setText(vertragsFrage());
    openWindow(vertragAbschliessenWindow);
}

void FuhrparkForm::onWartungsvertragAbschliessenOkClicked()
{
    const QString refusal = game ? game->fuhrpark.wartungsvertragAbschliessen(m_dialogLkwId) : QString();
    updateFuhrparkTable();
    closeWindow(vertragAbschliessenWindow);
    showRefusal(refusal);
}

void FuhrparkForm::onWartungsvertragAbschliessenCancelClicked() { closeWindow(vertragAbschliessenWindow); }

void FuhrparkForm::onWartungsvertragKuendigenClicked()
{
    m_dialogLkwId = currentId(m_fuhrparkTable);
    vertragKuendigenBox->m_textLabel->setText(vertragKuendigenFrage(game ? game->datum : QDate()));
    openWindow(vertragKuendigenWindow);
}

void FuhrparkForm::onWartungsvertragKuendigenOkClicked()
{
    const QString refusal = game ? game->fuhrpark.wartungsvertragKuendigen(m_dialogLkwId) : QString();
    updateFuhrparkTable();
    closeWindow(vertragKuendigenWindow);
    showRefusal(refusal);
}

void FuhrparkForm::onWartungsvertragKuendigenCancelClicked() { closeWindow(vertragKuendigenWindow); }

// --- branch ---

void FuhrparkForm::onFilialeZuweisenClicked()
{
    m_dialogLkwId = currentId(m_fuhrparkTable);
    m_tabWidget->setEnabled(false);
    centerWidget(zuweisenWindow, this);
    zuweisenWindow->show();
    zuweisenWindow->raise();
    zuweisenForm->fill();
}

void FuhrparkForm::onLkwZuweisenOkClicked()
{
    if (zuweisenForm->filialeId == -1)
        return;
    const QString refusal = game ? game->fuhrpark.filialeZuweisen(m_dialogLkwId, zuweisenForm->filialeId) : QString();
    closeWindow(zuweisenWindow);
    updateFuhrparkTable();
    showRefusal(refusal);
}

void FuhrparkForm::onLkwZuweisenCancelClicked() { closeWindow(zuweisenWindow); }

// --- road-train assembly ---

void FuhrparkForm::fillZugRow(QTableWidget *t, int row, int gespannId)
{
    const Gespann *g = findGespann(gespannId);
    if (!g)
        return;
    const Lkw *z = findLkw(g->zugmaschineId);
    const Lkw *a = findLkw(g->anhaengerId);
    const int zPlaetze = z ? z->stellplaetze : 0;
    const int zAusst = z ? z->ausstattung : 0;
    ersteZelle(t, row, z ? z->kennzeichen : QString(), gespannId,
               getKategorieIcon(z ? z->kategorie : LkwKategorie::Verteilerfahrzeug), false);
    if (a)
        text(t, row, 1, a->kennzeichen, false, QColor(), getKategorieIcon(a->kategorie));
    else
        text(t, row, 1, QStringLiteral("nicht zugeordnet"), false, Qt::red);
    zahl(t, row, 2, zPlaetze + (a ? a->stellplaetze : 0), QStringLiteral("%1"), true);
    zahl(t, row, 3, ((zAusst & 4) ? zPlaetze : 0) + ((a && (a->ausstattung & 4)) ? a->stellplaetze : 0),
         QStringLiteral("%1"), true);
    text(t, row, 4, jaNein(a && (a->ausstattung & 1)), true);
    text(t, row, 5, jaNein(a && (a->ausstattung & 2)), true);
}

void FuhrparkForm::fillZugTable(QTableWidget *t, int kategorie)
{
    {
        Refill r(t, game ? game->fuhrpark.gespanne.size() : 0);
        if (game)
            for (const Gespann &g : game->fuhrpark.gespanne) {
                const Lkw *z = findLkw(g.zugmaschineId);
                if (z && z->kategorie == kategorie)
                    fillZugRow(t, r.zeilen++, g.id);
            }
    }
    if (t->rowCount() > 0)
        fitColumns(t);
}

void FuhrparkForm::fillAnhaengerTable(QTableWidget *t, bool sattel)
{
    Refill r(t, game ? game->fuhrpark.lkws.size() : 0);
    if (!game)
        return;
    for (const Lkw &l : game->fuhrpark.lkws) {
        const bool passt = sattel ? (l.kategorie == LkwKategorie::Auflieger || l.kategorie == LkwKategorie::Schwerlastauflieger)
                                  : l.kategorie == LkwKategorie::Anhaenger;
        if (!passt || l.gespannId != -1)
            continue;
        const int row = r.zeilen++;
        ersteZelle(t, row, l.kennzeichen, l.id, getKategorieIcon(l.kategorie), false);
        text(t, row, 1, l.modell, true);
        zahl(t, row, 2, l.stellplaetze, QStringLiteral("%1"), true);
        text(t, row, 3, jaNein(l.ausstattung & 4), !sattel);
        text(t, row, 4, jaNein(l.ausstattung & 1), !sattel);
        text(t, row, 5, jaNein(l.ausstattung & 2), false);
    }
}

void FuhrparkForm::updateGliederzugTable() { fillZugTable(m_gliederzugTable, LkwKategorie::Gliederzugmaschine); }
void FuhrparkForm::updateSattelzugTable() { fillZugTable(m_sattelzugTable, LkwKategorie::Sattelzugmaschine); }
void FuhrparkForm::updateGliederzugAnhaengerTable() { fillAnhaengerTable(m_gliederzugAnhaengerTable, false); }
void FuhrparkForm::updateSattelzugAnhaengerTable() { fillAnhaengerTable(m_sattelzugAnhaengerTable, true); }

void FuhrparkForm::assemblySelection(QTableWidget *zuege, QTableWidget *anhaenger, QPushButton *zuordnen,
                                     QPushButton *aufloesen)
{
    aufloesen->setEnabled(false);
    zuordnen->setEnabled(false);
    if (zuege->currentRow() < 0 || !hasSelection(zuege))
        return;
    const Gespann *g = findGespann(currentId(zuege));
    if (!g)
        return;
    aufloesen->setEnabled(g->anhaengerId != -1);
    if (hasSelection(anhaenger) && currentId(anhaenger) != -1)
        zuordnen->setEnabled(g->anhaengerId == -1);
}

void FuhrparkForm::onGliederzugSelectionChanged()
{
    assemblySelection(m_gliederzugTable, m_gliederzugAnhaengerTable, m_gliederzugZuordnenButton,
                      m_gliederzugAufloesenButton);
}

void FuhrparkForm::onSattelzugSelectionChanged()
{
    assemblySelection(m_sattelzugTable, m_sattelzugAnhaengerTable, m_sattelzugZuordnenButton,
                      m_sattelzugAufloesenButton);
}

void FuhrparkForm::attach(QTableWidget *zuege, QTableWidget *anhaenger)
{
    const int gespannId = currentId(zuege);
    const int lkwId = currentId(anhaenger);
    if (gespannId == -1 || lkwId == -1 || !game)
        return;
    const QString refusal = game->fuhrpark.anhaengerZuweisen(gespannId, lkwId);
    if (!refusal.isEmpty()) {
        // The fleet changed since the last fill: show it as it is now.
        if (zuege == m_gliederzugTable) {
            updateGliederzugTable();
            updateGliederzugAnhaengerTable();
        } else {
            updateSattelzugTable();
            updateSattelzugAnhaengerTable();
        }
        showRefusal(refusal);
        return;
    }
    const int row = zuege->currentRow();
    zuege->setSortingEnabled(false);
    fillZugRow(zuege, row, gespannId);
    zuege->setSortingEnabled(true);
    anhaenger->removeRow(anhaenger->currentRow());
}

void FuhrparkForm::onGliederzugZuordnenButtonClicked()
{
    attach(m_gliederzugTable, m_gliederzugAnhaengerTable);
    onGliederzugSelectionChanged();
}

void FuhrparkForm::onSattelzugZuordnenButtonClicked()
{
    attach(m_sattelzugTable, m_sattelzugAnhaengerTable);
    onSattelzugSelectionChanged();
}

void FuhrparkForm::onGliederzugAufloesenButtonClicked()
{
    const int gespannId = currentId(m_gliederzugTable);
    const QString refusal = game && gespannId != -1 ? game->fuhrpark.anhaengerLoesen(gespannId) : QString();
    updateGliederzugTable();
    updateGliederzugAnhaengerTable();
    onGliederzugSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onSattelzugAufloesenButtonClicked()
{
    const int gespannId = currentId(m_sattelzugTable);
    const Gespann *g = findGespann(gespannId);
    if (!g) {
        updateSattelzugTable();
        updateSattelzugAnhaengerTable();
        onSattelzugSelectionChanged();
        if (gespannId != -1 && game)
            showRefusal(game->fuhrpark.anhaengerLoesen(gespannId));
        return;
    }
    if (g->status != GespannStatus::Filiale) {
        onGespannUnterwegs();
        return;
    }
    if (!g->tourStationen.isEmpty()) {
        onGespannTourplan();
        return;
    }
    game->fuhrpark.anhaengerLoesen(gespannId);
    updateSattelzugTable();
    updateSattelzugAnhaengerTable();
    onSattelzugSelectionChanged();
}

// --- crew tabs ---

void FuhrparkForm::fillCrewTable(QTableWidget *t, bool disponent)
{
    Refill r(t, game ? game->fuhrpark.gespanne.size() : 0);
    if (!game)
        return;
    for (const Gespann &g : game->fuhrpark.gespanne) {
        const Lkw *z = findLkw(g.zugmaschineId);
        const Lkw *a = findLkw(g.anhaengerId);
        // A tractor unit gets its crew once an Auflieger is attached.
        if (!z || (z->kategorie == LkwKategorie::Sattelzugmaschine && !a))
            continue;
        const int row = r.zeilen++;
        ersteZelle(t, row, gespannTyp(z->kategorie), g.id, getKategorieIcon(z->kategorie), !disponent);
        text(t, row, 1, z->kennzeichen, true);
        text(t, row, 2, a ? a->kennzeichen : QString(), !disponent, QColor(), a ? getKategorieIcon(a->kategorie) : QIcon());
        if (disponent)
            text(t, row, 3, g.disponentId == -1 ? spielerName() : mitarbeiterName(g.disponentId), false);
        else if (g.fahrerId == -1)
            text(t, row, 3, NichtZugewiesen, false, Qt::red);
        else
            text(t, row, 3, mitarbeiterName(g.fahrerId), false);
        zahl(t, row, 4, g.stellplaetze, QStringLiteral("%1"), true);
        zahl(t, row, 5, g.kuehlStellplaetze, QStringLiteral("%1"), true);
        text(t, row, 6, ausstattungText(g.ausstattung), true);
    }
}

void FuhrparkForm::updateFahrzeugeTable() { fillCrewTable(m_fahrzeugeTable, false); }
void FuhrparkForm::updateGespannTable() { fillCrewTable(m_gespannTable, true); }

void FuhrparkForm::updateFahrerTable()
{
    QTableWidget *t = m_fahrerTable;
    Refill r(t, game ? game->personal.mitarbeiter.size() : 0);
    if (!game)
        return;
    for (const Mitarbeiter &m : game->personal.mitarbeiter) {
        if (m.beruf != 0 || m.status != Mitarbeiter::Aktiv || m.zugewiesen != -1)
            continue;
        const int row = r.zeilen++;
        ersteZelle(t, row, mitarbeiterNachname(m.id), m.id, QIcon(), true);
        text(t, row, 1, mitarbeiterVorname(m.id), true);
        text(t, row, 2, jaNein(m.qualifikation & 1), true);
        text(t, row, 3, jaNein(m.qualifikation & 2), true);
        text(t, row, 4, jaNein(m.qualifikation & 4), true);
    }
}

void FuhrparkForm::updateDisponentenTable()
{
    QTableWidget *t = m_disponentenTable;
    Refill r(t, game ? game->personal.mitarbeiter.size() : 0);
    if (!game)
        return;
    for (const Mitarbeiter &m : game->personal.mitarbeiter) {
        if (m.beruf != 1 || m.status != Mitarbeiter::Aktiv)
            continue;
        const int row = r.zeilen++;
        ersteZelle(t, row, mitarbeiterNachname(m.id), m.id, QIcon(), true);
        text(t, row, 1, mitarbeiterVorname(m.id), true);
        text(t, row, 2, jaNein(m.qualifikation & 64), true);
        text(t, row, 3, jaNein(m.qualifikation & 128), true);
        text(t, row, 4, jaNein(m.qualifikation & 256), true);
    }
}

void FuhrparkForm::onFahrerzuordnungSelectionChanged()
{
    m_fahrerZuordnenButton->setEnabled(false);
    m_fahrerAufloesenButton->setEnabled(false);
    const bool zugGewaehlt = hasSelection(m_fahrzeugeTable);
    const bool fahrerGewaehlt = hasSelection(m_fahrerTable);
    if (m_fahrzeugeTable->currentRow() < 0)
        return;
    const Gespann *g = findGespann(currentId(m_fahrzeugeTable));
    if (!g)
        return;
    m_fahrerAufloesenButton->setEnabled(zugGewaehlt && g->fahrerId != -1);
    if (!zugGewaehlt || !fahrerGewaehlt || !game)
        return;
    const auto m = game->personal.mitarbeiter.constFind(currentId(m_fahrerTable));
    if (m == game->personal.mitarbeiter.constEnd())
        return;
    m_fahrerZuordnenButton->setEnabled(g->fahrerId == -1);
    if (fehlendeQualifikation(g->ausstattung, m->qualifikation)) {
        fahrerWarnungBox->m_textLabel->setText(QStringLiteral("Dem ausgewählten Fahrer fehlen entsprechende Qualifikationen."));
        openWindow(fahrerWarnungWindow);
    } else {
        m_fahrerwarnungLabel->hide();
    }
}

void FuhrparkForm::onFahrerZuordnenButtonClicked()
{
    const QString refusal =
        game ? game->fuhrpark.fahrerZuweisen(currentId(m_fahrzeugeTable), currentId(m_fahrerTable)) : QString();
    updateFahrerTable();
    updateFahrzeugeTable();
    onFahrerzuordnungSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onFahrerAufloesenButtonClicked()
{
    const QString refusal = game ? game->fuhrpark.fahrerLoesen(currentId(m_fahrzeugeTable)) : QString();
    updateFahrerTable();
    updateFahrzeugeTable();
    onFahrerzuordnungSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onFahrerUnterwegs()
{
    fahrerFehlerBox->m_textLabel->setText(QStringLiteral("Der ausgewählte Fahrer ist gerade unterwegs."));
    openWindow(fahrerFehlerWindow);
}

void FuhrparkForm::onFahrerWarnungOkClicked() { closeWindow(fahrerWarnungWindow); }
void FuhrparkForm::onFahrerFehlerOkClicked() { closeWindow(fahrerFehlerWindow); }

void FuhrparkForm::onDisponentenzuordnungSelectionChanged()
{
    m_disponentZuordnenButton->setEnabled(false);
    m_disponentAufloesenButton->setEnabled(false);
    if (m_gespannTable->currentRow() < 0)
        return;
    const Gespann *g = findGespann(currentId(m_gespannTable));
    if (!g || !hasSelection(m_gespannTable))
        return;
    m_disponentAufloesenButton->setEnabled(g->disponentId != -1);
    m_disponentZuordnenButton->setEnabled(hasSelection(m_disponentenTable) && currentId(m_disponentenTable) != -1
                                          && g->disponentId == -1);
}

void FuhrparkForm::onDisponentZuordnenButtonClicked()
{
    const QString refusal =
        game ? game->fuhrpark.disponentZuweisen(currentId(m_gespannTable), currentId(m_disponentenTable)) : QString();
    updateDisponentenTable();
    updateGespannTable();
    onDisponentenzuordnungSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onDisponentAufloesenButtonClicked()
{
    const QString refusal = game ? game->fuhrpark.disponentLoesen(currentId(m_gespannTable)) : QString();
    updateDisponentenTable();
    updateGespannTable();
    onDisponentenzuordnungSelectionChanged();
    showRefusal(refusal);
}

void FuhrparkForm::onDisponentZuweisenHinweis()
{
    disponentHinweisBox->m_textLabel->setText(QStringLiteral("Sie müssen evtl. Ihre Mitgliedschaft an der Frachtbörse erweitern."));
    openWindow(disponentHinweisWindow);
}

void FuhrparkForm::onDisponentZuweisenHinweisOkClicked() { closeWindow(disponentHinweisWindow); }
