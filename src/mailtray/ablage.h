#pragma once

#include "mailtray/angebot.h"
#include "mailtray/auftragsabsage.h"
#include "mailtray/auftragsanfrage.h"
#include "mailtray/auftragsbestaetigung.h"
#include "mailtray/autohaendlerwerbung.h"
#include "mailtray/bankwerbung.h"
#include "mailtray/beitragserhoehung.h"
#include "mailtray/bewerbung.h"
#include "mailtray/buchungsticket.h"
#include "mailtray/bussgeldbescheid.h"
#include "mailtray/dokumenttyp.h"
#include "mailtray/einzelschreiben.h"
#include "mailtray/genehmigungsbrief.h"
#include "mailtray/krankmeldung.h"
#include "mailtray/kuendigung.h"
#include "mailtray/kundenrechnung.h"
#include "mailtray/kurzbrief.h"
#include "mailtray/lkwhaendlerwerbung.h"
#include "mailtray/onlineshopwerbung.h"
#include "mailtray/tankstellenbrief.h"
#include "mailtray/terminbrief.h"
#include "mailtray/verhaftung.h"
#include "mailtray/versicherungskuendigung.h"

#include <QDataStream>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTime>

struct CharterTicket;
struct Genehmigung;
struct Kunde;

// The mail tray: one list per kind of document (DokumentTyp), the customers'
// order requests by number, and the counters of the random letters. Other
// subsystems put documents in only through the add operations, which do not
// announce the change; the windows read the lists and remove records
// directly. The tray's own slots run the post, the customers' answers and
// the daily clean-up.
class Ablage : public QObject
{
    Q_OBJECT

public:
    // Records older than this many days go at the daily clean-up.
    static constexpr int Aufbewahrungstage = 14;

    explicit Ablage(QObject *parent = nullptr);

    // New game: the first letters.
    void initNeuesSpiel();

    // --- add operations (one record dated today, appended to its list) ---
    void addAuftragsanfrage(int kunde);
    void addAngebot(int anfrageNr, int preis, int transportkosten, int sonderkosten);
    void addAuftragsbestaetigung(int angebotIndex);
    void addAuftragsabsage(int angebotIndex, int grund);
    void addBewerbung(int beruf, int land);
    void addBussgeldBAG(int gespannId, int verstoss, int stadt, const QDate &verstossDatum,
                        const QTime &verstossZeit);
    void addBussgeldPolizei(int gespannId, int verstoss, int stadt, const QDate &verstossDatum,
                            const QTime &verstossZeit);
    void addErbschaft(int betrag);
    void addSteuerrueckzahlung(int betrag);
    void addSteuernachzahlung(int betrag);
    void addLottogewinn(int betrag);
    void addReisegewinn(int reise);
    void addSteuerpruefung(const QDate &termin, const QTime &zeit);
    void addStromabschaltung(const QDate &termin, const QTime &zeit);
    void addVerhaftung(const QDate &haftDatum, int vorwurf);
    void addReisebueroWerbung(int reise);
    void addBeitragserhoehung(int lkwId, int neuerBeitrag);
    void addVersicherungskuendigung(int lkwId);
    void addGeschaeftsbankWerbung(int summe, int laufzeit, float zinssatz);
    void addPrivatbankWerbung(int summe, int laufzeit, float zinssatz);
    void addOnlineshopWerbung();
    void addLkwHaendlerWerbung(int index);
    void addAutohaendlerWerbung(int index);
    void addImmobilienWerbung(int immobilie);
    void addKrankmeldung(int mitarbeiterId);
    void addKuendigung(int mitarbeiterId);
    void addKundenRechnung(int auftragsNr, int mahnstufe);
    void addTankstellenBrief(int preis);
    void addMahnungForderung(int betrag);
    void addBuchungsticket(const CharterTicket &ticket);
    void addGenehmigungsbrief(const Genehmigung &genehmigung);

    // The customers answer the sent offers whose answer day has come.
    void bearbeiteAngebote();

    // The day the customer answers an offer, counted from the day it was
    // written: the next day (Saturday: the Tuesday; Sunday: the Tuesday), or
    // the pick-up day when earlier.
    static QDate antworttag(const Angebot &angebot);

    // The offer calculation of one request: the costs the page shows.
    struct Kalkulation
    {
        bool gefunden = false;    // the request is still in the tray
        bool charter = false;
        int vonStadt = -1;
        int nachStadt = -1;
        int km = 0;
        int transportkosten = 0;  // cents
        int sonderkosten = 0;     // cents
        int ausstattung = 0;      // 0 none, 1 forklift, 2 crane (what is charged)
    };
    Kalkulation kalkulation(int anfrageNr) const;
    // Whether an offer may be written for the request (it is still in the
    // tray, open or rejected for its price); why not in grund.
    bool kannAnbieten(int anfrageNr, QString *grund = nullptr) const;
    // The player sends an offer: re-checks the request, marks it answered
    // and puts the offer into the out tray. False, with the reason, when
    // the request cannot be answered (any more).
    bool schickeAngebot(int anfrageNr, int preis, int transportkosten, int sonderkosten,
                        QString *grund = nullptr);

    // The player deletes one in-tray document (kind, index; for a request
    // its number). Out-tray letters are never deleted here: an unsent offer
    // or invoice must reach the post. False when nothing was removed.
    bool entferne(int typ, int index);
    // The identity of the application at this index of the list, given to
    // it when first asked for; 0 when there is none at the index. Calls and
    // windows keep it, since deleting a letter or the night's clean-up
    // shifts the list.
    int bewerbungId(int index);
    // The application with this identity; nullptr when it has gone.
    Bewerbung *findeBewerbung(int id);
    // Where the application with this identity is in the list now; -1 when
    // it has gone.
    int bewerbungIndex(int id) const;

    // Empties the in-tray lists of the overview's filter groups (bits 1, 4,
    // 8, 16, 32); offers and invoices stay.
    void leere(int filterMaske);

    // A driver's qualification bits (forklift 1, crane 2, dangerous goods 4)
    // that a letter template states: "stapler", "kran", "gefahr" anywhere,
    // in any case. Read from the template before anything is put in, never
    // from the filled letter.
    static int qualifikationenAusVorlage(const QString &vorlage);
    // The same over all wordings of the application's grade (a loaded
    // application's shown wordings are not saved).
    static int fahrerQualifikationen(int qualitaet);
    // The customer's reference price for the offer's load (cents); draws
    // from the game's generator for road freight, from one seeded by the
    // load for charter freight (see charterZiehung).
    static int referenzpreis(const Frachtdaten &daten, const Kunde &sender, const Kunde &empfaenger,
                             int schwierigkeit, int minKm, int maxKm);
    // The two draws a charter load gets (price, then tolerance): a generator
    // of the game's kind seeded with the pick-up day number plus both city
    // ids. The calculation page draws the same first value for the same
    // request. The game's own generator is left untouched, so a player who
    // opens a charter request cannot steer later draws.
    static QVector<int> charterZiehungen(const QDate &abholDatum, int senderStadt, int empfaengerStadt);
    static bool istCharter(int senderStadt, int empfaengerStadt);

    // Main block and permit-letter block of the savegame.
    void save(QDataStream &out);
    void load(QDataStream &in);
    void saveGenehmigungsbriefe(QDataStream &out);
    void loadGenehmigungsbriefe(QDataStream &in);

    // The lists, one per kind; oldest first.
    QList<Bewerbung> bewerbungen;
    QMap<int, Auftragsanfrage> anfragen;               // by request number
    QList<Auftragsabsage> auftragsabsagen;
    QList<Auftragsbestaetigung> auftragsbestaetigungen;
    QList<Angebot> auftragsangebote;
    QList<Bussgeldbescheid> bescheideBAG;
    QList<Bussgeldbescheid> bescheidePolizei;
    QList<Einzelschreiben> erbschaften;
    QList<Einzelschreiben> steuerrueckzahlungen;
    QList<Einzelschreiben> steuernachzahlungen;
    QList<Einzelschreiben> lottogewinne;
    QList<Kurzbrief> reisegewinne;
    QList<Terminbrief> steuerpruefungen;
    QList<Terminbrief> stromabschaltungen;
    QList<Verhaftung> verhaftungen;
    QList<Beitragserhoehung> erhoehungen;
    QList<Kurzbrief> reisebuerowerbungen;
    QList<Versicherungskuendigung> versicherungskuendigungen;
    QList<BankWerbung> geschaeftsbankWerbungen;
    QList<BankWerbung> privatbankWerbungen;
    QList<OnlineshopWerbung> onlineshopWerbungen;
    QList<LkwHaendlerWerbung> lkwHaendlerWerbungen;
    QList<AutohaendlerWerbung> autohaendlerWerbungen;
    QList<Kurzbrief> immobilienWerbungen;
    QList<Krankmeldung> krankmeldungen;
    QList<Kuendigung> kuendigungen;
    QList<KundenRechnung> kundenRechnungen;
    QList<TankstellenBrief> tankstellenBriefe;
    QList<Kurzbrief> mahnungForderungen;
    QList<Buchungsticket> buchungtickets;
    QList<Genehmigungsbrief> genehmigungbriefe;

    int naechsteAnfrageNr = 0;
    int tageSeitZufallsbrief = 0;
    int tageSeitSteuerbrief = 0;

signals:
    void signalDataChanged();

public slots:
    void onUpdatePosteingang();
    void onUpdatePostausgang();
    void onErzeugeEinzelschreiben();
    void onDayChanged();
    void onWeekChanged();
    // In-tray documents, read or not (offers and invoices are not counted).
    int countDocs() const;

private:
    void addBussgeld(QList<Bussgeldbescheid> &liste, const QString &betreff, int betrag, int gespannId,
                     int verstoss, int stadt, const QDate &verstossDatum, const QTime &verstossZeit);
    // Keeps the office's documents-waiting flag in step with the in tray.
    void updateHasDocs();
    // Windfalls are credited the moment their letter arrives.
    void bucheGewinn(Einzelschreiben &brief, bool privat, const QString &text);
};
