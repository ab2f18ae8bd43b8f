/*
 * Tests textures, materials and render objects on a real compatibility GL context, created once
 * and shared by the whole class. Some tests only read back GL state or sizes; others draw a quad
 * through the material and display list path and compare single pixels. GL state carries over from
 * one test to the next, so the pixel tests call prepareFrame() first to get a known viewport,
 * matrices and lighting. GL errors are read at the end of several tests to catch invalid calls
 * along the way.
 */
#include "velkortest.h"

#include "engine3d/dxt_decoder.h"
#include "engine3d/glconstants.h"
#include "engine3d/glstate.h"
#include "engine3d/material_ffp.h"
#include "engine3d/orderedvertex_buffer.h"
#include "engine3d/ref_index_buffer.h"
#include "engine3d/render_object.h"
#include "engine3d/spherical_texgen.h"
#include "engine3d/texcoord_texgen.h"
#include "engine3d/texture.h"
#include "engine3d/texture_sequence.h"
#include "offscreengl.h"

#include <cstring>
#include <vector>

using namespace oxel;
using namespace oxel::gl;

namespace {

// Builds one 8-byte block: two 16-bit colours, then 32 bits holding a 2-bit index for each of the
// 16 texels. Index value 0 throughout paints the block in c0, and all bits set choose index 3.
// memcpy keeps the host's byte order, which equals the format's on little-endian machines.
QByteArray dxt1Solid565(quint16 c0, quint16 c1, quint32 indices)
{
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &c0, 2);
    std::memcpy(b.data() + 2, &c1, 2);
    std::memcpy(b.data() + 4, &indices, 4);
    return b;
}

// A full-screen quad in clip space, drawn with unit matrices.
struct Quad
{
    // Each vertex holds a position, a normal facing -Z and two equal pairs of texture coordinates.
    std::vector<vtx_nt0t1> vertices{
        {-1, -1, 0, 0, 0, -1, 0, 0, 0, 0},
        {1, -1, 0, 0, 0, -1, 1, 0, 1, 0},
        {1, 1, 0, 0, 0, -1, 1, 1, 1, 1},
        {-1, 1, 0, 0, 0, -1, 0, 1, 0, 1},
    };
    // The triangles share the diagonal from the lower left to the upper right corner, which
    // badIndicesAreSkipped relies on when it picks its pixels.
    std::vector<std::uint32_t> indices{0, 1, 2, 0, 2, 3};

    // The buffers receive pointers into this Quad, so declare the Quad before the render object,
    // as the tests do, to keep it alive longer.
    std::shared_ptr<render_object<vtx_nt0t1>> make(std::shared_ptr<material_ffp> m)
    {
        auto vb = std::make_shared<orderedvertex_buffer<vtx_nt0t1>>(vertices.data(),
                                                                     int(vertices.size()));
        auto ib = std::make_shared<ref_index_buffer<std::uint32_t>>(indices.data(),
                                                                    int(indices.size()));
        return std::make_shared<render_object<vtx_nt0t1>>(
            vb, ib, m, bbox3f(vector3f(-1, -1, 0), vector3f(1, 1, 0)));
    }
};

std::shared_ptr<material_ffp> texturedMaterial(texture *tex)
{
    auto m = std::make_shared<material_ffp>();
    // With the lights off, white emission is the whole surface colour, and the texture multiplied
    // by it keeps its own colours.
    m->setEmission(colour4ub(255, 255, 255, 255));
    texture_stage s;
    // The stage holds a plain pointer, so the caller's texture has to stay alive while the
    // material is in use.
    s.texture = tex;
    m->addTexgen(new texcoord_texgen(0, 0));
    m->addStage(s);
    return m;
}

} // namespace

class TestGlResources : public QObject
{
    Q_OBJECT

    OffscreenGl m_gl;

    void prepareFrame()
    {
        QOpenGLFunctions_2_1 *f = m_gl.gl();
        // init() sets lighting state of its own, so the changes below have to follow it.
        GlState::instance().init(64, 64);
        GlState::instance().setViewport(0, 0, 64, 64, 0, 1);
        const GLfloat black[4] = {0, 0, 0, 1};
        // With no ambient light and all eight lights off, emission is the only light left, and the
        // pixel values can be predicted.
        f->glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
        for (int i = 0; i < 8; ++i)
            f->glDisable(GL_LIGHT0 + i);
        f->glMatrixMode(GL_PROJECTION);
        f->glLoadIdentity();
        f->glMatrixMode(GL_MODELVIEW);
        f->glLoadIdentity();
        GlState::instance().clear();
    }

private slots:
    // When this fails, Qt Test skips the test methods, so none of them runs without a context.
    void initTestCase() { QVERIFY2(m_gl.create(), "no compatibility GL context"); }

    void diffuseIsPremultiplied()
    {
        material_ffp m;
        m.setDiffuse(colour4ub(200, 100, 50, 128));
        // Each colour is scaled by alpha / 255: 200 * 128 / 255 = 100.4 gives 100, 100 gives 50
        // and 50 gives 25. Alpha itself stays 128, and the ambient colour keeps its default.
        QVERIFY(m.diffuse == colour4ub(100, 50, 25, 128));
        QVERIFY(m.ambient == colour4ub(16, 16, 16, 255));
    }

    void textureUnits()
    {
        QCOMPARE(GlState::textureUnit(0), unsigned(GL_TEXTURE0));
        QCOMPARE(GlState::textureUnit(3), unsigned(GL_TEXTURE3));
        QCOMPARE(GlState::textureUnit(7), unsigned(GL_TEXTURE7));
        // Numbers outside 0 to 7, here 9 and -2, fall back to unit 0.
        QCOMPARE(GlState::textureUnit(9), unsigned(GL_TEXTURE0));
        QCOMPARE(GlState::textureUnit(-2), unsigned(GL_TEXTURE0));
    }

    void sequenceFrames()
    {
        texture frames[6];
        texture *table[6];
        for (int i = 0; i < 6; ++i)
            table[i] = &frames[i];
        texture_sequence seq;
        // A leftover frame number, to show that setFrames() starts again at 0.
        seq.currentFrame = 4;
        seq.setFrames(table, 6);
        QCOMPARE(seq.currentFrame, 0);
        // 7 wraps round the six frames to 1.
        seq.currentFrame = int(0.75f * 10); // scene time 0.75
        QCOMPARE(seq.currentTexture(), &frames[1]);
        // The cast cuts -3.5 to -3. A plain remainder would stay negative and could not index the
        // table, yet frame 3 is expected.
        seq.currentFrame = int(-0.35f * 10);
        QCOMPARE(seq.currentTexture(), &frames[3]);
        // 6 is the first number past the end and wraps to frame 0.
        seq.currentFrame = int(0.65f * 10);
        QCOMPARE(seq.currentTexture(), &frames[0]);
    }

    void stageLimits()
    {
        material_ffp m;
        for (int i = 0; i < 8; ++i) {
            QVERIFY(m.addStage(texture_stage()));
            // The material takes ownership of the texgen, so nothing is deleted here.
            QVERIFY(m.addTexgen(new spherical_texgen(i, 0)));
        }
        QVERIFY(!m.addStage(texture_stage()));
        QVERIFY(!m.addTexgen(new texcoord_texgen(8, 8))); // refused and freed
        QCOMPARE(m.stageCount, 8);
    }

    void decodesDxt()
    {
        unsigned char rgba[4 * 4 * 4];
        // first colour above the second: four opaque colours
        const QByteArray red = dxt1Solid565(0xF800, 0x0000, 0);
        dxt_decoder::decodeDxt1(red.constData(), 4, 4, rgba);
        // 0xF800 has its five red bits set and the others clear, which expands to 255, 0, 0. Byte
        // 63 is the alpha of the last of the 16 texels.
        QCOMPARE(int(rgba[0]), 255);
        QCOMPARE(int(rgba[1]), 0);
        QCOMPARE(int(rgba[63]), 255);
        // first colour not above the second: index 3 is transparent black
        const QByteArray holes = dxt1Solid565(0x001F, 0xF800, 0xFFFFFFFFu);
        dxt_decoder::decodeDxt1(holes.constData(), 4, 4, rgba);
        QCOMPARE(int(rgba[3]), 0);
        QCOMPARE(int(rgba[0]), 0);
        // DXT3: explicit 4-bit alpha, then a colour block; 2x2 uses the top-left texels
        QByteArray dxt3(8, '\0');
        // The low nibble comes first: 8 widens to 8 * 17 = 136 and 15 to 255.
        dxt3[0] = char(0xF8); // texel 0 alpha 8, texel 1 alpha 15
        dxt3 += dxt1Solid565(0x07E0, 0x0000, 0);
        unsigned char small[2 * 2 * 4];
        dxt_decoder::decodeDxt3(dxt3.constData(), 2, 2, small);
        QCOMPARE(int(small[1]), 255); // green
        QCOMPARE(int(small[3]), 8 * 17);
        QCOMPARE(int(small[7]), 255);
        // The 2x2 output is packed without gaps, so texel (0,1) starts at byte 8, although in the
        // block it is the fifth texel, with its alpha in byte 2.
        QCOMPARE(int(small[11]), 0); // texel (0,1): alpha nibble 0
    }

    void initSetsFixedFunctionState()
    {
        QOpenGLFunctions_2_1 *f = m_gl.gl();
        GlState::instance().init(640, 480);
        QCOMPARE(GlState::instance().aspect(), 640.0f / 480.0f);
        QVERIFY(f->glIsEnabled(GL_DEPTH_TEST));
        QVERIFY(f->glIsEnabled(GL_LIGHTING));
        QVERIFY(f->glIsEnabled(GL_NORMALIZE));
        GLint v = 0;
        f->glGetIntegerv(GL_DEPTH_FUNC, &v);
        QCOMPARE(v, GLint(GL_LEQUAL));
        f->glGetIntegerv(GL_FRONT_FACE, &v);
        QCOMPARE(v, GLint(GL_CCW));
        GlState::instance().setCulling(GL_FRONT);
        QVERIFY(f->glIsEnabled(GL_CULL_FACE));
        // -1 means off, for culling as for the depth function below.
        GlState::instance().setCulling(-1);
        QVERIFY(!f->glIsEnabled(GL_CULL_FACE));
        GlState::instance().setDepth(-1, true);
        QVERIFY(!f->glIsEnabled(GL_DEPTH_TEST));
    }

    void materialBlending_data()
    {
        QTest::addColumn<int>("stage0Format"); // -1: no stage
        QTest::addColumn<bool>("transparentFlag");
        QTest::addColumn<float>("additive");
        QTest::addColumn<bool>("blend");
        QTest::addColumn<int>("src");
        QTest::addColumn<int>("dst");
        QTest::addColumn<bool>("depthWrites");
        QTest::addColumn<bool>("alphaTest");
        QTest::addColumn<bool>("transparentPass");
        // DXT1 without the flag stays in the opaque pass: its holes are cut by the alpha test,
        // with blending off and depth writes on.
        QTest::newRow("opaque DXT1") << 1 << false << 0.0f << false << 0 << 0 << true << true
                                     << false;
        // A source factor of GL_ONE suits colours already multiplied by alpha, as setDiffuse()
        // leaves them.
        QTest::newRow("DXT3 on stage 0") << 2 << false << 0.0f << true << int(GL_ONE)
                                         << int(GL_ONE_MINUS_SRC_ALPHA) << true << false << true;
        QTest::newRow("transparent flag") << -1 << true << 0.0f << true << int(GL_ONE)
                                          << int(GL_ONE_MINUS_SRC_ALPHA) << true << false << true;
        // Additive drawing weights the source by the constant blend colour and keeps the
        // destination whole. It also turns depth writes off, which the other rows leave on.
        QTest::newRow("additive beats transparent")
            << 2 << true << 1.0f << true << int(GL_CONSTANT_COLOR) << int(GL_ONE) << false << false
            << true;
    }
    void materialBlending()
    {
        QFETCH(int, stage0Format);
        QFETCH(bool, transparentFlag);
        QFETCH(float, additive);
        QFETCH(bool, blend);
        QFETCH(int, src);
        QFETCH(int, dst);
        QFETCH(bool, depthWrites);
        QFETCH(bool, alphaTest);
        QFETCH(bool, transparentPass);
        QOpenGLFunctions_2_1 *f = m_gl.gl();
        // Never uploaded: the blending choice needs only the format. It is declared before the
        // material, whose stage points to it, and so is destroyed after it.
        texture tex;
        material_ffp m;
        if (stage0Format >= 0) {
            tex.format = stage0Format;
            texture_stage s;
            s.texture = &tex;
            m.addTexgen(new texcoord_texgen(0, 0));
            m.addStage(s);
        }
        m.transparent = transparentFlag;
        m.setAdditive(additive);
        QCOMPARE(m.isTransparent(), transparentPass);
        m.apply(GlState::instance());
        QCOMPARE(bool(f->glIsEnabled(GL_BLEND)), blend);
        QCOMPARE(bool(f->glIsEnabled(GL_ALPHA_TEST)), alphaTest);
        GLboolean mask = GL_FALSE;
        f->glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
        QCOMPARE(bool(mask), depthWrites);
        // Factors mean nothing while blending is off, so the opaque row leaves them at 0.
        if (blend) {
            GLint s = 0, d = 0;
            f->glGetIntegerv(GL_BLEND_SRC_RGB, &s);
            f->glGetIntegerv(GL_BLEND_DST_RGB, &d);
            QCOMPARE(s, GLint(src));
            QCOMPARE(d, GLint(dst));
        }
        if (additive != 0.0f) {
            GLfloat c[4] = {};
            f->glGetFloatv(GL_BLEND_COLOR, c);
            QCOMPARE(c[0], 1.0f);
        }
        QCOMPARE(f->glGetError(), GLenum(GL_NO_ERROR));
    }

    void twoStagesLightWhite()
    {
        QOpenGLFunctions_2_1 *f = m_gl.gl();
        // The diffuse colour is pure red, so its green part tells the cases apart: 0 means the
        // material's own colour and 1 means white. Only exactly two stages give white; with three
        // the red returns.
        for (int stages = 1; stages <= 3; ++stages) {
            material_ffp m;
            m.setDiffuse(colour4ub(255, 0, 0, 255));
            for (int s = 0; s < stages; ++s) {
                m.addTexgen(new texcoord_texgen(s, s));
                texture_stage st;
                st.combine = s;
                m.addStage(st);
            }
            m.apply(GlState::instance());
            GLfloat d[4] = {};
            f->glGetMaterialfv(GL_FRONT, GL_DIFFUSE, d);
            QCOMPARE(d[1], stages == 2 ? 1.0f : 0.0f);
        }
        QCOMPARE(f->glGetError(), GLenum(GL_NO_ERROR));
    }

    void uploadsChains()
    {
        QOpenGLFunctions_2_1 *f = m_gl.gl();
        // 256x64 DXT1 asked for 12 levels: the walk stops after 1x1
        const qint64 size = textureChainSize(1, 256, 64, 12);
        QByteArray chain(int(size), '\0');
        texture tex;
        uploadTexture(tex, chain.constData(), 256, 64, texture::DXT1, 12);
        QVERIFY(tex.name != -1);
        // The field keeps the number asked for, not the nine levels uploaded.
        QCOMPARE(tex.mipLevels, 12);
        f->glBindTexture(GL_TEXTURE_2D, GLuint(tex.name));
        const int widths[9] = {256, 128, 64, 32, 16, 8, 4, 2, 1};
        const int heights[9] = {64, 32, 16, 8, 4, 2, 1, 1, 1};
        for (int level = 0; level < 9; ++level) {
            GLint w = 0, h = 0;
            f->glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &w);
            f->glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &h);
            QCOMPARE(w, widths[level]);
            QCOMPARE(h, heights[level]);
            // GL gives a compressed size only for compressed images; without S3TC the query itself
            // would raise an error.
            if (GlState::hasS3tc()) {
                GLint bytes = 0;
                f->glGetTexLevelParameteriv(GL_TEXTURE_2D, level,
                                            GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &bytes);
                QCOMPARE(qint64(bytes), textureLevelSize(1, widths[level], heights[level]));
            }
        }
        QCOMPARE(f->glGetError(), GLenum(GL_NO_ERROR));
        // Kept aside because tex is reset below, and the check at the end needs the old name.
        const GLuint name = GLuint(tex.name);
        {
            texture gone;
            uploadTexture(gone, chain.constData(), 4, 4, texture::RGBA8, 1);
            QVERIFY(f->glIsTexture(GLuint(gone.name)));
            // The explicit destructor call releases the GL texture. A fresh object is then built
            // in the same place, because the destructor runs again at the end of the test and
            // needs a live object.
            tex.~texture();
            new (&tex) texture();
        }
        QVERIFY(!f->glIsTexture(name));
    }

    void drawsTexturedSurfaces_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("decode");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("RGBA") << 0 << false << QColor(0, 0, 255);
        QTest::newRow("DXT1") << 1 << false << QColor(255, 0, 0);
        QTest::newRow("DXT1 decoded without S3TC") << 1 << true << QColor(255, 0, 0);
    }
    void drawsTexturedSurfaces()
    {
        QFETCH(int, format);
        QFETCH(bool, decode);
        QFETCH(QColor, expected);
        prepareFrame();
        // A global switch, put back right after the upload. No check stands in between, so a
        // failing test cannot leave it on for the next one.
        GlState::forceTextureDecoding(decode);
        QByteArray chain;
        if (format == 0) {
            // Four texels for the 2x2 level and one for 1x1. The explicit length is needed because
            // the bytes include zeros, which would end the string.
            for (int i = 0; i < 4 + 1; ++i)
                chain += QByteArray("\x00\x00\xff\xff", 4); // 2x2 then 1x1, blue
        } else {
            // The 2x2 and 1x1 levels still take a whole block each, hence three equal blocks.
            chain = dxt1Solid565(0xF800, 0, 0).repeated(3); // 4x4, 2x2, 1x1 red
        }
        texture tex;
        uploadTexture(tex, chain.constData(), format == 0 ? 2 : 4, format == 0 ? 2 : 4, format,
                      format == 0 ? 2 : 3);
        GlState::forceTextureDecoding(false);
        if (decode) {
            // Starts at 1 so that a query that writes nothing cannot pass as "not compressed".
            GLint compressed = 1;
            m_gl.gl()->glBindTexture(GL_TEXTURE_2D, GLuint(tex.name));
            m_gl.gl()->glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_COMPRESSED, &compressed);
            QCOMPARE(compressed, 0);
        }
        Quad quad;
        auto ro = quad.make(texturedMaterial(&tex));
        // -1 means that no display list exists yet. The first apply() compiles one, and the second
        // must reuse the same name.
        QCOMPARE(ro->displayList, -1);
        ro->apply(GlState::instance());
        QVERIFY(ro->displayList != -1);
        const int list = ro->displayList;
        ro->apply(GlState::instance()); // compiled once
        QCOMPARE(ro->displayList, list);
        QVERIFY2(OffscreenGl::near(m_gl.pixel(32, 32), expected),
                 qPrintable(m_gl.pixel(32, 32).name()));
        QCOMPARE(m_gl.gl()->glGetError(), GLenum(GL_NO_ERROR));
    }

    void emissionColoursUntexturedSurfaces()
    {
        prepareFrame();
        Quad quad;
        auto m = std::make_shared<material_ffp>();
        m->setEmission(colour4ub(0, 255, 0, 255));
        auto ro = quad.make(m);
        ro->apply(GlState::instance());
        // With no texture, light or ambient part, the pixel must show the emission colour itself.
        QVERIFY(OffscreenGl::near(m_gl.pixel(10, 50), QColor(0, 255, 0)));
    }

    void badIndicesAreSkipped()
    {
        prepareFrame();
        Quad quad;
        quad.indices = {0, 1, 2, 0, 2, 99}; // the second triangle names no vertex
        auto m = std::make_shared<material_ffp>();
        m->setEmission(colour4ub(255, 255, 0, 255));
        auto ro = quad.make(m);
        ro->apply(GlState::instance());
        // the first triangle (below the diagonal) is drawn, the second is not
        QVERIFY(OffscreenGl::near(m_gl.pixel(50, 10), QColor(255, 255, 0)));
        // Pixel (10, 50) lies above the diagonal and still shows the black background.
        QVERIFY(OffscreenGl::near(m_gl.pixel(10, 50), QColor(0, 0, 0)));
    }
};

VELKOR_TEST_MAIN(TestGlResources)
#include "tst_glresources.moc"
