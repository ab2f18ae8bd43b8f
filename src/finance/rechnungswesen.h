#pragma once

#include "finance/inkassoeintrag.h"
#include "finance/rechnung.h"
#include "finance/variablekosten.h"
#include "finance/verbindlichkeit.h"

#include <QDataStream>
#include <QDate>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

struct Auftrag;

// The company's accounting: monthly fixed costs (by Fixkostenart) and the
// player's private costs (by Privatkostenart), written by the subsystems
// that own them; the one-off expenses; customer invoices with reminders,
// payments and collection; the player's own bills with warning letters,
// seizures and, the third time, arrest; the offer-calculation rates and the
// ids of the private standing orders.
class Rechnungswesen : public QObject
{
    Q_OBJECT

public:
    static constexpr int Fixkostenarten = 14;
    static constexpr int Privatkostenarten = 6;
    // A variable cost this many days old or older goes at the month change.
    static constexpr int VariableKostenAlterTage = 181;
    static constexpr int MaxMahnTage = 7;
    static constexpr int MaxMahnstufe = 2;
    // Landlord of the player's home (payee of the rent order).
    static const char *const Vermieter;

    explicit Rechnungswesen(QObject *parent = nullptr);

    // New game: rates, cost defaults and the default standing orders.
    void initRechnungswesen();

    int getFixkosten() const;
    int getPrivatkosten() const;

    void addVariableKosten(const QString &text, int betrag);

    // Invoice to the order's sender; queues the invoice letter. Returns the number.
    int createRechnung(const Auftrag &auftrag);
    // Deduction of an order's invoice: 10 % when late, 1 % per damaged unit.
    static int abzugFuer(int preis, int beschaedigt, bool puenktlich);
    // Hands an invoice to collection (the caller removes the invoice).
    void createInkasso(const Rechnung &rechnung);

    // Amount of the private standing order of that category; the caller
    // sets privatkosten itself. Nothing happens without such an order.
    void updatePrivatDauerauftrag(int kategorie, int betrag);

    // Days after the invoice, or after its last reminder, before the next
    // step (a reminder, after the second one collection) may be taken.
    static constexpr int MahnFristTage = 10;
    // Whether invoice nr may be reminded / handed to collection today.
    bool mahnungMoeglich(int nr) const;
    bool inkassoMoeglich(int nr) const;
    // Raises the reminder level and queues the reminder letter; false when
    // the invoice is gone or not yet due.
    bool mahnen(int nr);
    // Hands the invoice to collection and removes it; false when it is gone
    // or not yet due.
    bool anInkassoGeben(int nr);

    // Pays the bill the player chose from a list: the one at index when it
    // still is that bill, else an equal one (same date, amount, subject),
    // debiting the business account. False when no such bill is left.
    bool bezahleVerbindlichkeit(int index, const Verbindlichkeit &gewaehlt);

    // "Firm trade legal-form" of a customer; empty for an invalid index.
    static QString kundenName(int kunde);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QVector<int> fixkosten;                  // cents per month, by Fixkostenart
    QVector<int> privatkosten;               // cents per month, by Privatkostenart
    QVector<int> privatDauerauftraege;       // private-bank order id per category, -1 none
    QVector<VariableKosten> variableKosten;  // booking order
    QMap<int, Rechnung> rechnungen;          // by nr
    QMap<int, Inkassoeintrag> inkasso;       // by id
    QVector<Verbindlichkeit> verbindlichkeiten;  // order of arrival
    int fahrtkosten = 0;                     // offer rate, cents per km
    int kostenKran = 0;                      // cents
    int kostenStapler = 0;                   // cents
    QDate haftDatum;                         // null when none
    int mahnTage = 0;                        // 0..7, day counter of the payment warnings
    int nextRechnungNr = 1;
    static constexpr int AuftraegeFuerSpediteurDesJahres = 100;
    int nextInkassoId = 1;
    int pfaendungen = 0;                     // seizures since the last arrest

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
    void onMonthChanged();

private:
    // Warnings, seizures and arrest for the player's unpaid bills.
    void checkVerbindlichkeiten();
};
