/*
 * Keeps one search record per state: first contact appends to nodes, states and m_index together,
 * and a later search takes over the same slot by stamping its frame number on it.
 */
#include "routing/pathnodepool.h"

namespace micropather {

PathNodePool::PathNodePool(unsigned allocate)
    : m_allocate(allocate < 2 ? 2 : allocate)
{
}

int PathNodePool::GetPathNode(unsigned frame, void *state, float costFromStart, float estToGoal,
                              int parent)
{
    const auto it = m_index.constFind(state);
    if (it != m_index.constEnd()) {
        nodes[size_t(it.value())].reset(frame, costFromStart, estToGoal, parent);
        return it.value();
    }
    if (nodes.size() == nodes.capacity()) {
        nodes.reserve(nodes.size() + m_allocate);
        states.reserve(states.size() + m_allocate);
    }
    const int index = int(nodes.size());
    SearchNode node;
    node.reset(frame, costFromStart, estToGoal, parent);
    // reset() leaves totalCost alone, so a new record gets its sort key here, while a reused one
    // still carries its old total.
    node.totalCost = costFromStart + estToGoal;
    nodes.push_back(node);
    states.push_back(state);
    m_index.insert(state, index);
    return index;
}

int PathNodePool::Find(unsigned frame, void *state) const
{
    const int index = m_index.value(state, -1);
    if (index >= 0 && nodes[size_t(index)].frame == frame)
        return index;
    return -1;
}

} // namespace micropather
