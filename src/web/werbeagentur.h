#pragma once

#include <QDataStream>
#include <QObject>

// The advertising agency: the company's homepage and the running campaigns.
class Werbeagentur : public QObject
{
    Q_OBJECT

public:
    explicit Werbeagentur(QObject *parent = nullptr);

    void save(QDataStream &out);
    void load(QDataStream &in);

    int homepage = 0;             // 0 none, 1 built, 2 with maintenance contract
    int printTage = 0;            // days left of the print campaign
    int tvTage = 0;
    int radioTage = 0;

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();
};
