#pragma once

#include <QDataStream>
#include <QObject>

// The job centre: applications the player asked for by telephone, released
// into the mail tray over the following nights.
class Arbeitsamt : public QObject
{
    Q_OBJECT

public:
    // The telephone asks for 1, 5 or 10 applicants at a time.
    static constexpr int MaxBewerber = 10;

    explicit Arbeitsamt(QObject *parent = nullptr);

    // Each replaces what is still pending for that profession.
    void setBewerberFahrer(int n) { bewerberFahrer = n; }
    void setBewerberDisponenten(int n) { bewerberDisponenten = n; }
    void setBewerberMechaniker(int n) { bewerberMechaniker = n; }
    void setBewerberBuchhalter(int n) { bewerberBuchhalter = n; }

    void save(QDataStream &out);
    void load(QDataStream &in);

    // Applications still to come, by profession.
    int bewerberFahrer = 0;
    int bewerberDisponenten = 0;
    int bewerberMechaniker = 0;
    int bewerberBuchhalter = 0;

public slots:
    void onDayChanged();
};
