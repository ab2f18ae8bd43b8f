#pragma once

#include "web/werbekampagne.h"

#include <QDataStream>
#include <QObject>

class Bank;

// State of the company homepage.
enum Homepagestatus {
    KeineHomepage = 0,
    EinfacheHomepage = 1,
    HomepageMitPflege = 2,
};

// The advertising agency: builds and maintains the company homepage and runs
// print, radio and TV campaigns. Its operations are the results of telephone
// conversations; bookings go to the running game's business account.
class Werbeagentur : public QObject
{
    Q_OBJECT

public:
    static constexpr int PrintTage = 10;
    static constexpr int RadioTage = 15;
    static constexpr int TvTage = 30;
    static constexpr int PrintAnsehen = 5;
    static constexpr int RadioAnsehen = 12;
    static constexpr int TvAnsehen = 20;

    explicit Werbeagentur(QObject *parent = nullptr);

    void buyHomepage();
    void buyPrintwerbung();
    void buyRadiowerbung();
    void buyTvWerbung();
    void concludePflegevertrag();
    void cancelPflegevertrag();

    void save(QDataStream &out);
    void load(QDataStream &in);

    // The maintenance standing order on the account, or -1. The id is not
    // part of the savegame, so after loading the order is found again by its
    // payee and text.
    int findPflegeDauerauftrag(const Bank &bank) const;

    int homepageStatus = KeineHomepage;
    int homepagePreis = 30000;
    int pflegeGebuehr = 3000;
    int pflegeDauerauftragId = -1;
    Werbekampagne printwerbung{0, 1250000, QDate()};
    Werbekampagne radiowerbung{0, 1075000, QDate()};
    Werbekampagne tvWerbung{0, 5250000, QDate()};

signals:
    void signalDataChanged();

public slots:
    void onDayChanged();

private:
    void buyKampagne(Werbekampagne &k, const QString &text, int tage, int ansehen);
};
