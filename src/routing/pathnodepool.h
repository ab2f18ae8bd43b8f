#pragma once

#include "routing/searchnode.h"

#include <QHash>
#include <vector>

namespace micropather {

// Search records, one per state on first contact, never freed before the
// solver goes: taken from blocks of a fixed size and found again by state.
// Also keeps every node's neighbour list once the graph has given it.
class PathNodePool
{
public:
    explicit PathNodePool(unsigned allocate);
    ~PathNodePool();
    PathNodePool(const PathNodePool &) = delete;
    PathNodePool &operator=(const PathNodePool &) = delete;

    // The record of a state with the given values, created on first contact.
    // An existing record keeps its total, neighbours and neighbour count.
    SearchNode *GetPathNode(unsigned frame, void *state, float costFromStart, float estToGoal,
                            SearchNode *parent);
    // The record of a state when it belongs to the given search, else null.
    SearchNode *Find(unsigned frame, void *state) const;

    int nodeCount() const { return m_handedOut; }

    std::vector<NodeCost> adjacent; // neighbour lists of all nodes, back to back

private:
    SearchNode *Alloc();

    unsigned m_allocate;
    std::vector<SearchNode *> m_blocks;
    unsigned m_nAvailable = 0;
    int m_handedOut = 0;
    QHash<void *, SearchNode *> m_index;
};

} // namespace micropather
