// FuhrparkForm's implementation is spread over files by tab: this file keeps
// the frame, its construction and the dialog windows' handling;
// fuhrparkformuebersicht.cpp the vehicle overview with its maintenance,
// insurance, contract and branch dialogs; fuhrparkformgespanne.cpp the two
// road-train assembly tabs; fuhrparkformbesatzung.cpp the driver and
// dispatcher tabs. fuhrparkformintern.h declares the helpers they share.
#include "fleet/fuhrparkform.h"

#include "core/game.h"
#include "core/guihelpers.h"
#include "dispatch/yesnomessagebox.h"
#include "fleet/fuhrparkanzeige.h"
#include "fleet/fuhrparkformintern.h"
#include "fleet/fuhrparktablewidget.h"
#include "fleet/lkwkategorie.h"
#include "fleet/lkwversicherungform.h"
#include "fleet/lkwzuweisenform.h"
#include "office/desktopwindow.h"
#include "office/officeresources.h"
#include "orders/simplemessagebox.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QStyle>

// Builds the fleet window and gives its tabs shared helpers for table cells, vehicle and
// road-train lookup, column widths and dialogs. The constructor creates the dialog windows hidden
// and then connects the signals. After that, refresh fills the tables of every tab, while
// onTabChanged refills just the tab that comes to the front. Column 0 of a table row carries the
// record's id under Qt::UserRole, which is how a selected row leads back to its record. Dialogs
// pass through openWindow and closeWindow, which lock and unlock the tab widget and therefore
// belong together. The global game may be null: lookups then return nothing and its signals stay
// unconnected.
static void initFleetArt()
{
    // The macro declares an external function, so it has to be expanded outside any namespace.
    // Inside FuhrparkFormIntern the declared name would be a different one and linking would fail.
    Q_INIT_RESOURCE(fleet_art);
}

namespace FuhrparkFormIntern {

const QString NichtZugewiesen = QStringLiteral("nicht zugewiesen");

// Common end of the cell helpers: an invalid colour or a null icon means "leave the default", so
// callers can pass empty values instead of branching. The returned pointer belongs to the table
// and dies when the cell is replaced or its row removed.
QTableWidgetItem *put(QTableWidget *t, int row, int col, QTableWidgetItem *item, bool centred, const QColor &farbe,
                      const QIcon &icon)
{
    if (centred)
        item->setTextAlignment(Qt::AlignCenter);
    if (farbe.isValid())
        item->setForeground(QBrush(farbe));
    if (!icon.isNull())
        item->setIcon(icon);
    // setItem takes ownership and deletes the item that was in the cell before. It adds no rows,
    // so the row must already exist. With sorting switched on, writing to the sort column can move
    // the row at once, after which the row number no longer addresses the same record.
    t->setItem(row, col, item);
    return item;
}

QTableWidgetItem *text(QTableWidget *t, int row, int col, const QString &s, bool centred, const QColor &farbe,
                       const QIcon &icon)
{
    return put(t, row, col, new QTableWidgetItem(s), centred, farbe, icon);
}

// The format needs a place marker for the value: "%1 km" with 1200 gives "1200 km". The cell keeps
// just this finished text, not the number.
QTableWidgetItem *zahl(QTableWidget *t, int row, int col, qint64 wert, const QString &format, bool centred,
                       const QColor &farbe)
{
    return put(t, row, col, new QTableWidgetItem(format.arg(wert)), centred, farbe);
}

QTableWidgetItem *ersteZelle(QTableWidget *t, int row, const QString &s, int id, const QIcon &icon, bool centred)
{
    auto *item = new QTableWidgetItem(s);
    // The id travels with the item, so currentId still finds the right record after the user has
    // sorted the table and row numbers have changed.
    item->setData(Qt::UserRole, id);
    return put(t, row, 0, item, centred, QColor(), icon);
}

QTableWidgetItem *fahrerZelle(QTableWidget *t, int row, int col, const Gespann &g)
{
    const QString name = FuhrparkAnzeige::mitarbeiterName(g.fahrerId);
    // fahrerAbwesend answers with the text to show, and an empty one means there is nothing to
    // report. Without a game the default QString is empty too, so both cases end in the plain
    // cell. Name X with text Y becomes "X (Y)" in red.
    const QString weg = game ? game->fuhrpark.fahrerAbwesend(g) : QString();
    if (weg.isEmpty())
        return text(t, row, col, name, false);
    return text(t, row, col, name + QStringLiteral(" (") + weg + QLatin1Char(')'), false, Qt::red);
}

// Returns a pointer into the game's own container, or null for an unknown id or a missing game.
// Use it at once and do not store it: inserting or removing a vehicle can invalidate it. constFind
// neither adds an entry for an unknown id nor detaches shared data.
const Lkw *findLkw(int id)
{
    if (!game)
        return nullptr;
    const auto l = game->fuhrpark.lkws.constFind(id);
    return l == game->fuhrpark.lkws.constEnd() ? nullptr : &l.value();
}

// The pointer has the same short life as that of findLkw: it must not be used after a road train
// has been added or dissolved.
const Gespann *findGespann(int id)
{
    if (!game)
        return nullptr;
    const auto g = game->fuhrpark.gespanne.constFind(id);
    return g == game->fuhrpark.gespanne.constEnd() ? nullptr : &g.value();
}

namespace {

// The width each column's header and cells need.
QVector<int> neededWidths(QTableWidget *t)
{
    const QFontMetrics fm(t->font());
    // Space around the text: Qt's item margin on both sides plus 4 spare pixels. With a style
    // margin of 2 this is 2 * (2 + 1) + 4 = 10 pixels.
    const int rand = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + 4;
    // Uses the table's icon size, so configureTable must have run first; its 32 pixels give 36
    // here.
    const int iconBreite = t->iconSize().width() + 4;
    // Text widths are remembered across all columns, which works because the whole table is
    // measured in one font. A text repeated in many rows is measured once.
    QHash<QString, int> breiten;
    QHeaderView *h = t->horizontalHeader();
    QVector<int> out(t->columnCount());
    for (int c = 0; c < t->columnCount(); ++c) {
        // Starting from the header's own need means a column is not cut below its caption, and an
        // empty table still yields usable widths.
        int w = h->sectionSizeHint(c);
        for (int r = 0; r < t->rowCount(); ++r) {
            const QTableWidgetItem *item = t->item(r, c);
            if (!item)
                continue;
            const QString s = item->text();
            auto it = breiten.constFind(s);
            if (it == breiten.constEnd())
                it = breiten.insert(s, fm.horizontalAdvance(s));
            // A text of 60 pixels with an icon needs 60 + 10 + 36 = 106 pixels if the margin is
            // 10; without an icon it needs 70. The widest cell wins.
            w = qMax(w, it.value() + rand + (item->icon().isNull() ? 0 : iconBreite));
        }
        out[c] = w;
    }
    return out;
}

} // namespace

// Sets the exact width needed, so columns can shrink as well as grow and widths dragged by the
// user are lost. Call it after the rows are filled, since it measures their cells.
void fitColumns(QTableWidget *t)
{
    const QVector<int> w = neededWidths(t);
    for (int c = 0; c < w.size(); ++c)
        t->horizontalHeader()->resizeSection(c, w.at(c));
}

// Grows columns but does not shrink them, which keeps widths the user has chosen. If 120 pixels
// are needed, a column of 150 stays and one of 100 becomes 120.
void widenColumns(QTableWidget *t)
{
    const QVector<int> w = neededWidths(t);
    for (int c = 0; c < w.size(); ++c)
        if (t->columnWidth(c) < w.at(c))
            t->horizontalHeader()->resizeSection(c, w.at(c));
}

} // namespace FuhrparkFormIntern

using namespace FuhrparkFormIntern;

namespace {

void configureTable(QTableWidget *t)
{
    t->setIconSize(QSize(32, 16));
    // Cells are one line; measuring wrapped text costs most of a refill.
    t->setWordWrap(false);
    // Rows are filled in ascending id order; the first sort keeps that.
    t->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
}

} // namespace

// The order of the steps matters. setupUi creates the widgets that everything below touches, and
// the dialogs must exist before the connections read their buttons. Game signals are connected
// here and nowhere later in this constructor's wake, so game has to be set before the form is
// built if its signals are to arrive.
FuhrparkForm::FuhrparkForm(QWidget *parent) : QFrame(parent)
{
    OfficeResources::init();
    // The flag is shared by all instances, so a second form does not register the pictures again.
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
    // Done before currentChanged is connected, so choosing the first page does not already start a
    // table refill through onTabChanged.
    m_tabWidget->setCurrentIndex(0);
    // The cast gives the braced list a single element type; the loop could not deduce one from
    // differing pointer types.
    for (QTableWidget *t : {static_cast<QTableWidget *>(m_fuhrparkTable), m_gliederzugTable, m_gliederzugAnhaengerTable,
                            m_sattelzugTable, m_sattelzugAnhaengerTable, m_fahrzeugeTable, m_fahrerTable,
                            m_gespannTable, m_disponentenTable})
        configureTable(t);
    // Plates with their icon fit on one line.
    m_gliederzugAnhaengerTable->horizontalHeader()->setDefaultSectionSize(130);
    m_sattelzugAnhaengerTable->horizontalHeader()->setDefaultSectionSize(130);

    // Each dialog is built once and reused, so texts or choices from an earlier use remain until a
    // handler replaces them.
    wartungWarnungBox = new SimpleMessageBox;
    wartungWarnungWindow = makeWindow(wartungWarnungBox, QStringLiteral("Wartung und Instandsetzung"), 350, 180);
    wartungConfirmBox = new YesNoMessageBox;
    wartungConfirmWindow = makeWindow(wartungConfirmBox, QStringLiteral("Wartung und Instandsetzung"), 350, 180);
    versicherungForm = new LkwVersicherungForm(this);
    // Wide enough for the five columns of offers (750 left them scrolling sideways).
    versicherungWindow = makeWindow(versicherungForm, QStringLiteral("Versicherung"), 820, 450);
    versicherungKuendigenBox = new YesNoMessageBox;
    versicherungKuendigenWindow = makeWindow(versicherungKuendigenBox, QStringLiteral("Versicherung"), 350, 180);
    vertragAbschliessenBox = new YesNoMessageBox;
    vertragAbschliessenWindow = makeWindow(vertragAbschliessenBox, QStringLiteral("Wartungsvertrag"), 350, 180);
    vertragKuendigenBox = new YesNoMessageBox;
    vertragKuendigenWindow = makeWindow(vertragKuendigenBox, QStringLiteral("Wartungsvertrag"), 350, 180);
    zuweisenForm = new LkwZuweisenForm;
    // With an empty title makeWindow leaves the form's own window title untouched.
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
    // The title bar's close button leads to the same slot as OK. Every way out of a dialog needs a
    // slot, because the tabs stay locked until one of them releases them.
    connect(wartungWarnungWindow, &DesktopWindow::closeButtonClicked, this, &FuhrparkForm::onWartungWarningOkClicked);
    connect(wartungConfirmBox->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onWartungConfirmYesClicked);
    connect(wartungConfirmBox->m_cancelButton, &QPushButton::clicked, this, &FuhrparkForm::onWartungConfirmNoClicked);
    // Closing a question by its title bar counts as declining it, never as consent. The other
    // question windows below follow the same rule.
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
    // clicked fires on user action alone, unlike toggled, so code can preset a radio button
    // without running the slot.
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
    // Both tables of the tab report to one slot, since a road train is put together from a
    // selection in each. The other assembly and crew tabs are wired in the same way.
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
    // Without a game there is no member whose address could be taken, so each group of game
    // connections is guarded.
    if (game)
        connect(&game->fuhrpark, &Fuhrpark::signalFahrerUnterwegs, this, &FuhrparkForm::onFahrerUnterwegs);
    connect(fahrerWarnungBox->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onFahrerWarnungOkClicked);
    connect(fahrerWarnungWindow, &DesktopWindow::closeButtonClicked, this, &FuhrparkForm::onFahrerWarnungOkClicked);
    connect(fahrerFehlerBox->m_okButton, &QPushButton::clicked, this, &FuhrparkForm::onFahrerFehlerOkClicked);
    connect(fahrerFehlerWindow, &DesktopWindow::closeButtonClicked, this, &FuhrparkForm::onFahrerFehlerOkClicked);
    if (game) {
        // These two refill their tables whenever the data changes, whichever tab is in front.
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
    // A child widget that is not explicitly hidden would appear together with the form when that
    // is first shown.
    w->hide();
    return w;
}

// Makes a dialog act as modal within the form: with the tab widget disabled, the user cannot
// change the selection a question refers to. Hiding such a window directly, without closeWindow,
// leaves the tabs locked unless the caller enables them itself.
void FuhrparkForm::openWindow(DesktopWindow *w)
{
    m_tabWidget->setEnabled(false);
    // Centred at every opening, because the window is movable and may have been left elsewhere or
    // the form resized meanwhile.
    centerWidget(w, this);
    w->show();
    w->raise();
}

// A single close unlocks the tabs; no count of open windows is kept. The overview's selection
// handler runs whichever tab the dialog came from.
void FuhrparkForm::closeWindow(DesktopWindow *w)
{
    w->hide();
    m_tabWidget->setEnabled(true);
    onFuhrparkSelectionChanged();
}

// An empty text means there is no objection: nothing opens and the result is false. True means the
// message is on screen and the action was refused.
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
    // Indexed by the category's value, so the order must match LkwKategorie. A new category means
    // changing this list, the size of the icon array and the upper bound of the range check
    // together.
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

// An unknown id, or a missing game, falls back to the delivery vehicle's picture instead of an
// empty icon.
QIcon FuhrparkForm::getLkwIcon(int lkwId)
{
    const Lkw *l = findLkw(lkwId);
    return getKategorieIcon(l ? l->kategorie : LkwKategorie::Verteilerfahrzeug);
}

// Yields -1 if there is no current row or its first cell is empty. A first cell written without an
// id would give 0. The current row can outlive the selection, so ask hasSelection as well when it
// matters whether something is marked.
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
    // These windows are hidden directly, not through closeWindow; the tabs they may have locked
    // are released at the end of this method.
    wartungWarnungWindow->hide();
    wartungConfirmWindow->hide();
    updateFuhrparkTable();
    // Fitting comes after filling because it measures the cells. An empty table keeps its widths,
    // so they do not collapse to the captions.
    if (m_fuhrparkTable->rowCount() > 0)
        fitColumns(m_fuhrparkTable);
    onWartungCheckBoxStateChanged(0);
    onFuhrparkSelectionChanged();
    updateGliederzugTable();
    updateGliederzugAnhaengerTable();
    // Just the towing vehicles' table is fitted; the trailer table keeps the default column width
    // set in the constructor. Both are filled before the selection handler runs, as it serves the
    // pair.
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
    // Needed because a maintenance dialog hidden above may have been open; without this the form
    // would come back with dead tabs.
    m_tabWidget->setEnabled(true);
}

void FuhrparkForm::onTabChanged(int index)
{
    // The numbers are page positions in the tab widget, so inserting or moving a page means
    // renumbering the cases. In each case the tables are refilled before the selection handler
    // looks at them.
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
    // The crew tabs list road trains hung together since the window was
    // filled: their columns widen for the new plates.
    case 3:
        updateFahrerTable();
        updateFahrzeugeTable();
        widenColumns(m_fahrerTable);
        widenColumns(m_fahrzeugeTable);
        onFahrerzuordnungSelectionChanged();
        break;
    case 4:
        updateDisponentenTable();
        updateGespannTable();
        widenColumns(m_disponentenTable);
        widenColumns(m_gespannTable);
        onDisponentenzuordnungSelectionChanged();
        break;
    // Also catches -1, which Qt sends when no page is current.
    default:
        break;
    }
}

// Brings the listed dialogs back to the middle, hidden ones included, and so discards a position
// the user dragged them to. Qt holds back the resize event of a widget not yet shown, so sizing
// during construction does not arrive here before the windows exist.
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
    // showRefusal and onGespannTourplan write to this same box, so the text has to be set before
    // every opening.
    gespannFehlerBox->m_textLabel->setText(QStringLiteral("Das ausgewählte Gespann ist gerade unterwegs."));
    openWindow(gespannFehlerWindow);
}

void FuhrparkForm::onGespannTourplan()
{
    gespannFehlerBox->m_textLabel->setText(QStringLiteral("Sie haben bereits Touren für das ausgewählte Gespann geplant."));
    openWindow(gespannFehlerWindow);
}

// Has a box and window of its own, so this message does not overwrite one shown in the general
// road-train error window.
void FuhrparkForm::onGespannDisponent()
{
    gespannDisponentBox->m_textLabel->setText(QStringLiteral("Das ausgewählte Gespann ist einem Disponenten zugewiesen."));
    openWindow(gespannDisponentWindow);
}

// Serves every message shown in this window, closed by OK or by the title bar, and unlocks the
// tabs through closeWindow.
void FuhrparkForm::onGespannAufloesenFehlerOkClicked() { closeWindow(gespannFehlerWindow); }
void FuhrparkForm::onGespannAufloesenDisponentOkClicked() { closeWindow(gespannDisponentWindow); }

