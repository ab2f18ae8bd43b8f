/*
 * Open-addressing hash table with linear probing over two parallel arrays, one for the entries and
 * one for occupancy. The slot count is a power of two, so that masking the hash gives an index. At
 * least half the slots stay free and single entries are never removed, so a lookup may stop at the
 * first free slot.
 */
#include "routing/staedteverbindungen.h"

#include <utility>

void Staedteverbindungen::clear()
{
    m_slots.clear();
    m_used.clear();
    m_size = 0;
}

void Staedteverbindungen::reserve(int count)
{
    // Room for count entries at half load: 100 entries need 200 slots and get 256. An existing
    // table is never shrunk.
    std::size_t slots = 16;
    while (slots < std::size_t(count) * 2)
        slots *= 2;
    if (slots > m_slots.size())
        rehash(slots);
}

void Staedteverbindungen::rehash(std::size_t slots)
{
    std::vector<Slot> old;
    std::vector<uint8_t> oldUsed;
    old.swap(m_slots);
    oldUsed.swap(m_used);
    m_slots.assign(slots, Slot{0, Staedteverbindung()});
    m_used.assign(slots, 0);
    m_size = 0;
    for (std::size_t i = 0; i < old.size(); ++i) {
        if (oldUsed[i])
            insert(unpack(old[i].key), old[i].value);
    }
}

// The load check comes before the key lookup, so even replacing an entry can grow the table: with
// 8 entries in 16 slots the next call doubles it to 32.
void Staedteverbindungen::insert(const Key &key, const Staedteverbindung &value)
{
    // Kept at most half full.
    if (std::size_t(m_size + 1) * 2 > m_slots.size())
        rehash(m_slots.empty() ? 16 : m_slots.size() * 2);
    const uint64_t k = pack(key.first, key.second);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash(k) & mask;; i = (i + 1) & mask) {
        if (!m_used[i]) {
            m_used[i] = 1;
            m_slots[i] = Slot{k, value};
            ++m_size;
            return;
        }
        if (m_slots[i].key == k) {
            m_slots[i].value = value;
            return;
        }
    }
}

const Staedteverbindung *Staedteverbindungen::find(int from, int to) const
{
    // Without slots the mask below would wrap round and index an empty array.
    if (m_size == 0)
        return nullptr;
    const uint64_t k = pack(from, to);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash(k) & mask; m_used[i]; i = (i + 1) & mask) {
        if (m_slots[i].key == k)
            return &m_slots[i].value;
    }
    return nullptr;
}

Staedteverbindung Staedteverbindungen::value(const Key &key) const
{
    const Staedteverbindung *v = find(key.first, key.second);
    return v ? *v : Staedteverbindung();
}

QVector<Staedteverbindungen::Key> Staedteverbindungen::keys() const
{
    QVector<Key> out;
    out.reserve(m_size);
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_used[i])
            out.append(unpack(m_slots[i].key));
    }
    return out;
}

void Staedteverbindungen::swap(Staedteverbindungen &other)
{
    m_slots.swap(other.m_slots);
    m_used.swap(other.m_used);
    std::swap(m_size, other.m_size);
}

bool Staedteverbindungen::operator==(const Staedteverbindungen &other) const
{
    if (m_size != other.m_size)
        return false;
    // Slot positions may differ between equal tables, so entries are compared by key; equal sizes
    // rule out extra entries in other.
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (!m_used[i])
            continue;
        const Key key = unpack(m_slots[i].key);
        const Staedteverbindung *v = other.find(key.first, key.second);
        if (!v || *v != m_slots[i].value)
            return false;
    }
    return true;
}
