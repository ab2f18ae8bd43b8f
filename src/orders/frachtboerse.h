#pragma once

#include "orders/frachtboerseauftrag.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMap>
#include <QObject>

// The freight exchange: at most 150 ready-made loads, refilled hourly,
// priced from the road distance and toll between the customers' cities; and
// the membership paid by a standing order on the business account.
class Frachtboerse : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxAuftraege = 150;
    // Guards against static data from which no offer can be built.
    static constexpr int MaxVersucheProAuftrag = 20;
    static constexpr int MaxVersucheProLauf = 2000;

    // Membership tiers: monthly fees in cents.
    static constexpr int Beitrag[3] = { 1000, 5000, 10000 };

    explicit Frachtboerse(QObject *parent = nullptr);

    void init();
    void createAuftraege(bool init);
    // Builds one offer; true when it entered the market.
    bool createAuftrag(int land, bool init);
    void deleteOldAuftraege();
    void removeAuftrag(int id);

    // Price in cents; draws rate, surcharge and discount in this order.
    static int berechnePreis(int km, int maut, int ausstattung, bool uebergroesse,
                             int schwierigkeit, int minKm, int maxKm);

    // Membership. The site's buttons lead here; every operation checks its
    // own conditions again, whatever state the page's widgets are in.
    bool istMitglied() const;
    int mitgliedsbeitrag() const;            // amount of the standing order, 0 none
    int stufe() const;                       // 0..2, -1 none or unknown amount
    static int anzahlDisponenten(bool nurAktive);
    bool kannMitgliedschaftAnlegen(int stufe) const;
    bool anlegenMitgliedschaft(int stufe);
    bool kuendigenMitgliedschaft();
    // Raises the fee by at most one tier to the dispatcher count; the new
    // fee, or 0 when nothing changed.
    int adjustMitgliedschaft();

    // Buying an offer makes it an order; -1 when refused.
    int kaufeAuftrag(int id);
    // Selling hands an unplanned, not yet picked-up order back.
    bool kannAuftragVerkaufen(int auftragNr) const;
    bool verkaufeAuftrag(int auftragNr);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QMap<int, FrachtboerseAuftrag> auftraege;
    int naechsteId = 0;
    int mitgliedschaftId = -1;

signals:
    void signalDataChanged();

public slots:
    void onHourChanged();
    void onDayChanged();

private:
    void setzeMitgliedschaft(int beitrag);

    int m_ohneVerbindung = 0;    // offers of the current fill run dropped for want of a connection
};
