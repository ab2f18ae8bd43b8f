#pragma once

#include <QVector>
#include <cstdint>

// The one game-wide random generator. It reproduces the Windows C library's
// rand(): values 0..32767 from a linear congruential state. Game formulas
// divide by 32767 and take remainders in a fixed draw order, so every draw of
// game code goes through here (never std::rand, qrand or <random>).
class WinRand
{
public:
    static constexpr int Max = 0x7FFF;

    static void srand(uint32_t seed);
    static int rand();

    // Tests feed fixed values: each rand() returns the next scripted value
    // until the script is used up, then the generator continues.
    static void setScript(const QVector<int> &values);
    static void clearScript();
    static int scriptRemaining();

    static uint32_t state();

    // The seed a game starts from: the clock, unless one was fixed. Tests fix
    // it so that a run which failed can be repeated with the same draws.
    static uint32_t startSeed();
    static void fixStartSeed(uint32_t seed);

    // Fisher-Yates over this generator. Draw order: for i from n-1 down to 1,
    // j = rand() % (i + 1), then swap(i, j).
    template<typename Container>
    static void shuffle(Container &c)
    {
        for (int i = int(c.size()) - 1; i > 0; --i) {
            const int j = rand() % (i + 1);
            if (i != j)
                std::swap(c[i], c[j]);
        }
    }

private:
    static uint32_t s_state;
    static QVector<int> s_script;
    static int s_scriptPos;
    static bool s_startFixed;
    static uint32_t s_startSeed;
};
