#pragma once

// The kinds of mail-tray document. A document is addressed everywhere by its
// kind and its position in the kind's list (for an order request: its number).
namespace DokumentTyp {
enum Wert : int {
    Auftragsanfrage = 0,
    Auftragsangebot = 1,
    Auftragsbestaetigung = 2,
    Auftragsabsage = 3,
    Bewerbung = 4,
    BescheidBAG = 5,
    BescheidPolizei = 6,
    Erbschaft = 7,
    Steuerrueckzahlung = 8,
    Steuernachzahlung = 9,
    Lottogewinn = 10,
    Reisegewinn = 11,
    Steuerpruefung = 12,
    Stromabschaltung = 13,
    Verhaftung = 14,
    Reisebuerowerbung = 15,
    Beitragserhoehung = 16,
    Versicherungskuendigung = 17,
    GeschaeftsbankWerbung = 18,
    PrivatbankWerbung = 19,
    OnlineshopWerbung = 20,
    LkwHaendlerWerbung = 21,
    AutohaendlerWerbung = 22,
    ImmobilienWerbung = 23,
    Krankmeldung = 24,
    Kuendigung = 25,
    KundenRechnung = 26,
    TankstellenBrief = 27,
    MahnungForderung = 28,
    Buchungsticket = 29,
    Genehmigungsbrief = 30,
};
constexpr int Anzahl = 31;

inline bool istGueltig(int typ) { return typ >= 0 && typ < Anzahl; }
// The player's own letters wait in the out tray; everything else is in the in tray.
inline bool istAusgang(int typ) { return typ == Auftragsangebot || typ == KundenRechnung; }
} // namespace DokumentTyp
