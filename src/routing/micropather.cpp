#include "routing/micropather.h"

#include <cfloat>

namespace micropather {

MicroPather::MicroPather(Graph *graph, unsigned allocate)
    : m_pool(allocate)
    , m_graph(graph)
{
}

MicroPather::~MicroPather() = default;

int MicroPather::GetNodeNeighbors(SearchNode *node)
{
    if (node->numAdjacent < 0) {
        // The network never changes, so every node asks the graph only once.
        m_stateCostVec.clear();
        m_graph->AdjacentCost(node->state, &m_stateCostVec);
        const int begin = int(m_pool.adjacent.size());
        for (const StateCost &sc : m_stateCostVec) {
            SearchNode *n = m_pool.Find(m_frame, sc.state);
            if (!n)
                n = m_pool.GetPathNode(m_frame, sc.state, FLT_MAX / 2, FLT_MAX / 2, nullptr);
            m_pool.adjacent.push_back(NodeCost{n, sc.cost});
        }
        node->adjacentBegin = begin;
        node->numAdjacent = int(m_stateCostVec.size());
    }
    return node->adjacentBegin;
}

void MicroPather::GoalReached(SearchNode *node, void *start, void *end, std::vector<void *> *path)
{
    path->clear();
    int count = 1;
    for (SearchNode *it = node; it->parent; it = it->parent)
        ++count;
    if (count < 3) {
        path->push_back(start);
        path->push_back(end);
        return;
    }
    path->resize(count);
    (*path)[0] = start;
    (*path)[count - 1] = end;
    int i = count - 2;
    for (SearchNode *it = node->parent; it && i > 0; it = it->parent)
        (*path)[i--] = it->state;
}

int MicroPather::Solve(void *startState, void *endState, std::vector<void *> *path, float *totalCost)
{
    *totalCost = 0.0f;
    if (startState == endState)
        return START_END_SAME;

    ++m_frame;
    m_open.Clear();

    SearchNode *startNode = m_pool.GetPathNode(
        m_frame, startState, 0.0f, m_graph->LeastCostEstimate(startState, endState), nullptr);
    startNode->totalCost = startNode->costFromStart + startNode->estToGoal;
    m_open.Push(startNode);

    while (!m_open.Empty()) {
        SearchNode *node = m_open.Pop();

        if (node->state == endState) {
            GoalReached(node, startState, endState, path);
            *totalCost = node->costFromStart;
            return SOLVED;
        }

        const int begin = GetNodeNeighbors(node);
        const int count = node->numAdjacent;
        for (int i = 0; i < count; ++i) {
            const NodeCost nc = m_pool.adjacent[begin + i];
            SearchNode *child = nc.node;
            if (nc.cost == FLT_MAX)
                continue;
            // A link that returns to its own node can never shorten a path,
            // and taking it would make the node its own parent.
            if (child == node)
                continue;
            if (child->frame != m_frame)
                child->reset(m_frame, FLT_MAX / 2, FLT_MAX / 2, nullptr);

            const float newCost = node->costFromStart + nc.cost;
            if (child->flags & (SearchNode::OPEN | SearchNode::CLOSED)) {
                if (!(newCost < child->costFromStart))
                    continue;
                // The estimate towards this goal is already known: the graph
                // gave it when the node was reached in this search.
                child->costFromStart = newCost;
                child->parent = node;
                child->totalCost = newCost + child->estToGoal;
                if (child->inClosed()) {
                    child->flags &= ~unsigned(SearchNode::CLOSED);
                    m_open.Push(child);
                } else {
                    m_open.Update(child);
                }
            } else {
                child->costFromStart = newCost;
                child->parent = node;
                child->estToGoal = m_graph->LeastCostEstimate(child->state, endState);
                child->totalCost = newCost + child->estToGoal;
                m_open.Push(child);
            }
        }
        node->flags |= SearchNode::CLOSED;
    }
    return NO_SOLUTION;
}

} // namespace micropather
