#!/usr/bin/env python3
"""Writes the cut-scenes: one binary data file per scene class (szene_*.mem,
into the game folder) and the C++ scene classes that know their offsets
(scenes_generated.h/.cpp, into the build tree).

Usage: make_scenes.py <game dir> <source dir>

Every scene is built from a handful of primitives (boxes, cylinders, planes)
with flat colours in the office and map palette; roads, depots, sites and homes
are laid out by a short function each. Scenes of one family that differ only by
the hour share their layout and take their colours from the light of the hour.
"""

import math
import os
import struct
import sys

# ------------------------------------------------------------------ palette

PAL = {
    'asphalt': (88, 92, 98), 'marking': (235, 235, 225), 'grass': (104, 150, 84),
    'field': (176, 168, 96), 'trunk': (110, 80, 52), 'leaves': (62, 118, 58),
    'rail': (170, 172, 176), 'concrete': (178, 176, 170), 'hall': (196, 204, 212),
    'roof': (120, 126, 136), 'brick': (168, 92, 70), 'plaster': (232, 226, 210),
    'tile': (150, 70, 56), 'glass': (150, 190, 220), 'wood': (150, 108, 70),
    'tyre': (34, 34, 36), 'chrome': (200, 204, 210), 'cab_blue': (38, 84, 150),
    'cab_red': (170, 40, 36), 'cab_white': (236, 236, 232), 'box': (226, 228, 230),
    'reefer': (214, 234, 244), 'crane': (232, 176, 40), 'flatbed': (110, 110, 116),
    'dash': (44, 46, 52), 'seat': (60, 62, 70), 'police': (30, 120, 90),
    'bag': (240, 240, 240), 'water': (60, 110, 160), 'container1': (180, 60, 40),
    'container2': (40, 100, 150), 'container3': (60, 140, 80), 'plane': (238, 240, 244),
    'sand': (212, 196, 150), 'pool': (90, 180, 220), 'floor': (176, 140, 100),
    'wall': (236, 230, 218), 'carpet': (140, 40, 50), 'black': (24, 24, 26),
    'gold': (210, 170, 60), 'green_felt': (30, 110, 60), 'red': (200, 40, 40),
    'orange': (240, 130, 30), 'blue_light': (60, 120, 255), 'smoke': (150, 150, 150),
}

# Light of the hour: colour factor, ambient, light colour, sky.
HOURS = {
    1: ((1.0, 1.0, 1.0), (0.25, 0.25, 0.25), (1.0, 1.0, 1.0), (150, 196, 236)),
    2: ((1.0, 0.93, 0.82), (0.22, 0.2, 0.17), (1.0, 0.9, 0.75), (232, 190, 140)),
    3: ((0.42, 0.46, 0.62), (0.0573, 0.0667, 0.0837), (0.55, 0.6, 0.85), (30, 36, 70)),
}


def tint(c, f):
    return tuple(max(0, min(255, int(round(c[i] * f[i])))) for i in range(3))


# ------------------------------------------------------------------ geometry

class Mesh:
    """One vertex array with its surfaces (one index list per colour)."""

    def __init__(self):
        self.verts = []          # (x, y, z, nx, ny, nz, u0, v0, u1, v1)
        self.surfaces = {}       # key -> list of indices
        self.order = []

    def surf(self, key):
        if key not in self.surfaces:
            self.surfaces[key] = []
            self.order.append(key)
        return self.surfaces[key]

    def quad(self, key, a, b, c, d, n, uv=1.0):
        # a b c d clockwise seen from outside (the side the normal points to)
        base = len(self.verts)
        for p, (u, v) in zip((a, b, c, d), ((0, 0), (0, uv), (uv, uv), (uv, 0))):
            self.verts.append((p[0], p[1], p[2], n[0], n[1], n[2], u, v, u, v))
        self.surf(key).extend([base, base + 1, base + 2, base, base + 2, base + 3])

    def box(self, key, cx, cy, cz, sx, sy, sz, top=None, sides=None):
        x0, x1 = cx - sx / 2, cx + sx / 2
        y0, y1 = cy, cy + sy
        z0, z1 = cz - sz / 2, cz + sz / 2
        top = top or key + ':top'
        sides = sides or key + ':side'
        front = key
        # +Y (top): seen from above, clockwise on screen with x right, z up
        self.quad(top, (x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0), (0, 1, 0))
        self.quad(front, (x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1), (0, -1, 0))
        # -Z face, seen from -Z: x right, y up
        self.quad(front, (x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0), (0, 0, -1))
        # +Z face, seen from +Z: -x right
        self.quad(front, (x1, y0, z1), (x1, y1, z1), (x0, y1, z1), (x0, y0, z1), (0, 0, 1))
        # +X face, seen from +X: +z right
        self.quad(sides, (x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1), (1, 0, 0))
        # -X face, seen from -X: -z right
        self.quad(sides, (x0, y0, z1), (x0, y1, z1), (x0, y1, z0), (x0, y0, z0), (-1, 0, 0))

    def cylinder_x(self, key, cx, cy, cz, r, w, n=10):
        # a wheel: axis along X
        x0, x1 = cx - w / 2, cx + w / 2
        pts = [(cy + r * math.sin(2 * math.pi * i / n), cz + r * math.cos(2 * math.pi * i / n))
               for i in range(n)]
        for i in range(n):
            (y0, z0), (y1, z1) = pts[i], pts[(i + 1) % n]
            ny, nz = (y0 + y1) / 2 - cy, (z0 + z1) / 2 - cz
            self.quad(key, (x0, y0, z0), (x1, y0, z0), (x1, y1, z1), (x0, y1, z1), (0, ny, nz))
        base = len(self.verts)
        for x, side in ((x1, 1), (x0, -1)):
            c = len(self.verts)
            self.verts.append((x, cy, cz, side, 0, 0, 0.5, 0.5, 0.5, 0.5))
            for (y, z) in pts:
                self.verts.append((x, y, z, side, 0, 0, 0.5, 0.5, 0.5, 0.5))
            idx = self.surf(key + ':hub')
            for i in range(n):
                a, b = c + 1 + i, c + 1 + (i + 1) % n
                idx.extend([c, b, a] if side > 0 else [c, a, b])
        del base

    def plane(self, key, cx, cy, cz, sx, sz, uv=1.0):
        x0, x1 = cx - sx / 2, cx + sx / 2
        z0, z1 = cz - sz / 2, cz + sz / 2
        self.quad(key, (x0, cy, z0), (x0, cy, z1), (x1, cy, z1), (x1, cy, z0), (0, 1, 0), uv)

    def billboard(self, key, cx, cy, cz, sx, sy):
        # two crossed quads, both sides, for glow and smoke
        for ang in (0.0, math.pi / 2):
            dx, dz = math.cos(ang) * sx / 2, math.sin(ang) * sx / 2
            a, b = (cx - dx, cy, cz - dz), (cx - dx, cy + sy, cz - dz)
            c, d = (cx + dx, cy + sy, cz + dz), (cx + dx, cy, cz + dz)
            self.quad(key, a, b, c, d, (0, 0, -1))
            self.quad(key, d, c, b, a, (0, 0, 1))

    def bbox(self, idx):
        xs = [self.verts[i][0] for i in idx]
        ys = [self.verts[i][1] for i in idx]
        zs = [self.verts[i][2] for i in idx]
        return (min(xs), min(ys), min(zs), max(xs), max(ys), max(zs))


# Face shades by surface kind: light falls from above and the left.
SHADE = {'top': 1.0, 'side': 0.72, 'hub': 0.6, '': 0.86}


class Node:
    def __init__(self, name, mesh=None, pos=(0, 0, 0), rot=(0, 0, 0), parent=None):
        self.name = name
        self.mesh = mesh
        self.pos = pos
        self.rot = rot
        self.parent = parent
        self.env = {}             # channel index -> [(time, value)]
        self.visible = True


class Scene:
    def __init__(self, name, hour=1):
        self.name = name
        self.hour = hour
        self.nodes = []
        self.colours = {}        # surface key prefix -> rgb
        self.textures = []       # (key, w, h, format)
        self.tex_of = {}         # colour name -> texture index
        self.additive = set()
        self.transparent = set()
        self.camera = Node('')
        self.sequence = False
        self.seq_colour = None

    def node(self, name, mesh=None, pos=(0, 0, 0), rot=(0, 0, 0), parent=None):
        n = Node(name, mesh, pos, rot, parent)
        self.nodes.append(n)
        return n

    def look(self, times, frm, to):
        """Camera keys: at each time the camera stands at frm and looks at to."""
        for i, t in enumerate(times):
            p, q = frm[i], to[i]
            dx, dy, dz = q[0] - p[0], q[1] - p[1], q[2] - p[2]
            h = math.atan2(dx, dz)
            pitch = math.atan2(-dy, math.hypot(dx, dz))
            for ch, v in zip(range(6), (p[0], p[1], p[2], h, pitch, 0.0)):
                self.camera.env.setdefault(ch, []).append((t, v))


def env_for(node, ch, base):
    return node.env.get(ch)


# ------------------------------------------------------------------ textures

def level_sizes(w, h, levels):
    for _ in range(levels):
        yield max(w, 1), max(h, 1)
        w >>= 1
        h >>= 1


def full_levels(w, h):
    m, n = max(w, h), 0
    while m:
        n += 1
        m >>= 1
    return n


def pattern_texel(kind, x, y, w, h, frame=0):
    """Light grey patterns that the surface colour multiplies."""
    r = ((x * 73856093) ^ (y * 19349663) ^ (frame * 83492791)) & 0xffff
    noise = (r % 29) - 14
    if kind == 'noise':
        v = 228 + noise
        return (v, v, v, 255)
    if kind == 'lines':
        v = 240 if (y * 8 // h) % 2 == 0 else 205
        return (v + noise // 2, v + noise // 2, v + noise // 2, 255)
    if kind == 'window':
        # panes with transparent gaps: the alpha-blended surface
        edge = (x % (w // 4) < 2) or (y % (h // 4) < 2)
        return (255, 255, 255, 255) if edge else (200, 220, 240, 120)
    if kind == 'glow':
        cx, cy = (x + 0.5) / w - 0.5, (y + 0.5) / h - 0.5
        d = max(0.0, 1.0 - 2.0 * math.hypot(cx, cy))
        v = int(255 * d * d)
        return (v, v, v, v)
    if kind == 'blink':
        on = frame in (0, 1, 2)
        v = 255 if on else 40
        return (v, v, v, 255)
    return (255, 255, 255, 255)


def downsample(pix, w, h):
    nw, nh = max(w >> 1, 1), max(h >> 1, 1)
    out = []
    for y in range(nh):
        for x in range(nw):
            acc = [0, 0, 0, 0]
            cnt = 0
            for dy in (0, 1):
                for dx in (0, 1):
                    sx, sy = min(2 * x + dx, w - 1), min(2 * y + dy, h - 1)
                    p = pix[sy * w + sx]
                    for k in range(4):
                        acc[k] += p[k]
                    cnt += 1
            out.append(tuple(a // cnt for a in acc))
    return out, nw, nh


def rgb565(p):
    return ((p[0] >> 3) << 11) | ((p[1] >> 2) << 5) | (p[2] >> 3)


def unpack565(c):
    r, g, b = (c >> 11) & 31, (c >> 5) & 63, c & 31
    return ((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2))


def dxt_colour_block(block):
    lo = min(block, key=lambda p: p[0] + p[1] + p[2])
    hi = max(block, key=lambda p: p[0] + p[1] + p[2])
    c0, c1 = rgb565(hi), rgb565(lo)
    if c0 < c1:
        c0, c1 = c1, c0
    if c0 == c1:
        return struct.pack('<HHI', c0, c1, 0)
    p0, p1 = unpack565(c0), unpack565(c1)
    pal = [p0, p1, tuple((2 * a + b) // 3 for a, b in zip(p0, p1)),
           tuple((a + 2 * b) // 3 for a, b in zip(p0, p1))]
    bits = 0
    for i, p in enumerate(block):
        best = min(range(4), key=lambda k: sum((p[j] - pal[k][j]) ** 2 for j in range(3)))
        bits |= best << (2 * i)
    return struct.pack('<HHI', c0, c1, bits)


def encode_level(pix, w, h, fmt):
    if fmt == 0:
        return b''.join(bytes(p) for p in pix)
    out = bytearray()
    for by in range(0, max(h, 1), 4):
        for bx in range(0, max(w, 1), 4):
            block = [pix[min(by + j, h - 1) * w + min(bx + i, w - 1)]
                     for j in range(4) for i in range(4)]
            if fmt == 2:
                alpha = 0
                for i, p in enumerate(block):
                    alpha |= (p[3] >> 4) << (4 * i)
                out += struct.pack('<Q', alpha)
            out += dxt_colour_block(block)
    return bytes(out)


_chain_cache = {}


def texture_chain(kind, w, h, fmt, frame=0):
    key = (kind, w, h, fmt, frame)
    if key in _chain_cache:
        return _chain_cache[key]
    pix = [pattern_texel(kind, x, y, w, h, frame) for y in range(h) for x in range(w)]
    out = bytearray()
    cw, ch = w, h
    for _ in range(full_levels(w, h)):
        out += encode_level(pix, cw, ch, fmt)
        pix, cw, ch = downsample(pix, cw, ch)
    _chain_cache[key] = bytes(out)
    return _chain_cache[key]


# Texture of a surface, by the surface's colour name.
TEX_OF = {
    'asphalt': ('noise', 64, 64, 1), 'grass': ('noise', 64, 64, 1), 'field': ('lines', 64, 64, 1),
    'concrete': ('noise', 64, 64, 0), 'hall': ('lines', 64, 32, 0), 'brick': ('lines', 32, 32, 1),
    'glass': ('window', 64, 64, 2), 'floor': ('lines', 64, 64, 1), 'water': ('noise', 32, 32, 0),
    'glow': ('glow', 32, 32, 0), 'smoke': ('glow', 32, 32, 2),
}
ADDITIVE = {'glow', 'blue_light', 'smoke'}


# ------------------------------------------------------------------ model kit

def wheels(m, zs, w=2.3, r=0.5):
    for z in zs:
        m.cylinder_x('tyre', -w / 2 + 0.2, r, z, r, 0.4)
        m.cylinder_x('tyre', w / 2 - 0.2, r, z, r, 0.4)


def tractor(cab, euro5=False, low=False, body=None, length=6.0):
    """A tractor or solo truck, front towards +Z, origin at the ground centre."""
    m = Mesh()
    m.box('chrome' if euro5 else 'dash', 0, 0.5, 0, 2.3, 0.5, length)          # chassis
    m.box(cab, 0, 1.0, length / 2 - 1.1, 2.45, 2.6 if euro5 else 2.3, 2.2)      # cab
    m.box('glass', 0, 2.2 if euro5 else 2.0, length / 2 - 0.0, 2.2, 0.9, 0.05)  # windscreen
    m.box('black', 0, 0.6, length / 2 + 0.02, 2.4, 0.4, 0.1)                   # bumper
    if body:
        m.box(body, 0, 1.1, -0.8, 2.5, 2.6, length - 2.8)
        if body == 'reefer':
            m.box('chrome', 0, 2.4, 0.6, 1.6, 0.6, 0.3)
    elif not low:
        m.box('chrome', 0, 1.0, -1.5, 1.6, 0.1, 1.6)                              # fifth wheel
    wheels(m, [length / 2 - 1.3, -length / 2 + 1.2] + ([-length / 2 + 2.4] if length > 7 else []))
    return m


def semitrailer(body, low=False, crane=False, length=13.0):
    m = Mesh()
    if low:
        m.box('flatbed', 0, 0.6, 0, 2.5, 0.3, length)
        m.box('flatbed', 0, 0.9, length / 2 - 1.0, 2.5, 0.6, 2.0)
    else:
        m.box('flatbed', 0, 1.0, 0, 2.5, 0.3, length)
    if body in ('box', 'reefer'):
        m.box(body, 0, 1.3, 0, 2.55, 2.7, length - 0.4)
        if body == 'reefer':
            m.box('chrome', 0, 1.9, length / 2 - 0.1, 1.8, 1.2, 0.3)
    if crane:
        m.box('crane', 0, 1.3, length / 2 - 0.8, 0.6, 2.0, 0.6)
        m.box('crane', 0, 3.1, length / 2 - 3.0, 0.35, 0.35, 4.6)
    wheels(m, [-length / 2 + 1.0, -length / 2 + 2.4, -length / 2 + 3.8])
    return m


def trailer(body, length=7.5):
    m = Mesh()
    m.box('flatbed', 0, 1.0, 0, 2.5, 0.3, length)
    m.box(body, 0, 1.3, 0, 2.55, 2.6, length - 0.3)
    m.box('dash', 0, 0.8, length / 2 + 0.8, 0.2, 0.2, 1.6)
    wheels(m, [length / 2 - 1.2, -length / 2 + 1.2])
    return m


def car(colour):
    m = Mesh()
    m.box(colour, 0, 0.35, 0, 1.8, 0.7, 4.3)
    m.box(colour, 0, 1.05, -0.3, 1.6, 0.55, 2.2, top=colour + ':top')
    m.box('glass', 0, 1.1, 0.82, 1.5, 0.45, 0.05)
    for z in (1.3, -1.3):
        m.cylinder_x('tyre', -0.8, 0.33, z, 0.33, 0.25, 8)
        m.cylinder_x('tyre', 0.8, 0.33, z, 0.33, 0.25, 8)
    return m


def tree(h=6.0):
    m = Mesh()
    m.box('trunk', 0, 0, 0, 0.4, h * 0.45, 0.4)
    m.box('leaves', 0, h * 0.35, 0, 2.6, h * 0.65, 2.6)
    return m


def building(colour, sx, sy, sz, roof='roof', windows=True):
    m = Mesh()
    m.box(colour, 0, 0, 0, sx, sy, sz)
    m.box(roof, 0, sy, 0, sx + 0.4, 0.4, sz + 0.4)
    if windows:
        for i in range(int(sx // 4)):
            m.box('glass', -sx / 2 + 2 + i * 4, sy * 0.45, -sz / 2 - 0.03, 1.6, 1.2, 0.05)
    return m


def house_mesh(stage_size):
    m = Mesh()
    w, d, h = 8 + 2 * stage_size, 8 + stage_size, 5 + stage_size
    m.box('plaster', 0, 0, 0, w, h, d)
    m.box('tile', 0, h, 0, w + 0.6, 1.6 + stage_size * 0.4, d + 0.6)
    m.box('wood', 1.2, 0, -d / 2 - 0.03, 1.1, 2.2, 0.05)
    for x in (-w / 2 + 1.5, w / 2 - 1.5):
        m.box('glass', x, 1.2, -d / 2 - 0.04, 1.4, 1.2, 0.05)
        m.box('glass', x, 3.4, -d / 2 - 0.04, 1.4, 1.2, 0.05)
    return m


# Driving and parked layers of the fleet's vehicle models.
SATTEL = [
    ('01_zugmaschine_euro4_normal', 't', False, False), ('02_zugmaschine_euro4_tieflader', 't', False, True),
    ('03_zugmaschine_euro5_normal', 't', True, False), ('04_zugmaschine_euro5_tieflader', 't', True, True),
]
SATTEL_TRAILERS = [
    ('05_auflieger_normal', 'box', False, False), ('06_auflieger_kuehlung', 'reefer', False, False),
    ('07_auflieger_stapler', 'box', False, False), ('08_auflieger_stapler_kuehlung', 'reefer', False, False),
    ('09_auflieger_kran', 'flat', False, True), ('10_auflieger_kran_kuehlung', 'reefer', False, True),
    ('11_tieflader_normal', 'flat', True, False), ('12_tieflader_kuehlung', 'reefer', True, False),
    ('13_tieflader_kran', 'flat', True, True), ('14_tieflader_kran_kuehlung', 'reefer', True, True),
]
GLIEDER_TRUCKS = [('01_zugmaschine_euro4_normal', 'box', False), ('03_zugmaschine_euro5_normal', 'box', True),
                  ('02_zugmaschine_euro4_kuehlung', 'reefer', False),
                  ('04_zugmaschine_euro5_kuehlung', 'reefer', True)]
GLIEDER_TRAILERS = [('05_anhaenger_normal', 'box'), ('07_anhaenger_stapler', 'box'),
                    ('06_anhaenger_kuehlung', 'reefer'), ('08_anhaenger_kuehlung_stapler', 'reefer')]
VERTEILER = ['01_28t_euro4_normal', '05_35t_euro4_normal', '09_75t_euro4_normal', '03_28t_euro5_normal',
             '07_35t_euro5_normal', '11_75t_euro5_normal', '02_28t_euro4_kuehlung',
             '06_35t_euro4_kuehlung', '10_75t_euro4_kuehlung', '04_28t_euro5_kuehlung',
             '08_35t_euro5_kuehlung', '12_75t_euro5_kuehlung']
CABS = ['cab_blue', 'cab_red', 'cab_white']


def vehicle_models():
    """(layer stem, mesh, kind): kind 't' tractor, 'a' semi-trailer, 'g' truck, 'h' trailer, 'v' solo."""
    out = []
    for i, (stem, _, e5, low) in enumerate(SATTEL):
        out.append(('sattelzug_dynamic_' + stem, tractor(CABS[i % 3], e5, low), 't'))
    for stem, body, low, crane in SATTEL_TRAILERS:
        out.append(('sattelzug_dynamic_' + stem, semitrailer(body if body != 'flat' else None, low, crane), 'a'))
    for stem, body, e5 in GLIEDER_TRUCKS:
        out.append(('gliederzug_dynamic_' + stem, tractor('cab_white' if e5 else 'cab_blue', e5, body=body, length=9.0), 'g'))
    for stem, body in GLIEDER_TRAILERS:
        out.append(('gliederzug_dynamic_' + stem, trailer(body), 'h'))
    for i, stem in enumerate(VERTEILER):
        size = {'28t': 6.5, '35t': 7.5, '75t': 8.5}[stem[3:6]]
        body = 'reefer' if 'kuehlung' in stem else 'box'
        out.append(('verteiler_dynamic_' + stem, tractor(CABS[(i + 1) % 3], 'euro5' in stem, body=body, length=size), 'v'))
    return out


_MODELS = None


def models():
    global _MODELS
    if _MODELS is None:
        _MODELS = vehicle_models()
    return _MODELS


# Where a model rides behind the front of the road train.
OFFSET = {'t': 0.0, 'g': -1.5, 'v': 0.0, 'a': -8.5, 'h': -11.0}


def add_driving_layers(s, base_z, speed, duration, x=0.0):
    for stem, mesh, kind in models():
        n = s.node('3dobjects_verhicles_%s_layer0' % stem, mesh, (x, 0, base_z + OFFSET[kind]))
        if speed:
            n.env[2] = [(0.0, base_z + OFFSET[kind]), (duration, base_z + OFFSET[kind] + speed * duration)]


PARKED_STEM = {
    '05_auflieger_normal': '15_stand_auflieger_normal', '06_auflieger_kuehlung': '16_stand_auflieger_kuehlung',
    '07_auflieger_stapler': '17_stand_auflieger_stapler',
    '08_auflieger_stapler_kuehlung': '18_stand_auflieger_stapler_kuehlung',
    '09_auflieger_kran': '19_stand_auflieger_kran', '10_auflieger_kran_kuehlung': '20_stand_auflieger_kran_kuehlung',
    '11_tieflader_normal': '21_stand_tieflader_normal', '12_tieflader_kuehlung': '22_stand_tieflader_kuehlung',
    '13_tieflader_kran': '23_stand_tieflader_kran', '14_tieflader_kran_kuehlung': '24_stand_tieflader_kran_kuehlung',
}


def add_parked_layers(s):
    i = 0
    for stem, mesh, kind in models():
        if stem.startswith('sattelzug_dynamic_'):
            short = stem[len('sattelzug_dynamic_'):]
            stem = 'sattelzug_dynamic_' + PARKED_STEM.get(short, short)
        for copy in (0, 1):
            col, row = i % 17, i // 17
            # bays side by side, noses towards the hall
            x = -40 + col * 5.0
            z = 10 + row * 18.0
            n = s.node('3dobjects_verhicles_%s_layer0[%d]' % (stem, copy), mesh, (x, 0, z), (math.pi, 0, 0))
            i += 1


# ------------------------------------------------------------------ layouts

def ground(s, colour='grass', size=600):
    m = Mesh()
    m.plane(colour, 0, -0.02, 0, size, size, 24)
    s.node('3dobjects_scenes_gelaende_boden_layer0', m)


def sky(s):
    m = Mesh()
    r = 900
    # a box seen from inside: its faces wound for the inside
    for (a, b, c, d) in [((-r, -50, r), (-r, r, r), (r, r, r), (r, -50, r)),
                         ((r, -50, -r), (r, r, -r), (-r, r, -r), (-r, -50, -r)),
                         ((r, -50, r), (r, r, r), (r, r, -r), (r, -50, -r)),
                         ((-r, -50, -r), (-r, r, -r), (-r, r, r), (-r, -50, r)),
                         ((-r, r, r), (-r, r, -r), (r, r, -r), (r, r, r))]:
        m.quad('sky', a, b, c, d, (0, -1, 0))
    s.node('3dobjects_scenes_himmel_skydome_layer0', m)


def road(s, variant, length=1200):
    m = Mesh()
    width = 8.0 if variant == 'a' else 16.0
    m.plane('asphalt', 0, 0.0, 0, width, length, 60)
    for z in range(-length // 2, length // 2, 12):
        if variant == 'a':
            m.plane('marking', 0, 0.01, z, 0.15, 5)
        else:
            m.plane('marking', 0, 0.01, z, 0.15, 5)
            m.plane('marking', -width / 2 + 0.4, 0.01, z, 0.2, 12)
            m.plane('marking', width / 2 - 0.4, 0.01, z, 0.2, 12)
    s.node('3dobjects_scenes_strasse_fahrbahn_layer0', m)
    side = Mesh()
    if variant == 'a':
        side.plane('field', -60, 0.0, 0, 100, length, 40)
        side.plane('field', 60, 0.0, 0, 100, length, 40)
    else:
        for x in (-width / 2 - 1.0, width / 2 + 1.0):
            side.box('chrome', x, 0.5, 0, 0.2, 0.3, length)
        side.box('concrete', -width / 2 - 12, 0, 0, 1.0, 4.0, length)
    s.node('3dobjects_scenes_strasse_randstreifen_layer0', side)
    t = tree()
    k = 0
    for z in range(-length // 2, length // 2, 40):
        for x in ((-width / 2 - 6, width / 2 + 6) if variant == 'a' else (width / 2 + 8,)):
            s.node('3dobjects_scenes_strasse_baum_layer0[%d]' % k, t, (x + (k % 3), 0, z + (k * 7) % 13))
            k += 1


def roadside_bg(name, hour, variant, extra=None):
    s = Scene(name, hour)
    sky(s)
    ground(s)
    road(s, variant)
    hills = Mesh()
    for i in range(8):
        hills.box('leaves', -400 + i * 110, -5, 500, 120, 40 + (i * 17) % 30, 40)
    s.node('3dobjects_scenes_landschaft_huegel_layer0', hills)
    if extra:
        extra(s)
    return s


def cars_ahead(s, count, speed, duration, lane_x=-2.0):
    colours = ['red', 'cab_blue', 'cab_white', 'orange', 'police', 'gold']
    k = 0
    for i in range(count):
        m = car(colours[i % len(colours)])
        z0 = 14 + i * 9.0
        n = s.node('3dobjects_verhicles_pkw_stau_%02d_layer0' % (i + 1), m, (lane_x, 0, z0))
        if speed:
            n.env[2] = [(0.0, z0), (duration, z0 + speed * duration)]
        k += 1


def cockpit_main(name, duration, speed, verteiler, jam=0, sequence=False):
    s = Scene(name)
    cab = Mesh()
    cab.box('dash', 0, 1.4, 0.9, 2.3, 0.5, 0.7)                 # dashboard
    cab.box('seat', 0.55, 0.8, -0.4, 0.7, 0.9, 0.7)             # seat
    cab.cylinder_x('black', -0.55, 2.0, 0.55, 0.22, 0.06, 12)   # steering wheel
    for x in (-1.15, 1.15):
        cab.box('cab_blue' if not verteiler else 'cab_white', x, 1.4, 1.2, 0.12, 1.6, 0.12)  # pillars
    cab.box('cab_blue' if not verteiler else 'cab_white', 0, 3.0, 1.0, 2.4, 0.15, 1.2)      # roof edge
    cab.box('cab_blue' if not verteiler else 'cab_white', 0, 0.2, 1.2, 2.4, 1.2, 0.1)       # below the screen
    cabnode = s.node('3dobjects_verhicles_cockpit_zugmaschine_layer0', cab, (1.8, 0, 0))
    cabnode.env[2] = [(0.0, -200.0), (duration, -200.0 + speed * duration)]
    hood = Mesh()
    hood.box('chrome' if verteiler else 'dash', 0, 0.8, 1.8, 2.3, 0.3, 0.6)
    s.node('3dobjects_verhicles_cockpit_motorhaube_layer0', hood, (0, 0, 0.6), parent=cabnode)
    if sequence:
        lamp = Mesh()
        lamp.box('blink', -0.3, 1.92, 0.9, 0.12, 0.04, 0.12)
        s.node('3dobjects_verhicles_cockpit_blinker_layer0', lamp, (0, 0, 0), parent=cabnode)
        s.sequence = True
    if jam:
        cars_ahead(s, jam, speed, duration, lane_x=1.8)
    else:
        oncoming = car('cab_red')
        n = s.node('3dobjects_verhicles_pkw_gegenverkehr_layer0', oncoming, (-2.0, 0, 200), (math.pi, 0, 0))
        n.env[2] = [(0.0, 300.0), (duration, 300.0 - 25 * duration)]
    # camera sits in the cab, a child of it
    s.camera.parent = cabnode
    s.camera.pos = (0.55, 2.35, -0.2)
    s.camera.rot = (0, 0.08, 0)
    return s


def chase_main(name, duration, speed, kind):
    s = Scene(name)
    add_driving_layers(s, 0.0, speed, duration, x=2.0)
    end = speed * duration
    if kind == 'check':
        v = car('police' if '07' in name else 'bag')
        s.node('3dobjects_verhicles_kontrolle_fahrzeug_layer0', v, (5.5, 0, 8.0 + end))
        blue = Mesh()
        blue.billboard('blue_light', 0, 1.5, 0, 0.6, 0.6)
        s.node('3dobjects_verhicles_kontrolle_blaulicht_layer0', blue, (5.5, 0, 8.0 + end))
        officer = Mesh()
        officer.box('police', 0, 0, 0, 0.5, 1.8, 0.35)
        s.node('3dobjects_figuren_kontrolleur_layer0', officer, (4.8, 0, 4.0 + end))
    if kind in ('tyre', 'engine'):
        tri = Mesh()
        tri.box('red', 0, 0, 0, 0.6, 0.6, 0.05)
        s.node('3dobjects_scenes_warndreieck_layer0', tri, (2.0, 0, -40.0))
        if kind == 'engine':
            smoke = Mesh()
            smoke.billboard('smoke', 0, 2.5, 0, 3.0, 4.0)
            sm = s.node('3dobjects_scenes_rauch_layer0', smoke, (2.0, 0, 4.0))
            sm.env[7] = [(0.0, 0.6), (duration / 2, 1.4), (duration, 0.8)]
            s.sequence = True
            lamp = Mesh()
            lamp.box('blink', 0, 1.2, 0, 0.3, 0.2, 0.2)
            s.node('3dobjects_verhicles_warnblinker_layer0', lamp, (3.2, 0, 3.0))
        else:
            s.sequence = True
            lamp = Mesh()
            lamp.box('blink', 0, 1.2, 0, 0.3, 0.2, 0.2)
            s.node('3dobjects_verhicles_warnblinker_layer0', lamp, (3.2, 0, 3.0))
    variant = int(name[-1])
    side = (-14.0, 12.0, 18.0)[variant - 1]
    t = [0.0, duration / 2, duration]
    s.look(t, [(side, 4.0, -22.0), (side * 0.6, 3.0, end / 2 - 10), (side * 0.5, 6.0, end + 24.0)],
           [(2.0, 1.5, 0.0), (2.0, 1.5, end / 2), (2.0, 1.5, end)])
    return s


def site_bg(name, kind):
    s = Scene(name)
    sky(s)
    ground(s, 'concrete' if kind != 'customer' else 'grass')
    yard = Mesh()
    yard.plane('asphalt', 0, 0.0, 0, 120, 120, 10)
    s.node('3dobjects_scenes_gelaende_hof_layer0', yard)
    if kind == 'airport':
        s.node('3dobjects_scenes_flughafen_terminal_layer0', building('hall', 80, 14, 30), (0, 0, 60))
        s.node('3dobjects_scenes_flughafen_tower_layer0', building('concrete', 6, 34, 6, windows=False), (50, 0, 50))
        apron = Mesh()
        apron.plane('concrete', 0, 0.01, 0, 300, 60, 10)
        s.node('3dobjects_scenes_flughafen_vorfeld_layer0', apron, (0, 0, 110))
    elif kind == 'station':
        s.node('3dobjects_scenes_bahnhof_halle_layer0', building('brick', 70, 10, 24), (0, 0, 50))
        rails = Mesh()
        for x in (-6, 6):
            rails.box('rail', x - 0.7, 0, 0, 0.1, 0.15, 400)
            rails.box('rail', x + 0.7, 0, 0, 0.1, 0.15, 400)
        s.node('3dobjects_scenes_bahnhof_gleise_layer0', rails, (-30, 0, 0))
    elif kind == 'port':
        water = Mesh()
        water.plane('water', 0, -0.5, 0, 600, 200, 20)
        s.node('3dobjects_scenes_hafen_wasser_layer0', water, (0, 0, 140))
        stack = Mesh()
        for i in range(24):
            stack.box(('container1', 'container2', 'container3')[i % 3], -30 + (i % 8) * 3.0,
                      (i // 8) * 2.6, 40, 2.5, 2.55, 12)
        s.node('3dobjects_scenes_hafen_container_layer0', stack)
    else:
        s.node('3dobjects_scenes_kunde_halle_layer0', building('hall', 60, 9, 30), (0, 0, 45))
        s.node('3dobjects_scenes_kunde_buero_layer0', building('plaster', 20, 8, 12), (-45, 0, 40))
    for i in range(6):
        s.node('3dobjects_scenes_gelaende_baum_layer0[%d]' % i, tree(), (-70 + i * 28, 0, -40))
    return s


def site_main(name, kind, duration):
    s = Scene(name)
    add_driving_layers(s, 0.0, 0.0, duration, x=0.0)
    if kind == 'airport':
        plane = Mesh()
        plane.box('plane', 0, 2.0, 0, 4.0, 4.0, 36)
        plane.box('plane', 0, 3.0, 2, 34, 0.5, 6)
        plane.box('plane', 0, 5.0, -16, 1.0, 6.0, 4)
        n = s.node('3dobjects_scenes_flughafen_flugzeug_layer0', plane, (-40, 0, 110), (math.pi / 2, 0, 0))
        n.env[0] = [(0.0, -120.0), (duration, 140.0)]
    elif kind == 'port':
        crane = Mesh()
        crane.box('crane', -6, 0, 0, 1.2, 30, 1.2)
        crane.box('crane', 6, 0, 0, 1.2, 30, 1.2)
        crane.box('crane', 0, 30, 10, 14, 2, 50)
        n = s.node('3dobjects_scenes_hafen_kran_layer0', crane, (20, 0, 60))
        n.env[0] = [(0.0, 20.0), (duration, -10.0)]
    elif kind == 'station':
        wagon = Mesh()
        for i in range(6):
            wagon.box(('container1', 'container2', 'container3')[i % 3], 0, 0.9, i * 16.0, 2.8, 3.0, 15)
        n = s.node('3dobjects_scenes_bahnhof_zug_layer0', wagon, (-36, 0, -80))
        n.env[2] = [(0.0, -160.0), (duration, 20.0)]
    fork = Mesh()
    fork.box('orange', 0, 0.3, 0, 1.2, 1.6, 2.2)
    fork.box('dash', 0, 0, 1.3, 1.0, 2.6, 0.1)
    n = s.node('3dobjects_scenes_gabelstapler_layer0', fork, (-6, 0, -6))
    n.env[0] = [(0.0, -6.0), (duration / 2, -3.2), (duration, -6.0)]
    n.env[3] = [(0.0, 0.0), (duration / 2, 0.6), (duration, 0.0)]
    t = [0.0, duration / 2, duration]
    s.look(t, [(-22.0, 6.0, -18.0), (-16.0, 9.0, 20.0), (14.0, 12.0, 26.0)],
           [(0.0, 1.5, -4.0), (0.0, 1.5, 0.0), (0.0, 2.0, 8.0)])
    return s


def depot_bg(name, size):
    s = Scene(name)
    sky(s)
    ground(s)
    yard = Mesh()
    yard.plane('asphalt', 0, 0.0, 30, 110, 90, 10)
    for i in range(18):
        yard.plane('marking', -42.5 + i * 5.0, 0.01, 14, 0.15, 9)
        yard.plane('marking', -42.5 + i * 5.0, 0.01, 32, 0.15, 9)
    s.node('3dobjects_scenes_depot_hof_layer0', yard)
    hall_w = (40, 60, 90)[size]
    s.node('3dobjects_scenes_depot_lagerhalle_layer0', building('hall', hall_w, 10 + 2 * size, 30), (0, 0, 70))
    s.node('3dobjects_scenes_depot_buero_layer0', building('plaster', 16, 7 + 3 * size, 10), (-hall_w / 2 - 12, 0, 60))
    sign = Mesh()
    sign.box('cab_blue', 0, 0, 0, 0.3, 6, 0.3)
    sign.box('cab_blue', 0, 6, 0, 4, 2, 0.3)
    s.node('3dobjects_scenes_depot_schild_layer0', sign, (-hall_w / 2 - 2, 0, 2))
    for i in range(5):
        s.node('3dobjects_scenes_depot_baum_layer0[%d]' % i, tree(), (-60 + i * 30, 0, -20))
    return s


def depot_main(name, duration):
    s = Scene(name)
    add_parked_layers(s)
    fork = Mesh()
    fork.box('orange', 0, 0.3, 0, 1.2, 1.6, 2.2)
    n = s.node('3dobjects_scenes_depot_gabelstapler_layer0', fork, (-20, 0, 52))
    n.env[0] = [(0.0, -20.0), (duration, 20.0)]
    t = [0.0, duration / 2, duration]
    s.look(t, [(-50.0, 14.0, -25.0), (0.0, 18.0, -32.0), (50.0, 14.0, -25.0)],
           [(-10.0, 0.0, 30.0), (0.0, 0.0, 30.0), (10.0, 0.0, 30.0)])
    return s


CAR_COLOURS = ['red', 'cab_blue', 'cab_white', 'black', 'gold', 'police', 'orange', 'chrome']


def home_main(name, duration, house):
    s = Scene(name)
    drive_x = {1: 6.0, 2: 9.0, 3: 12.0}[house]
    for model in range(1, 16):
        for colour in range(1, 9):
            m = car(CAR_COLOURS[colour - 1])
            s.node('3dobjects_verhicles_pkw_dynamic_%02d_farbe%02d_layer0' % (model, colour), m, (drive_x, 0, -6.0))
    t = [0.0, duration / 2, duration]
    s.look(t, [(-18.0, 4.0, -26.0), (0.0, 5.0, -30.0), (20.0, 6.0, -24.0)],
           [(0.0, 2.5, 0.0), (2.0, 2.5, 0.0), (4.0, 2.5, 0.0)])
    return s


OUT_ITEMS = {
    2: [('01', 'carport'), ('02', 'gartengrill'), ('03', 'gartenhaus'), ('04', 'gartenlampen'),
        ('05', 'rundpool'), ('06', 'spalier')],
    3: [('01', 'blumenkuebel'), ('02', 'chillout_gartenliege'), ('03', 'gartengrill'),
        ('04', 'gartenlampen_set'), ('05', 'gartenpavillon'), ('06', 'jacuzzi'), ('07', 'wandlampen_set'),
        ('08', 'terassenliege'), ('09', 'gartenpool'), ('10', 'gartenskulptur'), ('11', 'tennisanlage'),
        ('12', 'yacht')],
}


def item_mesh(word, big=1.0):
    m = Mesh()
    colour = {'pool': 'pool', 'jacuzzi': 'pool', 'yacht': 'plane', 'tennis': 'green_felt',
              'lampe': 'gold', 'grill': 'black', 'haus': 'wood', 'port': 'wood', 'spalier': 'leaves',
              'kuebel': 'tile', 'liege': 'cab_white', 'pavillon': 'cab_white', 'skulptur': 'chrome',
              'billard': 'green_felt', 'klavier': 'black', 'fluegel': 'black', 'teppich': 'carpet',
              'gemaelde': 'gold', 'vase': 'container2', 'vorhaenge': 'carpet', 'tisch': 'wood',
              'globus': 'container2', 'garderobe': 'wood', 'trainer': 'dash', 'kerzen': 'gold',
              'fluter': 'chrome'}
    col = 'wood'
    for k, v in colour.items():
        if k in word:
            col = v
            break
    if 'pool' in word or 'teppich' in word or 'tennis' in word:
        m.box(col, 0, 0, 0, 4 * big, 0.08, 3 * big)
    elif 'gemaelde' in word or 'vorhaenge' in word:
        m.box(col, 0, 1.2, 0, 1.2 * big, 0.9, 0.06)
    elif 'lampe' in word or 'fluter' in word or 'kerzen' in word:
        m.box('dash', 0, 0, 0, 0.1, 1.6, 0.1)
        m.box('glow', 0, 1.6, 0, 0.4, 0.3, 0.4)
    else:
        m.box(col, 0, 0, 0, 1.4 * big, 0.9 * big, 1.0 * big)
    return m


def home_bg(name, house, stage, hour=2):
    s = Scene(name, hour)
    sky(s)
    ground(s)
    s.node('3dobjects_scenes_szene_privathaus%d_haus_layer0' % house, house_mesh(house + stage), (0, 0, 6))
    drive = Mesh()
    drive.plane('concrete', 0, 0.01, 0, 4, 20, 4)
    s.node('3dobjects_scenes_szene_privathaus%d_einfahrt_layer0' % house, drive, ({1: 6.0, 2: 9.0, 3: 12.0}[house], 0, -6))
    fence = Mesh()
    fence.box('wood', 0, 0, 0, 40, 1.0, 0.1)
    s.node('3dobjects_scenes_szene_privathaus%d_zaun_layer0' % house, fence, (0, 0, -16))
    for i in range(4):
        s.node('3dobjects_scenes_szene_privathaus%d_baum_layer0[%d]' % (house, i), tree(7), (-18 + i * 12, 0, 18))
    if house in OUT_ITEMS:
        for k, (num, word) in enumerate(OUT_ITEMS[house]):
            x = -14 + (k % 6) * 5.0
            z = -10 + (k // 6) * 6.0
            base = '3dobjects_scenes_szene_privathaus%d_stufe%d_item_outside_%s_' % (house, stage + 1, num)
            s.node(base + 'mit_' + word + '_layer0', item_mesh(word), (x, 0, z))
            empty = Mesh()
            empty.plane('grass', 0, 0.02, 0, 1.0, 1.0)
            s.node(base + 'ohne_' + word + '_layer0', empty, (x, 0, z))
    return s


IN_ITEMS = [
    ('01', 'esszimmertisch', 'yyy'), ('02', 'garderobe', 'yyy'), ('03', 'gemaelde1', 'yyy'),
    ('04', 'gemaelde2', 'yyy'), ('05', 'heimtrainer', 'yyy'), ('06', 'kerzenstaender', 'yyy'),
    ('07', 'vase', 'yyy'), ('08', 'vorhaenge', 'ynn'), ('08', 'klavier', 'nyy'), ('09', 'ming_vase', 'nyy'),
    ('10', 'teppich', 'nyy'), ('11', 'deckenfluter', 'nyy'), ('12', 'billardtisch', 'nny'),
    ('13', 'designer_liege', 'nny'), ('14', 'designer_tisch1', 'nny'), ('15', 'designer_tisch2', 'nny'),
    ('16', 'fluegel', 'nny'), ('17', 'gemaelde3', 'nny'), ('18', 'gemaelde4', 'nny'), ('19', 'globus', 'nny'),
    ('20', 'nachttischlampe', 'nny'),
]


def interior(name, house, stage, duration):
    s = Scene(name)
    w, d, h = (8 + 2 * house + 2 * (stage or 0)), (7 + house), 3.0
    room = Mesh()
    room.plane('floor', 0, 0, 0, w, d, 4)
    # walls seen from inside
    x0, x1, z0, z1 = -w / 2, w / 2, -d / 2, d / 2
    room.quad('wall', (x0, 0, z1), (x0, h, z1), (x1, h, z1), (x1, 0, z1), (0, 0, -1))
    room.quad('wall:side', (x1, 0, z1), (x1, h, z1), (x1, h, z0), (x1, 0, z0), (-1, 0, 0))
    room.quad('wall:side', (x0, 0, z0), (x0, h, z0), (x0, h, z1), (x0, 0, z1), (1, 0, 0))
    room.quad('wall', (x1, 0, z0), (x1, h, z0), (x0, h, z0), (x0, 0, z0), (0, 0, 1))
    room.quad('wall:side', (x0, h, z1), (x0, h, z0), (x1, h, z0), (x1, h, z1), (0, -1, 0))
    room.box('glass', 0, 1.0, z1 - 0.04, 2.4, 1.4, 0.05)
    sofa = Mesh()
    sofa.box('seat', 0, 0, 0, 2.4, 0.8, 0.9)
    stem = 'privathaus%d' % house + ('_stufe%d' % (stage + 1) if house < 3 else '')
    s.node('3dobjects_scenes_szene_inside_%s_raum_layer0' % stem, room)
    s.node('3dobjects_scenes_szene_inside_%s_sofa_layer0' % stem, sofa, (0, 0, -d / 2 + 1.2))
    k = 0
    for num, word, houses in IN_ITEMS:
        if houses[house - 1] != 'y':
            continue
        n = len([1 for it in IN_ITEMS if it[2][house - 1] == 'y'])
        ang = 2 * math.pi * k / n
        x, z = math.sin(ang) * (w / 2 - 1.2), math.cos(ang) * (d / 2 - 1.2)
        if 'gemaelde' in word or 'vorhaenge' in word:
            z = d / 2 - 0.1
            x = -w / 2 + 1 + k * (w - 2) / n
        s.node('3dobjects_scenes_szene_inside_%s_item_inside_%s_%s_layer0' % (stem, num, word),
               item_mesh(word, 0.7), (x, 0, z))
        k += 1
    t = [0.0, duration / 2, duration]
    s.look(t, [(-w / 2 + 0.8, 1.7, -d / 2 + 0.6), (0.0, 1.8, -d / 2 + 0.5), (w / 2 - 0.8, 1.7, -d / 2 + 0.6)],
           [(w / 4, 1.0, d / 4), (0.0, 1.0, d / 2), (-w / 4, 1.0, d / 4)])
    return s


# ------------------------------------------------------------------ catalogue

def catalogue():
    """(class name, layout key, builder) for every scene class."""
    out = []

    def add(name, key, fn):
        out.append((name, key, fn))

    for i in range(1, 9):
        add('szene_01_cars_cockpit_lkw%d' % i, 'c01l%d' % (i % 2),
            lambda n, i=i: cockpit_main(n, 40, 22.0, False, sequence=True))
    for i in range(1, 5):
        add('szene_01_cars_cockpit_verteiler%d' % i, 'c01v%d' % min(i, 3),
            lambda n: cockpit_main(n, 40, 18.0, True, sequence=True))
    jam = {'03': (2.0, 6), '04': (3.0, 5), '05': (1.2, 8)}
    for fam, (speed, cars) in jam.items():
        for kind in ('lkw', 'verteiler'):
            for i in (1, 2):
                add('szene_%s_cars_cockpit_%s%d' % (fam, kind, i), 'c%s%s' % (fam, kind),
                    lambda n, s_=speed, c_=cars, v=(kind == 'verteiler'), f=fam:
                    cockpit_main(n, 50, s_, v, jam=c_, sequence=(f == '05')))
    for fam, sets in (('01', 'ab'), ('03', 'ab'), ('04', 'ab'), ('05', 'a'), ('09', 'ab'), ('10', 'ab')):
        for v in sets:
            for h in (1, 2, 3):
                key = 'road%s%d' % (v, h) if fam in ('01', '09', '10') else 'road%s%s%d' % (fam, v, h)
                add('szene_%s%s_map_bg%02d' % (fam, v, h), key,
                    lambda n, v=v, h=h: roadside_bg(n, h, 'b' if v == 'b' else 'a'))
    for fam in ('06', '07', '08'):
        for h in (1, 2, 3):
            add('szene_%sa_map_bg%02d' % (fam, h), 'chasebg%d' % h,
                lambda n, h=h: roadside_bg(n, h, 'b'))
    for fam, kind, speed in (('06', 'drive', 14.0), ('07', 'check', 0.0), ('08', 'check', 0.0)):
        for i in (1, 2, 3):
            add('szene_%s_camera_anim%d' % (fam, i), 'chase%s%d' % (fam, i),
                lambda n, k=kind, s_=speed: chase_main(n, 50, s_, k))
    add('szene_09_camera_anim1', 'chase09', lambda n: chase_main(n, 50, 0.0, 'tyre'))
    add('szene_10_camera_anim1', 'chase10', lambda n: chase_main(n, 50, 0.0, 'engine'))
    for size, num in ((0, 12), (1, 13), (2, 14)):
        for st in 'abc':
            add('szene_%d%s_anim' % (num, st), 'depot%d' % (size // 2), lambda n: depot_main(n, 50))
            add('szene_%d%s_bg' % (num, st), 'depotbg%d%s' % (size, st),
                lambda n, s_=size: depot_bg(n, s_))
    for num, kind in ((15, 'airport'), (16, 'station'), (17, 'port'), (18, 'customer'), (19, 'customer'),
                      (20, 'customer')):
        add('szene_%d_anim' % num, 'site%d' % num, lambda n, k=kind: site_main(n, k, 50))
        add('szene_%d_bg' % num, 'sitebg%d' % num, lambda n, k=kind: site_bg(n, k))
    add('szene_21_anim', 'home1', lambda n: home_main(n, 30, 1))
    add('szene_21_bg', 'home1bg', lambda n: home_bg(n, 1, 0))
    for house in (2, 3):
        for st, letter in enumerate('abc'):
            add('szene_%d%s_anim' % (20 + house, letter), 'home%d' % house,
                lambda n, h=house: home_main(n, 30, h))
            add('szene_%d%s_bg' % (20 + house, letter), 'home%dbg%d' % (house, st),
                lambda n, h=house, s_=st: home_bg(n, h, s_))
    for st, letter in enumerate('abc'):
        add('szene_24%s' % letter, 'inside1%d' % st, lambda n, s_=st: interior(n, 1, s_, 30))
    for st, letter in enumerate('abc'):
        add('szene_25%s' % letter, 'inside2%d' % st, lambda n, s_=st: interior(n, 2, s_, 30))
    add('szene_26', 'inside3', lambda n: interior(n, 3, None, 60))
    return out


# ------------------------------------------------------------------ export

def f32(v):
    return struct.pack('<f', v)


def i32(v):
    return struct.pack('<i', v)


def channel_bytes(keys, constant):
    if not keys:
        return i32(0) + f32(constant)
    out = i32(1) + i32(len(keys))
    for t, v in keys:
        out += f32(v) + f32(t) + i32(3) + f32(0) + f32(0) + f32(0)
    return out + i32(1) + i32(1)


def node_block(node):
    base = list(node.pos) + list(node.rot) + [1.0, 1.0, 1.0]
    return b''.join(channel_bytes(node.env.get(ch), base[ch]) for ch in range(9)), bool(node.env)


def colour_of(key, scene):
    kind = key.split(':')[1] if ':' in key else ''
    name = key.split(':')[0]
    if name == 'sky':
        rgb = HOURS[scene.hour][3]
        return rgb, 1.0
    base = PAL.get(name, (255, 255, 255)) if name not in ('glow', 'blink') else (255, 236, 170)
    if name == 'blink':
        base = (255, 170, 40)
    f = HOURS[scene.hour][0]
    return tint(base, f), SHADE.get(kind, 0.86)


def export(name, key, scene, out_dir):
    chans = bytearray()
    obj_blocks, animated = [], []
    for i, n in enumerate(scene.nodes):
        obj_blocks.append(len(chans))
        blk, anim = node_block(n)
        chans += blk
        if anim:
            animated.append(i)
    cam_block = len(chans)
    chans += node_block(scene.camera)[0]
    light_block = len(chans)
    light = Node('', pos=(-300, 500, -300))
    chans += node_block(light)[0]

    # geometries, shared between instances of one layer
    meshes, mesh_index = [], {}
    for n in scene.nodes:
        if n.mesh is not None and id(n.mesh) not in mesh_index:
            mesh_index[id(n.mesh)] = len(meshes)
            meshes.append(n.mesh)
    data = bytearray(chans)
    varrays, surfaces, mesh_surfs = [], [], []
    for m in meshes:
        varrays.append((len(data), len(m.verts)))
        for v in m.verts:
            data += struct.pack('<10f', *v)
    textures, tex_index = [], {}

    def texture_for(cname):
        if cname == 'blink':
            return -2
        textur = TEX_OF.get(cname)
        if not textur:
            return -1
        if textur not in tex_index:
            tex_index[textur] = len(textures)
            textures.append(textur)
        return tex_index[textur]

    for mi, m in enumerate(meshes):
        ids = []
        for k in m.order:
            idx = m.surfaces[k]
            off = len(data)
            data += struct.pack('<%dI' % len(idx), *idx)
            rgb, shade = colour_of(k, scene)
            cname = k.split(':')[0]
            emis = tuple(int(c * shade) for c in rgb)
            additive = cname in ADDITIVE
            alpha = 255
            if cname == 'glass':
                alpha = 255
            ids.append(len(surfaces))
            surfaces.append({'va': mi, 'off': off, 'count': len(idx), 'emission': emis,
                             'alpha': alpha, 'tex': texture_for(cname), 'additive': additive,
                             'bbox': m.bbox(idx), 'combine': 0})
        mesh_surfs.append(ids)
    # one transparent and one additive surface in every scene with textures: the glass
    # uses the DXT3 pane texture with alpha, the glows blend additively
    while len(data) % 32:
        data.append(0)
    if scene.sequence:
        seq_first = len(textures)
        for fr in range(6):
            textures.append(('blink', 16, 16, 0, fr))
    else:
        seq_first = -1
    tex_out = []
    for textur in textures:
        kind, w, h, fmt = textur[:4]
        frame = textur[4] if len(textur) > 4 else 0
        off = len(data)
        chain = texture_chain(kind, w, h, fmt, frame)
        data += chain
        while len(data) % 32:
            data.append(0)
        tex_out.append((off, w, h, fmt, full_levels(w, h)))
    end = len(data)
    with open(os.path.join(out_dir, name + '.mem'), 'wb') as f:
        f.write(data)

    names = [n.name for n in scene.nodes]
    links = []
    for i, n in enumerate(scene.nodes):
        if n.parent is not None:
            links.append((i, names.index(n.parent.name)))
    if scene.camera.parent is not None:
        links.append((-1, names.index(scene.camera.parent.name)))
    amb = HOURS[scene.hour][1]
    lc = HOURS[scene.hour][2]
    return {
        'name': name, 'key': key, 'objects': [(obj_blocks[i], n.name,
                                               mesh_surfs[mesh_index[id(n.mesh)]] if n.mesh else [])
                                              for i, n in enumerate(scene.nodes)],
        'camera': cam_block, 'light': light_block, 'varrays': varrays, 'surfaces': surfaces,
        'textures': tex_out, 'seq': seq_first, 'animated': animated, 'links': links,
        'ambient': amb + (1.0,), 'lightColour': lc + (1.0,), 'end': end,
    }


def cstr(s):
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def fl(v):
    s = repr(float(v))
    return s + 'f' if ('e' in s or '.' in s) else s + '.0f'


def write_sources(layouts, classes, src_dir):
    h = ['// Generated by tools/scenes/make_scenes.py: do not edit.', '#pragma once', '',
         '#include "engine3d/generated_scene.h"', '', '#include <memory>', '#include <string>',
         '#include <vector>', '', 'namespace oxel {', '']
    for name, key in classes:
        h.append('class %s : public generated_scene\n{\npublic:\n    %s();\n};\n' % (name, name))
    h.append('// A new scene object of the class of that name (without namespace), or none.')
    h.append('std::unique_ptr<scene::scene_base> createScene(const std::string &className);')
    h.append('// Every generated class name, in catalogue order.')
    h.append('const std::vector<std::string> &sceneClassNames();')
    h.append('')
    h.append('} // namespace oxel')
    c = ['// Generated by tools/scenes/make_scenes.py: do not edit.', '#include "scenes_generated.h"',
         '', '#include <functional>', '#include <map>', '', 'namespace oxel {', '', 'namespace {', '']
    for key, L in layouts.items():
        p = 'L_' + key
        c.append('const gen_vertex_array %s_va[] = {%s};' % (
            p, ', '.join('{%d, %d}' % va for va in L['varrays']) or '{0, 0}'))
        srows = []
        for s in L['surfaces']:
            e = s['emission']
            b = s['bbox']
            srows.append('{%d, %d, %d, {%d, %d, %d, %d}, %d, %d, %d, {%s}}' % (
                s['va'], s['off'], s['count'], e[0], e[1], e[2], s['alpha'], s['tex'], s['combine'],
                1 if s['additive'] else 0, ', '.join(fl(x) for x in b)))
        c.append('const gen_surface %s_sf[] = {\n    %s};' % (p, ',\n    '.join(srows) or '{}'))
        flat = []
        orows = []
        for blk, nm, sl in L['objects']:
            orows.append('{%d, %s, %d, %d}' % (blk, cstr(nm), len(flat), len(sl)))
            flat.extend(sl)
        c.append('const std::int32_t %s_os[] = {%s};' % (p, ', '.join(map(str, flat)) or '0'))
        c.append('const gen_object %s_ob[] = {\n    %s};' % (p, ',\n    '.join(orows)))
        c.append('const gen_texture %s_tx[] = {%s};' % (
            p, ', '.join('{%d, %d, %d, %d, %d}' % t for t in L['textures']) or '{0, 0, 0, 0, 0}'))
        c.append('const gen_link %s_lk[] = {%s};' % (
            p, ', '.join('{%d, %d}' % lk for lk in L['links']) or '{0, 0}'))
        c.append('const std::int32_t %s_an[] = {%s};' % (p, ', '.join(map(str, L['animated'])) or '0'))
        a, lc = L['ambient'], L['lightColour']
        blocksize = 2 * ((L['end'] + 31) // 32 * 32)
        c.append(('const gen_layout %s = {%d, %s_ob, %s_os, %d, %s_va, %d, %s_sf, %d, %s_tx, %d, %s_lk, '
                  '%d, %s_an, %d, %d, %d, {%s}, {%s}, %d, %d};') % (
            p, len(L['objects']), p, p, len(L['varrays']), p, len(L['surfaces']), p, len(L['textures']), p,
            len(L['links']), p, len(L['animated']), p, L['camera'], L['light'], L['seq'],
            ', '.join(fl(x) for x in a), ', '.join(fl(x) for x in lc), L['end'], blocksize))
        c.append('')
    c.append('} // namespace')
    c.append('')
    for name, key in classes:
        c.append('%s::%s() : generated_scene(L_%s, "%s.mem") {}' % (name, name, key, name))
    c.append('')
    c.append('std::unique_ptr<scene::scene_base> createScene(const std::string &className)\n{')
    c.append('    static const std::map<std::string, std::function<scene::scene_base *()>> factory = {')
    for name, key in classes:
        c.append('        {"%s", [] { return new %s; }},' % (name, name))
    c.append('    };')
    c.append('    const auto it = factory.find(className);')
    c.append('    return std::unique_ptr<scene::scene_base>(it == factory.end() ? nullptr : it->second());')
    c.append('}\n')
    c.append('const std::vector<std::string> &sceneClassNames()\n{')
    c.append('    static const std::vector<std::string> names = {')
    for name, key in classes:
        c.append('        "%s",' % name)
    c.append('    };\n    return names;\n}\n')
    c.append('} // namespace oxel')
    write_if_changed(os.path.join(src_dir, 'scenes_generated.h'), '\n'.join(h) + '\n')
    write_if_changed(os.path.join(src_dir, 'scenes_generated.cpp'), '\n'.join(c) + '\n')


def write_if_changed(path, text):
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    game_dir, src_dir = sys.argv[1], sys.argv[2]
    os.makedirs(game_dir, exist_ok=True)
    os.makedirs(src_dir, exist_ok=True)
    layouts, classes = {}, []
    for name, key, fn in catalogue():
        scene = fn(name)
        L = export(name, key, scene, game_dir)
        if key in layouts:
            # classes of one layout must agree in everything compiled in
            a, b = dict(layouts[key]), dict(L)
            for d in (a, b):
                d.pop('name')
            if a != b:
                key = key + '_' + name
                L['key'] = key
        layouts.setdefault(key, L)
        classes.append((name, key))
    write_sources(layouts, classes, src_dir)
    with open(os.path.join(src_dir, 'scenes.stamp'), 'w') as f:
        f.write('%d classes\n' % len(classes))


if __name__ == '__main__':
    main()
