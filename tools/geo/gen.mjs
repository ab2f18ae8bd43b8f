// Generates the game's geography from the sources of this folder:
//   lands.csv, cities.csv, roads.txt  ->  tools/database/sql/20_geo.sql,
//   data/map/map.xml, data/map/europakarte_high.svg, data/map/europakarte_low.svg
// Map coordinates: Lambert conformal conic (standard parallels 40° and 60° N,
// central meridian 10° E), scaled so that one map unit is 1.3157895 km, the
// factor the route search multiplies map distances with.
// Output is deterministic: the same sources give byte-identical files.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import * as d3 from 'd3-geo';
import * as topojson from 'topojson-client';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const KM_PER_UNIT = 1.3157895;
const EARTH_KM = 6371.0088;
const DEFAULT_FACTOR = 1.13;
const problems = [];
const fail = (msg) => problems.push(msg);

// ---------------------------------------------------------------- sources
function readTable(file) {
  const lines = fs.readFileSync(path.join(here, file), 'utf8').split('\n')
    .filter((l) => l.trim() !== '' && !l.startsWith('#'));
  const head = lines.shift().split(';');
  return lines.map((l) => {
    const cells = l.split(';');
    const row = {};
    head.forEach((h, i) => { row[h] = (cells[i] ?? '').trim(); });
    return row;
  });
}

const lands = readTable('lands.csv').map((r) => ({ id: +r.id, name: r.name, code: r.code }));
const landById = new Map(lands.map((l) => [l.id, l]));

const cities = readTable('cities.csv').map((r) => ({
  id: +r.id, name: r.name, land: +r.land, lat: +r.lat, lon: +r.lon,
  population: +r.population, capital: +r.capital === 1,
  station: +r.station, port: +r.port, airport: +r.airport,
  vorwahlen: r.vorwahlen, kennzeichen: r.kennzeichen,
}));
cities.sort((a, b) => a.id - b.id);
{
  const seen = new Set();
  for (const c of cities) {
    if (seen.has(c.id)) fail(`city id ${c.id} twice`);
    seen.add(c.id);
    if (!landById.has(c.land)) fail(`city ${c.name}: unknown land ${c.land}`);
    if (c.land === 1 && !c.kennzeichen) fail(`city ${c.name}: German city without plate prefix`);
    if ((c.id >= 10000) !== (c.land >= 10000)) fail(`city ${c.name}: id and land disagree on overseas`);
  }
}

// Road charges in euro cents per km for a 40-tonne truck. The route search
// weighs every link by its toll alone, so a land without charge would be a
// free detour for every route near it (with the bare truck tolls, one city
// pair in three came out over half again as long as its shortest road).
// Hence: the distance-based truck tolls where a land has one, kept within
// 10 to 25 cents (Austria's and Switzerland's higher rates are capped, so
// routes do not leave the Alps for France), and 10 cents where trucks pay
// by time (vignette, road-user charge) or per bridge and tunnel, the
// per-km share of such a charge for a truck running about 100000 km a year
// plus the tunnel and bridge fees; ferries carry the rate of their land as
// a stand-in for the fare.
const MAUT = {
  1: 15.5, 2: 22.0, 3: 25.0, 4: 18.0, 5: 14.0, 6: 10.0, 7: 10.0, 8: 10.0, 9: 12.0,
  10: 16.0, 11: 15.0, 12: 15.0, 13: 18.0, 14: 16.0, 15: 15.0, 16: 12.0, 17: 15.0,
  18: 10.0, 19: 10.0, 20: 10.0, 21: 12.0, 22: 10.0, 23: 10.0, 24: 10.0, 25: 10.0,
  26: 10.0, 27: 10.0, 28: 12.0, 29: 12.0, 30: 10.0, 31: 10.0, 32: 10.0, 33: 10.0, 34: 10.0,
};

// ---------------------------------------------------------------- projection
const projection = d3.geoConicConformal()
  .parallels([40, 60]).rotate([-10, 0]).center([0, 52])
  .scale(EARTH_KM / KM_PER_UNIT).translate([0, 0]);

const network = cities.filter((c) => c.id < 10000);
let minX = Infinity, minY = Infinity, maxX = -Infinity, maxY = -Infinity;
for (const c of network) {
  const [x, y] = projection([c.lon, c.lat]);
  minX = Math.min(minX, x); maxX = Math.max(maxX, x);
  minY = Math.min(minY, y); maxY = Math.max(maxY, y);
}
const MARGIN = 140;
const LEGEND_W = 230;
const W = Math.ceil(maxX - minX + 2 * MARGIN + LEGEND_W);
const H = Math.ceil(maxY - minY + 2 * MARGIN);
projection.translate([Math.round(MARGIN + LEGEND_W - minX), Math.round(MARGIN - minY)]);
projection.clipExtent([[0, 0], [W, H]]);
const project = (lon, lat) => projection([lon, lat]);
const unproject = (x, y) => projection.invert([x, y]);

const gcKm = (a, b) => d3.geoDistance(a, b) * EARTH_KM; // a, b: [lon, lat]

// ---------------------------------------------------------------- countries
const atlas50 = JSON.parse(fs.readFileSync(path.join(here, 'node_modules/world-atlas/countries-50m.json')));
const atlas110 = JSON.parse(fs.readFileSync(path.join(here, 'node_modules/world-atlas/countries-110m.json')));

// Natural Earth names -> map element suffix (land code or piece number).
const NE_TO_ELEMENT = {
  'Portugal': 'P', 'Belgium': 'B', 'Luxembourg': 'L', 'Switzerland': 'CH', 'Austria': 'A',
  'Slovenia': 'SLO', 'Czechia': 'CZ', 'Slovakia': 'SK', 'Hungary': 'H', 'Croatia': 'HR',
  'Serbia': 'SRB', 'Bosnia and Herz.': 'BIH', 'Albania': 'AL', 'Macedonia': 'MK',
  'North Macedonia': 'MK', 'Bulgaria': 'BG', 'Romania': 'RO', 'Poland': 'PL',
  'Lithuania': 'LT', 'Latvia': 'LV', 'Turkey': 'TR', 'Spain': 'E', 'Ireland': 'IRL',
  'United Kingdom': 'GB', 'Isle of Man': 'GB', 'Jersey': 'GB', 'Guernsey': 'GB',
  'Sweden': 'S', 'Denmark': 'DK', 'Norway': 'N', 'Finland': 'FIN', 'Åland': 'FIN',
  'Estonia': 'EST', 'Italy': 'I', 'France': 'F', 'Netherlands': 'NL', 'Germany': 'D',
  'Russia': 'RUS', 'Greece': 'GR',
  'Belarus': '01', 'Ukraine': '02', 'Moldova': '03', 'Kosovo': '04', 'Montenegro': '05',
  'Iceland': '06', 'Cyprus': '07', 'N. Cyprus': '07', 'Morocco': '08', 'Algeria': '09',
  'Tunisia': '10',
};
// Pieces 11 to 14 are islands drawn apart from their land (same colour).
const ISLAND_PIECES = {
  '11': { parent: 'I', name: 'Sardinien', box: [8.0, 38.7, 10.0, 41.4] },
  '12': { parent: 'F', name: 'Korsika', box: [8.4, 41.3, 9.7, 43.1] },
  '13': { parent: 'I', name: 'Sizilien', box: [12.2, 36.5, 15.8, 38.4] },
  '14': { parent: 'GR', name: 'Kreta', box: [23.4, 34.7, 26.5, 35.8] },
};
const ELEMENT_ORDER = ['P', 'B', 'L', 'CH', 'A', 'SLO', 'CZ', 'SK', 'H', 'HR', 'SRB', 'BIH', 'AL',
  'MK', 'BG', 'RO', 'PL', 'LT', 'LV', 'TR', 'E', 'IRL', 'GB', 'S', 'DK', 'N', 'FIN', 'EST', 'I',
  'F', 'NL', 'D', 'RUS', 'GR', '01', '02', '03', '04', '05', '06', '07', '08', '09', '10', '11',
  '12', '13', '14'];
const codeToLand = new Map(lands.filter((l) => l.id < 10000).map((l) => [l.code, l.id]));

function countryFeatures(atlas) {
  const geoms = atlas.objects.countries.geometries;
  const fc = topojson.feature(atlas, atlas.objects.countries).features;
  const byElement = new Map();
  const others = [];
  fc.forEach((f, i) => {
    const name = geoms[i].properties.name;
    const el = NE_TO_ELEMENT[name];
    if (el) {
      if (!byElement.has(el)) byElement.set(el, []);
      byElement.get(el).push(f);
    } else {
      others.push(f);
    }
  });
  return { byElement, others, atlas };
}
const c50 = countryFeatures(atlas50);
const c110 = countryFeatures(atlas110);

// Land lookup for road links: the fine outlines of our 34 lands.
const landShapes = [];
for (const [el, feats] of c50.byElement) {
  const landId = codeToLand.get(el);
  if (landId === undefined) continue;
  for (const f of feats) landShapes.push({ landId, feature: f, bounds: d3.geoBounds(f) });
}
function landAt(lon, lat) {
  for (const s of landShapes) {
    const [[x0, y0], [x1, y1]] = s.bounds;
    if (lat < y0 || lat > y1) continue;
    if (x0 <= x1 ? (lon < x0 || lon > x1) : (lon < x0 && lon > x1)) continue;
    if (d3.geoContains(s.feature, [lon, lat])) return s.landId;
  }
  return null;
}

// ---------------------------------------------------------------- icons
// Node icon sizes in map units (the scene scales node items by 0.8).
const ICON_SIZE = {
  0: [4, 4], 1: [6, 6], 2: [8, 8], 3: [10, 10], 4: [12, 12],
  5: [8, 8], 6: [10, 10], 7: [12, 12], 8: [14, 14],
  9: [9, 9], 10: [9, 9], 11: [9, 9], 12: [24, 13], 13: [24, 13], 14: [10, 10], 15: [10, 10], 16: [10, 10],
};
const NODE_SCALE = 0.8;
function citySymbol(c) {
  const p = c.population;
  const size = p < 100000 ? 1 : p < 350000 ? 2 : p <= 1000000 ? 3 : 4;
  return c.capital ? size + 4 : size;
}
// Top-left of a node item whose icon is centred on the projected point.
function itemPos(x, y, symbol) {
  const [w, h] = ICON_SIZE[symbol];
  return [x - (w * NODE_SCALE) / 2, y - (h * NODE_SCALE) / 2];
}

// ---------------------------------------------------------------- network nodes
// All places by name: cities (their projected centre) and the extra nodes.
const places = new Map();
for (const c of network) {
  const [x, y] = project(c.lon, c.lat);
  if (places.has(c.name)) fail(`name ${c.name} twice`);
  places.set(c.name, { kind: 'city', id: c.id, land: c.land, x, y, lon: c.lon, lat: c.lat, symbol: citySymbol(c), city: c });
}

const roadsSrc = fs.readFileSync(path.join(here, 'roads.txt'), 'utf8').split('\n');
const extraDefs = [];
const roads = [];
for (const [n, raw] of roadsSrc.entries()) {
  const line = raw.trim();
  if (line === '' || line.startsWith('#')) continue;
  const parts = line.split('|').map((s) => s.trim());
  const where = `roads.txt:${n + 1}`;
  if (['junction', 'petrol', 'point'].includes(parts[0])) {
    const symbol = { junction: 9, petrol: 10, point: 0 }[parts[0]];
    extraDefs.push({ name: parts[1], symbol, lat: +parts[2], lon: +parts[3], where });
  } else if (parts[0] === 'road') {
    const factor = parts[2] === '' ? DEFAULT_FACTOR : +parts[2];
    roads.push({ names: parts[1].split(','), factor, chain: parts[3].split(' - ').map((s) => s.trim()), ferry: false, where });
  } else if (parts[0] === 'ferry') {
    roads.push({ names: [parts[1]], factor: 1, land: +parts[2], chain: parts[3].split(' - ').map((s) => s.trim()), ferry: true, where });
  } else {
    fail(`${where}: cannot read "${line}"`);
  }
}

// Map labels of extra nodes: the icon already says what the place is.
const shortLabel = (name) => name.replace(/^(Grenzübergang|Rasthof|Raststätte|Raststation|Aire de|Area di servizio) /, '');

// Which named extras are used at all; unused plain points are dropped.
const used = new Set();
for (const r of roads) for (const p of r.chain) used.add(p);
let nextJunction = 4001, nextPetrol = 4301, nextBorder = 4601, nextPoint = 6001;
for (const d of extraDefs) {
  if (places.has(d.name)) { fail(`${d.where}: name ${d.name} twice`); continue; }
  if (!used.has(d.name)) {
    if (d.symbol !== 0) fail(`${d.where}: ${d.name} is on no road`);
    continue;
  }
  const [x, y] = project(d.lon, d.lat);
  const id = d.symbol === 9 ? nextJunction++ : d.symbol === 10 ? nextPetrol++ : nextPoint++;
  places.set(d.name, { kind: 'node', id, symbol: d.symbol, x, y, lon: d.lon, lat: d.lat, land: landAt(d.lon, d.lat), label: d.symbol !== 0 ? shortLabel(d.name) : null });
}

// Border crossings named in chains: placed where the line between their two
// neighbours changes land.
function crossing(a, b, landA, landB) {
  // Bisection on the map line for the point where landA ends.
  let lo = 0, hi = 1;
  const at = (t) => unproject(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
  for (let i = 0; i < 30; i++) {
    const mid = (lo + hi) / 2;
    const [lon, lat] = at(mid);
    const l = landAt(lon, lat);
    if (l === landA) lo = mid; else hi = mid;
  }
  return (lo + hi) / 2;
}
for (const r of roads) {
  r.chain.forEach((p, i) => {
    if (!p.startsWith('@')) return;
    const name = p.slice(1);
    if (places.has(name)) return;
    const a = places.get(r.chain[i - 1]);
    const b = places.get(r.chain[i + 1]);
    if (!a || !b) { fail(`${r.where}: border crossing ${name} needs two known neighbours`); return; }
    if (a.land === b.land) { fail(`${r.where}: border crossing ${name} between places of one land`); return; }
    const t = crossing(a, b, a.land, b.land);
    const x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
    const [lon, lat] = unproject(x, y);
    places.set(name, { kind: 'node', id: nextBorder++, symbol: 11, x, y, lon, lat, land: a.land, label: shortLabel(name) });
  });
}
const resolve = (p) => places.get(p.startsWith('@') ? p.slice(1) : p);

// ---------------------------------------------------------------- links
const nodes = [];        // extra nodes for map.xml, in id order at the end
for (const p of places.values()) if (p.kind === 'node') nodes.push(p);
const links = [];        // {from, to, land, name, rgb}
const COLOUR_DE = [243, 113, 59];
const COLOUR_EU = [229, 150, 45];
const COLOUR_FERRY = [86, 128, 204];
let autoId = nextPoint;
function newPoint(x, y) {
  const [lon, lat] = unproject(x, y);
  const p = { kind: 'node', id: autoId++, symbol: 0, x, y, lon, lat, land: landAt(lon, lat), label: null };
  nodes.push(p);
  return p;
}
const mapDist = (a, b) => Math.hypot(b.x - a.x, b.y - a.y);

// Adds the link a-b in one land, bent through hidden points so that its map
// length matches the road length (great-circle distance times the factor).
function addBent(a, b, land, road, factor) {
  const d = mapDist(a, b);
  const target = (gcKm([a.lon, a.lat], [b.lon, b.lat]) * factor) / KM_PER_UNIT;
  const name = road.ferry ? road.names[0] : (land === 1 || road.names.length === 1 ? road.names[0] : road.names[1]);
  const rgb = road.ferry ? COLOUR_FERRY : land === 1 ? COLOUR_DE : COLOUR_EU;
  if (road.ferry || d < 8 || target - d < 3) {
    links.push({ from: a, to: b, land, name, rgb });
    return;
  }
  const r = target / d;
  const ux = (b.x - a.x) / d, uy = (b.y - a.y) / d;
  const side = (links.length % 2 === 0) ? 1 : -1;
  let prev = a;
  if (d < 50) {
    // Short links bend once, like a road around a hill.
    const h = (d / 2) * Math.sqrt(r * r - 1);
    const p = newPoint((a.x + b.x) / 2 - uy * h * side, (a.y + b.y) / 2 + ux * h * side);
    links.push({ from: a, to: p, land, name, rgb });
    prev = p;
  } else {
    // Longer ones wind: one S-curve per ~150 units.
    const periods = Math.max(1, Math.round(d / 150));
    const h = (d / (4 * periods)) * Math.sqrt(r * r - 1);
    for (let k = 0; k < periods; k++) {
      for (const [t, s] of [[(k + 0.25) / periods, side], [(k + 0.75) / periods, -side]]) {
        const p = newPoint(a.x + (b.x - a.x) * t - uy * h * s, a.y + (b.y - a.y) * t + ux * h * s);
        links.push({ from: prev, to: p, land, name, rgb });
        prev = p;
      }
    }
  }
  links.push({ from: prev, to: b, land, name, rgb });
}

// Splits a-b where the land changes (a hidden point at each border) and adds
// the pieces.
function addLink(a, b, road) {
  if (road.ferry) { addBent(a, b, road.land, road, 1); return; }
  const landOf = (p) => (p.kind === 'city' ? p.land : p.land);
  const la = landOf(a), lb = landOf(b);
  const STEPS = Math.max(4, Math.ceil(mapDist(a, b) / 6));
  const samples = [];
  for (let i = 0; i <= STEPS; i++) {
    const t = i / STEPS;
    if (i === 0) { samples.push([t, la]); continue; }
    if (i === STEPS) { samples.push([t, lb]); continue; }
    const [lon, lat] = unproject(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    samples.push([t, landAt(lon, lat)]);
  }
  // Known lands along the line; unknown (sea, foreign) samples are skipped.
  const known = samples.filter(([, l]) => l !== null && l !== undefined);
  let prev = a, prevLand = known.length ? known[0][1] : la;
  for (let i = 1; i < known.length; i++) {
    const [t1, l1] = known[i];
    if (l1 === prevLand) continue;
    const [t0] = known[i - 1];
    let lo = t0, hi = t1;
    for (let k = 0; k < 30; k++) {
      const mid = (lo + hi) / 2;
      const [lon, lat] = unproject(a.x + (b.x - a.x) * mid, a.y + (b.y - a.y) * mid);
      if (landAt(lon, lat) === prevLand) lo = mid; else hi = mid;
    }
    const t = (lo + hi) / 2;
    const split = (i === known.length - 1 && b.kind === 'node' && b.symbol === 11 && t > 0.97) ? null
      : newPoint(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    if (split) {
      addBent(prev, split, prevLand ?? la, road, road.factor);
      prev = split;
    }
    prevLand = l1;
  }
  addBent(prev, b, prevLand ?? lb ?? la, road, road.factor);
}

for (const r of roads) {
  const pts = r.chain.map((p) => {
    const q = resolve(p);
    if (!q) fail(`${r.where}: unknown place "${p}"`);
    return q;
  });
  if (pts.some((p) => !p)) continue;
  for (let i = 0; i + 1 < pts.length; i++) {
    const a = pts[i], b = pts[i + 1];
    // A border crossing's own land is the land before it; links leaving it
    // belong to the next place's land.
    if (a.kind === 'node' && a.symbol === 11) {
      addBent(a, b, b.land ?? a.land, r, r.factor);
    } else if (b.kind === 'node' && b.symbol === 11) {
      addLink(a, { ...b, land: a.land }, r);
      // the copy above carries the land only; replace it by the real node
      const last = links[links.length - 1];
      if (last.to !== b) last.to = b;
    } else {
      addLink(a, b, r);
    }
  }
}
for (const l of links) {
  if (l.land === null || l.land === undefined) fail(`link ${l.name}: no land`);
  if (!(l.land in MAUT)) fail(`link ${l.name}: land ${l.land} has no toll row`);
}

// ---------------------------------------------------------------- connectivity
{
  const adj = new Map();
  const add = (a, b) => { if (!adj.has(a)) adj.set(a, []); adj.get(a).push(b); };
  for (const l of links) { add(l.from.id, l.to.id); add(l.to.id, l.from.id); }
  const start = network[0].id;
  const seen = new Set([start]);
  const stack = [start];
  while (stack.length) for (const n of adj.get(stack.pop()) ?? []) if (!seen.has(n)) { seen.add(n); stack.push(n); }
  for (const c of network) if (!seen.has(c.id)) fail(`city ${c.name} is not connected to ${network[0].name}`);
}

// ---------------------------------------------------------------- labels
// Label metrics of the game's map font (Helvetica 8 pt at 96 dpi, drawn in
// the node's coordinates, which the scene scales by 0.8).
const CHAR_W = 5.9, LABEL_H = 13;
const textWidth = (s, cw = CHAR_W) => [...s].length * cw;
const placedBoxes = [];
const overlaps = (b) => placedBoxes.some((o) => b.x0 < o.x1 && b.x1 > o.x0 && b.y0 < o.y1 && b.y1 > o.y0);
function placeLabel(node, text, symbol) {
  const [iw, ih] = ICON_SIZE[symbol];
  const w = textWidth(text);
  const midY = (ih - LABEL_H) / 2;
  // Below, right, left, above, then the corners; the first free one wins,
  // else the one that covers least.
  const cands = [
    [(iw - w) / 2, ih + 1], [iw + 2, midY], [-(w + 2), midY], [(iw - w) / 2, -(LABEL_H + 1)],
    [iw, ih], [-w, ih], [iw, -LABEL_H], [-w, -LABEL_H],
  ];
  const box = ([tx, ty]) => ({
    x0: node.ix + tx * NODE_SCALE, y0: node.iy + ty * NODE_SCALE,
    x1: node.ix + (tx + w) * NODE_SCALE, y1: node.iy + (ty + LABEL_H) * NODE_SCALE,
  });
  const covered = (b) => placedBoxes.reduce((sum, o) => {
    const dx = Math.min(b.x1, o.x1) - Math.max(b.x0, o.x0);
    const dy = Math.min(b.y1, o.y1) - Math.max(b.y0, o.y0);
    return dx > 0 && dy > 0 ? sum + dx * dy : sum;
  }, 0);
  let best = cands[0], bestCover = Infinity;
  for (const c of cands) {
    const cover = covered(box(c));
    if (cover < bestCover) { best = c; bestCover = cover; }
    if (cover === 0) break;
  }
  placedBoxes.push(box(best));
  return best;
}

const cityRows = cities.map((c) => ({ ...c, symbol: citySymbol(c), x: 0, y: 0, tx: 0, ty: 0 }));
const cityRowById = new Map(cityRows.map((c) => [c.id, c]));
for (const c of cityRows) {
  if (c.id >= 10000) continue;
  const p = places.get(c.name);
  [c.x, c.y] = itemPos(p.x, p.y, c.symbol);
  p.ix = c.x; p.iy = c.y;
  const [w, h] = ICON_SIZE[c.symbol];
  placedBoxes.push({ x0: c.x, y0: c.y, x1: c.x + w * NODE_SCALE, y1: c.y + h * NODE_SCALE });
}
for (const n of nodes) {
  [n.ix, n.iy] = itemPos(n.x, n.y, n.symbol);
  if (n.symbol !== 0) {
    const [w, h] = ICON_SIZE[n.symbol];
    placedBoxes.push({ x0: n.ix, y0: n.iy, x1: n.ix + w * NODE_SCALE, y1: n.iy + h * NODE_SCALE });
  }
}
// Bigger places choose first.
for (const c of [...cityRows].filter((c) => c.id < 10000).sort((a, b) => b.population - a.population || a.id - b.id)) {
  const p = places.get(c.name);
  [c.tx, c.ty] = placeLabel(p, c.name, c.symbol);
}
for (const n of nodes) {
  if (n.label) [n.tx, n.ty] = placeLabel(n, n.label, n.symbol);
}

// ---------------------------------------------------------------- shields
// One road-number shield per road and land class (German Autobahn style in
// Germany, European elsewhere), on the link nearest the middle of the road
// whose spot is free of names and icons.
const shields = [];
{
  const byKey = new Map();
  for (const l of links) {
    if (l.name.startsWith('Fähre')) continue;
    const key = `${l.name}|${l.land === 1 ? 1 : 0}`;
    if (!byKey.has(key)) byKey.set(key, []);
    byKey.get(key).push(l);
  }
  let sid = 5001;
  for (const key of [...byKey.keys()].sort()) {
    const ls = byKey.get(key);
    const total = ls.reduce((s, l) => s + mapDist(l.from, l.to), 0);
    if (total < 60) continue;
    const symbol = key.endsWith('|1') ? 13 : 12;
    const [w, h] = ICON_SIZE[symbol];
    const mid = Math.floor(ls.length / 2);
    const order = ls.map((l, i) => [Math.abs(i - mid), i]).sort((p, q) => p[0] - q[0] || p[1] - q[1]).map(([, i]) => ls[i]);
    const boxAt = (l) => {
      const cx = (l.from.x + l.to.x) / 2, cy = (l.from.y + l.to.y) / 2;
      const [x, y] = itemPos(cx, cy, symbol);
      return { cx, cy, x0: x - 2, y0: y - 2, x1: x + w * NODE_SCALE + 2, y1: y + h * NODE_SCALE + 2 };
    };
    const free = order.map(boxAt).find((b) => !overlaps(b)) ?? boxAt(order[0]);
    placedBoxes.push(free);
    shields.push({ id: sid++, symbol, cx: free.cx, cy: free.cy, text: key.split('|')[0] });
  }
}

// ---------------------------------------------------------------- report
if (problems.length) {
  for (const p of problems) console.error(p);
  console.error(`${problems.length} problem(s); nothing written.`);
  process.exit(1);
}

// Known road distances in km for the corridors the lint test checks too.
const KNOWN = [
  ['Hamburg', 'München', 775], ['Berlin', 'Warschau', 575], ['Paris', 'Madrid', 1270],
  ['Berlin', 'München', 585], ['Köln', 'Berlin', 575], ['Frankfurt am Main', 'Hamburg', 495],
  ['Paris', 'Lyon', 465], ['Mailand', 'Rom', 575], ['Wien', 'Budapest', 243], ['München', 'Wien', 435],
  ['Hamburg', 'Kopenhagen', 290], ['Amsterdam', 'Brüssel', 210], ['London', 'Edinburgh', 645],
  ['Madrid', 'Barcelona', 620], ['Stockholm', 'Göteborg', 470], ['Prag', 'Berlin', 350],
  ['Lissabon', 'Porto', 313], ['Warschau', 'Krakau', 295], ['Berlin', 'Hamburg', 290],
  ['Stuttgart', 'München', 232], ['Frankfurt am Main', 'Köln', 190], ['Paris', 'Brüssel', 305],
];
{
  const adj = new Map();
  const add = (a, b, w) => { if (!adj.has(a)) adj.set(a, []); adj.get(a).push([b, w]); };
  const kmOf = (a, b) => Math.hypot((b.x - a.x) * KM_PER_UNIT, (b.y - a.y) * KM_PER_UNIT);
  for (const l of links) {
    const fa = l.from.kind === 'city' ? cityRowById.get(l.from.id) : l.from;
    const fb = l.to.kind === 'city' ? cityRowById.get(l.to.id) : l.to;
    const pa = { x: fa.ix ?? fa.x, y: fa.iy ?? fa.y }, pb = { x: fb.ix ?? fb.x, y: fb.iy ?? fb.y };
    const w = kmOf(pa, pb);
    add(l.from.id, l.to.id, w); add(l.to.id, l.from.id, w);
  }
  const dijkstra = (s, t) => {
    const dist = new Map([[s, 0]]);
    const done = new Set();
    const open = [[0, s]];
    while (open.length) {
      open.sort((x, y) => x[0] - y[0]);
      const [d, u] = open.shift();
      if (done.has(u)) continue;
      if (u === t) return d;
      done.add(u);
      for (const [v, w] of adj.get(u) ?? []) {
        if (!dist.has(v) || d + w < dist.get(v)) { dist.set(v, d + w); open.push([d + w, v]); }
      }
    }
    return Infinity;
  };
  const id = (n) => places.get(n).id;
  const rep = KNOWN.map(([a, b, km]) => {
    const d = dijkstra(id(a), id(b));
    return `${a}–${b}: ${d.toFixed(0)} km (real ${km}, ${((d / km - 1) * 100).toFixed(1)} %)`;
  });
  if (process.argv.includes('--report')) console.log(rep.join('\n'));
}

// ---------------------------------------------------------------- writers
const f4 = (v) => (Math.round(v * 10000) / 10000).toFixed(4);
const sqlText = (s) => `'${s.replace(/'/g, "''")}'`;
const num = (v) => {
  const r = Math.round(v * 10000) / 10000;
  return Number.isInteger(r) ? r.toFixed(1) : String(r);
};

function writeSql() {
  const out = [];
  out.push('-- Countries, cities, licence-plate prefixes and toll rates.');
  out.push('-- Generated by tools/geo/gen.mjs from lands.csv and cities.csv; do not edit.');
  out.push('-- stadt: id, name, land, symbol, x, y, textx, texty, station, port, airport, dialling codes');
  out.push('BEGIN TRANSACTION;');
  for (const l of lands) out.push(`INSERT INTO land VALUES (${l.id}, ${sqlText(l.name)});`);
  for (const c of cityRows) {
    out.push(`INSERT INTO stadt VALUES (${c.id}, ${sqlText(c.name)}, ${c.land}, ${c.symbol}, ${num(c.x)}, ${num(c.y)}, ${num(c.tx)}, ${num(c.ty)}, ${c.station}, ${c.port}, ${c.airport}, ${sqlText(c.vorwahlen)});`);
  }
  for (const c of cityRows) if (c.kennzeichen) out.push(`INSERT INTO kennzeichen VALUES (${c.id}, ${sqlText(c.kennzeichen)});`);
  for (const k of Object.keys(MAUT).map(Number).sort((a, b) => a - b)) out.push(`INSERT INTO maut VALUES (${k}, ${MAUT[k].toFixed(1)});`);
  out.push('COMMIT;');
  fs.writeFileSync(path.join(root, 'tools/database/sql/20_geo.sql'), out.join('\n') + '\n');
}

function xmlEsc(s) {
  return s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

function writeMap() {
  // Laid out like the toolkit's stream writer with auto-formatting: four
  // spaces per level, so every label follows its node's start tag after
  // exactly one whitespace token.
  const out = ['<?xml version="1.0" encoding="UTF-8"?>', '<map>', '    <nodes>'];
  const all = [...nodes.map((n) => ({ id: n.id, symbol: n.symbol, x: n.ix, y: n.iy, label: n.label, tx: n.tx, ty: n.ty })),
    ...shields.map((s) => {
      const [w, h] = ICON_SIZE[s.symbol];
      const [x, y] = itemPos(s.cx, s.cy, s.symbol);
      const tw = textWidth(s.text, 4.6);
      return { id: s.id, symbol: s.symbol, x, y, label: s.text, tx: (w - tw) / 2, ty: (h - 10) / 2 };
    })].sort((a, b) => a.id - b.id);
  for (const n of all) {
    const head = `        <node id="${n.id}" type="${n.symbol}" x="${f4(n.x)}" y="${f4(n.y)}" z="3.0000"`;
    if (n.label) {
      out.push(head + '>');
      out.push(`            <annotation x="${f4(n.tx)}" y="${f4(n.ty)}" z="7.0000">${xmlEsc(n.label)}</annotation>`);
      out.push('        </node>');
    } else {
      out.push(head + '/>');
    }
  }
  out.push('    </nodes>', '    <links>');
  for (const l of links) {
    out.push(`        <link from="${l.from.id}" to="${l.to.id}" land="${l.land}" name="${xmlEsc(l.name)}" r="${l.rgb[0]}" g="${l.rgb[1]}" b="${l.rgb[2]}"/>`);
  }
  out.push('    </links>', '</map>');
  fs.mkdirSync(path.join(root, 'data/map'), { recursive: true });
  fs.writeFileSync(path.join(root, 'data/map/map.xml'), out.join('\n') + '\n');
  return all.length;
}

writeSql();
const nodeCount = writeMap();
const { writeSvgs } = await import('./svg.mjs');
writeSvgs({ root, W, H, projection, c50, c110, ELEMENT_ORDER, ICON_SIZE, neToElement: NE_TO_ELEMENT, islandPieces: ISLAND_PIECES });
const typed = cityRows.filter((c) => c.id < 10000).length + nodes.filter((n) => n.symbol >= 9 && n.symbol <= 11).length;
console.log(`${network.length} network cities, ${nodeCount} extra nodes (${typed} typed places in all), ${links.length} links, map ${W} x ${H}`);
