"""Vehicles from the proportions of the truck dealer's side views: tractors,
semi-trailers by kind, drawbar trucks and trailers, distribution trucks, cars,
a forklift, an aircraft. Front towards +Z, origin on the ground at the
vehicle's centre, metres."""

import math

from kit import Mesh, vnorm


def wheel(m, x, y, z, r=0.5, w=0.36, side=1, n=14):
    """A tyre with rim and hub; the rim and hub stand proud of the tyre wall
    by a few centimetres, so no two faces share a plane."""
    m.cylinder('tyre', 'x', (x, y, z), r, w, n=n)
    face = x + side * w / 2
    m.cylinder('rim', 'x', (face + side * 0.012, y, z), r * 0.62, 0.03, n=n)
    m.cylinder('hub', 'x', (face + side * 0.04, y, z), r * 0.2, 0.04, n=8)


def axle(m, z, track=2.0, r=0.5, twin=False):
    for side in (-1, 1):
        wheel(m, side * (track / 2), r, z, r, 0.5 if twin else 0.36, side)


def cab(m, paint, trim, front, depth=2.3, height=3.5, width=2.5, floor=1.05, high=False):
    """Cab over engine: body, windscreen, side windows, grille, bumper, lamps,
    mirrors, sun visor and steps."""
    zc = front - depth / 2
    m.box(paint, 0, floor, zc, width, height - floor, depth, top=paint)
    if high:
        m.box(paint, 0, height, zc - 0.15, width - 0.1, 0.45, depth - 0.4)
    # windscreen and side windows stand 3 cm off the body
    m.panel_z('screen', front + 0.03, 0, floor + 1.25, width - 0.3, 1.05, 1)
    for s in (-1, 1):
        m.panel_x('screen', s * (width / 2 + 0.03), floor + 1.3, front - 0.55, 0.9, 0.8, s)
        m.box('chassis', s * (width / 2 - 0.2), 0.45, front - 0.5, 0.35, 0.6, 0.5)     # steps
        m.box('black', s * (width / 2 + 0.2), floor + 1.5, front - 0.25, 0.08, 0.08, 0.08)
        m.box('black', s * (width / 2 + 0.35), floor + 1.1, front - 0.2, 0.1, 0.6, 0.22)  # mirror
    m.box(trim, 0, floor + 2.35, front - 0.05, width - 0.2, 0.18, 0.2)                   # sun visor
    m.panel_z('grille', front + 0.03, 0, floor + 0.15, 1.5, 1.0, 1)
    for i in range(4):
        m.box('chrome', 0, floor + 0.25 + i * 0.22, front + 0.06, 1.4, 0.05, 0.04)
    m.box('bumper', 0, 0.45, front + 0.05, width, 0.55, 0.3)
    for s in (-1, 1):
        m.box('lamp', s * 0.9, 0.65, front + 0.22, 0.42, 0.2, 0.04)
        m.box('indicator', s * 1.15, 0.65, front + 0.22, 0.12, 0.2, 0.04)
    m.box(trim, 0, floor + 0.05, front + 0.03, width, 0.12, 0.04)


def tail_lamps(m, z, y=0.9, width=2.5):
    for s in (-1, 1):
        m.box('taillamp', s * (width / 2 - 0.3), y, z - 0.02, 0.35, 0.14, 0.04)
        m.box('indicator', s * (width / 2 - 0.6), y, z - 0.02, 0.16, 0.14, 0.04)


def tractor(paint, trim, high=False, low=False, length=6.0, three_axles=False):
    m = Mesh()
    f = length / 2
    for s in (-1, 1):
        m.box('chassis', s * 0.45, 0.7, 0, 0.22, 0.32, length - 0.2)
    cab(m, paint, trim, f, high=high)
    m.box('chassis', 0, 0.6, f - 2.6, 2.0, 0.5, 0.8)                                 # engine
    for s in (-1, 1):
        m.cylinder('tank', 'z', (s * 0.98, 0.78, f - 3.1), 0.3, 1.1)                 # fuel / air
        m.cylinder('chrome', 'y', (s * 1.05, 3.3, f - 2.45), 0.07, 1.6, n=8)         # exhaust
    fifth = -0.9 if not low else -1.2
    m.box('chassis', 0, 1.02, fifth, 1.7, 0.14, 1.5)                                 # fifth wheel
    m.box('bumper', 0, 1.16, fifth, 1.1, 0.06, 1.1)
    axle(m, f - 1.45)
    rears = [-f + 1.0, -f + 2.35] if three_axles or low else [-f + 1.3]
    for z in rears:
        axle(m, z, twin=True)
        m.box('chassis', 0, 1.08, z, 2.5, 0.06, 1.2)                                   # mudguard
    tail_lamps(m, -f + 0.1, 0.8)
    return m


def livery(m, width, y, length, zc=0.0):
    """The company's orange band along both sides."""
    for s in (-1, 1):
        m.panel_x('livery', s * (width / 2 + 0.02), y, zc, 0.35, length - 0.6, s)
        m.panel_x('livery_dark', s * (width / 2 + 0.02), y + 0.4, zc + length / 2 - 1.6, 0.6, 2.2, s)


def forklift_on_back(m, z):
    """A truck-mounted forklift carried at the rear."""
    m.box('forklift', 0, 0.5, z - 0.55, 1.6, 1.1, 0.9)
    m.box('chassis', 0, 0.5, z - 1.05, 1.4, 2.1, 0.12)
    for s in (-1, 1):
        m.box('chassis', s * 0.4, 0.45, z - 1.3, 0.12, 0.08, 0.5)
    wheel(m, -0.85, 0.3, z - 0.55, 0.28, 0.2, -1, n=10)
    wheel(m, 0.85, 0.3, z - 0.55, 0.28, 0.2, 1, n=10)


def loader_crane(m, z, bed):
    m.cylinder('crane', 'y', (0, bed + 1.0, z), 0.28, 2.0, n=10)
    m.box('crane', 0, bed + 1.8, z - 1.6, 0.35, 0.35, 3.4)
    m.box('crane', 0, bed + 0.6, z - 3.2, 0.3, 1.3, 0.3)
    for s in (-1, 1):
        m.box('chassis', s * 1.35, bed - 0.1, z, 0.9, 0.2, 0.3)


def reefer_unit(m, front, top):
    m.box('reefer_unit', 0, top - 1.3, front + 0.2, 1.9, 1.1, 0.4)
    m.panel_z('grille', front + 0.42, 0, top - 1.2, 1.5, 0.9, 1)


def box_body(m, kind, zc, length, floor, top, width=2.55, own=True):
    key = {'curtain': 'curtain', 'reefer': 'reefer', 'box': 'box'}[kind]
    m.box(key, 0, floor, zc, width, top - floor, length, top='roof' if kind == 'curtain' else key)
    # corner posts and top rail
    for s in (-1, 1):
        for z in (zc + length / 2 - 0.06, zc - length / 2 + 0.06):
            m.box('chrome', s * (width / 2 - 0.04), floor, z, 0.12, top - floor - 0.02, 0.16)
        m.box('chrome', s * (width / 2 + 0.005), top - 0.13, zc, 0.04, 0.11, length - 0.3)
        m.box('chassis', s * (width / 2 - 0.05), floor - 0.25, zc, 0.08, 0.25, length)    # side rail
    if own:
        livery(m, width, floor + 0.35, length, zc)
    # rear doors
    m.panel_z('chrome', zc - length / 2 - 0.02, 0, floor + 0.1, 0.05, top - floor - 0.2, -1)


def semitrailer(kind, low=False, crane=False, forklift=False, own=True, length=13.6):
    """kind: curtain, box, reefer, flat (flatbed with load), tank, container."""
    m = Mesh()
    f = length / 2
    bed = 0.8 if low else 1.3
    if low:
        m.box('flatbed', 0, 1.1, f - 1.8, 2.5, 0.35, 3.6)                               # gooseneck
        m.box('flatbed', 0, bed - 0.25, -1.0, 2.5, 0.25, length - 5.6)
        m.box('flatbed', 0, 0.9, -f + 0.8, 2.5, 0.3, 1.6)
    else:
        m.box('flatbed', 0, bed - 0.3, 0, 2.5, 0.3, length)
    m.box('chassis', 0, 0.4, f - 3.2, 0.2, bed - 0.7, 0.2)                                # landing leg
    if kind in ('curtain', 'box', 'reefer'):
        body_len = length - (3.6 if crane else 0.0) - (1.4 if forklift else 0.0)
        zc = -f + (1.4 if forklift else 0.0) + body_len / 2
        box_body(m, kind, zc, body_len, bed, 4.0, own=own)
        if kind == 'reefer':
            reefer_unit(m, zc + body_len / 2, 4.0)
    elif kind == 'tank':
        m.cylinder('tank', 'z', (0, bed + 1.15, 0), 1.15, length - 0.8, n=16)
        m.box('chrome', 0, bed + 2.3, 0, 0.5, 0.08, length - 2)
    elif kind == 'container':
        m.box('container2', 0, bed, 0, 2.44, 2.6, 12.19)
        for s in (-1, 1):
            m.panel_x('white', s * 1.24, bed + 1.1, 0, 0.5, 3.0, s)
    elif kind == 'flat':
        load_len = 5.0
        if low:
            m.box('crane', 0, bed, -1.5, 2.4, 1.3, 4.8)                                    # a machine
            m.box('crane', 0, bed + 1.3, -2.5, 1.8, 1.2, 2.0)
            m.box('screen', 0, bed + 1.6, -1.49, 1.6, 0.7, 0.02)
            m.box('chassis', 0, bed, -4.4, 2.3, 0.6, 1.2)
        else:
            for i in range(2):
                zc = -f + 1.5 + i * (load_len + 0.6) + load_len / 2
                m.box('load_wood', 0, bed, zc, 2.3, 1.1, load_len)
                m.box('tarp', 0, bed + 1.1, zc, 2.36, 0.3, load_len + 0.06)
    if crane:
        loader_crane(m, f - 1.4, bed)
    if forklift:
        forklift_on_back(m, -f)
    axles = [-f + 0.9, -f + 2.2, -f + 3.5] if not low else [-f + 0.8, -f + 1.8, -f + 2.8]
    for z in axles:
        axle(m, z, r=0.5 if not low else 0.4, twin=True)
    if not low:
        for s in (-1, 1):
            m.box('chassis', s * 1.2, 0.45, -f + 2.2, 0.1, 0.35, 4.2)                     # underrun guard
    tail_lamps(m, -f + 0.02, 0.75 if not low else 0.6)
    return m


def rigid_truck(paint, trim, kind, high=False, length=9.5, own=True, forklift=False, size=1.0):
    """A drawbar truck or a distribution truck: cab and a box body on one chassis."""
    m = Mesh()
    f = length / 2
    width = 2.5 if size >= 1.0 else 2.3
    floor_ = 1.05 if size >= 1.0 else 0.9
    for s in (-1, 1):
        m.box('chassis', s * 0.45, 0.7, 0, 0.22, 0.32, length - 0.2)
    cab(m, paint, trim, f, height=3.3 if size >= 1.0 else 2.9, high=high, width=width, floor=floor_,
        depth=2.1 if size >= 1.0 else 1.9)
    body_len = length - (2.5 if size >= 1.0 else 2.2) - (1.3 if forklift else 0.0)
    zc = f - (2.5 if size >= 1.0 else 2.2) - body_len / 2
    top = 3.9 if size >= 1.0 else 3.2 + 0.4 * size
    box_body(m, kind, zc, body_len, 1.25, top, width=width + 0.05, own=own)
    if kind == 'reefer':
        reefer_unit(m, zc + body_len / 2, top)
    if forklift:
        forklift_on_back(m, zc - body_len / 2)
    for s in (-1, 1):
        m.cylinder('tank', 'z', (s * 0.95, 0.75, f - 3.0), 0.28, 0.9)
    r = 0.5 if size >= 1.0 else 0.44
    axle(m, f - 1.4, r=r)
    axle(m, -f + 2.0, r=r, twin=True)
    if length > 9:
        axle(m, -f + 3.3, r=r, twin=True)
    if length > 8:
        m.box('chassis', 0, 0.6, -f - 0.4, 0.3, 0.25, 0.8)                                  # coupling
    tail_lamps(m, zc - body_len / 2, 0.85, width)
    return m


def drawbar_trailer(kind, forklift=False, own=True, length=8.2):
    m = Mesh()
    f = length / 2
    m.box('flatbed', 0, 1.0, 0, 2.5, 0.3, length)
    body_len = length - (1.3 if forklift else 0)
    zc = f - body_len / 2
    box_body(m, kind, zc, body_len, 1.3, 3.95, own=own)
    if kind == 'reefer':
        reefer_unit(m, f, 3.95)
    if forklift:
        forklift_on_back(m, -f)
    m.box('chassis', 0, 0.55, f + 1.1, 0.18, 0.15, 2.3)                                    # drawbar
    for z in (f - 1.3, -f + 1.3):
        axle(m, z, twin=True)
    tail_lamps(m, -f + 0.02, 0.8)
    return m


def car(colour, model=1):
    """A car: fifteen body styles by model number."""
    m = Mesh()
    style = (model - 1) % 5
    length = (3.9, 4.5, 4.7, 4.6, 4.3)[style] + 0.1 * ((model - 1) // 5)
    width = 1.8
    h_body = (0.75, 0.72, 0.72, 0.9, 0.6)[style]
    ride = (0.18, 0.18, 0.18, 0.28, 0.12)[style]
    roof = (0.62, 0.55, 0.62, 0.75, 0.45)[style]
    f = length / 2
    m.box(colour, 0, ride, 0, width, h_body, length)
    # cabin: a frustum from the belt line, glass all round
    y0, y1 = ride + h_body, ride + h_body + roof
    zf, zr = f - (1.3 if style != 4 else 1.6), -f + (0.7 if style in (2, 3) else 1.0)
    inset = 0.12
    fb, ft = zf, zf - 0.55
    rb, rt = zr, zr + (0.15 if style in (2, 3) else 0.45)
    xb, xt = width / 2 - 0.04, width / 2 - inset - 0.08
    A, B = (-xb, y0, fb), (xb, y0, fb)
    C, D = (xt, y1, ft), (-xt, y1, ft)
    E, F = (-xb, y0, rb), (xb, y0, rb)
    G, H = (xt, y1, rt), (-xt, y1, rt)
    m.quad('screen', A, D, C, B, n=(0, 0.6, 0.8))
    m.quad('screen', F, G, H, E, n=(0, 0.5, -0.8))
    m.quad('screen', B, C, G, F, n=(1, 0.25, 0))
    m.quad('screen', E, H, D, A, n=(-1, 0.25, 0))
    m.quad(colour, D, H, G, C, n=(0, 1, 0))
    for s in (-1, 1):
        m.box('black', s * (width / 2 + 0.01), ride + 0.1, 0, 0.03, 0.12, length * 0.9)
        m.box('lamp', s * 0.6, ride + h_body - 0.28, f + 0.02, 0.4, 0.14, 0.04)
        m.box('taillamp', s * 0.65, ride + h_body - 0.25, -f - 0.02, 0.35, 0.14, 0.04)
        for z in (f - 0.8, -f + 0.8):
            wheel(m, s * (width / 2 - 0.12), 0.33, z, 0.33, 0.24, s, n=12)
    m.panel_z('grille', f + 0.02, 0, ride + 0.15, 0.9, 0.22, 1)
    return m


def forklift():
    m = Mesh()
    m.box('forklift', 0, 0.35, 0, 1.1, 0.9, 2.0)
    m.box('black', 0, 1.25, -0.4, 1.0, 0.25, 0.9)              # counterweight top
    for s in (-1, 1):
        m.box('chassis', s * 0.45, 1.25, 0.2, 0.08, 1.1, 0.08)    # overhead guard posts
    m.box('chassis', 0, 2.3, -0.1, 1.0, 0.08, 1.2)
    m.box('seat', 0, 1.25, -0.1, 0.5, 0.4, 0.5)
    for s in (-1, 1):
        m.box('chassis', s * 0.35, 0.1, 1.1, 0.1, 2.6, 0.12)      # mast
        m.box('steel', s * 0.3, 0.1, 1.65, 0.12, 0.06, 1.1)       # forks
    for s in (-1, 1):
        wheel(m, s * 0.5, 0.3, 0.6, 0.3, 0.22, s, n=10)
        wheel(m, s * 0.5, 0.25, -0.7, 0.25, 0.2, s, n=10)
    return m


def pallets(m, x, z, rows=1, cols=1, stack=1, load=True):
    for i in range(cols):
        for j in range(rows):
            for k in range(stack):
                px, pz, py = x + i * 1.3, z + j * 1.0, k * 1.25
                m.box('pallet', px, py, pz, 1.2, 0.14, 0.8)
                if load:
                    m.box('carton', px, py + 0.14, pz, 1.1, 1.0, 0.75)


def wing(s, root, chord, span, thick, sweep, rise, key='plane_body'):
    """A tapered wing (or tail plane) on side s: a flat-sided prism with a
    rounded-off look from its bevelled leading and trailing edges."""
    m = Mesh()
    x0, y0, z0 = root
    rc, tc = chord
    rt, tt = thick
    tip_x, tip_y, tip_z = x0 + s * span, y0 + rise, z0 - sweep
    # root and tip sections: leading edge, upper middle, trailing edge, lower middle
    def sec(x, y, zl, c, t):
        return [(x, y, zl), (x, y + t / 2, zl - c * 0.35), (x, y, zl - c), (x, y - t / 2, zl - c * 0.35)]
    a = sec(x0, y0, z0, rc, rt)
    b = sec(tip_x, tip_y, tip_z, tc, tt)
    outs = [(0, 1, 0.6), (0, 1, -0.3), (0, -1, -0.3), (0, -1, 0.6)]
    for i in range(4):
        j = (i + 1) % 4
        m.quad(key, a[i], b[i], b[j], a[j], n=vnorm(outs[i]))
    m.quad(key, b[0], b[1], b[2], b[3], n=(s, 0, 0))
    return m


def aircraft():
    """A twin-engined freighter, nose towards +Z."""
    m = Mesh()
    m.cylinder('plane_body', 'z', (0, 4.2, 0), 2.0, 30.0, n=16)
    m.cylinder('plane_body', 'z', (0, 4.2, 16.5), 2.0, 3.0, n=16, r2=0.6)                # nose
    m.cylinder('plane_body', 'z', (0, 4.8, -17.5), 1.9, 5.0, n=16, r2=0.4)               # tail cone
    m.panel_z('screen', 17.6, 0, 4.8, 1.2, 0.35, 1)
    for s in (-1, 1):
        # a swept wing with thickness, tapering to the tip, a little dihedral
        m.add(wing(s, root=(0.0, 3.3, 4.0), chord=(7.5, 2.4), span=19.0, thick=(0.7, 0.22), sweep=5.0,
                   rise=1.1))
        m.box('metal', s * 6.5, 2.9, 1.4, 0.3, 0.75, 2.4)                                  # pylons
        m.cylinder('metal', 'z', (s * 6.5, 2.1, 1.4), 1.0, 4.2, n=14)                       # engines
        m.cylinder('grille', 'z', (s * 6.5, 2.1, 3.52), 0.8, 0.04, n=14, caps='top')
        m.quad('plane_tail', (0, 5.5, -15.5), (0, 11.0, -19.5), (0, 11.0, -21.0), (0, 5.5, -19.5),
               n=(s, 0, 0))
        m.add(wing(s, root=(0.0, 5.9, -16.8), chord=(3.6, 1.5), span=6.5, thick=(0.35, 0.14), sweep=2.6,
                   rise=0.5))
        m.panel_x('plane_tail', s * 2.02, 3.9, 0, 0.45, 26.0, s)                            # cheat line
        for z in (-2.0,):
            wheel(m, s * 2.2, 0.6, z, 0.6, 0.5, s)
        m.box('chassis', s * 2.2, 0.6, -2.0, 0.2, 2.4, 0.2)
    wheel(m, 0, 0.45, 13.0, 0.45, 0.35, 1)
    m.box('chassis', 0, 0.5, 13.0, 0.15, 2.0, 0.15)
    m.panel_x('chassis', 2.03, 3.0, 8.0, 2.8, 3.4, 1)                                       # cargo door
    m.box('plane_body', 2.75, 6.05, 8.0, 1.7, 0.15, 3.4)                                    # swung up
    return m


def police_car(kind):
    """kind 'police': green and white with a light bar; 'bag': the freight
    office's white van with its blue band."""
    m = Mesh()
    if kind == 'police':
        m.add(car('police_white', 2))
        for s in (-1, 1):
            m.panel_x('police', s * 0.925, 0.45, 0.0, 0.3, 3.6, s)
        m.box('chrome', 0, 1.65, -0.2, 1.0, 0.08, 0.3)
        m.box('blue_light', 0, 1.73, -0.2, 0.9, 0.1, 0.24)
    else:
        m.box('bag', 0, 0.3, 0, 2.0, 2.1, 5.2)
        m.panel_z('screen', 2.62, 0, 1.3, 1.7, 0.8, 1)
        for s in (-1, 1):
            m.panel_x('bag_blue', s * 1.02, 0.9, 0, 0.3, 4.8, s)
            m.panel_x('screen', s * 1.02, 1.4, 1.8, 0.6, 1.0, s)
            for z in (1.7, -1.7):
                wheel(m, s * 0.88, 0.36, z, 0.36, 0.26, s, n=12)
        m.box('blue_light', 0, 2.4, 1.8, 0.9, 0.1, 0.24)
        m.box('lamp', 0.6, 0.6, 2.61, 0.4, 0.15, 0.02)
        m.box('lamp', -0.6, 0.6, 2.61, 0.4, 0.15, 0.02)
    return m
