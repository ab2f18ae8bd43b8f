#pragma once

#include "routing/searchnode.h"

#include <QHash>
#include <vector>

namespace micropather {

// Search records, one per state on first contact, never freed before the
// solver goes: kept in one array that grows by a fixed block size, named by
// index and found again by state. Also keeps every node's neighbour list
// once the graph has given it.
class PathNodePool
{
public:
    explicit PathNodePool(unsigned allocate);

    // The record of a state with the given values, created on first contact.
    // An existing record keeps its total, neighbours and neighbour count.
    // May grow the array: indices stay, references into it do not.
    int GetPathNode(unsigned frame, void *state, float costFromStart, float estToGoal, int parent);
    // The record of a state when it belongs to the given search, else -1.
    int Find(unsigned frame, void *state) const;

    int nodeCount() const { return int(states.size()); }

    std::vector<SearchNode> nodes;
    std::vector<void *> states;     // parallel to nodes
    std::vector<NodeCost> adjacent; // neighbour lists of all nodes, back to back

private:
    unsigned m_allocate;
    QHash<void *, int> m_index;
};

} // namespace micropather
