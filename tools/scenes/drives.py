"""Scenes on the road: from the cab while driving or in a jam, and from a
chase camera while driving, at a check or broken down."""

import math

from kit import Mesh, Scene
import vehicles as V
from models import models
from places import heading_layers

TRAFFIC = ['red', 'paint_brenvik', 'white', 'orange', 'black', 'gold', 'paint_halmstett', 'chrome']


def traffic(s, lane_x, count, speed, duration, start=14.0, gap=9.0, trucks=True, prefix='stau'):
    """A queue of cars and trucks ahead in one lane."""
    z = start
    for i in range(count):
        if trucks and i % 3 == 2:
            kind = ('curtain', 'tank', 'container', 'reefer')[(i // 3) % 4]
            m = Mesh()
            m.add(V.tractor('paint_wendorf' if i % 2 else 'paint_quastwerk',
                            'trim_wendorf' if i % 2 else 'trim_quastwerk'), 0, 0, 7.6)
            m.add(V.semitrailer(kind, own=False))
            length = 18.0
        else:
            m = V.car(TRAFFIC[i % len(TRAFFIC)], 1 + (i * 4) % 15)
            length = 4.8
        z += length / 2
        n = s.node('3dobjects_verhicles_pkw_%s_%02d_layer0' % (prefix, i + 1), m, (lane_x, 0, z))
        if speed:
            n.env[2] = [(0.0, z), (duration, z + speed * duration)]
        z += length / 2 + gap


def cab_interior(verteiler):
    cab = Mesh()
    paint = 'paint_lumoro' if verteiler else 'paint_korsand'
    cab.box('dash', 0, 1.3, 1.0, 2.3, 0.55, 0.7, top='dash')                    # dashboard
    cab.box('interior', -0.55, 1.84, 0.95, 0.7, 0.1, 0.3)                       # instruments
    cab.panel_z('screen', 0.79, -0.55, 1.85, 0.5, 0.08, -1)
    cab.box('seat', -0.55, 0.8, -0.4, 0.7, 0.6, 0.7)
    cab.box('seat', -0.55, 1.4, -0.72, 0.65, 0.9, 0.12)
    cab.box('seat', 0.6, 0.8, -0.4, 0.7, 0.6, 0.7)
    cab.cylinder('black', 'y', (-0.55, 1.95, 0.55), 0.22, 0.05, n=14, caps=True)  # steering wheel
    cab.cylinder('black', 'y', (-0.55, 1.7, 0.68), 0.05, 0.5, n=6)
    for x in (-1.2, 1.2):
        cab.box(paint, x, 1.3, 1.25, 0.12, 1.75, 0.14)                          # A-pillars
        cab.box('interior', x, 0.8, 0.0, 0.1, 1.05, 2.3)                        # doors
        cab.box(paint, x, 2.85, 0.0, 0.1, 0.2, 2.3)                              # door frame
        cab.box(paint, x, 1.85, -0.9, 0.1, 1.0, 0.12)
        cab.box('black', x * 1.18, 2.05, 1.35, 0.1, 0.5, 0.22)                   # mirrors
    cab.box('interior', 0, 3.05, 0.2, 2.5, 0.1, 2.4)                             # roof lining
    cab.box(paint, 0, 0.2, 1.35, 2.5, 1.1, 0.1)
    cab.box('dash', 0, 2.95, 1.2, 2.3, 0.12, 0.2)                                # visor
    hood = Mesh()
    hood.box('paint_lumoro' if verteiler else 'paint_korsand', 0, 1.0, 1.8, 2.4, 0.35, 0.6)
    return cab, hood


def cockpit_main(name, duration, speed, verteiler, jam=0, sequence=False, variant=1):
    s = Scene(name)
    cab, hood = cab_interior(verteiler)
    x = 1.8
    cabnode = s.node('3dobjects_verhicles_cockpit_zugmaschine_layer0', cab, (x, 0, 0))
    start = -300.0 + 40 * (variant % 4)
    cabnode.env[2] = [(0.0, start), (duration, start + speed * duration)]
    s.node('3dobjects_verhicles_cockpit_motorhaube_layer0', hood, (0, 0, 0.4), parent=cabnode)
    if sequence:
        lamp = Mesh()
        lamp.box('blink', -0.8, 1.9, 0.95, 0.05, 0.03, 0.05)
        lamp.box('blink', -0.3, 1.9, 0.95, 0.05, 0.03, 0.05)
        s.node('3dobjects_verhicles_cockpit_blinker_layer0', lamp, (0, 0, 0), parent=cabnode)
        s.sequence = True
    if jam:
        traffic(s, x, jam, speed, duration, start=start + 8.0)
        traffic(s, 9.4 - x, jam + 2, speed * 0.6, duration, start=start - 20, prefix='nebenspur')
        works = Mesh()
        for i in range(12):
            works.cylinder('orange', 'y', (x - 2.1, 0.4, start + 120 + i * 6), 0.18, 0.8, n=8, r2=0.05)
            works.box('white', x - 2.1, 0.45, start + 120 + i * 6, 0.3, 0.1, 0.3)
        s.node('3dobjects_scenes_baustelle_baken_layer0', works)
    else:
        oncoming = V.car('paint_brenvik', 3)
        n = s.node('3dobjects_verhicles_pkw_gegenverkehr_layer0', oncoming, (-2.6, 0, 300),
                   (math.pi, 0, 0))
        n.env[2] = [(0.0, 500.0), (duration, 500.0 - 28 * duration)]
        traffic(s, x, 2, speed, duration, start=start + 60, gap=40, trucks=variant % 3 == 0, prefix='vorne')
    s.camera.parent = cabnode
    s.camera.pos = (-0.55, 2.45, -0.25)
    s.camera.rot = (0, 0.1, 0)
    return s


def warning_triangle():
    m = Mesh()
    a, b, c = (-0.35, 0.05, 0), (0.35, 0.05, 0), (0, 0.65, 0)
    m.tri('red', a, c, b, out=(0, 0, -1))
    m.tri('red', a, b, c, out=(0, 0, 1))
    m.tri('white', (-0.2, 0.15, -0.01), (0, 0.48, -0.01), (0.2, 0.15, -0.01), out=(0, 0, -1))
    m.box('black', 0, 0, 0.15, 0.5, 0.04, 0.3)
    return m


def chase_main(name, duration, speed, kind):
    s = Scene(name)
    end = speed * duration
    heading_layers(s, models(), 1.8 if kind != 'check' else 5.6, 0.0, 0.0, speed, duration)
    if kind == 'drive':
        traffic(s, 5.6, 6, speed * 1.25, duration, start=-60, gap=25, prefix='ueberholer')
        traffic(s, -4.0, 5, -20.0, duration, start=200, gap=60, trucks=False, prefix='gegen')
    if kind == 'check':
        police = '07' in name
        v = V.police_car('police' if police else 'bag')
        s.node('3dobjects_verhicles_kontrolle_fahrzeug_layer0', v, (5.6, 0, 14.0))
        blue = Mesh()
        blue.billboard('blue_light', 0, 1.4 if police else 2.0, 1.8 if not police else -0.2, 0.8, 0.7)
        s.node('3dobjects_verhicles_kontrolle_blaulicht_layer0', blue, (5.6, 0, 14.0))
        officer = Mesh()
        officer.box('police' if police else 'bag_blue', 0, 0.9, 0, 0.5, 0.75, 0.32)
        officer.box('black', 0, 0, 0, 0.45, 0.9, 0.28)
        officer.box('plaster2', 0, 1.65, 0, 0.24, 0.26, 0.24)
        officer.box('police' if police else 'bag_blue', 0, 1.9, 0, 0.3, 0.08, 0.3)
        o = s.node('3dobjects_figuren_kontrolleur_layer0', officer, (7.6, 0, 4.0))
        o.env[2] = [(0.0, 6.0), (duration / 2, -2.0), (duration, 6.0)]
        # the check's signs: a raised stop board on the check vehicle's roof
        # towards the stopped truck, and a roadside board with a stop disc
        # facing the camera of the scene (behind the truck for the police,
        # ahead of it for the freight office)
        band = 'police' if police else 'bag_blue'
        sign = Mesh()
        vz = 14.0
        board_y = 1.75 if police else 2.5
        sign.box('black', 5.6, board_y, vz - 0.8, 0.1, 0.3, 0.1)
        sign.box('black', 5.6, board_y + 0.3, vz - 0.85, 1.5, 0.62, 0.08)
        sign.panel_z('red_glow', vz - 0.91, 5.6, board_y + 0.36, 1.3, 0.5, -1)
        sign.panel_z('white', vz - 0.93, 5.6, board_y + 0.54, 1.0, 0.14, -1)
        face = -1 if police else 1
        sx, sz = (9.4, -8.0) if police else (9.6, 20.0)
        sign.cylinder('steel', 'y', (sx - 0.7, 1.3, sz), 0.06, 2.6, n=6)
        sign.cylinder('steel', 'y', (sx + 0.7, 1.3, sz), 0.06, 2.6, n=6)
        sign.box('white', sx, 1.5, sz, 2.0, 1.2, 0.05)
        sign.panel_z(band, sz + face * 0.03, sx, 1.55, 1.8, 0.45, face)
        sign.panel_z('arrow_board', sz + face * 0.03, sx, 2.1, 1.8, 0.5, face)
        sign.cylinder('red', 'z', (sx, 3.4, sz), 0.55, 0.05, n=20)
        sign.cylinder('white', 'z', (sx, 3.4, sz + face * 0.035), 0.36, 0.02, n=20)
        for i in range(3):
            sign.panel_z('blink', sz + face * 0.06, sx - 0.6 + i * 0.6, 2.2, 0.28, 0.28, face)
        s.node('3dobjects_scenes_kontrolle_schild_layer0', sign)
        s.sequence = True
        cones = Mesh()
        for i in range(8):
            cones.cylinder('orange', 'y', (7.8 - i * 0.5, 0.35, -40 + i * 5), 0.2, 0.7, n=8, r2=0.04)
        s.node('3dobjects_scenes_kontrolle_huetchen_layer0', cones)
        traffic(s, 1.8, 6, 22.0, duration, start=-200, gap=50, prefix='vorbei')
    if kind in ('tyre', 'engine'):
        s.node('3dobjects_scenes_warndreieck_layer0', warning_triangle(), (1.8, 0, -60.0))
        s.sequence = True
        lamp = Mesh()
        for x in (-1.15, 1.15):
            lamp.box('blink', x, 0.7, 3.2, 0.18, 0.14, 0.05)
            lamp.box('blink', x, 0.8, -16.0, 0.18, 0.14, 0.05)
        s.node('3dobjects_verhicles_warnblinker_layer0', lamp, (1.8, 0, 0.0))
        if kind == 'engine':
            # soft puffs on planes facing the camera's side (it stays ahead of
            # the truck), furthest first: crossed planes would cut each other's
            # soft edges, since blended smoke still writes depth
            smoke = Mesh()
            puffs = []
            for i in range(9):
                size = 1.6 + 0.55 * i
                puffs.append((-0.45 * i - 0.1 * (i % 2), 0.35 * math.sin(i * 1.9) + 0.12 * i, 3.2 + 0.95 * i, size))
            for z, x, y, size in sorted(puffs):
                h = size / 2
                smoke.quad('smoke', (x - h, y - h, z), (x - h, y + h, z), (x + h, y + h, z), (x + h, y - h, z),
                           n=(0, 0, 1), uv=(1, 1))
            sm = s.node('3dobjects_scenes_rauch_layer0', smoke, (1.8, 0, 2.5))
            sm.env[7] = [(0.0, 0.6), (duration / 2, 1.4), (duration, 0.8)]
        else:
            tyre = Mesh()
            V.wheel(tyre, 0, 0.5, 0, 0.5, 0.36, 1)
            s.node('3dobjects_scenes_reifen_layer0', tyre, (4.6, 0, -10.0), (0.4, 0, 1.3))
    variant = int(name[-1])
    side = (-14.0, 12.0, 18.0)[variant - 1]
    x0 = 1.8 if kind != 'check' else 5.6
    t = [0.0, duration / 2, duration]
    if kind == 'check' and '08' in name:
        # the freight office's check is watched from ahead, by its van
        s.look(t, [(x0 + side * 0.5, 2.2, 34.0), (x0 + side * 0.8, 3.5, 24.0), (x0 - side * 0.4, 5.0, 30.0)],
               [(x0, 1.6, 0.0), (x0, 1.8, -4.0), (x0, 1.6, -2.0)])
        return s
    if kind == 'engine':
        # from ahead: the smoke over the cab
        s.look(t, [(x0 - 9.0, 3.0, 22.0), (x0 - 5.0, 4.0, 18.0), (x0 + 8.0, 6.0, 20.0)],
               [(x0, 3.0, 0.0), (x0, 3.5, 0.0), (x0, 3.0, -2.0)])
        return s
    if kind == 'tyre':
        # low at the right-hand side, by the tyre on the verge
        s.look(t, [(x0 + 9.0, 1.4, -24.0), (x0 + 7.0, 1.6, -14.0), (x0 + 8.0, 2.5, 4.0)],
               [(x0 + 1.0, 0.8, -6.0), (x0 + 1.5, 0.8, -8.0), (x0 + 1.0, 1.0, -10.0)])
        return s
    s.look(t, [(x0 + side, 4.5, -26.0), (x0 + side * 0.6, 3.2, end / 2 - 12), (x0 + side * 0.5, 6.0, end + 24.0)],
           [(x0, 1.8, -4.0), (x0, 1.8, end / 2 - 4), (x0, 1.8, end - 4)])
    return s
