/*
 * Draws come from the script while it lasts, then from one shared 32-bit state.
 */
#include "platform/winrand.h"

#include <QDateTime>

uint32_t WinRand::s_state = 1;
QVector<int> WinRand::s_script;
int WinRand::s_scriptPos = 0;
bool WinRand::s_startFixed = false;
uint32_t WinRand::s_startSeed = 0;

void WinRand::srand(uint32_t seed)
{
    s_state = seed;
}

int WinRand::rand()
{
    // Scripted draws leave s_state alone and are returned as given, without the mask to 0..32767.
    if (s_scriptPos < s_script.size())
        return s_script.at(s_scriptPos++);
    // Unsigned overflow wraps modulo 2^32. From state 1 the new state is 2745024, and the draw is
    // 41.
    s_state = s_state * 214013u + 2531011u;
    return int((s_state >> 16) & 0x7FFFu);
}

void WinRand::setScript(const QVector<int> &values)
{
    s_script = values;
    s_scriptPos = 0;
}

void WinRand::clearScript()
{
    s_script.clear();
    s_scriptPos = 0;
}

int WinRand::scriptRemaining()
{
    return s_script.size() - s_scriptPos;
}

uint32_t WinRand::state()
{
    return s_state;
}

uint32_t WinRand::startSeed()
{
    if (s_startFixed)
        return s_startSeed;
    return uint32_t(QDateTime::currentDateTimeUtc().toSecsSinceEpoch());
}

void WinRand::fixStartSeed(uint32_t seed)
{
    s_startFixed = true;
    s_startSeed = seed;
}
