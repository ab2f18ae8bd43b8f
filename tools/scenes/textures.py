"""Procedural textures with full mip chains: grey-scale patterns that the
surface colour multiplies (asphalt, grass, brick, roof tiles, wood, corrugated
metal, concrete, fields, water) and coloured ones (windows by day and lit at
night). Texture coordinates are in metres; each texture says how many metres
one repeat covers."""

import math
import struct

RGBA8, DXT1, DXT3 = 0, 1, 2


def _hash(x, y, seed):
    h = (x * 374761393 + y * 668265263 + seed * 2246822519) & 0xffffffff
    h = ((h ^ (h >> 13)) * 1274126177) & 0xffffffff
    return (h ^ (h >> 16)) & 0xffff


def _noise(size, x, y, seed, cell):
    """Smooth value noise in 0..1, tiling on the texture size."""
    per = max(1, size // cell)
    gx, gy = x / cell, y / cell
    x0, y0 = int(math.floor(gx)), int(math.floor(gy))
    fx, fy = gx - x0, gy - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def v(i, j):
        return _hash(i % per, j % per, seed) / 65535.0
    a = v(x0, y0) * (1 - fx) + v(x0 + 1, y0) * fx
    b = v(x0, y0 + 1) * (1 - fx) + v(x0 + 1, y0 + 1) * fx
    return a * (1 - fy) + b * fy


def _grain(x, y, seed):
    return _hash(x, y, seed) / 65535.0


def _g(v):
    v = max(0, min(255, int(v)))
    return (v, v, v, 255)


def texel(kind, x, y, w, h, frame=0):
    if kind == 'asphalt':
        v = 200 + 40 * _noise(w, x, y, 1, 16) + 36 * (_grain(x, y, 2) - 0.5)
        if _grain(x, y, 3) > 0.97:
            v += 30
        return _g(v)
    if kind == 'grass':
        v = 190 + 50 * _noise(w, x, y, 4, 16) + 44 * (_grain(x, y, 5) - 0.5)
        g = max(0, min(255, int(v)))
        return (max(0, g - 14), g, max(0, g - 24), 255)
    if kind == 'field':
        furrow = 0.5 + 0.5 * math.sin(2 * math.pi * y * 8 / h)
        v = 180 + 50 * furrow + 30 * (_grain(x, y, 6) - 0.5)
        return _g(v)
    if kind == 'concrete':
        joint = (x % 64 < 1) or (y % 64 < 1)
        v = 205 + 30 * _noise(w, x, y, 7, 16) + 20 * (_grain(x, y, 8) - 0.5) - (60 if joint else 0)
        return _g(v)
    if kind == 'paving':
        joint = (x % 16 < 1) or ((y + (8 if (x // 16) % 2 else 0)) % 16 < 1)
        v = 215 + 20 * (_grain(x // 16, y // 16, 9) - 0.5) + 14 * (_grain(x, y, 10) - 0.5) - (70 if joint else 0)
        return _g(v)
    if kind == 'brick':
        # running bond, 16 px bricks over 6 px courses, light mortar
        row = y // 8
        off = 8 if row % 2 else 0
        mortar = (y % 8 < 1) or ((x + off) % 16 < 1)
        if mortar:
            return _g(250)
        b = _grain((x + off) // 16, row, 11)
        v = 190 + 55 * b + 18 * (_grain(x, y, 12) - 0.5)
        return _g(v)
    if kind == 'tile':
        row = y // 8
        off = 4 if row % 2 else 0
        t = (y % 8) / 8.0
        edge = (x + off) % 8 < 1
        v = 160 + 80 * t + 20 * (_grain((x + off) // 8, row, 13) - 0.5) - (50 if edge else 0)
        return _g(v)
    if kind == 'wood':
        plank = x // 16
        grain = 0.5 + 0.5 * math.sin((y * 0.35 + 6 * _noise(w, x, y, 14 + plank, 8)) + plank)
        v = 175 + 50 * grain + 30 * (_grain(plank, 0, 15) - 0.5)
        if x % 16 < 1:
            v -= 70
        return _g(v)
    if kind == 'metal':
        # corrugated sheet: ribs across u
        rib = 0.5 + 0.5 * math.cos(2 * math.pi * x * 8 / w)
        v = 170 + 75 * rib + 10 * (_grain(x, y, 16) - 0.5)
        if y % 64 < 1:
            v -= 40
        return _g(v)
    if kind == 'water':
        v = 180 + 60 * _noise(w, x + frame, y, 17, 8) * _noise(w, x, y, 18, 16)
        return _g(v)
    if kind == 'gravel':
        v = 170 + 80 * _grain(x // 2, y // 2, 19)
        return _g(v)
    if kind == 'window':
        # four panes per repeat: white frame, glass with a sky reflection
        px, py = x % (w // 2), y % (h // 2)
        frame_ = px < 3 or py < 3 or px > w // 2 - 3 or py > h // 2 - 3
        if frame_:
            return (236, 236, 232, 255)
        refl = 0.5 + 0.5 * math.sin((px + py) * 0.12)
        return (int(70 + 40 * refl), int(96 + 44 * refl), int(124 + 50 * refl), 255)
    if kind == 'window_lit':
        px, py = x % (w // 2), y % (h // 2)
        frame_ = px < 3 or py < 3 or px > w // 2 - 3 or py > h // 2 - 3
        if frame_:
            return (50, 44, 36, 255)
        v = 0.8 + 0.2 * (py / (h // 2))
        return (int(255 * v), int(236 * v), int(190 * v), 255)
    if kind == 'window_night':
        # from inside at night: a lit white frame round dark panes
        px, py = x % (w // 2), y % (h // 2)
        frame_ = px < 4 or py < 4 or px > w // 2 - 4 or py > h // 2 - 4
        if frame_:
            return (206, 200, 186, 255)
        v = py / (h // 2)
        return (int(22 + 14 * v), int(30 + 16 * v), int(62 + 20 * v), 255)
    if kind == 'leaves':
        v = 200 + 55 * _noise(w, x, y, 21, 8) + 40 * (_grain(x, y, 22) - 0.5)
        return _g(v)
    if kind == 'fabric':
        v = 200 + 30 * ((x + y) % 4 < 2) + 20 * (_grain(x, y, 20) - 0.5)
        return _g(v)
    if kind == 'glow':
        cx, cy = (x + 0.5) / w - 0.5, (y + 0.5) / h - 0.5
        d = max(0.0, 1.0 - 2.0 * math.hypot(cx, cy))
        v = int(255 * d * d)
        return (v, v, v, v)
    if kind == 'blink':
        v = 255 if frame in (0, 1, 2) else 40
        return (v, v, v, 255)
    return (255, 255, 255, 255)


# colour name -> (pattern, size, format, metres per repeat)
TEXTURES = {
    'asphalt': ('asphalt', 64, RGBA8, 4.0), 'grass': ('grass', 64, RGBA8, 4.0),
    'verge': ('grass', 64, RGBA8, 3.0), 'field': ('field', 64, RGBA8, 12.0),
    'field2': ('field', 64, RGBA8, 9.0), 'concrete': ('concrete', 128, RGBA8, 8.0),
    'paving': ('paving', 64, RGBA8, 2.0), 'brick': ('brick', 64, RGBA8, 2.0),
    'tile': ('tile', 64, RGBA8, 2.0), 'wood': ('wood', 64, RGBA8, 1.5),
    'floor': ('wood', 64, RGBA8, 1.6), 'teak': ('wood', 64, RGBA8, 1.2),
    'door': ('wood', 64, RGBA8, 1.2), 'load_wood': ('wood', 64, RGBA8, 2.0),
    'pallet': ('wood', 64, RGBA8, 1.2), 'metal': ('metal', 64, RGBA8, 2.0),
    'metal_blue': ('metal', 64, RGBA8, 2.0), 'metal_red': ('metal', 64, RGBA8, 2.0),
    'hall': ('metal', 64, RGBA8, 2.5), 'roof': ('metal', 64, RGBA8, 3.0),
    'container1': ('metal', 64, RGBA8, 2.4), 'container2': ('metal', 64, RGBA8, 2.4),
    'container3': ('metal', 64, RGBA8, 2.4), 'container4': ('metal', 64, RGBA8, 2.4),
    'container5': ('metal', 64, RGBA8, 2.4), 'wagon': ('metal', 64, RGBA8, 2.0),
    'water': ('water', 64, RGBA8, 10.0), 'gravel': ('gravel', 64, RGBA8, 2.0),
    'window': ('window', 64, RGBA8, 2.0), 'lit_window': ('window_lit', 64, RGBA8, 2.0),
    'night_window': ('window_night', 64, RGBA8, 1.6),
    'leaves': ('leaves', 64, RGBA8, 2.5), 'leaves2': ('leaves', 64, RGBA8, 2.0), 'hedge': ('leaves', 64, RGBA8, 2.0),
    'curtain': ('fabric', 32, RGBA8, 0.5), 'carpet': ('fabric', 32, RGBA8, 0.4),
    'fabric': ('fabric', 32, RGBA8, 0.4), 'tarp': ('fabric', 32, RGBA8, 0.5),
    'glow': ('glow', 32, RGBA8, 1.0), 'red_glow': ('glow', 32, RGBA8, 1.0),
    'blue_light': ('glow', 32, RGBA8, 1.0), 'streetlamp': ('glow', 32, RGBA8, 1.0),
    'smoke': ('glow', 32, DXT3, 1.0),
}


def texture_of(colour):
    return TEXTURES.get(colour)


def full_levels(w, h):
    m, n = max(w, h), 0
    while m:
        n += 1
        m >>= 1
    return n


def downsample(pix, w, h):
    nw, nh = max(w >> 1, 1), max(h >> 1, 1)
    out = []
    for y in range(nh):
        for x in range(nw):
            acc = [0, 0, 0, 0]
            for dy in (0, 1):
                for dx in (0, 1):
                    p = pix[min(2 * y + dy, h - 1) * w + min(2 * x + dx, w - 1)]
                    for k in range(4):
                        acc[k] += p[k]
            out.append(tuple(a // 4 for a in acc))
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
    if fmt == RGBA8:
        return b''.join(bytes(p) for p in pix)
    out = bytearray()
    for by in range(0, max(h, 1), 4):
        for bx in range(0, max(w, 1), 4):
            block = [pix[min(by + j, h - 1) * w + min(bx + i, w - 1)] for j in range(4) for i in range(4)]
            if fmt == DXT3:
                alpha = 0
                for i, p in enumerate(block):
                    alpha |= (p[3] >> 4) << (4 * i)
                out += struct.pack('<Q', alpha)
            out += dxt_colour_block(block)
    return bytes(out)


_chains = {}


def texture_chain(kind, w, h, fmt, frame=0):
    key = (kind, w, h, fmt, frame)
    if key not in _chains:
        pix = [texel(kind, x, y, w, h, frame) for y in range(h) for x in range(w)]
        out = bytearray()
        cw, ch = w, h
        for _ in range(full_levels(w, h)):
            out += encode_level(pix, cw, ch, fmt)
            pix, cw, ch = downsample(pix, cw, ch)
        _chains[key] = bytes(out)
    return _chains[key]
