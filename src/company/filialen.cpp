#include "company/filialen.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

namespace {
constexpr int FilialeMinBytes = 7 * 4 + 4;
} // namespace

Filialen::Filialen(QObject *parent) : QObject(parent) {}

void Filialen::addHauptfiliale()
{
    hauptfilialeId = addFiliale(game ? game->standortId : -1);
}

int Filialen::addFiliale(int stadt)
{
    Filiale f;
    f.id = naechsteId++;
    f.stadt = stadt;
    f.gruendung = game ? game->datum : QDate();
    filialen.insert(f.id, f);
    emit signalFilialeAdded(f.id);
    emit signalDataChanged();
    return f.id;
}

void Filialen::removeFiliale(int id)
{
    if (id == hauptfilialeId || !filialen.remove(id))
        return;
    emit signalFilialeRemoved(id);
    emit signalDataChanged();
}

void Filialen::upgradeFiliale(int id)
{
    auto it = filialen.find(id);
    if (it == filialen.end() || it->klasse >= 2)
        return;
    ++it->klasse;
    if (id == hauptfilialeId)
        emit signalHauptfilialeUpgrade(it->klasse);
    emit signalDataChanged();
}

void Filialen::save(QDataStream &out)
{
    out << qint32(naechsteId) << qint32(hauptfilialeId);
    out << qint32(filialen.size());
    for (const Filiale &f : qAsConst(filialen))
        out << qint32(f.id) << qint32(f.stadt) << qint32(f.klasse) << qint32(f.stufe) << qint32(f.kapazitaet)
            << qint32(f.stellplaetze) << qint32(f.dauerauftragId) << f.gruendung;
    DebugLog::line(QStringLiteral("Filialen: ") + QString::number(filialen.size())
                   + QStringLiteral(" Filialen gespeichert."));
}

void Filialen::load(QDataStream &in)
{
    qint32 next = 0, haupt = 0;
    in >> next >> haupt;
    naechsteId = next;
    hauptfilialeId = haupt;
    const int n = SaveStream::readCount(in, FilialeMinBytes);
    filialen.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        Filiale f;
        qint32 v[7];
        for (qint32 &x : v)
            in >> x;
        in >> f.gruendung;
        f.id = v[0];
        f.stadt = v[1];
        f.klasse = v[2];
        f.stufe = v[3];
        f.kapazitaet = v[4];
        f.stellplaetze = v[5];
        f.dauerauftragId = v[6];
        if (!SaveStream::check(in, f.id >= 0 && f.id < naechsteId && Datenbank::stadt.contains(f.stadt)
                                       && f.klasse >= 0 && f.klasse <= 2 && f.stufe >= 0 && f.stufe <= 2))
            return;
        filialen.insert(f.id, f);
    }
    if (!SaveStream::check(in, filialen.isEmpty() ? hauptfilialeId == -1 : filialen.contains(hauptfilialeId)))
        return;
    for (const Filiale &f : qAsConst(filialen))
        emit signalFilialeAdded(f.id);
    DebugLog::line(QStringLiteral("Filialen: ") + QString::number(n) + QStringLiteral(" Filialen geladen."));
}
