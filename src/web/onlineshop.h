#pragma once

#include "web/shopartikel.h"

#include <QDataStream>
#include <QObject>
#include <QStringList>
#include <QVector>

// The online shop: a monthly changing offer of luxury goods, bought from the
// private account when they suit the player's home.
class Onlineshop : public QObject
{
    Q_OBJECT

public:
    explicit Onlineshop(QObject *parent = nullptr);

    // Display names of the four shop categories.
    static const QStringList &kategorieNamen();

    void initArtikel();
    void addArtikel(int id);
    // The month's offer: n / 2 draws of a position, bought items skipped.
    void resetVerfuegbarkeit();
    void setStatus(int position, int status);
    // The player moved into a home of that category: items that do not fit
    // it are gone.
    void onHomeChanged(int kategorie);

    // The item with that id, or nullptr (ids are looked up, never taken as positions).
    const ShopArtikel *artikelMitId(int id) const;
    // Category of the player's home, -1 when unknown.
    static int wohnKategorie();

    // Why the item cannot be bought now: empty when it can. A missing
    // item, one not on offer, a balance short of the price, or a home it
    // does not suit; the last draws one of the shop's five stock hints.
    QString kaufHinweis(int id) const;
    // Buys the item with that id if it is still on offer and suits the
    // home; the balance was the button's test, the debit may overdraw.
    bool kaufen(int id, QString *warum = nullptr);

    void save(QDataStream &out);
    void load(QDataStream &in);

    int werbungZaehler = 0;
    QVector<ShopArtikel> artikel;

signals:
    void signalDataChanged();

private:
    QString hinweis(int id, bool mitKontostand) const;

public slots:
    void onDayChanged();
    void onMonthChanged();
};
