#pragma once

#include <QBitArray>
#include <QDataStream>
#include <QObject>
#include <QString>
#include <QStringList>

// Truck trophies, house trophies and certificates the player holds. Every
// subsystem grants through the three grant operations as often as its check
// runs; only the first grant of an award shows its news line (and, for a
// certificate, adds its page).
class Praemien : public QObject
{
    Q_OBJECT

public:
    static constexpr int LkwPraemien = 19;
    static constexpr int HausPraemien = 15;      // bits 11..14 have no trophy
    static constexpr int HausTrophaeen = 11;
    static constexpr int Auszeichnungen = 10;

    explicit Praemien(QObject *parent = nullptr);

    void grantLkwPraemie(int id);
    void grantHausPraemie(int id);
    void grantAuszeichnung(int id);

    bool hasLkwPraemie(int id) const;
    bool hasHausPraemie(int id) const;
    bool hasAuszeichnung(int id) const;

    static QString lkwPraemieText(int id);
    static QString hausPraemieText(int id);
    static QString auszeichnungText(int id);
    // "./resources/praemien/urkunde_NN.png" and "./templates/praemie_NN.htm",
    // NN = id + 1; empty for an unknown id.
    static QString urkundenBild(int id);
    static QString urkundenVorlage(int id);
    // The certificate whose picture path this is, or -1.
    static int auszeichnungVonBild(const QString &bild);

    void save(QDataStream &out);
    void load(QDataStream &in);

    QStringList urkundenBilder;   // grant order
    QStringList urkundenTitel;    // grant order
    QStringList urkundenVorlagen; // grant order
    QBitArray lkwPraemien;
    QBitArray hausPraemien;
    QBitArray auszeichnungen;
    int jubilaeumsJahre = 0;      // 1, 3 or 10 after an anniversary

signals:
    void signalUpdatePraemien();
    void signalLkwPraemieShowInfo(int id);
    void signalHausPraemieShowInfo(int id);
    void signalAuszeichnungShowInfo(int id);
};
