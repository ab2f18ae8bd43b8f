#include "routing/openqueue.h"

#include <algorithm>

namespace micropather {

void OpenQueue::Push(SearchNode *p)
{
    // Reverse order: entries [0, k) have a greater total and come after p.
    const float total = p->totalCost;
    const auto pos = std::partition_point(m_entries.begin(), m_entries.end(),
                                          [total](const Entry &e) { return e.total > total; });
    m_entries.insert(pos, Entry{total, p});
    p->flags |= SearchNode::OPEN;
}

SearchNode *OpenQueue::Pop()
{
    SearchNode *p = m_entries.back().node;
    m_entries.pop_back();
    p->flags &= ~unsigned(SearchNode::OPEN);
    return p;
}

void OpenQueue::Update(SearchNode *p, float oldTotal)
{
    auto it = std::partition_point(m_entries.begin(), m_entries.end(),
                                   [oldTotal](const Entry &e) { return e.total > oldTotal; });
    while (it != m_entries.end() && it->node != p)
        ++it;
    if (it == m_entries.end())
        return;
    const float total = p->totalCost;
    const auto pred = it + 1;
    if (pred != m_entries.end() && pred->total > total) {
        m_entries.erase(it);
        const auto pos = std::partition_point(m_entries.begin(), m_entries.end(),
                                              [total](const Entry &e) { return e.total >= total; });
        m_entries.insert(pos, Entry{total, p});
    } else {
        // The predecessor is not greater and the successor was not smaller
        // than the old total: the order holds in place.
        it->total = total;
    }
}

} // namespace micropather
