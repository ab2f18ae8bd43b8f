#pragma once

#include <QDataStream>
#include <QDateTime>

// A special-transport permit for a route and a kind of goods.
struct Genehmigung
{
    int art = 0;                  // always 0; not saved
    int id = -1;
    int vonStadt = -1;
    int nachStadt = -1;
    QDateTime gueltigVon;
    QDateTime gueltigBis;
    int ware = -1;
    int kosten = 0;               // cents
    bool aktiv = false;

    void save(QDataStream &out) const;
    void load(QDataStream &in);

    bool operator==(const Genehmigung &o) const;
};
