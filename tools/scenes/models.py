"""The fleet's vehicle models as driving and parked layers, by the node
names the starters look up; colours by maker."""

import math

import vehicles as V
from kit import MAKER

SATTEL = [('01_zugmaschine_euro4_normal', 'Brenvik', False, False),
          ('02_zugmaschine_euro4_tieflader', 'Halmstett', False, True),
          ('03_zugmaschine_euro5_normal', 'Korsand', True, False),
          ('04_zugmaschine_euro5_tieflader', 'Wendorf', True, True)]
# stem, body, low-loader, crane, forklift
SATTEL_TRAILERS = [
    ('05_auflieger_normal', 'curtain', False, False, False), ('06_auflieger_kuehlung', 'reefer', False, False, False),
    ('07_auflieger_stapler', 'box', False, False, True), ('08_auflieger_stapler_kuehlung', 'reefer', False, False, True),
    ('09_auflieger_kran', 'flat', False, True, False), ('10_auflieger_kran_kuehlung', 'reefer', False, True, False),
    ('11_tieflader_normal', 'flat', True, False, False), ('12_tieflader_kuehlung', 'reefer', True, False, False),
    ('13_tieflader_kran', 'flat', True, True, False), ('14_tieflader_kran_kuehlung', 'reefer', True, True, False),
]
GLIEDER_TRUCKS = [('01_zugmaschine_euro4_normal', 'curtain', False, 'Rothenbeck'),
                  ('03_zugmaschine_euro5_normal', 'box', True, 'Korsand'),
                  ('02_zugmaschine_euro4_kuehlung', 'reefer', False, 'Quastwerk'),
                  ('04_zugmaschine_euro5_kuehlung', 'reefer', True, 'Brenvik')]
GLIEDER_TRAILERS = [('05_anhaenger_normal', 'curtain', False), ('07_anhaenger_stapler', 'box', True),
                    ('06_anhaenger_kuehlung', 'reefer', False), ('08_anhaenger_kuehlung_stapler', 'reefer', True)]
VERTEILER = ['01_28t_euro4_normal', '05_35t_euro4_normal', '09_75t_euro4_normal', '03_28t_euro5_normal',
             '07_35t_euro5_normal', '11_75t_euro5_normal', '02_28t_euro4_kuehlung',
             '06_35t_euro4_kuehlung', '10_75t_euro4_kuehlung', '04_28t_euro5_kuehlung',
             '08_35t_euro5_kuehlung', '12_75t_euro5_kuehlung']
VERTEILER_MAKERS = ['Lumoro', 'Wendorf', 'Halmstett']


def paint(maker):
    key = maker.lower()
    return 'paint_' + key, 'trim_' + key


def vehicle_models():
    """(layer stem, mesh, kind): kind 't' tractor, 'a' semi-trailer, 'g' truck, 'h' trailer, 'v' solo."""
    out = []
    for stem, maker, e5, low in SATTEL:
        p, t = paint(maker)
        out.append(('sattelzug_dynamic_' + stem, V.tractor(p, t, high=e5, low=low, three_axles=low), 't'))
    for stem, body, low, crane, fork in SATTEL_TRAILERS:
        out.append(('sattelzug_dynamic_' + stem, V.semitrailer(body, low, crane, fork), 'a'))
    for stem, body, e5, maker in GLIEDER_TRUCKS:
        p, t = paint(maker)
        out.append(('gliederzug_dynamic_' + stem, V.rigid_truck(p, t, body, high=e5, length=9.5), 'g'))
    for stem, body, fork in GLIEDER_TRAILERS:
        out.append(('gliederzug_dynamic_' + stem, V.drawbar_trailer(body, fork), 'h'))
    for i, stem in enumerate(VERTEILER):
        size = {'28t': 0.6, '35t': 0.8, '75t': 1.0}[stem[3:6]]
        body = 'reefer' if 'kuehlung' in stem else 'box'
        p, t = paint(VERTEILER_MAKERS[i % 3])
        out.append(('verteiler_dynamic_' + stem,
                    V.rigid_truck(p, t, body, high='euro5' in stem, length=5.5 + 2.5 * size, size=size), 'v'))
    return out


_MODELS = None


def models():
    global _MODELS
    if _MODELS is None:
        _MODELS = vehicle_models()
    return _MODELS


# Where a model rides behind the centre of the road train's front vehicle.
OFFSET = {'t': 0.0, 'g': -1.75, 'v': 0.0, 'a': -7.6, 'h': -11.6}

PARKED_STEM = {
    '05_auflieger_normal': '15_stand_auflieger_normal', '06_auflieger_kuehlung': '16_stand_auflieger_kuehlung',
    '07_auflieger_stapler': '17_stand_auflieger_stapler',
    '08_auflieger_stapler_kuehlung': '18_stand_auflieger_stapler_kuehlung',
    '09_auflieger_kran': '19_stand_auflieger_kran', '10_auflieger_kran_kuehlung': '20_stand_auflieger_kran_kuehlung',
    '11_tieflader_normal': '21_stand_tieflader_normal', '12_tieflader_kuehlung': '22_stand_tieflader_kuehlung',
    '13_tieflader_kran': '23_stand_tieflader_kran', '14_tieflader_kran_kuehlung': '24_stand_tieflader_kran_kuehlung',
}


def parked_layers(s):
    """Two copies of every model in bays side by side, noses to the yard."""
    i = 0
    for stem, mesh, kind in models():
        if stem.startswith('sattelzug_dynamic_'):
            short = stem[len('sattelzug_dynamic_'):]
            stem = 'sattelzug_dynamic_' + PARKED_STEM.get(short, short)
        for copy in (0, 1):
            col, row = i % 17, i // 17
            x = -40 + col * 5.0
            z = 12 + row * 18.0
            s.node('3dobjects_verhicles_%s_layer0[%d]' % (stem, copy), mesh, (x, 0, z), (math.pi, 0, 0))
            i += 1
