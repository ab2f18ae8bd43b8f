#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

// One drive of a tour plan between two places, derived from the stops on
// every recalculation and never saved.
struct TourplanFahrt
{
    Q_DECLARE_TR_FUNCTIONS(TourplanFahrt)

public:
    int vonStadt = -1;
    int vonOrt = 0;
    int nachStadt = -1;
    int nachOrt = 0;
    QDateTime ab;
    QDateTime an;
    int km = 0;
    int maut = 0;                    // cents
    int freieStellplaetze = 0;       // negative when overloaded
    int freieKuehlStellplaetze = 0;
    int tempo = 0;
    int fahrminuten = 0;
    int pausenminuten = 0;
    QList<int> waren;                // goods on board, one entry per loaded consignment
    QList<int> mengen;

    // One line per entry, at most maxZeilen lines (-1: all).
    QString getLadungText(int maxZeilen) const;
    QString getToolTip() const;
};
