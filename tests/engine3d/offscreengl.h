/*
 * Sets up an OpenGL 2.1 context without a window and reads back what was drawn. create() has to
 * succeed before gl() or pixel() is used, since it makes the context current, binds the
 * framebuffer object and checks that the GL functions are available.
 */
#pragma once

// A compatibility-profile context with an offscreen surface and a framebuffer
// object to draw into, for the engine's GL tests (run under Xvfb).

#include "engine3d/glstate.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_1>
#include <QSurfaceFormat>

#include <memory>

class OffscreenGl
{
public:
    bool create(int w = 64, int h = 64)
    {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 1);
        format.setDepthBufferSize(24);
        context.setFormat(format);
        if (!context.create())
            return false;
        // Uses the format the context really got, which may differ from the requested one, so that
        // the two match.
        surface.setFormat(context.format());
        surface.create();
        if (!context.makeCurrent(&surface))
            return false;
        QOpenGLFramebufferObjectFormat fboFormat;
        fboFormat.setAttachment(QOpenGLFramebufferObject::Depth);
        fbo.reset(new QOpenGLFramebufferObject(w, h, fboFormat));
        if (!fbo->isValid() || !fbo->bind())
            return false;
        return oxel::gl::GlState::functions() != nullptr;
    }
    ~OffscreenGl()
    {
        // Deleting the framebuffer object needs its context current, so it is released here,
        // before the members are destroyed.
        if (context.isValid() && context.makeCurrent(&surface)) {
            fbo.reset();
            context.doneCurrent();
        }
    }
    QOpenGLFunctions_2_1 *gl() const { return oxel::gl::GlState::functions(); }
    // Pixel in window coordinates (origin bottom left), as RGBA.
    QColor pixel(int x, int y)
    {
        unsigned char p[4] = {};
        gl()->glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return QColor(p[0], p[1], p[2], p[3]);
    }
    // Compares each colour channel separately and ignores alpha: with tolerance 3, red 250 matches
    // 253 but not 254.
    static bool near(const QColor &a, const QColor &b, int tolerance = 3)
    {
        return std::abs(a.red() - b.red()) <= tolerance
               && std::abs(a.green() - b.green()) <= tolerance
               && std::abs(a.blue() - b.blue()) <= tolerance;
    }

    QOpenGLContext context;
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
};
