"""The scene kit: palette, light of the hour, meshes with normals and texture
coordinates in metres, nodes and scenes.

Conventions: y is up, a vehicle's front points towards +Z, faces are wound
clockwise seen from outside (the engine culls the other winding). Every
surface key is "colour" or "colour:variant"; the colour names the palette
entry and, through textures.TEXTURES, the texture laid on it.
"""

import math

PAL = {
    # roads and land
    'asphalt': (96, 98, 102), 'marking': (236, 236, 228), 'grass': (96, 146, 70),
    'field': (178, 160, 88), 'field2': (120, 150, 60), 'soil': (120, 96, 70),
    'trunk': (104, 76, 50), 'leaves': (58, 112, 52), 'leaves2': (82, 132, 60),
    'hedge': (52, 100, 50), 'verge': (110, 140, 76), 'gravel': (150, 146, 136),
    'rail': (150, 152, 158), 'sleeper': (92, 76, 60), 'concrete': (182, 180, 174),
    'paving': (170, 164, 154), 'water': (56, 104, 150), 'sand': (212, 196, 150),
    # buildings
    'hall': (200, 206, 212), 'metal': (176, 184, 192), 'metal_blue': (70, 104, 150),
    'metal_red': (160, 62, 52), 'roof': (110, 116, 126), 'brick': (164, 88, 66),
    'plaster': (232, 224, 206), 'plaster2': (214, 200, 170), 'tile': (150, 66, 50),
    'window': (255, 255, 255), 'door': (120, 84, 56), 'wood': (156, 112, 70),
    'dock': (60, 62, 68), 'seal': (30, 30, 32), 'steel': (120, 126, 132),
    # vehicles
    'tyre': (30, 30, 32), 'rim': (190, 194, 200), 'hub': (120, 124, 130),
    'chrome': (210, 214, 220), 'screen': (40, 56, 72), 'grille': (46, 48, 52),
    'lamp': (250, 246, 220), 'taillamp': (200, 30, 30), 'indicator': (240, 150, 30),
    'chassis': (44, 46, 50), 'bumper': (58, 60, 64), 'tank': (176, 182, 188),
    'plane_body': (238, 240, 244), 'plane_tail': (40, 90, 160),
    'curtain': (40, 86, 150), 'box': (238, 238, 234), 'reefer': (236, 240, 244),
    'reefer_unit': (150, 156, 162), 'flatbed': (92, 94, 100), 'load_wood': (176, 136, 90),
    'tarp': (110, 120, 70), 'crane': (236, 180, 36), 'livery': (255, 153, 85),
    'livery_dark': (185, 86, 26), 'police': (30, 120, 90), 'police_white': (236, 238, 236),
    'bag': (236, 238, 236), 'bag_blue': (30, 60, 130), 'forklift': (236, 150, 30),
    'container1': (180, 60, 40), 'container2': (40, 100, 150), 'container3': (60, 140, 80),
    'container4': (210, 170, 50), 'container5': (120, 120, 128),
    'wagon': (120, 70, 50), 'loco': (190, 40, 40), 'pallet': (190, 156, 110),
    'carton': (196, 160, 110), 'dash': (44, 46, 52), 'seat': (60, 62, 70),
    'interior': (92, 96, 104),
    # homes
    'floor': (176, 134, 92), 'floor_tile': (210, 206, 198), 'wall': (236, 230, 218),
    'wall2': (216, 224, 230), 'wall3': (232, 220, 196), 'ceiling': (246, 244, 240),
    'carpet': (140, 40, 50), 'black': (24, 24, 26), 'white': (240, 240, 236),
    'gold': (210, 170, 60), 'green_felt': (30, 110, 60), 'red': (200, 40, 40),
    'orange': (240, 130, 30), 'pool': (80, 176, 220), 'fabric': (70, 90, 130),
    'fabric2': (170, 150, 120), 'leather': (90, 56, 40), 'canvas1': (60, 110, 170),
    'canvas2': (200, 120, 60), 'canvas3': (90, 150, 90), 'canvas4': (170, 60, 90),
    'porcelain': (236, 240, 248), 'ming': (40, 70, 150), 'glass_table': (160, 190, 200),
    'curtain_fabric': (150, 40, 50), 'teak': (130, 86, 50), 'hull': (244, 244, 240),
    'court': (70, 140, 90), 'court_line': (240, 240, 240), 'stone': (170, 168, 160),
    'cushion': (230, 226, 210), 'flower': (210, 60, 90), 'tv': (20, 22, 26),
    # glows and effects (emissive, unlit)
    'glow': (255, 236, 170), 'blink': (255, 170, 40), 'blue_light': (60, 120, 255),
    'smoke': (70, 70, 72), 'lit_window': (255, 214, 140), 'sky': (150, 196, 236),
    'streetlamp': (255, 220, 150), 'red_glow': (255, 60, 40),
    'night_window': (255, 255, 255), 'sun': (255, 246, 214), 'moon': (226, 230, 240),
    'star': (200, 206, 226), 'haze': (0, 0, 0), 'haze2': (0, 0, 0),
    'hull_ship': (44, 56, 78), 'hull_red': (150, 46, 40), 'arrow_board': (22, 22, 24),
    'lampshade': (250, 232, 190),
}

# Surfaces that give light rather than take it: their colour is emission.
EMISSIVE = {'glow', 'blink', 'blue_light', 'smoke', 'lamp', 'taillamp', 'indicator',
            'lit_window', 'sky', 'streetlamp', 'red_glow', 'night_window', 'sun', 'moon', 'star',
            'haze', 'haze2', 'lampshade'}
# Lit surfaces that also give back the warm light of a room's lamps (a
# ceiling only sees the lamps, never the scene's sun): added emission.
ROOM_GLOW = {'ceiling': (150, 140, 122), 'wall': (46, 40, 30), 'wall2': (46, 40, 30),
             'wall3': (46, 40, 30)}
# Blended additively in the transparent pass (smoke is not: its texture
# has alpha, so it darkens what lies behind it).
ADDITIVE = {'glow', 'blue_light', 'red_glow'}
# A little highlight on paint, glass and metal.
SPECULAR = {'screen': 140, 'chrome': 160, 'rim': 120, 'tank': 100, 'water': 90, 'window': 60,
            'pool': 90, 'plane_body': 50, 'container1': 20, 'metal': 30, 'livery': 30,
            'police': 40, 'police_white': 40, 'black': 60, 'porcelain': 80, 'ming': 80,
            'glass_table': 120, 'hull': 60, 'tv': 120, 'gold': 90}
PAINT_SPECULAR = 50

# The makers' paint (the truck dealer's side views use the same).
MAKER = {
    'Korsand': ((168, 38, 43), (110, 22, 25), (217, 217, 214)),
    'Brenvik': ((47, 93, 140), (29, 60, 92), (211, 219, 227)),
    'Halmstett': ((47, 106, 77), (28, 65, 48), (215, 224, 218)),
    'Lumoro': ((241, 241, 236), (185, 188, 184), (227, 181, 43)),
    'Rothenbeck': ((242, 242, 238), (184, 187, 184), (180, 40, 46)),
    'Wendorf': ((198, 204, 210), (138, 147, 155), (42, 95, 158)),
    'Quastwerk': ((236, 234, 228), (170, 168, 159), (224, 122, 31)),
}
for _m, (_p, _d, _t) in MAKER.items():
    PAL['paint_' + _m.lower()] = _p
    PAL['dark_' + _m.lower()] = _d
    PAL['trim_' + _m.lower()] = _t

# Light of the hour (1 morning and midday, 2 afternoon, 3 evening and night):
# ambient, light colour, sun heading and elevation (radians), sky colour.
HOURS = {
    1: ((0.44, 0.45, 0.49), (0.86, 0.85, 0.80), (0.7, 0.75), (118, 170, 228)),
    2: ((0.40, 0.36, 0.31), (0.98, 0.84, 0.62), (-0.9, 0.42), (128, 164, 212)),
    3: ((0.17, 0.18, 0.27), (0.30, 0.34, 0.52), (0.3, 0.6), (14, 18, 40)),
}
# The sky's lighter bands towards the horizon (morning haze, golden
# afternoon, the last glow of the evening), lower band first.
HAZE = {1: ((206, 224, 240), (160, 196, 234)), 2: ((238, 212, 170), (172, 186, 208)),
        3: ((34, 40, 70), (22, 26, 54))}
# Scenes without an hour of their own (main scenes drawn under a
# background's light, interiors): their own light is the day's.
INTERIOR_LIGHT = ((0.46, 0.44, 0.42), (0.72, 0.70, 0.64), (0.5, 0.9))


def vsub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def vcross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def vnorm(a):
    l = math.sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]) or 1.0
    return (a[0] / l, a[1] / l, a[2] / l)


def vlen(a):
    return math.sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2])


class Mesh:
    """One vertex array with its surfaces (one index list per surface key)."""

    def __init__(self):
        self.verts = []          # (x, y, z, nx, ny, nz, u0, v0, u1, v1)
        self.surfaces = {}
        self.order = []

    def surf(self, key):
        if key not in self.surfaces:
            self.surfaces[key] = []
            self.order.append(key)
        return self.surfaces[key]

    def tri(self, key, a, b, c, normals=None, out=None):
        geo = vnorm(vcross(vsub(b, a), vsub(c, a)))
        if out is not None and geo[0] * out[0] + geo[1] * out[1] + geo[2] * out[2] < 0:
            b, c = c, b
            geo = (-geo[0], -geo[1], -geo[2])
            if normals:
                normals = [normals[0], normals[2], normals[1]]
        n = normals or [geo] * 3
        base = len(self.verts)
        for p, nn in zip((a, b, c), n):
            self.verts.append((p[0], p[1], p[2], nn[0], nn[1], nn[2], 0.5, 0.5, 0.5, 0.5))
        self.surf(key).extend([base, base + 1, base + 2])

    def quad(self, key, a, b, c, d, n=None, uv=None, normals=None):
        """a b c d clockwise seen from outside; with n (the outward normal) the
        winding is put right whatever order the corners come in. Texture
        coordinates in metres along a->d (u) and a->b (v) unless uv gives the
        extents."""
        geo = vnorm(vcross(vsub(b, a), vsub(d, a)))
        if n is None:
            n = geo
        elif geo[0] * n[0] + geo[1] * n[1] + geo[2] * n[2] < 0:
            b, d = d, b
            if normals:
                normals = [normals[0], normals[3], normals[2], normals[1]]
            if uv:
                uv = (uv[1], uv[0])
        if uv is None:
            uv = (vlen(vsub(d, a)), vlen(vsub(b, a)))
        us, vs = uv
        base = len(self.verts)
        nl = normals or [n] * 4
        for p, (u, v), nn in zip((a, b, c, d), ((0, 0), (0, vs), (us, vs), (us, 0)), nl):
            self.verts.append((p[0], p[1], p[2], nn[0], nn[1], nn[2], u, v, u, v))
        self.surf(key).extend([base, base + 1, base + 2, base, base + 2, base + 3])

    def box(self, key, cx, cy, cz, sx, sy, sz, top=None, sides=None, front=None, back=None,
            bottom=False):
        """A box standing on y = cy; top, side (+-X), front (+Z) and back (-Z) keys."""
        x0, x1 = cx - sx / 2, cx + sx / 2
        y0, y1 = cy, cy + sy
        z0, z1 = cz - sz / 2, cz + sz / 2
        top = top or key
        sides = sides or key
        front = front or key
        back = back or key
        self.quad(top, (x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (0, 1, 0))
        if bottom:
            self.quad(key, (x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1), (0, -1, 0))
        self.quad(back, (x1, y0, z0), (x1, y1, z0), (x0, y1, z0), (x0, y0, z0), (0, 0, -1))
        self.quad(front, (x0, y0, z1), (x0, y1, z1), (x1, y1, z1), (x1, y0, z1), (0, 0, 1))
        self.quad(sides, (x1, y0, z1), (x1, y1, z1), (x1, y1, z0), (x1, y0, z0), (1, 0, 0))
        self.quad(sides, (x0, y0, z0), (x0, y1, z0), (x0, y1, z1), (x0, y0, z1), (-1, 0, 0))

    def panel_x(self, key, x, cy, cz, sy, sz, side):
        """A flat panel on the plane x facing +X (side 1) or -X (side -1)."""
        y0, y1, z0, z1 = cy, cy + sy, cz - sz / 2, cz + sz / 2
        if side > 0:
            self.quad(key, (x, y0, z1), (x, y1, z1), (x, y1, z0), (x, y0, z0), (1, 0, 0))
        else:
            self.quad(key, (x, y0, z0), (x, y1, z0), (x, y1, z1), (x, y0, z1), (-1, 0, 0))

    def panel_z(self, key, z, cx, cy, sx, sy, side):
        """A flat panel on the plane z facing +Z (side 1) or -Z (side -1)."""
        x0, x1, y0, y1 = cx - sx / 2, cx + sx / 2, cy, cy + sy
        if side > 0:
            self.quad(key, (x0, y0, z), (x0, y1, z), (x1, y1, z), (x1, y0, z), (0, 0, 1))
        else:
            self.quad(key, (x1, y0, z), (x1, y1, z), (x0, y1, z), (x0, y0, z), (0, 0, -1))

    def cylinder(self, key, axis, c, r, length, n=12, caps=True, cap_key=None, r2=None):
        """A cylinder (or a cone frustum with r2) with smooth normals along
        axis 'x', 'y' or 'z', centred on c, caps flat (caps='top': only the
        +axis end, where the other end is hidden or would show as a sliver)."""
        r2 = r if r2 is None else r2

        def P(t, ang, rad):
            s, co = math.sin(ang) * rad, math.cos(ang) * rad
            if axis == 'x':
                return (c[0] + t, c[1] + s, c[2] + co)
            if axis == 'y':
                return (c[0] + co, c[1] + t, c[2] + s)
            return (c[0] + s, c[1] + co, c[2] + t)

        def N(ang):
            s, co = math.sin(ang), math.cos(ang)
            if axis == 'x':
                return (0, s, co)
            if axis == 'y':
                return (co, 0, s)
            return (s, co, 0)

        h = length / 2
        angs = [2 * math.pi * i / n for i in range(n)]
        circ = 2 * math.pi * max(r, r2)
        for i in range(n):
            # the last segment ends at 2 pi, not 0, so its middle lies between its ends
            a0, a1 = angs[i], 2 * math.pi * (i + 1) / n
            p00, p01 = P(-h, a0, r), P(h, a0, r2)
            p10, p11 = P(-h, a1, r), P(h, a1, r2)
            out = N((a0 + a1) / 2)
            self.quad(key, p00, p01, p11, p10, n=out, uv=(circ / n, length),
                      normals=[N(a0), N(a0), N(a1), N(a1)])
        if caps:
            ck = cap_key or key
            ends = ((h, r2, 1), (-h, r, -1))
            if caps == 'top':
                ends = ends[:1]
            for t, rad, sgn in ends:
                ctr = P(t, 0, 0)
                for i in range(n):
                    a, b = P(t, angs[i], rad), P(t, angs[(i + 1) % n], rad)
                    axisn = {'x': (sgn, 0, 0), 'y': (0, sgn, 0), 'z': (0, 0, sgn)}[axis]
                    self.tri(ck, ctr, a, b, [axisn] * 3, out=axisn)

    def sphere(self, key, c, rx, ry, rz, seg=10, rings=6):
        """An ellipsoid with smooth normals (a tree's crown, a lamp's globe)."""
        def P(i, j):
            th, ph = 2 * math.pi * i / seg, math.pi * j / rings
            return (c[0] + rx * math.sin(ph) * math.cos(th), c[1] + ry * math.cos(ph),
                    c[2] + rz * math.sin(ph) * math.sin(th))

        def N(i, j):
            p = P(i, j)
            return vnorm(((p[0] - c[0]) / (rx * rx), (p[1] - c[1]) / (ry * ry), (p[2] - c[2]) / (rz * rz)))

        for j in range(rings):
            for i in range(seg):
                a, b, cc, d = P(i, j), P(i + 1, j), P(i + 1, j + 1), P(i, j + 1)
                na, nb, nc, nd = N(i, j), N(i + 1, j), N(i + 1, j + 1), N(i, j + 1)
                mid = vnorm(vsub(P(i + 0.5, j + 0.5), c))
                if j == 0:
                    self.tri(key, a, cc, d, [na, nc, nd], out=mid)
                elif j == rings - 1:
                    self.tri(key, a, b, cc, [na, nb, nc], out=mid)
                else:
                    self.quad(key, a, b, cc, d, n=mid, normals=[na, nb, nc, nd])

    def plane(self, key, cx, cy, cz, sx, sz):
        x0, x1 = cx - sx / 2, cx + sx / 2
        z0, z1 = cz - sz / 2, cz + sz / 2
        self.quad(key, (x0, cy, z0), (x0, cy, z1), (x1, cy, z1), (x1, cy, z0), (0, 1, 0))

    def gable(self, key, cx, cy, cz, sx, rise, sz, over=0.3, end_key=None):
        """A pitched roof: ridge along Z, eaves at y = cy."""
        x0, x1 = cx - sx / 2 - over, cx + sx / 2 + over
        z0, z1 = cz - sz / 2 - over, cz + sz / 2 + over
        ry = cy + rise
        sl = vnorm((-rise, sx / 2 + over, 0))
        sr = (-sl[0], sl[1], 0)
        self.quad(key, (x0, cy, z0), (cx, ry, z0), (cx, ry, z1), (x0, cy, z1), n=sl)
        self.quad(key, (x1, cy, z1), (cx, ry, z1), (cx, ry, z0), (x1, cy, z0), n=sr)
        ek = end_key or key
        self.tri(ek, (cx - sx / 2, cy, cz - sz / 2), (cx + sx / 2, cy, cz - sz / 2), (cx, ry, cz - sz / 2),
                 out=(0, 0, -1))
        self.tri(ek, (cx + sx / 2, cy, cz + sz / 2), (cx - sx / 2, cy, cz + sz / 2), (cx, ry, cz + sz / 2),
                 out=(0, 0, 1))

    def billboard(self, key, cx, cy, cz, sx, sy):
        """Two crossed quads, both sides, for glow and smoke."""
        for ang in (0.3, 0.3 + math.pi / 2):
            dx, dz = math.cos(ang) * sx / 2, math.sin(ang) * sx / 2
            a, b = (cx - dx, cy, cz - dz), (cx - dx, cy + sy, cz - dz)
            c, d = (cx + dx, cy + sy, cz + dz), (cx + dx, cy, cz + dz)
            self.quad(key, a, b, c, d, uv=(1, 1))
            self.quad(key, d, c, b, a, uv=(1, 1))

    def add(self, other, dx=0.0, dy=0.0, dz=0.0, rot=0.0):
        """Copies another mesh in, turned by rot about Y and moved."""
        cs, sn = math.cos(rot), math.sin(rot)
        for k in other.order:
            idx = other.surfaces[k]
            base = len(self.verts)
            remap = {}
            for i in idx:
                if i not in remap:
                    v = other.verts[i]
                    x, z = v[0] * cs + v[2] * sn, -v[0] * sn + v[2] * cs
                    nx, nz = v[3] * cs + v[5] * sn, -v[3] * sn + v[5] * cs
                    remap[i] = len(self.verts)
                    self.verts.append((x + dx, v[1] + dy, z + dz, nx, v[4], nz) + tuple(v[6:]))
            self.surf(k).extend(remap[i] for i in idx)
            del base

    def bbox(self, idx):
        xs = [self.verts[i][0] for i in idx]
        ys = [self.verts[i][1] for i in idx]
        zs = [self.verts[i][2] for i in idx]
        return (min(xs), min(ys), min(zs), max(xs), max(ys), max(zs))


class Node:
    def __init__(self, name, mesh=None, pos=(0, 0, 0), rot=(0, 0, 0), parent=None):
        self.name = name
        self.mesh = mesh
        self.pos = pos
        self.rot = rot
        self.parent = parent
        self.env = {}             # channel index -> [(time, value)]


class Scene:
    """hour: the light of that hour for a background or a scene of its own;
    None for a main scene drawn under a background's light."""

    def __init__(self, name, hour=None):
        self.name = name
        self.hour = hour
        self.nodes = []
        self.camera = Node('')
        self.sequence = False

    def node(self, name, mesh=None, pos=(0, 0, 0), rot=(0, 0, 0), parent=None):
        n = Node(name, mesh, pos, rot, parent)
        self.nodes.append(n)
        return n

    def look(self, times, frm, to):
        """Camera keys: at each time the camera stands at frm and looks at to."""
        for i, t in enumerate(times):
            h, pitch = aim(frm[i], to[i])
            for ch, v in zip(range(6), (frm[i][0], frm[i][1], frm[i][2], h, pitch, 0.0)):
                self.camera.env.setdefault(ch, []).append((t, v))

    def light_setup(self):
        """(ambient, light colour, heading, pitch) of the scene's own light."""
        if self.hour is None:
            amb, col, (hd, el) = INTERIOR_LIGHT
        else:
            amb, col, (hd, el), _ = HOURS[self.hour]
        return amb, col, hd, el


def aim(frm, to):
    dx, dy, dz = to[0] - frm[0], to[1] - frm[1], to[2] - frm[2]
    return math.atan2(dx, dz), math.atan2(-dy, math.hypot(dx, dz))
