#pragma once

#include "routing/searchnode.h"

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
    void Clear()
    {
        m_size = 0;
        m_pushRank = 0;
        m_frontRank = 0;
    }
    bool Empty() const { return m_size == 0; }
    int Size() const { return m_size; }

    // Inserts p behind every node whose total is not greater than p's.
    void Push(SearchNode *p);
    // Takes the first node off the list.
    SearchNode *Pop();
    // p is in the list and p->totalCost has just fallen (or stayed): see
    // the class comment.
    void Update(SearchNode *p);

private:
    struct Entry
    {
        float total;
        int rank;
        SearchNode *node;
    };
    static bool before(const Entry &a, const Entry &b)
    {
        return a.total < b.total || (a.total == b.total && a.rank < b.rank);
    }
    void siftUp(int i, Entry e);
    void siftDown(int i, Entry e);

    std::vector<Entry> m_heap;
    int m_size = 0;
    int m_pushRank = 0;   // counts up: behind every equal total so far
    int m_frontRank = 0;  // counts down: in front of every equal total so far
};

} // namespace micropather
