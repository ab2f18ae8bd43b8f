#pragma once

#include "platform/displaymode.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QVector>
#include <memory>

// The player's options, the program's folders and the screen's display modes.
// One process-wide object, created on first use by Settings::instance().
//
// In Qt 5 the QApplication must exist before the first instance() call: the
// display-mode backend asks the application's screens, and the folder watcher
// needs the event loop's file-system notifier.
class Settings : public QObject
{
    Q_OBJECT

public:
    static Settings *instance();

    // The backend the instance will use; before the first instance() call it
    // replaces the default, afterwards it also re-enumerates the modes.
    static void setDisplayModeBackend(std::unique_ptr<DisplayModeBackend> backend);

    // A stand-alone object (tests). Without a backend the default one is made.
    explicit Settings(std::unique_ptr<DisplayModeBackend> backend = nullptr);
    ~Settings() override;

    bool loadSettings();
    bool saveSettings();

    int displayModeCount() const;
    DisplayMode displayModeAt(int index) const;
    DisplayMode currentDisplayMode() const;
    int currentDisplayModeIndex() const;
    bool hasDisplayMode(const DisplayMode &mode) const;
    DisplayMode wantedDisplayMode() const;
    bool applyDisplayMode(const DisplayMode &mode);

    // Asks the backend again for its usable modes (sorted).
    void enumerateDisplayModes();
    // Replaces the backend and enumerates its modes.
    void setBackend(std::unique_ptr<DisplayModeBackend> backend);
    DisplayModeBackend *backend() const { return m_backend.get(); }

    // Options, in their original order; changes take effect where they are read.
    int Width = -1;
    int Height = -1;
    int BitsPerPixel = -1;
    int Frequency = -1;
    int ObjectDetail = 1;
    int TextureDetail = 1;
    bool Antialiasing = true;
    bool OpenGL = false;
    bool SfxEnabled = true;
    float SfxVolume = 1.0f;
    bool MusicEnabled = true;
    float MusicVolume = 0.7f;
    int SpeedFactor = 30;
    bool ShowScenes = true;

    QDir appDir;
    QDir saveDir;
    QDir exeDir;
    QFileSystemWatcher watcher;
    QVector<DisplayMode> modes;

signals:
    void appDirChanged();
    void saveDirChanged();

public slots:
    void onDirectoryChanged(const QString &path);

private:
    // Takes the current (or first usable) mode when the stored one is not offered.
    void applyStartupModeRule();
    QString settingsPath() const;

    std::unique_ptr<DisplayModeBackend> m_backend;
};
