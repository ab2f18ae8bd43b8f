#!/usr/bin/env node
// Writes tools/database/sql/30_content.sql, the static game data apart from
// the geography, from the readable sources in data/ and the country list in
// tools/geo/lands.csv. People's names come from the pinned name package
// (package.json) or from data/namen_manuell.json; every firm, maker, model,
// insurer and provider name is invented here or in data/.
//
// The output is deterministic: the same sources give the same file, byte
// for byte. Any broken invariant of the data stops the run with a message.
'use strict';

const fs = require('fs');
const path = require('path');
const { allLocales } = require('@faker-js/faker');

const HERE = __dirname;
const REPO = path.resolve(HERE, '..', '..');
const DATA = path.join(HERE, 'data');
const LANDS_CSV = path.join(REPO, 'tools', 'geo', 'lands.csv');
const OUT = path.join(REPO, 'tools', 'database', 'sql', '30_content.sql');
const ASSETS = path.join(REPO, 'tools', 'database', 'dateinamen.txt');

const CAP_FIRST = 80;    // first names per land and sex
const CAP_SURNAME = 120; // surnames per land
const FIRMS = 70;        // firm names per land
const MIN_FIRST = 60, MIN_SURNAME = 100, MIN_FIRMS = 60;

const errors = [];
function fail(msg) { errors.push(msg); }

function readJson(name) {
  return JSON.parse(fs.readFileSync(path.join(DATA, name), 'utf8'));
}

// ---------------------------------------------------------------- lands
function readLands() {
  const lines = fs.readFileSync(LANDS_CSV, 'utf8').split(/\r?\n/).filter(l => l.trim() !== '');
  const out = [];
  for (const line of lines.slice(1)) {
    const [id, name, code] = line.split(';').map(s => s.trim());
    out.push({ id: Number(id), name, code });
  }
  out.sort((a, b) => a.id - b.id);
  return out;
}

// Ids of the rows that belong to one land: a block of 1000 per land.
function landBase(landId) {
  return landId < 10000 ? landId * 1000 : (landId - 10000 + 100) * 1000;
}

// ---------------------------------------------------------------- names
const CYR_RU = {
  а: 'a', б: 'b', в: 'v', г: 'g', д: 'd', е: 'e', ё: 'yo', ж: 'zh', з: 'z', и: 'i', й: 'y',
  к: 'k', л: 'l', м: 'm', н: 'n', о: 'o', п: 'p', р: 'r', с: 's', т: 't', у: 'u', ф: 'f',
  х: 'kh', ц: 'ts', ч: 'ch', ш: 'sh', щ: 'shch', ъ: '', ы: 'y', ь: '', э: 'e', ю: 'yu', я: 'ya',
};
const CYR_MK = {
  а: 'a', б: 'b', в: 'v', г: 'g', д: 'd', ѓ: 'gj', е: 'e', ж: 'ž', з: 'z', ѕ: 'dz', и: 'i',
  ј: 'j', к: 'k', л: 'l', љ: 'lj', м: 'm', н: 'n', њ: 'nj', о: 'o', п: 'p', р: 'r', с: 's',
  т: 't', ќ: 'kj', у: 'u', ф: 'f', х: 'h', ц: 'c', ч: 'č', џ: 'dž', ш: 'š',
};
const GREEK = {
  α: 'a', β: 'v', γ: 'g', δ: 'd', ε: 'e', ζ: 'z', η: 'i', θ: 'th', ι: 'i', κ: 'k', λ: 'l',
  μ: 'm', ν: 'n', ξ: 'x', ο: 'o', π: 'p', ρ: 'r', σ: 's', ς: 's', τ: 't', υ: 'y', φ: 'f',
  χ: 'ch', ψ: 'ps', ω: 'o',
};
const GREEK_PAIRS = [['ου', 'ou'], ['αι', 'ai'], ['ει', 'ei'], ['οι', 'oi'], ['γγ', 'ng'], ['γκ', 'gk'], ['μπ', 'mp'], ['ντ', 'nt'], ['αυ', 'av'], ['ευ', 'ev']];

function mapChars(word, table, pairs) {
  let lower = word.toLowerCase();
  if (table === GREEK) lower = lower.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
  let out = '';
  for (let i = 0; i < lower.length;) {
    let done = false;
    for (const [from, to] of pairs || []) {
      if (lower.startsWith(from, i)) { out += to; i += from.length; done = true; break; }
    }
    if (done) continue;
    const c = lower[i];
    out += Object.prototype.hasOwnProperty.call(table, c) ? table[c] : c;
    i += 1;
  }
  // Capitalise each part of a compound name.
  return out.replace(/(^|[\s-])(\p{L})/gu, (m, sep, ch) => sep + ch.toUpperCase());
}

function translit(word, kind) {
  if (!kind) return word;
  if (kind === 'ru') return mapChars(word, CYR_RU);
  if (kind === 'mk') return mapChars(word, CYR_MK);
  if (kind === 'greek') return mapChars(word, GREEK, GREEK_PAIRS);
  throw new Error('unknown transliteration ' + kind);
}

const DEFAULT_LIST = { m: 'male_first_name', w: 'female_first_name', s: 'last_name' };
const manualNames = readJson('namen_manuell.json');

function splitList(text) {
  return (text || '').split(',').map(s => s.trim()).filter(s => s !== '');
}

function sourceList(source, kind, landCode) {
  const [type, key, list] = source.split(':');
  if (type === 'manual') {
    const entry = manualNames[key];
    if (!entry) throw new Error(`${landCode}: no manual names "${key}"`);
    return { values: splitList(entry[kind]), manual: true };
  }
  if (type === 'faker') {
    const def = allLocales[key];
    if (!def || !def.person) throw new Error(`${landCode}: no name package locale "${key}"`);
    const arr = def.person[list || DEFAULT_LIST[kind]];
    if (!Array.isArray(arr)) throw new Error(`${landCode}: locale ${key} has no list ${list || DEFAULT_LIST[kind]}`);
    return { values: arr.map(x => (typeof x === 'string' ? x : x.value)), manual: false };
  }
  throw new Error(`${landCode}: bad name source "${source}"`);
}

// Evenly spread picks over an (often alphabetical) list.
function spread(values, cap) {
  if (values.length <= cap) return values.slice();
  const out = [];
  for (let i = 0; i < cap; ++i) out.push(values[Math.floor(i * values.length / cap)]);
  return out;
}

const NAME_OK = /^\p{L}[\p{L}' .-]*\p{L}$/u;
const LATIN_OK = /^[\p{Script=Latin}' .-]+$/u;

function namesFor(cfg, kind, cap, landCode) {
  // Each source is sampled on its own and the samples are interleaved, so a
  // long list does not crowd out a short one of the same land.
  const samples = [];
  for (const source of cfg[kind] || []) {
    const src = sourceList(source, kind, landCode);
    let values = src.values.map(v => v.trim());
    if (cfg.translit === 'greek' && kind === 's' && !src.manual) values = values.filter(v => v.endsWith('ς'));
    values = values.map(v => (src.manual ? v : translit(v, cfg.translit)));
    values = values.filter(v => NAME_OK.test(v) && LATIN_OK.test(v) && v.length <= 30);
    // Some package lists hold run-together double names ("AbcDef"); skip them.
    if (!src.manual) values = values.filter(v => !/\p{Ll}\p{Lu}/u.test(v.replace(/^(Mc|Mac)/, '')));
    values = values.filter(v => !(cfg.exclude || []).includes(v));
    values = [...new Set(values)];
    samples.push(src.manual ? values : spread(values, cap));
  }
  const seen = new Set();
  const out = [];
  for (let i = 0; out.length < cap && samples.some(s => i < s.length); ++i) {
    for (const s of samples) {
      if (i < s.length && !seen.has(s[i]) && out.length < cap) { seen.add(s[i]); out.push(s[i]); }
    }
  }
  return out;
}

// ---------------------------------------------------------------- invented names
const blocked = fs.readFileSync(path.join(DATA, 'sperrliste.txt'), 'utf8')
  .split(/\r?\n/).map(l => l.trim().toLowerCase()).filter(l => l && !l.startsWith('#'));
const blockedSet = new Set(blocked);

function blockedWord(name) {
  const words = name.toLowerCase().split(/[^\p{L}\p{N}]+/u).filter(Boolean);
  for (const w of words) {
    if (blockedSet.has(w)) return w;
    for (const b of blocked) if (b.length >= 5 && w.includes(b)) return b;
  }
  return null;
}

function checkInvented(what, name) {
  const b = blockedWord(name);
  if (b) fail(`${what} "${name}" contains the real name "${b}"`);
}

// A small fixed generator, so the walk over root combinations is the same on
// every run and differs between lands of one style.
function lcg(seed) {
  let s = (seed >>> 0) || 1;
  return () => { s = (Math.imul(s, 1103515245) + 12345) >>> 0; return s >>> 8; };
}

function firmsFor(land, styleName, styles) {
  const st = styles[styleName];
  if (!st) throw new Error(`${land.code}: no firm style "${styleName}"`);
  const next = lcg(land.id * 7919 + 17);
  const combos = st.p.length * st.s.length;
  const usedRoots = new Set();
  const names = [];
  const seen = new Set();
  const root = () => {
    for (let tries = 0; tries < 4 * combos; ++tries) {
      const k = next() % combos;
      const pre = st.p[k % st.p.length], suf = st.s[Math.floor(k / st.p.length)];
      const r = pre + suf;
      // Skip stutters ("Daldal") and triple letters at the seam ("Vaaala").
      if (pre.toLowerCase() === suf || /(\p{L})\1\1/u.test(r.toLowerCase())) continue;
      if (usedRoots.has(r) || blockedWord(r)) continue;
      usedRoots.add(r);
      return r;
    }
    return null;
  };
  for (let guard = 0; names.length < FIRMS && guard < 20 * FIRMS; ++guard) {
    const pattern = st.pattern[next() % st.pattern.length];
    const r1 = root();
    if (!r1) break;
    let name = pattern.replace('{R}', r1);
    if (name.includes('{C}')) name = name.replace('{C}', st.c[next() % st.c.length]);
    if (name.includes('{R2}')) {
      const r2 = root();
      if (!r2) break;
      name = name.replace('{R2}', r2);
    }
    if (seen.has(name) || blockedWord(name)) continue;
    seen.add(name);
    names.push(name);
  }
  return names;
}

// ---------------------------------------------------------------- SQL
function sqlValue(v) {
  if (v === null || v === undefined) return 'NULL';
  if (typeof v === 'number') {
    if (!Number.isFinite(v)) throw new Error('bad number');
    return String(v);
  }
  return "'" + String(v).replace(/'/g, "''") + "'";
}

const out = [];
function insert(table, rows) {
  out.push('');
  out.push(`-- ${table}`);
  for (const r of rows) out.push(`INSERT INTO ${table} VALUES (${r.map(sqlValue).join(', ')});`);
}

const cents = euro => Math.round(euro * 100);

// ---------------------------------------------------------------- main
function main() {
  const lands = readLands();
  const laender = readJson('laender.json');
  const styles = readJson('firmen.json');

  const nachname = [], vorname = [], firma = [], rechtsform = [];
  const allFirms = new Set();
  for (const land of lands) {
    const cfg = laender[land.code];
    if (!cfg) { fail(`land ${land.id} (${land.code}) has no entry in laender.json`); continue; }
    const base = landBase(land.id);
    const m = namesFor(cfg, 'm', CAP_FIRST, land.code);
    const w = namesFor(cfg, 'w', CAP_FIRST, land.code);
    const s = namesFor(cfg, 's', CAP_SURNAME, land.code);
    if (m.length < MIN_FIRST) fail(`${land.code}: only ${m.length} male first names`);
    if (w.length < MIN_FIRST) fail(`${land.code}: only ${w.length} female first names`);
    if (s.length < MIN_SURNAME) fail(`${land.code}: only ${s.length} surnames`);
    m.forEach((n, k) => vorname.push([base + k, n, land.id, 'm']));
    w.forEach((n, k) => vorname.push([base + 500 + k, n, land.id, 'w']));
    s.forEach((n, k) => nachname.push([base + k, n, land.id]));

    const f = firmsFor(land, cfg.firmen, styles);
    if (f.length < MIN_FIRMS) fail(`${land.code}: only ${f.length} firm names`);
    f.forEach((n, k) => { firma.push([base + k, n, land.id]); allFirms.add(n); });

    if (!cfg.rechtsformen || cfg.rechtsformen.length === 0) fail(`${land.code}: no legal forms`);
    (cfg.rechtsformen || []).forEach((n, k) => rechtsform.push([base + k, n, land.id]));
  }

  // Goods and trades.
  const waren = readJson('waren.json').rows;
  const warenById = new Map();
  for (const w of waren) {
    if (warenById.has(w[0])) fail(`goods id ${w[0]} twice`);
    warenById.set(w[0], w);
  }
  const w39 = warenById.get(39);
  if (!w39 || w39[5] !== 1) fail('goods 39 must exist and be oversize');
  if (![...warenById.keys()].some(id => id >= 10000)) fail('no overseas goods (id >= 10000)');

  const gewerbe = readJson('gewerbe.json').rows;
  const bought = new Set(), sold = new Set();
  gewerbe.forEach((g, i) => {
    if (g.id !== i) fail(`trade ids must run 0..30 in order (found ${g.id} at ${i})`);
    for (const id of [...g.ankauf, ...g.verkauf]) {
      if (!warenById.has(id)) fail(`trade ${g.id} lists unknown goods ${id}`);
    }
    g.ankauf.forEach(id => bought.add(id));
    g.verkauf.forEach(id => sold.add(id));
  });
  if (gewerbe.length !== 31) fail(`expected 31 trades, found ${gewerbe.length}`);
  for (const id of warenById.keys()) {
    if (!bought.has(id)) fail(`goods ${id} is bought by no trade`);
    if (!sold.has(id)) fail(`goods ${id} is sold by no trade`);
  }
  const shipsHazard = [...sold].some(id => warenById.get(id) && warenById.get(id)[4] === 1);
  const shipsOversize = [...sold].some(id => warenById.get(id) && warenById.get(id)[5] === 1);
  if (!shipsHazard) fail('no trade ships hazardous goods');
  if (!shipsOversize) fail('no trade ships oversize goods');

  // Vehicles.
  const fz = readJson('fahrzeuge.json');
  const ranges = [[1, 6, 0], [7, 18, 1], [19, 22, 2], [23, 34, 3], [35, 46, 4], [47, 58, 5]];
  // Equipment (forklift, crane, cooling) as the vehicle models of the
  // cut-scenes show it, by type id.
  const equipment = [[1, 8, '000'], [9, 10, '001'], [11, 12, '100'], [13, 14, '101'], [15, 16, '010'],
    [17, 18, '011'], [19, 19, '000'], [20, 20, '001'], [21, 21, '010'], [22, 22, '011'], [23, 28, '000'],
    [29, 34, '001'], [35, 37, '000'], [38, 40, '100'], [41, 43, '001'], [44, 46, '101'], [47, 52, '000'],
    [53, 58, '001']];
  fz.lkwtyp.forEach((t, i) => {
    const eq = equipment.find(([lo, hi]) => t[0] >= lo && t[0] <= hi);
    if (!eq || `${t[9]}${t[10]}${t[11]}` !== eq[2]) fail(`truck type ${t[0]} has equipment ${t[9]}${t[10]}${t[11]}`);
    if ([1, 2, 4].includes(t[1]) && (t[3] !== 0 || t[7] !== 0 || t[8] !== 0)) fail(`trailer ${t[0]} has an engine`);
    if (t[0] !== i + 1) fail(`truck type ids must run 1..58 (found ${t[0]} at ${i})`);
    const r = ranges.find(([lo, hi]) => t[0] >= lo && t[0] <= hi);
    if (!r || r[2] !== t[1]) fail(`truck type ${t[0]} has category ${t[1]}`);
    if (t.length !== 18) fail(`truck type ${t[0]} has ${t.length} columns`);
    checkInvented('truck maker', t[2]);
    checkInvented('truck model', t[16]);
  });
  if (fz.lkwtyp.length !== 58) fail('expected 58 truck types');
  fz.pkw.forEach((c, i) => {
    if (c[0] !== i) fail(`car ids must run 0..14 (found ${c[0]})`);
    checkInvented('car', c[2]);
  });

  // Private life.
  const pv = readJson('privat.json');
  if (pv.immobilien.length !== 9) fail('expected 9 homes');
  pv.immobilien.forEach((h, i) => {
    if (h[0] !== i || h[1] !== Math.floor(i / 3)) fail(`home ${h[0]} has id/category ${h[0]}/${h[1]}`);
  });
  pv.onlineshop.forEach((a, i) => {
    if (a[0] !== i) fail(`shop ids must run from 0 without gaps (found ${a[0]} at ${i})`);
    if (a[1] < 0 || a[1] > 3) fail(`shop item ${a[0]} has category ${a[1]}`);
    if (a[6] > a[7]) fail(`shop item ${a[0]} has home range ${a[6]}..${a[7]}`);
    checkInvented('shop item', a[2]);
  });
  if (!pv.onlineshop[8] || pv.onlineshop[8][2] !== 'Tennisplatz') fail('shop item 8 must be "Tennisplatz"');
  if (!pv.onlineshop[9] || pv.onlineshop[9][2] !== 'Yacht') fail('shop item 9 must be "Yacht"');

  // Money partners.
  const fi = readJson('finanzen.json');
  const insurers = new Set(fi.versicherung.map(v => v[0]));
  fi.versicherung.forEach(v => checkInvented('insurer', v[1]));
  for (const id of [1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13]) if (!insurers.has(id)) fail(`insurer ${id} missing`);
  for (const o of [...fi.fahrzeugversicherer, ...fi.transportversicherer]) {
    if (!insurers.has(o[0])) fail(`offer of unknown insurer ${o[0]}`);
  }
  if (fi.frachtanbieter.length < 8) fail('fewer than 8 freight providers');
  fi.frachtanbieter.forEach(p => checkInvented('freight provider', p[1]));

  // Invented names must not collide with each other's roles either.
  for (const n of allFirms) checkInvented('firm', n);

  if (errors.length) {
    for (const e of errors) console.error('error: ' + e);
    process.exit(1);
  }

  // ------------------------------------------------------------ write
  const byId = (a, b) => a[0] - b[0];
  out.push('-- Static game data apart from the geography.');
  out.push('-- Generated by tools/dbgen/generate.js from tools/dbgen/data/ and');
  out.push('-- tools/geo/lands.csv; edit the sources and regenerate (tools/README.md).');
  out.push('BEGIN TRANSACTION;');

  insert('nachname', nachname.sort(byId));
  insert('vorname', vorname.sort(byId));
  insert('firma', firma.sort(byId));
  insert('rechtsform', rechtsform.sort(byId));

  insert('lkwkategorie', fz.lkwkategorie.slice().sort(byId));
  insert('lkwtyp', fz.lkwtyp.map(t => {
    const r = t.slice();
    r[12] = cents(t[12]);
    return r;
  }));

  insert('waren', waren.slice().sort(byId));
  insert('gewerbetyp', gewerbe.map(g => [g.id, g.name, tableName(g.id), g.briefpapier]));
  for (const g of gewerbe) {
    const n = Math.max(g.ankauf.length, g.verkauf.length);
    const rows = [];
    for (let i = 0; i < n; ++i) {
      rows.push([i < g.ankauf.length ? g.ankauf[i] : null, i < g.verkauf.length ? g.verkauf[i] : null]);
    }
    insert(tableName(g.id), rows);
  }

  insert('versicherung', fi.versicherung.slice().sort(byId));
  insert('fahrzeugversicherer', fi.fahrzeugversicherer.map(o => [o[0], cents(o[1]), cents(o[2]), cents(o[3]), cents(o[4])]));
  insert('transportversicherer', fi.transportversicherer.map(o => [o[0], cents(o[1]), cents(o[2])]));

  insert('reisekategorie', pv.reisekategorie.slice().sort(byId));
  insert('reise', pv.reise.map(r => [r[0], r[1], r[2], cents(r[3]), r[4], r[5]]).sort(byId));
  insert('pkwkategorie', fz.pkwkategorie.slice().sort(byId));
  insert('pkw', fz.pkw.map(c => [c[0], c[1], c[2], cents(c[3]), c[4]]).sort(byId));
  insert('frachtanbieter', fi.frachtanbieter.slice().sort(byId));
  insert('onlineshop', pv.onlineshop.map(a => [a[0], a[1], a[2], cents(a[3]), a[4], a[5], a[6], a[7]]).sort(byId));
  insert('immobilien', pv.immobilien.map(h => [h[0], h[1], h[2], h[3], cents(h[4]), h[5]]).sort(byId));

  out.push('');
  out.push('COMMIT;');
  fs.writeFileSync(OUT, out.join('\n') + '\n', 'utf8');
  writeAssetList(gewerbe, fz, pv, fi);
  console.log(`wrote ${path.relative(REPO, OUT)}: ${lands.length} lands, ${vorname.length} first names, ` +
    `${nachname.length} surnames, ${firma.length} firms`);
}

// Letterhead variants a trade's customers draw (by trade id).
function letterheadVariants(tradeId) {
  if (tradeId <= 10) return 4;
  if ([11, 13, 21].includes(tradeId)) return 3;
  if (tradeId === 25) return 1;
  return 2;
}

// Every file name the database points to, for whoever draws the pictures
// and writes the pages; paths are relative to the game folder.
function writeAssetList(gewerbe, fz, pv, fi) {
  const lines = [
    '# Files the game database names (generated by tools/dbgen/generate.js).',
    '# Paths relative to the game folder; one file per line.',
    '',
    '# Customer letterheads: trade stem + "_0" + variant + ".png" in templates/',
  ];
  for (const g of gewerbe) {
    for (let v = 1; v <= letterheadVariants(g.id); ++v) lines.push(`templates/${g.briefpapier}_0${v}.png\t# ${g.id} ${g.name}`);
  }
  lines.push('', '# Insurer letterheads');
  for (const v of fi.versicherung) lines.push(`templates/bb_versicherungen_${v[2]}.png\t# ${v[0]} ${v[1]}`);
  lines.push('', '# Truck types: small, front and back views');
  for (const t of fz.lkwtyp) {
    for (const view of ['klein', 'front', 'back']) lines.push(`websites/LKW_site/lkw_grafiken/${t[15]}_${view}.png\t# ${t[0]} ${t[16]}`);
  }
  lines.push('', '# Cars: eight colours each');
  for (const c of fz.pkw) {
    for (let f = 1; f <= 8; ++f) lines.push(`websites/autohaendler/auto_grafiken/${c[4]}_farbe0${f}.png\t# ${c[0]} ${c[2]}`);
  }
  lines.push('', '# Homes: photo and description');
  for (const h of pv.immobilien) {
    lines.push(`websites/immobilienmakler/immobilienmakler_fotos/${h[5]}.png\t# ${h[0]} ${h[2]}`);
    lines.push(`websites/immobilienmakler/html_beschreibungen/${h[3]}.html\t# ${h[0]} ${h[2]}`);
  }
  lines.push('', '# Online-shop photos');
  for (const a of pv.onlineshop) lines.push(`websites/onlineshop/onlineshop_fotos/${a[5]}.png\t# ${a[0]} ${a[2]}`);
  lines.push('', '# Trip buttons');
  for (const r of pv.reise) lines.push(`websites/reisebuero/reise_buttons/${r[5]}\t# ${r[0]} ${r[2]}`);
  fs.writeFileSync(ASSETS, lines.join('\n') + '\n', 'utf8');
}

function tableName(id) {
  return 'waren_g' + String(id).padStart(2, '0');
}

main();
