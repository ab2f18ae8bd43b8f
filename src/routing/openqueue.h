#pragma once

#include "routing/searchnode.h"

#include <vector>

namespace micropather {

// The open list of a search, ordered by ascending total. Nodes of equal
// total keep the order in which they were pushed; a node whose total falls
// moves as described at Update. Kept as an array in reverse list order so
// that Pop takes the last entry; the array is reused by every search.
class OpenQueue
{
public:
    void Clear() { m_entries.clear(); }
    bool Empty() const { return m_entries.empty(); }
    int Size() const { return int(m_entries.size()); }

    // Inserts p before the first node whose total is greater than p's.
    void Push(SearchNode *p);
    // Takes the first node off the list.
    SearchNode *Pop();
    // p is in the list and its total fell from oldTotal to p->totalCost:
    // when its predecessor's total is greater than its new one, p moves in
    // front of every node whose total is not smaller (so before nodes of
    // equal total); otherwise it keeps its place.
    void Update(SearchNode *p, float oldTotal);

private:
    struct Entry
    {
        float total;
        SearchNode *node;
    };
    std::vector<Entry> m_entries; // m_entries.back() is the first of the list
};

} // namespace micropather
