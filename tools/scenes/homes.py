"""The player's three homes: outside by stage with garden, drive, the car and
the garden items bought in the shop; inside furnished, each shop item a
recognisable object at its place."""

import math

from kit import Mesh, Scene
import vehicles as V
from places import sky, ground, tree_into

CAR_COLOURS = ['red', 'paint_brenvik', 'white', 'black', 'gold', 'police', 'orange', 'chrome']
DRIVE_X = {1: 7.0, 2: 9.0, 3: 12.0}


def home_main(name, duration, house):
    s = Scene(name)
    meshes = {}
    for model in range(1, 16):
        for colour in range(1, 9):
            key = (model, colour)
            meshes[key] = V.car(CAR_COLOURS[colour - 1], model)
            s.node('3dobjects_verhicles_pkw_dynamic_%02d_farbe%02d_layer0' % key, meshes[key],
                   (DRIVE_X[house], 0, -7.0), (0.15, 0, 0))
    t = [0.0, duration / 2, duration]
    d = {1: 28, 2: 30, 3: 38}[house]
    s.look(t, [(-d * 0.7, 5.0, -d), (0.0, 6.0, -d * 1.1), (d * 0.8, 7.0, -d * 0.9)],
           [(0.0, 3.0, 2.0), (2.0, 3.0, 2.0), (4.0, 3.0, 2.0)])
    return s


OUT_ITEMS = {
    2: [('01', 'carport'), ('02', 'gartengrill'), ('03', 'gartenhaus'), ('04', 'gartenlampen'),
        ('05', 'rundpool'), ('06', 'spalier')],
    3: [('01', 'blumenkuebel'), ('02', 'chillout_gartenliege'), ('03', 'gartengrill'),
        ('04', 'gartenlampen_set'), ('05', 'gartenpavillon'), ('06', 'jacuzzi'), ('07', 'wandlampen_set'),
        ('08', 'terassenliege'), ('09', 'gartenpool'), ('10', 'gartenskulptur'), ('11', 'tennisanlage'),
        ('12', 'yacht')],
}


def lounger(m, x, z, key='cushion'):
    m.box('white', x, 0.2, z, 0.7, 0.12, 2.0)
    m.quad(key, (x - 0.35, 0.32, z - 0.3), (x - 0.35, 0.9, z - 1.0), (x + 0.35, 0.9, z - 1.0), (x + 0.35, 0.32, z - 0.3),
           n=(0, 0.8, 0.6))
    for dx in (-0.3, 0.3):
        for dz in (-0.9, 0.9):
            m.box('chrome', x + dx, 0, z + dz, 0.05, 0.2, 0.05)


def grill(m, x, z):
    m.cylinder('black', 'y', (x, 0.9, z), 0.35, 0.3, n=12)
    m.cylinder('black', 'y', (x, 1.15, z), 0.33, 0.2, n=12, r2=0.1)
    for a in range(3):
        m.box('black', x + 0.25 * math.cos(a * 2.1), 0, z + 0.25 * math.sin(a * 2.1), 0.04, 0.8, 0.04)


def garden_lamp(m, x, z, h=1.0, lit=True):
    m.cylinder('black', 'y', (x, h / 2, z), 0.04, h, n=6)
    m.cylinder('lamp' if lit else 'white', 'y', (x, h + 0.12, z), 0.14, 0.24, n=8)


def out_item(word):
    m = Mesh()
    if word == 'carport':
        for x in (-1.6, 1.6):
            for z in (-2.6, 2.6):
                m.box('wood', x, 0, z, 0.15, 2.4, 0.15)
        m.box('wood', 0, 2.4, 0, 3.8, 0.15, 6.0)
        m.box('roof', 0, 2.55, 0, 4.0, 0.08, 6.3)
    elif word == 'gartengrill':
        grill(m, 0, 0)
    elif word == 'gartenhaus':
        m.box('wood', 0, 0, 0, 2.6, 2.0, 2.2)
        m.gable('tile', 0, 2.0, 0, 2.6, 1.0, 2.2, over=0.2, end_key='wood')
        m.panel_z('door', -1.13, 0, 0, 0.8, 1.8, -1)
        m.panel_x('window', 1.33, 1.0, 0, 0.6, 0.8, 1)
    elif word in ('gartenlampen', 'gartenlampen_set'):
        for i in range(5):
            garden_lamp(m, i * 2.0 - 4.0, 0.0)
    elif word == 'rundpool':
        m.cylinder('pool', 'y', (0, 0.55, 0), 2.0, 1.1, n=20, cap_key='water')
        m.cylinder('white', 'y', (0, 1.13, 0), 2.05, 0.06, n=20)
        m.box('steel', 2.1, 0, 0, 0.1, 1.3, 0.5)
    elif word == 'spalier':
        for x in range(-2, 3):
            m.box('wood', x * 0.8, 0, 0, 0.06, 2.0, 0.06)
        for y in (0.5, 1.0, 1.5, 2.0):
            m.box('wood', 0, y, 0, 3.4, 0.05, 0.05)
        m.box('leaves2', 0, 0.2, 0.1, 3.0, 1.7, 0.2)
        for i in range(6):
            m.box('flower', -1.2 + i * 0.5, 0.6 + (i % 3) * 0.4, 0.22, 0.15, 0.15, 0.05)
    elif word == 'blumenkuebel':
        for x in (-1.0, 1.0):
            m.cylinder('stone', 'y', (x, 0.35, 0), 0.35, 0.7, n=10, r2=0.45)
            m.cylinder('leaves2', 'y', (x, 0.95, 0), 0.45, 0.5, n=8, r2=0.2)
            m.box('flower', x, 1.1, 0, 0.3, 0.2, 0.3)
    elif word in ('chillout_gartenliege', 'terassenliege'):
        lounger(m, -0.5, 0, 'cushion' if word == 'terassenliege' else 'fabric')
        lounger(m, 0.5, 0, 'cushion' if word == 'terassenliege' else 'fabric')
    elif word == 'gartenpavillon':
        for x in (-1.5, 1.5):
            for z in (-1.5, 1.5):
                m.box('white', x, 0, z, 0.1, 2.3, 0.1)
        m.cylinder('white', 'y', (0, 2.7, 0), 2.3, 0.8, n=4, r2=0.1)
    elif word == 'jacuzzi':
        m.box('teak', 0, 0, 0, 2.2, 0.9, 2.2)
        m.plane('pool', 0, 0.92, 0, 1.9, 1.9)
    elif word == 'wandlampen_set':
        for i in range(4):
            m.box('lamp', -3 + i * 2, 2.2, 0, 0.25, 0.35, 0.2)
    elif word == 'gartenpool':
        m.box('stone', 0, 0, 0, 10.6, 0.12, 5.6)
        m.plane('pool', 0, 0.14, 0, 10.0, 5.0)
        m.box('steel', 5.0, 0.12, 0, 0.05, 0.9, 0.6)
    elif word == 'gartenskulptur':
        m.box('stone', 0, 0, 0, 0.8, 0.8, 0.8)
        m.cylinder('chrome', 'y', (0, 1.6, 0), 0.3, 1.6, n=8, r2=0.05)
        m.cylinder('chrome', 'y', (0, 2.6, 0), 0.35, 0.5, n=8, r2=0.35)
    elif word == 'tennisanlage':
        m.plane('court', 0, 0.02, 0, 16, 30)
        for x in (-5.5, 5.5):
            m.plane('court_line', x, 0.04, 0, 0.1, 23.8)
        for z in (-11.9, 11.9, -6.4, 6.4):
            m.plane('court_line', 0, 0.04, z, 11, 0.1)
        m.box('white', 0, 0, 0, 12.8, 1.0, 0.04)
        fence_m = Mesh()
        for x in range(-8, 9, 4):
            fence_m.box('steel', x, 0, 15, 0.08, 3, 0.08)
            fence_m.box('steel', x, 0, -15, 0.08, 3, 0.08)
        m.add(fence_m)
    elif word == 'yacht':
        m.box('hull', 0, -0.4, 0, 4.0, 1.6, 14.0)
        m.cylinder('hull', 'z', (0, 0.4, 7.5), 2.0, 2.0, n=4, r2=0.2)
        m.box('white', 0, 1.2, -1.0, 3.0, 1.6, 6.0)
        m.panel_x('screen', 1.52, 1.7, -1.0, 0.6, 5.0, 1)
        m.panel_x('screen', -1.52, 1.7, -1.0, 0.6, 5.0, -1)
        m.panel_x('paint_brenvik', 2.02, 0.4, 0, 0.25, 12.0, 1)
        m.panel_x('paint_brenvik', -2.02, 0.4, 0, 0.25, 12.0, -1)
        m.box('teak', 0, 2.8, -1.0, 2.6, 0.1, 5.0)
    return m


HOUSE_OUT_POS = {
    2: {'carport': (9, -7), 'gartengrill': (-8, -6), 'gartenhaus': (-13, 10), 'gartenlampen': (0, -10),
        'rundpool': (-9, 12), 'spalier': (-5, -3.5)},
    3: {'blumenkuebel': (4, -9.5), 'chillout_gartenliege': (-12, -11), 'gartengrill': (18, -10),
        'gartenlampen_set': (0, -13), 'gartenpavillon': (-31, -9), 'jacuzzi': (-19, -11), 'wandlampen_set': (0, -1.15),
        'terassenliege': (-8, -5.5), 'gartenpool': (-27, 4), 'gartenskulptur': (9, -11),
        'tennisanlage': (44, 14), 'yacht': (-30, 52)},
}


def house_mesh(house, stage, lit):
    m = Mesh()
    win = 'lit_window' if lit else 'window'
    if house == 1:
        # a block of flats: four storeys, balconies, flat roof
        w, d, h = 24, 12, 12.8
        m.box('plaster2', 0, 0, 0, w, h, d, top='roof')
        m.box('roof', 0, h, 0, w + 0.4, 0.4, d + 0.4)
        for f in range(4):
            for i in range(5):
                x = -w / 2 + 2.4 + i * 4.8
                if f == 0 and i == 2:
                    continue                                  # the front door
                m.panel_z(win, -d / 2 - 0.03, x, 0.9 + f * 3.2, 1.6, 1.6, -1)
                if f > 0 and i % 2 == 1:
                    m.box('concrete', x, f * 3.2, -d / 2 - 0.8, 3.2, 0.15, 1.6)
                    m.box('metal', x, f * 3.2 + 0.15, -d / 2 - 1.58, 3.2, 0.9, 0.04)
        m.panel_z('door', -d / 2 - 0.03, 0, 0, 1.6, 2.4, -1)
        m.box('concrete', 0, 2.5, -d / 2 - 0.6, 2.4, 0.12, 1.2)
        return m, d
    if house == 2:
        w, d, h = 10 + stage, 9, 5.6
        m.box('plaster', 0, 0, 0, w, h, d, top='tile')
        m.gable('tile', 0, h, 0, w, 3.2 + 0.3 * stage, d, over=0.5, end_key='plaster')
        m.box('brick', 0, 0, 0, w + 0.04, 0.6, d + 0.04)
        for x in (-w / 2 + 1.8, w / 2 - 1.8):
            m.panel_z(win, -d / 2 - 0.03, x, 1.0, 1.6, 1.4, -1)
            m.panel_z(win, -d / 2 - 0.03, x, 3.6, 1.6, 1.2, -1)
        m.panel_z('door', -d / 2 - 0.03, 0, 0, 1.1, 2.2, -1)
        m.cylinder('brick', 'y', (w / 4, h + 3.0, 1), 0.4, 2.0, n=4)
        if stage >= 1:
            m.box('plaster', w / 2 + 2.5, 0, 1, 5, 3.0, 7, top='roof')               # garage wing
            m.panel_z('metal', -2.53, w / 2 + 2.5, 0, 3.0, 2.4, -1)
        if stage >= 2:
            m.box('wood', -w / 2 - 2.0, 0, 0, 4.0, 0.3, 6)                         # terrace
        return m, d
    w, d = 22 + 3 * stage, 14
    m.box('white', 0, 0, 0, w, 3.6, d, top='roof')
    m.box('white', -3, 3.6, 1, w - 8, 3.4, d - 3, top='roof')
    m.box('roof', -3, 7.0, 1, w - 7.6, 0.3, d - 2.6)
    m.box('roof', 0, 3.6, 0, w + 0.6, 0.25, d + 0.6)
    m.panel_z(win, -d / 2 - 0.03, 0, 0.3, w - 4, 2.9, -1)
    m.panel_z(win, -d / 2 + 1.47, -3, 3.9, w - 10, 2.7, -1)
    m.box('wood', 0, 0, -d / 2 - 3, w, 0.25, 6)                                     # terrace
    m.box('stone', w / 2 + 3, 0, 0, 4, 3.4, 8, top='roof')
    return m, d


def home_bg(name, house, stage, hour=3):
    s = Scene(name, hour)
    lit = hour == 3
    sky(s, hour)
    ground(s)
    hm, depth = house_mesh(house, stage, lit)
    s.node('3dobjects_scenes_szene_privathaus%d_haus_layer0' % house, hm, (0, 0, 6))
    drive = Mesh()
    drive.plane('paving', 0, -0.05, 0, 4.5, 22)
    s.node('3dobjects_scenes_szene_privathaus%d_einfahrt_layer0' % house, drive, (DRIVE_X[house], 0, -8))
    street = Mesh()
    street.plane('asphalt', 0, -0.06, -22, 400, 8)
    street.plane('marking', 0, -0.04, -22, 400, 0.15)
    street.plane('paving', 0, -0.05, -16.5, 400, 3)
    s.node('3dobjects_scenes_szene_privathaus%d_strasse_layer0' % house, street)
    f = Mesh()
    if house == 1:
        f.box('concrete', 0, 0, -14.9, 60, 0.15, 0.3)
        f.plane('asphalt', 0, -0.08, -9.5, 56, 9)
        for x in range(-24, 25, 8):
            f.plane('marking', x, -0.04, -9, 0.12, 5)
    else:
        for x0, x1 in ((-25, DRIVE_X[house] - 2.5), (DRIVE_X[house] + 2.5, 25)):
            f.box('hedge', (x0 + x1) / 2, 0, -15, x1 - x0, 1.2, 0.8)
    s.node('3dobjects_scenes_szene_privathaus%d_zaun_layer0' % house, f)
    t = Mesh()
    for i in range(7):
        tree_into(t, -30 + i * 10, 24 + (i % 2) * 5, 8 + i % 3, i % 2)
    s.node('3dobjects_scenes_szene_privathaus%d_baum_layer0' % house, t)
    lamps = Mesh()
    g = Mesh()
    for x in (-20, 20):
        lamps.cylinder('steel', 'y', (x, 3, -17.5), 0.08, 6, n=6)
        lamps.box('lamp' if lit else 'steel', x, 6, -17.5, 0.4, 0.3, 0.4)
        if lit:
            g.billboard('glow', x, 5.3, -17.5, 2.0, 1.8)
    s.node('3dobjects_scenes_szene_privathaus%d_laternen_layer0' % house, lamps)
    if lit:
        s.node('3dobjects_scenes_szene_privathaus%d_licht_layer0' % house, g)
    if house == 3:
        lake = Mesh()
        lake.plane('water', 0, -0.3, 80, 400, 70)
        lake.box('teak', -20, -0.2, 46, 3, 0.3, 14)
        s.node('3dobjects_scenes_szene_privathaus3_see_layer0', lake)
    if house in OUT_ITEMS:
        for num, word in OUT_ITEMS[house]:
            x, z = HOUSE_OUT_POS[house][word]
            base = '3dobjects_scenes_szene_privathaus%d_stufe%d_item_outside_%s_' % (house, stage + 1, num)
            s.node(base + 'mit_' + word + '_layer0', out_item(word), (x, 0, z))
            empty = Mesh()                                        # lawn where the item would stand
            empty.plane('verge', 0, -0.1, 0, 1.5, 1.5)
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


def chair(m, x, z, rot):
    c = Mesh()
    c.box('wood', 0, 0.45, 0, 0.45, 0.06, 0.45)
    c.box('wood', 0, 0.45, -0.2, 0.45, 0.5, 0.05)
    for dx in (-0.19, 0.19):
        for dz in (-0.19, 0.19):
            c.box('wood', dx, 0, dz, 0.04, 0.45, 0.04)
    m.add(c, x, 0, z, rot)


def table(m, w, d, h, top='wood', legs='wood'):
    m.box(top, 0, h - 0.05, 0, w, 0.05, d)
    for dx in (-w / 2 + 0.08, w / 2 - 0.08):
        for dz in (-d / 2 + 0.08, d / 2 - 0.08):
            m.box(legs, dx, 0, dz, 0.06, h - 0.05, 0.06)


def painting(m, canvas):
    m.box('gold', 0, 1.3, 0, 1.3, 0.95, 0.05)
    m.panel_z(canvas, 0.052, 0, 1.38, 1.1, 0.75, 1)
    m.panel_z('white', 0.053, -0.15, 1.55, 0.4, 0.25, 1)


def in_item(word):
    m = Mesh()
    if word == 'esszimmertisch':
        table(m, 1.8, 0.95, 0.76)
        for x in (-0.5, 0.5):
            chair(m, x, -0.75, 0.0)
            chair(m, x, 0.75, math.pi)
    elif word == 'garderobe':
        m.box('wood', 0, 0, 0, 1.2, 1.9, 0.35)
        m.box('wood', 0, 1.9, 0.0, 1.3, 0.05, 0.4)
        m.box('fabric', -0.3, 0.8, 0.23, 0.4, 0.9, 0.1)
        m.box('canvas4', 0.25, 0.9, 0.23, 0.35, 0.8, 0.1)
    elif word in ('gemaelde1', 'gemaelde2', 'gemaelde3', 'gemaelde4'):
        painting(m, 'canvas' + word[-1])
    elif word == 'heimtrainer':
        m.box('black', 0, 0, 0, 0.5, 0.08, 1.0)
        m.box('chrome', 0, 0.08, 0.1, 0.1, 0.8, 0.1)
        m.cylinder('black', 'x', (0, 0.4, 0.35), 0.28, 0.06, n=14)
        m.box('seat', 0, 0.88, 0.1, 0.3, 0.08, 0.35)
        m.box('chrome', 0, 0.08, 0.45, 0.08, 1.0, 0.08)
        m.box('chrome', 0, 1.05, 0.45, 0.55, 0.05, 0.05)
    elif word == 'kerzenstaender':
        m.cylinder('gold', 'y', (0, 0.6, 0), 0.04, 1.2, n=6)
        m.cylinder('gold', 'y', (0, 0.02, 0), 0.2, 0.04, n=10)
        for a in range(3):
            x = 0.2 * math.cos(a * 2.1)
            z = 0.2 * math.sin(a * 2.1)
            m.box('gold', x / 2, 1.15, z / 2, abs(x) + 0.04, 0.03, abs(z) + 0.04)
            m.cylinder('white', 'y', (x, 1.27, z), 0.03, 0.2, n=6)
            m.box('glow', x, 1.38, z, 0.04, 0.06, 0.04)
        m.billboard('glow', 0, 1.25, 0, 0.7, 0.4)
    elif word == 'vase':
        m.box('wood', 0, 0, 0, 0.5, 0.9, 0.5)
        m.cylinder('porcelain', 'y', (0, 1.1, 0), 0.1, 0.4, n=10, r2=0.15)
        for i in range(5):
            m.box('flower', -0.15 + 0.07 * i, 1.35 + (i % 2) * 0.12, 0, 0.08, 0.08, 0.08)
        m.box('leaves2', 0, 1.3, 0, 0.3, 0.1, 0.1)
    elif word == 'vorhaenge':
        for x in (-1.5, 1.5):
            for k in range(3):
                m.box('curtain_fabric', x + (k - 1) * 0.22, 0.1, (k % 2) * 0.06, 0.2, 2.6, 0.05)
        m.box('gold', 0, 2.75, 0, 3.8, 0.05, 0.05)
    elif word == 'klavier':
        m.box('black', 0, 0, 0, 1.5, 1.25, 0.6)
        m.box('black', 0, 0.7, 0.45, 1.5, 0.08, 0.3)
        m.box('white', 0, 0.78, 0.5, 1.3, 0.02, 0.16)
        m.box('black', 0, 0, 1.0, 0.8, 0.48, 0.35)                                 # stool
    elif word == 'ming_vase':
        m.cylinder('wood', 'y', (0, 0.45, 0), 0.22, 0.9, n=8)
        m.cylinder('porcelain', 'y', (0, 1.1, 0), 0.12, 0.4, n=12, r2=0.22)
        m.cylinder('ming', 'y', (0, 1.45, 0), 0.22, 0.3, n=12, r2=0.07)
        m.cylinder('ming', 'y', (0, 0.96, 0), 0.125, 0.12, n=12, r2=0.14)
    elif word == 'teppich':
        m.box('carpet', 0, 0.0, 0, 3.0, 0.015, 2.0)
        m.box('gold', 0, 0.0, 0, 3.1, 0.01, 2.1)
    elif word == 'deckenfluter':
        m.cylinder('chrome', 'y', (0, 0.9, 0), 0.03, 1.8, n=6)
        m.cylinder('chrome', 'y', (0, 0.02, 0), 0.18, 0.04, n=10)
        m.cylinder('white', 'y', (0, 1.85, 0), 0.1, 0.15, n=10, r2=0.3)
        m.billboard('glow', 0, 1.8, 0, 1.2, 0.8)
    elif word == 'billardtisch':
        m.box('teak', 0, 0.1, 0, 1.5, 0.65, 2.7)
        m.box('green_felt', 0, 0.75, 0, 1.3, 0.04, 2.5)
        for dx in (-0.65, 0.65):
            m.box('teak', dx, 0.75, 0, 0.15, 0.08, 2.7)
        for dz in (-1.3, 1.3):
            m.box('teak', 0, 0.75, dz, 1.5, 0.08, 0.15)
        for dx in (-0.6, 0.6):
            for dz in (-1.2, 1.2):
                m.box('teak', dx, 0, dz, 0.15, 0.1, 0.15)
        m.box('white', 0.2, 0.79, 0.5, 0.06, 0.06, 0.06)
        m.box('red', -0.1, 0.79, -0.3, 0.06, 0.06, 0.06)
    elif word == 'designer_liege':
        m.quad('leather', (-0.35, 0.45, -0.8), (-0.35, 0.9, -1.1), (0.35, 0.9, -1.1), (0.35, 0.45, -0.8), n=(0, 0.6, 0.8))
        m.box('leather', 0, 0.35, 0.1, 0.7, 0.1, 1.8)
        m.box('chrome', 0, 0, 0, 0.6, 0.35, 0.05)
    elif word in ('designer_tisch1', 'designer_tisch2'):
        if word == 'designer_tisch1':
            m.cylinder('glass_table', 'y', (0, 0.44, 0), 0.55, 0.03, n=16)
            m.cylinder('chrome', 'y', (0, 0.22, 0), 0.05, 0.44, n=8)
            m.cylinder('chrome', 'y', (0, 0.01, 0), 0.3, 0.02, n=12)
        else:
            m.box('glass_table', 0, 0.4, 0, 1.3, 0.03, 0.7)
            m.box('black', -0.55, 0, 0, 0.08, 0.4, 0.6)
            m.box('black', 0.55, 0, 0, 0.08, 0.4, 0.6)
    elif word == 'fluegel':
        m.box('black', 0, 0.65, 0, 1.5, 0.35, 1.2)
        m.box('black', -0.2, 0.65, -0.9, 1.1, 0.35, 0.7)
        m.quad('black', (0.7, 1.0, 0.55), (-0.7, 1.4, -0.9), (-0.72, 1.42, -0.9), (0.72, 1.02, 0.56))
        m.box('white', 0, 0.8, 0.7, 1.3, 0.03, 0.2)
        for x, z in ((-0.6, 0.5), (0.6, 0.5), (-0.2, -1.1)):
            m.box('black', x, 0, z, 0.1, 0.65, 0.1)
        m.box('black', 0, 0, 1.1, 0.8, 0.48, 0.35)
    elif word == 'globus':
        m.cylinder('wood', 'y', (0, 0.35, 0), 0.06, 0.7, n=6)
        m.cylinder('wood', 'y', (0, 0.02, 0), 0.3, 0.04, n=10)
        m.cylinder('ming', 'y', (0, 0.95, 0), 0.22, 0.3, n=12, r2=0.3)
        m.cylinder('canvas3', 'y', (0, 1.2, 0), 0.3, 0.2, n=12, r2=0.2)
        m.box('gold', 0, 0.7, 0, 0.04, 0.7, 0.62)
    elif word == 'nachttischlampe':
        m.box('wood', 0, 0, 0, 0.5, 0.55, 0.4)
        m.cylinder('gold', 'y', (0, 0.7, 0), 0.05, 0.3, n=8)
        m.cylinder('cushion', 'y', (0, 0.95, 0), 0.2, 0.25, n=10, r2=0.12)
        m.billboard('glow', 0, 0.75, 0, 0.6, 0.5)
    return m


def base_furniture(m, w, d):
    """What every home already has: a sofa, a television on a low board, a shelf."""
    z = -d / 2 + 1.0
    m.box('fabric', -w / 4, 0.0, z, 2.4, 0.45, 0.9)
    m.box('fabric', -w / 4, 0.45, z - 0.35, 2.4, 0.45, 0.2)
    for x in (-w / 4 - 1.15, -w / 4 + 1.15):
        m.box('fabric', x, 0.45, z, 0.2, 0.25, 0.9)
    m.box('wood', -w / 4, 0, z + 2.4, 1.8, 0.45, 0.45)
    m.box('tv', -w / 4, 0.5, z + 2.45, 1.3, 0.75, 0.06)
    m.panel_z('screen', z + 2.415, -w / 4, 0.56, 1.2, 0.65, -1)
    m.box('wood', w / 2 - 0.3, 0, -d / 2 + 2.0, 0.5, 2.0, 1.6)
    for i in range(3):
        m.box(('canvas1', 'canvas2', 'canvas4')[i], w / 2 - 0.56, 0.5 + i * 0.6, -d / 2 + 2.0, 0.02, 0.3, 1.3)


# where each item stands in the room: (x, z, heading) as parts of the room's
# half width and depth; wall items hang on the back wall (+Z)
IN_POS = {
    'esszimmertisch': (0.45, 0.2, 0.0), 'garderobe': (-0.92, -0.55, math.pi / 2),
    'gemaelde1': (0.0, 1.0, math.pi), 'gemaelde2': (0.18, 1.0, math.pi), 'heimtrainer': (0.82, -0.2, 0.0),
    'kerzenstaender': (0.55, 0.75, 0.0), 'vase': (-0.85, 0.8, 0.0), 'vorhaenge': (0.0, 0.99, math.pi),
    'klavier': (0.55, 0.88, math.pi), 'ming_vase': (-0.2, 0.8, 0.0), 'teppich': (-0.3, -0.2, 0.0),
    'deckenfluter': (-0.9, 0.2, 0.0), 'billardtisch': (0.5, -0.35, math.pi / 2),
    'designer_liege': (-0.75, 0.5, 0.6), 'designer_tisch1': (-0.35, -0.25, 0.0),
    'designer_tisch2': (0.1, -0.6, 0.0), 'fluegel': (0.25, 0.6, 0.3), 'gemaelde3': (-0.85, 1.0, math.pi),
    'gemaelde4': (0.8, 1.0, math.pi), 'globus': (-0.6, -0.05, 0.0), 'nachttischlampe': (-0.9, 0.55, 0.0),
}
WALL_ITEMS = ('gemaelde', 'vorhaenge')


def interior(name, house, stage, duration):
    s = Scene(name)
    w, d, h = {1: (9 + (stage or 0), 7.0, 2.7), 2: (11 + (stage or 0), 8.5, 2.9), 3: (16.0, 11.0, 3.4)}[house]
    floor_key = ('floor', 'floor', 'floor_tile')[house - 1]
    wall_key = ('wall', 'wall3', 'wall2')[house - 1 if stage is None else (house - 1 + stage) % 3]
    room = Mesh()
    room.plane(floor_key, 0, 0, 0, w, d)
    x0, x1, z0, z1 = -w / 2, w / 2, -d / 2, d / 2
    # walls and ceiling seen from inside
    room.quad(wall_key, (x0, 0, z1), (x0, h, z1), (x1, h, z1), (x1, 0, z1), n=(0, 0, -1))
    room.quad(wall_key, (x1, 0, z1), (x1, h, z1), (x1, h, z0), (x1, 0, z0), n=(-1, 0, 0))
    room.quad(wall_key, (x0, 0, z0), (x0, h, z0), (x0, h, z1), (x0, 0, z1), n=(1, 0, 0))
    room.quad(wall_key, (x1, 0, z0), (x1, h, z0), (x0, h, z0), (x0, 0, z0), n=(0, 0, 1))
    room.quad('ceiling', (x0, h, z1), (x0, h, z0), (x1, h, z0), (x1, h, z1), n=(0, -1, 0))
    for x in (-w / 4, w / 4):
        room.panel_z('night_window', z1 - 0.03, x, 0.9, 1.6, 1.4, -1)
    room.box('white', 0, 0, z1 - 0.06, w, 0.1, 0.04)
    stem = 'privathaus%d' % house + ('_stufe%d' % (stage + 1) if house < 3 else '')
    s.node('3dobjects_scenes_szene_inside_%s_raum_layer0' % stem, room)
    furn = Mesh()
    base_furniture(furn, w, d)
    s.node('3dobjects_scenes_szene_inside_%s_sofa_layer0' % stem, furn)
    # the evening's lamps: ceiling lights along the room, a standard lamp in
    # the front corner and wall lights by the windows, each with its glow
    lamp = Mesh()
    xs = (-w / 4, w / 4) if w > 10 else (0.0,)
    for x in xs:
        lamp.cylinder('lampshade', 'y', (x, h - 0.2, 0), 0.34, 0.22, n=12, r2=0.16)
        lamp.cylinder('chrome', 'y', (x, h - 0.05, 0), 0.02, 0.1, n=6, caps=False)
        lamp.billboard('glow', x, h - 0.9, 0, 1.8, 0.9)
    fx, fz = w / 2 - 0.45, -d / 2 + 0.6
    lamp.cylinder('chrome', 'y', (fx, 0.02, fz), 0.18, 0.04, n=10)
    lamp.cylinder('chrome', 'y', (fx, 0.8, fz), 0.025, 1.5, n=6, caps=False)
    lamp.cylinder('lampshade', 'y', (fx, 1.68, fz), 0.26, 0.36, n=12, r2=0.16)
    lamp.billboard('glow', fx, 1.1, fz, 1.4, 1.3)
    for x in (-w / 2 + 0.06, w / 2 - 0.06):
        sgn = 1 if x < 0 else -1
        lamp.box('lampshade', x + sgn * 0.08, 1.85, d / 6, 0.16, 0.3, 0.3)
        lamp.billboard('glow', x + sgn * 0.35, 1.6, d / 6, 0.7, 0.9)
    s.node('3dobjects_scenes_szene_inside_%s_lampe_layer0' % stem, lamp)
    for num, word, houses in IN_ITEMS:
        if houses[house - 1] != 'y':
            continue
        px, pz, rot = IN_POS[word]
        x, z = px * (w / 2 - 0.6), pz * (d / 2 - 0.6)
        if any(k in word for k in WALL_ITEMS):
            z = d / 2 - 0.04
            if word == 'vorhaenge':
                x = -w / 4
            y = 0.0
        s.node('3dobjects_scenes_szene_inside_%s_item_inside_%s_%s_layer0' % (stem, num, word),
               in_item(word), (x, 0, z), (rot, 0, 0))
    t = [0.0, duration / 2, duration]
    s.look(t, [(-w / 2 + 0.7, 1.7, -d / 2 + 0.5), (0.0, 1.9, -d / 2 + 0.4), (w / 2 - 0.7, 1.7, -d / 2 + 0.5)],
           [(w / 5, 0.9, d / 4), (0.0, 1.0, d / 2), (-w / 5, 0.9, d / 4)])
    return s
