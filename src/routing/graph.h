#pragma once

#include <vector>

// The solver sees the road network only through this interface. States are
// opaque pointers (here Knotenpunkt pointers).
namespace micropather {

struct StateCost
{
    void *state;
    float cost;                    // FLT_MAX marks an impassable step
};

class Graph
{
public:
    virtual ~Graph() {}
    // Estimate of the cost between two states; orders the search. The
    // solver remembers answers while searches share a goal, so the same
    // states must always give the same value.
    virtual float LeastCostEstimate(void *stateStart, void *stateEnd) = 0;
    // Fills *adjacent with the neighbours of a state and the step cost to
    // each. The solver asks once per state and keeps the answer, so the
    // answer must not change while the solver lives.
    virtual void AdjacentCost(void *state, std::vector<StateCost> *adjacent) = 0;
    virtual void PrintStateInfo(void *state) = 0;
};

} // namespace micropather
