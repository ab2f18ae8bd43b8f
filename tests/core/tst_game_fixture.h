#pragma once

#include "core/datenbank.h"
#include "core/game.h"
#include "core/gamehost.h"
#include "platform/gametime.h"

#include <QStringList>
#include <memory>

// A small static-data store that lets a new game set itself up: two lands,
// a handful of cities, names of both sexes, two trades with their goods,
// insurers, cars, homes, shop articles, truck types and a trip.
inline void fillGameStore()
{
    Datenbank::clear();
    Datenbank::land.insert(1, QStringLiteral("Deutschland"));
    Datenbank::land.insert(2, QStringLiteral("Polen"));
    const struct { int id; int land; int symbol; const char *name; } staedte[] = {
        {100, 1, 5, "Kassel"}, {101, 1, 1, "Fulda"}, {102, 1, 2, "Gießen"}, {103, 1, 3, "Marburg"},
        {104, 1, 9, "Kreuz Nord"}, {200, 2, 6, "Posen"},
    };
    for (const auto &s : staedte) {
        StadtInfo info;
        info.land = s.land;
        info.symbol = s.symbol;
        info.name = QString::fromUtf8(s.name);
        info.x = s.id * 3.0;
        info.y = s.id * 2.0;
        info.flags = s.id == 100 ? 7 : 0;
        Datenbank::stadt.insert(s.id, info);
        if (s.land == 1)
            Datenbank::kennzeichen.insert(s.id, QStringLiteral("KS"));
    }
    for (int land : {1, 2}) {
        Datenbank::vorname.insert(land * 10 + 1, VornameInfo{land, 0, QStringLiteral("Otto")});
        Datenbank::vorname.insert(land * 10 + 2, VornameInfo{land, 1, QStringLiteral("Anna")});
        Datenbank::nachname.insert(land * 10 + 1, NachnameInfo{land, QStringLiteral("Zeisig")});
        Datenbank::firma.insert(land * 10 + 1, FirmaInfo{land, QStringLiteral("Brenner")});
        Datenbank::firma.insert(land * 10 + 2, FirmaInfo{land, QStringLiteral("Kolbe")});
        Datenbank::rechtsform.insert(land * 10 + 1, RechtsformInfo{land, QStringLiteral("GmbH")});
    }
    Datenbank::waren.insert(1, WareInfo{QStringLiteral("Bretter"), false, false, false, false});
    Datenbank::waren.insert(2, WareInfo{QStringLiteral("Käse"), true, true, false, false});
    Datenbank::waren.insert(39, WareInfo{QStringLiteral("Turbine"), true, false, false, true});
    Datenbank::gewerbetyp.insert(0, GewerbeInfo{QStringLiteral("Sägewerk"), QStringLiteral("saege"), {2, 39}, {1}});
    Datenbank::gewerbetyp.insert(1, GewerbeInfo{QStringLiteral("Molkerei"), QStringLiteral("molke"), {1}, {2, 39}});
    Datenbank::versicherung.insert(1, VersichererInfo{1, QStringLiteral("Treuhafen"), QStringLiteral("th")});
    Datenbank::transportversicherer.append(TransportversichererInfo{1, 25000, 120000});
    Datenbank::transportversicherer.append(TransportversichererInfo{1, 10000, 180000});
    Datenbank::pkw.insert(14, PkwInfo{2, QStringLiteral("Kombi"), 2000000, QStringLiteral("kombi")});
    for (int i = 1; i <= 9; ++i)
        Datenbank::immobilien.insert(i, ImmobilieInfo{(i - 1) / 3, QStringLiteral("Heim %1").arg(i), QString(), i * 1000000, QString()});
    for (int i = 1; i <= 3; ++i)
        Datenbank::onlineshop.insert(i, ShopArtikelInfo{i % 4, QStringLiteral("Artikel %1").arg(i), 5000, 2, QString(), 0, 2});
    LkwTypInfo zug;
    zug.id = 11;
    zug.kategorie = 0;
    zug.name = QStringLiteral("Zugmaschine");
    zug.preis = 9000000;
    Datenbank::lkwtyp.insert(11, zug);
    LkwTypInfo auflieger;
    auflieger.id = 12;
    auflieger.kategorie = 1;
    auflieger.name = QStringLiteral("Auflieger");
    auflieger.preis = 3000000;
    Datenbank::lkwtyp.insert(12, auflieger);
    Datenbank::reise.insert(40, ReiseInfo{0, QStringLiteral("Ostsee"), 150000, 7, QStringLiteral("ostsee.png")});
}

inline GameParams testParams(const QDate &start = QDate(2027, 3, 1))
{
    GameParams p;
    p.startDate = start;
    p.startTime = QTime(8, 0);
    p.vorname = QStringLiteral("Jörg");
    p.nachname = QStringLiteral("Amsel");
    p.firmenName = QStringLiteral("Amsel Transporte");
    p.standortId = 100;
    p.kennzeichen = QStringLiteral("KS");
    p.weiblich = 0;
    p.schwierigkeit = 1;
    p.tutorial = true;
    return p;
}

// The same for a game on the shipped data: no tutorial, the home the first
// German town of a map symbol 1 to 8 that has plates (-1 when none has).
inline GameParams shippedParams()
{
    GameParams p = testParams();
    p.tutorial = false;
    p.standortId = -1;
    for (auto it = Datenbank::stadt.constBegin(); it != Datenbank::stadt.constEnd(); ++it)
        if (it->land == 1 && it->symbol >= 1 && it->symbol <= 8 && Datenbank::kennzeichen.contains(it.key())) {
            p.standortId = it.key();
            break;
        }
    p.kennzeichen = Datenbank::kennzeichen.value(p.standortId);
    return p;
}

// A new game on the fixture store as the running one, without autosaves;
// the caller resets the instance before it goes.
inline std::unique_ptr<Game> startTestGame()
{
    auto g = std::make_unique<Game>();
    Game::setInstance(g.get());
    g->autosaveEnabled = false;
    g->newGame(testParams());
    return g;
}

// A host that records what the game asked of the screen. Its door runs the
// night's fast-forward as the in-game screen does.
class RecordingHost : public GameHost
{
public:
    explicit RecordingHost(Game *g) : m_game(g) {}

    void onTuerClicked() override
    {
        calls << QStringLiteral("tuer");
        if (doorRunsNight) {
            const QDateTime morgen = GameTime::make(m_game->datum.addDays(1), QTime(8, 0));
            m_game->fastForward(morgen, false);
        }
    }
    void leaveDispo() override { calls << QStringLiteral("leaveDispo"); }
    void fadeOut() override { calls << QStringLiteral("fadeOut"); }
    void fadeIn() override { calls << QStringLiteral("fadeIn"); }
    void beginFastForward() override { calls << QStringLiteral("begin"); }
    void endFastForward() override { calls << QStringLiteral("end"); }
    void showInfo(const QString &title, const QString &text, const QString &key) override
    {
        calls << QStringLiteral("info:") + title;
        infoTexts << text;
        infoKeys << key;
    }

    bool doorRunsNight = true;
    QStringList calls;
    QStringList infoTexts;
    QStringList infoKeys;

private:
    Game *m_game;
};
