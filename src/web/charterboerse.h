#pragma once

#include "fleet/charterticket.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QVector>

// The charter broker: offers of air, rail and sea legs for a route and a
// day, and their booking as fleet tickets. The site keeps no state.
class Charterboerse
{
public:
    using Eintrag = QPair<int, QString>;  // id and name

    // Cities the two lists of a mode offer, sorted by name.
    static QVector<Eintrag> staedteVon(int art);
    static QVector<Eintrag> staedteNach(int art);
    static QVector<Eintrag> waren();

    // Five offers for that route, day and quantity. The game's generator is
    // reseeded with from + to + the day number, so the same request gives
    // the same offers; the rest of the game draws on from that seed. Empty
    // (with the reason) when the route cannot be priced.
    static QVector<CharterTicket> angebote(int art, int von, int nach, const QDate &datum, int menge, bool strom,
                                           QString *warum = nullptr);
    // Books an offer: a fleet ticket, the booking letter and the debit.
    // Checked again here: a mode, two known cities of that mode, goods, a
    // quantity of 1 to 99 and a price.
    static bool buchen(CharterTicket angebot, QString *warum = nullptr);

    static QString buchungstext(int art);
};
