#pragma once

#include <QDataStream>
#include <QList>
#include <QObject>

// The estate agent: the nine homes on offer (rows of Datenbank::immobilien).
// Game::immobilieIndex is a position in this list.
class Makler : public QObject
{
    Q_OBJECT

public:
    static constexpr int Anzahl = 9;

    explicit Makler(QObject *parent = nullptr);

    void initImmobilien();

    void save(QDataStream &out);
    void load(QDataStream &in);

    QList<int> immobilien;

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
};
