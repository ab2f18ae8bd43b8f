#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QTime>

// Start parameters of a new game, filled by the new-game page and taken over
// field by field by Game::newGame. Travels by value.
struct GameParams
{
    QTime startTime;           // null until the page sets it (08:00)
    QDate startDate;           // null until the page sets it (today)
    QString vorname;
    QString nachname;
    QString firmenName;
    int standortId = -1;       // key of Datenbank::stadt
    QString kennzeichen;       // plate prefix of the home city, may be empty
    int weiblich = 0;          // 0 male, 1 female
    int schwierigkeit = 0;     // 0 "einfach", 1 "mittel", 2 "schwer"
    bool tutorial = false;

    GameParams() = default;
};

Q_DECLARE_METATYPE(GameParams)
