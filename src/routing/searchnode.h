#pragma once

namespace micropather {

struct SearchNode;

struct NodeCost
{
    SearchNode *node;
    float cost;
};

// The search record of one state. It lives as long as the solver; its values
// count only when `frame` is the current search number.
struct SearchNode
{
    enum { OPEN = 1, CLOSED = 2 };

    void *state = nullptr;
    float costFromStart = 0.0f;
    float estToGoal = 0.0f;
    float totalCost = 0.0f;        // sort key of the open list
    SearchNode *parent = nullptr;
    unsigned frame = 0;            // search in which the values are valid
    int numAdjacent = -1;          // -1 until the graph has been asked
    int adjacentBegin = 0;         // first entry in the pool's neighbour store
    unsigned flags = 0;
    int openIndex = 0;             // place in the open list's heap while OPEN

    bool inOpen() const { return flags & OPEN; }
    bool inClosed() const { return flags & CLOSED; }

    // Makes the values of an earlier search stale.
    void reset(unsigned searchFrame, float cost, float estimate, SearchNode *parentNode)
    {
        costFromStart = cost;
        estToGoal = estimate;
        parent = parentNode;
        frame = searchFrame;
        flags = 0;
    }
};

} // namespace micropather
