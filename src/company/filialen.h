#pragma once

#include "company/filiale.h"

#include <QDataStream>
#include <QMap>
#include <QObject>

// The branch registry with the head branch.
class Filialen : public QObject
{
    Q_OBJECT

public:
    explicit Filialen(QObject *parent = nullptr);

    // New game: the head branch (class 0, stage 0) in the game's home city.
    void addHauptfiliale();
    int addFiliale(int stadt);
    void removeFiliale(int id);
    // Raises the size class by one (at most 2).
    void upgradeFiliale(int id);

    void save(QDataStream &out);
    void load(QDataStream &in);

    int hauptfilialeId = -1;
    int naechsteId = 0;
    QMap<int, Filiale> filialen;

signals:
    void signalDataChanged();
    void signalFilialeAdded(int id);
    void signalFilialeRemoved(int id);
    void signalHauptfilialeUpgrade(int buerostufe);
};
