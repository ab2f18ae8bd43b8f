/*
 * Builds small scene files in memory, saves them in a temporary data folder and reads them back
 * through SceneDataFile, the channel reader and generated_scene. The fixture notes the offset of
 * each piece while writing it, and the tests hand those offsets to the readers in place of a
 * compiled layout. One group covers intact data, down to values and pointers; the others damage
 * the file, the offsets or the counts and expect a refusal. The data root has to be set before
 * anything is loaded, since the names are relative to it.
 */
#include "velkortest.h"

#include "engine3d/channelreader.h"
#include "engine3d/generated_scene.h"
#include "engine3d/scenedatafile.h"
#include "engine3d/texture.h"
#include "engine3d/transformation.h"
#include "engine3d/transformation_camera.h"
#include "memwriter.h"
#include "platform/paths.h"

#include <QTemporaryDir>

#include <iostream>
#include <sstream>

using namespace oxel;

namespace {

// The layout a scene class would compile in for the fixture below.
struct Layout
{
    // Byte offsets from the start of the file, each taken from pos() just before its piece is
    // written.
    qint64 objectBlock = 0, cameraBlock = 0, lightBlock = 0;
    qint64 vertexOffset = 0, indexOffset = 0, rgbaOffset = 0, dxtOffset = 0;
    qint64 textureEnd = 0;
};

// One object with an animated X channel, a camera, a light; four vertices,
// two triangles, a 2x2 RGBA chain and a 4x4 DXT1 chain. xRecord replaces the
// object's X channel record.
MemWriter fixture(Layout &l, const QByteArray &xRecord = QByteArray())
{
    MemWriter w;
    l.objectBlock = w.pos();
    // The record opens with 1 for an envelope and a count of 2 keys: value 0 at time 0 and value
    // 10 at time 1. Halfway, at 0.5, the position is therefore 5.
    if (xRecord.isEmpty())
        w.i(1).i(2).f(0).f(0).i(3).f(0).f(0).f(0).f(10).f(1).i(3).f(0).f(0).f(0).i(1).i(1);
    else
        w.raw(xRecord);
    // Eight constant channels complete the node, beginning with 2 for Y and 3 for Z. Channels have
    // no names in the file, so their order is what identifies them.
    w.constant(2).constant(3).constant(0).constant(0).constant(0);
    w.constant(1).constant(1).constant(1);
    l.cameraBlock = w.pos();
    w.staticNode(0, 0, -5);
    l.lightBlock = w.pos();
    w.staticNode();
    l.vertexOffset = w.pos();
    w.vertex(-1, -1, 0).vertex(1, -1, 0).vertex(1, 1, 0).vertex(-1, 1, 0);
    l.indexOffset = w.pos();
    w.i(0).i(1).i(2).i(0).i(2).i(3);
    // Texture chains have to start at a multiple of 32 bytes, or textureChain() refuses them.
    w.pad32();
    l.rgbaOffset = w.pos();
    // 16 bytes are the four RGBA texels of the 2x2 level, and 4 more are the 1x1 level.
    w.raw(QByteArray(16, '\x40')).raw(QByteArray(4, '\x7f'));
    w.pad32();
    l.dxtOffset = w.pos();
    // Three 8-byte blocks, one each for the 4x4, 2x2 and 1x1 levels.
    w.raw(QByteArray(24, '\0'));
    w.pad32();
    // Taken after the last padding, so it is also the length of the whole file.
    l.textureEnd = w.pos();
    return w;
}

} // namespace

class TestSceneDataFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_tmp;

private slots:
    void initTestCase()
    {
        QVERIFY(m_tmp.isValid());
        QVERIFY(QDir().mkpath(m_tmp.path() + "/game"));
        Paths::setDataRoot(m_tmp.path() + "/game");
    }
    void cleanupTestCase() { Paths::setDataRoot(QString()); }

    void levelSizes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("RGBA 1x1") << 0 << 1 << 1 << qint64(4);
        QTest::newRow("DXT1 1x1") << 1 << 1 << 1 << qint64(8);
        QTest::newRow("DXT3 1x1") << 2 << 1 << 1 << qint64(16);
        // 64 by 16 blocks of 8 bytes make 8192.
        QTest::newRow("DXT1 256x64") << 1 << 256 << 64 << qint64(8192);
        // Partly used blocks count in full: 7 texels need two blocks, so 2 * 2 * 8 = 32.
        QTest::newRow("DXT1 7x7") << 1 << 7 << 7 << qint64(32);
        // 914 / 4 is 228.5 and rounds up to 229 blocks, while 900 / 4 is exactly 225.
        QTest::newRow("DXT3 900x914") << 2 << 900 << 914 << qint64(225 * 229 * 16);
        QTest::newRow("unknown format") << 5 << 64 << 64 << qint64(0);
    }
    void levelSizes()
    {
        QFETCH(int, format);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(qint64, bytes);
        QCOMPARE(qint64(gl::textureLevelSize(format, w, h)), bytes);
    }

    void chainSizes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("levels");
        QTest::addColumn<qint64>("bytes");
        // The last three levels, 4x2, 2x1 and 1x1, cannot go below one block and add 8 bytes each.
        QTest::newRow("DXT1 1024x512") << 1 << 1024 << 512 << 11 << qint64(349544);
        QTest::newRow("DXT1 900x914") << 1 << 900 << 914 << 10 << qint64(550896);
        QTest::newRow("DXT1 256x64")
            << 1 << 256 << 64 << 9 << qint64(8192 + 2048 + 512 + 128 + 32 + 16 + 8 + 8 + 8);
        // Same size as with 9 levels: the sum stops at 1x1 however many levels are asked for.
        QTest::newRow("DXT1 256x64 asked for 12 levels")
            << 1 << 256 << 64 << 12 << qint64(8192 + 2048 + 512 + 128 + 32 + 16 + 8 + 8 + 8);
        QTest::newRow("RGBA 2x2") << 0 << 2 << 2 << 2 << qint64(20);
    }
    void chainSizes()
    {
        QFETCH(int, format);
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, levels);
        QFETCH(qint64, bytes);
        QCOMPARE(qint64(gl::textureChainSize(format, w, h, levels)), bytes);
        QCOMPARE(SceneDataFile::fullLevelCount(1024, 512), 11);
        // The longer side decides, halved and rounded down: 914, 457, 228, 114, 57, 28, 14, 7, 3,
        // 1.
        QCOMPARE(SceneDataFile::fullLevelCount(900, 914), 10);
        QCOMPARE(SceneDataFile::fullLevelCount(1, 1), 1);
    }

    void readsAWholeScene()
    {
        Layout l;
        const MemWriter w = fixture(l);
        QVERIFY(w.save(m_tmp.path() + "/game/szene_test.mem"));
        // all-static nodes take 72 bytes each
        QCOMPARE(l.lightBlock - l.cameraBlock, qint64(72));
        QCOMPARE(l.vertexOffset - l.lightBlock, qint64(72));

        SceneDataFile data;
        // The second argument is the size of the block to read into, the third the length the file
        // is expected to have.
        QVERIFY(data.load("szene_test.mem", 2 * l.textureEnd, l.textureEnd));
        QCOMPARE(data.fileLength(), l.textureEnd);
        // An aligned block makes each offset that is a multiple of 32 an aligned address too.
        QCOMPARE(quintptr(data.block()) % 32, quintptr(0));

        lightwave::transformation object;
        // The reader returns the place just behind the node. Landing on the camera block shows
        // that the whole record of variable length was read, no more and no less.
        const char *after = lightwave::readChannels(object, data.channels(l.objectBlock), data.end());
        QCOMPARE(after, data.block() + l.cameraBlock);
        object.time = 0.5f;
        QCOMPARE(object.position().x, 5.0f);
        QCOMPARE(object.position().y, 2.0f);
        lightwave::transformation_camera camera;
        QVERIFY(lightwave::readChannels(camera, data.channels(l.cameraBlock), data.end()));
        QCOMPARE(camera.position().z, -5.0f);

        const vtx_nt0t1 *v = data.vertices(l.vertexOffset, 4);
        QVERIFY(v);
        QCOMPARE(v[2].x, 1.0f);
        QCOMPARE(v[2].y, 1.0f);
        QCOMPARE(v[0].nz, -1.0f);
        // The last argument is the vertex count that the indices are checked against; the highest
        // index here is 3, so 4 is just enough.
        const std::uint32_t *idx = data.indices(l.indexOffset, 6, 4);
        QVERIFY(idx);
        QCOMPARE(idx[5], 3u);
        // The chain is handed out as a pointer into the loaded block, not a copy, so it must not
        // be used after release().
        QCOMPARE(data.textureChain(l.rgbaOffset, 2, 2, 0, 2), data.block() + l.rgbaOffset);
        QCOMPARE(data.textureChain(l.dxtOffset, 4, 4, 1, 3), data.block() + l.dxtOffset);
        QVERIFY(!data.failed());
        data.release();
        QVERIFY(!data.isLoaded());
        data.release(); // twice releases nothing
    }

    void checksEveryPiece()
    {
        Layout l;
        QVERIFY(fixture(l).save(m_tmp.path() + "/game/szene_test.mem"));
        struct Case
        {
            const char *what;
            std::function<bool(SceneDataFile &)> piece; // true: the piece was handed out
        };
        // Each case breaks one rule. Index 3 needs four vertices but is offered three; four
        // indices do not form whole triangles; three indices need 12 bytes where 4 are left. A
        // 64x64 RGBA level alone takes 16384 bytes, far more than the file has. Offset + 4 breaks
        // the alignment, and a 2x2 texture has two levels, not five.
        const QVector<Case> cases = {
            {"vertices past the end", [&](SceneDataFile &d) { return d.vertices(l.vertexOffset, 1000) != nullptr; }},
            {"negative vertex count", [&](SceneDataFile &d) { return d.vertices(l.vertexOffset, -1) != nullptr; }},
            {"index beyond the vertices", [&](SceneDataFile &d) { return d.indices(l.indexOffset, 6, 3) != nullptr; }},
            {"index count not triangles", [&](SceneDataFile &d) { return d.indices(l.indexOffset, 4, 4) != nullptr; }},
            {"indices past the end", [&](SceneDataFile &d) { return d.indices(l.textureEnd - 4, 3, 4) != nullptr; }},
            {"node block past the end", [&](SceneDataFile &d) { return d.channels(l.textureEnd) != nullptr; }},
            {"negative offset", [&](SceneDataFile &d) { return d.channels(-8) != nullptr; }},
            {"chain too large", [&](SceneDataFile &d) { return d.textureChain(l.dxtOffset, 64, 64, 0, 7) != nullptr; }},
            {"chain unaligned", [&](SceneDataFile &d) { return d.textureChain(l.rgbaOffset + 4, 1, 1, 0, 1) != nullptr; }},
            {"too many levels", [&](SceneDataFile &d) { return d.textureChain(l.rgbaOffset, 2, 2, 0, 5) != nullptr; }},
            {"unknown format", [&](SceneDataFile &d) { return d.textureChain(l.rgbaOffset, 2, 2, 7, 1) != nullptr; }},
        };
        for (const Case &c : cases) {
            // The file is loaded afresh for each case, so that a failure recorded by one cannot
            // satisfy the check of the next.
            SceneDataFile data;
            QVERIFY(data.load("szene_test.mem", 2 * l.textureEnd, l.textureEnd));
            QVERIFY2(!c.piece(data), c.what);
            QVERIFY2(data.failed(), c.what);
        }
    }

    void refusesDamagedFiles_data()
    {
        QTest::addColumn<int>("cut");       // bytes removed from the end
        QTest::addColumn<int>("extra");     // bytes appended
        QTest::addColumn<bool>("blockTight"); // block exactly the expected length
        QTest::newRow("truncated") << 40 << 0 << false;
        // A negative cut empties the file altogether.
        QTest::newRow("empty") << -1 << 0 << false;
        // The 64 extra bytes do not fit, since the block is only as large as the undamaged file.
        QTest::newRow("longer than the block") << 0 << 64 << true;
    }
    void refusesDamagedFiles()
    {
        QFETCH(int, cut);
        QFETCH(int, extra);
        QFETCH(bool, blockTight);
        Layout l;
        MemWriter w = fixture(l);
        if (cut < 0)
            w.bytes.clear();
        else
            w.bytes.chop(cut);
        w.bytes.append(QByteArray(extra, 'x'));
        QVERIFY(w.save(m_tmp.path() + "/game/szene_bad.mem"));
        SceneDataFile data;
        QVERIFY(!data.load("szene_bad.mem", blockTight ? l.textureEnd : 2 * l.textureEnd,
                           l.textureEnd));
        QVERIFY(!data.isLoaded());
        QVERIFY(data.failed());
        // After a refused load even offset 0 gives null, so callers have to check the pointer
        // before reading.
        QVERIFY(!data.channels(0));
    }

    void missingFile()
    {
        SceneDataFile data;
        // The expected length is 0, so the refusal comes from the missing file and not from a
        // length check.
        QVERIFY(!data.load("szene_nowhere.mem", 1024, 0));
        QVERIFY(!data.isLoaded());
    }

    // The scene class over the fixture: a channel the reader refuses fails
    // the scene, with a line naming its file, and nothing is drawn from it; a
    // mixer of empty envelopes is well-formed.
    void sceneNeedsEveryChannel_data()
    {
        QTest::addColumn<QByteArray>("xRecord");
        QTest::addColumn<bool>("ok");
        QTest::newRow("envelope") << QByteArray() << true;
        MemWriter mixer;
        // The leading 2 marks a mixer and the next 2 is its number of entries; each entry is four
        // integers beginning with a key count of 0.
        mixer.i(2).i(2).i(0).i(0).i(1).i(1).i(0).i(0).i(1).i(1);
        QTest::newRow("mixer of empty envelopes") << mixer.bytes << true;
        MemWriter keys;
        // The count promises 100000 keys while the record holds almost nothing, so following it
        // would run past the end of the data.
        keys.i(1).i(100000).f(0).f(0);
        QTest::newRow("key count past the file") << keys.bytes << false;
        MemWriter entries;
        entries.i(2).i(1000000);
        QTest::newRow("mixer count past the file") << entries.bytes << false;
    }
    void sceneNeedsEveryChannel()
    {
        QFETCH(QByteArray, xRecord);
        QFETCH(bool, ok);
        Layout l;
        QVERIFY(fixture(l, xRecord).save(m_tmp.path() + "/game/szene_kanal.mem"));
        const gen_object object{l.objectBlock, "3dobjects_test_layer0", 0, 1};
        const std::int32_t objectSurfaces[] = {0};
        const gen_vertex_array vertexArray{l.vertexOffset, 4};
        const gen_surface surface{0, l.indexOffset, 6, {255, 255, 255, 255}, {0, 0, 0, 0}, 0,
                                  0, 0, 0, {-1, -1, 0, 1, 1, 0}};
        const gen_texture textures[] = {{l.rgbaOffset, 2, 2, 0, 2}, {l.dxtOffset, 4, 4, 1, 3}};
        const std::int32_t animated[] = {0};
        // The layout holds pointers to the arrays above, which are declared before the scene and
        // so outlive it. It ends with the expected length and then the block size, the reverse of
        // the order load() takes them in.
        const gen_layout layout{1, &object, objectSurfaces, 1, &vertexArray, 1, &surface,
                                2, textures, 0, nullptr, 1, animated, l.cameraBlock,
                                l.lightBlock, -1, {0.25f, 0.25f, 0.25f, 1}, {1, 1, 1, 1},
                                l.textureEnd, 2 * l.textureEnd};

        generated_scene scene(layout, "szene_kanal.mem");
        // Loading succeeds even in the damaged rows, because the file has the length the layout
        // expects. The bad channel comes to light only in build().
        QVERIFY(scene.load());
        std::ostringstream err;
        std::streambuf *old = std::cerr.rdbuf(err.rdbuf());
        scene.build();
        // Put back before the first check: a failing check returns at once and would leave
        // std::cerr writing to a destroyed stream.
        std::cerr.rdbuf(old);
        QCOMPARE(scene.ok(), ok);
        if (ok) {
            QVERIFY2(err.str().empty(), err.str().c_str());
            QCOMPARE(scene.object(0)->name, "3dobjects_test_layer0");
            QCOMPARE(scene.cameraNode.transform.position().z, -5.0f);
            return;
        }
        // The object block is the first thing in the file, hence offset 0 in the message.
        QVERIFY2(err.str().find("Error - scene file szene_kanal.mem: node block at offset 0")
                     != std::string::npos,
                 err.str().c_str());
        // The nodes after the refused one were never read.
        QCOMPARE(scene.object(0)->name, "");
        // The file says -5, so 0 shows that the camera still has its default position.
        QCOMPARE(scene.cameraNode.transform.position().z, 0.0f);
    }

    void damagedChannelsStopAtTheEnd()
    {
        // an envelope whose key count runs far past the file
        MemWriter w;
        w.i(1).i(100000).f(0).f(0);
        w.pad32();
        QVERIFY(w.save(m_tmp.path() + "/game/szene_keys.mem"));
        SceneDataFile data;
        // Padding brings the file to the expected 32 bytes, so the load passes and the refusal has
        // to come from readChannels(), which is given the end of the data as its limit.
        QVERIFY(data.load("szene_keys.mem", 64, 32));
        lightwave::transformation tr;
        QVERIFY(!lightwave::readChannels(tr, data.channels(0), data.end()));
    }
};

VELKOR_TEST_MAIN(TestSceneDataFile)
#include "tst_scenedatafile.moc"
