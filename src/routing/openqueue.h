#pragma once

#include "routing/searchnode.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace micropather {

// The open list of a search: nodes by ascending total; of equal totals the
// one pushed first comes first; a node whose total falls moves in front of
// the nodes of equal total when a node before it had a greater total than
// its new one, and otherwise keeps its place. This is the order of a sorted
// list with insertion by linear walk; it is kept as a 4-ary heap whose key
// is (total, rank), the rank recording the place among equal totals, so that
// a search allocates nothing and each step costs O(log n).
class OpenQueue
{
public:
    explicit OpenQueue(std::vector<SearchNode> *nodes) : m_nodes(nodes) {}

    void Clear()
    {
        m_size = 0;
        m_pushRank = 0;
        m_frontRank = 0;
    }
    bool Empty() const { return m_size == 0; }
    int Size() const { return m_size; }

    // Inserts node p behind every node whose total is not greater than p's.
    void Push(int p)
    {
        if (std::size_t(m_size) == m_heap.size())
            m_heap.resize(m_heap.size() * 2 + 64);
        SearchNode &n = (*m_nodes)[std::size_t(p)];
        n.flags |= SearchNode::OPEN;
        siftUp(m_size++, Entry{key(n.totalCost, ++m_pushRank), p});
    }

    // Takes the first node off the list.
    int Pop()
    {
        Entry *heap = m_heap.data();
        const int p = heap[0].node;
        --m_size;
        if (m_size > 0) {
            // Move the hole down to a leaf along the smallest children, then
            // let the last entry rise from there: fewer comparisons than
            // sifting it down, as it usually belongs near the bottom.
            const Entry last = heap[m_size];
            int hole = 0;
            for (;;) {
                const int first = 4 * hole + 1;
                if (first >= m_size)
                    break;
                int best = first;
                const int end = first + 4 < m_size ? first + 4 : m_size;
                for (int c = first + 1; c < end; ++c)
                    best = heap[c].key < heap[best].key ? c : best;
                heap[hole] = heap[best];
                hole = best;
            }
            siftUp(hole, last);
        }
        (*m_nodes)[std::size_t(p)].flags &= ~unsigned(SearchNode::OPEN);
        return p;
    }

    // p is in the list and its totalCost has just fallen (or stayed): see
    // the class comment.
    void Update(int p);

private:
    struct Entry
    {
        uint64_t key; // total in the high half, rank in the low half
        int node;
    };

    // Bits of a float that order as unsigned numbers the way the floats
    // order (-0 and +0 alike, as they compare equal).
    static uint64_t totalBits(float total)
    {
        total += 0.0f; // -0 becomes +0
        uint32_t bits;
        std::memcpy(&bits, &total, sizeof bits);
        bits = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
        return uint64_t(bits);
    }
    static uint64_t key(float total, int32_t rank)
    {
        return (totalBits(total) << 32) | uint64_t(uint32_t(rank) ^ 0x80000000u);
    }
    void siftUp(int i, Entry e)
    {
        Entry *heap = m_heap.data();
        while (i > 0) {
            const int parent = (i - 1) / 4;
            if (!(e.key < heap[parent].key))
                break;
            heap[i] = heap[parent];
            i = parent;
        }
        heap[i] = e;
    }

    std::vector<SearchNode> *m_nodes;
    std::vector<Entry> m_heap;
    int m_size = 0;
    int32_t m_pushRank = 0;   // counts up: behind every equal total so far
    int32_t m_frontRank = 0;  // counts down: in front of every equal total so far
};

} // namespace micropather
