#pragma once

namespace micropather {

// One neighbour of a search node: its index in the pool and the step cost.
struct NodeCost
{
    int node;
    float cost;
};

// The search record of one state, kept in the pool's array and named by its
// index there. It lives as long as the solver; its values count only when
// `frame` is the current search number.
struct SearchNode
{
    enum { OPEN = 1, CLOSED = 2 };

    float costFromStart = 0.0f;
    float estToGoal = 0.0f;
    float totalCost = 0.0f;        // sort key of the open list
    int parent = -1;               // predecessor on the best known path
    unsigned frame = 0;            // search in which the values are valid
    unsigned flags = 0;
    int adjacentBegin = 0;         // first entry in the pool's neighbour store
    int numAdjacent = -1;          // -1 until the graph has been asked
    unsigned estimateGoal = 0;     // goal number of the remembered estimate
    float estimate = 0.0f;         // LeastCostEstimate towards that goal

    bool inOpen() const { return flags & OPEN; }
    bool inClosed() const { return flags & CLOSED; }

    // Makes the values of an earlier search stale.
    void reset(unsigned searchFrame, float cost, float estimate, int parentNode)
    {
        costFromStart = cost;
        estToGoal = estimate;
        parent = parentNode;
        frame = searchFrame;
        flags = 0;
    }
};

} // namespace micropather
