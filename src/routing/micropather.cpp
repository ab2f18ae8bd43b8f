/*
 * Finds a cheapest-first path between two states of a Graph by A* search, with records addressed
 * by index into a shared pool. Solve takes the open node with the lowest total, has
 * GetNodeNeighbors fetch its links on first need, and lowers the costs of the nodes they reach.
 * Once the goal itself is taken from the open list, GoalReached turns the parent indices into a
 * list of states. One object runs one search at a time, since pool, open list and counters are
 * shared by its searches.
 */
#include "routing/micropather.h"

#include <cfloat>
#include <cstddef>

using std::size_t;

namespace micropather {

// The open list keeps the address of the pool's node vector, not of its elements, so it stays
// valid when the vector grows.
MicroPather::MicroPather(Graph *graph, unsigned allocate)
    : m_pool(allocate)
    , m_graph(graph)
    , m_open(&m_pool.nodes)
{
}

MicroPather::~MicroPather() = default;

int MicroPather::GetNodeNeighbors(int node)
{
    // A negative count means the graph was not asked yet; 0 is a valid answer for a dead end.
    if (m_pool.nodes[size_t(node)].numAdjacent < 0) {
        // The network never changes, so every node asks the graph only once.
        m_stateCostVec.clear();
        m_graph->AdjacentCost(m_pool.states[size_t(node)], &m_stateCostVec);
        const int begin = int(m_pool.adjacent.size());
        for (const StateCost &sc : m_stateCostVec) {
            int n = m_pool.Find(m_frame, sc.state);
            if (n < 0)
                n = m_pool.GetPathNode(m_frame, sc.state, FLT_MAX / 2, FLT_MAX / 2, -1);
            m_pool.adjacent.push_back(NodeCost{n, sc.cost});
        }
        // Taken only after the loop, because adding neighbours can move the vector and leave an
        // earlier reference dangling.
        SearchNode &s = m_pool.nodes[size_t(node)];
        s.adjacentBegin = begin;
        s.numAdjacent = int(m_stateCostVec.size());
    }
    return m_pool.nodes[size_t(node)].adjacentBegin;
}

void MicroPather::GoalReached(int node, void *start, void *end, std::vector<void *> *path)
{
    const SearchNode *nodes = m_pool.nodes.data();
    path->clear();
    int count = 1;
    // Only the start has parent -1, so this counts every node on the path, both ends included.
    for (int it = node; nodes[it].parent >= 0; it = nodes[it].parent)
        ++count;
    if (count < 3) {
        path->push_back(start);
        path->push_back(end);
        return;
    }
    path->resize(size_t(count));
    (*path)[0] = start;
    (*path)[size_t(count - 1)] = end;
    // Filled from the back: with count 4 the parents go to places 2 and 1, and the walk stops
    // before the start at 0.
    int i = count - 2;
    for (int it = nodes[node].parent; it >= 0 && i > 0; it = nodes[it].parent)
        (*path)[size_t(i--)] = m_pool.states[size_t(it)];
}

int MicroPather::Solve(void *startState, void *endState, std::vector<void *> *path, float *totalCost)
{
    *totalCost = 0.0f;
    if (startState == endState)
        return START_END_SAME;

    ++m_frame;
    m_open.Clear();

    if (endState != m_goal) {
        m_goal = endState;
        if (++m_goalNumber == 0) { // wrapped: forget every remembered estimate
            for (SearchNode &n : m_pool.nodes)
                n.estimateGoal = 0;
            m_goalNumber = 1;
        }
    }
    const int start = m_pool.GetPathNode(m_frame, startState, 0.0f, 0.0f, -1);
    const float startEstimate = estimate(start, endState);
    m_pool.nodes[size_t(start)].estToGoal = startEstimate;
    m_pool.nodes[size_t(start)].totalCost = startEstimate;
    m_open.Push(start);

    while (!m_open.Empty()) {
        const int current = m_open.Pop();

        // The goal is tested when taken, not when first reached, since a cheaper way to it may
        // turn up while it is open.
        if (m_pool.states[size_t(current)] == endState) {
            GoalReached(current, startState, endState, path);
            *totalCost = m_pool.nodes[size_t(current)].costFromStart;
            return SOLVED;
        }

        const int begin = m_pool.nodes[size_t(current)].numAdjacent < 0
                              ? GetNodeNeighbors(current)
                              : m_pool.nodes[size_t(current)].adjacentBegin;
        // GetNodeNeighbors may have grown the pool; nothing below does.
        SearchNode *nodes = m_pool.nodes.data();
        const NodeCost *adjacent = m_pool.adjacent.data() + begin;
        const int count = nodes[current].numAdjacent;
        const float cost = nodes[current].costFromStart;
        for (int i = 0; i < count; ++i) {
            const NodeCost nc = adjacent[i];
            if (nc.cost == FLT_MAX)
                continue;
            // A link that returns to its own node can never shorten a path,
            // and taking it would make the node its own parent.
            if (nc.node == current)
                continue;
            SearchNode &child = nodes[nc.node];
            // Must come before the flags are read: a record last used in an earlier search still
            // holds that search's state.
            if (child.frame != m_frame)
                child.reset(m_frame, FLT_MAX / 2, FLT_MAX / 2, -1);

            const float newCost = cost + nc.cost;
            if (child.flags & (SearchNode::OPEN | SearchNode::CLOSED)) {
                // An equal cost keeps the parent found first, so ties depend on link order.
                if (!(newCost < child.costFromStart))
                    continue;
                // The estimate towards this goal is already known: the graph
                // gave it when the node was reached in this search.
                child.costFromStart = newCost;
                child.parent = current;
                child.totalCost = newCost + child.estToGoal;
                // A closed node can still become cheaper, as PathFinder estimates by distance but
                // charges length times toll rate, which may be 0. It is then queued again.
                if (child.inClosed()) {
                    child.flags &= ~unsigned(SearchNode::CLOSED);
                    m_open.Push(nc.node);
                } else {
                    // Update reads the new totalCost from the record, so that must be stored
                    // first.
                    m_open.Update(nc.node);
                }
            } else {
                child.costFromStart = newCost;
                child.parent = current;
                child.estToGoal = estimate(nc.node, endState);
                child.totalCost = newCost + child.estToGoal;
                m_open.Push(nc.node);
            }
        }
        nodes[current].flags |= SearchNode::CLOSED;
    }
    // Every reachable node was expanded; path is left as it was and *totalCost stays 0.
    return NO_SOLUTION;
}

} // namespace micropather
