// The cut-scene player; its starters (which scene each occasion plays) are in
// glwidgetszenen.cpp, the helpers both share in glwidgetintern.h.
#include "engine3d/glwidget.h"
#include "engine3d/glwidgetintern.h"

#include "core/datafilereport.h"
#include "core/game.h"
#include "core/settings.h"
#include "engine3d/camera_template.h"
#include "engine3d/generated_scene.h"
#include "engine3d/glstate.h"
#include "engine3d/scene_base.h"
#include "platform/paths.h"
#include "platform/winrand.h"
#include "scenes_generated.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>
#include <QTimer>

using oxel::scene::node_base;
using oxel::scene::scene_base;

namespace {

// Vertical field of view of every scene (single-precision bits 0x3F638EB3).
constexpr float sceneFov = 0.88889617f;

// A scripted run (the smoke test) or VELKOR_SCENE_SECONDS shortens every
// scene to a glimpse, so an evening of real scenes fits into the run.
float sceneLengthCap()
{
    // The result is a length in seconds, where 0 means no cap. A value that does not parse, or is
    // zero or negative, is ignored, and the script flag then decides between 2 seconds and no cap.
    bool ok = false;
    const float seconds = qEnvironmentVariable("VELKOR_SCENE_SECONDS").toFloat(&ok);
    if (ok && seconds > 0.0f)
        return seconds;
    return qgetenv("VELKOR_SMOKE_SCRIPT") == "1" ? 2.0f : 0.0f;
}


// Driving and parked layer of each truck type id 1..58; empty parked means the same name.
struct LayerRow
{
    // Both ends are inclusive: ids 7 and 8 share one row and therefore one model.
    int from, to;
    const char *driving;
    const char *parked;
};

// The ranges join up from 1 to 58 without overlap, so an id matches one row at most and the order
// of the rows does not matter. The stems are parts of node names in the scene data and must match
// them letter for letter.
const LayerRow layerRows[] = {
    {1, 2, "sattelzug_dynamic_01_zugmaschine_euro4_normal", nullptr},
    {3, 3, "sattelzug_dynamic_02_zugmaschine_euro4_tieflader", nullptr},
    {4, 5, "sattelzug_dynamic_03_zugmaschine_euro5_normal", nullptr},
    {6, 6, "sattelzug_dynamic_04_zugmaschine_euro5_tieflader", nullptr},
    {7, 8, "sattelzug_dynamic_05_auflieger_normal", "sattelzug_dynamic_15_stand_auflieger_normal"},
    {9, 10, "sattelzug_dynamic_06_auflieger_kuehlung", "sattelzug_dynamic_16_stand_auflieger_kuehlung"},
    {11, 12, "sattelzug_dynamic_07_auflieger_stapler", "sattelzug_dynamic_17_stand_auflieger_stapler"},
    {13, 14, "sattelzug_dynamic_08_auflieger_stapler_kuehlung",
     "sattelzug_dynamic_18_stand_auflieger_stapler_kuehlung"},
    {15, 16, "sattelzug_dynamic_09_auflieger_kran", "sattelzug_dynamic_19_stand_auflieger_kran"},
    {17, 18, "sattelzug_dynamic_10_auflieger_kran_kuehlung",
     "sattelzug_dynamic_20_stand_auflieger_kran_kuehlung"},
    {19, 19, "sattelzug_dynamic_11_tieflader_normal", "sattelzug_dynamic_21_stand_tieflader_normal"},
    {20, 20, "sattelzug_dynamic_12_tieflader_kuehlung", "sattelzug_dynamic_22_stand_tieflader_kuehlung"},
    {21, 21, "sattelzug_dynamic_13_tieflader_kran", "sattelzug_dynamic_23_stand_tieflader_kran"},
    {22, 22, "sattelzug_dynamic_14_tieflader_kran_kuehlung",
     "sattelzug_dynamic_24_stand_tieflader_kran_kuehlung"},
    {23, 25, "gliederzug_dynamic_01_zugmaschine_euro4_normal", nullptr},
    {26, 28, "gliederzug_dynamic_03_zugmaschine_euro5_normal", nullptr},
    {29, 31, "gliederzug_dynamic_02_zugmaschine_euro4_kuehlung", nullptr},
    {32, 34, "gliederzug_dynamic_04_zugmaschine_euro5_kuehlung", nullptr},
    {35, 37, "gliederzug_dynamic_05_anhaenger_normal", nullptr},
    {38, 40, "gliederzug_dynamic_07_anhaenger_stapler", nullptr},
    {41, 43, "gliederzug_dynamic_06_anhaenger_kuehlung", nullptr},
    {44, 46, "gliederzug_dynamic_08_anhaenger_kuehlung_stapler", nullptr},
    {47, 47, "verteiler_dynamic_01_28t_euro4_normal", nullptr},
    {48, 48, "verteiler_dynamic_05_35t_euro4_normal", nullptr},
    {49, 49, "verteiler_dynamic_09_75t_euro4_normal", nullptr},
    {50, 50, "verteiler_dynamic_03_28t_euro5_normal", nullptr},
    {51, 51, "verteiler_dynamic_07_35t_euro5_normal", nullptr},
    {52, 52, "verteiler_dynamic_11_75t_euro5_normal", nullptr},
    {53, 53, "verteiler_dynamic_02_28t_euro4_kuehlung", nullptr},
    {54, 54, "verteiler_dynamic_06_35t_euro4_kuehlung", nullptr},
    {55, 55, "verteiler_dynamic_10_75t_euro4_kuehlung", nullptr},
    {56, 56, "verteiler_dynamic_04_28t_euro5_kuehlung", nullptr},
    {57, 57, "verteiler_dynamic_08_35t_euro5_kuehlung", nullptr},
    {58, 58, "verteiler_dynamic_12_75t_euro5_kuehlung", nullptr},
};

// Linear search by id. An id outside 1..58, such as 0 or 59, gives nullptr, which the callers turn
// into an empty layer name.
const LayerRow *layerRow(int lkwTypId)
{
    for (const LayerRow &r : layerRows)
        if (lkwTypId >= r.from && lkwTypId <= r.to)
            return &r;
    return nullptr;
}

QString layerName(const char *stem)
{
    // The spelling "verhicles" belongs to the node names; changing it here would make the lookups
    // miss.
    return QStringLiteral("3dobjects_verhicles_%1_layer0").arg(QLatin1String(stem));
}

// Accepts a null scene, and its result can go straight into setNodeVisible, which ignores null.
node_base *findLayer(scene_base *scene, const QString &name)
{
    return scene ? scene->findNode(name.toStdString()) : nullptr;
}

// Home item layers: item number, word, shop list position.
struct Item
{
    // Number and word together form the node name. shopPos is a zero-based index into the online
    // shop's article list, so reordering that list would tie the items to the wrong purchases.
    const char *number;
    const char *word;
    int shopPos;
};

// homeItems walks this table with a fixed count of 6 and the next one with 12; a row added or
// removed here needs the count there changed too. The same word can stand for different articles:
// gartengrill is 17 for house 2 and 23 for house 3.
const Item outsideItems2[] = {{"01", "carport", 16},     {"02", "gartengrill", 17},
                              {"03", "gartenhaus", 18},  {"04", "gartenlampen", 13},
                              {"05", "rundpool", 19},    {"06", "spalier", 20}};
const Item outsideItems3[] = {
    {"01", "blumenkuebel", 21},   {"02", "chillout_gartenliege", 22}, {"03", "gartengrill", 23},
    {"04", "gartenlampen_set", 14}, {"05", "gartenpavillon", 24},     {"06", "jacuzzi", 25},
    {"07", "wandlampen_set", 15}, {"08", "terassenliege", 26},        {"09", "gartenpool", 27},
    {"10", "gartenskulptur", 7},  {"11", "tennisanlage", 8},          {"12", "yacht", 9}};

struct InsideItem
{
    Item item;
    // Indexed by house number minus one: {false, true, true} means houses 2 and 3.
    bool house[3];
};

// Numbers are not unique across houses: "08" is vorhaenge in house 1 and klavier in houses 2 and
// 3. The flags keep the two apart, so a house has one item per number.
const InsideItem insideItems[] = {
    {{"01", "esszimmertisch", 28}, {true, true, true}},
    {{"02", "garderobe", 29}, {true, true, true}},
    {{"03", "gemaelde1", 30}, {true, true, true}},
    {{"04", "gemaelde2", 31}, {true, true, true}},
    {{"05", "heimtrainer", 10}, {true, true, true}},
    {{"06", "kerzenstaender", 32}, {true, true, true}},
    {{"07", "vase", 33}, {true, true, true}},
    {{"08", "vorhaenge", 34}, {true, false, false}},
    {{"08", "klavier", 35}, {false, true, true}},
    {{"09", "ming_vase", 0}, {false, true, true}},
    {{"10", "teppich", 36}, {false, true, true}},
    {{"11", "deckenfluter", 11}, {false, true, true}},
    {{"12", "billardtisch", 1}, {false, false, true}},
    {{"13", "designer_liege", 2}, {false, false, true}},
    {{"14", "designer_tisch1", 3}, {false, false, true}},
    {{"15", "designer_tisch2", 4}, {false, false, true}},
    {{"16", "fluegel", 5}, {false, false, true}},
    {{"17", "gemaelde3", 37}, {false, false, true}},
    {{"18", "gemaelde4", 38}, {false, false, true}},
    {{"19", "globus", 6}, {false, false, true}},
    {{"20", "nachttischlampe", 12}, {false, false, true}},
};

// Without a game, or with a position outside the article list, an item counts as not bought, so
// homeItems hides it or shows its "ohne" variant.
bool bought(int shopPos)
{
    Game *g = Game::instance();
    if (!g || shopPos < 0 || shopPos >= g->onlineshop.artikel.size())
        return false;
    return g->onlineshop.artikel.at(shopPos).status == ShopArtikel::Gekauft;
}

} // namespace

namespace GLWidgetIntern {

bool showScenes()
{
    return Settings::instance()->ShowScenes;
}

QString variant(const char *stem, int n)
{
    // The remainder gives 0..n-1 and the +1 shifts it to names counted from 1: with n = 3, a draw
    // of 7 gives 7 % 3 + 1 = 2. n must not be 0. The call takes one number from the generator.
    return QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(WinRand::rand() % n + 1);
}

QString background(const QString &family, bool twoSets, QTime time)
{
    // The && stops early, so a family with one set takes no number from the generator and uses set
    // a. With two sets, an even draw picks b and an odd one a.
    const QChar set = twoSets && WinRand::rand() % 2 == 0 ? QLatin1Char('b') : QLatin1Char('a');
    // For family "01", an even draw and 14:30 the name is szene_01b_map_bg02; the background
    // number is padded to two digits.
    return QStringLiteral("szene_%1%2_map_bg%3")
        .arg(family)
        .arg(set)
        .arg(GLWidget::backgroundNumber(time), 2, 10, QLatin1Char('0'));
}

} // namespace GLWidgetIntern

using namespace GLWidgetIntern;

GLWidget::GLWidget(QWidget *mainForm)
    : QOpenGLWidget(mainForm)
    , m_mainForm(mainForm)
{
    // The scenes use the fixed-function pipeline.
    QSurfaceFormat fmt = format();
    // The format has to be set before the widget is first shown, because that is when Qt creates
    // the context from it.
    fmt.setProfile(QSurfaceFormat::CompatibilityProfile);
    fmt.setDepthBufferSize(24);
    setFormat(fmt);
    setFocusPolicy(Qt::StrongFocus);
    hide();
    // The frame timer runs only while a scene plays, not for the whole game.
    m_timer = new QTimer(this);
    // An interval of 0 fires whenever the event loop has nothing else pending. The timer just asks
    // for a repaint; the animation follows m_clock, so its speed does not depend on the frame
    // rate.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, [this] { update(); });
    m_clock.start();
}

GLWidget::~GLWidget()
{
    // The pointer is cleared because deleteScenes, called below, stops the timer if there still is
    // one. Making the context current first lets the scenes give up their GL objects in the
    // context that created them.
    delete m_timer;
    m_timer = nullptr;
    if (m_glReady && context())
        makeCurrent();
    deleteScenes();
}

bool GLWidget::frameTimerActive() const
{
    return m_timer && m_timer->isActive();
}

int GLWidget::backgroundNumber(QTime time)
{
    // Minutes do not count: 12:59 is still 1 and 13:00 is 2. An invalid time has hour -1 and falls
    // through to 3.
    const int h = time.hour();
    if (h >= 6 && h <= 12)
        return 1;
    if (h >= 13 && h <= 16)
        return 2;
    return 3;
}

// ------------------------------------------------------------ start sequence

void GLWidget::startScene(const QString &mainClass, const QString &bgClass, float duration,
                          const Layers &layers)
{
    if (!showScenes())
        return;
    // Counted before loading, so a scene that later fails to load also counts. playRoadTrainScene
    // compares this counter to learn whether a starter got this far.
    ++m_scenesStarted;
    m_lastScene = bgClass.isEmpty() ? mainClass : mainClass + QLatin1Char('/') + bgClass;
    QWidget *cursorOwner = m_mainForm ? m_mainForm : this;
    cursorOwner->setCursor(Qt::BusyCursor);

    // A scene still running is replaced, as a second double click does.
    m_glReady = isValid() && context();
    // The old scenes are freed, the new ones built and the first frame drawn with this context
    // current, all outside paintGL, where Qt does not make it current by itself.
    if (m_glReady)
        makeCurrent();
    deleteScenes();
    const float cap = sceneLengthCap();
    // The cap can shorten a scene but not lengthen it: with a cap of 2, a 30-second scene runs 2
    // seconds; with a cap of 60 it stays at 30.
    m_duration = cap > 0.0f && cap < duration ? cap : duration;
    m_scene = oxel::createScene(mainClass.toStdString());
    if (!bgClass.isEmpty())
        m_bg_scene = oxel::createScene(bgClass.toStdString());

    // A scene whose file is missing or damaged is skipped; the player is
    // told once which file it was.
    auto prepare = [](scene_base *s) {
        // Null for a scene that is not a generated_scene; such a scene can still fail, but there
        // is no file name to report.
        auto *gen = dynamic_cast<oxel::generated_scene *>(s);
        auto report = [gen] {
            if (gen && gen->fileName())
                DataFileReport::unreadable(Paths::normalize(QString::fromLatin1(gen->fileName())));
            return false;
        };
        if (!s)
            return false;
        if (!s->load())
            return report();
        // Success is tested twice: load() reports reading problems, while ok() of a generated
        // scene is asked after build(), when the nodes have been made from the data.
        s->build();
        if (gen && !gen->ok())
            return report();
        // Names are registered before the layers callback runs, since that callback finds its
        // nodes by name.
        oxel::scene::registerNodeNames(s);
        return true;
    };
    // The background is prepared after the main scene has succeeded, so a failing main scene
    // leaves it unloaded and one failure reports one file.
    bool ok = prepare(m_scene.get()) && (bgClass.isEmpty() || prepare(m_bg_scene.get()));
    if (ok) {
        auto *cam = dynamic_cast<oxel::generated_scene::camera_node *>(m_scene->camera(0));
        if (cam) {
            // The clip planes are set on the main camera alone because drawScenes views the
            // background through it as well. The far plane must therefore reach across both
            // scenes.
            cam->nearClip = 0.1f;
            cam->farClip = 3000.0f;
            cam->fov = sceneFov;
        }
        if (m_bg_scene) {
            if (auto *bgCam =
                    dynamic_cast<oxel::generated_scene::camera_node *>(m_bg_scene->camera(0)))
                bgCam->fov = sceneFov;
        }
        // Layers are chosen before the first frame is prepared, so that this frame already shows
        // the right vehicles and items.
        if (layers)
            layers(m_scene.get(), m_bg_scene.get());
        if (m_glReady) {
            applySceneAmbient();
            oxel::gl::GlState &st = oxel::gl::GlState::instance();
            // The first frame is drawn here, before paintGL has had a chance to set the size, so
            // the size in device pixels is needed now.
            st.width = int(width() * devicePixelRatioF());
            st.height = int(height() * devicePixelRatioF());
            prepareFirstFrame(m_scene.get(), m_bg_scene.get());
        }
    } else {
        qWarning() << "cut-scene" << m_lastScene << "skipped: its scene data could not be read";
    }
    // Loading time does not count: the scene starts at time 0.
    m_clock.update();
    // The update above takes in the time spent loading and drawing the first frame. Zeroing must
    // follow it; done the other way round, the scene would begin partway through.
    m_clock.totalTime = 0.0f;
    m_clock.lastDelta = 0.0f;
    cursorOwner->setCursor(Qt::ArrowCursor);

    if (!ok) {
        deleteScenes();
        // The end is posted, not called, so the starter returns first and its caller can still set
        // playing; finishScene then clears it again.
        endSoon();
    } else if (!m_glReady) {
        // No GL to draw with: the game goes on without the scene.
        endSoon();
    } else {
        // Frames are requested from here on, but paintGL draws nothing until the caller has set
        // playing.
        m_timer->start();
    }
}

void GLWidget::endSoon()
{
    // Several requests before the event loop runs collapse into one end, so the main window is
    // called back once. With this as the timer's receiver, the call is dropped if the widget is
    // destroyed first.
    if (m_endPending)
        return;
    m_endPending = true;
    QTimer::singleShot(0, this, &GLWidget::finishScene);
}

void GLWidget::finishScene()
{
    // The flag may have been cleared since the call was queued, by Escape or a direct stopScene.
    // The scene has then been ended already and must not be ended again.
    if (!m_endPending)
        return;
    m_endPending = false;
    stopScene();
}

void GLWidget::stopScene()
{
    // Clearing the flag also cancels an end that is still queued.
    m_endPending = false;
    playing = false;
    m_timer->stop();
    if (m_glReady && context()) {
        makeCurrent();
        if (QOpenGLFunctions_2_1 *f = oxel::gl::GlState::functions()) {
            // Wipes the last picture before the scenes go.
            f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            f->glFlush();
        }
    }
    deleteScenes();
    // Flags, timer and scenes are settled before anyone is told, because a slot may start the next
    // scene. The direct call below runs the main window's slot before stopScene returns.
    emit sceneEnded();
    // The main window is the parent; the call goes by name so that the view
    // does not depend on the window's class.
    if (m_mainForm)
        QMetaObject::invokeMethod(m_mainForm, "onGLTestExit", Qt::DirectConnection);
}

void GLWidget::deleteScenes()
{
    // Works when no scene is loaded, so callers need not check. freeMem comes before reset because
    // it needs the object still alive. The frame timer stops here too; startScene starts it again
    // once a scene is ready.
    if (m_scene) {
        m_scene->freeMem();
        m_scene.reset();
        qDebug() << "scene object deleted";
    }
    if (m_bg_scene) {
        m_bg_scene->freeMem();
        m_bg_scene.reset();
        qDebug() << "bg_scene object deleted";
    }
    if (m_timer)
        m_timer->stop();
}

void GLWidget::applySceneAmbient()
{
    // The background has precedence, just as drawScenes takes the lamp from it. Ambient and lamp
    // thus come from the same scene.
    scene_base *s = m_bg_scene ? m_bg_scene.get() : m_scene.get();
    if (!s)
        return;
    if (!m_bg_scene)
        qDebug() << "light taken from main scene m_scene";
    const oxel::colour4f c = s->ambientColour();
    const float v[4] = {c.r, c.g, c.b, c.a};
    if (QOpenGLFunctions_2_1 *f = oxel::gl::GlState::functions())
        f->glLightModelfv(GL_LIGHT_MODEL_AMBIENT, v);
}

// ------------------------------------------------------------ GL

void GLWidget::initializeGL()
{
    oxel::gl::GlState::instance().init(width(), height());
}

void GLWidget::resizeGL(int w, int h)
{
    if (!showScenes())
        return;
    // Provisional values: paintGL sets the size again, multiplied by the device pixel ratio,
    // before it draws.
    oxel::gl::GlState::instance().width = w;
    oxel::gl::GlState::instance().height = h;
}

void GLWidget::paintGL()
{
    // Frames requested before playing is set, or while an end is queued, leave the clock and
    // scenes untouched.
    if (!showScenes() || !playing || !m_scene || m_endPending)
        return;
    m_clock.update();
    // Both scenes get the same time value, which keeps vehicles and background in step.
    const float t = m_clock.totalTime;
    m_scene->update(t);
    if (m_bg_scene)
        m_bg_scene->update(t);

    // The widget draws into its own framebuffer object; its size is the truth.
    oxel::gl::GlState &st = oxel::gl::GlState::instance();
    const qreal dpr = devicePixelRatioF();
    // The viewport needs device pixels: a widget 800 wide at a ratio of 1.5 gives 1200.
    st.width = int(width() * dpr);
    st.height = int(height() * dpr);
    drawScenes(m_scene.get(), m_bg_scene.get());
    // A time equal to the length still plays; the first later frame ends it.
    // The end runs outside paintGL: it may start the next scene.
    if (t > m_duration)
        endSoon();
}

void GLWidget::drawScenes(scene_base *main, scene_base *bg)
{
    oxel::gl::GlState &st = oxel::gl::GlState::instance();
    QOpenGLFunctions_2_1 *f = oxel::gl::GlState::functions();
    if (!f || !main)
        return;
    st.clear();
    node_base *cam = main->camera(0);
    const oxel::matrix4f projection = cam->projectionMatrix();
    f->glMatrixMode(GL_PROJECTION);
    // The transpose call takes the matrix row by row, whereas glLoadMatrixf would read the same
    // numbers as columns.
    f->glLoadTransposeMatrixf(projection.data());
    st.setViewport(0, 0, st.width, st.height, 0.0f, 1.0f);
    // This discards the triangles GL counts as front-facing, so the surfaces seen are those it
    // counts as back-facing.
    st.setCulling(GL_FRONT);
    // The camera's world matrix places it in the scene; its inverse brings the scene into camera
    // space. The product below applies the view first and the projection second.
    const oxel::matrix4f view = oxel::inverse(oxel::scene::worldMatrix(cam));
    const oxel::matrix4f vp = oxel::multiply(projection, view);
    // The background is seen through the main scene's camera and lights both.
    if (bg) {
        oxel::scene::light_node *lamp = bg->light(0);
        // Both scenes complete their false pass before either begins its true pass, so the second
        // pass runs over the colour and depth left by both. Finishing one scene before starting
        // the other would change that.
        oxel::scene::drawPass(main, st, view, vp, lamp, false);
        oxel::scene::drawPass(bg, st, view, vp, lamp, false);
        oxel::scene::drawPass(main, st, view, vp, lamp, true);
        oxel::scene::drawPass(bg, st, view, vp, lamp, true);
    } else {
        oxel::scene::light_node *lamp = main->light(0);
        oxel::scene::drawPass(main, st, view, vp, lamp, false);
        oxel::scene::drawPass(main, st, view, vp, lamp, true);
    }
}

void GLWidget::prepareFirstFrame(scene_base *main, scene_base *bg)
{
    QOpenGLFunctions_2_1 *f = oxel::gl::GlState::functions();
    if (!f || !main)
        return;
    // The nodes need their positions for time 0 before they can be drawn. glFinish then blocks
    // until GL is done, which puts the cost into the loading time that startScene takes off the
    // clock.
    main->update(0.0f);
    if (bg)
        bg->update(0.0f);
    drawScenes(main, bg);
    f->glFinish();
}

void GLWidget::keyPressEvent(QKeyEvent *event)
{
    // An accepted key does not travel on to the parent widget, so the main window does not react
    // to keys typed during a scene.
    event->accept();
}

void GLWidget::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    // A held key repeats releases: one press ends one scene.
    if (event->key() != Qt::Key_Escape || event->isAutoRepeat())
        return;
    // Cancels an end that is already queued; otherwise the main window would be called back twice.
    // No running scene is required: Escape on an idle view also hands control back.
    m_endPending = false;
    playing = false;
    deleteScenes();
    emit sceneEnded();
    if (m_mainForm)
        QMetaObject::invokeMethod(m_mainForm, "onGLTestExit", Qt::DirectConnection);
}

// ------------------------------------------------------------ layers

void GLWidget::setNodeVisible(node_base *node, bool visible)
{
    if (!node)
        return;
    // The recursion sets the flag on the whole subtree. Null is ignored, so a layer missing from a
    // scene needs no check by the caller.
    for (node_base *child : node->children)
        setNodeVisible(child, visible);
    node->visible = visible;
}

QString GLWidget::drivingLayer(int lkwTypId)
{
    const LayerRow *r = layerRow(lkwTypId);
    return r ? layerName(r->driving) : QString();
}

QString GLWidget::parkedLayer(int lkwTypId)
{
    const LayerRow *r = layerRow(lkwTypId);
    // Id 21 gives the sattelzug_dynamic_23_stand_tieflader_kran layer; id 47 has no parked model
    // and gives its driving layer.
    return r ? layerName(r->parked ? r->parked : r->driving) : QString();
}

void GLWidget::showVehicleLayer(scene_base *scene, int lkwTypId)
{
    node_base *n = findLayer(scene, drivingLayer(lkwTypId));
    // An unknown id yields an empty name; the range test rejects it whatever the lookup returned.
    if (!n || lkwTypId < 1 || lkwTypId > 58) {
        qDebug() << "3d-Object not found!!";
        return;
    }
    setNodeVisible(n, true);
}

void GLWidget::showParkedVehicleLayer(scene_base *scene, int lkwTypId)
{
    const QString base = parkedLayer(lkwTypId);
    if (base.isEmpty())
        return;
    // A parked layer has two copies, [0] and [1], and a visible [0] counts as taken. The first
    // truck of a row shows [0], the second [1], and a further one changes nothing. This relies on
    // hideParkedVehicleLayers having run first.
    node_base *n = findLayer(scene, base + QStringLiteral("[0]"));
    if (n && n->visible)
        n = findLayer(scene, base + QStringLiteral("[1]"));
    if (n)
        setNodeVisible(n, true);
}

void GLWidget::hideVehicleLayers(scene_base *scene)
{
    for (const LayerRow &r : layerRows)
        setNodeVisible(findLayer(scene, layerName(r.driving)), false);
}

void GLWidget::hideParkedVehicleLayers(scene_base *scene)
{
    for (const LayerRow &r : layerRows) {
        // Must choose the name as parkedLayer does, or a copy would stay visible and count as
        // taken.
        const QString base = layerName(r.parked ? r.parked : r.driving);
        setNodeVisible(findLayer(scene, base + QStringLiteral("[0]")), false);
        setNodeVisible(findLayer(scene, base + QStringLiteral("[1]")), false);
    }
}

void GLWidget::pickCarColours(scene_base *scene)
{
    Game *g = Game::instance();
    const int pkw = g ? g->pkwId : 14;
    const int farbe = g ? g->pkwFarbe : 1;
    // The car id counts from 0 and the colour from 1, with 8 colours to a car: car 14 with colour
    // 1 gives 14 * 8 + 1 - 1 = 112.
    const int mine = pkw * 8 + farbe - 1;
    qDebug() << "mycarIndex =" << mine;
    qDebug() << "g_game->pkw() =" << pkw;
    qDebug() << "g_game->pkwfarbe =" << farbe;
    // 15 cars in 8 colours make 120 layers. Index 112 becomes dynamic_15_farbe01 (112 / 8 + 1 and
    // 112 % 8 + 1). The player's own car is skipped, not switched on, so it keeps the visibility
    // it had.
    for (int i = 0; i < 120; ++i) {
        if (i == mine)
            continue;
        const QString name = QStringLiteral("3dobjects_verhicles_pkw_dynamic_%1_farbe%2_layer0")
                                 .arg(i / 8 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(i % 8 + 1, 2, 10, QLatin1Char('0'));
        node_base *n = findLayer(scene, name);
        if (!n) {
            qDebug() << "!! vehicle not found!";
            continue;
        }
        setNodeVisible(n, false);
    }
}

void GLWidget::homeItems(scene_base *scene, int house, int stage, bool outside)
{
    if (outside) {
        const Item *items = house == 2 ? outsideItems2 : outsideItems3;
        const int count = house == 2 ? 6 : 12;
        for (int i = 0; i < count; ++i) {
            const QString base =
                QStringLiteral("3dobjects_scenes_szene_privathaus%1_stufe%2_item_outside_%3_")
                    .arg(house)
                    .arg(stage + 1)
                    .arg(QLatin1String(items[i].number));
            // Outside, an item has two layers, one with it (mit) and one for the bare spot (ohne).
            // They get opposite states, so one of the pair shows.
            const bool have = bought(items[i].shopPos);
            const QString word = QLatin1String(items[i].word);
            setNodeVisible(findLayer(scene, base + QStringLiteral("mit_") + word + QStringLiteral("_layer0")),
                           have);
            setNodeVisible(findLayer(scene, base + QStringLiteral("ohne_") + word + QStringLiteral("_layer0")),
                           !have);
        }
        return;
    }
    // Stages count from 0 here but from 1 in the names: house 1 at stage 0 is privathaus1_stufe1.
    // House 3 has one interior, so its name carries no stage.
    const QString stem = house < 3 ? QStringLiteral("privathaus%1_stufe%2").arg(house).arg(stage + 1)
                                   : QStringLiteral("privathaus3");
    for (const InsideItem &it : insideItems) {
        // The house must be 1..3 to stay inside the flag array.
        if (!it.house[house - 1])
            continue;
        const QString name = QStringLiteral("3dobjects_scenes_szene_inside_%1_item_inside_%2_%3_layer0")
                                 .arg(stem, QLatin1String(it.item.number), QLatin1String(it.item.word));
        setNodeVisible(findLayer(scene, name), bought(it.item.shopPos));
    }
}
