/*
 * Looks up scene objects by name and draws the object trees in one pass, opaque or transparent.
 * drawPass starts at the parentless objects and drawNode walks down from them, multiplying each
 * node's local matrix onto its parent's world matrix. A node's matrices and lights are loaded just
 * before it draws, because its children have overwritten them by then.
 */
#include "engine3d/scene_base.h"

#include "engine3d/glstate.h"

#include <QOpenGLFunctions_2_1>

namespace oxel {
namespace scene {

node_base *scene_base::findNode(const std::string &name)
{
    const auto it = nameIndex.find(name);
    return it == nameIndex.end() ? nullptr : it->second;
}

void registerNodeNames(scene_base *scene)
{
    if (!scene)
        return;
    const std::uint32_t n = scene->objectCount();
    for (std::uint32_t i = 0; i < n; ++i) {
        node_base *o = scene->object(i);
        // A null name is filed under the empty string. Entries from an earlier call stay unless
        // overwritten.
        if (o)
            scene->nameIndex[o->name ? o->name : ""] = o;
    }
}

namespace {

constexpr int maxDepth = 256;

void drawNode(node_base *node, gl::GlState &state, const matrix4f &parentWorld,
              const matrix4f &view, const matrix4f &viewProjection, light_node *const *lights,
              bool transparentPass, int depth)
{
    // Roots start at depth 0, so 256 is the last depth drawn. The limit also ends the recursion if
    // child links form a loop.
    if (depth > maxDepth)
        return;
    const matrix4f world = multiply(parentWorld, node->localMatrix());
    for (node_base *child : node->children)
        if (child)
            drawNode(child, state, world, view, viewProjection, lights, transparentPass,
                     depth + 1);
    if (!node->visible)
        return;

    const matrix4f modelView = multiply(view, world);
    state.mvp = multiply(viewProjection, world);
    QOpenGLFunctions_2_1 *f = gl::GlState::functions();
    if (f) {
        f->glMatrixMode(GL_MODELVIEW);
        // GL transforms light positions by the current model-view matrix, so this load comes
        // before applyLight.
        f->glLoadTransposeMatrixf(modelView.data());
        for (int i = 0; i < 8; ++i) {
            if (lights && lights[i]) {
                f->glEnable(GL_LIGHT0 + GLenum(i));
                lights[i]->applyLight(state, world);
            } else {
                f->glDisable(GL_LIGHT0 + GLenum(i));
            }
        }
    }
    if (transparentPass)
        node->drawTransparent(state);
    else
        node->apply(state);
}

} // namespace

void drawPass(scene_base *scene, gl::GlState &state, const matrix4f &view,
              const matrix4f &viewProjection, light_node *light, bool transparentPass)
{
    if (!scene)
        return;
    light_node *lights[8] = {light, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    const matrix4f root = identity();
    const std::uint32_t n = scene->objectCount();
    for (std::uint32_t i = 0; i < n; ++i) {
        node_base *o = scene->object(i);
        // Objects with a parent are reached through its children; starting here too would draw
        // them twice.
        if (!o || o->parent)
            continue;
        drawNode(o, state, root, view, viewProjection, lights, transparentPass, 0);
    }
}

} // namespace scene
} // namespace oxel
