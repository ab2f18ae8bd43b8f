#pragma once

#include "office/stopwatch.h"

#include <QOpenGLWidget>
#include <QString>
#include <QTime>

#include <functional>
#include <memory>

class QTimer;

namespace oxel {
namespace scene {
class node_base;
class scene_base;
} // namespace scene
} // namespace oxel

// The full-window cut-scene player. Built hidden by the main window, shown by
// whoever starts a scene. A cut-scene is a main scene and an optional
// background scene of the generated scene classes, animated by one clock and
// drawn through the main scene's camera until its time has passed or Escape
// is released; then the scenes are freed and the main window is called back
// (onGLTestExit). A scene that cannot be loaded (missing, short or damaged
// file) or a view without a usable GL context ends on the next pass of the
// event loop, so the evening and the map's double clicks always hand back.
class GLWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit GLWidget(QWidget *mainForm = nullptr);
    ~GLWidget() override;

    // Set by the caller after a starter has returned; cleared when the scene ends.
    bool playing = false;

    QSize sizeHint() const override { return QSize(400, 400); }
    QSize minimumSizeHint() const override { return QSize(50, 50); }

    // Depot of a branch of size class klasse and warehouse stage stufe (0..2).
    void playBranchScene(int klasse, int stufe);
    // Home interiors by house and furnishing stage (0..2).
    void playHomeInteriorScene1(int stage);
    void playHomeInteriorScene2(int stage);
    void playHomeInteriorScene3();
    // Home exteriors.
    void playHomeScene1();
    void playHomeScene2(int stage);
    void playHomeScene3(int stage);
    // The cut-scene fitting a road train's state; marks the view as playing.
    void playRoadTrainScene(int gespannId);

    // Family starters of a road train's scenes.
    void playDriveScene(int gespannId, QTime time);
    void playJamScene03(int gespannId, QTime time);
    void playJamScene04(int gespannId, QTime time);
    void playJamScene05(int gespannId, QTime time);
    void playArrivalScene(int gespannId, QTime time);
    void playCheckScene07(int gespannId, QTime time);
    void playCheckScene08(int gespannId, QTime time);
    void playTyreScene(int gespannId, QTime time);
    void playEngineScene(int gespannId, QTime time);
    void playAirportScene(int gespannId);
    void playFreightStationScene(int gespannId);
    void playContainerPortScene(int gespannId);
    void playCustomerScene(int gespannId);

    // Ends the running scene as its time running out does.
    void stopScene();

    // One frame of a main scene over its background (or none) with the GL
    // context current; the size is GlState's.
    static void drawScenes(oxel::scene::scene_base *main, oxel::scene::scene_base *bg);
    // Draws the frame at time 0 once and waits for it, so that the display
    // lists and textures exist before the scene's clock starts.
    static void prepareFirstFrame(oxel::scene::scene_base *main, oxel::scene::scene_base *bg);
    // Shows or hides a node with its whole subtree.
    static void setNodeVisible(oxel::scene::node_base *node, bool visible);
    // The vehicle layers of the fleet's models (type ids 1..58).
    static QString drivingLayer(int lkwTypId);
    static QString parkedLayer(int lkwTypId);
    static void showVehicleLayer(oxel::scene::scene_base *scene, int lkwTypId);
    static void showParkedVehicleLayer(oxel::scene::scene_base *scene, int lkwTypId);
    static void hideVehicleLayers(oxel::scene::scene_base *scene);
    static void hideParkedVehicleLayers(oxel::scene::scene_base *scene);
    static void pickCarColours(oxel::scene::scene_base *scene);
    // The background by the hour: 1 (6-12), 2 (13-16), 3 otherwise.
    static int backgroundNumber(QTime time);

    // The running scenes (none when idle) and their length in seconds.
    oxel::scene::scene_base *mainScene() const { return m_scene.get(); }
    oxel::scene::scene_base *backgroundScene() const { return m_bg_scene.get(); }
    float duration() const { return m_duration; }
    float sceneTime() const { return m_clock.totalTime; }
    bool frameTimerActive() const;

    // How many scenes were asked for and what the last one was: the main
    // scene's class name, with "/" and the background's when it has one.
    int scenesStarted() const { return m_scenesStarted; }
    QString lastScene() const { return m_lastScene; }

signals:
    // Every ended scene, right before the main window is told.
    void sceneEnded();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *) override {}
    void mouseMoveEvent(QMouseEvent *) override {}

private slots:
    void finishScene();

private:
    using Layers = std::function<void(oxel::scene::scene_base *main, oxel::scene::scene_base *bg)>;
    // The start sequence every starter follows.
    void startScene(const QString &mainClass, const QString &bgClass, float duration,
                    const Layers &layers = Layers());
    void roadScene(int gespannId, const QString &mainClass, const QString &bgClass,
                   bool vehicleLayers);
    void siteScene(int gespannId, const QString &number);
    void homeItems(oxel::scene::scene_base *scene, int house, int stage, bool outside);
    void deleteScenes();
    void applySceneAmbient();
    void endSoon();

    float m_duration = 0.0f;
    QTimer *m_timer = nullptr;
    Stopwatch m_clock;
    std::unique_ptr<oxel::scene::scene_base> m_bg_scene;
    std::unique_ptr<oxel::scene::scene_base> m_scene;
    QWidget *m_mainForm = nullptr;
    bool m_endPending = false;
    bool m_glReady = false;
    int m_scenesStarted = 0;
    QString m_lastScene;
};
