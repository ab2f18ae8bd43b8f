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

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
};
