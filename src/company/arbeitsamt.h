#pragma once

#include "company/mitarbeiter.h"

#include <QDataStream>
#include <QList>
#include <QObject>

// The job centre and its applicants.
class Arbeitsamt : public QObject
{
    Q_OBJECT

public:
    explicit Arbeitsamt(QObject *parent = nullptr);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QList<Mitarbeiter> bewerber;

    // Applicants of each profession still to be sent as application letters;
    // a telephone order replaces what is pending.
    void setBewerberFahrer(int n) { bewerberFahrer = n; }
    void setBewerberDisponenten(int n) { bewerberDisponenten = n; }
    void setBewerberMechaniker(int n) { bewerberMechaniker = n; }
    void setBewerberBuchhalter(int n) { bewerberBuchhalter = n; }
    int bewerberFahrer = 0;
    int bewerberDisponenten = 0;
    int bewerberMechaniker = 0;
    int bewerberBuchhalter = 0;

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
};
