/*
 * Runs the map window: a scene in a zoomable view, the route display, jumps to branches and road
 * trains, and a map editor. Signals from the game are handed on to the scene's items. Route
 * requests meet in highlightRoute, which fills m_route and adds marks, so its callers clear the
 * old ones first. Methods that centre the map set m_centredByCaller, which updateFilialenGespanne
 * reads and resets. The editor slots work on the scene's current selection and take names, country
 * and colour for new items from the input fields.
 */
#include "routing/mapform.h"

#include "dispatch/tourplanfahrt.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/guihelpers.h"
#include "core/settings.h"
#include "office/desktopwindow.h"
#include "platform/paths.h"
#include "routing/mapannotation.h"
#include "routing/mapcutscenes.h"
#include "routing/mapfiliale.h"
#include "routing/mapgespann.h"
#include "routing/maplink.h"
#include "routing/mapnode.h"
#include "routing/mapresources.h"
#include "routing/mapscene.h"
#include "routing/mapview.h"
#include "routing/pathfinder.h"
#include "routing/routenanzeigeform.h"
#include "routing/verbindung.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QTextStream>

const QSize MapForm::ImageSize(11706, 12288);

namespace {

// Symbols 1..13 carry a label; 0 and 14..16 none.
bool hasLabel(int symbol)
{
    return symbol >= 1 && symbol <= 13;
}

// Quotes a CSV field and doubles the quotes inside it, so that commas and quotes in a name do not
// split the row: a"b becomes "a""b".
QString csvText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// Scientific notation with six decimals, for example 12.5 as 1.250000e+01. The decimal sign stays
// a point in any locale, so it cannot clash with the comma between fields.
QString sci(double v)
{
    return QString::asprintf("%.6e", v);
}

} // namespace

MapForm::MapForm(QWidget *parent)
    : QFrame(parent)
{
    MapResources::init();
    setupUi(this);

    m_editorFrame->hide();
    // Set before the signals are connected, so it does not run the editor slot.
    m_editorCheckBox->setChecked(false);
    m_resetZoomButton->hide();
    m_editorCheckBox->hide();

    m_routenanzeige = new RoutenanzeigeForm(this);
    m_routenanzeigeWindow = new DesktopWindow(
        this, m_routenanzeige, DesktopWindowFlags::Movable | DesktopWindowFlags::Closable);
    m_routenanzeigeWindow->resize(500, 400);
    m_routenanzeigeWindow->hide();
    m_routenanzeige->m_stationenTableWidget->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);

    setLinkColor(MapLink::DefaultColour);
    // The country's key is stored as item data, which the link slots read back. The box must be
    // filled before its signal is connected: the first item added changes the current index, and
    // the slot would use m_scene, which is created only further down.
    for (auto it = Datenbank::land.constBegin(); it != Datenbank::land.constEnd(); ++it)
        m_landComboBox->addItem(it.value(), it.key());

    m_scene = new MapScene();
    m_graphicsView->setScene(m_scene);

    connect(m_zoomInButton, &QPushButton::clicked, this, &MapForm::onZoomInButtonClicked);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &MapForm::onZoomOutButtonClicked);
    connect(m_resetZoomButton, &QPushButton::clicked, this, &MapForm::onResetZoomButtonClicked);
    connect(m_routeButton, &QPushButton::clicked, this, &MapForm::onRouteButtonClicked);
    connect(m_filialeButton, &QPushButton::clicked, this, &MapForm::onFilialeButtonClicked);
    connect(m_gespannButton, &QPushButton::clicked, this, &MapForm::onGespannButtonClicked);
    connect(m_gespann3DButton, &QPushButton::clicked, this, &MapForm::onGespann3DButtonClicked);
    connect(m_routenanzeigeWindow, &DesktopWindow::closeButtonClicked, this,
            &MapForm::onRoutenanzeigeClosed);
    connect(m_routenanzeige->m_closeButton, &QPushButton::clicked, this,
            &MapForm::onRoutenanzeigeClosed);
    connect(m_routenanzeige->m_showButton, &QPushButton::clicked, this,
            &MapForm::onShowRouteButtonClicked);
    connect(m_editorCheckBox, &QCheckBox::stateChanged, this, &MapForm::onEditorCheckBoxStateChanged);
    connect(m_loadButton, &QPushButton::clicked, this, &MapForm::onLoadButtonClicked);
    connect(m_saveButton, &QPushButton::clicked, this, &MapForm::onSaveButtonClicked);
    connect(m_saveImageButton, &QPushButton::clicked, this, &MapForm::onSaveImageButtonClicked);
    connect(m_colorButton, &QPushButton::clicked, this, &MapForm::onColorButtonClicked);
    connect(m_viewMapRadio, &QRadioButton::toggled, this, &MapForm::onViewMapRadioToggled);
    connect(m_viewBackdropRadio, &QRadioButton::toggled, this, &MapForm::onViewBackdropRadioToggled);
    connect(m_viewNodesCheckBox, &QCheckBox::stateChanged, this,
            &MapForm::onViewNodesCheckBoxStateChanged);
    connect(m_viewNullNodesCheckBox, &QCheckBox::stateChanged, this,
            &MapForm::onViewNullNodesCheckBoxStateChanged);
    connect(m_viewLinksCheckBox, &QCheckBox::stateChanged, this,
            &MapForm::onViewLinksCheckBoxStateChanged);
    connect(m_nodeNameEdit, &QLineEdit::editingFinished, this, &MapForm::onNodeNameReturnPressed);
    connect(m_nodeSymbolCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MapForm::onNodeSymbolComboIndexChanged);
    connect(m_linkNameEdit, &QLineEdit::editingFinished, this,
            &MapForm::onLinkNameEditNameReturnPressed);
    connect(m_landComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MapForm::onLandComboBoxIndexChanged);
    connect(m_scene, &MapScene::deletePressed, this, &MapForm::onDeletePressed);
    connect(m_scene, &MapScene::spacePressed, this, &MapForm::onSpacePressed);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &MapForm::onSelectionChanged);
    // Without a game the window still shows the map, but gets no news of branches and road trains.
    if (Game *g = Game::instance()) {
        connect(&g->filialen, &Filialen::signalFilialeAdded, this, &MapForm::onFilialeAdded);
        connect(&g->filialen, &Filialen::signalFilialeRemoved, this, &MapForm::onFilialeRemoved);
        connect(&g->fuhrpark, &Fuhrpark::signalGespannAdded, this, &MapForm::onGespannAdded);
        connect(&g->fuhrpark, &Fuhrpark::signalGespannRemoved, this, &MapForm::onGespannRemoved);
        connect(&g->fuhrpark, &Fuhrpark::signalGespannMoved, this, &MapForm::onGespannMoved);
        connect(&g->fuhrpark, &Fuhrpark::signalGespannStatusChanged, this,
                &MapForm::onGespannStatusChanged);
    }

    m_scene->loadMap(Paths::data(QStringLiteral("./map/map.xml")));
    if (m_editorCheckBox->isChecked()) {
        m_scene->setLinksVisible(m_viewLinksCheckBox->isChecked());
        m_scene->setNullNodesVisible(m_viewNullNodesCheckBox->isChecked());
    } else {
        m_scene->setGameMode();
    }
}

MapForm::~MapForm()
{
    // The view must not paint a scene that is going away.
    m_graphicsView->setScene(nullptr);
    // A view does not take ownership of its scene, so the scene is deleted here.
    delete m_scene;
}

// --- operations for other windows -------------------------------------------

bool MapForm::highlightRoute(int vonStadt, int nachStadt)
{
    // Marks are added to those already there, which lets a tour show several legs at once. If no
    // route is found, the method returns before touching marks or centre.
    PathFinder *pf = PathFinder::instance();
    if (!pf || !pf->computeRoute(vonStadt, nachStadt, m_route))
        return false;
    for (const Verbindung *v : qAsConst(m_route.links)) {
        // The route comes from the PathFinder's network, the drawn link from the scene; the index
        // connects the two. A link the scene does not have is skipped.
        if (MapLink *l = m_scene->linkAt(v->index))
            l->setHighlighted(true);
    }
    m_scene->update();
    // The map is centred on the start. When several legs are marked in turn, the last one found
    // decides the centre.
    if (MapNode *n = m_scene->node(vonStadt)) {
        m_graphicsView->centerOn(n);
        m_centredByCaller = true;
    }
    return true;
}

void MapForm::showRoute(int vonStadt, int nachStadt)
{
    // Old marks go even if no route is found; in that case the route window is left as it was.
    m_scene->clearHighlights();
    if (!highlightRoute(vonStadt, nachStadt))
        return;
    m_routeButton->setEnabled(false);
    // Puts both cities into the boxes of the route window, so they agree with the table filled
    // from m_route.
    RoutenanzeigeForm::selectCity(m_routenanzeige->m_startComboBox, vonStadt);
    RoutenanzeigeForm::selectCity(m_routenanzeige->m_zielComboBox, nachStadt);
    m_routenanzeige->updateTable(m_route);
    centerWidget(m_routenanzeigeWindow, this);
    m_routenanzeigeWindow->show();
    m_routenanzeigeWindow->raise();
}

void MapForm::showTour(const QList<TourplanFahrt> &fahrten)
{
    QList<QPair<int, int>> legs;
    for (const TourplanFahrt &f : fahrten)
        legs.append(qMakePair(f.vonStadt, f.nachStadt));
    showTourLegs(legs);
}

void MapForm::showTourLegs(const QList<QPair<int, int>> &legs)
{
    // Closing through the slot also enables the route button again, which merely hiding the window
    // would not do.
    if (m_routenanzeigeWindow->isVisible())
        onRoutenanzeigeClosed();
    // Cleared once before the loop, so the legs add up. Legs 3 to 8 and 8 to 5 both stay marked,
    // the map ends centred on 8, and m_route holds only the second leg. A leg without a route is
    // left out.
    m_scene->clearHighlights();
    for (const auto &leg : legs)
        highlightRoute(leg.first, leg.second);
}

void MapForm::centerOnFiliale(int filialeId)
{
    if (MapFiliale *f = m_scene->filiale(filialeId)) {
        m_graphicsView->centerOn(f);
        m_centredByCaller = true;
    }
}

void MapForm::centerOnGespann(int gespannId)
{
    // An unknown id changes nothing, so the next updateFilialenGespanne is still free to centre on
    // the main branch.
    if (MapGespann *g = m_scene->gespann(gespannId)) {
        m_graphicsView->centerOn(g);
        m_scene->selectGespann(gespannId);
        m_centredByCaller = true;
    }
}

void MapForm::updateFilialenGespanne()
{
    Game *g = Game::instance();
    if (!g)
        return;
    // The scene is filled before the centring at the end, which needs the main branch's flag to be
    // there.
    for (auto it = g->filialen.filialen.constBegin(); it != g->filialen.filialen.constEnd(); ++it)
        m_scene->addFiliale(it.key());
    for (auto it = g->fuhrpark.gespanne.constBegin(); it != g->fuhrpark.gespanne.constEnd(); ++it)
        m_scene->addGespann(it.key());

    // Emptied first, or each call would append all branches again. The ids go in as item data,
    // which the jump buttons read back.
    m_filialeComboBox->clear();
    for (auto it = g->filialen.filialen.constBegin(); it != g->filialen.filialen.constEnd(); ++it)
        m_filialeComboBox->addItem(Datenbank::stadt.value(it->stadt).name, it.key());
    m_filialeButton->setEnabled(m_filialeComboBox->count() > 0);

    m_gespannComboBox->clear();
    for (auto it = g->fuhrpark.gespanne.constBegin(); it != g->fuhrpark.gespanne.constEnd(); ++it)
        m_gespannComboBox->addItem(it->getKennzeichen(), it.key());
    if (m_gespannComboBox->count() == 0) {
        m_gespannButton->setEnabled(false);
        m_gespann3DButton->setEnabled(false);
    } else {
        m_gespannButton->setEnabled(true);
        // The 3D button depends on the setting as well as on having a road train. showEvent
        // repeats this test, as the setting may have changed while the map was hidden.
        m_gespann3DButton->setEnabled(Settings::instance()->ShowScenes);
    }

    // A window that has just centred the map (a route, a tour, a road train,
    // a branch) and then opened this page keeps its centre.
    if (!m_centredByCaller) {
        if (MapFiliale *f = m_scene->filiale(g->filialen.hauptfilialeId))
            m_graphicsView->centerOn(f);
    }
    // The flag holds for one call only: the next call without a fresh centring goes to the main
    // branch again.
    m_centredByCaller = false;
}

// --- slots of the map window --------------------------------------------------

void MapForm::onZoomInButtonClicked()
{
    m_graphicsView->zoomBy(1.05);
}

void MapForm::onZoomOutButtonClicked()
{
    m_graphicsView->zoomBy(0.95);
}

void MapForm::onResetZoomButtonClicked()
{
    // The identity transform shows one scene unit per pixel, whatever zoom steps came before.
    m_graphicsView->setTransform(QTransform());
}

void MapForm::onRouteButtonClicked()
{
    // The button stays disabled while the route window is open; onRoutenanzeigeClosed enables it
    // again. Each path that opens the window has to do the same.
    m_routeButton->setEnabled(false);
    centerWidget(m_routenanzeigeWindow, this);
    m_routenanzeigeWindow->show();
    m_routenanzeigeWindow->raise();
}

void MapForm::onRoutenanzeigeClosed()
{
    // Serves the window's own close button, the button inside the form and showTourLegs alike.
    m_routeButton->setEnabled(true);
    m_routenanzeigeWindow->hide();
}

void MapForm::onShowRouteButtonClicked()
{
    // An empty box has no current data, which reads as city 0.
    const int von = m_routenanzeige->m_startComboBox->currentData().toInt();
    const int nach = m_routenanzeige->m_zielComboBox->currentData().toInt();
    // As in showRoute, the old marks are gone even if the search fails, while the table keeps its
    // last content.
    m_scene->clearHighlights();
    if (!highlightRoute(von, nach))
        return;
    m_routeButton->setEnabled(false);
    m_routenanzeige->updateTable(m_route);
    centerWidget(m_routenanzeigeWindow, this);
    m_routenanzeigeWindow->show();
}

void MapForm::onFilialeButtonClicked()
{
    // The index is -1 while the box is empty; without this test the missing data would be taken
    // for id 0.
    if (m_filialeComboBox->currentIndex() >= 0)
        centerOnFiliale(m_filialeComboBox->currentData().toInt());
}

void MapForm::onGespannButtonClicked()
{
    if (m_gespannComboBox->currentIndex() >= 0)
        centerOnGespann(m_gespannComboBox->currentData().toInt());
}

void MapForm::onGespann3DButtonClicked()
{
    // Leaves the centre and the selection of the map alone. If scenes are switched off or no view
    // can be shown, the call has no effect.
    if (m_gespannComboBox->currentIndex() >= 0)
        MapCutScenes::playRoadTrain(m_gespannComboBox->currentData().toInt());
}

void MapForm::onFilialeAdded(int filialeId)
{
    // This slot and the ones after it change only the scene. The combo boxes are refilled in
    // updateFilialenGespanne.
    m_scene->addFiliale(filialeId);
}

void MapForm::onFilialeRemoved(int filialeId)
{
    m_scene->removeFiliale(filialeId);
}

void MapForm::onGespannAdded(int gespannId)
{
    m_scene->addGespann(gespannId);
}

void MapForm::onGespannRemoved(int gespannId)
{
    m_scene->removeGespann(gespannId);
}

void MapForm::onGespannMoved(int gespannId)
{
    m_scene->moveGespann(gespannId);
}

void MapForm::onGespannStatusChanged(int gespannId)
{
    m_scene->updateGespann(gespannId);
}

void MapForm::showEvent(QShowEvent *event)
{
    // Judged anew at each showing, so a change of the setting takes effect without refilling the
    // boxes.
    m_gespann3DButton->setEnabled(m_gespannComboBox->count() > 0
                                  && Settings::instance()->ShowScenes);
    QFrame::showEvent(event);
}

void MapForm::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Also done while the route window is hidden, so it is in the middle when next shown.
    centerWidget(m_routenanzeigeWindow, this);
}

// --- editor ---------------------------------------------------------------------

QString MapForm::nodeNameOrDefault() const
{
    const QString name = m_nodeNameEdit->text();
    // A label with empty text could be neither seen nor clicked, so an unnamed node gets a
    // placeholder.
    return name.isEmpty() ? tr("Unbenannt") : name;
}

void MapForm::setLinkColor(const QColor &colour)
{
    // Sets the colour for links drawn from now on, and the swatch with it. Existing links are not
    // recoloured.
    m_linkColor = colour;
    updateColorLabel();
}

void MapForm::updateColorLabel()
{
    QPixmap swatch(16, 16);
    swatch.fill(m_linkColor);
    m_colorLabel2->setPixmap(swatch);
}

MapNode *MapForm::newNode(const QPointF &position)
{
    // Taking the id also advances the scene's counter, so two new nodes do not share a number.
    const int id = m_scene->nextNodeId++;
    auto *node = new MapNode(id, m_scene->renderer());
    node->setPos(position);
    // A box without a selection reports -1, which becomes symbol 0.
    const int symbol = qMax(0, m_nodeSymbolCombo->currentIndex());
    // The symbol has to be set before the label is attached, because the label is styled for the
    // symbol the node has at that moment.
    node->setSymbol(symbol);
    if (symbol == 0) {
        // Nodes of symbol 0 follow their own check box. Any other new node is shown at once, even
        // while the box for nodes is off.
        node->setVisible(m_viewNullNodesCheckBox->isChecked());
    } else {
        if (hasLabel(symbol))
            node->setAnnotation(new MapAnnotation(nodeNameOrDefault()));
        node->setVisible(true);
    }
    m_scene->addNode(node);
    return node;
}

MapNode *MapForm::selectedNode() const
{
    const QList<QGraphicsItem *> sel = m_scene->selectedItems();
    // Exactly one selected item is required; with two or more the answer is null, so edits meant
    // for one node do not hit an arbitrary one.
    if (sel.size() != 1)
        return nullptr;
    if (auto *n = dynamic_cast<MapNode *>(sel.first()))
        return n;
    // A click on the label selects the label and not the node, so its parent is returned.
    if (dynamic_cast<MapAnnotation *>(sel.first()))
        return dynamic_cast<MapNode *>(sel.first()->parentItem());
    return nullptr;
}

MapLink *MapForm::selectedLink() const
{
    const QList<QGraphicsItem *> sel = m_scene->selectedItems();
    // As in selectedNode, several selected items count as none.
    if (sel.size() != 1)
        return nullptr;
    return dynamic_cast<MapLink *>(sel.first());
}

void MapForm::onEditorCheckBoxStateChanged(int state)
{
    if (state == Qt::Checked) {
        // The backdrop is loaded when the editor is first switched on and then kept, so later
        // switches skip the wait. Repainting of the whole window is held back meanwhile.
        if (!m_scene->backdropItem()) {
            QWidget *top = window();
            top->setUpdatesEnabled(false);
            setCursor(Qt::BusyCursor);
            m_scene->setBackdrop(Paths::data(QStringLiteral("./map/backdrop.png")));
            setCursor(Qt::ArrowCursor);
            top->setUpdatesEnabled(true);
        }
        m_editorFrame->show();
        m_scene->setEditorMode();
    } else {
        m_editorFrame->hide();
        m_scene->setGameMode();
    }
}

void MapForm::onViewMapRadioToggled(bool checked)
{
    // The two radio buttons exclude each other, so a switch fires both slots. They set the same
    // result from opposite sides: here false shows the backdrop, in the other slot true does.
    for (int i = 0; i < m_scene->countryCount(); ++i)
        m_scene->countryItem(i)->setVisible(checked);
    if (QGraphicsItem *bg = m_scene->backgroundItem())
        bg->setVisible(checked);
    // Null until the editor has been switched on once, as the backdrop is loaded only then.
    if (QGraphicsItem *bd = m_scene->backdropItem())
        bd->setVisible(!checked);
}

void MapForm::onViewBackdropRadioToggled(bool checked)
{
    if (QGraphicsItem *bd = m_scene->backdropItem())
        bd->setVisible(checked);
    for (int i = 0; i < m_scene->countryCount(); ++i)
        m_scene->countryItem(i)->setVisible(!checked);
    if (QGraphicsItem *bg = m_scene->backgroundItem())
        bg->setVisible(!checked);
}

void MapForm::onViewNodesCheckBoxStateChanged(int state)
{
    // Drops the whole selection, including links and labels that stay visible.
    m_scene->clearSelection();
    for (MapNode *n : m_scene->nodes()) {
        // Nodes of symbol 0 are left out, as they have their own check box.
        if (n->symbol() != 0)
            n->setVisible(state == Qt::Checked);
    }
}

void MapForm::onViewNullNodesCheckBoxStateChanged(int state)
{
    m_scene->clearSelection();
    m_scene->setNullNodesVisible(state == Qt::Checked);
}

void MapForm::onViewLinksCheckBoxStateChanged(int state)
{
    m_scene->clearSelection();
    m_scene->setLinksVisible(state == Qt::Checked);
}

void MapForm::onSpacePressed(QPointF pos)
{
    // The scene sends this key in the game too, where it must not change the map.
    if (!m_editorCheckBox->isChecked())
        return;
    QList<MapNode *> nodes;
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        if (auto *n = dynamic_cast<MapNode *>(item))
            nodes << n;
    }
    // Fewer than two nodes cannot be linked, so the key then places a new node at the given
    // position. Selected labels and links do not count.
    if (nodes.size() < 2) {
        newNode(pos);
        return;
    }
    // Links the nodes as a chain, not each with each: A, B and C give A-B and B-C. The order is
    // that of selectedItems, which need not be the order of clicking.
    for (int i = 0; i + 1 < nodes.size(); ++i) {
        auto *link = new MapLink(nodes.at(i), nodes.at(i + 1));
        link->setName(m_linkNameEdit->text());
        link->setLand(m_landComboBox->currentData().toInt());
        link->setVisible(m_viewLinksCheckBox->isChecked());
        link->setColor(m_linkColor);
        m_scene->addLink(link);
    }
    // Without this the next key press would link the same nodes again instead of placing a new
    // one.
    m_scene->clearSelection();
}

void MapForm::onDeletePressed()
{
    if (!m_editorCheckBox->isChecked())
        return;
    // Links are gathered into their own list first, because removing one changes the selection
    // being read.
    QList<MapLink *> links;
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        if (auto *l = dynamic_cast<MapLink *>(item))
            links << l;
    }
    for (MapLink *l : qAsConst(links))
        m_scene->removeLink(l);
    // The selection is read again after the links are gone, so the list holds no pointer to a
    // removed item.
    QList<MapNode *> nodes;
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        if (auto *n = dynamic_cast<MapNode *>(item))
            nodes << n;
    }
    for (MapNode *n : qAsConst(nodes))
        m_scene->removeNode(n);
}

void MapForm::onSelectionChanged()
{
    const QList<QGraphicsItem *> sel = m_scene->selectedItems();
    // With nothing selected the fields keep their content, which then serves as input for the next
    // new node or link.
    if (sel.isEmpty())
        return;
    QGraphicsItem *last = sel.last();
    if (auto *n = dynamic_cast<MapNode *>(last)) {
        if (n->annotation())
            m_nodeNameEdit->setText(n->annotation()->text());
    } else if (auto *a = dynamic_cast<MapAnnotation *>(sel.first())) {
        m_nodeNameEdit->setText(a->text());
    } else {
        m_nodeNameEdit->clear();
    }
    if (auto *l = dynamic_cast<MapLink *>(last)) {
        // The link's colour also becomes the one for new links, so selecting a link is a way to
        // pick up its colour.
        setLinkColor(l->color());
        m_linkNameEdit->setText(l->name());
        // A country missing from the box gives -1, and the box then keeps its entry.
        const int i = m_landComboBox->findData(l->land());
        if (i >= 0) {
            // Showing a link's country must not write it into the other
            // selected links.
            const QSignalBlocker block(m_landComboBox);
            m_landComboBox->setCurrentIndex(i);
        }
    }
}

void MapForm::onNodeNameReturnPressed()
{
    MapNode *n = selectedNode();
    if (!n) {
        // Without a single selected node, a new one with the typed name is placed in the middle of
        // the visible part of the map.
        newNode(m_graphicsView->mapToScene(m_graphicsView->viewport()->rect().center()));
        return;
    }
    if (!hasLabel(n->symbol()))
        return;
    if (MapAnnotation *a = n->annotation()) {
        // The text goes in before the style, since the placement depends on the text's width.
        // Restyling also puts a label that was moved by hand back to its standard place.
        a->setText(nodeNameOrDefault());
        a->applyStyle(n);
    }
}

void MapForm::onNodeSymbolComboIndexChanged(int newIndex)
{
    MapNode *n = selectedNode();
    if (!n)
        return;
    // Remembered before the change, because only a crossing between labelled and unlabelled
    // symbols makes or removes a label. From 3 to 14 the label goes, from 0 to 3 a new one is
    // made, and from 3 to 12 it stays and turns from black 9 point below to white 6 point centred.
    const int previous = n->symbol();
    bool madeLabel = false;
    if (hasLabel(previous) && !hasLabel(newIndex)) {
        n->removeAnnotation();
    } else if (!hasLabel(previous) && hasLabel(newIndex)) {
        // Styled for the symbol the node still has; set below, it is not
        // restyled (renaming the node restyles it).
        n->setAnnotation(new MapAnnotation(nodeNameOrDefault()));
        madeLabel = true;
    }
    n->setSymbol(newIndex);
    // The change can move the node from one check box's group to the other, so its visibility is
    // decided anew.
    n->setVisible(newIndex == 0 ? m_viewNullNodesCheckBox->isChecked()
                                : m_viewNodesCheckBox->isChecked());
    if (!madeLabel && n->annotation())
        n->annotation()->applyStyle(n);
    n->update();
}

void MapForm::onLinkNameEditNameReturnPressed()
{
    // Unlike the node's name, this applies to all selected links at once.
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        if (auto *l = dynamic_cast<MapLink *>(item))
            l->setName(m_linkNameEdit->text());
    }
}

void MapForm::onLandComboBoxIndexChanged(int newIndex)
{
    Q_UNUSED(newIndex);
    const int land = m_landComboBox->currentData().toInt();
    // Writes to all selected links, which is why onSelectionChanged blocks the box's signal when
    // it only displays a country.
    for (QGraphicsItem *item : m_scene->selectedItems()) {
        if (auto *l = dynamic_cast<MapLink *>(item))
            l->setLand(land);
    }
}

void MapForm::onColorButtonClicked()
{
    MapLink *link = selectedLink();
    const QColor c = QColorDialog::getColor(m_linkColor, this, tr("Linkfarbe auswählen"));
    // A cancelled dialog returns an invalid colour; nothing is changed then.
    if (!c.isValid())
        return;
    m_linkColor = c;
    // Only a single selected link is recoloured. With none or several, the choice just sets the
    // colour for new links.
    if (link)
        link->setColor(c);
    updateColorLabel();
}

void MapForm::onLoadButtonClicked()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Karte laden"),
                                                      Paths::data(QStringLiteral("./map/")),
                                                      tr("XML Dateien (*.xml)"));
    // An empty name means the dialog was cancelled, which is not an error.
    if (name.isEmpty())
        return;
    // The loaded items keep the flags and visibility the reader gave them.
    if (!m_scene->loadMap(name)) {
        QMessageBox::critical(nullptr, tr("Fehler"),
                              tr("Karte konnte nicht geladen werden!") + QLatin1Char('\n'),
                              QMessageBox::Cancel);
    }
}

void MapForm::onSaveButtonClicked()
{
    const QString dir = Paths::data(QStringLiteral("./map/"));
    const QString xml = QFileDialog::getSaveFileName(this, tr("Karte speichern als XML"), dir,
                                                     tr("XML Dateien (*.xml)"));
    // The two saves are independent: cancelling or failing the XML save still leads to the
    // question for the CSV file. A cancelled dialog skips its save without a message.
    if (!xml.isEmpty() && !m_scene->saveMap(xml))
        QMessageBox::critical(nullptr, tr("Fehler"),
                              tr("Datei konnte nicht geschrieben werden!") + QLatin1Char('\n'),
                              QMessageBox::Cancel);
    const QString csv = QFileDialog::getSaveFileName(this, tr("Karte speichern als CSV"), dir,
                                                     tr("CSV Dateien (*.csv)"));
    if (!csv.isEmpty() && !exportCsv(csv))
        QMessageBox::critical(this, tr("Fehler"),
                              tr("Datei konnte nicht geschrieben werden!") + QLatin1Char('\n'),
                              QMessageBox::Cancel);
}

void MapForm::onSaveImageButtonClicked()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("Karte speichern als Bitmap"),
                                                      Paths::data(QStringLiteral("./map/")),
                                                      tr("BMP Dateien (*.bmp)"));
    if (!name.isEmpty())
        exportImage(name);
}

bool MapForm::exportCsv(const QString &fileName)
{
    // Writes to a temporary file and replaces the target only at commit, so an export that fails
    // midway leaves an existing file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Must be set before the first output, or the text would be written in the system's encoding
    // and umlauts could be lost.
    out.setCodec("UTF-8");
    out << "\"ID\",\"Name\",\"Land\",\"Symbol\",\"X\",\"Y\",\"TextX\",\"TextY\","
           "\"Gueterbahnhof\",\"Frachthafen\",\"Flughafen\",\"Vorwahlen\"\n";
    // In the order the scene lists its items.
    const QList<QGraphicsItem *> items = m_scene->items();
    for (const QGraphicsItem *item : items) {
        const auto *n = dynamic_cast<const MapNode *>(item);
        if (!n || !n->isCity())
            continue;
        const MapAnnotation *label = n->annotation();
        const auto city = Datenbank::stadt.constFind(n->id());
        // A city node may have no entry in the city table. It is still exported, with country and
        // flags 0 and no dialling codes.
        const bool known = city != Datenbank::stadt.constEnd();
        const int flags = known ? city->flags : 0;
        // The twelve fields must stay in the order of the header row above. Only the name and the
        // dialling codes are quoted. The text position is relative to the node, as the label is
        // its child, and 0 without a label.
        const QStringList fields = {
            QString::number(n->id()),
            csvText(label ? label->text() : QString()),
            QString::number(known ? city->land : 0),
            QString::number(n->symbol()),
            sci(n->pos().x()),
            sci(n->pos().y()),
            sci(label ? label->pos().x() : 0.0),
            sci(label ? label->pos().y() : 0.0),
            QString::number((flags & StadtGueterbahnhof) ? 1 : 0),
            QString::number((flags & StadtFrachthafen) ? 1 : 0),
            QString::number((flags & StadtFlughafen) ? 1 : 0),
            csvText(known ? city->vorwahlen : QString()),
        };
        out << fields.join(QLatin1Char(',')) << '\n';
    }
    // Pushes the buffered text out to the file first, so that a write error shows in the status
    // tested next.
    out.flush();
    if (out.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool MapForm::exportImage(const QString &fileName, const QSize &size)
{
    // Four bytes per pixel: 11706 x 12288, the size in ImageSize, takes about 575 MB. If that
    // memory cannot be had, the image is null and the export fails here.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    // A new image holds undefined pixels, and the scene need not cover all of it.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The scene is scaled to fit without distortion, so a strip stays white if its proportions
    // differ from the image's.
    m_scene->render(&p, QRectF(image.rect()), m_scene->sceneRect(), Qt::KeepAspectRatio);
    // Painting is ended explicitly, so the painter no longer holds the image when it is saved.
    p.end();
    return image.save(fileName, "BMP");
}
