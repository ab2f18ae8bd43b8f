#pragma once

#include "fleet/charterticket.h"
#include "fleet/genehmigung.h"
#include "fleet/gespann.h"
#include "fleet/lkw.h"
#include "fleet/statistikwert.h"

#include <QDataStream>
#include <QList>
#include <QMap>
#include <QObject>

// The fleet: vehicles, road trains, charter tickets, permits and the weekly
// fleet statistics.
class Fuhrpark : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStatistik = 20;

    explicit Fuhrpark(QObject *parent = nullptr);

    // New game: diesel price 120..130 cents per litre (one draw).
    void initDieselpreis();

    // Adds a vehicle under the next id at that branch; a driving vehicle gets
    // a road train of its own. Returns the vehicle id.
    int addLkw(Lkw lkw, int filialeId);
    int addGespann(int zugmaschineId);
    int addTicket(CharterTicket ticket);
    int addGenehmigung(Genehmigung g);

    void save(QDataStream &out);
    void load(QDataStream &in);
    void saveGenehmigungen(QDataStream &out);
    void loadGenehmigungen(QDataStream &in);

    int samstagGenehmigungen = 0;
    int sonntagGenehmigungen = 0;
    int dieselpreis = 0;
    int naechsteTicketId = 0;
    int naechsteGenehmigungId = 0;
    QMap<int, Lkw> lkws;
    QMap<int, Gespann> gespanne;
    QMap<int, CharterTicket> tickets;
    QMap<int, Genehmigung> genehmigungen;
    QList<Statistikwert> dieselpreisStatistik;
    QList<Statistikwert> gespannStatistik;
    QList<Statistikwert> kmStatistik;
    QList<Statistikwert> reparaturStatistik;
    int naechsteLkwId = 0;
    int naechsteGespannId = 0;
    int naechsteKennzeichenNr = 1;
    int naechsteStationId = 0;
    int firmenKm = 0;
    int kmWoche = 0;
    int reparaturkostenWoche = 0;

signals:
    void signalDataChanged();
    void signalGespannAdded(int gespannId);
    void signalGespannUpdated(int gespannId);
    void signalGespannMoved(int gespannId);
    void signalGespannRemoved(int gespannId);
    void signalGespannStatusChanged(int gespannId);
    void signalTourplanChanged(int gespannId);
    void signalSendungEingeladen(int sendungId);
    void signalSendungAusgeladen(int sendungId);

public slots:
    void onDayChanged();
    void onMonthChanged();
    void onUpdateLkws(int sekunden);
    void onUpdateTickets(int sekunden);
    void onUpdateDisponenten(int sekunden);

private:
    void ticketAngekommen(const CharterTicket &t);
};
