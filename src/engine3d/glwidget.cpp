#include "engine3d/glwidget.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>
#include <QTimer>

GLWidget::GLWidget(QWidget *parent)
    : QOpenGLWidget(parent)
{
    // The scenes use the fixed-function pipeline.
    QSurfaceFormat fmt = format();
    fmt.setProfile(QSurfaceFormat::CompatibilityProfile);
    fmt.setDepthBufferSize(24);
    setFormat(fmt);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

GLWidget::~GLWidget() = default;

void GLWidget::playBranchScene(int klasse, int stufe)
{
    startScene(QStringLiteral("Filiale %1/%2").arg(klasse).arg(stufe));
}

void GLWidget::playHomeInteriorScene1(int stage)
{
    startScene(QStringLiteral("Wohnung innen %1").arg(stage));
}

void GLWidget::playHomeInteriorScene2(int stage)
{
    startScene(QStringLiteral("Haus innen %1").arg(stage));
}

void GLWidget::playHomeInteriorScene3()
{
    startScene(QStringLiteral("Villa innen"));
}

void GLWidget::playHomeScene1()
{
    startScene(QStringLiteral("Wohnung aussen"));
}

void GLWidget::playHomeScene2(int stage)
{
    startScene(QStringLiteral("Haus aussen %1").arg(stage));
}

void GLWidget::playHomeScene3(int stage)
{
    startScene(QStringLiteral("Villa aussen %1").arg(stage));
}

void GLWidget::playRoadTrainScene(int gespannId)
{
    startScene(QStringLiteral("Gespann %1").arg(gespannId));
    playing = true;
}

void GLWidget::startScene(const QString &name)
{
    ++m_scenesStarted;
    m_lastScene = name;
    // One pending end at a time: a scene started while another is still
    // "playing" replaces it, as a real player would.
    if (m_endPending)
        return;
    m_endPending = true;
    QTimer::singleShot(0, this, &GLWidget::finishScene);
}

void GLWidget::finishScene()
{
    m_endPending = false;
    update();
    emit sceneEnded();
    // The main window is the parent; the call goes by name so that the view
    // does not depend on the window's class.
    if (parentWidget())
        QMetaObject::invokeMethod(parentWidget(), "onGLTestExit", Qt::DirectConnection);
}

void GLWidget::initializeGL()
{
}

void GLWidget::paintGL()
{
    if (QOpenGLContext *ctx = QOpenGLContext::currentContext()) {
        QOpenGLFunctions *f = ctx->functions();
        f->glClearColor(0.f, 0.f, 0.f, 1.f);
        f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

void GLWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (!m_endPending) {
            m_endPending = true;
            QTimer::singleShot(0, this, &GLWidget::finishScene);
        }
        return;
    }
    QOpenGLWidget::keyPressEvent(event);
}
