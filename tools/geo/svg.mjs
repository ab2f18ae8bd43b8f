// The two maps of Europe (fine and coarse outlines) in the game's map
// coordinates. Only SVG Tiny 1.2 features: paths, rects, circles, polygons,
// text and presentation attributes; no groups with transforms, so every
// element's bounds are in map coordinates.

import fs from 'node:fs';
import path from 'node:path';
import * as d3 from 'd3-geo';
import * as topojson from 'topojson-client';

const SEA = '#b9d7ec';
const GRATICULE = '#a8cce6';
const OTHER_LAND = '#e3e1da';
const PIECE_LAND = '#dedbd2';
const BORDER = '#ffffff';
// Muted land colours; neighbours get different ones.
const PALETTE = ['#e6d9b8', '#d3e0bd', '#ecd0c0', '#dcc7d6', '#e8e2ae', '#d6c7b0', '#c9ddd2', '#efdcb0'];

function colouring(atlas, neToElement, order) {
  const geoms = atlas.objects.countries.geometries;
  const nb = topojson.neighbors(geoms);
  const elOf = (i) => neToElement[geoms[i].properties.name];
  const adj = new Map(order.map((e) => [e, new Set()]));
  geoms.forEach((g, i) => {
    const a = elOf(i);
    if (!a) return;
    for (const j of nb[i]) {
      const b = elOf(j);
      if (b && b !== a) { adj.get(a).add(b); adj.get(b).add(a); }
    }
  });
  // A few sea neighbours that should not share a colour either.
  for (const [a, b] of [['GB', 'IRL'], ['DK', 'S'], ['S', 'FIN'], ['EST', 'FIN'], ['GB', 'F'], ['I', 'HR'], ['DK', 'N'], ['N', 'GB']]) {
    adj.get(a).add(b); adj.get(b).add(a);
  }
  const colour = new Map();
  const byDegree = [...order].filter((e) => !/^\d/.test(e)).sort((a, b) => adj.get(b).size - adj.get(a).size || a.localeCompare(b));
  for (const e of byDegree) {
    const usedC = new Set([...adj.get(e)].map((n) => colour.get(n)).filter(Boolean));
    colour.set(e, PALETTE.find((c) => !usedC.has(c)) ?? PALETTE[0]);
  }
  for (const e of order) if (!colour.has(e)) colour.set(e, PIECE_LAND);
  return colour;
}

const r1 = (v) => (Math.round(v * 10) / 10).toString();

function icons(x0, y0, ICON_SIZE) {
  // Returns [svg text, legend rows]; every icon is centred in a slot and its
  // outline (stroke included) fills exactly its size, as the network
  // generator assumes when it centres node items on their places.
  const out = [];
  const rows = [];
  let y = y0;
  const slot = (id, symbol, label, draw) => {
    const [w, h] = symbol === 'fahne' ? [16, 35] : ICON_SIZE[symbol];
    const cx = x0 + 14, cy = y + Math.max(h, 12) / 2;
    out.push(draw(cx, cy, w, h));
    rows.push({ label, x: x0 + 34, y: cy + 4 });
    y += Math.max(h, 12) + 8;
  };
  const circle = (id, cx, cy, r, fill, stroke, sw, extra = '') =>
    `<g id="${id}"><circle cx="${r1(cx)}" cy="${r1(cy)}" r="${r1(r - sw / 2)}" fill="${fill}" stroke="${stroke}" stroke-width="${sw}"/>${extra}</g>`;
  slot('icon_null', 0, 'Straßenpunkt', (cx, cy) => circle('icon_null', cx, cy, 2, '#8a8a8a', '#ffffff', 0.8));
  slot('icon_stadt01', 1, 'Stadt < 100.000', (cx, cy) => circle('icon_stadt01', cx, cy, 3, '#ffffff', '#333333', 1));
  slot('icon_stadt02', 2, 'Stadt 100.000 - 350.000', (cx, cy) => circle('icon_stadt02', cx, cy, 4, '#ffffff', '#222222', 1.4));
  slot('icon_stadt03', 3, 'Stadt 350.000 - 1 Mio.', (cx, cy) => circle('icon_stadt03', cx, cy, 5, '#ffffff', '#222222', 1.6,
    `<circle cx="${r1(cx)}" cy="${r1(cy)}" r="1.8" fill="#222222"/>`));
  slot('icon_stadt04', 4, 'Stadt > 1 Mio.', (cx, cy) => circle('icon_stadt04', cx, cy, 6, '#222222', '#222222', 1,
    `<circle cx="${r1(cx)}" cy="${r1(cy)}" r="3" fill="#ffffff"/><circle cx="${r1(cx)}" cy="${r1(cy)}" r="1.5" fill="#222222"/>`));
  const capital = (id, n, s) => slot(id, n, `Hauptstadt ${['< 100.000', '100.000 - 350.000', '350.000 - 1 Mio.', '> 1 Mio.'][n - 5]}`, (cx, cy) => {
    const sw = 1;
    const a = s / 2 - sw / 2;
    const inner = s / 2 - 2.6;
    return `<g id="${id}"><rect x="${r1(cx - a)}" y="${r1(cy - a)}" width="${r1(2 * a)}" height="${r1(2 * a)}" fill="#b3262b" stroke="#5a0f12" stroke-width="${sw}"/>`
      + `<rect x="${r1(cx - inner)}" y="${r1(cy - inner)}" width="${r1(2 * inner)}" height="${r1(2 * inner)}" fill="#ffffff"/></g>`;
  });
  capital('icon_hauptstadt01', 5, 8);
  capital('icon_hauptstadt02', 6, 10);
  capital('icon_hauptstadt03', 7, 12);
  capital('icon_hauptstadt04', 8, 14);
  slot('icon_autobahnkreuz', 9, 'Autobahnkreuz', (cx, cy) => {
    const a = 4;
    return `<g id="icon_autobahnkreuz"><polygon points="${r1(cx)},${r1(cy - a)} ${r1(cx + a)},${r1(cy)} ${r1(cx)},${r1(cy + a)} ${r1(cx - a)},${r1(cy)}" fill="#2b5fa8" stroke="#ffffff" stroke-width="1" stroke-linejoin="round"/>`
      + `<rect x="${r1(cx - 0.6)}" y="${r1(cy - 2.4)}" width="1.2" height="4.8" fill="#ffffff"/><rect x="${r1(cx - 2.4)}" y="${r1(cy - 0.6)}" width="4.8" height="1.2" fill="#ffffff"/></g>`;
  });
  slot('icon_tankstelle', 10, 'Tankstelle', (cx, cy) =>
    `<g id="icon_tankstelle"><rect x="${r1(cx - 4)}" y="${r1(cy - 4)}" width="8" height="8" rx="1.5" ry="1.5" fill="#2e7d32" stroke="#ffffff" stroke-width="1"/>`
    + `<rect x="${r1(cx - 2)}" y="${r1(cy - 2.5)}" width="2.6" height="5" fill="#ffffff"/><rect x="${r1(cx + 1)}" y="${r1(cy - 1)}" width="1" height="3" fill="#ffffff"/></g>`);
  slot('icon_grenze', 11, 'Grenzübergang', (cx, cy) => circle('icon_grenze', cx, cy, 4.5, '#f2c230', '#6b5000', 1,
    `<rect x="${r1(cx - 2.6)}" y="${r1(cy - 0.8)}" width="5.2" height="1.6" fill="#6b5000"/>`));
  slot('icon_strasse01', 12, 'Europastraße', (cx, cy, w, h) =>
    `<g id="icon_strasse01"><rect x="${r1(cx - w / 2 + 0.5)}" y="${r1(cy - h / 2 + 0.5)}" width="${w - 1}" height="${h - 1}" rx="2" ry="2" fill="#2d7d46" stroke="#ffffff" stroke-width="1"/></g>`);
  slot('icon_strasse02', 13, 'Autobahn (Deutschland)', (cx, cy, w, h) =>
    `<g id="icon_strasse02"><rect x="${r1(cx - w / 2 + 0.5)}" y="${r1(cy - h / 2 + 0.5)}" width="${w - 1}" height="${h - 1}" rx="2" ry="2" fill="#1f4fa0" stroke="#ffffff" stroke-width="1"/></g>`);
  slot('icon_flughafen', 14, 'Flughafen', (cx, cy) => circle('icon_flughafen', cx, cy, 5, '#4a4a4a', '#ffffff', 0.8,
    `<path d="M${r1(cx)} ${r1(cy - 3.4)} L${r1(cx + 0.7)} ${r1(cy - 0.6)} L${r1(cx + 3.4)} ${r1(cy + 0.6)} L${r1(cx + 0.7)} ${r1(cy + 0.6)} L${r1(cx + 0.5)} ${r1(cy + 2.4)} L${r1(cx + 1.4)} ${r1(cy + 3.2)} L${r1(cx - 1.4)} ${r1(cy + 3.2)} L${r1(cx - 0.5)} ${r1(cy + 2.4)} L${r1(cx - 0.7)} ${r1(cy + 0.6)} L${r1(cx - 3.4)} ${r1(cy + 0.6)} L${r1(cx - 0.7)} ${r1(cy - 0.6)} Z" fill="#ffffff"/>`));
  slot('icon_seehafen', 15, 'Hafen', (cx, cy) => circle('icon_seehafen', cx, cy, 5, '#1f5f9f', '#ffffff', 0.8,
    `<path d="M${r1(cx)} ${r1(cy - 3)} L${r1(cx)} ${r1(cy + 3)} M${r1(cx - 2)} ${r1(cy - 1.6)} L${r1(cx + 2)} ${r1(cy - 1.6)} M${r1(cx - 3)} ${r1(cy + 0.8)} Q${r1(cx - 2.6)} ${r1(cy + 3.2)} ${r1(cx)} ${r1(cy + 3)} Q${r1(cx + 2.6)} ${r1(cy + 3.2)} ${r1(cx + 3)} ${r1(cy + 0.8)}" fill="none" stroke="#ffffff" stroke-width="1" stroke-linecap="round"/>`));
  slot('icon_bahnhof', 16, 'Bahnhof', (cx, cy) => circle('icon_bahnhof', cx, cy, 5, '#7a3b8f', '#ffffff', 0.8,
    `<rect x="${r1(cx - 2.2)}" y="${r1(cy - 2.8)}" width="4.4" height="4.2" rx="0.8" ry="0.8" fill="#ffffff"/><path d="M${r1(cx - 2.6)} ${r1(cy + 3)} L${r1(cx - 1.4)} ${r1(cy + 1.8)} M${r1(cx + 2.6)} ${r1(cy + 3)} L${r1(cx + 1.4)} ${r1(cy + 1.8)}" stroke="#ffffff" stroke-width="0.9"/>`));
  slot('icon_fahne', 'fahne', 'Filiale', (cx, cy, w, h) => {
    const x = cx - w / 2, top = cy - h / 2;
    return `<g id="icon_fahne"><rect x="${r1(x)}" y="${r1(top)}" width="2" height="${h}" fill="#3b3b3b"/>`
      + `<path d="M${r1(x + 2)} ${r1(top + 0.5)} L${r1(x + 15.5)} ${r1(top + 3)} L${r1(x + 13)} ${r1(top + 6)} L${r1(x + 15.5)} ${r1(top + 9.5)} L${r1(x + 2)} ${r1(top + 11)} Z" fill="#d9261c" stroke="#7a100a" stroke-width="1" stroke-linejoin="round"/></g>`;
  });
  return [out.join('\n'), rows, y];
}

export function writeSvgs({ root, W, H, projection, c50, c110, ELEMENT_ORDER, ICON_SIZE, neToElement, islandPieces }) {
  const colours = colouring(c50.atlas, neToElement, ELEMENT_ORDER);
  const graticule = d3.geoGraticule().step([10, 10]).extent([[-60, 20], [80, 85]])();

  for (const [variant, set, digits, sw] of [['high', c50, 1, 0.8], ['low', c110, 1, 0.8]]) {
    const pathGen = d3.geoPath(projection).digits(digits);
    // The background's strokes stay inside the picture, so that its bounds
    // are exactly the picture (the scene draws it at the origin).
    projection.clipExtent([[1, 1], [W - 1, H - 1]]);
    const innerGen = d3.geoPath(projection).digits(digits);
    const out = [];
    out.push('<?xml version="1.0" encoding="UTF-8"?>');
    out.push(`<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="${W}" height="${H}" viewBox="0 0 ${W} ${H}">`);
    out.push('<title>Europakarte</title>');
    out.push('<g id="background">');
    out.push(`<rect x="0" y="0" width="${W}" height="${H}" fill="${SEA}"/>`);
    out.push(`<path d="${innerGen(graticule) ?? ''}" fill="none" stroke="${GRATICULE}" stroke-width="0.6"/>`);
    const others = set.atlas.objects.countries.geometries.filter((g) => !neToElement[g.properties.name]);
    const othersFeature = { type: 'Feature', properties: {}, geometry: topojson.merge(set.atlas, others) };
    out.push(`<path d="${innerGen(othersFeature) ?? ''}" fill="${OTHER_LAND}" stroke="${BORDER}" stroke-width="${sw}" stroke-linejoin="round"/>`);
    // The borders between the other lands, thin and white like all borders.
    const innerOthers = topojson.mesh(set.atlas, set.atlas.objects.countries, (a, b) => a !== b && !neToElement[a.properties.name] && !neToElement[b.properties.name]);
    out.push(`<path d="${innerGen(innerOthers) ?? ''}" fill="none" stroke="${BORDER}" stroke-width="${sw}"/>`);
    out.push('</g>');
    projection.clipExtent([[0, 0], [W, H]]);
    const geometryOf = new Map();
    for (const el of ELEMENT_ORDER) {
      const names = Object.entries(neToElement).filter(([, v]) => v === el).map(([k]) => k);
      const picked = set.atlas.objects.countries.geometries.filter((g) => names.includes(g.properties.name));
      if (picked.length) geometryOf.set(el, topojson.merge(set.atlas, picked));
    }
    // Islands split off their land: polygons whose centre lies in the box.
    for (const [el, piece] of Object.entries(islandPieces)) {
      const parent = geometryOf.get(piece.parent);
      const inBox = (poly) => {
        const [lon, lat] = d3.geoCentroid({ type: 'Polygon', coordinates: poly });
        const [x0, y0, x1, y1] = piece.box;
        return lon >= x0 && lon <= x1 && lat >= y0 && lat <= y1;
      };
      const polys = parent.type === 'MultiPolygon' ? parent.coordinates : [parent.coordinates];
      geometryOf.set(el, { type: 'MultiPolygon', coordinates: polys.filter(inBox) });
      geometryOf.set(piece.parent, { type: 'MultiPolygon', coordinates: polys.filter((p) => !inBox(p)) });
      colours.set(el, colours.get(piece.parent));
    }
    for (const el of ELEMENT_ORDER) {
      const g = geometryOf.get(el);
      const d = g && (g.type !== 'MultiPolygon' || g.coordinates.length) ? pathGen({ type: 'Feature', properties: {}, geometry: g }) : null;
      if (!d) throw new Error(`${variant}: land_${el} has no outline on the map`);
      out.push(`<path id="land_${el}" d="${d}" fill="${colours.get(el)}" stroke="${BORDER}" stroke-width="${sw}" stroke-linejoin="round"/>`);
    }
    // Legend with the node icons, over the Atlantic at the left edge.
    const lx = 24, ly = Math.round(H * 0.42);
    const [iconSvg, rows, endY] = icons(lx + 12, ly + 34, ICON_SIZE);
    out.push(`<rect x="${lx}" y="${ly}" width="196" height="${Math.round(endY - ly + 6)}" rx="6" ry="6" fill="#ffffff" fill-opacity="0.85" stroke="#7d9fb8" stroke-width="1"/>`);
    out.push(`<text x="${lx + 12}" y="${ly + 22}" font-family="Helvetica" font-size="14" font-weight="bold" fill="#333333">Legende</text>`);
    for (const r of rows) out.push(`<text x="${r.x}" y="${r1(r.y)}" font-family="Helvetica" font-size="10" fill="#333333">${r.label.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')}</text>`);
    out.push(iconSvg);
    out.push('</svg>');
    fs.writeFileSync(path.join(root, `data/map/europakarte_${variant}.svg`), out.join('\n') + '\n');
  }
  fs.writeFileSync(path.join(root, 'tools/geo/backdrop.manifest'),
    '# The editor\'s tracing picture: the coarse map at its own size (one pixel per map unit).\n'
    + `../../data/map/europakarte_low.svg map/backdrop.png ${W} ${H}\n`);
}
