#pragma once

#include "finance/transportversicherung.h"

#include <QDataStream>
#include <QObject>
#include <QVector>

// The insurers and their offers.
class Versicherungen : public QObject
{
    Q_OBJECT

public:
    explicit Versicherungen(QObject *parent = nullptr);

    // New game: one cargo-insurance offer per row of the static table.
    void initVersicherungen();

    void save(QDataStream &out);
    void load(QDataStream &in);

    // An order's `versicherung` is an index into this vector.
    QVector<Transportversicherung> transportversicherungen;

signals:
    void signalDataChanged();

public slots:
    void onMonthChanged();
};
