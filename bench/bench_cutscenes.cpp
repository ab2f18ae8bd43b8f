// Cut-scene figures, run from the game folder (build/game): the time to load
// and build each generated scene (goal below 200 ms), and for the heaviest
// scene pairs at 1280x1024 with the GL driver at hand (Mesa's software
// renderer under Xvfb): the start as the view does it (load, build, the
// first frame prepared; goal below 200 ms), the first frame the scene's
// clock counts and the later ones (goal below 33 ms each), each drawn and
// finished (glFinish). Without a GL context (the offscreen platform) only
// the load figures are printed.
//
//   xvfb-run -a bench_cutscenes [--frames N]

#include "engine3d/generated_scene.h"
#include "engine3d/glstate.h"
#include "engine3d/glwidget.h"
#include "platform/appsetup.h"
#include "scenes_generated.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_1>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppSetup::apply();
    int frames = 30;
    for (int i = 1; i + 1 < argc; ++i)
        if (!std::strcmp(argv[i], "--frames"))
            frames = std::max(1, std::atoi(argv[i + 1]));

    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    QOpenGLContext context;
    context.setFormat(format);
    QOffscreenSurface surface;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    bool gl = context.create();
    if (gl) {
        surface.setFormat(context.format());
        surface.create();
        gl = context.makeCurrent(&surface);
    }
    if (gl) {
        QOpenGLFramebufferObjectFormat f;
        f.setAttachment(QOpenGLFramebufferObject::Depth);
        fbo.reset(new QOpenGLFramebufferObject(1280, 1024, f));
        gl = fbo->isValid() && fbo->bind() && oxel::gl::GlState::functions();
    }
    if (gl)
        oxel::gl::GlState::instance().init(1280, 1024);
    std::printf("GL: %s\n", gl ? reinterpret_cast<const char *>(
                                     oxel::gl::GlState::functions()->glGetString(GL_RENDERER))
                               : "none (load figures only)");

    double worst = 0, total = 0;
    std::string worstName;
    for (const std::string &name : oxel::sceneClassNames()) {
        QElapsedTimer t;
        t.start();
        std::unique_ptr<oxel::scene::scene_base> s = oxel::createScene(name);
        const bool ok = s->load();
        s->build();
        oxel::scene::registerNodeNames(s.get());
        const double ms = double(t.nsecsElapsed()) / 1e6;
        if (!ok) {
            std::printf("%s: could not be loaded\n", name.c_str());
            return 1;
        }
        total += ms;
        if (ms > worst) {
            worst = ms;
            worstName = name;
        }
        s->freeMem();
    }
    std::printf("scene load and build: mean %.2f ms, slowest %.2f ms (%s); goal < 200 ms\n",
                total / double(oxel::sceneClassNames().size()), worst, worstName.c_str());
    if (!gl)
        return 0;

    const char *pairs[][2] = {{"szene_13c_anim", "szene_13c_bg"},
                              {"szene_06_camera_anim1", "szene_06a_map_bg01"},
                              {"szene_01_cars_cockpit_lkw1", "szene_01a_map_bg01"},
                              {"szene_22c_anim", "szene_22c_bg"},
                              {"szene_17_anim", "szene_17_bg"},
                              {"szene_16_anim", "szene_16_bg"},
                              {"szene_15_anim", "szene_15_bg"},
                              {"szene_07_camera_anim1", "szene_07a_map_bg03"},
                              {"szene_03_cars_cockpit_lkw1", "szene_03b_map_bg03"},
                              {"szene_10_camera_anim1", "szene_10b_map_bg02"},
                              {"szene_23c_anim", "szene_23c_bg"},
                              {"szene_26", nullptr}};
    QOpenGLFunctions_2_1 *f = oxel::gl::GlState::functions();
    double slowest = 0, slowestFirst = 0, slowestStart = 0;
    for (auto &p : pairs) {
        // The start as the game's view does it: load, build, and the first
        // frame's preparation, before the scene's clock starts.
        QElapsedTimer t;
        t.start();
        std::unique_ptr<oxel::scene::scene_base> main = oxel::createScene(p[0]);
        std::unique_ptr<oxel::scene::scene_base> bg = p[1] ? oxel::createScene(p[1]) : nullptr;
        for (auto *s : {main.get(), bg.get()}) {
            if (!s)
                continue;
            s->load();
            s->build();
            oxel::scene::registerNodeNames(s);
        }
        // as the starters leave them: one road train (tractor type 4, reefer
        // type 9) in chase and site scenes, the player's car at home; the depot
        // keeps every parked model shown, its worst case
        if (std::strstr(p[0], "camera_anim") || !std::strncmp(p[0], "szene_15", 8)
            || !std::strncmp(p[0], "szene_16", 8) || !std::strncmp(p[0], "szene_17", 8)) {
            GLWidget::hideVehicleLayers(main.get());
            GLWidget::showVehicleLayer(main.get(), 4);
            GLWidget::showVehicleLayer(main.get(), 9);
        }
        for (std::uint32_t i = 0; i < main->objectCount(); ++i) {
            oxel::scene::node_base *n = main->object(i);
            if (n && std::strstr(n->name, "pkw_dynamic_"))
                GLWidget::setNodeVisible(n, std::strstr(n->name, "pkw_dynamic_15_farbe01_") != nullptr);
        }
        GLWidget::prepareFirstFrame(main.get(), bg.get());
        const double startMs = double(t.nsecsElapsed()) / 1e6;
        auto frame = [&](float t) {
            main->update(t);
            if (bg)
                bg->update(t);
            GLWidget::drawScenes(main.get(), bg.get());
            f->glFinish();
        };
        t.start();
        frame(0.0f);
        const double firstMs = double(t.nsecsElapsed()) / 1e6;
        t.start();
        for (int i = 1; i <= frames; ++i)
            frame(float(i) * 0.5f);
        const double ms = double(t.nsecsElapsed()) / 1e6 / frames;
        slowest = std::max(slowest, ms);
        slowestFirst = std::max(slowestFirst, firstMs);
        slowestStart = std::max(slowestStart, startMs);
        std::printf("1280x1024 %s%s%s: start %.1f ms, first frame %.2f ms, later frames %.2f ms\n", p[0],
                    p[1] ? " over " : "", p[1] ? p[1] : "", startMs, firstMs, ms);
        main->freeMem();
        if (bg)
            bg->freeMem();
    }
    std::printf("start (load, build, first frame prepared, before the clock): slowest %.1f ms; goal < 200 ms\n",
                slowestStart);
    std::printf("first frame after the start, drawn and finished: slowest %.2f ms; goal < 33 ms\n", slowestFirst);
    std::printf("slowest later frame: %.2f ms; goal < 33 ms\n", slowest);
    return 0;
}
