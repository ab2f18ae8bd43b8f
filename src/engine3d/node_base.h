#pragma once

#include "engine3d/matrix4f.h"
#include "engine3d/state.h"

#include <vector>

namespace oxel {
namespace scene {

// A node of a scene: an object, the camera or the light. Nodes are members of
// their scene; parent and children are plain links between them.
class node_base : public gl::state
{
public:
    node_base() = default;
    node_base(const node_base &) = delete;
    node_base &operator=(const node_base &) = delete;

    // Draws the node's opaque part.
    void apply(gl::GlState &context) override = 0;
    virtual matrix4f localMatrix() = 0;
    virtual matrix4f projectionMatrix() = 0;
    virtual void drawTransparent(gl::GlState &) {}
    virtual void update(float time) = 0;
    virtual const node_base *asNodeConst() const { return this; }
    virtual node_base *asNode() { return this; }

    node_base *parent = nullptr;
    std::vector<node_base *> children;
    bool visible = true;
    const char *name = "";
};

// Unlinks node from its parent, then sets the new parent (may be null) and,
// with link, appends node to its children.
void setParent(node_base *node, node_base *newParent, bool link);
// The parent chain's matrices times the node's own.
matrix4f worldMatrix(node_base *node);

} // namespace scene
} // namespace oxel
