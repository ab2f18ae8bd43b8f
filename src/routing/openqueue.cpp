#include "routing/openqueue.h"

using std::size_t;

namespace micropather {

void OpenQueue::Update(int p)
{
    int at = 0;
    while (at < m_size && m_heap[size_t(at)].node != p)
        ++at;
    if (at == m_size)
        return;
    const uint64_t oldKey = m_heap[size_t(at)].key;
    const float total = (*m_nodes)[size_t(p)].totalCost;
    const uint64_t bits = totalBits(total);
    if (bits >= (oldKey >> 32))
        return; // same total: the place holds
    // In the list the node's predecessor is the last node before it; it has
    // a greater total than the new one exactly when some node before it
    // (a smaller key) has a greater total (a key from `greater` on).
    const uint64_t greater = (bits + 1) << 32;
    bool front = false;
    for (int j = 0; j < m_size && !front; ++j) {
        const uint64_t k = m_heap[size_t(j)].key;
        front = k >= greater && k < oldKey;
    }
    // Moved to the front: before every node of equal total. Kept in place:
    // every node before it has a total not above the new one, every node
    // behind it one above, so it ranks behind every equal total.
    siftUp(at, Entry{key(total, front ? --m_frontRank : ++m_pushRank), p});
}

} // namespace micropather
