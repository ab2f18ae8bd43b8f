#pragma once

#include <QDataStream>
#include <QList>
#include <QObject>

// The car dealer's stock (rows of Datenbank::pkw). The player's own car is
// Game::pkwId, pkwFarbe and pkwBaujahr.
class Autohaendler : public QObject
{
    Q_OBJECT

public:
    explicit Autohaendler(QObject *parent = nullptr);

    void initFahrzeuge();

    void save(QDataStream &out);
    void load(QDataStream &in);

    QList<int> fahrzeuge;

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
};
