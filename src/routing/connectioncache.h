#pragma once

#include "routing/staedteverbindungen.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class PathFinder;
class QIODevice;

// Length and toll between every ordered pair of typed nodes, and the file
// that spares their computation ("./map/connections.xml"): reading it,
// checking what was read against the network it is used on, and writing
// it. The entries are computed by the PathFinder's route search.
class ConnectionCache
{
public:
    using Key = Staedteverbindungen::Key;

    // Entries read from a file are checked by route search at this many
    // places or up to twice as many, evenly spaced over the file.
    static constexpr int SampleSize = 32;
    // What a length or toll may differ from the route search's whole
    // number and still count as the same value (the float in the file).
    static constexpr double Rounding = 0.01;

    // Equal ids: 0 and 0, true. Otherwise the entry; false (outputs
    // untouched) when the pair is not known.
    bool get(int fromId, int toId, float &length, float &toll) const;

    // Reads the file into the cache. An entry with a length or toll that is
    // no finite non-negative number, or a document that does not parse to
    // its end, refuses the file as a whole (false, the cache left as it was).
    bool load(const QString &path);
    bool load(QIODevice *device);
    // Writes the entries in key order under the network key; false (the old
    // file kept) when the file cannot be written.
    bool save(const QString &path, const QByteArray &networkKey) const;

    // Why the entries read are not those the network gives; empty when
    // they are. They must carry the network's key, hold every pair with a
    // route and none without, have no length shorter than the straight
    // line or longer than all roads together and no toll above all tolls
    // together, and the sampled entries must be what the route search
    // gives (so a file with every toll 0, or one edited length, is
    // caught). Runs one route search per sampled entry.
    QString mismatch(PathFinder &network) const;

    const Staedteverbindungen &entries() const { return m_entries; }
    // Computed entries replace those read; nothing of them is to be checked.
    void assign(Staedteverbindungen &entries);
    // The key the file read was written under (empty: none).
    const QByteArray &key() const { return m_key; }
    // The keys of the entries that mismatch() searches, in file order.
    const QVector<Key> &sample() const { return m_sample; }

private:
    QString boundsMismatch(const PathFinder &network) const;
    QString sampleMismatch(PathFinder &network) const;
    void accept(Staedteverbindungen &read, const QByteArray &key, QVector<Key> &sample);

    Staedteverbindungen m_entries;
    QByteArray m_key;
    QVector<Key> m_sample;
};
