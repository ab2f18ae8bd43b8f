#pragma once

#include "dispatch/tourplanfahrt.h"
#include "fleet/charterticket.h"
#include "fleet/tourstation.h"
#include "orders/sendung.h"

#include <QCoreApplication>
#include <QList>
#include <QMap>

class Game;
struct Gespann;

// The dispatch desk's state without widgets: the working copies of all
// consignments, all charter tickets and the selected road train's stops, the
// legs derived from them, the assignment checks, the commit into the live
// stores and the restore. The live stores are the running game's order
// manager and fleet.
class Tourplanung
{
    Q_DECLARE_TR_FUNCTIONS(Tourplanung)

public:
    // Why an assignment is refused; Keine when it may go ahead.
    enum Ablehnung {
        Keine,
        KeineKuehlung,        // cooled goods, road train without cooled places
        KuehlungUnnoetig,     // uncooled goods, only cooled places
        Schwerlast,           // oversize goods need a heavy-load semi-trailer
        KeinLager,            // no other warehouse to go to
        KeinCharter,          // no fitting charter ticket
        NichtPlanbar,         // no consignment or road train, or a dispatcher plans it
    };
    enum Zuweisung { Zuweisen, Lagern, Charter };

    explicit Tourplanung(Game *game = nullptr);

    Game *game() const;
    // The selected road train in the live fleet; nullptr without one.
    const Gespann *gespann() const;

    // --- legs (derived from the working stops) ---
    void calculateFahrt(int vonStadt, int vonOrt, int nachStadt, int nachOrt, TourplanFahrt &fahrt) const;
    void calculateTourplan();
    // Sorts the stops by time, checks every load fits, recalculates.
    bool checkKapazitaet();
    static int pausenminuten(int fahrminuten);

    // --- working copies ---
    // Copies the three live stores (and remembers them as copied, so a
    // commit writes back only what the window changed).
    void reload();
    // Selects a road train (-1 none) and reloads.
    void selectGespann(int id);
    void restoreTourplan() { reload(); checkKapazitaet(); }

    // --- assigning ---
    Ablehnung checkZuweisung(Zuweisung art) const;
    // Adds or extends the stop pair of the selected consignment; returns the
    // number now planned. vorhanden is that number when a pair was extended.
    int addSendungToTourplan(int &vorhanden);
    // Checks, adds the pair, selects its load stop and recalculates. Returns
    // the refusal; neu tells a fresh pair from an extended one.
    Ablehnung zuweisen(Zuweisung art, bool &neu);

    // --- stop pairs ---
    int findStation(int sendungNr, int art) const;
    // Index of the other stop of the pair at index; -1 without one.
    int partnerIndex(int index) const;
    // The selected stop and its partner are both open and nobody else plans
    // the road train.
    bool kannBearbeiten() const;
    // The target choice for the selected pair: the kind now checked (0
    // customer, 1 warehouse, 2 charter) and whether customer and charter may
    // be chosen.
    void zielWahl(int &ziel, bool &kunde, bool &charter) const;
    // Free places of the leg to the consignment's load stop, limited by its
    // amount; at least 1.
    int mengenLimit(int sendungNr) const;

    // --- commit ---
    // True when a record the window changed was changed in the live stores
    // since it was copied (a service started, the consignment moved on, the
    // road train was re-planned elsewhere): committing would overwrite it.
    bool liveGeaendert() const;
    // The consignment differs in the live store from its copy (or vanished).
    bool sendungLiveGeaendert(int nr) const;
    // Writes back what the window changed, splits consignments loaded only in
    // part, tidies the consignments and reloads. False (nothing written) when
    // liveGeaendert() or a ticket would be overbooked.
    bool saveTourplan();
    // The weekend-permit warning for the road train's live stops.
    bool checkGenehmigungen(int gespannId);
    // Removes the selected pair from the live plan at once and opens its
    // consignment again. False when the pair is not open.
    bool loeschen();

    int sendungId = -1;
    int gespannId = -1;
    int fahrtIndex = -1;
    int stationIndex = -1;
    QString genehmigungText;
    QList<TourplanFahrt> fahrten;
    QList<TourStation> stationen;
    QMap<int, Sendung> sendungen;
    QMap<int, CharterTicket> tickets;

    // The road train's stops as they were copied.
    const QList<TourStation> &kopieStationen() const { return m_kopieStationen; }

private:
    Game *m_game;
    QMap<int, Sendung> m_kopieSendungen;
    QMap<int, CharterTicket> m_kopieTickets;
    QList<TourStation> m_kopieStationen;
};

// "Kunde in ", "Filiale ", ... followed by the city's name.
QString dispoOrtText(int art, int stadt);
// City of the order's receiving customer; -1 when unknown.
int empfaengerStadt(const Sendung &s);
