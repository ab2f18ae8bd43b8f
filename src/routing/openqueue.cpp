#include "routing/openqueue.h"

#include <cstddef>

using std::size_t;

namespace micropather {

void OpenQueue::siftUp(int i, Entry e)
{
    while (i > 0) {
        const int parent = (i - 1) / 2;
        if (!before(e, m_heap[size_t(parent)]))
            break;
        m_heap[size_t(i)] = m_heap[size_t(parent)];
        m_heap[size_t(i)].node->openIndex = i;
        i = parent;
    }
    m_heap[size_t(i)] = e;
    e.node->openIndex = i;
}

void OpenQueue::siftDown(int i, Entry e)
{
    for (;;) {
        int child = 2 * i + 1;
        if (child >= m_size)
            break;
        if (child + 1 < m_size && before(m_heap[size_t(child + 1)], m_heap[size_t(child)]))
            ++child;
        if (!before(m_heap[size_t(child)], e))
            break;
        m_heap[size_t(i)] = m_heap[size_t(child)];
        m_heap[size_t(i)].node->openIndex = i;
        i = child;
    }
    m_heap[size_t(i)] = e;
    e.node->openIndex = i;
}

void OpenQueue::Push(SearchNode *p)
{
    if (size_t(m_size) == m_heap.size())
        m_heap.resize(m_heap.size() * 2 + 64);
    siftUp(m_size++, Entry{p->totalCost, ++m_pushRank, p});
    p->flags |= SearchNode::OPEN;
}

SearchNode *OpenQueue::Pop()
{
    SearchNode *p = m_heap[0].node;
    --m_size;
    if (m_size > 0)
        siftDown(0, m_heap[size_t(m_size)]);
    p->flags &= ~unsigned(SearchNode::OPEN);
    return p;
}

void OpenQueue::Update(SearchNode *p)
{
    Entry e = m_heap[size_t(p->openIndex)];
    const float total = p->totalCost;
    if (!(total < e.total))
        return; // same total: the place holds
    // In the list the node's predecessor is the last node before it; it has
    // a greater total than the new one exactly when some node before it has.
    bool front = false;
    for (int j = 0; j < m_size && !front; ++j) {
        const Entry &q = m_heap[size_t(j)];
        front = q.total > total && (q.total < e.total || (q.total == e.total && q.rank < e.rank));
    }
    // Moved to the front: before every node of equal total. Kept in place:
    // every node before it has a total not above the new one, every node
    // behind it one above, so it ranks behind every equal total.
    e.total = total;
    e.rank = front ? --m_frontRank : ++m_pushRank;
    siftUp(p->openIndex, e);
}

} // namespace micropather
