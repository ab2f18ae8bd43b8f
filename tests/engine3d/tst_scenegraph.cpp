/*
 * Exercises the scene graph on a real offscreen OpenGL context: parent links, world matrices, name
 * lookup, culling, the opaque and transparent passes and the light set-up. Most tests build a
 * HandScene, hang a ProbeObject on one of its nodes, run drawPass and read back what the probe
 * recorded. The last two write a small data file and load it into a FileScene; the intact one is
 * drawn and its pixels checked. The GL context and the GlState singleton are shared by the tests,
 * so a test that changes the viewport size has to put it back.
 */
#include "velkortest.h"

#include "engine3d/camera_template.h"
#include "engine3d/channelreader.h"
#include "engine3d/material_ffp.h"
#include "engine3d/object.h"
#include "engine3d/orderedvertex_buffer.h"
#include "engine3d/ref_index_buffer.h"
#include "engine3d/render_object.h"
#include "engine3d/scene_base.h"
#include "engine3d/scenedatafile.h"
#include "engine3d/texcoord_texgen.h"
#include "engine3d/texture.h"
#include "engine3d/transformation_camera.h"
#include "memwriter.h"
#include "offscreengl.h"
#include "platform/paths.h"

#include <QTemporaryDir>

#include <cmath>
#include <cstring>

using namespace oxel;
using namespace oxel::scene;

namespace {

using obj0 = object<0>;
using obj1 = object<1>;
using obj2 = object<2>;
using camera_node = camera_template<float, lightwave::transformation_camera>;

// Counts its draws and records what the traversal set up for it.
class ProbeObject : public gl::render_object_base
{
public:
    // The default box reaches one unit around the node's origin, so with the view used by draw()
    // an unmoved probe lies in front of the eye and survives culling.
    explicit ProbeObject(bool transparent_ = false,
                         const bbox3f &b = bbox3f(vector3f(-1, -1, -1), vector3f(1, 1, 1)))
        : transparent(transparent_), box(b)
    {
    }
    void apply(gl::GlState &context) override
    {
        // The count and the matrices grow over the probe's whole life, so a test that draws
        // several times compares running totals.
        ++draws;
        mvps.push_back(context.mvp);
        if (QOpenGLFunctions_2_1 *f = gl::GlState::functions()) {
            light0 = f->glIsEnabled(GL_LIGHT0);
            otherLights = false;
            for (int i = 1; i < 8; ++i)
                otherLights = otherLights || f->glIsEnabled(GL_LIGHT0 + i);
            // GL hands the position back in eye space, as it was transformed by the modelview
            // matrix current when the light was set.
            f->glGetLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
        }
    }
    const bbox3f &boundingBox() const override { return box; }
    bool isTransparent() const override { return transparent; }

    bool transparent;
    bbox3f box;
    int draws = 0;
    // One matrix per draw, in drawing order: mvps[0] belongs to the first draw.
    std::vector<matrix4f> mvps;
    bool light0 = false;
    // Starts true, so a probe that was never drawn fails a check that the other lights are off.
    bool otherLights = true;
    GLfloat lightPosition[4] = {};
};

// A scene built by hand in the pattern of the generated classes.
class HandScene : public scene_base
{
public:
    HandScene()
    {
        // The array order is the order objects are listed to the traversal and to the name
        // registration, where a later node replaces an earlier one of the same name.
        objects[0] = &a;
        objects[1] = &b;
        objects[2] = &c;
        a.name = "a";
        b.name = "b";
        c.name = "c";
    }
    void apply(gl::GlState &context) override
    {
        for (node_base *o : objects)
            o->apply(context);
    }
    bool load() override { return true; }
    void freeMem() override {}
    // Reports the variable count and not the array size, so a test can make the scene look empty
    // while its nodes stay in place.
    std::uint32_t objectCount() const override { return count; }
    std::uint32_t cameraCount() const override { return 1; }
    std::uint32_t lightCount() const override { return 1; }
    node_base *camera(std::uint32_t) override { return &cam; }
    const node_base *camera(std::uint32_t) const override { return &cam; }
    node_base *object(std::uint32_t i) override { return objects[i]; }
    const node_base *object(std::uint32_t i) const override { return objects[i]; }
    light_node *light(std::uint32_t) override { return &lamp; }
    const light_node *light(std::uint32_t) const override { return &lamp; }
    // The three objects are left out: a test that needs their time to move calls update on the
    // node itself.
    void update(float t) override
    {
        cam.update(t);
        lamp.update(t);
    }

    // The template argument is the number of render objects a node can hold, so a takes two, b one
    // and c none.
    obj2 a;
    obj1 b;
    obj0 c;
    camera_node cam;
    light_node lamp;
    node_base *objects[3];
    std::uint32_t count = 3;
};

// Offsets a scene class would compile in.
struct HandLayout
{
    // Positions in the written file, taken from the writer before each part. They fit only the
    // bytes written by the same handSceneFile call.
    qint64 quadBlock, cameraBlock, lightBlock, vertexOffset, indexOffset, textureOffset,
        textureEnd;
};

// Fills l while writing, so the layout and the returned bytes belong together. The parts are read
// back by offset, so a part may change its length as long as its offset is still taken just before
// it is written.
MemWriter handSceneFile(HandLayout &l)
{
    MemWriter w;
    l.quadBlock = w.pos();
    // the quad slides from x = -3 at t 0 to x = 0 at t 1
    w.i(1).i(2).f(-3).f(0).i(3).f(0).f(0).f(0).f(0).f(1).i(3).f(0).f(0).f(0).i(1).i(1);
    // With the keyed channel above this makes nine for the quad: five more held at 0 and three
    // held at 1.
    w.constant(0).constant(0).constant(0).constant(0).constant(0);
    w.constant(1).constant(1).constant(1);
    l.cameraBlock = w.pos();
    w.staticNode(0, 0, -5);
    l.lightBlock = w.pos();
    w.staticNode();
    l.vertexOffset = w.pos();
    // The corners of a two by two square in the plane z = 0. Their order matters, as the indices
    // below build the triangles 0, 2, 1 and 0, 3, 2 from it.
    w.vertex(-1, -1, 0, 0, 0).vertex(1, -1, 0, 1, 0).vertex(1, 1, 0, 1, 1).vertex(-1, 1, 0, 0, 1);
    l.indexOffset = w.pos();
    // clockwise on screen: the faces the player keeps with front-face culling
    w.i(0).i(2).i(1).i(0).i(3).i(2);
    w.pad32();
    l.textureOffset = w.pos();
    // Four pixels for the 2x2 level and one for the 1x1 level, 5 * 4 = 20 bytes in all.
    for (int i = 0; i < 5; ++i)
        w.raw(QByteArray("\xff\x00\x00\xff", 4)); // red, 2x2 and 1x1
    w.pad32();
    l.textureEnd = w.pos();
    return w;
}

// A scene read from a data file: one textured quad, a camera and a light.
class FileScene : public scene_base
{
public:
    explicit FileScene(const HandLayout &layout) : l(layout) {}
    const HandLayout l;
    // Short names for the fields of this object's own l, so the methods can use the offsets
    // without a prefix.
    const qint64 &quadBlock = l.quadBlock, &cameraBlock = l.cameraBlock,
                 &lightBlock = l.lightBlock, &vertexOffset = l.vertexOffset,
                 &indexOffset = l.indexOffset, &textureOffset = l.textureOffset,
                 &textureEnd = l.textureEnd;

    void apply(gl::GlState &context) override { quad.apply(context); }
    // The file name is looked up under the data root, which initTestCase points at the temporary
    // directory.
    bool load() override { return data.load("szene_hand.mem", 2 * textureEnd, textureEnd); }
    // Turns the loaded bytes into nodes, so load() must have succeeded first. Reads that go wrong
    // on the way are not reported here; the caller asks data.failed() afterwards.
    void build() override
    {
        auto vb = std::make_shared<gl::orderedvertex_buffer<vtx_nt0t1>>(
            data.vertices(vertexOffset, 4), 4);
        auto ib = std::make_shared<gl::ref_index_buffer<std::uint32_t>>(
            data.indices(indexOffset, 6, 4), 6);
        auto m = std::make_shared<gl::material_ffp>();
        // Full white emission lets the quad show the plain red of its texture, whatever the lamp
        // adds.
        m->setEmission(colour4ub(255, 255, 255, 255));
        m->addTexgen(new gl::texcoord_texgen(0, 0));
        gl::texture_stage s;
        s.texture = &tex;
        m->addStage(s);
        surface = std::make_shared<gl::render_object<vtx_nt0t1>>(
            vb, ib, m, bbox3f(vector3f(-1, -1, 0), vector3f(1, 1, 0)));
        // The second pointer marks the end of the data, the limit for reading channels from a
        // block.
        lightwave::readChannels(quad.transform, data.channels(quadBlock), data.end());
        quad.name = "3dobjects_test_quad_layer0";
        quad.addRenderObject(surface);
        lightwave::readChannels(cam.transform, data.channels(cameraBlock), data.end());
        lightwave::readChannels(lamp.transform, data.channels(lightBlock), data.end());
        // A null chain skips the upload and leaves tex as it was constructed.
        const char *chain = data.textureChain(textureOffset, 2, 2, 0, 2);
        if (chain)
            gl::uploadTexture(tex, chain, 2, 2, 0, 2);
    }
    void freeMem() override { data.release(); }
    std::uint32_t objectCount() const override { return 1; }
    std::uint32_t cameraCount() const override { return 1; }
    std::uint32_t lightCount() const override { return 1; }
    node_base *camera(std::uint32_t) override { return &cam; }
    const node_base *camera(std::uint32_t) const override { return &cam; }
    node_base *object(std::uint32_t) override { return &quad; }
    const node_base *object(std::uint32_t) const override { return &quad; }
    light_node *light(std::uint32_t) override { return &lamp; }
    const light_node *light(std::uint32_t) const override { return &lamp; }
    void update(float t) override
    {
        cam.update(t);
        lamp.update(t);
        quad.update(t);
    }

    SceneDataFile data;
    std::shared_ptr<gl::render_object<vtx_nt0t1>> surface;
    obj1 quad;
    camera_node cam;
    light_node lamp;
    gl::texture tex;
};

// What the cut-scene player does every frame.
void drawFrame(scene_base &s, gl::GlState &st)
{
    // Order matters here: the camera derives its projection from the width and height in st, so
    // both must be set before the frame starts.
    QOpenGLFunctions_2_1 *f = gl::GlState::functions();
    st.clear();
    const matrix4f projection = s.camera(0)->projectionMatrix();
    f->glMatrixMode(GL_PROJECTION);
    // The matrices are stored row by row, while glLoadMatrixf would expect columns; the
    // transposing call takes them as they are.
    f->glLoadTransposeMatrixf(projection.data());
    st.setViewport(0, 0, st.width, st.height, 0, 1);
    st.setCulling(GL_FRONT);
    // The view undoes the camera's own placement: a camera at z = -5 gives a view that moves the
    // world by +5 along z.
    const matrix4f view = inverse(worldMatrix(s.camera(0)));
    const matrix4f vp = multiply(projection, view);
    // Opaque surfaces go first, so that transparent ones blend over a finished background.
    drawPass(&s, st, view, vp, s.light(0), false);
    drawPass(&s, st, view, vp, s.light(0), true);
}

// Compares with an absolute tolerance, since the matrices come from chains of float products that
// need not agree to the last bit.
bool near(const matrix4f &a, const matrix4f &b)
{
    for (int i = 0; i < 16; ++i)
        if (std::fabs(a.m[i] - b.m[i]) > 1e-4f)
            return false;
    return true;
}

} // namespace

class TestSceneGraph : public QObject
{
    Q_OBJECT

    OffscreenGl m_gl;
    // Holds the scene files of the data file tests and is deleted with its content when the test
    // object goes.
    QTemporaryDir m_tmp;
    gl::GlState &st = gl::GlState::instance();

    static matrix4f projection() { return perspective(0.9f, 1.0f, 0.1f, 300.0f); }
    // The matrix expected for an unrotated node whose origin lies at (x, y, z) in eye space. As
    // draw() shifts the world by 5 along z, a node at world (1, 0, 0) is expected at mvpAt(1, 0,
    // 5).
    static matrix4f mvpAt(float x, float y, float z)
    {
        return multiply(projection(), translation(vector3f(x, y, z)));
    }

    // Runs one pass, opaque or transparent, with a fixed view in place of the scene's camera.
    // Without a lamp the pass gets a null light.
    void draw(HandScene &s, bool transparent, light_node *lamp = nullptr)
    {
        const matrix4f view = translation(vector3f(0, 0, 5));
        drawPass(&s, st, view, multiply(projection(), view), lamp, transparent);
    }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the test functions, which could not run without the
        // context. It must exist before st.init.
        QVERIFY2(m_gl.create(), "no compatibility GL context");
        QVERIFY(m_tmp.isValid());
        Paths::setDataRoot(m_tmp.path());
        st.init(64, 64);
    }
    void cleanupTestCase() { Paths::setDataRoot(QString()); }

    void parentLinks()
    {
        HandScene s;
        scene::setParent(&s.b, &s.a, true);
        QCOMPARE(s.b.parent, &s.a);
        QCOMPARE(int(s.a.children.size()), 1);
        scene::setParent(&s.b, &s.c, true); // moves: gone from a's children
        QVERIFY(s.a.children.empty());
        QCOMPARE(s.c.children.front(), &s.b);
        // The last argument decides whether the new parent lists the child. The old parent drops
        // it in either case, so c ends up empty too.
        scene::setParent(&s.b, &s.a, false); // parent without a child link
        QCOMPARE(s.b.parent, &s.a);
        QVERIFY(s.a.children.empty());
        QVERIFY(s.c.children.empty());
        scene::setParent(&s.b, nullptr, true);
        QVERIFY(!s.b.parent);
    }

    void worldMatrices()
    {
        HandScene s;
        s.a.transform.channels[0].value = 1;
        s.b.transform.channels[1].value = 2;
        s.cam.transform.channels[2].value = 3;
        scene::setParent(&s.b, &s.a, true);
        scene::setParent(&s.cam, &s.b, true); // a cab camera rides on its object
        QVERIFY(worldMatrix(&s.b) == translation(vector3f(1, 2, 0)));
        QVERIFY(worldMatrix(&s.cam) == translation(vector3f(1, 2, 3)));
        // Moving the topmost node shows in the next call without an update in between, so the
        // world matrix has to follow the parent chain's present values.
        s.a.transform.channels[0].value = 5;
        QVERIFY(worldMatrix(&s.cam) == translation(vector3f(5, 2, 3)));
    }

    void names()
    {
        HandScene s;
        s.c.name = "a"; // a later object of the same name wins
        registerNodeNames(&s);
        QCOMPARE(s.findNode("a"), static_cast<node_base *>(&s.c));
        QCOMPARE(s.findNode("b"), static_cast<node_base *>(&s.b));
        QVERIFY(!s.findNode("missing"));
        QVERIFY(!s.findNode(""));
        // Three nodes but two names: c has taken over the entry "a".
        QCOMPARE(int(s.nameIndex.size()), 2);
    }

    void renderObjectSlots()
    {
        HandScene s;
        // An empty node starts with inverted bounds, so the first box added replaces them whatever
        // its values.
        QCOMPARE(s.a.bounds.min.x, FLT_MAX);
        auto p = std::make_shared<ProbeObject>(false, bbox3f(vector3f(0, -2, 1), vector3f(1, 1, 2)));
        auto q = std::make_shared<ProbeObject>(false, bbox3f(vector3f(-1, 0, 0), vector3f(3, 0, 5)));
        QVERIFY(s.a.addRenderObject(p));
        QVERIFY(s.a.addRenderObject(q));
        QVERIFY(!s.a.addRenderObject(p)); // object<2> is full
        QVERIFY(!s.c.addRenderObject(p)); // object<0> takes none
        QCOMPARE(s.a.renderObjectCount, 2);
        // The union of both boxes, taken per axis: the lowest x comes from q, the lowest y from p.
        // The refused third object must leave count and bounds alone.
        QVERIFY(s.a.bounds.min == vector3f(-1, -2, 0));
        QVERIFY(s.a.bounds.max == vector3f(3, 1, 5));
    }

    void timeAndProjection()
    {
        HandScene s;
        QCOMPARE(s.a.time, 0.0f);
        s.a.update(2.5f);
        QCOMPARE(s.a.time, 2.5f);
        QCOMPARE(s.a.transform.time, 2.5f);
        QVERIFY(s.a.localMatrix() == identity());
        QVERIFY(s.a.projectionMatrix() == identity());
        QCOMPARE(s.cam.fov, 0.6058038f);
        quint32 bits;
        // QCOMPARE treats floats as equal when they are merely close, so the bit pattern is
        // compared as well to pin the exact value.
        std::memcpy(&bits, &s.cam.fov, 4);
        QCOMPARE(bits, 0x3f1b15f5u);
        st.width = 400;
        st.height = 200;
        // At 400 by 200 the aspect ratio is 2, which halves the horizontal scale m[0] against the
        // vertical m[5]; at 200 by 200 the two agree.
        QCOMPARE(s.cam.projectionMatrix().m[0], s.cam.projectionMatrix().m[5] / 2.0f);
        st.width = 200;
        QCOMPARE(s.cam.projectionMatrix().m[0], s.cam.projectionMatrix().m[5]);
        // Back to the size of the offscreen surface, as the singleton outlives this test.
        st.width = st.height = 64;
        QVERIFY(s.ambientColour() == colour4f(0.25f, 0.25f, 0.25f, 1.0f));
    }

    void emptySceneDrawsNothing()
    {
        HandScene s;
        auto p = std::make_shared<ProbeObject>();
        s.a.addRenderObject(p);
        // Node a and its probe are still there; the reported count of 0 alone keeps the pass from
        // reaching them.
        s.count = 0;
        m_gl.gl()->glEnable(GL_LIGHT0);
        draw(s, false, &s.lamp);
        QCOMPARE(p->draws, 0);
        QVERIFY(m_gl.gl()->glIsEnabled(GL_LIGHT0)); // no light touched
    }

    void childrenDrawnThroughParents()
    {
        HandScene s;
        auto pa = std::make_shared<ProbeObject>();
        auto pb = std::make_shared<ProbeObject>();
        s.a.addRenderObject(pa);
        s.b.addRenderObject(pb);
        s.a.transform.channels[0].value = 1;
        scene::setParent(&s.b, &s.a, true);
        draw(s, false);
        QCOMPARE(pa->draws, 1);
        QCOMPARE(pb->draws, 1); // listed and linked: once, through a
        // Node b has no offset of its own, so the 1 in x can only come from its parent.
        QVERIFY(near(pb->mvps[0], mvpAt(1, 0, 5)));

        s.a.visible = false; // hiding the parent keeps the child
        draw(s, false);
        QCOMPARE(pa->draws, 1);
        QCOMPARE(pb->draws, 2);
        s.a.visible = true;
        s.b.visible = false; // hiding the child keeps the parent
        draw(s, false);
        QCOMPARE(pa->draws, 2);
        QCOMPARE(pb->draws, 2);

        s.b.visible = true;
        // A node with a parent is not drawn as a root, and c does not list b as a child, so
        // neither route leads to it.
        scene::setParent(&s.b, &s.c, false); // parented but not linked: not reached
        draw(s, false);
        QCOMPARE(pb->draws, 2);
    }

    void sharedRenderObjectsAndPasses()
    {
        HandScene s;
        auto shared = std::make_shared<ProbeObject>();
        auto glass = std::make_shared<ProbeObject>(true);
        s.a.addRenderObject(shared);
        s.a.addRenderObject(glass);
        s.b.addRenderObject(shared);
        // The offset tells the two draws of the shared object apart: a is drawn first at y = 0,
        // then b at y = 0.5.
        s.b.transform.channels[1].value = 0.5f;
        draw(s, false);
        QCOMPARE(shared->draws, 2); // once per object, each with its own matrix
        QVERIFY(near(shared->mvps[0], mvpAt(0, 0, 5)));
        QVERIFY(near(shared->mvps[1], mvpAt(0, 0.5f, 5)));
        QCOMPARE(glass->draws, 0);
        // The second pass takes just the transparent object, so the count of the opaque one stays
        // at 2.
        draw(s, true);
        QCOMPARE(glass->draws, 1);
        QCOMPARE(shared->draws, 2);
    }

    void materialsChooseTheirPass()
    {
        gl::texture dxt3, dxt1;
        dxt3.format = gl::texture::DXT3;
        dxt1.format = gl::texture::DXT1;
        for (gl::texture *t : {&dxt3, &dxt1}) {
            auto m = std::make_shared<gl::material_ffp>();
            gl::texture_stage stage;
            stage.texture = t;
            m->addStage(stage);
            // Null buffers and an empty box will do, because nothing is drawn: the answer has to
            // come from the material's texture format.
            gl::render_object<vtx_nt0t1> ro(nullptr, nullptr, m, bbox3f());
            QCOMPARE(ro.isTransparent(), t == &dxt3);
        }
    }

    void culledObjectsAreNotDrawn()
    {
        HandScene s;
        // The view adds 5 to z, which puts the box at -15 to -5, wholly behind the eye.
        auto behind = std::make_shared<ProbeObject>(
            false, bbox3f(vector3f(-1, -1, -20), vector3f(1, 1, -10)));
        s.a.addRenderObject(behind);
        // a real surface out of view compiles no display list either
        const vtx_nt0t1 v[3] = {{0, 0, -15, 0, 0, 0, 0, 0, 0, 0},
                                {1, 0, -15, 0, 0, 0, 0, 0, 0, 0},
                                {0, 1, -15, 0, 0, 0, 0, 0, 0, 0}};
        const std::uint32_t idx[3] = {0, 1, 2};
        auto surface = std::make_shared<gl::render_object<vtx_nt0t1>>(
            std::make_shared<gl::orderedvertex_buffer<vtx_nt0t1>>(v, 3),
            std::make_shared<gl::ref_index_buffer<std::uint32_t>>(idx, 3),
            std::make_shared<gl::material_ffp>(),
            bbox3f(vector3f(0, 0, -15), vector3f(1, 1, -15)));
        s.b.addRenderObject(surface);
        draw(s, false);
        QCOMPARE(behind->draws, 0);
        // The value -1 stands for no display list yet; a list is made when the surface is first
        // drawn.
        QCOMPARE(surface->displayList, -1);
        // From -15 the surface moves to 5 in the world and so to 10 in eye space. The bounds must
        // be tested with the node's current matrix for it to appear.
        s.b.transform.channels[2].value = 20; // now in front of the eye
        draw(s, false);
        QVERIFY(surface->displayList != -1);
    }

    void lightsPerNode()
    {
        HandScene s;
        auto p = std::make_shared<ProbeObject>();
        s.b.addRenderObject(p);
        // the node sits turned and moved; the light keeps its place in eye space
        s.b.transform.channels[lightwave::transformation::Heading].value = 1.0f;
        s.b.transform.channels[0].value = 0.3f;
        // Switched on beforehand to prove that the pass turns the other lights off rather than
        // finding them off.
        m_gl.gl()->glEnable(GL_LIGHT3);
        draw(s, false, &s.lamp);
        QVERIFY(p->light0);
        QVERIFY(!p->otherLights);
        // a distant light along its +Z shines from -Z: direction (0, 0, -1, 0)
        QVERIFY(std::fabs(p->lightPosition[0]) < 1e-5f);
        QVERIFY(std::fabs(p->lightPosition[2] + 1.0f) < 1e-5f);
        QCOMPARE(p->lightPosition[3], 0.0f);

        // Dividing by w below makes the check independent of the sign that the light is stored
        // with.
        s.lamp.pointLight = 1;
        s.lamp.transform.channels[1].value = 4;
        draw(s, false, &s.lamp);
        // a point light at (0, 4, 0), w = -1: the same point (0, -4, 0) / -1 in eye space
        QVERIFY(std::fabs(p->lightPosition[1] / p->lightPosition[3] - 4.0f) < 1e-4f);

        // Light 0 is still on from the draw before, so a null light must actively disable it.
        draw(s, false, nullptr);
        QVERIFY(!p->light0);
    }

    void drawsASceneFromItsDataFile()
    {
        HandLayout layout;
        // The name has to match the one that FileScene::load asks for.
        QVERIFY(handSceneFile(layout).save(m_tmp.path() + "/szene_hand.mem"));
        FileScene s(layout);
        QVERIFY(s.load());
        s.build();
        QVERIFY(!s.data.failed());
        registerNodeNames(&s);
        QCOMPARE(s.findNode("3dobjects_test_quad_layer0"), static_cast<node_base *>(&s.quad));

        QOpenGLFunctions_2_1 *f = m_gl.gl();
        // Earlier tests have drawn with this context, so the state is set up afresh. The black
        // ambient light then keeps the result to the texture and the lamp.
        st.init(64, 64);
        const GLfloat dark[4] = {0, 0, 0, 1};
        f->glLightModelfv(GL_LIGHT_MODEL_AMBIENT, dark);

        // at t = 0 the quad is off to the left: the centre stays black
        s.update(0.0f);
        // The quad is two units wide around its origin, so it covers x from -4 to -2 now and from
        // -1 to 1 in the second frame.
        drawFrame(s, st);
        QVERIFY2(OffscreenGl::near(m_gl.pixel(32, 32), QColor(0, 0, 0)),
                 qPrintable(m_gl.pixel(32, 32).name()));
        // at t = 1 it has slid into the middle of the view
        s.update(1.0f);
        drawFrame(s, st);
        QVERIFY2(OffscreenGl::near(m_gl.pixel(32, 32), QColor(255, 0, 0)),
                 qPrintable(m_gl.pixel(32, 32).name()));
        // The corner stays black even then, which shows that the quad was drawn at its proper size
        // and did not fill the view.
        QVERIFY(OffscreenGl::near(m_gl.pixel(1, 1), QColor(0, 0, 0)));
        QCOMPARE(f->glGetError(), GLenum(GL_NO_ERROR));
        s.freeMem();
    }

    void damagedDataFileIsRefused()
    {
        HandLayout layout;
        MemWriter w = handSceneFile(layout);
        // Keeps 8 of the 20 texture bytes. The parts before the texture are whole, so the refusal
        // has to come from the missing end.
        w.bytes.truncate(int(layout.textureOffset) + 8);
        QVERIFY(w.save(m_tmp.path() + "/szene_hand.mem"));
        FileScene s(layout);
        QVERIFY(!s.load());
    }
};

// The moc output must be included below, because the class with Q_OBJECT is defined in this source
// file.
VELKOR_TEST_MAIN(TestSceneGraph)
#include "tst_scenegraph.moc"
