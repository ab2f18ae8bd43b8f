#pragma once

#include <QDataStream>
#include <QObject>
#include <QString>

// Truck trophies, house trophies and certificates, held as bits.
class Praemien : public QObject
{
    Q_OBJECT

public:
    static constexpr int LkwPraemien = 32;
    static constexpr int HausPraemien = 32;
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

    void save(QDataStream &out);
    void load(QDataStream &in);

    quint32 lkwPraemien = 0;
    quint32 hausPraemien = 0;
    quint32 auszeichnungen = 0;
    int jubilaeumsJahre = 0;

signals:
    void signalLkwPraemieShowInfo(int id);
    void signalHausPraemieShowInfo(int id);
    void signalAuszeichnungShowInfo(int id);
    void signalUpdatePraemien();
};
