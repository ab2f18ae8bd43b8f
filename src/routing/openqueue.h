#pragma once

#include "routing/searchnode.h"

#include <cstdint>
#include <vector>

namespace micropather {

// The open list of a search: nodes by ascending total; of equal totals the
// one pushed first comes first; a node whose total falls moves in front of
// the nodes of equal total when a node before it had a greater total than
// its new one, and otherwise keeps its place. This is the order of a sorted
// list with insertion by linear walk; it is kept as a binary heap whose key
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
    void Push(int p);
    // Takes the first node off the list.
    int Pop();
    // p is in the list and its totalCost has just fallen (or stayed): see
    // the class comment.
    void Update(int p);

private:
    struct Entry
    {
        uint64_t key; // total in the high half, rank in the low half
        int node;
    };
    static uint64_t key(float total, int32_t rank);
    static uint64_t totalBits(float total);
    void siftUp(int i, Entry e);

    std::vector<SearchNode> *m_nodes;
    std::vector<Entry> m_heap;
    int m_size = 0;
    int32_t m_pushRank = 0;   // counts up: behind every equal total so far
    int32_t m_frontRank = 0;  // counts down: in front of every equal total so far
};

} // namespace micropather
