#pragma once

#include <QString>
#include <QVector>
#include <memory>

// One screen mode. Two modes are equal when the four numbers are equal.
struct DisplayMode
{
    int width = -1;
    int height = -1;
    int bitsPerPixel = -1;
    int frequency = -1;
    QString label;

    DisplayMode() = default;
    DisplayMode(int w, int h, int bpp, int hz);
    bool isValid() const { return width > 0 && height > 0; }
    bool operator==(const DisplayMode &o) const
    {
        return width == o.width && height == o.height && bitsPerPixel == o.bitsPerPixel
               && frequency == o.frequency;
    }
    bool operator!=(const DisplayMode &o) const { return !(*this == o); }
    static QString makeLabel(int w, int h, int bpp, int hz);
};

// What the system offers: its modes by index, the current one, and a switch.
class DisplayModeBackend
{
public:
    virtual ~DisplayModeBackend() = default;
    virtual QString name() const = 0;
    // Modes as the system reports them, in its own order.
    virtual QVector<DisplayMode> modes() const = 0;
    // Whether a mode could be set (the system's test-only check).
    virtual bool canSet(const DisplayMode &mode) const = 0;
    // The current mode of the primary display; invalid when it cannot be read.
    virtual DisplayMode current() const = 0;
    virtual bool apply(const DisplayMode &mode) = 0;

    // RandR on an X server that offers it, else the current screen mode only.
    static std::unique_ptr<DisplayModeBackend> createDefault();
};

// Only the mode the screen has now; nothing is switched.
class CurrentModeOnlyBackend : public DisplayModeBackend
{
public:
    QString name() const override { return QStringLiteral("current"); }
    QVector<DisplayMode> modes() const override;
    bool canSet(const DisplayMode &mode) const override;
    DisplayMode current() const override;
    bool apply(const DisplayMode &mode) override;
};

// Scripted modes for tests; records every switch.
class FakeDisplayModeBackend : public DisplayModeBackend
{
public:
    QString name() const override { return QStringLiteral("fake"); }
    QVector<DisplayMode> modes() const override { return m_modes; }
    bool canSet(const DisplayMode &mode) const override { return !m_refused.contains(mode); }
    DisplayMode current() const override { return m_current; }
    bool apply(const DisplayMode &mode) override;

    QVector<DisplayMode> m_modes;
    QVector<DisplayMode> m_refused;
    DisplayMode m_current;
    QVector<DisplayMode> m_applied;
    bool m_failApply = false;
};

// Filters and sorts a backend's modes: at least 1024x768 at 16 bpp, settable,
// ascending by width, height, depth, frequency. Duplicates stay.
QVector<DisplayMode> usableDisplayModes(const DisplayModeBackend &backend);
