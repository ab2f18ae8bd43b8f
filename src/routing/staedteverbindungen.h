#pragma once

#include "routing/staedteverbindung.h"

#include <QPair>
#include <QVector>
#include <cstdint>
#include <vector>

// The connection cache: a hash from (from id, to id) to the entry. Held in
// one flat table, so that reading several hundred thousand entries at
// start-up costs no allocation per entry and a lookup touches one slot or
// a few neighbouring ones.
class Staedteverbindungen
{
public:
    using Key = QPair<int, int>;

    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    void clear();
    void reserve(int count);

    // Replaces an entry with the same key.
    void insert(const Key &key, const Staedteverbindung &value);
    const Staedteverbindung *find(int from, int to) const;
    bool contains(const Key &key) const { return find(key.first, key.second) != nullptr; }
    Staedteverbindung value(const Key &key) const;
    // In no particular order.
    QVector<Key> keys() const;
    // f(from, to, entry) for every entry, in no particular order.
    template <class F>
    void forEach(F f) const
    {
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (m_used[i]) {
                const Key key = unpack(m_slots[i].key);
                f(key.first, key.second, m_slots[i].value);
            }
        }
    }

    void swap(Staedteverbindungen &other);
    bool operator==(const Staedteverbindungen &other) const;
    bool operator!=(const Staedteverbindungen &other) const { return !(*this == other); }

private:
    struct Slot
    {
        uint64_t key;
        Staedteverbindung value;
    };
    static uint64_t pack(int from, int to)
    {
        return (uint64_t(uint32_t(from)) << 32) | uint32_t(to);
    }
    static Key unpack(uint64_t key) { return Key(int(uint32_t(key >> 32)), int(uint32_t(key))); }
    static std::size_t hash(uint64_t key)
    {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        key *= 0xc4ceb9fe1a85ec53ULL;
        key ^= key >> 33;
        return std::size_t(key);
    }
    void rehash(std::size_t slots);

    std::vector<Slot> m_slots;
    std::vector<uint8_t> m_used;
    int m_size = 0;
};
