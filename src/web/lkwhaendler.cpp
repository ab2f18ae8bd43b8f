#include "web/lkwhaendler.h"

#include "core/datenbank.h"
#include "core/game.h"
#include "core/savestream.h"
#include "platform/debuglog.h"

LkwHaendler::LkwHaendler(QObject *parent) : QObject(parent) {}

void LkwHaendler::initAngebote()
{
    angebote.clear();
    const int jahr = game && game->datum.isValid() ? game->datum.year() : 0;
    for (auto it = Datenbank::lkwtyp.constBegin(); it != Datenbank::lkwtyp.constEnd(); ++it) {
        LkwAngebot a;
        a.lkwTypId = it.key();
        a.baujahr = jahr;
        a.schadstoffklasse = 1;
        a.preis = it->preis;
        angebote.append(a);
    }
}

void LkwHaendler::onDayChanged() {}
void LkwHaendler::onWeekChanged() {}

void LkwHaendler::save(QDataStream &out)
{
    out << qint32(angebote.size());
    for (const LkwAngebot &a : qAsConst(angebote))
        out << qint32(a.lkwTypId) << qint32(a.kilometerstand) << qint32(a.baujahr) << qint32(a.vorbesitzer)
            << qint32(a.schadstoffklasse) << qint32(a.preis);
    DebugLog::line(QStringLiteral("LkwHaendler: ") + QString::number(angebote.size())
                   + QStringLiteral(" Angebote gespeichert."));
}

void LkwHaendler::load(QDataStream &in)
{
    const int n = SaveStream::readCount(in, 6 * 4);
    angebote.clear();
    for (int i = 0; i < n && SaveStream::ok(in); ++i) {
        qint32 v[6];
        for (qint32 &x : v)
            in >> x;
        LkwAngebot a;
        a.lkwTypId = v[0];
        a.kilometerstand = v[1];
        a.baujahr = v[2];
        a.vorbesitzer = v[3];
        a.schadstoffklasse = v[4];
        a.preis = v[5];
        if (!SaveStream::check(in, Datenbank::lkwtyp.contains(a.lkwTypId) && a.schadstoffklasse >= 0
                                       && a.schadstoffklasse <= 1))
            return;
        angebote.append(a);
    }
    if (SaveStream::ok(in))
        DebugLog::line(QStringLiteral("LkwHaendler: ") + QString::number(n) + QStringLiteral(" Angebote geladen."));
}
