#include "routing/connectioncache.h"

#include "platform/debuglog.h"
#include "routing/kartensymbol.h"
#include "routing/pathfinder.h"
#include "routing/route.h"
#include "routing/xmlroot.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

// A cached length or toll the offers can use: finite and not negative.
bool plausible(const Staedteverbindung &c)
{
    return std::isfinite(c.length) && c.length >= 0.0f && std::isfinite(c.toll) && c.toll >= 0.0f;
}

// A present attribute that is no number counts as damaged; a missing one reads 0.
bool cacheNumber(const QXmlStreamAttributes &a, const QLatin1String &name, float *value)
{
    *value = 0.0f;
    if (!a.hasAttribute(name))
        return true;
    bool ok = false;
    *value = a.value(name).toFloat(&ok);
    return ok;
}

// The keys to check, taken while reading: every stride-th entry in file
// order, the stride doubling (and every other key dropped) whenever twice
// the sample size is reached. So the keys are evenly spaced over the whole
// file whatever its length, without knowing it beforehand, and the same
// file always gives the same keys.
class Sampler
{
public:
    void add(const ConnectionCache::Key &key)
    {
        if (m_seen++ % m_stride != 0)
            return;
        m_keys.append(key);
        if (m_keys.size() < 2 * ConnectionCache::SampleSize)
            return;
        for (int i = 0; i < ConnectionCache::SampleSize; ++i)
            m_keys[i] = m_keys[2 * i];
        m_keys.resize(ConnectionCache::SampleSize);
        m_stride *= 2;
    }
    QVector<ConnectionCache::Key> &keys() { return m_keys; }

private:
    QVector<ConnectionCache::Key> m_keys;
    qint64 m_seen = 0;
    qint64 m_stride = 1;
};

// Reads files in exactly the form ConnectionCache::save writes, about fifty times
// faster than the stream reader; anything else is left to the stream reader
// (false). Numbers are limited to forms both readers turn into the same values.
class CanonicalConnections
{
public:
    explicit CanonicalConnections(const QByteArray &data)
        : m_p(data.constData())
        , m_end(data.constData() + data.size())
    {
    }

    bool read(Staedteverbindungen *out, Sampler *sample)
    {
        if (!literal("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"))
            return false;
        space();
        if (!literal("<connections"))
            return false;
        m_map.clear();
        if (literal(" map=\"")) {
            while (m_p < m_end && std::isxdigit(static_cast<unsigned char>(*m_p)))
                m_map += *m_p++;
            if (!literal("\""))
                return false;
        }
        if (!literal(">"))
            return false;
        out->reserve(int((m_end - m_p) / 64));
        for (;;) {
            space();
            if (literal("</connections>")) {
                space();
                return m_p == m_end;
            }
            int from = 0, to = 0;
            Staedteverbindung c;
            if (!literal("<connection from=\"") || !integer(&from) || !literal("\" to=\"")
                || !integer(&to) || !literal("\" length=\"") || !real(&c.length)
                || !literal("\" toll=\"") || !real(&c.toll) || !literal("\"/>"))
                return false;
            if (!plausible(c))
                return false;
            out->insert(qMakePair(from, to), c);
            sample->add(qMakePair(from, to));
        }
    }

private:
    bool literal(const char *text)
    {
        const size_t n = std::strlen(text);
        if (size_t(m_end - m_p) < n || std::memcmp(m_p, text, n) != 0)
            return false;
        m_p += n;
        return true;
    }
    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\t'))
            ++m_p;
    }
    int digits(int max)
    {
        int n = 0;
        while (m_p + n < m_end && n <= max && m_p[n] >= '0' && m_p[n] <= '9')
            ++n;
        return n > max ? -1 : n;
    }
    bool integer(int *value)
    {
        const bool minus = m_p < m_end && *m_p == '-';
        if (minus)
            ++m_p;
        const int n = digits(9);
        if (n <= 0)
            return false;
        int v = 0;
        for (int i = 0; i < n; ++i)
            v = v * 10 + (m_p[i] - '0');
        m_p += n;
        *value = minus ? -v : v;
        return true;
    }
    bool real(float *value)
    {
        const char *start = m_p;
        const bool minus = m_p < m_end && *m_p == '-';
        if (minus)
            ++m_p;
        int n = digits(20);
        if (n <= 0)
            return false;
        const char *intEnd = m_p + n;
        m_p = intEnd;
        bool wholeNumber = true;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            n = digits(10);
            if (n <= 0)
                return false;
            for (int i = 0; i < n; ++i)
                wholeNumber = wholeNumber && m_p[i] == '0';
            m_p += n;
        }
        // Whole numbers below 2^24 (what a computed file holds) are exact
        // in single precision.
        if (wholeNumber && intEnd - start <= 8) {
            int v = 0;
            for (const char *c = minus ? start + 1 : start; c < intEnd; ++c)
                v = v * 10 + (*c - '0');
            if (v < (1 << 24)) {
                *value = minus ? -float(v) : float(v);
                return true;
            }
        }
        // Correctly rounded to double, then to float, as the toolkit does;
        // from_chars ignores the C locale.
        double d = 0.0;
        const auto result = std::from_chars(start, m_p, d);
        if (result.ec != std::errc() || result.ptr != m_p)
            return false;
        *value = float(d);
        return true;
    }

    const char *m_p;
    const char *m_end;

public:
    QByteArray m_map;
};

} // namespace

bool ConnectionCache::get(int fromId, int toId, float &length, float &toll) const
{
    if (fromId == toId) {
        length = 0.0f;
        toll = 0.0f;
        return true;
    }
    const Staedteverbindung *c = m_entries.find(fromId, toId);
    if (!c)
        return false;
    length = c->length;
    toll = c->toll;
    return true;
}

void ConnectionCache::assign(Staedteverbindungen &entries)
{
    m_entries.swap(entries);
    m_sample.clear();
}

void ConnectionCache::accept(Staedteverbindungen &read, const QByteArray &key, QVector<Key> &sample)
{
    m_entries.swap(read);
    m_key = key;
    m_sample.swap(sample);
    DebugLog::line(QStringLiteral("%1 Staedteverbindungen geladen.").arg(m_entries.size()));
}

bool ConnectionCache::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray data = file.readAll();
    Staedteverbindungen read;
    Sampler sample;
    CanonicalConnections canonical(data);
    if (canonical.read(&read, &sample)) {
        accept(read, canonical.m_map, sample.keys());
        return true;
    }
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return load(&buffer);
}

bool ConnectionCache::load(QIODevice *device)
{
    QXmlStreamReader reader(device);
    if (!checkXmlRoot(reader, QLatin1String("connections")))
        return false;
    const QByteArray map = reader.isStartElement()
        ? reader.attributes().value(QLatin1String("map")).toLatin1() : QByteArray();
    Staedteverbindungen read;
    Sampler sample;
    bool damaged = false;
    const QLatin1String connection("connection");
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != connection)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        Staedteverbindung c;
        if (!cacheNumber(a, QLatin1String("toll"), &c.toll) || !cacheNumber(a, QLatin1String("length"), &c.length)
            || !plausible(c)) {
            damaged = true;
            break;
        }
        const Key key(a.value(QLatin1String("from")).toInt(), a.value(QLatin1String("to")).toInt());
        read.insert(key, c);
        sample.add(key);
    }
    // A file cut short or garbled is no cache: the caller computes a new
    // one, and a failed read leaves the one there was.
    if (reader.hasError() || damaged) {
        DebugLog::line(QStringLiteral("Staedteverbindungen unlesbar: ")
                       + (damaged ? QStringLiteral("Laenge oder Maut ist keine Zahl ab 0") : reader.errorString()));
        return false;
    }
    accept(read, map, sample.keys());
    return true;
}

bool ConnectionCache::save(const QString &path, const QByteArray &networkKey) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // A fixed order keeps generated files comparable.
    QVector<Key> keys = m_entries.keys();
    std::sort(keys.begin(), keys.end());

    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("connections"));
    if (!networkKey.isEmpty())
        writer.writeAttribute(QStringLiteral("map"), QString::fromLatin1(networkKey));
    for (const Key &key : qAsConst(keys)) {
        const Staedteverbindung c = m_entries.value(key);
        writer.writeStartElement(QStringLiteral("connection"));
        writer.writeAttribute(QStringLiteral("from"), QString::number(key.first));
        writer.writeAttribute(QStringLiteral("to"), QString::number(key.second));
        writer.writeAttribute(QStringLiteral("length"), QString::number(double(c.length), 'f', 4));
        writer.writeAttribute(QStringLiteral("toll"), QString::number(double(c.toll), 'f', 4));
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (writer.hasError() || !file.commit())
        return false;
    DebugLog::line(QStringLiteral("%1 Staedteverbindungen gespeichert.").arg(m_entries.size()));
    return true;
}

QString ConnectionCache::mismatch(PathFinder &network) const
{
    if (m_key != network.networkKey())
        return QStringLiteral("anderes Strassennetz oder andere Staedte");
    // Every entry against what any road could give first (cheap), then the
    // sample against what the roads do give.
    QString why = boundsMismatch(network);
    if (why.isEmpty())
        why = sampleMismatch(network);
    return why;
}

QString ConnectionCache::boundsMismatch(const PathFinder &network) const
{
    // A route is a path of distinct roads: it is no longer than all roads
    // together, and no shorter than the straight line less what rounding
    // each road to whole km takes off. Roads of `min` km and more lose at
    // most `share` of their length, the shorter ones together at most
    // `shortLoss`; every such bound holds, the best one is used.
    struct Bound
    {
        double min, share, shortLoss;
    };
    QVector<Bound> bounds;
    for (double min : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0})
        bounds.append(Bound{min, 0.0, 0.0});
    double allKm = 0.0, allToll = 0.0;
    for (const Verbindung *v : network.links()) {
        if (!v->usable())
            continue;
        allKm += v->roundedKm();
        allToll += v->roundedToll();
        const double loss = std::max(0.0, double(v->length) - v->roundedKm());
        for (Bound &b : bounds) {
            if (v->length >= b.min)
                b.share = std::max(b.share, loss / double(v->length));
            else
                b.shortLoss += loss;
        }
    }
    const double slack = 0.01; // the float lengths against the double line
    auto shortest = [&](double line) {
        double km = 0.0;
        for (const Bound &b : qAsConst(bounds))
            km = std::max(km, (1.0 - b.share) * line - b.shortLoss);
        return km - slack;
    };
    // The typed nodes, the ends of every entry, with their part of the network.
    struct End
    {
        double x, y;
        int part;
    };
    const QHash<Knotenpunkt *, int> component = network.components();
    QHash<int, End> ends;
    QHash<int, qint64> typedIn;
    for (Knotenpunkt *k : network.nodes()) {
        if (k->type == Kartensymbol::TypeOther)
            continue;
        const int part = component.value(k);
        ends.insert(k->id, End{k->x, k->y, part});
        ++typedIn[part];
    }
    qint64 pairs = 0;
    for (qint64 n : qAsConst(typedIn))
        pairs += n * (n - 1);

    QString why;
    qint64 fitting = 0;
    m_entries.forEach([&](int fromId, int toId, const Staedteverbindung &c) {
        if (!why.isEmpty())
            return;
        const auto a = ends.constFind(fromId);
        const auto b = ends.constFind(toId);
        if (fromId == toId || a == ends.constEnd() || b == ends.constEnd() || a->part != b->part) {
            why = QStringLiteral("%1 -> %2 ist keine Verbindung des Netzes").arg(fromId).arg(toId);
            return;
        }
        const double dx = (b->x - a->x) * PathFinder::KmPerUnit;
        const double dy = (b->y - a->y) * PathFinder::KmPerUnit;
        if (!plausible(c) || double(c.length) < shortest(std::sqrt(dx * dx + dy * dy))
            || double(c.length) > allKm + slack || double(c.toll) > allToll + slack) {
            why = QStringLiteral("%1 -> %2: %3 km, %4 Cent passen zu keiner Strecke")
                      .arg(fromId)
                      .arg(toId)
                      .arg(double(c.length))
                      .arg(double(c.toll));
            return;
        }
        ++fitting;
    });
    if (why.isEmpty() && fitting != pairs)
        why = QStringLiteral("%1 von %2 Verbindungen fehlen").arg(pairs - fitting).arg(pairs);
    return why;
}

QString ConnectionCache::sampleMismatch(PathFinder &network) const
{
    // Tolls are bounded only from above and lengths by a wide margin: a
    // cache with every toll 0, or with lengths a few km off, passes the
    // bounds. The sample is searched as the precomputation searches it.
    for (const Key &key : m_sample) {
        const Staedteverbindung *c = m_entries.find(key.first, key.second);
        if (!c)
            continue;
        Route r;
        if (!network.computeRoute(key.first, key.second, r))
            return QStringLiteral("%1 -> %2 hat keine Strecke").arg(key.first).arg(key.second);
        if (std::fabs(double(c->length) - r.length) > Rounding || std::fabs(double(c->toll) - r.toll) > Rounding)
            return QStringLiteral("%1 -> %2: %3 km, %4 Cent statt %5 km, %6 Cent")
                .arg(key.first)
                .arg(key.second)
                .arg(double(c->length))
                .arg(double(c->toll))
                .arg(r.length)
                .arg(r.toll);
    }
    return QString();
}
