#pragma once

#include "finance/rechnung.h"
#include "finance/variablekosten.h"
#include "finance/verbindlichkeit.h"

#include <QDataStream>
#include <QDate>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVector>

struct Auftrag;

// Accounting: the fourteen monthly fixed costs, variable costs, customer
// invoices, payables and the prison date after the third forced seizure.
class Rechnungswesen : public QObject
{
    Q_OBJECT

public:
    static constexpr int Fixkostenarten = 14;
    // Entries kept in the variable-cost list; older ones are dropped.
    static constexpr int MaxVariableKosten = 500;

    explicit Rechnungswesen(QObject *parent = nullptr);

    // New game: calculation rates from the difficulty.
    void initRechnungswesen();

    // Invoice to the order's sender for its price less damage and lateness
    // deductions; returns the invoice number.
    int createRechnung(const Auftrag &auftrag);
    // The amount createRechnung charges.
    static int rechnungsBetrag(int preis, int beschaedigt, bool puenktlich);

    void addVariableKosten(const QString &text, int betrag);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QVector<int> fixkosten;       // cents per month, by Fixkostenart
    QList<VariableKosten> variableKosten;
    QMap<int, Rechnung> rechnungen;
    QList<Verbindlichkeit> verbindlichkeiten;
    int pfaendungen = 0;
    QDate haftDatum;              // null when none
    int naechsteRechnungNr = 1;
    int naechsteInkassoNr = 1;
    int kostenKilometer = 0;      // calculation rate, cents per km
    int kostenStunde = 0;         // calculation rate, cents per hour

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
    void onMonthChanged();
};
