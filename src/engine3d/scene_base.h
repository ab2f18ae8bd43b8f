#pragma once

#include "engine3d/colour4f.h"
#include "engine3d/light.h"
#include "engine3d/node_base.h"
#include "engine3d/state.h"
#include "engine3d/transformation.h"

#include <cstdint>
#include <map>
#include <string>

namespace oxel {
namespace scene {

using light_node = light<float, lightwave::transformation>;

// Base of every scene class: a fixed set of objects, one camera and one light,
// with a name index over the objects.
class scene_base : public gl::state
{
public:
    scene_base() = default;
    scene_base(const scene_base &) = delete;
    scene_base &operator=(const scene_base &) = delete;
    ~scene_base() override = default;

    void apply(gl::GlState &context) override = 0;
    // Reads the scene's data file; false when it is missing or does not fit
    // the scene, so that the caller can skip the scene.
    virtual bool load() = 0;
    // Creates buffers, materials, nodes and textures; needs the GL context.
    virtual void build() {}
    virtual void freeMem() = 0;
    virtual std::uint32_t objectCount() const = 0;
    virtual std::uint32_t cameraCount() const = 0;
    virtual std::uint32_t lightCount() const = 0;
    virtual node_base *camera(std::uint32_t index) = 0;
    virtual const node_base *camera(std::uint32_t index) const = 0;
    // The object registered under name, or null.
    virtual node_base *findNode(const std::string &name);
    virtual node_base *object(std::uint32_t index) = 0;
    virtual const node_base *object(std::uint32_t index) const = 0;
    virtual light_node *light(std::uint32_t index) = 0;
    virtual const light_node *light(std::uint32_t index) const = 0;
    virtual colour4f ambientColour() const { return colour4f(0.25f, 0.25f, 0.25f, 1.0f); }
    virtual void update(float time) = 0;

    std::map<std::string, node_base *> nameIndex;
};

// Enters every object under its name, in object order (a later object with
// the same name replaces an earlier one). Cameras and lights are not entered.
void registerNodeNames(scene_base *scene);

// Draws one pass of the scene: every root object with its subtree, children
// before their parent, each node with its own model-view matrix and the light
// placed in its object space. Invisible nodes are skipped, their children not.
void drawPass(scene_base *scene, gl::GlState &state, const matrix4f &view,
              const matrix4f &viewProjection, light_node *light, bool transparentPass);

} // namespace scene
} // namespace oxel
