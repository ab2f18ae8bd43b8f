#pragma once

#include "fleet/routenkante.h"
#include "fleet/tourstation.h"

#include <QDataStream>
#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QString>

// A road train: tractor, optional trailer, crew, state, current leg and its
// tour plan. Queries look the vehicles up in the running game's fleet.
struct Gespann
{
    int id = -1;
    int status = 0;               // GespannStatus
    int fahrerId = -1;
    int zugmaschineId = -1;
    int anhaengerId = -1;
    int ausstattung = 0;
    int stellplaetze = 0;
    int kuehlStellplaetze = 0;
    int wartezeit = 0;
    int disponentId = -1;
    int vonStadt = -1;
    int vonOrt = -1;
    int nachStadt = -1;
    int nachOrt = -1;
    int stationId = -1;
    int kante = -1;
    float kmInKante = -1.0f;
    bool reserviert = false;
    int tempo = 0;
    bool gasGeben = false;
    int fahrzeit = 0;
    float kmStau = 0.0f;
    float kmPanne = 0.0f;
    float kmKontrolle = 0.0f;
    int pausen = 0;
    int auslieferungen = 0;
    QDateTime letzteAuslieferung;
    QList<RoutenKante> route;
    QList<TourStation> tourStationen;

    QString getKennzeichen() const;
    int getFilialStadt() const;
    float getZustand() const;
    bool isOhneAuflieger() const;
    bool hasWartungsvertragZugmaschine() const;
    bool hasWartungsvertragAnhaenger() const;
    // Map position in map units.
    QPointF getPosition() const;
    // Normal and hurry speed in km/h by the tractor's category.
    int getTempo() const;
    int getTempoGasGeben() const;

    // Id of the first open stop in plan order; -1 if none.
    int findNaechsteStation() const;
    // Position of that stop in the plan; -1 (with a debug line) if absent.
    int findStationIndex(int stationId) const;

    // Starts a leg: a timed local drive inside one city, or the links of the
    // network's route between two cities (none when no route is found).
    void setRoute(int vonStadt, int vonOrt, int nachStadt, int nachOrt);
    // Drives that many game seconds; true when the leg's end is reached. A
    // step never runs past the end of the current link.
    bool driveStep(int sekunden);
    // Burns fuel for km on the tractor; an empty tank is filled and paid.
    void tanken(float km);
    // Wears tractor and trailer by km.
    void addVerschleiss(float km);

    // The tour plan is written before the route.
    void save(QDataStream &out) const;
    void load(QDataStream &in);

    bool operator==(const Gespann &o) const;
};
