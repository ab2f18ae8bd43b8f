#pragma once

#include "platform/displaymode.h"

// Display modes of the X server's first screen through the RandR extension.
class RandrDisplayModeBackend : public DisplayModeBackend
{
public:
    RandrDisplayModeBackend();
    ~RandrDisplayModeBackend() override;

    // False when no X display or no RandR is available.
    bool isAvailable() const { return m_display != nullptr; }

    QString name() const override { return QStringLiteral("randr"); }
    QVector<DisplayMode> modes() const override;
    bool canSet(const DisplayMode &mode) const override;
    DisplayMode current() const override;
    bool apply(const DisplayMode &mode) override;

private:
    void *m_display = nullptr; // Display*, kept opaque so X headers stay out of the game
    int m_depth = 24;
};
