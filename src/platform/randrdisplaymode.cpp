/*
 * Lists, reads and switches the display modes of the default X screen through RandR. The
 * constructor opens one connection and keeps it only if the extension answers; otherwise m_display
 * stays null and the methods return empty results or false. The depth is read once there and put
 * on every mode reported, so canSet() compares against that same value, and apply() passes through
 * canSet() before it talks to the server.
 */
#include "platform/randrdisplaymode.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

// X11 defines macros that clash with Qt names; keep them out of the rest.
#undef Bool
#undef None

namespace {
Display *dpy(void *p) { return static_cast<Display *>(p); }
}

RandrDisplayModeBackend::RandrDisplayModeBackend()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    Display *d = XOpenDisplay(nullptr);
    if (!d)
        return;
    int eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(d, &eventBase, &errorBase)) {
        XCloseDisplay(d);
        return;
    }
    m_display = d;
    m_depth = DefaultDepth(d, DefaultScreen(d));
}

RandrDisplayModeBackend::~RandrDisplayModeBackend()
{
    if (m_display)
        XCloseDisplay(dpy(m_display));
}

QVector<DisplayMode> RandrDisplayModeBackend::modes() const
{
    QVector<DisplayMode> out;
    if (!m_display)
        return out;
    Display *d = dpy(m_display);
    int nsizes = 0;
    XRRScreenSize *sizes = XRRSizes(d, DefaultScreen(d), &nsizes);
    for (int i = 0; i < nsizes; ++i) {
        int nrates = 0;
        short *rates = XRRRates(d, DefaultScreen(d), i, &nrates);
        // A size with no listed rates is still reported once, with frequency 0. A size with rates
        // 60 and 50 gives two entries.
        if (nrates == 0)
            out.append(DisplayMode(sizes[i].width, sizes[i].height, m_depth, 0));
        for (int r = 0; r < nrates; ++r)
            out.append(DisplayMode(sizes[i].width, sizes[i].height, m_depth, rates[r]));
    }
    return out;
}

bool RandrDisplayModeBackend::canSet(const DisplayMode &mode) const
{
    // The server cannot change the colour depth; any listed size and rate at it can be set.
    return m_display && mode.bitsPerPixel == m_depth;
}

DisplayMode RandrDisplayModeBackend::current() const
{
    if (!m_display)
        return DisplayMode();
    Display *d = dpy(m_display);
    XRRScreenConfiguration *conf = XRRGetScreenInfo(d, DefaultRootWindow(d));
    if (!conf)
        return DisplayMode();
    Rotation rot;
    const SizeID sid = XRRConfigCurrentConfiguration(conf, &rot);
    const short rate = XRRConfigCurrentRate(conf);
    int nsizes = 0;
    XRRScreenSize *sizes = XRRConfigSizes(conf, &nsizes);
    DisplayMode m;
    // The sizes belong to conf, so they are copied into m before conf is freed. An index outside
    // the list leaves m default-constructed.
    if (sid < nsizes)
        m = DisplayMode(sizes[sid].width, sizes[sid].height, m_depth, rate);
    XRRFreeScreenConfigInfo(conf);
    return m;
}

bool RandrDisplayModeBackend::apply(const DisplayMode &mode)
{
    if (!canSet(mode))
        return false;
    Display *d = dpy(m_display);
    XRRScreenConfiguration *conf = XRRGetScreenInfo(d, DefaultRootWindow(d));
    if (!conf)
        return false;
    int nsizes = 0;
    XRRScreenSize *sizes = XRRConfigSizes(conf, &nsizes);
    // canSet() compares only the depth, so a size the server does not list is caught here: index
    // stays -1 and the result is false.
    int index = -1;
    for (int i = 0; i < nsizes; ++i) {
        if (sizes[i].width == mode.width && sizes[i].height == mode.height) {
            index = i;
            break;
        }
    }
    bool ok = false;
    if (index >= 0) {
        Rotation rot;
        // The current rotation is read so that it can be passed back unchanged with the new size.
        XRRConfigCurrentConfiguration(conf, &rot);
        const Status st = XRRSetScreenConfigAndRate(d, conf, DefaultRootWindow(d), index, rot,
                                                    short(mode.frequency), CurrentTime);
        ok = (st == 0);
        XSync(d, False);
    }
    XRRFreeScreenConfigInfo(conf);
    return ok;
}
