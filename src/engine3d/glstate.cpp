/*
 * Wraps the fixed-function OpenGL state behind calls that do nothing when no usable context is
 * current. The static queries go through current(), which caches the function table and
 * capabilities of one context and gathers them again when another becomes current. The setters
 * fetch the functions anew on each call, so they act on whichever context is current at that
 * moment. Context data is file-wide, while the surface size belongs to the GlState object.
 */
#include "engine3d/glstate.h"

#include "engine3d/glconstants.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_2_1>

#include <algorithm>
#include <set>

namespace oxel {
namespace gl {

namespace {

// The defaults describe having no context: no functions, no extensions and a single texture unit.
struct ContextInfo
{
    QOpenGLContext *context = nullptr;
    QOpenGLFunctions_2_1 *functions = nullptr;
    bool s3tc = false;
    bool anisotropy = false;
    int units = 1;
};

ContextInfo s_info;
bool s_forceDecoding = false;
std::set<QOpenGLContext *> s_watched;

// Compares the current context with the cached one on each call, so only a switch costs the
// extension and limit queries.
ContextInfo &current()
{
    QOpenGLContext *ctx = QOpenGLContext::currentContext();
    if (ctx != s_info.context) {
        s_info = ContextInfo();
        s_info.context = ctx;
        if (ctx) {
            // a later context may reuse the address: forget this one with it
            if (s_watched.insert(ctx).second) {
                // Connected once per context, even if it becomes current many times, because
                // insert reports true only for a new entry.
                QObject::connect(ctx, &QOpenGLContext::aboutToBeDestroyed, [ctx]() {
                    s_watched.erase(ctx);
                    // Another context may be cached by now, and its data must survive.
                    if (s_info.context == ctx)
                        s_info = ContextInfo();
                });
            }
            s_info.functions = ctx->versionFunctions<QOpenGLFunctions_2_1>();
            // A table that fails to initialise is dropped, so callers see the same null as without
            // a context.
            if (s_info.functions && !s_info.functions->initializeOpenGLFunctions())
                s_info.functions = nullptr;
            s_info.s3tc = ctx->hasExtension("GL_EXT_texture_compression_s3tc");
            s_info.anisotropy = ctx->hasExtension("GL_EXT_texture_filter_anisotropic")
                                || ctx->hasExtension("GL_ARB_texture_filter_anisotropic");
            if (s_info.functions) {
                GLint units = 1;
                s_info.functions->glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
                // Kept within 1 to 8 to match the units textureUnit can name: a driver reporting
                // 32 yields 8.
                s_info.units = std::max(1, std::min(8, int(units)));
            }
        }
    }
    return s_info;
}

} // namespace

GlState &GlState::instance()
{
    static GlState s;
    return s;
}

QOpenGLFunctions_2_1 *GlState::functions()
{
    return current().functions;
}

bool GlState::hasS3tc()
{
    // The override is applied here and not in the cache, so it holds across context switches.
    return current().s3tc && !s_forceDecoding;
}

void GlState::forceTextureDecoding(bool on)
{
    s_forceDecoding = on;
}

bool GlState::hasAnisotropy()
{
    return current().anisotropy;
}

int GlState::textureUnits()
{
    return current().units;
}

void GlState::init(std::int32_t w, std::int32_t h)
{
    // Stored before the context check, so aspect() works without GL.
    width = w;
    height = h;
    QOpenGLFunctions_2_1 *f = functions();
    if (!f)
        return;
    f->glEnable(GL_NORMALIZE);
    f->glShadeModel(GL_SMOOTH);
    f->glDepthMask(GL_TRUE);
    f->glEnable(GL_DEPTH_TEST);
    f->glDepthFunc(GL_LEQUAL);
    f->glFrontFace(GL_CCW);
    f->glClearColor(0, 0, 0, 0);
    f->glEnable(GL_LIGHTING);
    f->glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    // Adds highlights after texturing, so a dark texture does not dim them.
    f->glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
}

float GlState::aspect() const
{
    // a collapsed surface would give an infinite aspect and a degenerate projection
    if (height <= 0 || width <= 0)
        return 1.0f;
    return float(width) / float(height);
}

void GlState::setViewport(int x, int y, int w, int h, float nearDepth, float farDepth)
{
    if (QOpenGLFunctions_2_1 *f = functions()) {
        f->glViewport(x, y, w, h);
        f->glDepthRange(nearDepth, farDepth);
    }
}

void GlState::setDepth(int function, bool writeMask)
{
    QOpenGLFunctions_2_1 *f = functions();
    if (!f)
        return;
    // Here -1 stops depth writes as well as the test, whatever writeMask says.
    if (function == -1) {
        f->glDisable(GL_DEPTH_TEST);
        f->glDepthMask(GL_FALSE);
        return;
    }
    f->glDepthFunc(GLenum(function));
    f->glEnable(GL_DEPTH_TEST);
    f->glDepthMask(writeMask ? GL_TRUE : GL_FALSE);
}

void GlState::setCulling(int mode)
{
    QOpenGLFunctions_2_1 *f = functions();
    if (!f)
        return;
    if (mode == -1) {
        f->glDisable(GL_CULL_FACE);
        return;
    }
    f->glEnable(GL_CULL_FACE);
    f->glCullFace(GLenum(mode));
}

void GlState::setBlending(int equation, int source, int destination)
{
    QOpenGLFunctions_2_1 *f = functions();
    if (!f)
        return;
    if (equation == -1) {
        f->glDisable(GL_BLEND);
        return;
    }
    f->glEnable(GL_BLEND);
    f->glBlendEquation(GLenum(equation));
    f->glBlendFunc(GLenum(source), GLenum(destination));
}

void GlState::clear()
{
    if (QOpenGLFunctions_2_1 *f = functions()) {
        // glClear obeys the depth mask, so after setDepth(-1) the depth buffer would otherwise
        // keep its old contents.
        f->glDepthMask(GL_TRUE);
        f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

unsigned GlState::textureUnit(int i)
{
    // The unit names are consecutive, so 3 gives GL_TEXTURE0 + 3; anything outside 1 to 7 falls
    // back to unit 0.
    if (i >= 1 && i <= 7)
        return GL_TEXTURE0 + unsigned(i);
    return GL_TEXTURE0;
}

} // namespace gl
} // namespace oxel
