#pragma once

#include "web/lkwangebot.h"

#include <QDataStream>
#include <QList>
#include <QObject>

// The truck dealer's offers.
class LkwHaendler : public QObject
{
    Q_OBJECT

public:
    explicit LkwHaendler(QObject *parent = nullptr);

    // New game: one new vehicle of every truck type.
    void initAngebote();

    void save(QDataStream &out);
    void load(QDataStream &in);

    QList<LkwAngebot> angebote;

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
    void onWeekChanged();
};
