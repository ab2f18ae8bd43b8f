/*
 * Checks animation values from single curves up to node matrices, and the reading of their binary
 * records. Small builders make keys, envelopes and raw words. Envelopes are evaluated alone, then
 * through channels and mixers, and then as the channels that a transformation turns into a matrix.
 * The reader cases rely on readChannel returning the position just after a record, so one result
 * is the start of the next call, and null when it refuses the data.
 */
#include "velkortest.h"

#include "engine3d/channelreader.h"
#include "engine3d/envelope.h"
#include "engine3d/envelopemixer.h"
#include "engine3d/transformation.h"
#include "engine3d/transformation_camera.h"

#include <cmath>
#include <cstring>
#include <iostream>

using namespace oxel;
using namespace oxel::lightwave;

namespace {

EnvelopeKey key(float time, float value, int shape)
{
    EnvelopeKey k;
    k.time = time;
    k.value = value;
    k.shape = shape;
    return k;
}

// Keys are added in the order given. Behaviour 1 on both sides, the default, holds the value of
// the nearest end key.
std::shared_ptr<Envelope> envelope(std::initializer_list<EnvelopeKey> keys, int pre = 1,
                                   int post = 1)
{
    auto e = std::make_shared<Envelope>();
    for (const EnvelopeKey &k : keys)
        e->addKey(k);
    e->preBehaviour = pre;
    e->postBehaviour = post;
    return e;
}

// Little-endian words of a scene data block.
struct Words
{
    QByteArray bytes;
    Words &i(std::int32_t v)
    {
        bytes.append(reinterpret_cast<const char *>(&v), 4);
        return *this;
    }
    Words &f(float v)
    {
        bytes.append(reinterpret_cast<const char *>(&v), 4);
        return *this;
    }
    // One stored key is 24 bytes: value, time, shape and three zero floats. The value comes before
    // the time here, the reverse of key().
    Words &k(float value, float time, std::int32_t shape)
    {
        return f(value).f(time).i(shape).f(0).f(0).f(0);
    }
    // Both pointers point into the byte array, so a later append can invalidate them; finish the
    // record before taking them.
    const char *begin() const { return bytes.constData(); }
    const char *end() const { return bytes.constData() + bytes.size(); }
};

// The w of 1 lets the translation part of the matrix act on the point.
vector4f apply(const matrix4f &m, float x, float y, float z)
{
    return transformPoint(m, vector4f(x, y, z, 1));
}

// Allows for rounding: the cosine of a float π/2 is about -4e-8, not 0, so the rotated points
// below would fail an exact comparison.
bool near(const vector4f &a, const vector4f &b)
{
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f
           && std::fabs(a.z - b.z) < 1e-5f && std::fabs(a.w - b.w) < 1e-5f;
}

} // namespace

class TestAnimation : public QObject
{
    Q_OBJECT

private slots:
    void envelopes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("pre");
        QTest::addColumn<int>("post");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expected");
        // two keys (t 0, v 0) and (t 1, v 10), both of the given shape
        QTest::newRow("linear between") << 3 << 1 << 1 << 0.5 << 5.0;
        QTest::newRow("linear at first key") << 3 << 1 << 1 << 0.0 << 0.0;
        QTest::newRow("linear at last key") << 3 << 1 << 1 << 1.0 << 10.0;
        QTest::newRow("post constant") << 3 << 1 << 1 << 2.0 << 10.0;
        QTest::newRow("post reset") << 3 << 1 << 0 << 2.0 << 0.0;
        // Time 1.5 wraps to 0.5 in the second cycle, which gives 5.
        QTest::newRow("post repeat") << 3 << 1 << 2 << 1.5 << 5.0;
        // Odd cycles run backwards: 0.25 into cycle 1 reads the curve at 0.75, giving 7.5.
        QTest::newRow("post oscillate odd cycle") << 3 << 1 << 3 << 1.25 << 7.5;
        QTest::newRow("post oscillate even cycle") << 3 << 1 << 3 << 2.5 << 5.0;
        // Each finished cycle adds the rise of 10, so 1.5 gives 5 + 10.
        QTest::newRow("post offset repeat") << 3 << 1 << 4 << 1.5 << 15.0;
        QTest::newRow("post offset repeat on a key") << 3 << 1 << 4 << 2.0 << 20.0;
        QTest::newRow("post linear") << 3 << 1 << 5 << 2.0 << 20.0;
        // An unknown behaviour differs by side: after the last key it holds 10, while before the
        // first it continues the slope, -0.5 * 10 = -5.
        QTest::newRow("post unknown holds") << 3 << 1 << 7 << 3.0 << 10.0;
        QTest::newRow("pre constant") << 3 << 1 << 1 << -1.0 << 0.0;
        QTest::newRow("pre reset") << 3 << 0 << 1 << -1.0 << 0.0;
        // Before the first key, -0.25 wraps to 0.75 and gives 7.5. Oscillating mirrors it to 0.25
        // for 2.5, and offset repeat takes one rise off the wrapped value: 7.5 - 10 = -2.5.
        QTest::newRow("pre repeat") << 3 << 2 << 1 << -0.25 << 7.5;
        QTest::newRow("pre oscillate") << 3 << 3 << 1 << -0.25 << 2.5;
        QTest::newRow("pre offset repeat") << 3 << 4 << 1 << -0.25 << -2.5;
        QTest::newRow("pre linear") << 3 << 5 << 1 << -0.25 << -2.5;
        QTest::newRow("pre unknown extrapolates") << 3 << 7 << 1 << -0.5 << -5.0;
        QTest::newRow("TCB two keys runs straight") << 0 << 1 << 1 << 0.25 << 2.5;
        // With flat tangents the blend is 3t² - 2t³: 0.15625 at t = 0.25, times the rise of 10.
        // The Bezier row follows the same curve, 0.84375 at 0.75.
        QTest::newRow("Hermite flat tangents") << 1 << 1 << 1 << 0.25 << 1.5625;
        QTest::newRow("Bezier flat tangents") << 2 << 1 << 1 << 0.75 << 8.4375;
        QTest::newRow("stepped before key1") << 4 << 1 << 1 << 0.999 << 0.0;
        QTest::newRow("stepped at key1") << 4 << 1 << 1 << 1.0 << 10.0;
        // The value keeps pace with time, 0.3 of the span giving 0.3 of the rise. Putting 0.3
        // straight into the flat-tangent blend would give 2.16.
        QTest::newRow("2D Bezier follows the time curve") << 5 << 1 << 1 << 0.3 << 3.0;
        QTest::newRow("unknown shape gives the offset") << 9 << 1 << 1 << 0.5 << 0.0;
    }
    void envelopes()
    {
        QFETCH(int, shape);
        QFETCH(int, pre);
        QFETCH(int, post);
        QFETCH(double, t);
        QFETCH(double, expected);
        auto e = envelope({key(0, 0, shape), key(1, 10, shape)}, pre, post);
        const float got = e->evaluate(t);
        QVERIFY2(std::fabs(got - float(expected)) < 2e-3f, QByteArray::number(got).constData());
    }

    void tcbUsesNeighbours()
    {
        // The first key's tangent is 10 and weighs 0.125 at the middle of the span, so 5 + 1.25 =
        // 6.25. The second half mirrors this; straight lines would give 5.
        auto e = envelope({key(0, 0, 0), key(1, 10, 0), key(2, 0, 0)});
        // incoming tangent at the peak is flat: (b*(0-10) + a*10)/2 = 0
        QVERIFY(std::fabs(e->evaluate(0.5) - 6.25f) < 1e-4f);
        QVERIFY(std::fabs(e->evaluate(1.5) - 6.25f) < 1e-4f);
        QCOMPARE(e->endTime(), 2.0f);
    }

    void tcbTensionContinuityBias()
    {
        EnvelopeKey peak = key(1, 10, 0);
        peak.bias = 0.5f;
        // The incoming tangent of 5 weighs -0.125 at mid-span: 5 + 1.25 - 0.625 = 5.625. In the
        // second span the outgoing 5 adds 0.625 and the last key's -10 adds 1.25, giving 6.875.
        auto e = envelope({key(0, 0, 0), peak, key(2, 0, 0)});
        // incoming at the peak: 0.5 * (0.5 * (0 - 10) + 1.5 * 10) = 5
        QVERIFY(std::fabs(e->evaluate(0.5) - 5.625f) < 1e-4f);
        // outgoing from the peak: 0.5 * (1.5 * 10 + 0.5 * (0 - 10)) = 5
        QVERIFY(std::fabs(e->evaluate(1.5) - 6.875f) < 1e-4f);
        EnvelopeKey tight = key(1, 10, 0);
        tight.tension = 1.0f; // no tangents at all: a smooth step into the key
        auto t = envelope({key(0, 0, 0), tight, key(2, 0, 0)});
        // Tension 1 removes the tangent at the tight key only; the 1.25 still comes from the first
        // key's tangent of 10.
        QVERIFY(std::fabs(t->evaluate(0.5) - (5.0f + 1.25f)) < 1e-4f);
    }

    void degenerateEnvelopes()
    {
        Envelope none;
        QCOMPARE(none.evaluate(3.0), 0.0f);
        // A single key has no span to repeat or extend, so each behaviour from 0 to 5, reset
        // included, gives its value on both sides.
        for (int b = 0; b <= 5; ++b) {
            auto one = envelope({key(1, 4, 3)}, b, b);
            QCOMPARE(one->evaluate(-5.0), 4.0f);
            QCOMPARE(one->evaluate(9.0), 4.0f);
        }
        // keys on one time: no division by a zero span
        for (int b = 2; b <= 5; ++b) {
            // Only finiteness is required here; which value results is left open.
            auto flat = envelope({key(1, 3, 3), key(1, 8, 3)}, b, b);
            QVERIFY(std::isfinite(flat->evaluate(0.0)));
            QVERIFY(std::isfinite(flat->evaluate(2.0)));
        }
    }

    void mixerBlends()
    {
        channel ch;
        // ensureEnvelope gives the channel an envelope and returns it; the next line reaches the
        // same one through the source.
        ensureEnvelope(ch).addKey(key(0, 0, 3));
        ch.source->asEnvelope()->addKey(key(1, 10, 3));
        std::shared_ptr<DynamicValue> before = ch.source;
        ensureMixer(ch);
        EnvelopeMixer *mixer = ch.source->asMixer();
        QVERIFY(mixer);
        QCOMPARE(mixer->size(), 1);
        QVERIFY(mixer->entries[0] == before); // the first entry shares the envelope
        ensureMixer(ch);                       // already a mixer: unchanged
        QCOMPARE(mixer->size(), 1);
        // all weights 0: the first entry's value
        QCOMPARE(ch.evaluate(0.5f), 5.0f);

        // Single-key envelopes act as the constants 2 and 6, which keeps the weighted sum easy to
        // follow. Each add also makes room for the entry's weight, set below by index.
        mixer->add(envelope({key(0, 2, 3)}));
        mixer->add(envelope({key(0, 6, 3)}));
        mixer->weights[1] = 1.0f;
        mixer->weights[2] = 3.0f;
        QCOMPARE(ch.evaluate(0.5f), 5.0f); // (2 + 3*6) / 4
        // Replaces the whole list, so it needs one weight for each of the three entries.
        mixer->weights = {1.0f, 0.0f, 0.0f};
        mixer->speeds[0] = 2.0f;
        mixer->offsets[0] = 0.25f;
        QCOMPARE(ch.evaluate(0.5f), 5.0f); // entry 0 at 2 * (0.5 - 0.25)
        // 2 * (0.625 - 0.25) = 0.75 on entry 0's curve, which gives 7.5.
        QCOMPARE(ch.evaluate(0.625f), 7.5f);
    }

    void transformations()
    {
        transformation tr;
        QVERIFY(tr.buildMatrix() == identity());
        tr.channels[0].value = 1;
        tr.channels[1].value = 2;
        tr.channels[2].value = 3;
        QVERIFY(tr.buildMatrix() == translation(vector3f(1, 2, 3)));
        // the pivot point lands on the position; scale acts about the pivot
        tr.pivot = vector3f(1, 0, 0);
        for (int i = 6; i < 9; ++i)
            tr.channels[i].value = 2;
        // This point is the pivot itself, so scaling leaves it alone and it lands on the position.
        QVERIFY(near(apply(tr.buildMatrix(), 1, 0, 0), vector4f(1, 2, 3, 1)));
        // One unit from the pivot becomes two: x = 1 + 2 = 3.
        QVERIFY(near(apply(tr.buildMatrix(), 2, 0, 0), vector4f(3, 2, 3, 1)));

        transformation turn;
        turn.channels[transformation::Heading].value = float(M_PI / 2);
        QVERIFY(near(apply(turn.buildMatrix(), 0, 0, 1), vector4f(1, 0, 0, 1)));
        // heading of the channels acts after the pivot rotation's pitch
        turn.pivotRotation = vector3f(float(M_PI / 2), 0, 0);
        // The pitch takes +z to -y, which lies on the heading axis, so the heading no longer moves
        // it.
        QVERIFY(near(apply(turn.buildMatrix(), 0, 0, 1), vector4f(0, -1, 0, 1)));
        // The pitch takes +y to +z, then the heading takes that to +x; the reverse order would
        // give +z.
        QVERIFY(near(apply(turn.buildMatrix(), 0, 1, 0), vector4f(1, 0, 0, 1)));

        // the camera ignores scale and pivot
        transformation_camera cam;
        cam.channels[transformation::ScaleX].value = 5;
        cam.pivot = vector3f(3, 3, 3);
        cam.channels[transformation::PositionZ].value = -4;
        QVERIFY(cam.buildMatrix() == translation(vector3f(0, 0, -4)));
        // Calling through the base type must give the camera's matrix too, so buildMatrix has to
        // stay virtual.
        transformation &asBase = cam;
        QVERIFY(asBase.buildMatrix() == translation(vector3f(0, 0, -4)));
    }

    void channelsFollowTime()
    {
        transformation tr;
        tr.channels[0].source = envelope({key(0, 0, 3), key(2, 4, 3)});
        // Channels are evaluated at the transformation's own time: halfway between the keys at 0
        // and 2, the value is 2.
        tr.time = 1.0f;
        QCOMPARE(tr.position().x, 2.0f);
        QCOMPARE(tr.channels[0].value, 2.0f); // the last evaluated value is kept
        tr.time = 2.0f;
        QVERIFY(tr.buildMatrix() == translation(vector3f(4, 0, 0)));
    }

    void readsRecords()
    {
        Words w;
        w.i(0).f(1.5f);                            // constant: 8 bytes
        w.i(1).i(0).i(1).i(1);                     // envelope of no keys: 16 bytes
        w.i(9);                                    // unknown type: 4 bytes
        // Type and count take 8 bytes, two keys 48 and the two behaviours 8.
        w.i(1).i(2).k(0, 0, 3).k(10, 1, 3).i(0).i(2); // envelope of 2 keys: 64 bytes
        // After type and count, each entry has a word the reader skips, then an envelope without a
        // type word: 4 + 4 + 24 + 8 bytes.
        w.i(2).i(1).i(77).i(1).k(5, 0, 3).i(1).i(1); // mixer of one entry: 48 bytes
        QCOMPARE(w.bytes.size(), 8 + 16 + 4 + 64 + 48);

        channel c[5];
        // Preset so that a value left alone can be told from one reset to 0.
        c[2].value = 42;
        const char *p = w.begin();
        const int sizes[5] = {8, 16, 4, 64, 48};
        for (int i = 0; i < 5; ++i) {
            const char *next = readChannel(c[i], p, w.end());
            QVERIFY(next);
            QCOMPARE(int(next - p), sizes[i]);
            p = next;
        }
        QCOMPARE(c[0].evaluate(3), 1.5f);
        QVERIFY(!c[0].source);
        QVERIFY(c[1].source && c[1].source->asEnvelope());
        QCOMPARE(c[1].evaluate(1), 0.0f);
        QCOMPARE(c[2].evaluate(0), 42.0f); // unknown type keeps the value
        Envelope *e = c[3].source->asEnvelope();
        QCOMPARE(int(e->keys.size()), 2);
        QCOMPARE(e->preBehaviour, 0);
        QCOMPARE(e->postBehaviour, 2);
        // The stored post behaviour 2 repeats the curve, so 1.5 reads as 0.5.
        QCOMPARE(c[3].evaluate(1.5f), 5.0f);
        EnvelopeMixer *m = c[4].source->asMixer();
        QVERIFY(m);
        QCOMPARE(m->size(), 2); // the channel's own (empty) envelope, then the stored one
        // The stored key's 5 does not show: with no weight set, the empty first entry decides.
        QCOMPARE(c[4].evaluate(0), 0.0f);

        // a constant over an enveloped channel keeps the envelope
        Words k;
        k.i(0).f(99);
        QVERIFY(readChannel(c[3], k.begin(), k.end()));
        // The constant goes into value, but evaluate still asks the source while there is one.
        QCOMPARE(c[3].value, 99.0f);
        QCOMPARE(c[3].evaluate(0.5f), 5.0f);
        // a second envelope read appends keys
        Words more;
        more.i(1).i(1).k(20, 2, 3).i(1).i(1);
        QVERIFY(readChannel(c[3], more.begin(), more.end()));
        // The pointer taken before the read is still good because the envelope is extended, not
        // replaced.
        QCOMPARE(int(e->keys.size()), 3);
        // Time 1.5 now lies between the keys 10 and 20 instead of past the end, so it interpolates
        // to 15.
        QCOMPARE(c[3].evaluate(1.5f), 15.0f);
    }

    // A mixer entry of an empty envelope is the skipped word and 12 bytes of
    // envelope: a mixer of two such entries ending the data is read whole.
    void mixerOfEmptyEnvelopes()
    {
        Words w;
        // Type 2 and count 2, then per entry the skipped 7, a key count of 0 and the pre and post
        // behaviours: 0 and 2, then 3 and 4.
        w.i(2).i(2).i(7).i(0).i(0).i(2).i(7).i(0).i(3).i(4);
        QCOMPARE(w.bytes.size(), 8 + 2 * 16);
        channel ch;
        // Reaching the end exactly means that a size check on the count may demand no more than 16
        // bytes per entry.
        QCOMPARE(readChannel(ch, w.begin(), w.end()), w.end());
        EnvelopeMixer *m = ch.source->asMixer();
        QVERIFY(m);
        QCOMPARE(m->size(), 3);
        QVERIFY(m->entries[1]->keys.empty());
        QCOMPARE(m->entries[1]->postBehaviour, 2);
        QCOMPARE(m->entries[2]->preBehaviour, 3);
        QCOMPARE(m->entries[2]->postBehaviour, 4);
        QCOMPARE(ch.evaluate(5), 0.0f);
    }

    void readsNodeBlocks()
    {
        Words w;
        // Each channel stores its own index, so channel 8 holding 8 shows that the order was kept.
        for (int i = 0; i < 9; ++i)
            w.i(0).f(float(i));
        QCOMPARE(w.bytes.size(), 72);
        transformation tr;
        QCOMPARE(readChannels(tr, w.begin(), w.end()), w.end());
        QCOMPARE(tr.channels[8].value, 8.0f);
    }

    void refusesBrokenRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Begin and end coincide, so even the type word is missing.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("constant without value") << Words().i(0).bytes;
        // 1000 keys would need 24000 bytes, but one key follows.
        QTest::newRow("key count too large") << Words().i(1).i(1000).k(1, 0, 3).bytes;
        // Times 24 bytes per key this count exceeds 32 bits, so a size check in 32-bit arithmetic
        // could wrap and let it through.
        QTest::newRow("huge key count") << Words().i(1).i(0x7fffffff).bytes;
        QTest::newRow("negative key count") << Words().i(1).i(-1).i(1).i(1).bytes;
        QTest::newRow("behaviours cut off") << Words().i(1).i(1).k(1, 0, 3).i(1).bytes;
        QTest::newRow("mixer count too large") << Words().i(2).i(500).i(0).i(0).i(1).i(1).bytes;
        QTest::newRow("mixer negative count") << Words().i(2).i(-3).bytes;
        // The first entry has its 16 bytes; the second has only 4.
        QTest::newRow("mixer entry cut off") << Words().i(2).i(2).i(0).i(0).i(1).i(1).i(0).bytes;
        QTest::newRow("mixer entry one word short") << Words().i(2).i(1).i(0).i(0).i(1).bytes;
    }
    void refusesBrokenRecords()
    {
        QFETCH(QByteArray, bytes);
        channel ch;
        std::cerr.flush();
        // Refusal is a null result; what the channel holds afterwards is not checked.
        QVERIFY(!readChannel(ch, bytes.constData(), bytes.constData() + bytes.size()));
    }
};

VELKOR_TEST_MAIN(TestAnimation)
#include "tst_animation.moc"
