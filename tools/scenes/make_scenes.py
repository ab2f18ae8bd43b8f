#!/usr/bin/env python3
"""Writes the cut-scenes: one binary data file per scene class (szene_*.mem,
into the game folder) and the C++ scene classes that know their offsets
(scenes_generated.h/.cpp, into the build tree).

Usage: make_scenes.py <game dir> <source dir>

The scenes are built with the kit (kit.py) from the vehicle models
(vehicles.py, models.py), the roads and sites (places.py, drives.py) and the
homes (homes.py); textures.py makes their textures. Surfaces are lit by the
scene's light through their normals; only lamps and glows give light.
"""

import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import PAL, EMISSIVE, ADDITIVE, SPECULAR, PAINT_SPECULAR, HOURS, HAZE, ROOM_GLOW, Node  # noqa: E402
import textures as TX  # noqa: E402
from drives import cockpit_main, chase_main  # noqa: E402
from places import roadside_bg, site_bg, site_main, depot_bg, depot_main  # noqa: E402
from homes import home_main, home_bg, interior  # noqa: E402


def catalogue():
    """(class name, layout key, builder) for every scene class."""
    out = []

    def add(name, key, fn):
        out.append((name, key, fn))

    for i in range(1, 9):
        add('szene_01_cars_cockpit_lkw%d' % i, 'c01l%d' % i,
            lambda n, i=i: cockpit_main(n, 40, 22.0, False, sequence=True, variant=i))
    for i in range(1, 5):
        add('szene_01_cars_cockpit_verteiler%d' % i, 'c01v%d' % min(i, 3),
            lambda n, i=i: cockpit_main(n, 40, 18.0, True, sequence=True, variant=min(i, 3)))
    jam = {'03': (2.0, 6), '04': (3.0, 5), '05': (1.2, 8)}
    for fam, (speed, cars) in jam.items():
        for kind in ('lkw', 'verteiler'):
            for i in (1, 2):
                add('szene_%s_cars_cockpit_%s%d' % (fam, kind, i), 'c%s%s%d' % (fam, kind, i),
                    lambda n, s_=speed, c_=cars, v=(kind == 'verteiler'), f=fam, i=i:
                    cockpit_main(n, 50, s_, v, jam=c_ + i - 1, sequence=(f == '05'), variant=i))
    for fam, sets in (('01', 'ab'), ('03', 'ab'), ('04', 'ab'), ('05', 'a'), ('09', 'ab'), ('10', 'ab')):
        for v in sets:
            for h in (1, 2, 3):
                road = 'b' if (v == 'b' or fam in ('03', '04', '05')) else 'a'
                key = 'road%s%d' % (road, h)
                add('szene_%s%s_map_bg%02d' % (fam, v, h), key,
                    lambda n, r=road, h=h: roadside_bg(n, h, r))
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
        for st, letter in enumerate('abc'):
            add('szene_%d%s_anim' % (num, letter), 'depot%d' % (size // 2), lambda n: depot_main(n, 50))
            add('szene_%d%s_bg' % (num, letter), 'depotbg%d%s' % (size, letter),
                lambda n, s_=size, t_=st: depot_bg(n, s_, t_))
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


def surface_colours(cname, scene):
    """(diffuse colour with alpha, emission, specular level) of a surface."""
    if cname == 'sky':
        hour = scene.hour or 1
        return (0, 0, 0, 255), HOURS[hour][3], 0
    if cname in ('haze', 'haze2'):
        return (0, 0, 0, 255), HAZE[scene.hour or 1][cname == 'haze2'], 0
    rgb = PAL.get(cname, (255, 255, 255))
    if cname in EMISSIVE:
        return (0, 0, 0, 255), rgb, 0
    shine = SPECULAR.get(cname, PAINT_SPECULAR if cname.startswith('paint_') else 0)
    return rgb + (255,), ROOM_GLOW.get(cname, (0, 0, 0)), shine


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
    amb, lc, heading, pitch = scene.light_setup()
    light = Node('', pos=(0, 500, 0), rot=(heading, pitch, 0))
    chans += node_block(light)[0]

    # geometries, shared between instances of one layer
    meshes, mesh_index = [], {}
    for n in scene.nodes:
        if n.mesh is not None and id(n.mesh) not in mesh_index:
            mesh_index[id(n.mesh)] = len(meshes)
            meshes.append(n.mesh)
    data = bytearray(chans)
    varrays, surfaces, mesh_surfs = [], [], []
    textures, tex_index = [], {}

    def texture_for(cname):
        if cname == 'blink':
            return -2, 1.0
        t = TX.texture_of(cname)
        if not t:
            return -1, 1.0
        kind, size, fmt, metres = t
        tkey = (kind, size, fmt)
        if tkey not in tex_index:
            tex_index[tkey] = len(textures)
            textures.append(tkey)
        return tex_index[tkey], metres

    for m in meshes:
        # texture coordinates are metres in the kit: scale them per surface
        verts = list(m.verts)
        tex_of = {}
        for k in m.order:
            cname = k.split(':')[0]
            tex_of[k] = texture_for(cname)
            t, metres = tex_of[k]
            if t >= 0 and metres != 1.0:
                for i in set(m.surfaces[k]):
                    v = verts[i]
                    verts[i] = v[:6] + (v[6] / metres, v[7] / metres, v[8] / metres, v[9] / metres)
        varrays.append((len(data), len(verts)))
        for v in verts:
            data += struct.pack('<10f', *v)
        ids = []
        for k in m.order:
            idx = m.surfaces[k]
            off = len(data)
            data += struct.pack('<%dI' % len(idx), *idx)
            cname = k.split(':')[0]
            colour, emis, shine = surface_colours(cname, scene)
            ids.append(len(surfaces))
            surfaces.append({'va': len(varrays) - 1, 'off': off, 'count': len(idx), 'colour': colour,
                             'emission': emis, 'specular': shine, 'tex': tex_of[k][0],
                             'additive': cname in ADDITIVE, 'bbox': m.bbox(idx), 'combine': 0})
        mesh_surfs.append(ids)
    while len(data) % 32:
        data.append(0)
    if scene.sequence:
        seq_first = len(textures)
        for fr in range(6):
            textures.append(('blink', 16, TX.RGBA8, fr))
    else:
        seq_first = -1
    tex_out = []
    for t in textures:
        kind, size, fmt = t[:3]
        frame = t[3] if len(t) > 3 else 0
        off = len(data)
        data += TX.texture_chain(kind, size, size, fmt, frame)
        while len(data) % 32:
            data.append(0)
        tex_out.append((off, size, size, fmt, TX.full_levels(size, size)))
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
    return {
        'name': name, 'key': key, 'objects': [(obj_blocks[i], n.name,
                                               mesh_surfs[mesh_index[id(n.mesh)]] if n.mesh else [])
                                              for i, n in enumerate(scene.nodes)],
        'camera': cam_block, 'light': light_block, 'varrays': varrays, 'surfaces': surfaces,
        'textures': tex_out, 'seq': seq_first, 'animated': animated, 'links': links,
        'ambient': tuple(amb) + (1.0,), 'lightColour': tuple(lc) + (1.0,), 'end': end,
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
            c_, e = s['colour'], s['emission']
            b = s['bbox']
            srows.append('{%d, %d, %d, {%d, %d, %d, %d}, {%d, %d, %d, 255}, %d, %d, %d, %d, {%s}}' % (
                s['va'], s['off'], s['count'], c_[0], c_[1], c_[2], c_[3], e[0], e[1], e[2], s['specular'],
                s['tex'], s['combine'], 1 if s['additive'] else 0, ', '.join(fl(x) for x in b)))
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
