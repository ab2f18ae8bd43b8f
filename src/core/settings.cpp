#include "core/settings.h"

Settings *Settings::instance()
{
    static Settings *s = new Settings();
    return s;
}

void Settings::setDisplayModeBackend(std::unique_ptr<DisplayModeBackend>) {}

Settings::Settings(std::unique_ptr<DisplayModeBackend> backend) : m_backend(std::move(backend)) {}
Settings::~Settings() = default;
bool Settings::loadSettings() { return false; }
bool Settings::saveSettings() { return false; }
int Settings::displayModeCount() const { return modes.size(); }
DisplayMode Settings::displayModeAt(int index) const { return modes.value(index); }
DisplayMode Settings::currentDisplayMode() const { return DisplayMode(); }
int Settings::currentDisplayModeIndex() const { return -1; }
bool Settings::hasDisplayMode(const DisplayMode &mode) const { return modes.contains(mode); }
DisplayMode Settings::wantedDisplayMode() const { return DisplayMode(Width, Height, BitsPerPixel, Frequency); }
bool Settings::applyDisplayMode(const DisplayMode &) { return false; }
void Settings::enumerateDisplayModes() {}
void Settings::setBackend(std::unique_ptr<DisplayModeBackend> backend) { m_backend = std::move(backend); }
void Settings::onDirectoryChanged(const QString &) {}
void Settings::applyStartupModeRule() {}
QString Settings::settingsPath() const { return QString(); }
