// Fuhrpark: the fleet window's actions.
#include "fleet/fuhrpark.h"

#include "core/game.h"
#include "fleet/lkwkategorie.h"
#include "platform/debuglog.h"

namespace {

// Shared by the actions below that take a vehicle id. Their results follow one convention: an
// empty string means done, any other text is the reason for the refusal, ready to be shown.
const QString FahrzeugFort = QStringLiteral("Das ausgewählte Fahrzeug ist nicht mehr im Fuhrpark.");
const QString GespannFort = QStringLiteral("Das ausgewählte Gespann ist nicht mehr im Fuhrpark.");

// Narrows a sum to the int that is booked. Larger sums stick at the limit and leave a log line, so
// 3000000000 is booked as 2147483647; smaller ones pass unchanged. There is no lower limit, so
// callers hand in sums that are not below the int range.
int gehalten(qint64 betrag)
{
    constexpr qint64 Hoechstwert = 2147483647;
    if (betrag > Hoechstwert) {
        DebugLog::line(QStringLiteral("Betrag auf den Hoechstwert begrenzt: ") + QString::number(betrag));
        return int(Hoechstwert);
    }
    return int(betrag);
}

} // namespace

// Counts whole months from the first of the current month, so the day of heute has no influence:
// 17 March with 3 months gives 1 June, and so does 31 March. Starting from the first also keeps
// addMonths from having to shorten a date such as the 31st.
QDate Fuhrpark::kuendigungsTermin(const QDate &heute, int restMonate)
{
    return QDate(heute.year(), heute.month(), 1).addMonths(restMonate);
}

// The order of the arguments matters: tractor first, trailer second. A category that is not one of
// the two tractors pulls nothing, so the result is false for it whatever the trailer.
bool Fuhrpark::passtAnhaenger(int zugKategorie, int anhaengerKategorie)
{
    if (zugKategorie == LkwKategorie::Sattelzugmaschine)
        return anhaengerKategorie == LkwKategorie::Auflieger || anhaengerKategorie == LkwKategorie::Schwerlastauflieger;
    if (zugKategorie == LkwKategorie::Gliederzugmaschine)
        return anhaengerKategorie == LkwKategorie::Anhaenger;
    return false;
}

// Adds up what is due and also ticked; massnahmen is a set of Wartung bits. Every list entry
// counts for itself, so an id should appear once. Two vehicles with a due HU, one of them also due
// for AU, give 2 * PreisHU + PreisAU when both bits are set.
qint64 Fuhrpark::wartungsKosten(const QList<int> &lkwIds, int massnahmen) const
{
    qint64 summe = 0;
    for (int id : lkwIds) {
        if ((massnahmen & WartungHU) && isHUFaellig(id))
            summe += PreisHU;
        if ((massnahmen & WartungAU) && isAUFaellig(id))
            summe += PreisAU;
        if ((massnahmen & WartungInspektion) && isInspektionFaellig(id))
            summe += PreisInspektion;
    }
    return summe;
}

// A trial run of warten that changes nothing. The sum is handed out even when the answer is a
// refusal, and a balance exactly equal to the costs is enough.
QString Fuhrpark::wartungPruefen(const QList<int> &lkwIds, int massnahmen, qint64 *summe) const
{
    const qint64 kosten = wartungsKosten(lkwIds, massnahmen);
    if (summe)
        *summe = kosten;
    if (kosten == 0)
        return QStringLiteral("Für die ausgewählten Fahrzeuge ist keine Wartung erforderlich.");
    if (game && kosten > game->geschaeftsbank.kontostand)
        return QStringLiteral("Ihr Konto ist nicht ausreichend gedeckt um alle Maßnahmen durchführen zu können.");
    return QString();
}

// The balance is not tested here, that is the part of wartungPruefen. An empty result can also
// mean that nothing was due; the caller tells the two apart by betrag, which is then still 0.
QString Fuhrpark::warten(const QList<int> &lkwIds, int massnahmen, qint64 *betrag)
{
    if (betrag)
        *betrag = 0;
    // All ids are tested before the first change, so one missing vehicle leaves the others
    // untouched and unbilled. It also keeps lkws[id] further down from inserting an empty vehicle.
    for (int id : lkwIds)
        if (!lkws.contains(id))
            return FahrzeugFort;
    // The sum has to be taken before the loop below, which resets the very dates and kilometres
    // that make a measure due; afterwards it would come out as 0.
    const qint64 summe = wartungsKosten(lkwIds, massnahmen);
    // Only this booking makes a measure no longer due: nothing is left to charge.
    if (summe == 0 || !game)
        return QString();
    for (int id : lkwIds) {
        // The same three tests as in wartungsKosten, so exactly the measures that are charged get
        // renewed. They are read before the record is written.
        const bool hu = (massnahmen & WartungHU) && isHUFaellig(id);
        const bool au = (massnahmen & WartungAU) && isAUFaellig(id);
        const bool inspektion = (massnahmen & WartungInspektion) && isInspektionFaellig(id);
        Lkw &l = lkws[id];
        if (hu)
            l.huDatum = game->datum;
        if (au)
            l.auDatum = game->datum;
        // The inspection is tied to the mileage, HU and AU to the calendar, hence the kilometre
        // reading instead of today's date.
        if (inspektion)
            l.inspektionKm = l.kilometerstand;
    }
    // Only the two bookings use the limited amount; the caller gets the full sum through betrag.
    const int b = gehalten(summe);
    game->geschaeftsbank.debit(QStringLiteral("Fuhrpark Wartung"), b);
    game->rechnungswesen.addVariableKosten(QStringLiteral("Fuhrpark Wartung"), b);
    if (betrag)
        *betrag = summe;
    return QString();
}

// The vehicle stores the index of the offer in the market list, with -1 for uninsured. Whoever
// reads the insurer later goes through this index, so it has to be checked against the list each
// time.
QString Fuhrpark::versichern(int lkwId, int angebot, bool teilkasko)
{
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return FahrzeugFort;
    if (l->versicherung != -1)
        return QStringLiteral("Das ausgewählte Fahrzeug ist bereits versichert.");
    // A missing game gets the same answer as a vanished offer, because without it there is neither
    // a market nor an account. The check must precede at(), which demands a valid index.
    if (!game || angebot < 0 || angebot >= game->versicherungen.fahrzeugversicherungen.size())
        return QStringLiteral("Das gewählte Versicherungsangebot besteht nicht mehr.");
    const Fahrzeugversicherung &v = game->versicherungen.fahrzeugversicherungen.at(angebot);
    l->versicherung = angebot;
    // -1 stands for a contract without notice; a cancelled one holds the months left.
    l->versicherungRestmonate = -1;
    // Cover 0 is Teilkasko and 1 is Vollkasko; the premium is picked by the same flag, so the two
    // always fit together here.
    l->deckung = teilkasko ? 0 : 1;
    l->beitrag = teilkasko ? v.tkBeitrag : v.vkBeitrag;
    // The first month is paid at once.
    game->geschaeftsbank.debit(QStringLiteral("Neuversicherung für ") + l->kennzeichen, l->beitrag);
    game->rechnungswesen.addVariableKosten(QStringLiteral("Neuversicherung ") + l->kennzeichen, l->beitrag);
    sumVersicherungsKosten();
    return QString();
}

// Giving notice does not end the cover: the offer index stays and only the countdown is set. A
// countdown other than -1 in turn blocks a second notice, which would otherwise start the period
// afresh.
QString Fuhrpark::versicherungKuendigen(int lkwId)
{
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return FahrzeugFort;
    if (l->versicherung == -1)
        return QStringLiteral("Das ausgewählte Fahrzeug ist nicht versichert.");
    if (l->versicherungRestmonate != -1)
        return QStringLiteral("Die Versicherung des ausgewählten Fahrzeugs ist bereits gekündigt.");
    l->versicherungRestmonate = Kuendigungsfrist;
    sumVersicherungsKosten();
    return QString();
}

// Unlike the insurance, the contract is also concluded without a game; then only the debit is left
// out.
QString Fuhrpark::wartungsvertragAbschliessen(int lkwId)
{
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return FahrzeugFort;
    if (l->wartungsvertrag)
        return QStringLiteral("Für das ausgewählte Fahrzeug besteht bereits ein Wartungsvertrag.");
    l->wartungsvertrag = true;
    l->wartungRestmonate = -1;
    l->wartungsKosten = PreisWartungsvertrag;
    if (game)
        game->geschaeftsbank.debit(QStringLiteral("Neuer Wartungsvertrag für ") + l->kennzeichen, PreisWartungsvertrag);
    sumWartungsKosten();
    return QString();
}

// Works like versicherungKuendigen: the contract flag stays true during the notice period, so
// breakdowns in that time still count as covered.
QString Fuhrpark::wartungsvertragKuendigen(int lkwId)
{
    auto l = lkws.find(lkwId);
    if (l == lkws.end())
        return FahrzeugFort;
    if (!l->wartungsvertrag)
        return QStringLiteral("Für das ausgewählte Fahrzeug besteht kein Wartungsvertrag.");
    if (l->wartungRestmonate != -1)
        return QStringLiteral("Der Wartungsvertrag des ausgewählten Fahrzeugs ist bereits gekündigt.");
    l->wartungRestmonate = Kuendigungsfrist;
    sumWartungsKosten();
    return QString();
}

// Moves a vehicle together with the train it belongs to, no matter whether lkwId is the tractor or
// the trailer, and keeps the vehicle counters of the branches in step.
QString Fuhrpark::filialeZuweisen(int lkwId, int filialeId)
{
    const auto l = lkws.constFind(lkwId);
    if (l == lkws.constEnd())
        return FahrzeugFort;
    // The target has to exist, since filialen[filialeId] in the loop would silently create a
    // branch for an unknown id.
    if (game && !game->filialen.filialen.contains(filialeId))
        return QStringLiteral("Die gewählte Filiale besteht nicht mehr.");
    QList<int> ids;
    const auto g = gespanne.constFind(l->gespannId);
    // A vehicle whose train can no longer be found is moved alone, like one without a train.
    if (l->gespannId == -1 || g == gespanne.constEnd()) {
        ids << lkwId;
    } else {
        // The whole road train moves.
        ids << g->zugmaschineId;
        if (g->anhaengerId != -1)
            ids << g->anhaengerId;
    }
    for (int id : ids) {
        auto v = lkws.find(id);
        if (v == lkws.end())
            continue;
        if (game) {
            // The old branch may be gone, then only the new one is counted up. Moving to the
            // branch the vehicle is already in takes one off and adds it again, so the count stays
            // the same.
            auto alt = game->filialen.filialen.find(v->filialeId);
            if (alt != game->filialen.filialen.end())
                alt->fahrzeuge -= 1;
            game->filialen.filialen[filialeId].fahrzeuge += 1;
        }
        v->filialeId = filialeId;
    }
    return QString();
}

// Checks only; the coupling itself is done by setAnhaenger, which is reached when all conditions
// hold.
QString Fuhrpark::anhaengerZuweisen(int gespannId, int lkwId)
{
    const auto g = gespanne.constFind(gespannId);
    if (g == gespanne.constEnd())
        return GespannFort;
    const auto a = lkws.constFind(lkwId);
    if (a == lkws.constEnd())
        return FahrzeugFort;
    if (g->anhaengerId != -1)
        return QStringLiteral("Das ausgewählte Gespann hat bereits einen Anhänger.");
    if (a->gespannId != -1)
        return QStringLiteral("Der ausgewählte Anhänger ist bereits einem Gespann zugewiesen.");
    // value() yields a default vehicle if the tractor is missing, so the category test decides in
    // that case too and no iterator has to be checked.
    if (!passtAnhaenger(lkws.value(g->zugmaschineId).kategorie, a->kategorie))
        return QStringLiteral("Der ausgewählte Anhänger passt nicht zu dieser Zugmaschine.");
    setAnhaenger(gespannId, lkwId);
    return QString();
}

QString Fuhrpark::anhaengerLoesen(int gespannId)
{
    if (!gespanne.contains(gespannId))
        return GespannFort;
    removeAnhaenger(gespannId);
    return QString();
}

// A driver must have beruf 0, be active and not yet be assigned, because one driver steers one
// train. Without a game these tests are skipped and the id is passed on as it is.
QString Fuhrpark::fahrerZuweisen(int gespannId, int mitarbeiterId)
{
    const auto g = gespanne.constFind(gespannId);
    if (g == gespanne.constEnd())
        return GespannFort;
    if (g->fahrerId != -1)
        return QStringLiteral("Dem ausgewählten Gespann ist bereits ein Fahrer zugewiesen.");
    if (game) {
        const auto m = game->personal.mitarbeiter.constFind(mitarbeiterId);
        if (m == game->personal.mitarbeiter.constEnd() || m->beruf != 0 || m->status != Mitarbeiter::Aktiv
            || m->zugewiesen != -1)
            return QStringLiteral("Der ausgewählte Fahrer ist nicht mehr verfügbar.");
    }
    setFahrer(gespannId, mitarbeiterId);
    return QString();
}

QString Fuhrpark::fahrerLoesen(int gespannId)
{
    if (!gespanne.contains(gespannId))
        return GespannFort;
    removeFahrer(gespannId);
    return QString();
}

// In contrast to fahrerZuweisen, the test asks for beruf 1 and leaves out zugewiesen: one
// dispatcher may look after several trains, while a train has at most one.
QString Fuhrpark::disponentZuweisen(int gespannId, int mitarbeiterId)
{
    const auto g = gespanne.constFind(gespannId);
    if (g == gespanne.constEnd())
        return GespannFort;
    if (g->disponentId != -1)
        return QStringLiteral("Das ausgewählte Gespann ist einem Disponenten zugewiesen.");
    if (game) {
        const auto m = game->personal.mitarbeiter.constFind(mitarbeiterId);
        if (m == game->personal.mitarbeiter.constEnd() || m->beruf != 1 || m->status != Mitarbeiter::Aktiv)
            return QStringLiteral("Der ausgewählte Disponent ist nicht mehr verfügbar.");
    }
    setDisponent(gespannId, mitarbeiterId);
    return QString();
}

QString Fuhrpark::disponentLoesen(int gespannId)
{
    if (!gespanne.contains(gespannId))
        return GespannFort;
    removeDisponent(gespannId);
    return QString();
}
