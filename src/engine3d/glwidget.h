#pragma once

#include <QOpenGLWidget>

// The full-window cut-scene player. Built hidden by the main window, shown
// by whoever starts a scene. This build carries no scene engine yet: every
// play operation starts nothing and reports the scene as ended at once (on
// the next pass of the event loop), so the evening sequence and the map's
// double clicks run through to their end and hand control back.
class GLWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    explicit GLWidget(QWidget *parent = nullptr);
    ~GLWidget() override;

    // Set by the caller after a play operation; cleared by the main window
    // when the scene has ended.
    bool playing = false;

    // Depot of a branch of size class klasse and warehouse stage stufe (0..2).
    void playBranchScene(int klasse, int stufe);
    // Home interiors by kind and furnishing stage (0..2).
    void playHomeInteriorScene1(int stage);
    void playHomeInteriorScene2(int stage);
    void playHomeInteriorScene3();
    // Home exteriors.
    void playHomeScene1();
    void playHomeScene2(int stage);
    void playHomeScene3(int stage);
    // The cut-scene fitting a road train's state; marks the view as playing.
    void playRoadTrainScene(int gespannId);

    // How many scenes were started and what the last one was (tests).
    int scenesStarted() const { return m_scenesStarted; }
    QString lastScene() const { return m_lastScene; }

signals:
    // Every ended scene, right before the main window is told.
    void sceneEnded();

protected:
    void initializeGL() override;
    void paintGL() override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void finishScene();

private:
    void startScene(const QString &name);

    bool m_endPending = false;
    int m_scenesStarted = 0;
    QString m_lastScene;
};
