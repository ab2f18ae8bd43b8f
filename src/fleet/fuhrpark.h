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

struct Auftrag;
struct Mitarbeiter;
struct Sendung;

// The two plate letters from the player's initials; a few pairs are
// replaced by fixed letters.
QString fixKennzeichenBuchstaben(const QString &erster, const QString &zweiter);
// Residual value in cents by whole years of age (years of 360 days).
int computeRestwert(int alterJahre, int preis);

// The fleet: vehicles, road trains, charter tickets, permits and the weekly
// fleet statistics.
class Fuhrpark : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStatistik = 20;
    // Orders a dispatcher draws for one road train before giving up this call.
    static constexpr int MaxNeuziehungen = 25;

    explicit Fuhrpark(QObject *parent = nullptr);

    // New game: diesel price 120..130 cents per litre (one draw).
    void initDieselpreis();

    // --- vehicles and road trains ---
    // Stores a bought vehicle in the head branch; sets its id and branch.
    int addLkw(Lkw &lkw);
    // Stores a vehicle in the given branch and, for a driving vehicle, forms
    // its road train at once (the dealer's buying order in one call).
    int addLkw(Lkw lkw, int filialeId);
    // A road train around a tractor and optionally a trailer (-1 for none).
    int addGespann(Gespann &gespann, int zugmaschineId, int anhaengerId);
    // A fresh road train around that tractor.
    int addGespann(int zugmaschineId);
    void setZugmaschine(int gespannId, int lkwId);
    void setAnhaenger(int gespannId, int lkwId);
    // Detaches the trailer of a train at its branch without dispatcher and
    // stops; otherwise refuses with one signal.
    void removeAnhaenger(int gespannId);
    void removeGespann(int gespannId);
    // Number of records removed (0 for an unknown id, which changes nothing).
    int removeLkw(int lkwId);
    void updateGespannAusstattung(int gespannId);

    // --- crew ---
    void setFahrer(int gespannId, int mitarbeiterId);
    void removeFahrer(int gespannId);
    void setDisponent(int gespannId, int mitarbeiterId);
    void removeDisponent(int gespannId);

    // Why the road train's driver does not drive now ("krank", "im Urlaub",
    // "gekündigt", "beginnt am 01.02.2027", "fehlt"); empty while the driver
    // is at work. The journey step skips a road train whose text is not empty.
    QString fahrerAbwesend(const Gespann &g) const;

    // --- plates ---
    // The next licence plate; consumes one running number.
    QString makeKennzeichen();

    // --- dispatch support: copies out and whole write-backs ---
    void copyTickets(QMap<int, CharterTicket> &out) const;
    void setTickets(const QMap<int, CharterTicket> &in);
    void copyTourStationen(int gespannId, QList<TourStation> &out) const;
    void setTourStationen(int gespannId, const QList<TourStation> &in);
    bool hasTicketFuerSendung(const Sendung &sendung) const;

    // --- tickets and permits ---
    int addTicket(CharterTicket &ticket);
    int addGenehmigung(Genehmigung &genehmigung);
    bool hasGenehmigung(const Sendung &sendung) const;

    // --- inspections due ---
    bool isHUFaellig(int lkwId) const;
    bool isAUFaellig(int lkwId) const;
    bool isInspektionFaellig(int lkwId) const;

    // --- fixed costs: one accounting category each, over all vehicles ---
    void sumLeasingKosten();
    void sumVersicherungsKosten();
    void sumRatenKosten();
    void sumWartungsKosten();

    // A dispatcher's pricing. Base price: lo + r(hi - lo + 1) cents per km
    // times the distance plus the toll, 3000 cents more for 0 km, half again
    // for oversize goods. Margin in percent from the staff's profit bounds,
    // the sender's satisfaction and the dispatcher's motivation.
    static qint64 disponentBasispreis(float laenge, float maut, int lo, int hi, bool uebergroesse);
    static int disponentMarge(int minGewinn, int maxGewinn, int zufriedenheit, int motivation);

    // Weekly step (run by the mail tray's week slot): new diesel price and
    // one sample per weekly series.
    void updateWochenstatistik();
    // Daily workshop: tyres every 50000 km and the mechanics' repairs.
    void repairLkws();

    // --- savegame: part 1 (fifth manager block) and part 2 (permits) ---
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
    void signalLkwDataChanged();
    void signalGespannAdded(int gespannId);
    void signalGespannRemoved(int gespannId);
    void signalGespannUpdated(int gespannId);
    void signalGespannMoved(int gespannId);
    void signalSendungEingeladen(int sendungId);
    void signalSendungAusgeladen(int sendungId);
    void signalTourplanChanged(int gespannId);
    void signalGespannStatusChanged(int gespannId);
    void signalFahrerUnterwegs();
    void signalGespannUnterwegs();
    void signalGespannDisponent();
    void signalGespannTourplan();
    void signalKostenChanged();
    void signalDisponentZuweisen();

public slots:
    void onDayChanged();
    void onMonthChanged();
    void onUpdateTickets(int sekunden);
    void onUpdateLkws(int sekunden);
    void onUpdateDisponenten(int sekunden);
    void onTourplanChanged(int gespannId);

private:
    struct Meldung
    {
        enum Art { Eingeladen, Ausgeladen, Tourplan, Bewegt };
        Art art;
        int wert;
    };
    // One simulation step of one road train through its current state.
    void schritt(Gespann &g, int sekunden, const QDateTime &jetzt, QList<Meldung> &meldungen);
    // End of a leg: home at the branch, or at the stop's city.
    void ankunft(Gespann &g);
    // After a service: on to the next open stop, or home.
    void naechsteEtappe(Gespann &g);
    // Stores the vehicle under the next id at that branch.
    int registerLkw(Lkw &lkw, int filialeId);
    // Hands the ticket's consignments over; false when none travels on it.
    bool ticketAngekommen(const CharterTicket &t);

    // Monthly contract and insurance runs, the insurers' notices and the
    // environmental certificate; the daily kilometre trophies.
    void bookWartungsvertraege();
    void bookVersicherungen();
    void checkVersicherungsKuendigungen();
    void checkGespannPraemie();
    void checkKilometerPraemien();
    void versicherungBeenden(Lkw &lkw);

    // Incidents of a driving step whose leg goes on: the weekend quota, then
    // at most one of breakdown, jam, roadside check and break.
    void wochenendKontingent(const QDateTime &vorher, const QDateTime &jetzt);
    void vorfallPruefen(Gespann &g);
    void motorschaden(Gespann &g);
    void reifenpanne(Gespann &g);
    // Repair bill of a vehicle: the insurer caps it at the deductible and may
    // announce a higher premium; a remaining amount becomes a payable.
    void reparaturRechnung(Lkw &lkw, int betrag, bool versichert);
    // The fines when a check ends.
    void kontrolleBAGEnde(Gespann &g);
    void polizeikontrolleEnde(Gespann &g);
    // The order of the consignment of the stop being driven to; nullptr on
    // the way home or when the stop has gone from the plan.
    const Auftrag *stationsAuftrag(const Gespann &g, const Sendung **sendung = nullptr) const;

    // The dispatchers' own orders: whether the road train may get work now,
    // and one order for it, false when none could be found within the
    // bounded redraws.
    bool disponentDarf(Gespann &g, const QMap<int, bool> &darfHandeln, const QDateTime &jetzt);
    bool disponentAuftrag(Gespann &g, const Mitarbeiter &disponent, const QDateTime &jetzt);

    // --- fleet window actions ---
    // Each re-checks what the window showed (the clock runs while it is
    // open: a vehicle may have been sold, a road train dissolved or sent
    // out) and returns why it refused, or an empty text when it acted.
public:
    enum Wartungsmassnahme { WartungHU = 1, WartungAU = 2, WartungInspektion = 4 };
    static constexpr int PreisHU = 9200;
    static constexpr int PreisAU = 7100;
    static constexpr int PreisInspektion = 100000;
    static constexpr int PreisWartungsvertrag = 33000;
    static constexpr int Kuendigungsfrist = 3;  // months

    // Cost of the chosen measures that are due on these vehicles; vehicles
    // no longer in the fleet count nothing.
    qint64 wartungsKosten(const QList<int> &lkwIds, int massnahmen) const;
    // What the "Warten" button finds before it asks: nothing due, or a total
    // above the business balance; empty when the confirmation may be asked.
    QString wartungPruefen(const QList<int> &lkwIds, int massnahmen, qint64 *summe = nullptr) const;
    // Carries out the due measures, debits the business account and records
    // the variable costs; the total charged goes to *betrag. The balance was
    // tested when the confirmation was asked; the booking itself tests none.
    QString warten(const QList<int> &lkwIds, int massnahmen, qint64 *betrag = nullptr);
    // Insures the vehicle with the offer at that index of the market.
    QString versichern(int lkwId, int angebot, bool teilkasko);
    QString versicherungKuendigen(int lkwId);
    QString wartungsvertragAbschliessen(int lkwId);
    QString wartungsvertragKuendigen(int lkwId);
    // Moves the vehicle, or its whole road train, to the branch.
    QString filialeZuweisen(int lkwId, int filialeId);
    // Joins a free trailer of the matching kind to a road train without one.
    QString anhaengerZuweisen(int gespannId, int lkwId);
    // removeAnhaenger, removeFahrer and removeDisponent for a road train that
    // may have gone; their own refusals still arrive as signals.
    QString anhaengerLoesen(int gespannId);
    QString fahrerZuweisen(int gespannId, int mitarbeiterId);
    QString fahrerLoesen(int gespannId);
    QString disponentZuweisen(int gespannId, int mitarbeiterId);
    QString disponentLoesen(int gespannId);
    // The first day of the month after the notice period, from that date.
    static QDate kuendigungsTermin(const QDate &heute, int restMonate = Kuendigungsfrist);
    // Whether the vehicle fits as the trailer of a road train with that tractor.
    static bool passtAnhaenger(int zugKategorie, int anhaengerKategorie);
};
