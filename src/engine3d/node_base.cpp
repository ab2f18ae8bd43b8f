#include "engine3d/node_base.h"

#include <algorithm>

namespace oxel {
namespace scene {

void setParent(node_base *node, node_base *newParent, bool link)
{
    if (!node)
        return;
    if (node->parent) {
        auto &siblings = node->parent->children;
        auto it = std::find(siblings.begin(), siblings.end(), node);
        if (it != siblings.end())
            siblings.erase(it);
    }
    node->parent = newParent;
    if (link && newParent)
        newParent->children.push_back(node);
}

matrix4f worldMatrix(node_base *node)
{
    // Parent first, as the draw traversal composes them; a chain deeper than
    // any scene holds (only damaged links make one) is cut off.
    constexpr int maxDepth = 256;
    node_base *chain[maxDepth];
    int n = 0;
    for (node_base *p = node->parent; p && n < maxDepth; p = p->parent)
        chain[n++] = p;
    matrix4f m = identity();
    bool first = true;
    for (int i = n - 1; i >= 0; --i) {
        m = first ? chain[i]->localMatrix() : multiply(m, chain[i]->localMatrix());
        first = false;
    }
    return first ? node->localMatrix() : multiply(m, node->localMatrix());
}

} // namespace scene
} // namespace oxel
