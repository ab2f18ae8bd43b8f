#pragma once

#include "mailtray/auftragsanfrage.h"

#include <QDataStream>
#include <QMap>
#include <QObject>

// The mail tray: documents that arrive for the player. Other subsystems add
// documents only through its add operations.
class Ablage : public QObject
{
    Q_OBJECT

public:
    explicit Ablage(QObject *parent = nullptr);

    // New game: the first letters.
    void initNeuesSpiel();

    // An order request from that customer (index), dated today; returns its number.
    int addAuftragsanfrage(int kunde);

    // Documents waiting for the player.
    int anzahlDokumente() const;

    void save(QDataStream &out);
    void load(QDataStream &in);
    void saveGenehmigungsbriefe(QDataStream &out);
    void loadGenehmigungsbriefe(QDataStream &in);

    QMap<int, Auftragsanfrage> auftragsanfragen;
    int naechsteAnfrageNr = 0;
    // Permit letters: the permit ids they announce.
    QList<int> genehmigungsbriefe;

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
    void onWeekChanged();
    void onErzeugeEinzelschreiben();
    void onUpdatePosteingang();
    void onUpdatePostausgang();

private:
    void updateHasDocs();
};
