#pragma once

#include "orders/auftrag.h"
#include "orders/sendung.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>

// One weekly sample of the order series: the last day of the finished week
// and the week's counters.
struct AuftragStatistik
{
    QDate datum;
    int abgeschlossen = 0;
    int bahn = 0;
    int flug = 0;
    int schiff = 0;

    bool operator==(const AuftragStatistik &o) const
    {
        return datum == o.datum && abgeschlossen == o.abgeschlossen && bahn == o.bahn
            && flug == o.flug && schiff == o.schiff;
    }
};

// Keeps every order and consignment of the running game: numbering, planning
// state, loading and unloading, completion, storage costs, purging, order
// trophies and the weekly order statistics.
class Auftragsverwaltung : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxStatistik = 20;

    explicit Auftragsverwaltung(QObject *parent = nullptr);

    int addAuftrag(Auftrag &auftrag);
    // An accepted offer (a letter answered yes, a load bought at the freight
    // exchange) becomes an unplanned order dated `datum` with its first
    // consignment waiting at the sender. Returns the order's number.
    int nimmAuftragAn(const Frachtdaten &frachtdaten, int preis, const QDate &datum);
    int createInitialSendung(const Auftrag &auftrag);
    int createSendung(Sendung &sendung);
    void deleteSendung(int nummer);
    void copySendungen(QMap<int, Sendung> &work) const;
    void setSendungen(const QMap<int, Sendung> &work);
    void cleanupSendungen();
    void updateAuftragStatus();
    void completeAuftrag(Auftrag &auftrag);
    bool hasRechnung(int auftragNr) const;
    void deleteAuftrag(int auftragNr);
    void purgeAuftraege();
    // Insures a running order with the cargo-insurance offer at index
    // `angebot` and debits its amount from the business account at once.
    // The clock runs while the insurance dialog is open: an order that is
    // gone, finished, already insured or whose pick-up has begun meanwhile
    // is refused. Returns the refusal's text, empty when insured.
    QString versichereAuftrag(int auftragNr, int angebot);
    QMap<int, Auftrag>::iterator auftraegeBegin() { return auftraege.begin(); }

    // Storage cost of one night for one consignment (cents); 0 unless it
    // waits at the airport, port or station it is meant to leave from.
    static qint64 lagerkostenProNacht(const Sendung &s);

    void save(QDataStream &out);
    void load(QDataStream &in);

    // Counters, saved in this order.
    int naechsteAuftragNr = 1;
    int naechsteSendungNr = 0;
    int bonusZaehler = 0;
    int wocheAuftraege = 0;
    int wocheBahn = 0;
    int wocheFlug = 0;
    int wocheSchiff = 0;
    int anzahlAuftraege = 0;
    int anzahlBahn = 0;
    int anzahlFlug = 0;
    int anzahlSchiff = 0;
    int gelieferteMenge = 0;
    int anzahlSondertransporte = 0;
    int lagerkosten = 0;

    QList<AuftragStatistik> statistik;     // oldest first, at most 20
    QMap<int, Auftrag> auftraege;          // by nummer
    QMap<int, Sendung> sendungen;          // by nummer

signals:
    void signalDataChanged();
    void signalNeueSendung(int sendungId);

public slots:
    void onDayChanged();
    void onMonthChanged();
    void onWeekChanged();
    void onHourChanged();
    void onSendungEingeladen(int sendungId);
    void onSendungAusgeladen(int sendungId);

private:
    void charterUebergabe(Sendung &s, int art);
};

// True when the running game's order with that number is planned or partly planned.
bool isAuftragGeplant(int auftragNr);
