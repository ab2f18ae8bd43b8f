/*
 * Searches a path between two graph states and counts how often its rarer branches run. Solve()
 * keeps taking the node with the lowest total from the open list, offers its neighbours a cheaper
 * way, and follows the parent pointers back once the end itself is taken out. Nodes live as long
 * as the object, while the frame number tells which of them the current search has touched. The
 * order that push() and update() give to equal totals can decide which of several equally cheap
 * paths comes out.
 */
#pragma once

// A plain, literal A* solver kept only for the tests: sorted linked open
// list with a sentinel, at most four cached neighbours per node, everything
// else asked from the graph at every expansion. The game's solver must give
// the same paths on every graph.

#include "routing/graph.h"

#include <QHash>
#include <cfloat>
#include <vector>

class ReferencePather
{
public:
    explicit ReferencePather(micropather::Graph *graph) : m_graph(graph) {}
    ~ReferencePather() { qDeleteAll(m_nodes); }

    // How often the rarer branches ran, so a test can tell it reached them.
    int reopened = 0;
    // The counters add up over all calls of Solve().
    int movedToFront = 0;
    int updatedInPlace = 0;
    int equalTotalPushes = 0;

    // Returns 0 when a path was found, 1 when the end cannot be reached and 2 when start and end
    // are the same. The path is changed only for 0, and the cost is 0 for the other two.
    int Solve(void *start, void *end, std::vector<void *> *path, float *cost)
    {
        *cost = 0;
        if (start == end)
            return 2;
        ++m_frame;
        // Lives on the stack, so the list helpers work only during this call. Its FLT_MAX total
        // ends the scans in push() and update(), and a sentinel linked to itself means an empty
        // list.
        Node sentinel;
        sentinel.g = sentinel.h = sentinel.total = FLT_MAX;
        sentinel.next = sentinel.prev = &sentinel;
        m_sentinel = &sentinel;
        push(getPathNode(start, 0, m_graph->LeastCostEstimate(start, end), nullptr));
        while (sentinel.next != &sentinel) {
            Node *node = pop();
            if (node->state == end) {
                goalReached(node, start, end, path);
                *cost = node->g;
                return 0;
            }
            const std::vector<Pair> nb = neighbours(node);
            for (const Pair &p : nb) {
                if (p.cost == FLT_MAX)
                    continue;
                Node *child = p.node;
                const float newCost = node->g + p.cost;
                if (child->open || child->closed) {
                    // Only a strictly cheaper way replaces the parent; at equal cost the one found
                    // first stays.
                    if (!(newCost < child->g))
                        continue;
                    child->g = newCost;
                    child->parent = node;
                    child->h = m_graph->LeastCostEstimate(child->state, end);
                    child->total = child->g + child->h;
                    // A finished node can still get cheaper when the estimates are uneven along
                    // the links, and then it must be expanded again to pass the gain on.
                    if (child->closed) {
                        child->closed = false;
                        ++reopened;
                        push(child);
                    } else {
                        update(child);
                    }
                } else {
                    child->g = newCost;
                    child->parent = node;
                    child->h = m_graph->LeastCostEstimate(child->state, end);
                    child->total = child->g + child->h;
                    push(child);
                }
            }
            node->closed = true;
        }
        return 1;
    }

private:
    struct Node;
    struct Pair
    {
        Node *node;
        float cost;
    };
    struct Node
    {
        void *state = nullptr;
        float g = 0, h = 0, total = 0;
        Node *parent = nullptr;
        unsigned frame = 0;
        Pair cache[4];
        // -1 means not asked yet. From 0 to 4 the cache also serves all later searches, so a
        // change in the graph is not seen for such a node.
        int count = -1;
        Node *next = nullptr, *prev = nullptr;
        bool open = false, closed = false;
    };

    Node *getPathNode(void *state, float g, float h, Node *parent)
    {
        Node *n = m_nodes.value(state, nullptr);
        if (n) {
            n->g = g;
            n->h = h;
            n->parent = parent;
            n->frame = m_frame;
            n->open = n->closed = false;
            return n;
        }
        n = new Node;
        n->state = state;
        n->g = g;
        n->h = h;
        // A neighbour not reached yet comes with g and h of FLT_MAX / 2, whose sum still fits a
        // float instead of overflowing to infinity.
        n->total = g + h;
        n->parent = parent;
        n->frame = m_frame;
        m_nodes.insert(state, n);
        return n;
    }
    Node *find(void *state)
    {
        Node *n = m_nodes.value(state, nullptr);
        return n && n->frame == m_frame ? n : nullptr;
    }
    std::vector<Pair> neighbours(Node *node)
    {
        if (node->count >= 0 && node->count <= 4) {
            for (int i = 0; i < node->count; ++i) {
                Node *c = node->cache[i].node;
                // A cached neighbour may carry flags and costs from an earlier search, which would
                // otherwise pass for this one's.
                if (c->frame != m_frame) {
                    c->open = c->closed = false;
                    c->g = c->h = FLT_MAX / 2;
                    c->parent = nullptr;
                    c->frame = m_frame;
                }
            }
            return std::vector<Pair>(node->cache, node->cache + node->count);
        }
        std::vector<micropather::StateCost> sc;
        m_graph->AdjacentCost(node->state, &sc);
        node->count = int(sc.size());
        std::vector<Pair> out;
        for (const auto &s : sc) {
            Node *n = find(s.state);
            if (!n)
                n = getPathNode(s.state, FLT_MAX / 2, FLT_MAX / 2, nullptr);
            out.push_back(Pair{n, s.cost});
        }
        if (out.size() <= 4)
            std::copy(out.begin(), out.end(), node->cache);
        return out;
    }
    void unlink(Node *p)
    {
        p->prev->next = p->next;
        p->next->prev = p->prev;
        p->next = p->prev = nullptr;
    }
    void insertBefore(Node *p, Node *at)
    {
        p->next = at;
        p->prev = at->prev;
        at->prev->next = p;
        at->prev = p;
    }
    void push(Node *p)
    {
        Node *it = m_sentinel->next;
        // Goes behind equal totals: with 3, 5, 5, 8 in the list, a new 5 lands before the 8, and
        // equalTotalPushes rises by 2, one for each equal node passed.
        while (!(it->total > p->total)) {
            if (it->total == p->total)
                ++equalTotalPushes;
            it = it->next;
        }
        insertBefore(p, it);
        p->open = true;
    }
    Node *pop()
    {
        Node *p = m_sentinel->next;
        unlink(p);
        p->open = false;
        return p;
    }
    // Called after the total has dropped. A node that beats its predecessor first goes to the very
    // front and then back past the smaller ones: in 3, 5, 9 with the 9 lowered to 4, the list
    // becomes 4, 3, 5 and then 3, 4, 5. A node moved this way ends up ahead of equal totals,
    // unlike in push().
    void update(Node *p)
    {
        if (!(p->prev != m_sentinel && p->prev->total > p->total))
            ++updatedInPlace;
        if (p->prev != m_sentinel && p->prev->total > p->total) {
            ++movedToFront;
            unlink(p);
            insertBefore(p, m_sentinel->next);
        }
        if (p->next->total < p->total) {
            // Taken before unlink(), which clears p->next.
            Node *it = p->next;
            unlink(p);
            while (it->total < p->total)
                it = it->next;
            insertBefore(p, it);
        }
    }
    void goalReached(Node *node, void *start, void *end, std::vector<void *> *path)
    {
        path->clear();
        int n = 1;
        for (Node *it = node; it->parent; it = it->parent)
            ++n;
        if (n < 3) {
            path->push_back(start);
            path->push_back(end);
            return;
        }
        path->resize(n);
        (*path)[0] = start;
        (*path)[n - 1] = end;
        // For start, a, b, end n is 4: the loop puts b at index 2 and a at index 1.
        Node *it = node->parent;
        for (int i = n - 2; i > 0; --i, it = it->parent)
            (*path)[i] = it->state;
    }

    micropather::Graph *m_graph;
    // Owns the nodes. The neighbour caches point straight at them, so none may be removed before
    // the destructor runs.
    QHash<void *, Node *> m_nodes;
    unsigned m_frame = 0;
    Node *m_sentinel = nullptr;
};
