#include "routing/openqueue.h"

#include <cstddef>
#include <cstring>

using std::size_t;

namespace micropather {

// Bits of a float that order as unsigned numbers the way the floats order
// (-0 and +0 alike, as they compare equal).
uint64_t OpenQueue::totalBits(float total)
{
    total += 0.0f; // -0 becomes +0
    uint32_t bits;
    std::memcpy(&bits, &total, sizeof bits);
    bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return uint64_t(bits);
}

uint64_t OpenQueue::key(float total, int32_t rank)
{
    return (totalBits(total) << 32) | uint64_t(uint32_t(rank) ^ 0x80000000u);
}

void OpenQueue::siftUp(int i, Entry e)
{
    Entry *heap = m_heap.data();
    while (i > 0) {
        const int parent = (i - 1) / 2;
        if (!(e.key < heap[parent].key))
            break;
        heap[i] = heap[parent];
        i = parent;
    }
    heap[i] = e;
}

void OpenQueue::Push(int p)
{
    if (size_t(m_size) == m_heap.size())
        m_heap.resize(m_heap.size() * 2 + 64);
    SearchNode &n = (*m_nodes)[size_t(p)];
    n.flags |= SearchNode::OPEN;
    siftUp(m_size++, Entry{key(n.totalCost, ++m_pushRank), p});
}

int OpenQueue::Pop()
{
    Entry *heap = m_heap.data();
    const int p = heap[0].node;
    --m_size;
    if (m_size > 0) {
        // Move the hole down to a leaf along the smaller children, then let
        // the last entry rise from there: fewer comparisons than sifting it
        // down, as it usually belongs near the bottom.
        const Entry last = heap[m_size];
        int hole = 0;
        for (;;) {
            int child = 2 * hole + 1;
            if (child >= m_size)
                break;
            if (child + 1 < m_size && heap[child + 1].key < heap[child].key)
                ++child;
            heap[hole] = heap[child];
            hole = child;
        }
        siftUp(hole, last);
    }
    (*m_nodes)[size_t(p)].flags &= ~unsigned(SearchNode::OPEN);
    return p;
}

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
