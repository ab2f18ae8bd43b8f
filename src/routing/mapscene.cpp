/*
 * Builds the map as a graphics scene: countries from an SVG drawing, the road network from the
 * city table and the map file, flags and road-train boxes from the running game. Nodes and links
 * point back to the scene and report their deletion, so forgetNode and forgetLink can keep the
 * lists right. A link's list position is its index elsewhere, hence a deleted link leaves a
 * placeholder behind. Changes to still items go through noteStaticChange; the boxes move on their
 * own and are left out of the picture that drawStillItems paints.
 */
#include "routing/mapscene.h"

#include "core/datafilereport.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/settings.h"
#include "platform/debuglog.h"
#include "platform/paths.h"
#include "routing/kartensymbol.h"
#include "routing/mapannotation.h"
#include "routing/mapfiliale.h"
#include "routing/mapgespann.h"
#include "routing/maplink.h"
#include "routing/mapnode.h"
#include "routing/mapnumbers.h"

#include <QCursor>
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QSaveFile>
#include <QStyleOptionGraphicsItem>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <future>
#include <utility>

namespace {

// A real read in single precision; 0 and a debug line when missing, 0 when
// it is no usable number (not finite, far off the map), which marks the
// file damaged.
double realAttribute(const QXmlStreamAttributes &a, const char *name, const char *element, bool *damaged)
{
    const QLatin1String key(name);
    if (!a.hasAttribute(key)) {
        DebugLog::line(QStringLiteral("%1: Attribut '%2' fehlt!")
                           .arg(QLatin1String(element), QLatin1String(name)));
        return 0.0;
    }
    return double(MapNumbers::real(a, key, damaged));
}

QString fixed4(double v)
{
    // Always four decimals: 12.5 becomes 12.5000, and anything finer than that is rounded away.
    return QString::asprintf("%.4f", v);
}

} // namespace

MapScene::MapScene()
    : QGraphicsScene()
{
    init(Paths::data(mapGraphicsPath(Settings::instance()->ObjectDetail)));
}

MapScene::MapScene(const QString &svgPath)
    : QGraphicsScene()
{
    init(svgPath);
}

void MapScene::init(const QString &svgPath)
{
    setStickyFocus(false);
    // (The scene's sort cache is always off in Qt 5.)
    // The item caches of a full-screen map (background, countries, icons,
    // labels, boxes) need more than the toolkit's default 10 MB of pixmap
    // cache; with less they evict each other on every frame.
    if (QPixmapCache::cacheLimit() < 128 * 1024)
        QPixmapCache::setCacheLimit(128 * 1024);
    // Made even without a drawing, because nodes and flags are handed this renderer later.
    m_renderer = new QSvgRenderer();
    if (!svgPath.isEmpty())
        createLaender(svgPath);
    // Comes last because it sets flags and cursors only on items already in the scene, here the
    // background and the countries.
    setGameMode();
}

MapScene::~MapScene()
{
    // The network goes first, while the lists are intact: clearNetwork cuts the owner pointers, so
    // no node or link calls back into a half-destroyed scene. The other lists are merely emptied,
    // since clear() deletes their items.
    clearNetwork();
    m_filialen.clear();
    m_gespanne.clear();
    m_laender.clear();
    m_background = nullptr;
    m_backdrop = nullptr;
    // Items drawing from the shared renderer go before it.
    clear();
    delete m_renderer;
}

QString MapScene::mapGraphicsPath(int objectDetail)
{
    // Only level 2 takes the detailed drawing; every other value gets the simple one.
    return objectDetail == 2 ? QStringLiteral("./map/europakarte_high.svg")
                             : QStringLiteral("./map/europakarte_low.svg");
}

const QStringList &MapScene::countryIds()
{
    static const QStringList ids = [] {
        QStringList l = {"land_P",  "land_B",   "land_L",   "land_CH", "land_A",  "land_SLO",
                         "land_CZ", "land_SK",  "land_H",   "land_HR", "land_SRB", "land_BIH",
                         "land_AL", "land_MK",  "land_BG",  "land_RO", "land_PL", "land_LT",
                         "land_LV", "land_TR",  "land_E",   "land_IRL", "land_GB", "land_S",
                         "land_DK", "land_N",   "land_FIN", "land_EST", "land_I",  "land_F",
                         "land_NL", "land_D",   "land_RUS", "land_GR"};
        // Adds land_01 to land_14, padded to two digits.
        for (int i = 1; i <= 14; ++i)
            l << QStringLiteral("land_%1").arg(i, 2, 10, QLatin1Char('0'));
        return l;
    }();
    return ids;
}

bool MapScene::createLaender(const QString &path)
{
    // A drawing that cannot be loaded leaves the scene without new items and m_svgPath as it was.
    if (!m_renderer->load(path))
        return false;
    noteStaticChange();
    m_svgPath = path;
    // This second renderer holds the previous drawing; dropping it makes drawStillItems load the
    // new path when it next needs one.
    m_graphicsRenderer.reset();
    m_background = new QGraphicsSvgItem();
    m_background->setSharedRenderer(m_renderer);
    m_background->setElementId(QStringLiteral("background"));
    m_background->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    m_background->setZValue(0);
    m_background->setPos(0, 0);
    addItem(m_background);
    for (const QString &id : countryIds()) {
        if (!m_renderer->elementExists(id)) {
            DebugLog::line(QStringLiteral("Ein Land mit der Id %1 existiert nicht!").arg(id));
            continue;
        }
        auto *item = new QGraphicsSvgItem();
        item->setSharedRenderer(m_renderer);
        item->setElementId(id);
        // An SVG item draws its element from its own origin, so it has to be moved to where the
        // element lies in the drawing.
        item->setPos(m_renderer->boundsOnElement(id).topLeft());
        item->setZValue(1);
        item->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        addItem(item);
        m_laender.append(item);
    }
    return true;
}

// Positions count the countries found in the drawing, in the order of countryIds: if the first
// four exist, position 3 is land_CH.
QGraphicsSvgItem *MapScene::countryItem(int position) const
{
    return position >= 0 && position < m_laender.size() ? m_laender.at(position) : nullptr;
}

void MapScene::noteNodeId(int id)
{
    // Keeps nextNodeId above every id noted since the last clearing: with 10 as the next id,
    // noting 41 makes it 42, while noting 5 or -1 changes nothing.
    if (id >= nextNodeId)
        nextNodeId = id + 1;
}

void MapScene::createCityNodes()
{
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it) {
        // Overseas places lie off the map.
        if (it.key() >= 10000)
            continue;
        noteNodeId(it.key());
        auto *node = new MapNode(it.key(), m_renderer);
        // Attached while the symbol is still 0, so the label gets that style.
        node->setAnnotation(new MapAnnotation(it->name));
        node->setPos(it->x, it->y);
        node->setSymbol(it->symbol);
        // Replaces the constructor's flags and so drops ItemIsMovable; setEditorMode gives it
        // back. Geometry changes must still be sent, or the roads would not follow the node.
        node->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemSendsGeometryChanges);
        node->annotation()->setPos(it->textX, it->textY);
        addNode(node);
    }
}

void MapScene::clearNetwork()
{
    noteStaticChange();
    // Makes forgetNode and forgetLink leave the lists alone during the clearing.
    m_clearing = true;
    const QList<MapLink *> links = m_links;
    m_links.clear();
    for (MapLink *l : links) {
        // Without an owner a dying link does not call forgetLink, which would put an empty link in
        // its place. Drawn links are left to the destructors of their nodes; a placeholder has no
        // nodes, so it must be deleted here.
        l->setOwner(nullptr);
        if (l->isPlaceholder())
            delete l;
    }
    const QMap<int, MapNode *> nodes = m_nodes;
    m_nodes.clear();
    for (MapNode *n : nodes) {
        n->setOwner(nullptr);
        delete n; // with its label and roads
    }
    nextNodeId = 0;
    m_clearing = false;
}

bool MapScene::loadMap(const QString &path)
{
    // False is returned only before clearNetwork, so a file that cannot be opened or has another
    // root element leaves the present network untouched. From then on the result is true, even if
    // the file proves damaged.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QXmlStreamReader r(&file);
    if (r.readNext() != QXmlStreamReader::StartDocument)
        return false;
    if (r.readNext() == QXmlStreamReader::StartElement && r.name() != QLatin1String("map"))
        return false;

    clearNetwork();
    // Cities come before the file's elements so that links can find them. A node in the file with
    // a city's id replaces that city in addNode.
    createCityNodes();
    bool damaged = false;

    // The route search takes every link element in document order; so does
    // this reader, so that a token looked at ahead (after a node's start
    // tag) is never lost: it is handed back to the loop as pending.
    bool pending = false;
    while (pending || !r.atEnd()) {
        if (!pending)
            r.readNext();
        pending = false;
        if (r.tokenType() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = r.attributes();
        if (r.name() == QLatin1String("node")) {
            bool present = a.hasAttribute(QLatin1String("id"));
            // Nodes without a usable id all get -1, so each of them replaces the one before. Links
            // never look up -1.
            const int id = MapNumbers::unsignedInteger(a, QLatin1String("id"), -1, &damaged);
            if (!present)
                DebugLog::line(QStringLiteral("Node: Attribut 'id' fehlt!"));
            const double x = realAttribute(a, "x", "Node", &damaged);
            const double y = realAttribute(a, "y", "Node", &damaged);
            const double z = realAttribute(a, "z", "Node", &damaged);
            noteNodeId(id);
            auto *node = new MapNode(id, m_renderer);
            present = a.hasAttribute(QLatin1String("type"));
            const int type = MapNumbers::integer(a, QLatin1String("type"), -1, &damaged);
            // Visibility depends on how the type reads: a missing type gives symbol 0 and stays
            // visible, type 0 is hidden, a known symbol is shown, and an unreadable or unknown one
            // becomes a hidden symbol 0.
            if (!present) {
                DebugLog::line(QStringLiteral("Node: Attribut 'type' fehlt!"));
                node->setSymbol(0);
            } else if (type >= 0 && type < Kartensymbol::Count) {
                node->setSymbol(type);
                node->setVisible(type != 0);
            } else {
                node->setSymbol(0);
                node->setVisible(false);
            }
            node->setPos(x, y);
            node->setZValue(z);

            // The label is the node's first child, after one text token.
            r.readNext();
            if (r.tokenType() == QXmlStreamReader::StartElement) {
                // A start tag directly after the node's own tag goes back to the loop, which acts
                // on node and link elements only.
                pending = true;
            } else if (!r.atEnd()) {
                r.readNext();
                if (r.tokenType() == QXmlStreamReader::StartElement) {
                    if (r.name() == QLatin1String("annotation")) {
                        const QXmlStreamAttributes la = r.attributes();
                        const double lx = realAttribute(la, "x", "Annotation", &damaged);
                        const double ly = realAttribute(la, "y", "Annotation", &damaged);
                        const double lz = realAttribute(la, "z", "Annotation", &damaged);
                        QString text;
                        // Text can arrive in several tokens, so the pieces are joined until the
                        // label's end tag. A nested start tag also ends the label and is handed
                        // back to the loop.
                        while (!r.atEnd()) {
                            r.readNext();
                            if (r.isCharacters())
                                text += r.text();
                            else if (r.isEndElement())
                                break;
                            else if (r.isStartElement()) {
                                pending = true;
                                break;
                            }
                        }
                        auto *label = new MapAnnotation(text);
                        // Attached after setSymbol, so the label takes the style of the node's
                        // real symbol, unlike the city labels above.
                        node->setAnnotation(label);
                        label->setPos(lx, ly);
                        label->setZValue(lz);
                    } else {
                        // For a node without children the first token read was its end tag, so
                        // this one may already be the next node or link and must not be lost.
                        pending = true;
                    }
                }
            }
            addNode(node);
        } else if (r.name() == QLatin1String("link")) {
            if (!a.hasAttribute(QLatin1String("from")))
                DebugLog::line(QStringLiteral("Link: Attribut 'from' fehlt!"));
            const int from = MapNumbers::unsignedInteger(a, QLatin1String("from"), -1, &damaged);
            if (!a.hasAttribute(QLatin1String("to")))
                DebugLog::line(QStringLiteral("Link: Attribut 'to' fehlt!"));
            const int to = MapNumbers::unsignedInteger(a, QLatin1String("to"), -1, &damaged);
            if (!a.hasAttribute(QLatin1String("land")))
                DebugLog::line(QStringLiteral("Link: Attribut 'land' fehlt!"));
            const int land = MapNumbers::integer(a, QLatin1String("land"), -1, &damaged);
            if (!a.hasAttribute(QLatin1String("name")))
                DebugLog::line(QStringLiteral("Link: Attribut 'name' fehlt!"));
            const QString name = a.value(QLatin1String("name")).toString();
            const bool hasR = a.hasAttribute(QLatin1String("r"));
            const bool hasG = a.hasAttribute(QLatin1String("g"));
            const bool hasB = a.hasAttribute(QLatin1String("b"));
            const int cr = MapNumbers::integer(a, QLatin1String("r"), 0, &damaged);
            const int cg = MapNumbers::integer(a, QLatin1String("g"), 0, &damaged);
            const int cb = MapNumbers::integer(a, QLatin1String("b"), 0, &damaged);

            // A link finds only nodes read before it. If either end is unknown, it becomes a
            // placeholder that keeps both ids as read.
            MapNode *fromNode = from != -1 ? node(from) : nullptr;
            MapNode *toNode = to != -1 ? node(to) : nullptr;
            MapLink *link = (fromNode && toNode) ? new MapLink(fromNode, toNode)
                                                 : new MapLink(from, to);
            link->setLand(land);
            link->setName(name);
            // The colour needs all three parts; otherwise the link keeps its default. Parts are
            // clamped, so 300, -5, 59 gives 255, 0, 59.
            if (hasR && hasG && hasB && cr != -1 && cg != -1 && cb != -1)
                link->setColor(QColor(qBound(0, cr, 255), qBound(0, cg, 255), qBound(0, cb, 255)));
            if (link->isPlaceholder()) {
                // Skipped, and the file reported: a road of the map is missing.
                damaged = true;
                link->setOwner(this);
                // Still takes its place in the list: if the third link is unusable it keeps index
                // 2, and the fourth is still found at 3.
                m_links.append(link);
            } else {
                link->setVisible(true);
                addLink(link);
            }
        }
    }
    // Broken markup ends the reading; what came before it is drawn, and the
    // player hears that the map is damaged, as for a value read as its
    // default or a road left out.
    if (damaged || r.hasError())
        DataFileReport::unreadable(path);
    return true;
}

bool MapScene::saveMap(const QString &path) const
{
    // QSaveFile replaces the old map only in commit(), so a failed write leaves that file as it
    // was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QXmlStreamWriter w(&file);
    // More than looks: the line break it puts after a node's tag is the text token that loadMap
    // expects before an annotation.
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("map"));
    w.writeStartElement(QStringLiteral("nodes"));
    // The map runs by ascending id. Unlike for links, the order carries no meaning, since links
    // name their nodes by id.
    for (const MapNode *n : m_nodes) {
        // Cities come from the city table, never from this file.
        if (n->isCity() || (n->id() < 10000 && Datenbank::stadt.contains(n->id())))
            continue;
        w.writeStartElement(QStringLiteral("node"));
        w.writeAttribute(QStringLiteral("id"), QString::number(n->id()));
        w.writeAttribute(QStringLiteral("type"), QString::number(n->symbol()));
        w.writeAttribute(QStringLiteral("x"), fixed4(n->pos().x()));
        w.writeAttribute(QStringLiteral("y"), fixed4(n->pos().y()));
        w.writeAttribute(QStringLiteral("z"), fixed4(n->zValue()));
        if (const MapAnnotation *label = n->annotation()) {
            w.writeStartElement(QStringLiteral("annotation"));
            w.writeAttribute(QStringLiteral("x"), fixed4(label->pos().x()));
            w.writeAttribute(QStringLiteral("y"), fixed4(label->pos().y()));
            w.writeAttribute(QStringLiteral("z"), fixed4(label->zValue()));
            w.writeCharacters(label->text());
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    // In list order: read order, new links at the end, so that the link
    // indices of routes and savegames stay valid.
    w.writeStartElement(QStringLiteral("links"));
    for (const MapLink *l : m_links) {
        w.writeStartElement(QStringLiteral("link"));
        w.writeAttribute(QStringLiteral("from"), QString::number(l->fromId()));
        w.writeAttribute(QStringLiteral("to"), QString::number(l->toId()));
        w.writeAttribute(QStringLiteral("land"), QString::number(l->land()));
        w.writeAttribute(QStringLiteral("name"), l->name());
        w.writeAttribute(QStringLiteral("r"), QString::number(l->color().red()));
        w.writeAttribute(QStringLiteral("g"), QString::number(l->color().green()));
        w.writeAttribute(QStringLiteral("b"), QString::number(l->color().blue()));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    // The writer's error is checked before commit, as a truncated file must not replace the good
    // one.
    if (w.hasError()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

void MapScene::setGameMode()
{
    m_editorMode = false;
    noteStaticChange();
    // items() also returns labels, flags and boxes, so all of them lose selecting and dragging.
    // Placeholders are not in the scene and stay untouched.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        // Nodes keep reporting moves so that their roads follow.
        item->setFlags(dynamic_cast<MapNode *>(item) ? QGraphicsItem::ItemSendsGeometryChanges
                                                      : QGraphicsItem::GraphicsItemFlags());
        item->setCursor(Qt::OpenHandCursor);
    }
}

void MapScene::setEditorMode()
{
    m_editorMode = true;
    noteStaticChange();
    const QGraphicsItem::GraphicsItemFlags editable =
        QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable;
    // Only nodes, their labels and the links become editable; countries, flags and boxes are left
    // as they are.
    for (MapNode *n : qAsConst(m_nodes)) {
        n->setFlags(editable | QGraphicsItem::ItemSendsGeometryChanges);
        n->setCursor(Qt::SizeAllCursor);
        if (MapAnnotation *a = n->annotation()) {
            a->setFlags(editable);
            a->setCursor(Qt::SizeAllCursor);
        }
    }
    for (MapLink *l : qAsConst(m_links)) {
        // Links can be selected but not dragged, because their ends are set by their nodes.
        if (!l->isPlaceholder())
            l->setFlags(QGraphicsItem::ItemIsSelectable);
    }
}

void MapScene::setLinksVisible(bool visible)
{
    noteStaticChange();
    for (MapLink *l : qAsConst(m_links)) {
        // A placeholder has no line to show and must stay hidden.
        if (!l->isPlaceholder())
            l->setVisible(visible);
    }
}

void MapScene::setNullNodesVisible(bool visible)
{
    noteStaticChange();
    for (MapNode *n : qAsConst(m_nodes)) {
        if (n->symbol() == 0)
            n->setVisible(visible);
    }
}

bool MapScene::setBackdrop(const QString &path)
{
    noteStaticChange();
    // Deleting an item also takes it out of its scene, so there is at most one backdrop. The new
    // one starts hidden, level with the background.
    delete m_backdrop;
    m_backdrop = new QGraphicsPixmapItem(QPixmap(path));
    m_backdrop->setZValue(0);
    m_backdrop->setVisible(false);
    addItem(m_backdrop);
    return true;
}

void MapScene::addNode(MapNode *node)
{
    if (!node)
        return;
    noteStaticChange();
    // Deleting the earlier node also deletes its roads, and forgetLink leaves a placeholder for
    // each. They are not joined to the new node, so nodes should be added before their links.
    MapNode *old = m_nodes.value(node->id(), nullptr);
    if (old && old != node)
        delete old; // a node of the same id replaces the earlier one
    node->setOwner(this);
    // Adding a node brings its label along as a child item.
    if (node->scene() != this)
        addItem(node);
    m_nodes.insert(node->id(), node);
}

void MapScene::addLink(MapLink *link)
{
    if (!link)
        return;
    noteStaticChange();
    link->setOwner(this);
    // A placeholder stays out of the scene, so the list alone keeps hold of it until clearNetwork
    // deletes it.
    if (!link->isPlaceholder() && link->scene() != this)
        addItem(link);
    // A new link goes to the end and leaves existing indices alone. Duplicates are not checked, so
    // a link may be added only once.
    m_links.append(link);
}

void MapScene::removeLink(MapLink *link)
{
    // Only links in the list are deleted; the destructor then calls forgetLink, so nothing is left
    // to do here.
    if (link && m_links.contains(link))
        delete link; // forgetLink leaves an empty link in its place
}

void MapScene::removeNode(MapNode *node)
{
    // The index must hold this very node, not just one with the same id. Its destructor does the
    // rest, including the roads.
    if (node && m_nodes.value(node->id(), nullptr) == node)
        delete node;
}

void MapScene::forgetNode(MapNode *node)
{
    noteStaticChange();
    if (m_clearing || !node)
        return;
    // Compared by pointer, so that a node which is not the listed one cannot remove another with
    // the same id.
    if (m_nodes.value(node->id(), nullptr) == node)
        m_nodes.remove(node->id());
}

void MapScene::forgetLink(MapLink *link)
{
    noteStaticChange();
    if (m_clearing || !link)
        return;
    // With five links, deleting the one at index 2 leaves five entries: linkAt(2) then gives null
    // and linkAt(3) the same road as before.
    const int i = m_links.indexOf(link);
    if (i < 0)
        return;
    // The position stays taken: an empty link that names no node, written
    // as such, so that every later link keeps its index.
    auto *empty = new MapLink(-1, -1);
    empty->setOwner(this);
    // Can still be read because the link's destructor calls here before its members go. Name and
    // colour are not carried over.
    empty->setLand(link->land());
    m_links[i] = empty;
}

MapLink *MapScene::linkAt(int index) const
{
    if (index < 0 || index >= m_links.size())
        return nullptr;
    // Callers get null for a placeholder just as for an index out of range, so every result must
    // be checked.
    MapLink *l = m_links.at(index);
    return l->isPlaceholder() ? nullptr : l;
}

void MapScene::clearHighlights()
{
    noteStaticChange();
    for (MapLink *l : qAsConst(m_links))
        l->setHighlighted(false);
}

void MapScene::addFiliale(int filialeId)
{
    if (m_filialen.contains(filialeId))
        return;
    const Game *g = Game::instance();
    if (!g)
        return;
    const auto f = g->filialen.filialen.constFind(filialeId);
    if (f == g->filialen.filialen.constEnd())
        return;
    const auto s = Datenbank::stadt.constFind(f->stadt);
    // An unknown city counts as the origin. The flag stands beside its city: for one at (100, 200)
    // it is placed at (104, 165).
    const QPointF at = s == Datenbank::stadt.constEnd() ? QPointF() : QPointF(s->x, s->y);
    auto *flag = new MapFiliale(filialeId, m_renderer);
    flag->setPos(at.x() + 4.0, at.y() - 35.0);
    addItem(flag);
    // Flags belong to the still picture, so it must be told; addGespann needs no such call.
    noteStaticChange();
    m_filialen.insert(filialeId, flag);
}

void MapScene::addGespann(int gespannId)
{
    if (m_gespanne.contains(gespannId))
        return;
    const Game *g = Game::instance();
    if (!g)
        return;
    const auto it = g->fuhrpark.gespanne.constFind(gespannId);
    if (it == g->fuhrpark.gespanne.constEnd())
        return;
    auto *box = new MapGespann(gespannId);
    const auto z = g->fuhrpark.lkws.constFind(it->zugmaschineId);
    // The box shows the tractor's number plate; without a known tractor, road train 7 is labelled
    // "ID 7".
    if (it->zugmaschineId != -1 && z != g->fuhrpark.lkws.constEnd())
        box->setText(z->kennzeichen);
    else
        box->setText(QStringLiteral("ID %1").arg(gespannId));
    const QPointF p = it->getPosition();
    // Negative coordinates are raised to 0 one by one, so (-1, 40) becomes (0, 40).
    box->setPos(qMax(0.0, p.x()), qMax(0.0, p.y()));
    addItem(box);
    m_gespanne.insert(gespannId, box);
}

void MapScene::removeFiliale(int filialeId)
{
    if (m_filialen.contains(filialeId))
        noteStaticChange();
    // take() gives null for an unknown id, and deleting null does nothing.
    delete m_filialen.take(filialeId);
}

void MapScene::removeGespann(int gespannId)
{
    // A move still held for this id does no harm, since placeGespann finds no box and returns.
    delete m_gespanne.take(gespannId);
}

void MapScene::moveGespann(int gespannId)
{
    bool shown = false;
    for (const QGraphicsView *v : views())
        shown = shown || v->isVisible();
    if (!shown) {
        // While no view is visible only the id is noted. A hundred moves of one road train thus
        // cost a single placement later, at the position it has by then.
        m_heldMoves.insert(gespannId);
        return;
    }
    placeGespann(gespannId);
}

void MapScene::applyHeldMoves() const
{
    if (m_heldMoves.isEmpty())
        return;
    // The set is emptied before the boxes are placed, so each held move is carried out once. It
    // can be changed here although the method is const, as asking for a box must bring it up to
    // date.
    const QSet<int> held = std::exchange(m_heldMoves, {});
    for (int id : held)
        const_cast<MapScene *>(this)->placeGespann(id);
}

void MapScene::updateGespann(int gespannId)
{
    // The box reads its state while painting, so a repaint is enough to show a new colour.
    if (MapGespann *box = m_gespanne.value(gespannId, nullptr))
        box->update();
}

void MapScene::placeGespann(int gespannId)
{
    MapGespann *box = m_gespanne.value(gespannId, nullptr);
    const Game *g = Game::instance();
    if (!box || !g)
        return;
    const auto it = g->fuhrpark.gespanne.constFind(gespannId);
    if (it == g->fuhrpark.gespanne.constEnd())
        return;
    const QPointF p = it->getPosition();
    box->setPos(qMax(0.0, p.x()), qMax(0.0, p.y()));
    // Moving a cached item reuses its pixmap, so only this call brings a colour that changed as
    // well.
    box->update();
}

bool MapScene::isMovingItem(const QGraphicsItem *item)
{
    // Asks the topmost parent, so anything attached to a box counts as moving too.
    return item && dynamic_cast<const MapGespann *>(item->topLevelItem());
}

namespace {

// What another thread draws of an item, as the toolkit's SVG and line
// items draw themselves.
struct GraphicsPart
{
    QTransform transform;
    // Empty for a road; paintParts decides by this whether to render an element or draw a line.
    QString elementId; // an SVG element in bounds, or
    QRectF bounds;
    QPen pen; // a line
    QLineF line;
};

void paintItem(QPainter *painter, QGraphicsItem *item, const QTransform &world,
               QStyleOptionGraphicsItem *option)
{
    const QRectF bounds = item->boundingRect();
    option->state = QStyle::State_None;
    if (item->isEnabled())
        option->state |= QStyle::State_Enabled;
    if (item->isSelected())
        option->state |= QStyle::State_Selected;
    if (item->hasFocus())
        option->state |= QStyle::State_HasFocus;
    option->rect = bounds.toRect();
    // The whole item counts as exposed, since it is painted in full and not from a cache.
    option->exposedRect = bounds;
    option->styleObject = item->toGraphicsObject();
    // Saving and restoring keeps one item's pen, opacity and transform from reaching the next.
    painter->save();
    // The left factor applies first: item to scene, then scene to picture.
    painter->setWorldTransform(item->sceneTransform() * world);
    painter->setOpacity(item->effectiveOpacity());
    item->paint(painter, option, nullptr);
    painter->restore();
}

} // namespace

// Paints everything but the road-train boxes onto the picture. The stack is cut into graphics,
// roads and the rest, which may be drawn at the same time but are put together from bottom to top,
// so the result matches painting in order. Items are touched on the calling thread only.
void MapScene::drawStillItems(QImage *picture, const QTransform &world,
                              QPainter::RenderHints hints, const QRectF &rect, double margin)
{
    // Found in stacking order, children (labels) right after their node.
    const QList<QGraphicsItem *> found = items(rect.adjusted(-margin, -margin, margin, margin),
                                               Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    QList<QGraphicsItem *> still;
    still.reserve(found.size());
    for (QGraphicsItem *item : found) {
        if (!isMovingItem(item) && item->isVisible()
            && !(item->flags() & QGraphicsItem::ItemHasNoContents)
            && item->effectiveOpacity() > 0.0)
            still << item;
    }

    // The bottom of the stack is drawn meanwhile on two more threads, from
    // copies of what they need: the background and countries with a
    // renderer of their own, then the roads above them, as long as nothing
    // else lies in between.
    QVector<GraphicsPart> graphics;
    QVector<GraphicsPart> roads;
    // Index of the first item not yet given to a thread. With a background, three countries, five
    // roads and then a node it goes from 0 to 4 to 9, and everything from 9 on is painted here.
    int first = 0;
    // The threads draw neither opacity nor a selection frame, so an item that needs one ends the
    // run and is left to paintItem.
    auto drawable = [](const QGraphicsItem *item) {
        return item->effectiveOpacity() == 1.0 && !item->isSelected();
    };
    if (!m_svgPath.isEmpty() && m_renderer->isValid()) {
        for (; first < still.size(); ++first) {
            auto *svg = dynamic_cast<QGraphicsSvgItem *>(still.at(first));
            if (!svg || (svg != m_background && !m_laender.contains(svg)) || !drawable(svg))
                break;
            graphics.append({svg->sceneTransform() * world, svg->elementId(), svg->boundingRect(),
                             QPen(), QLineF()});
        }
        if (!graphics.isEmpty() && !m_graphicsRenderer) {
            // Kept for later calls. m_renderer cannot serve the thread, because node icons and
            // flags draw from it here at the same time.
            m_graphicsRenderer = std::make_unique<QSvgRenderer>();
            if (!m_graphicsRenderer->load(m_svgPath))
                m_graphicsRenderer.reset();
        }
        if (!m_graphicsRenderer) {
            // Without a second renderer the whole stack is painted here: the loop for roads then
            // starts at the first item again and stops at the background or a country.
            graphics.clear();
            first = 0;
        }
    }
    for (; first < still.size(); ++first) {
        auto *road = dynamic_cast<MapLink *>(still.at(first));
        if (!road || !drawable(road))
            break;
        roads.append({road->sceneTransform() * world, QString(), QRectF(), road->pen(), road->line()});
    }

    auto paintParts = [hints](QImage *target, QSvgRenderer *renderer,
                              const QVector<GraphicsPart> &parts) {
        // Each thread has its own painter and its own target image, as two painters must not work
        // on one image.
        QPainter p(target);
        p.setRenderHints(hints);
        for (const GraphicsPart &part : parts) {
            p.setWorldTransform(part.transform);
            if (part.elementId.isEmpty()) {
                p.setPen(part.pen);
                p.drawLine(part.line);
            } else {
                renderer->render(&p, part.elementId, part.bounds);
            }
        }
    };
    auto transparentLayer = [picture] {
        QImage layer(picture->size(), QImage::Format_ARGB32_Premultiplied);
        layer.fill(Qt::transparent);
        return layer;
    };
    std::future<void> graphicsDone;
    std::future<void> roadsDone;
    QImage roadLayer;
    if (!graphics.isEmpty()) {
        // The lowest part goes straight into the picture, which nobody else may paint on until
        // this thread is done. The parts are handed over by value.
        graphicsDone = std::async(std::launch::async, paintParts, picture,
                                  m_graphicsRenderer.get(), graphics);
    }
    if (!roads.isEmpty()) {
        QImage *target = picture;
        if (graphicsDone.valid()) {
            // With the picture taken by the graphics thread, the roads need a layer of their own;
            // otherwise they go into the picture directly. They get no renderer, as their parts
            // name no element.
            roadLayer = transparentLayer();
            target = &roadLayer;
        }
        roadsDone = std::async(std::launch::async, paintParts, target, nullptr, roads);
    }
    // The rest here, straight into the picture or a layer over the others:
    // the items' own pixmap caches would only be filled to be copied once.
    const bool over = graphicsDone.valid() || roadsDone.valid();
    // A layer is needed only while a thread may be painting on the picture.
    QImage layer = over ? transparentLayer() : QImage();
    {
        QPainter p(over ? &layer : picture);
        p.setRenderHints(hints);
        p.setWorldTransform(world);
        QStyleOptionGraphicsItem option;
        for (int i = first; i < still.size(); ++i)
            paintItem(&p, still.at(i), world, &option);
    }
    // Both threads must have finished before the picture is painted on again or the road layer is
    // read.
    if (graphicsDone.valid())
        graphicsDone.wait();
    if (roadsDone.valid())
        roadsDone.wait();
    if (!roadLayer.isNull() || over) {
        QPainter p(picture);
        // Roads first, then the rest, to keep the stacking order. The road layer is null if the
        // roads are already in the picture.
        if (!roadLayer.isNull())
            p.drawImage(0, 0, roadLayer);
        if (over)
            p.drawImage(0, 0, layer);
    }
}

MapFiliale *MapScene::filiale(int filialeId) const
{
    return m_filialen.value(filialeId, nullptr);
}

MapGespann *MapScene::gespann(int gespannId) const
{
    // Brings the boxes to their present places first, so a caller who centres on one gets the
    // right spot even if the map was hidden.
    applyHeldMoves();
    return m_gespanne.value(gespannId, nullptr);
}

void MapScene::selectGespann(int gespannId)
{
    // All boxes go back to 5 first, so at most one is raised. An unknown id just lowers them all.
    for (MapGespann *box : qAsConst(m_gespanne))
        box->setZValue(5);
    if (MapGespann *box = gespann(gespannId))
        box->setZValue(6);
}

void MapScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Remembered because a key press carries no position; keyPressEvent sends this one along with
    // the space bar.
    lastMousePos = event->scenePos();
    // The middle button acts like the space bar at the point clicked, and the base class still
    // gets the event.
    if (event->button() == Qt::MiddleButton)
        emit spacePressed(lastMousePos);
    QGraphicsScene::mousePressEvent(event);
}

void MapScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    lastMousePos = event->scenePos();
    QGraphicsScene::mouseMoveEvent(event);
}

void MapScene::keyPressEvent(QKeyEvent *event)
{
    // Both signals are sent in game mode too; a receiver that means to edit has to check the mode
    // itself.
    if (event->key() == Qt::Key_Space)
        emit spacePressed(lastMousePos);
    else if (event->key() == Qt::Key_Delete)
        emit deletePressed();
    QGraphicsScene::keyPressEvent(event);
}
