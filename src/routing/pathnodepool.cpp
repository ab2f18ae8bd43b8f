#include "routing/pathnodepool.h"

namespace micropather {

PathNodePool::PathNodePool(unsigned allocate)
    : m_allocate(allocate < 2 ? 2 : allocate)
{
}

PathNodePool::~PathNodePool()
{
    for (SearchNode *block : m_blocks)
        delete[] block;
}

SearchNode *PathNodePool::Alloc()
{
    if (m_nAvailable == 0) {
        m_blocks.push_back(new SearchNode[m_allocate]);
        m_nAvailable = m_allocate;
    }
    SearchNode *node = m_blocks.back() + (m_allocate - m_nAvailable);
    --m_nAvailable;
    ++m_handedOut;
    return node;
}

SearchNode *PathNodePool::GetPathNode(unsigned frame, void *state, float costFromStart,
                                      float estToGoal, SearchNode *parent)
{
    const auto it = m_index.constFind(state);
    if (it != m_index.constEnd()) {
        SearchNode *node = it.value();
        node->reset(frame, costFromStart, estToGoal, parent);
        return node;
    }
    SearchNode *node = Alloc();
    node->state = state;
    node->reset(frame, costFromStart, estToGoal, parent);
    node->totalCost = costFromStart + estToGoal;
    node->numAdjacent = -1;
    node->adjacentBegin = 0;
    m_index.insert(state, node);
    return node;
}

SearchNode *PathNodePool::Find(unsigned frame, void *state) const
{
    SearchNode *node = m_index.value(state, nullptr);
    if (node && node->frame == frame)
        return node;
    return nullptr;
}

} // namespace micropather
