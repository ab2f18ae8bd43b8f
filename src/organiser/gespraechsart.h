#pragma once

// Whether the telephone line is free, busy with a conversation or ringing.
enum Telefonzustand : int {
    Frei = 0,
    Gespraech = 1,
    Klingeln = 2,
};

// The kind of the running conversation; it decides what its result does.
namespace Gespraechsart {
enum : int {
    Keins = 0,
    Bewerbung = 1,
    Arbeitsamt = 2,
    Werbeagentur = 3,
    Werbeanzeige = 4,
    TvRadio = 5,
    Homepage = 6,
    Fahrer = 7,
    KundeBetreff = 8,
    KundeVerspaetung = 9,
    KundeDiebstahl = 10,
    KundeBezahlung = 11,
    KundeAnruf = 12,
    Rueckruf = 14,
};
} // namespace Gespraechsart

// Why a customer rings about an order; kept in the order as its call reason
// (-1 while the customer has not called).
namespace Anliegen {
enum : int {
    Keins = -1,
    FrageWareNochNichtAngekommen = 0,
    FrageWareUnvollstaendig = 1,
    WareNichtAngekommen = 2,
    WareVerdorben = 3,
    WareZuSpaetAngekommen = 4,
    WareUnvollstaendigAngekommen = 5,
    LobtLieferung = 6,
};
} // namespace Anliegen

// Result codes a conversation ends with; -1 ends it without effect, -99 is
// a hang-up.
namespace Telefonergebnis {
enum : int {
    Nichts = -1,
    Abgebrochen = -99,
};
} // namespace Telefonergebnis
