/*
 * Writes a vehicle to a stream as a bare sequence of fields, reads it back and compares two
 * vehicles. The stream carries no names or tags, so load() depends on reading exactly the order
 * and types that save() wrote; swapping two fields on one side shifts or mixes up the values. A
 * new field therefore has to go into save(), load() and operator== together. load() first assigns
 * everything and only then tests the ranges.
 */
#include "fleet/lkw.h"

#include "core/datenbank.h"
#include "core/savestream.h"
#include "fleet/lkwkategorie.h"

void Lkw::save(QDataStream &out) const
{
    // The casts pin each integer to 32 bits in the stream, whatever the size of int.
    out << qint32(id) << qint32(kategorie) << qint32(lkwTypId) << qint32(gespannId);
    out << kennzeichen << modell;
    out << qint32(ausstattung) << qint32(verbrauchLeer) << qint32(verbrauch) << qint32(stellplaetze)
        << qint32(ladevolumen) << qint32(gesamtgewicht) << qint32(leistung) << qint32(typKennzahl);
    out << erstzulassung;
    out << qint32(kilometerstand) << qint32(schadstoffklasse) << qint32(vorbesitzer) << qint32(preis)
        << qint32(kreditId) << qint32(leasingId);
    out << wartungsvertrag;
    out << qint32(wartungsKosten) << qint32(wartungRestmonate) << qint32(versicherung) << qint32(deckung)
        << qint32(versicherungRestmonate) << qint32(beitrag);
    out << huDatum << auDatum;
    out << qint32(inspektionKm) << qint32(filialeId) << qint32(kuendigungsZaehler);
    // A float is written in the precision set on the stream, so writer and reader need the same
    // setting.
    out << verschleiss;
    out << qint32(reifenKm) << qint32(tankinhalt);
}

void Lkw::load(QDataStream &in)
{
    // The integers are read into qint32 variables of the same width that save() wrote, then copied
    // to the int members group by group.
    qint32 v[8];
    in >> v[0] >> v[1] >> v[2] >> v[3];
    id = v[0];
    kategorie = v[1];
    lkwTypId = v[2];
    gespannId = v[3];
    in >> kennzeichen >> modell;
    qint32 w[8];
    in >> w[0] >> w[1] >> w[2] >> w[3] >> w[4] >> w[5] >> w[6] >> w[7];
    ausstattung = w[0];
    verbrauchLeer = w[1];
    verbrauch = w[2];
    stellplaetze = w[3];
    ladevolumen = w[4];
    gesamtgewicht = w[5];
    leistung = w[6];
    typKennzahl = w[7];
    in >> erstzulassung;
    qint32 x[6];
    in >> x[0] >> x[1] >> x[2] >> x[3] >> x[4] >> x[5];
    kilometerstand = x[0];
    schadstoffklasse = x[1];
    vorbesitzer = x[2];
    preis = x[3];
    kreditId = x[4];
    leasingId = x[5];
    in >> wartungsvertrag;
    qint32 y[6];
    in >> y[0] >> y[1] >> y[2] >> y[3] >> y[4] >> y[5];
    wartungsKosten = y[0];
    wartungRestmonate = y[1];
    versicherung = y[2];
    deckung = y[3];
    versicherungRestmonate = y[4];
    beitrag = y[5];
    in >> huDatum >> auDatum;
    qint32 z[3];
    in >> z[0] >> z[1] >> z[2];
    inspektionKm = z[0];
    filialeId = z[1];
    kuendigungsZaehler = z[2];
    in >> verschleiss;
    qint32 r = 0, t = 0;
    in >> r >> t;
    reifenKm = r;
    tankinhalt = t;
    // A vehicle type must be one of the static table (when it is loaded) and
    // fit the category; links to other records are checked by the game.
    bool typOk = lkwTypId == -1 || Datenbank::lkwtyp.isEmpty();
    // Only a real type number with a filled table gets here; -1 and an empty table have already
    // passed.
    if (!typOk) {
        const auto t = Datenbank::lkwtyp.constFind(lkwTypId);
        // The end test must come first, since an unknown number has no row to read. A row of
        // category 1 is refused for a vehicle of category 0.
        typOk = t != Datenbank::lkwtyp.constEnd() && t->kategorie == kategorie;
    }
    // The members are already overwritten at this point, so a vehicle whose stream failed must be
    // discarded. The tank limit depends on the category: a tractor unit (0) may hold -1 to 800,
    // while a trailer (4) has the limit -1 and so must hold exactly -1. The mask lets through the
    // equipment bits 1, 2 and 4 in any mix, 0 to 7; a value of 8 fails.
    SaveStream::check(in, id >= 0 && kategorie >= 0 && kategorie <= 5 && typOk && gespannId >= -1
                              && schadstoffklasse >= 0 && schadstoffklasse <= 1 && versicherung >= -1
                              && deckung >= -1 && deckung <= 1 && filialeId >= -1 && kreditId >= -1
                              && leasingId >= -1 && verschleiss >= 0.0f && verschleiss <= 100.0f
                              && tankinhalt >= -1 && tankinhalt <= LkwKategorie::tankgroesse(kategorie)
                              && (ausstattung & ~7) == 0);
}

bool Lkw::operator==(const Lkw &o) const
{
    // Every saved field takes part, and verschleiss is compared exactly, without a tolerance.
    return id == o.id && kategorie == o.kategorie && lkwTypId == o.lkwTypId && gespannId == o.gespannId
        && kennzeichen == o.kennzeichen && modell == o.modell && ausstattung == o.ausstattung
        && verbrauchLeer == o.verbrauchLeer && verbrauch == o.verbrauch && stellplaetze == o.stellplaetze
        && ladevolumen == o.ladevolumen && gesamtgewicht == o.gesamtgewicht && leistung == o.leistung
        && typKennzahl == o.typKennzahl && erstzulassung == o.erstzulassung
        && kilometerstand == o.kilometerstand && schadstoffklasse == o.schadstoffklasse
        && vorbesitzer == o.vorbesitzer && preis == o.preis && kreditId == o.kreditId
        && leasingId == o.leasingId && wartungsvertrag == o.wartungsvertrag
        && wartungsKosten == o.wartungsKosten && wartungRestmonate == o.wartungRestmonate
        && versicherung == o.versicherung && deckung == o.deckung
        && versicherungRestmonate == o.versicherungRestmonate && beitrag == o.beitrag
        && huDatum == o.huDatum && auDatum == o.auDatum && inspektionKm == o.inspektionKm
        && filialeId == o.filialeId && kuendigungsZaehler == o.kuendigungsZaehler
        && verschleiss == o.verschleiss && reifenKm == o.reifenKm && tankinhalt == o.tankinhalt;
}
