#include "finance/rechnungswesen.h"

#include "core/game.h"
#include "core/gamehost.h"
#include "core/savestream.h"
#include "orders/auftrag.h"
#include "platform/debuglog.h"
#include "platform/gametime.h"

namespace {
constexpr int VariableKostenMinBytes = 4 + 4 + 4;
constexpr int RechnungMinBytes = 6 * 4;
constexpr int VerbindlichkeitMinBytes = 4 + 4 + 4 + 1;
} // namespace

Rechnungswesen::Rechnungswesen(QObject *parent) : QObject(parent), fixkosten(Fixkostenarten, 0) {}

void Rechnungswesen::initRechnungswesen()
{
    if (!game)
        return;
    kostenKilometer = game->minKostenKilometer();
    kostenStunde = 0;
}

int Rechnungswesen::rechnungsBetrag(int preis, int beschaedigt, bool puenktlich)
{
    int betrag = preis - beschaedigt * (preis / 100);
    if (!puenktlich)
        betrag -= preis / 10;
    return betrag;
}

int Rechnungswesen::createRechnung(const Auftrag &auftrag)
{
    Rechnung r;
    r.nummer = naechsteRechnungNr++;
    r.auftrag = auftrag.nummer;
    r.kunde = auftrag.frachtdaten.sender;
    r.datum = game ? game->datum : QDate();
    r.betrag = rechnungsBetrag(auftrag.preis, auftrag.beschaedigt, auftrag.puenktlich);
    rechnungen.insert(r.nummer, r);
    emit signalDataChanged();
    return r.nummer;
}

void Rechnungswesen::addVariableKosten(const QString &text, int betrag)
{
    VariableKosten k;
    k.datum = game ? game->datum : QDate();
    k.text = text;
    k.betrag = betrag;
    variableKosten.append(k);
    while (variableKosten.size() > MaxVariableKosten)
        variableKosten.removeFirst();
    emit signalDataChanged();
}

void Rechnungswesen::onDayChanged()
{
    if (!game)
        return;
    // Prison: from the prison date the player is away four days.
    if (haftDatum.isValid() && haftDatum == game->datum && !game->vorspulen) {
        game->fastForward(GameTime::make(haftDatum.addDays(4), QTime(8, 0)), true);
        if (game->host)
            game->host->showInfo(QStringLiteral("Haftende"),
                                 QStringLiteral("Sie sind aus dem Gefängnis entlassen worden."),
                                 QStringLiteral("haft"));
    }
}

void Rechnungswesen::onMonthChanged() {}

void Rechnungswesen::save(QDataStream &out)
{
    out << qint32(fixkosten.size());
    for (int k : qAsConst(fixkosten))
        out << qint32(k);
    out << qint32(variableKosten.size());
    for (const VariableKosten &k : qAsConst(variableKosten))
        out << k.datum << k.text << qint32(k.betrag);
    out << qint32(rechnungen.size());
    for (const Rechnung &r : qAsConst(rechnungen))
        out << qint32(r.nummer) << qint32(r.auftrag) << qint32(r.kunde) << r.datum << qint32(r.betrag)
            << qint32(r.mahnstufe);
    out << qint32(verbindlichkeiten.size());
    for (const Verbindlichkeit &v : qAsConst(verbindlichkeiten))
        out << v.datum << qint32(v.betrag) << v.text << v.bezahlt;
    out << qint32(pfaendungen) << haftDatum << qint32(naechsteRechnungNr) << qint32(naechsteInkassoNr)
        << qint32(kostenKilometer) << qint32(kostenStunde);
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(rechnungen.size())
                   + QStringLiteral(" Rechnungen gespeichert."));
}

void Rechnungswesen::load(QDataStream &in)
{
    int n = SaveStream::readCount(in, 4);
    if (!SaveStream::check(in, n == Fixkostenarten))
        return;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 v = 0;
        in >> v;
        fixkosten[i] = v;
    }
    n = SaveStream::readCount(in, VariableKostenMinBytes);
    variableKosten.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        VariableKosten k;
        qint32 b = 0;
        in >> k.datum >> k.text >> b;
        k.betrag = b;
        variableKosten.append(k);
    }
    n = SaveStream::readCount(in, RechnungMinBytes);
    rechnungen.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Rechnung r;
        qint32 nr = 0, a = 0, k = 0, b = 0, m = 0;
        in >> nr >> a >> k >> r.datum >> b >> m;
        r.nummer = nr;
        r.auftrag = a;
        r.kunde = k;
        r.betrag = b;
        r.mahnstufe = m;
        rechnungen.insert(r.nummer, r);
    }
    n = SaveStream::readCount(in, VerbindlichkeitMinBytes);
    verbindlichkeiten.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Verbindlichkeit v;
        qint32 b = 0;
        in >> v.datum >> b >> v.text >> v.bezahlt;
        v.betrag = b;
        verbindlichkeiten.append(v);
    }
    qint32 p = 0, nr = 0, ink = 0, km = 0, st = 0;
    in >> p >> haftDatum >> nr >> ink >> km >> st;
    pfaendungen = p;
    naechsteRechnungNr = nr;
    naechsteInkassoNr = ink;
    kostenKilometer = km;
    kostenStunde = st;
    if (!SaveStream::check(in, pfaendungen >= 0 && naechsteRechnungNr >= 1 && naechsteInkassoNr >= 1))
        return;
    DebugLog::line(QStringLiteral("Rechnungswesen: ") + QString::number(rechnungen.size())
                   + QStringLiteral(" Rechnungen geladen."));
}
