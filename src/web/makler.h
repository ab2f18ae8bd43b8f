#pragma once

#include "web/immobilie.h"

#include <QDataStream>
#include <QObject>
#include <QStringList>
#include <QVector>

// The estate agent: the homes of the static home table, their advert
// letters and the purchase of a home from the private account.
class Makler : public QObject
{
    Q_OBJECT

public:
    // The size of the shipped home table; the savegame's home index and the
    // home scenes count on it.
    static constexpr int Anzahl = 9;

    explicit Makler(QObject *parent = nullptr);

    // Display names of the three home categories.
    static const QStringList &kategorieNamen();
    // Monthly running costs of a home of that category in cents; 0 for any other.
    static int nebenkostenFuer(int kategorie);
    // Running costs of the player's current home.
    int immobilieNebenkosten() const;

    void initImmobilien();
    void addImmobilie(int id);

    // The home at that index, or nullptr.
    const Immobilie *immobilie(int index) const;
    // Photo and description page of a home, always taken from the static
    // table by the home's id (never from savegame text).
    static QString fotoPfad(const Immobilie &h);
    static QString beschreibungPfad(const Immobilie &h);

    // Buys the home at that index: refused (with the reason) when the index
    // names no home or the player owns it already. The balance is the buy
    // button's test; the debit may overdraw the private account.
    bool kaufen(int index, QString *warum = nullptr);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QVector<Immobilie> immobilien;
    int werbungZaehler = 0;

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
};
