#pragma once

#include <QDataStream>
#include <QList>
#include <QObject>

// The online shop: articles on offer (rows of Datenbank::onlineshop) and
// those the player has bought.
class Onlineshop : public QObject
{
    Q_OBJECT

public:
    explicit Onlineshop(QObject *parent = nullptr);

    void initArtikel();

    void save(QDataStream &out);
    void load(QDataStream &in);

    QList<int> artikel;
    QList<int> gekauft;

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
    void onMonthChanged();
};
