/*
 * Finds out which display modes can be offered and switches between them through an exchangeable
 * backend. createDefault picks the backend, and usableDisplayModes reduces the modes of any
 * backend to a filtered, sorted list. Modes are compared by their numbers, so the label never
 * decides whether two are the same.
 */
#include "platform/displaymode.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

DisplayMode::DisplayMode(int w, int h, int bpp, int hz)
    : width(w), height(h), bitsPerPixel(bpp), frequency(hz), label(makeLabel(w, h, bpp, hz))
{
}

QString DisplayMode::makeLabel(int w, int h, int bpp, int hz)
{
    return QString::asprintf("%dx%d %dbpp %dHz", w, h, bpp, hz);
}

QVector<DisplayMode> CurrentModeOnlyBackend::modes() const
{
    const DisplayMode c = current();
    // Without a primary screen current() is invalid, and the list stays empty rather than holding
    // a mode of -1 by -1.
    if (!c.isValid())
        return {};
    return {c};
}

bool CurrentModeOnlyBackend::canSet(const DisplayMode &mode) const
{
    return mode == current();
}

DisplayMode CurrentModeOnlyBackend::current() const
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return DisplayMode();
    const QSize s = screen->size();
    // Rates are compared as whole numbers, so 59.94 Hz is rounded to 60 here.
    return DisplayMode(s.width(), s.height(), screen->depth(), qRound(screen->refreshRate()));
}

bool CurrentModeOnlyBackend::apply(const DisplayMode &mode)
{
    // Reports success just for the mode already in use, as nothing is switched.
    return mode == current();
}

bool FakeDisplayModeBackend::apply(const DisplayMode &mode)
{
    // A scripted failure leaves both the record and the current mode unchanged.
    if (m_failApply)
        return false;
    m_applied.append(mode);
    m_current = mode;
    return true;
}

QVector<DisplayMode> usableDisplayModes(const DisplayModeBackend &backend)
{
    QVector<DisplayMode> out;
    for (const DisplayMode &m : backend.modes()) {
        // Building the mode anew makes its label from the four numbers, whatever label the backend
        // gave it.
        if (m.width >= 1024 && m.height >= 768 && m.bitsPerPixel >= 16 && backend.canSet(m))
            out.append(DisplayMode(m.width, m.height, m.bitsPerPixel, m.frequency));
    }
    std::stable_sort(out.begin(), out.end(), [](const DisplayMode &a, const DisplayMode &b) {
        if (a.width != b.width)
            return a.width < b.width;
        if (a.height != b.height)
            return a.height < b.height;
        if (a.bitsPerPixel != b.bitsPerPixel)
            return a.bitsPerPixel < b.bitsPerPixel;
        return a.frequency < b.frequency;
    });
    return out;
}

#include "platform/randrdisplaymode.h"

std::unique_ptr<DisplayModeBackend> DisplayModeBackend::createDefault()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        auto randr = std::make_unique<RandrDisplayModeBackend>();
        // A RandR backend that lists no modes is dropped too, in favour of the current mode.
        if (randr->isAvailable() && !randr->modes().isEmpty())
            return randr;
    }
    return std::make_unique<CurrentModeOnlyBackend>();
}
