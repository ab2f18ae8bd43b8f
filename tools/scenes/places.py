"""Roads and roadsides by hour, the sites (airport, freight station,
container port, customer halls), depots and the checks and breakdowns."""

import math

from kit import Mesh
import vehicles as V

ROAD_LEN = 2400


def sky(s, hour=1):
    """The sky box with lighter bands towards the horizon; at night a moon
    and stars."""
    m = Mesh()
    r = 1400
    lo = -60

    def ring(key, rr, y0, y1):
        for (a, b, n) in [((-rr, rr), (rr, rr), (0, 0, -1)), ((rr, -rr), (-rr, -rr), (0, 0, 1)),
                          ((rr, rr), (rr, -rr), (-1, 0, 0)), ((-rr, -rr), (-rr, rr), (1, 0, 0))]:
            m.quad(key, (a[0], y0, a[1]), (a[0], y1, a[1]), (b[0], y1, b[1]), (b[0], y0, b[1]), n=n, uv=(1, 1))

    def band(key, rr, y0, y1, n=32):
        # round, so the band's edge stays level all round the horizon
        for i in range(n):
            a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
            p0 = (math.sin(a0) * rr, math.cos(a0) * rr)
            p1 = (math.sin(a1) * rr, math.cos(a1) * rr)
            mid = (a0 + a1) / 2
            m.quad(key, (p0[0], y0, p0[1]), (p0[0], y1, p0[1]), (p1[0], y1, p1[1]), (p1[0], y0, p1[1]),
                   n=(-math.sin(mid), 0, -math.cos(mid)), uv=(1, 1))

    ring('sky', r, lo, r)
    m.quad('sky', (-r, r, r), (-r, r, -r), (r, r, -r), (r, r, r), n=(0, -1, 0), uv=(1, 1))
    band('haze2', r - 40, lo, 430)
    band('haze', r - 50, lo, 190)
    if hour == 3:
        # a moon and a scatter of stars, in front of the bands
        mx, my, mz = -400.0, 620.0, r - 20
        for i in range(16):
            a0, a1 = 2 * math.pi * i / 16, 2 * math.pi * (i + 1) / 16
            m.tri('moon', (mx, my, mz), (mx + 38 * math.cos(a0), my + 38 * math.sin(a0), mz),
                  (mx + 38 * math.cos(a1), my + 38 * math.sin(a1), mz), out=(0, 0, -1))
        for i in range(140):
            u = ((i * 7919) % 997) / 997.0
            v = ((i * 104729) % 991) / 991.0
            side = i % 5
            q = 3.0 + (i % 3) * 1.5
            if side == 4:       # the roof of the box
                x, z = (u - 0.5) * 2 * r * 0.95, (v - 0.5) * 2 * r * 0.95
                m.quad('star', (x, r - 15, z), (x, r - 15, z + q), (x + q, r - 15, z + q), (x + q, r - 15, z),
                       n=(0, -1, 0), uv=(1, 1))
            else:
                t = (u - 0.5) * 2 * r * 0.95
                y = 560 + v * (r - 600)
                d = r - 15
                pts = {0: ((t, y, d), (t + q, y, d), (0, 0, -1)), 1: ((t, y, -d), (t + q, y, -d), (0, 0, 1)),
                       2: ((d, y, t), (d, y, t + q), (-1, 0, 0)), 3: ((-d, y, t), (-d, y, t + q), (1, 0, 0))}[side]
                a, b, n = pts
                m.quad('star', a, (a[0], a[1] + q, a[2]), (b[0], b[1] + q, b[2]), b, n=n, uv=(1, 1))
    s.node('3dobjects_scenes_himmel_skydome_layer0', m)


def ground(s, colour='grass', size=2600, y=-0.15, name='3dobjects_scenes_gelaende_boden_layer0'):
    m = Mesh()
    m.plane(colour, 0, y, 0, size, size)
    s.node(name, m)


def tree_into(m, x, z, h=7.0, kind=0):
    """A broadleaf (kind 0: a round crown of three overlapping balls over a
    bare trunk) or a conifer (tiers of cones)."""
    if kind == 0:
        m.cylinder('trunk', 'y', (x, h * 0.27, z), 0.26, h * 0.54, n=7, caps=False, r2=0.18)
        r = h * 0.3
        m.sphere('leaves', (x, h * 0.66, z), r, r * 0.9, r, seg=10, rings=6)
        m.sphere('leaves2', (x + r * 0.45, h * 0.56, z - r * 0.3), r * 0.68, r * 0.6, r * 0.68, seg=8, rings=5)
        m.sphere('leaves2', (x - r * 0.4, h * 0.78, z + r * 0.35), r * 0.62, r * 0.58, r * 0.62, seg=8, rings=5)
    else:
        m.cylinder('trunk', 'y', (x, h * 0.14, z), 0.22, h * 0.28, n=6, caps=False)
        for i, (y0, rad, ln) in enumerate(((0.22, 0.24, 0.42), (0.45, 0.19, 0.36), (0.66, 0.13, 0.34))):
            m.cylinder('hedge', 'y', (x, h * (y0 + ln / 2), z), h * rad, h * ln, n=10, r2=h * 0.02)


def hills(s, hour):
    """Rolling hills on the horizon: a ring of slopes facing the middle."""
    m = Mesh()
    n = 36
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        h0 = 40 + 30 * math.sin(i * 1.7) + 15 * math.sin(i * 0.6)
        h1 = 40 + 30 * math.sin((i + 1) * 1.7) + 15 * math.sin((i + 1) * 0.6)
        r0, r1 = 1000.0, 1250.0
        p00 = (math.sin(a0) * r0, -0.5, math.cos(a0) * r0)
        p10 = (math.sin(a1) * r0, -0.5, math.cos(a1) * r0)
        p01 = (math.sin(a0) * r1, h0, math.cos(a0) * r1)
        p11 = (math.sin(a1) * r1, h1, math.cos(a1) * r1)
        mid = (a0 + a1) / 2
        inward = (-math.sin(mid) * 0.3, 0.95, -math.cos(mid) * 0.3)
        m.quad('leaves2' if i % 3 else 'hedge', p00, p01, p11, p10, n=inward, uv=(1, 1))
    s.node('3dobjects_scenes_landschaft_huegel_layer0', m)


def road(s, variant, hour):
    """a: a country road, 7.5 m, fields and tree rows; b: a motorway, two
    carriageways of 8 m with guard rails and a bridge."""
    L = ROAD_LEN
    m = Mesh()
    if variant == 'a':
        m.plane('asphalt', 0, 0.0, 0, 7.5, L)
        for z in range(-L // 2, L // 2, 12):
            m.plane('marking', 0, 0.02, z, 0.15, 4.0)
        for x in (-3.55, 3.55):
            m.plane('marking', x, 0.02, 0, 0.15, L)
    else:
        for cx in (4.0, -6.0):
            m.plane('asphalt', cx, 0.0, 0, 8.6, L)
            for z in range(-L // 2, L // 2, 18):
                m.plane('marking', cx, 0.02, z, 0.15, 6.0)
            m.plane('marking', cx - 3.9, 0.02, 0, 0.2, L)
            m.plane('marking', cx + 3.9, 0.02, 0, 0.2, L)
        m.plane('verge', -1.0, 0.01, 0, 1.4, L)
    s.node('3dobjects_scenes_strasse_fahrbahn_layer0', m)

    side = Mesh()
    if variant == 'a':
        for sgn in (-1, 1):
            side.plane('verge', sgn * 6.0, -0.04, 0, 4.5, L)
            for k in range(-L // 2, L // 2, 300):
                side.plane('field' if (k // 300) % 2 else 'field2', sgn * 70, -0.08, k + 150, 120, 296)
            for z in range(-L // 2, L // 2, 50):
                side.box('white', sgn * 4.6, 0, z, 0.12, 1.0, 0.12)          # guide posts
                side.box('black', sgn * 4.6, 0.75, z + 0.07, 0.12, 0.15, 0.01)
    else:
        for x in (-0.4, -1.6, 8.6, -10.6):
            for z in range(-L // 2, L // 2, 4):
                side.box('steel', x, 0, z, 0.12, 0.7, 0.12)                  # guard rail posts
            side.box('chrome', x + (0.08 if x > 0 or x == -0.4 else -0.08), 0.45, 0, 0.06, 0.32, L)
        for sgn in (-1, 1):
            side.plane('verge', 4.0 + 7.0 if sgn > 0 else -16.0, -0.04, 0, 6.0, L)
            for k in range(-L // 2, L // 2, 300):
                side.plane('field2' if (k // 300) % 2 else 'field', sgn * 90 - 1, -0.08, k + 150, 150, 296)
    s.node('3dobjects_scenes_strasse_randstreifen_layer0', side)

    # trees in rows, baked per 300 m
    k = 0
    for z0 in range(-L // 2, L // 2, 300):
        t = Mesh()
        for i, z in enumerate(range(z0, z0 + 300, 30)):
            for sgn in (-1, 1):
                x = (sgn * (9.0 + (i * 7) % 5)) if variant == 'a' else (sgn * 18 + 4 if sgn > 0 else -22)
                tree_into(t, x, z + (i * 13) % 9, 7.0 + (i % 3), (i + (sgn > 0)) % 3 == 0)
        s.node('3dobjects_scenes_strasse_baum_layer0[%d]' % k, t)
        k += 1

    # signs and, on the motorway, a bridge and lamps
    sign = Mesh()
    for z in range(-L // 2 + 150, L // 2, 400):
        x = 6.0 if variant == 'a' else 10.5
        sign.cylinder('steel', 'y', (x, 1.4, z), 0.06, 2.8, n=6)
        if variant == 'a':
            sign.box('white', x, 2.0, z, 0.9, 0.9, 0.05)
            sign.box('red', x, 2.1, z - 0.03, 0.7, 0.7, 0.01)
        else:
            sign.box('metal_blue', x, 2.6, z, 3.0, 1.8, 0.08)
            sign.panel_z('white', z - 0.05, x, 3.5, 2.6, 0.2, -1)
            sign.panel_z('white', z - 0.05, x, 2.9, 2.2, 0.15, -1)
    s.node('3dobjects_scenes_strasse_schilder_layer0', sign)
    if variant == 'b':
        br = Mesh()
        for z in (220.0, -380.0):
            br.box('concrete', 0, 6.0, z, 60, 1.2, 10)
            br.box('concrete', -1.0, 0, z, 1.0, 6.0, 6)
            for x in (-13.5, 11.5):
                br.box('concrete', x, 0, z, 1.5, 6.0, 8)
            for sgn in (-1, 1):
                br.box('steel', 0, 7.2, z + sgn * 4.8, 60, 0.9, 0.12)
        s.node('3dobjects_scenes_strasse_bruecke_layer0', br)
        lamps = Mesh()
        glow = Mesh()
        for z in range(-L // 2, L // 2, 60):
            lamps.cylinder('steel', 'y', (-1.0, 5.0, z), 0.1, 10, n=6)
            lamps.box('steel', -1.0, 9.8, z, 5.0, 0.12, 0.2)
            for x in (-3.3, 1.3):
                lamps.box('lit_window' if hour == 3 else 'steel', x, 9.7, z, 0.8, 0.1, 0.35)
                if hour == 3:
                    glow.billboard('glow', x, 8.9, z, 2.2, 1.6)
        s.node('3dobjects_scenes_strasse_laternen_layer0', lamps)
        if hour == 3:
            s.node('3dobjects_scenes_strasse_laternen_licht_layer0', glow)
    else:
        farm = Mesh()
        for z, sgn in ((-300, 1), (250, -1), (700, 1)):
            farm.box('plaster', sgn * 60, 0, z, 12, 6, 18, top='tile')
            farm.gable('tile', sgn * 60, 6, z, 12, 4, 18)
            farm.box('window' if hour != 3 else 'lit_window', sgn * 60 - sgn * 6.02, 2.0, z, 0.04, 1.3, 1.6)
            farm.box('wood', sgn * 75, 0, z + 10, 14, 7, 20, top='roof')
            farm.gable('roof', sgn * 75, 7, z + 10, 14, 3, 20)
        s.node('3dobjects_scenes_landschaft_hof_layer0', farm)


def roadside_bg(name, hour, variant):
    from kit import Scene
    s = Scene(name, hour)
    sky(s, hour)
    ground(s)
    hills(s, hour)
    road(s, variant, hour)
    return s


# ------------------------------------------------------------------ sites

def hall_mesh(colour, sx, sy, sz, roof='roof', windows='window', docks=0, dock_side=-1, rise=1.5):
    """A hall of corrugated metal on a brick plinth, with a shallow roof,
    window bands and dock doors with seals on one long side (-Z or +Z)."""
    m = Mesh()
    m.box('brick', 0, 0, 0, sx + 0.1, 1.2, sz + 0.1)
    m.box(colour, 0, 1.2, 0, sx, sy - 1.2, sz, top=roof)
    m.gable(roof, 0, sy, 0, sx, rise, sz, over=0.4, end_key=colour) if sx < sz else None
    if sx >= sz:
        m.box(roof, 0, sy, 0, sx + 0.6, 0.4, sz + 0.6)
    face = dock_side * (sz / 2)
    for i in range(int(sx // 6)):
        x = -sx / 2 + 3 + i * 6
        m.panel_z(windows, face + dock_side * 0.04, x, sy - 2.4, 4.0, 1.2, dock_side)
    if docks:
        step = sx / (docks + 1)
        for i in range(docks):
            x = -sx / 2 + step * (i + 1)
            m.box('seal', x, 1.0, face + dock_side * 0.2, 3.4, 3.4, 0.4)
            m.panel_z('metal_blue', face + dock_side * 0.42, x, 1.2, 2.8, 2.9, dock_side)
            m.box('dock', x, 0, face + dock_side * 1.0, 3.0, 1.2, 2.0)
            m.box('lamp', x + 1.8, 4.6, face + dock_side * 0.45, 0.3, 0.2, 0.1)
    return m


def office_mesh(sx, sy, sz, colour='plaster', lit=False):
    m = Mesh()
    m.box(colour, 0, 0, 0, sx, sy, sz, top='roof')
    m.box('roof', 0, sy, 0, sx + 0.4, 0.5, sz + 0.4)
    floors = max(1, int(sy // 3.2))
    for f in range(floors):
        for side in (-1, 1):
            m.panel_z('lit_window' if lit else 'window', side * (sz / 2 + 0.03), 0, 0.9 + f * 3.2, sx - 2, 1.6,
                      side)
    m.panel_z('door', -sz / 2 - 0.05, sx / 4, 0, 1.8, 2.3, -1)
    return m


def fence(m, x0, x1, z, h=2.0):
    for x in range(int(x0), int(x1) + 1, 3):
        m.cylinder('steel', 'y', (x, h / 2, z), 0.05, h, n=6)
    m.box('steel', (x0 + x1) / 2, h - 0.06, z, x1 - x0, 0.06, 0.06)
    m.box('steel', (x0 + x1) / 2, 0.1, z, x1 - x0, 0.06, 0.06)


def lamp_posts(s, name, pts, hour, h=8.0):
    m = Mesh()
    g = Mesh()
    for x, z in pts:
        m.cylinder('steel', 'y', (x, h / 2, z), 0.12, h, n=6)
        m.box('lit_window' if hour == 3 else 'steel', x, h, z, 0.9, 0.2, 0.5)
        if hour == 3:
            g.billboard('glow', x, h - 1.2, z, 3.0, 2.4)
    s.node(name, m)
    if hour == 3:
        s.node(name.replace('_layer0', '_licht_layer0'), g)


CONTAINER_KEYS = ['container1', 'container2', 'container3', 'container4', 'container5']


def container(m, key, x, y, z, along_x=True, length=12.2):
    """One box container: the body, a darker frame at its doors and
    corner posts, so a stack reads as single boxes."""
    w, h = 2.44, 2.59
    if along_x:
        m.box(key, x, y, z, length - 0.1, h - 0.06, w - 0.08)
        for ex in (-1, 1):
            m.box('steel', x + ex * (length / 2 - 0.06), y, z, 0.12, h, w)
    else:
        m.box(key, x, y, z, w - 0.08, h - 0.06, length - 0.1)
        for ez in (-1, 1):
            m.box('steel', x, y, z + ez * (length / 2 - 0.06), w, h, 0.12)


def container_stack(m, x, z, cols, rows, high, seed=0, along_x=True, gap=0.8):
    """cols x rows stacks of up to high containers, each stack of its own
    height, the boxes of varied colours, lanes between the rows."""
    for c in range(cols):
        for r in range(rows):
            hh = 1 + ((c * 7 + r * 3 + seed * 5 + (c * r) % 3) % high)
            for k in range(hh):
                key = CONTAINER_KEYS[(c * 7 + r * 11 + k * 3 + seed + (c + k) * r) % 5]
                if along_x:
                    container(m, key, x + c * (12.2 + gap), k * 2.6, z + r * (2.44 + gap * 0.4), True)
                else:
                    container(m, key, x + c * (2.44 + gap * 0.4), k * 2.6, z + r * (12.2 + gap), False)


def site_bg(name, kind, hour=1):
    from kit import Scene
    s = Scene(name, hour)
    sky(s, hour)
    if kind == 'port':
        # the land ends at the quay: the water lies lower beyond it
        g = Mesh()
        g.plane('grass', 0, -0.15, -615, 2600, 1370)
        s.node('3dobjects_scenes_gelaende_boden_layer0', g)
    else:
        ground(s, 'grass')
    yard = Mesh()
    if kind == 'port':
        yard.plane('asphalt', 0, -0.05, -25, 160, 70)          # up to the quay's paving
    else:
        yard.plane('asphalt' if kind != 'airport' else 'concrete', 0, -0.05, 10, 160, 140)
    s.node('3dobjects_scenes_gelaende_hof_layer0', yard)
    trees = Mesh()
    for i in range(10):
        tree_into(trees, -90 + i * 20, -70 - (i % 3) * 6, 8.0, i % 2)
    s.node('3dobjects_scenes_gelaende_baum_layer0', trees)
    if kind == 'airport':
        apron = Mesh()
        apron.plane('concrete', 0, -0.03, 70, 400, 90)
        for x in range(-180, 200, 40):
            apron.plane('crane', x, 0.0, 70, 0.3, 80)                           # stand lines
        apron.plane('asphalt', 0, -0.04, 160, 600, 60)
        apron.plane('marking', 0, 0.0, 160, 500, 0.5)
        s.node('3dobjects_scenes_flughafen_vorfeld_layer0', apron)
        term = Mesh()
        term.box('metal', 0, 0, 0, 120, 16, 30, top='roof')
        term.panel_z('window', -15.05, 0, 3, 116, 10, -1)
        term.panel_z('window', 15.05, 0, 3, 116, 10, 1)
        term.box('roof', 0, 16, 0, 124, 0.8, 34)
        for x in range(-50, 60, 25):
            term.box('steel', x, 4, -22, 3, 3, 14)                               # boarding bridges
        s.node('3dobjects_scenes_flughafen_terminal_layer0', term, (-40, 0, 130))
        tower = Mesh()
        tower.cylinder('concrete', 'y', (0, 17, 0), 2.5, 34, n=12)
        tower.cylinder('window' if hour != 3 else 'lit_window', 'y', (0, 36, 0), 5.0, 4, n=12)
        tower.cylinder('roof', 'y', (0, 38.5, 0), 5.5, 1.0, n=12)
        s.node('3dobjects_scenes_flughafen_tower_layer0', tower, (80, 0, 120))
        hangar = hall_mesh('metal_blue', 50, 18, 60, docks=0, rise=6)
        s.node('3dobjects_scenes_flughafen_hangar_layer0', hangar, (-70, 0, 30))
        cargo = hall_mesh('hall', 60, 11, 26, docks=5, dock_side=-1)
        s.node('3dobjects_scenes_flughafen_frachthalle_layer0', cargo, (25, 0, -38), (math.pi, 0, 0))
        lamp_posts(s, '3dobjects_scenes_flughafen_masten_layer0', [(-30, 20), (30, 20), (60, 60), (-60, 70)],
                   hour, 20)
    elif kind == 'station':
        tracks = Mesh()
        for tx in (-22, -28, -34, -40):
            tracks.plane('gravel', tx, -0.02, 0, 3.6, 700)
            for z in range(-350, 350, 2):
                tracks.plane('sleeper', tx, 0.1, z, 2.6, 0.3)
            for r in (-0.72, 0.72):
                tracks.box('rail', tx + r, 0.12, 0, 0.08, 0.14, 700)
        s.node('3dobjects_scenes_bahnhof_gleise_layer0', tracks)
        platform = Mesh()
        platform.box('concrete', -15.5, 0, 0, 6, 1.1, 140)
        for z in range(-60, 70, 12):
            platform.cylinder('steel', 'y', (-15.5, 3.6, z), 0.15, 5, n=6)
        platform.box('roof', -15.5, 6.0, 0, 7, 0.3, 140)
        s.node('3dobjects_scenes_bahnhof_rampe_layer0', platform)
        hall = hall_mesh('brick', 40, 9, 130, roof='tile', windows='window', rise=4)
        for z in range(-50, 60, 20):
            hall.panel_x('metal_red', -20.05, 1.2, z, 4.5, 5, -1)
            hall.box('dock', -21.5, 0, z, 3.0, 1.2, 6)
        s.node('3dobjects_scenes_bahnhof_halle_layer0', hall, (26, 0, 0))
        sig = Mesh()
        for z in (-120, 140):
            sig.cylinder('steel', 'y', (-19.5, 3, z), 0.12, 6, n=6)
            sig.box('black', -19.5, 5.5, z, 0.5, 1.2, 0.3)
            sig.box('red_glow' if hour == 3 else 'taillamp', -19.5, 6.2, z - 0.16, 0.25, 0.25, 0.02)
        s.node('3dobjects_scenes_bahnhof_signale_layer0', sig)
        parked = Mesh()
        for i in range(5):
            parked.box('wagon', -40, 1.0, -200 + i * 15.5, 2.9, 3.2, 14.5, top='roof')
            for z in (-5, 5):
                for sgn in (-1, 1):
                    V.wheel(parked, -40 + sgn * 0.72, 0.45, -200 + i * 15.5 + z, 0.45, 0.12, sgn, n=8)
        s.node('3dobjects_scenes_bahnhof_wagen_layer0', parked)
        lamp_posts(s, '3dobjects_scenes_bahnhof_masten_layer0', [(-25, -40), (-25, 40), (-25, 110)], hour, 12)
    elif kind == 'port':
        water = Mesh()
        water.plane('water', 0, -2.0, 735, 2600, 1330)
        s.node('3dobjects_scenes_hafen_wasser_layer0', water)
        quay = Mesh()
        quay.box('concrete', 0, -2.2, 70, 600, 2.15, 1.0)
        quay.box('black', 0, -2.1, 70.55, 600, 0.5, 0.1)                          # fenders
        for x in range(-280, 300, 20):
            quay.cylinder('black', 'y', (x, 0.3, 69), 0.3, 0.6, n=8)           # bollards
        quay.plane('concrete', 0, -0.04, 40, 600, 60)
        quay.plane('crane', 0, -0.02, 68.6, 600, 0.3)                           # edge line
        for x in (-6, 22):
            quay.box('rail', x, -0.04, 40, 0.12, 0.1, 600)
        s.node('3dobjects_scenes_hafen_kai_layer0', quay)
        # the ship lies along the quay to the right, open water on the left
        ship = Mesh()
        ship.box('hull_red', 0, -2.5, 0, 30, 1.5, 160)
        ship.box('hull_ship', 0, -1.0, 0, 32, 7.5, 160, top='steel')
        bow_y0, bow_y1 = -1.0, 6.5
        ship.tri('steel', (-16, bow_y1, 80), (0, bow_y1, 94), (16, bow_y1, 80), out=(0, 1, 0))
        for sgn in (-1, 1):
            ship.quad('hull_ship', (sgn * 16, bow_y0, 80), (sgn * 16, bow_y1, 80), (0, bow_y1, 94), (0, bow_y0, 94),
                      n=(sgn * 0.66, 0, 0.75))
        deck = Mesh()
        container_stack(deck, -12.5, -60, 9, 9, 3, seed=3, along_x=False, gap=0.5)
        ship.add(deck, 0, 6.5, 0)
        ship.box('white', 0, 6.5, -72, 26, 14, 12)
        ship.panel_z('window', -65.97, 0, 16, 24, 2.0, 1)
        ship.box('metal_red', 0, 20.5, -74, 5, 6, 5)
        s.node('3dobjects_scenes_hafen_schiff_layer0', ship, (70, 0, 92), (math.pi / 2, 0, 0))
        stacks = Mesh()
        container_stack(stacks, -62, 18, 4, 4, 3, seed=1)
        container_stack(stacks, -62, -8, 4, 3, 3, seed=4)
        container_stack(stacks, 45, -26, 4, 5, 4, seed=2)
        s.node('3dobjects_scenes_hafen_container_layer0', stacks)
        lamp_posts(s, '3dobjects_scenes_hafen_masten_layer0', [(-40, 10), (40, 10), (-90, 60), (90, 60)], hour, 25)
    else:
        variant = int(name[7:9]) - 18 if name[7:9].isdigit() else 0
        colours = ('hall', 'metal_blue', 'metal')[variant]
        hall = hall_mesh(colours, 70 + 10 * variant, 10, 36, docks=6 + variant, dock_side=-1,
                         roof='roof')
        s.node('3dobjects_scenes_kunde_halle_layer0', hall, (0, 0, 34))
        s.node('3dobjects_scenes_kunde_buero_layer0', office_mesh(22, 9.6 + 3.2 * variant, 12,
                                                                   ('plaster', 'brick', 'plaster2')[variant],
                                                                   hour == 3), (-55 - 5 * variant, 0, 30))
        pal = Mesh()
        V.pallets(pal, 25, 6, rows=2, cols=4, stack=2)
        V.pallets(pal, -30, 8, rows=3, cols=3, stack=1)
        V.pallets(pal, 30, -2, rows=1, cols=3, stack=1, load=False)
        s.node('3dobjects_scenes_kunde_paletten_layer0', pal)
        f = Mesh()
        fence(f, -90, 90, -50)
        s.node('3dobjects_scenes_kunde_zaun_layer0', f)
        lamp_posts(s, '3dobjects_scenes_kunde_masten_layer0', [(-30, -10), (20, -10), (60, -5)], hour, 9)
    return s


def heading_layers(s, vehicle_layers, x, z, heading, speed=0.0, duration=0.0):
    """Places every driving layer of the fleet as one road train at (x, z),
    facing heading (0: +Z)."""
    from models import OFFSET
    cs, sn = math.cos(heading), math.sin(heading)
    for stem, mesh, kind in vehicle_layers:
        off = OFFSET[kind]
        px, pz = x + sn * off, z + cs * off
        n = s.node('3dobjects_verhicles_%s_layer0' % stem, mesh, (px, 0, pz), (heading, 0, 0))
        if speed:
            n.env[0] = [(0.0, px), (duration, px + sn * speed * duration)]
            n.env[2] = [(0.0, pz), (duration, pz + cs * speed * duration)]


def site_main(name, kind, duration):
    from kit import Scene
    from models import models
    s = Scene(name)
    T = [0.0, duration / 2, duration]
    if kind == 'airport':
        heading_layers(s, models(), 10, 40, -math.pi / 2)
        s.node('3dobjects_scenes_flughafen_flugzeug_layer0', V.aircraft(), (-15, 0, 60), (math.pi / 2, 0, 0))
        uld = Mesh()
        for i in range(4):
            uld.box('metal', -6 + i * 2.4, 0.5, 52, 2.2, 1.6, 2.2)
            uld.box('chassis', -6 + i * 2.4, 0.0, 52, 2.4, 0.5, 2.6)
        loader = Mesh()
        loader.box('crane', 0, 0.4, 0, 3.0, 0.8, 6)
        loader.box('chassis', 0, 1.2, 0, 2.8, 0.3, 5)
        for sgn in (-1, 1):
            for z in (-2, 2):
                V.wheel(loader, sgn * 1.3, 0.4, z, 0.4, 0.3, sgn, n=10)
        s.node('3dobjects_scenes_flughafen_ulds_layer0', uld)
        lift = s.node('3dobjects_scenes_flughafen_hubwagen_layer0', loader, (-6, 0, 56.5), (math.pi / 2, 0, 0))
        lift.env[1] = [(0.0, 0.0), (duration / 2, 2.4), (duration, 0.0)]
        cam = ([(30, 12, 8), (18, 13, 30), (-25, 10, 25)], [(5, 2, 40), (-5, 4, 55), (-5, 5, 58)])
    elif kind == 'port':
        heading_layers(s, models(), 6, 30, -math.pi / 2)
        crane = Mesh()
        for x in (-8, 8):
            for z in (-8, 8):
                crane.box('crane', x, 0, z, 1.2, 32, 1.2)
            crane.box('crane', x, 0.5, 0, 1.0, 1.0, 18)
        crane.box('crane', 0, 32, 0, 18, 1.6, 1.6)
        crane.box('crane', 0, 34, 20, 2.5, 2.5, 75)                            # boom over the water
        crane.box('white', 0, 29, 6, 3, 3, 3)
        crane.box('crane', 0, 34, -12, 16, 6, 6)
        for sgn in (-1, 1):
            for z in (-8, 8):
                crane.box('chassis', sgn * 8, 0, z, 2.4, 0.8, 3)
        cn = s.node('3dobjects_scenes_hafen_kran_layer0', crane, (8, 0, 45))
        cn.env[0] = [(0.0, 40.0), (duration, 0.0)]
        box = Mesh()
        box.box('container1', 0, 0, 0, 12.2, 2.59, 2.44)
        spreader = s.node('3dobjects_scenes_hafen_spreader_layer0', box, (0, 14, 62))
        spreader.env[1] = [(0.0, 24.0), (duration / 2, 4.0), (duration, 24.0)]
        spreader.env[0] = [(0.0, 40.0), (duration, 0.0)]
        # raised over the yard: quay edge, water, crane and stacks in one view
        cam = ([(-40, 22, -30), (-20, 26, -34), (40, 24, -30)], [(0, 2, 70), (10, 4, 70), (10, 4, 70)])
    elif kind == 'station':
        heading_layers(s, models(), -10, -40, 0.0)
        train = Mesh()
        train.box('loco', -28, 0.9, 8, 3.0, 3.6, 17, top='roof')
        train.panel_z('screen', 16.53, -28, 3.0, 2.4, 1.0, 1)
        for i in range(6):
            zc = -9.0 - i * 16.0
            if i % 2:
                train.box('flatbed', -28, 1.0, zc, 2.9, 0.4, 15)
                train.box(('container1', 'container2', 'container4')[i % 3], -28, 1.4, zc, 2.44, 2.59, 12.2)
            else:
                train.box('wagon', -28, 1.0, zc, 2.9, 3.3, 15, top='roof')
                train.panel_x('steel', -29.47, 1.4, zc, 2.4, 3.0, -1)
            for z in (-5, 5):
                for sgn in (-1, 1):
                    V.wheel(train, -28 + sgn * 0.72, 0.45, zc + z, 0.45, 0.12, sgn, n=8)
        for z in (-4, 4):
            for sgn in (-1, 1):
                V.wheel(train, -28 + sgn * 0.72, 0.45, 8 + z, 0.45, 0.12, sgn, n=8)
        tn = s.node('3dobjects_scenes_bahnhof_zug_layer0', train, (0, 0, -80))
        tn.env[2] = [(0.0, -60.0), (duration * 0.5, 10.0), (duration, 10.0)]
        cam = ([(8, 7, -75), (4, 8, -60), (-4, 9, -5)], [(-18, 2, -30), (-20, 2, -20), (-28, 3, -40)])
    else:
        heading_layers(s, models(), -5, -0.5, math.pi)
        cam = ([(-25, 6, -28), (-14, 8, -32), (14, 10, -24)], [(-5, 2, 6), (-3, 2, 8), (-1, 2, 10)])
    fork = s.node('3dobjects_scenes_gabelstapler_layer0', V.forklift(), (10, 0, 6))
    fork.env[0] = [(0.0, 12.0), (duration / 2, 6.0), (duration, 12.0)]
    fork.env[3] = [(0.0, 0.0), (duration / 2, 0.8), (duration, 0.0)]
    s.look(T, cam[0], cam[1])
    return s


# ------------------------------------------------------------------ depots

def depot_bg(name, size, stage, hour=1):
    from kit import Scene
    s = Scene(name, hour)
    sky(s, hour)
    ground(s)
    yard = Mesh()
    yard.plane('asphalt', 0, -0.05, 30, 140, 110)
    for i in range(18):
        for z in (12, 30, 48):
            yard.plane('marking', -42.5 + i * 5.0, 0.0, z, 0.15, 14)
    s.node('3dobjects_scenes_depot_hof_layer0', yard)
    hall_w = (50, 70, 100)[size]
    hall = hall_mesh(('hall', 'metal_blue', 'metal')[size], hall_w, 9 + 2 * size, 28, docks=3 + 2 * size,
                     dock_side=-1)
    s.node('3dobjects_scenes_depot_lagerhalle_layer0', hall, (0, 0, 84))
    s.node('3dobjects_scenes_depot_buero_layer0',
           office_mesh(18 + 4 * stage, 6.4 + 3.2 * (size + (stage > 1)), 11, 'plaster' if size < 2 else 'brick',
                       hour == 3), (-hall_w / 2 - 15, 0, 76))
    sign = Mesh()
    for x in (-2.2, 2.2):
        sign.cylinder('steel', 'y', (x, 3.5, 0), 0.12, 7, n=6)
    sign.box('livery', 0, 6.0, 0, 6, 2.4, 0.3)
    sign.panel_z('white', -0.18, 0, 6.3, 5.2, 0.5, -1)
    sign.panel_z('livery_dark', -0.18, 0, 7.0, 5.2, 1.0, -1)
    # by the gate, facing the way in, where the camera's pan begins
    s.node('3dobjects_scenes_depot_schild_layer0', sign, (-58, 0, 4))
    extra = Mesh()
    if stage >= 1:
        extra.box('steel', 55, 0, 0, 12, 0.3, 14)                             # fuel station
        extra.box('roof', 55, 5.5, 0, 14, 0.6, 16)
        for z in (-5, 5):
            extra.cylinder('steel', 'y', (55, 2.8, z), 0.25, 5.5, n=8)
        extra.box('white', 53, 0.3, 0, 0.8, 1.8, 0.6)
        extra.box('white', 57, 0.3, 0, 0.8, 1.8, 0.6)
    if stage >= 2:
        extra.add(hall_mesh('metal_red', 16, 7, 30, docks=0), 58, 0, 40)        # workshop / wash
        extra.panel_x('metal', 49.95, 0, 40, 5.5, 5, -1)
    f = Mesh()
    fence(f, -80, 80, -35)
    extra.add(f)
    s.node('3dobjects_scenes_depot_anlagen_layer0', extra)
    trees = Mesh()
    for i in range(8):
        tree_into(trees, -75 + i * 21, -45, 8.0, i % 2)
    s.node('3dobjects_scenes_depot_baum_layer0', trees)
    lamp_posts(s, '3dobjects_scenes_depot_masten_layer0', [(-30, 5), (0, 5), (30, 5), (-30, 55), (30, 55)], hour, 10)
    return s


def depot_main(name, duration):
    from kit import Scene
    from models import parked_layers
    s = Scene(name)
    parked_layers(s)
    fork = s.node('3dobjects_scenes_depot_gabelstapler_layer0', V.forklift(), (-20, 0, 64), (math.pi / 2, 0, 0))
    fork.env[0] = [(0.0, -20.0), (duration, 20.0)]
    t = [0.0, duration / 2, duration]
    # from the gate, sign and office first, then along the bays
    s.look(t, [(-75.0, 13.0, -24.0), (0.0, 18.0, -38.0), (55.0, 14.0, -28.0)],
           [(-45.0, 3.0, 50.0), (0.0, 0.0, 34.0), (10.0, 0.0, 34.0)])
    return s
