-- Static game data: table layout.
-- The game reads every table with "SELECT *" and addresses the columns by
-- position, so the column order here is binding; the names only document it.
-- Files of this folder are fed to sqlite3 in name order: 00 schema,
-- 20 geography (land, stadt, kennzeichen, maut), 30 content (everything else).

PRAGMA foreign_keys = OFF;
BEGIN TRANSACTION;

CREATE TABLE land (
  id   INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

CREATE TABLE stadt (
  id            INTEGER PRIMARY KEY,
  name          TEXT NOT NULL,
  land          INTEGER NOT NULL,
  symbol        INTEGER NOT NULL,   -- 1-4 town by size, 5-8 capital, 9 junction, 10 petrol, 11 border
  x             REAL NOT NULL,
  y             REAL NOT NULL,
  textx         REAL NOT NULL,
  texty         REAL NOT NULL,
  gueterbahnhof INTEGER NOT NULL DEFAULT 0,
  frachthafen   INTEGER NOT NULL DEFAULT 0,
  flughafen     INTEGER NOT NULL DEFAULT 0,
  vorwahlen     TEXT NOT NULL DEFAULT ''
);

CREATE TABLE kennzeichen (
  stadt  INTEGER PRIMARY KEY,
  prefix TEXT NOT NULL
);

CREATE TABLE nachname (
  id   INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  land INTEGER NOT NULL
);

CREATE TABLE vorname (
  id         INTEGER PRIMARY KEY,
  name       TEXT NOT NULL,
  land       INTEGER NOT NULL,
  geschlecht TEXT NOT NULL          -- exactly "m" male, "w" female
);

CREATE TABLE firma (
  id   INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  land INTEGER NOT NULL
);

CREATE TABLE rechtsform (
  id   INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  land INTEGER NOT NULL
);

CREATE TABLE lkwkategorie (
  id   INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

CREATE TABLE lkwtyp (
  id                   INTEGER PRIMARY KEY,
  kategorie            INTEGER NOT NULL,
  hersteller           TEXT NOT NULL,     -- maker (not read by the game)
  leistung             INTEGER NOT NULL,  -- kW
  ladevolumen          INTEGER NOT NULL,  -- m³
  palettenstellplaetze INTEGER NOT NULL,
  gesamtgewicht        INTEGER NOT NULL,  -- t
  verbrauchleer        INTEGER NOT NULL,  -- l/100 km
  verbrauchvoll        INTEGER NOT NULL,  -- l/100 km
  gabelstapler         INTEGER NOT NULL,
  kran                 INTEGER NOT NULL,
  kuehlung             INTEGER NOT NULL,
  preis                INTEGER NOT NULL,  -- euro cents
  nutzlast             INTEGER NOT NULL,  -- payload in kg
  achsen               INTEGER NOT NULL,  -- number of axles
  bild                 TEXT NOT NULL,
  name                 TEXT NOT NULL,
  baureihe             INTEGER NOT NULL   -- model series number, copied into every vehicle
);

CREATE TABLE waren (
  id           INTEGER PRIMARY KEY,
  name         TEXT NOT NULL,
  stueckgut    INTEGER NOT NULL,  -- 1 counted in pieces, 0 in Euro pallets
  kuehlung     INTEGER NOT NULL,
  gefahrgut    INTEGER NOT NULL,
  uebergroesse INTEGER NOT NULL
);

CREATE TABLE gewerbetyp (
  id          INTEGER PRIMARY KEY,
  name        TEXT NOT NULL,
  warentabelle TEXT NOT NULL,     -- name of the trade's goods table (Ankauf, Verkauf)
  briefpapier TEXT NOT NULL       -- letterhead stem
);

CREATE TABLE versicherung (
  id          INTEGER PRIMARY KEY,
  name        TEXT NOT NULL,
  briefpapier TEXT NOT NULL
);

CREATE TABLE fahrzeugversicherer (
  versicherer        INTEGER NOT NULL,
  vkselbstbeteiligung INTEGER NOT NULL,
  vkbeitrag          INTEGER NOT NULL,  -- yearly, euro cents
  tkselbstbeteiligung INTEGER NOT NULL,
  tkbeitrag          INTEGER NOT NULL   -- yearly, euro cents
);

CREATE TABLE transportversicherer (
  versicherer       INTEGER NOT NULL,
  selbstbeteiligung INTEGER NOT NULL,
  beitrag           INTEGER NOT NULL    -- yearly, euro cents
);

CREATE TABLE reisekategorie (
  id   INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

CREATE TABLE reise (
  id        INTEGER PRIMARY KEY,
  kategorie INTEGER NOT NULL,
  name      TEXT NOT NULL,
  preis     INTEGER NOT NULL,   -- euro cents
  dauer     INTEGER NOT NULL,   -- days
  bild      TEXT NOT NULL
);

CREATE TABLE pkwkategorie (
  id   INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

CREATE TABLE pkw (
  id        INTEGER PRIMARY KEY,
  kategorie INTEGER NOT NULL,
  name      TEXT NOT NULL,
  preis     INTEGER NOT NULL,   -- euro cents
  bild      TEXT NOT NULL
);

CREATE TABLE maut (
  land INTEGER PRIMARY KEY,
  satz REAL NOT NULL            -- euro cents per km
);

CREATE TABLE frachtanbieter (
  id   INTEGER PRIMARY KEY,
  name TEXT NOT NULL
);

CREATE TABLE onlineshop (
  id               INTEGER PRIMARY KEY,
  kategorie        INTEGER NOT NULL,
  name             TEXT NOT NULL,
  preis            INTEGER NOT NULL,   -- euro cents
  wohlbefinden     INTEGER NOT NULL,
  foto             TEXT NOT NULL,
  minwohnkategorie INTEGER NOT NULL,
  maxwohnkategorie INTEGER NOT NULL
);

CREATE TABLE immobilien (
  id        INTEGER PRIMARY KEY,
  kategorie INTEGER NOT NULL,   -- 0 flat, 1 house, 2 exclusive home
  titel     TEXT NOT NULL,
  text      TEXT NOT NULL,
  preis     INTEGER NOT NULL,   -- euro cents
  bild      TEXT NOT NULL
);

-- One goods table per trade (gewerbetyp.warentabelle): goods ids the trade
-- buys (Ankauf) and sells (Verkauf); the two lists may differ in length, the
-- shorter one is padded with NULL.
CREATE TABLE waren_g00 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g01 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g02 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g03 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g04 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g05 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g06 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g07 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g08 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g09 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g10 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g11 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g12 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g13 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g14 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g15 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g16 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g17 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g18 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g19 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g20 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g21 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g22 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g23 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g24 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g25 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g26 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g27 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g28 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g29 (Ankauf INTEGER, Verkauf INTEGER);
CREATE TABLE waren_g30 (Ankauf INTEGER, Verkauf INTEGER);

COMMIT;
