/*
 * Turns the four counters of requested applicants into letters: each day change adds some to the
 * mail tray through Game and lowers the counter by the same number.
 */
#include "company/arbeitsamt.h"

#include "core/game.h"
#include "core/savestream.h"
#include "platform/winrand.h"

Arbeitsamt::Arbeitsamt(QObject *parent) : QObject(parent) {}

// Every night a random share of each request, at least one letter, so that
// a request for n is complete within n nights.
void Arbeitsamt::onDayChanged()
{
    Game *g = Game::instance();
    if (!g)
        return;
    struct Anfrage { int *zaehler; int beruf; };
    const Anfrage anfragen[] = {{&bewerberFahrer, 0}, {&bewerberDisponenten, 1},
                                {&bewerberMechaniker, 3}, {&bewerberBuchhalter, 2}};
    for (const Anfrage &a : anfragen) {
        int &c = *a.zaehler;
        if (c <= 0)
            continue;
        // The draw lies in 0..c-1 and is raised to at least 1: with c = 10, a 7 sends 7 letters
        // and leaves 3; with c = 1 the last one goes out.
        const int k = WinRand::rand() % c;
        const int m = k > 1 ? k : 1;
        for (int i = 0; i < m; ++i)
            g->ablage.addBewerbung(a.beruf, 1);
        c -= m;
    }
}

void Arbeitsamt::save(QDataStream &out)
{
    out << qint32(bewerberFahrer) << qint32(bewerberDisponenten) << qint32(bewerberMechaniker)
        << qint32(bewerberBuchhalter);
}

void Arbeitsamt::load(QDataStream &in)
{
    // Buffered so that a failed stream leaves the counters untouched; the order must match save.
    int werte[4];
    for (int &w : werte)
        w = SaveStream::readInt(in, 0, MaxBewerber);
    if (!SaveStream::ok(in))
        return;
    bewerberFahrer = werte[0];
    bewerberDisponenten = werte[1];
    bewerberMechaniker = werte[2];
    bewerberBuchhalter = werte[3];
}
