#pragma once

#include "routing/graph.h"
#include "routing/openqueue.h"
#include "routing/pathnodepool.h"

#include <vector>

namespace micropather {

// A* over a Graph. Search records are kept between searches and made stale
// by the search counter, so a search allocates nothing once every state has
// been met.
class MicroPather
{
public:
    enum { SOLVED = 0, NO_SOLUTION = 1, START_END_SAME = 2 };

    MicroPather(Graph *graph, unsigned allocate = 250);
    ~MicroPather();
    MicroPather(const MicroPather &) = delete;
    MicroPather &operator=(const MicroPather &) = delete;

    // 0 solved (path from start to end, *totalCost its step costs), 1 no path,
    // 2 start equals end (*totalCost 0, path untouched).
    int Solve(void *startState, void *endState, std::vector<void *> *path, float *totalCost);

    unsigned searchCount() const { return m_frame; }
    int nodeCount() const { return m_pool.nodeCount(); }

private:
    void GoalReached(int node, void *start, void *end, std::vector<void *> *path);
    // Index of the node's first neighbour in the pool's neighbour store.
    int GetNodeNeighbors(int node);
    // The graph's estimate from a node to the current goal, asked once per
    // node and goal while consecutive searches share their goal.
    float estimate(int node, void *endState)
    {
        SearchNode &n = m_pool.nodes[std::size_t(node)];
        if (n.estimateGoal != m_goalNumber) {
            n.estimate = m_graph->LeastCostEstimate(m_pool.states[std::size_t(node)], endState);
            n.estimateGoal = m_goalNumber;
        }
        return n.estimate;
    }

    PathNodePool m_pool;
    Graph *m_graph;
    unsigned m_frame = 0;
    void *m_goal = nullptr;
    unsigned m_goalNumber = 0;     // counts the goals; 0 is none
    std::vector<StateCost> m_stateCostVec;
    OpenQueue m_open;
};

} // namespace micropather
