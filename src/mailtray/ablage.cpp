#include "mailtray/ablage.h"

#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"
#include "platform/winrand.h"

namespace {
// nummer, kunde, QDate, QTime, then the 44 bytes of Frachtdaten.
constexpr int AnfrageMinBytes = 4 + 4 + 4 + 4 + 44;
} // namespace

Ablage::Ablage(QObject *parent) : QObject(parent) {}

void Ablage::initNeuesSpiel()
{
    updateHasDocs();
}

int Ablage::addAuftragsanfrage(int kunde)
{
    Auftragsanfrage a;
    a.nummer = naechsteAnfrageNr++;
    a.kunde = kunde;
    if (game) {
        a.datum = game->datum;
        // Draw order: hours, then seconds.
        const int stunden = WinRand::rand() % 24;
        const int sekunden = WinRand::rand() % 3600;
        a.uhrzeit = game->uhrzeit.addSecs(stunden * 3600 + sekunden);
        createFrachtdaten(kunde, game->datum.addDays(5), a.frachtdaten, false);
    }
    auftragsanfragen.insert(a.nummer, a);
    if (game)
        game->praemien.grantLkwPraemie(10);
    updateHasDocs();
    emit signalDataChanged();
    return a.nummer;
}

int Ablage::anzahlDokumente() const
{
    return auftragsanfragen.size() + genehmigungsbriefe.size();
}

void Ablage::updateHasDocs()
{
    if (game)
        game->setHasDocs(anzahlDokumente() > 0 ? 1 : 0);
}

void Ablage::onDayChanged()
{
    if (!game)
        return;
    // A request whose pick-up day has come can no longer be answered.
    bool geaendert = false;
    for (auto it = auftragsanfragen.begin(); it != auftragsanfragen.end();) {
        const QDate abholung = it->frachtdaten.abholDatum;
        if (!abholung.isValid() || abholung <= game->datum) {
            it = auftragsanfragen.erase(it);
            geaendert = true;
        } else {
            ++it;
        }
    }
    if (geaendert) {
        updateHasDocs();
        emit signalDataChanged();
    }
}

void Ablage::onWeekChanged() {}
void Ablage::onErzeugeEinzelschreiben() {}
void Ablage::onUpdatePosteingang() {}
void Ablage::onUpdatePostausgang() {}

void Ablage::save(QDataStream &out)
{
    out << qint32(naechsteAnfrageNr);
    out << qint32(auftragsanfragen.size());
    for (const Auftragsanfrage &a : qAsConst(auftragsanfragen))
        out << qint32(a.nummer) << qint32(a.kunde) << a.datum << a.uhrzeit << a.frachtdaten;
    DebugLog::line(QStringLiteral("Ablage: ") + QString::number(auftragsanfragen.size())
                   + QStringLiteral(" Auftragsanfragen gespeichert."));
}

void Ablage::load(QDataStream &in)
{
    qint32 next = 0;
    in >> next;
    naechsteAnfrageNr = next;
    const int n = SaveStream::readCount(in, AnfrageMinBytes);
    auftragsanfragen.clear();
    const int kunden = game ? game->kunden.kunden.size() : 0;
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Auftragsanfrage a;
        qint32 nr = 0, k = 0;
        in >> nr >> k >> a.datum >> a.uhrzeit >> a.frachtdaten;
        a.nummer = nr;
        a.kunde = k;
        if (!SaveStream::check(in, a.nummer >= 0 && a.nummer < naechsteAnfrageNr && a.kunde >= 0
                                       && a.kunde < kunden))
            return;
        auftragsanfragen.insert(a.nummer, a);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Ablage: ") + QString::number(n) + QStringLiteral(" Auftragsanfragen geladen."));
}

void Ablage::saveGenehmigungsbriefe(QDataStream &out)
{
    out << qint32(genehmigungsbriefe.size());
    for (int id : qAsConst(genehmigungsbriefe))
        out << qint32(id);
    DebugLog::line(QStringLiteral("Ablage: ") + QString::number(genehmigungsbriefe.size())
                   + QStringLiteral(" Genehmigungsbriefe gespeichert."));
}

void Ablage::loadGenehmigungsbriefe(QDataStream &in)
{
    const int n = SaveStream::readCount(in, 4);
    genehmigungsbriefe.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 id = 0;
        in >> id;
        if (!SaveStream::check(in, !game || game->fuhrpark.genehmigungen.contains(id)))
            return;
        genehmigungsbriefe.append(id);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("Ablage: ") + QString::number(n) + QStringLiteral(" Genehmigungsbriefe geladen."));
}
