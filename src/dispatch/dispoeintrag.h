#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

class Tourplanung;

// What the three entry dialogs (direct delivery, warehouse, charter) do with
// the dispatch desk's working copies, without widgets: find the stop pair,
// fill, validate the player's values into the working stops, and commit or
// discard. The forms copy Werte to and from their widgets and show Anzeige.
class DispoEintrag
{
    Q_DECLARE_TR_FUNCTIONS(DispoEintrag)

public:
    enum Art { Kunde, Lager, Charter };
    enum Ergebnis { Gespeichert, Ungueltig, Geaendert };

    // The player's values.
    struct Werte
    {
        int menge = 1;
        QDateTime einladen;
        QDateTime ausladen;          // direct delivery and warehouse
        int lagerStadt = -1;         // warehouse: city of the chosen branch
        int ticket = -1;             // charter: the chosen ticket
    };

    // What the dialog shows besides the values.
    struct Anzeige
    {
        int mengeMax = 1;
        QDateTime ausladenMin;       // unload not before
        QDateTime einladenMax;       // charter: load not after (invalid: open)
        bool mengeAktiv = true;
        bool einladenAktiv = true;
        bool ausladenAktiv = true;   // also the branch list
        bool listeAktiv = true;
        bool okAktiv = false;
        bool mengeRot = false;       // warehouse smaller than the amount
        bool abRot = false;          // ticket left already
        bool anRot = false;
        QString von, nach, ware, kapazitaet, ab, an;
        QList<QPair<QString, int>> liste;   // branches or tickets: text, id
    };

    DispoEintrag(Tourplanung &planung, Art art);

    Art art() const { return m_art; }
    // Prepares the dialog for the planning's selected stop; false without a pair.
    bool fill(bool neu, Werte &w);
    // Writes the values into the working copies (correcting them to their
    // limits) and recomputes what is shown.
    void validate(Werte &w);
    // Checks again and commits. Ungueltig: the plan does not fit or the
    // ticket would be overbooked; Geaendert: the fleet changed the
    // consignment or road train since the copy; nothing is written then.
    Ergebnis ok(Werte &w);
    void cancel();

    int sendungId = -1;
    int ticketId = -1;
    int ticketMenge = 0;
    int einladenIndex = -1;
    int ausladenIndex = -1;
    Anzeige anzeige;

private:
    bool findPair();
    int limit(const Werte &w) const;
    int ticketFrei(int ticket) const;
    void ticketTexte(int ticket);

    Tourplanung &m_planung;
    Art m_art;
};
