/*
 * Keeps the player's settings in one shared object, stores them as XML in the user folder and
 * matches the wanted display mode against what the display offers. Construction sets up the
 * folders, loads the file over the start values, lists the usable modes and then replaces a wanted
 * mode that is not among them. The display is reached only through a replaceable backend, which
 * can be handed over before or after the object exists. Folder changes are passed on as signals.
 */
#include "core/settings.h"

#include "platform/debuglog.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cmath>

namespace {

// Parks a backend handed over before the Settings object exists; the first instance() call takes
// it.
std::unique_ptr<DisplayModeBackend> &pendingBackend()
{
    static std::unique_ptr<DisplayModeBackend> backend;
    return backend;
}

// Returns a reference to the pointer, so setDisplayModeBackend() can see whether the object exists
// without creating it.
Settings *&theInstance()
{
    static Settings *s = nullptr;
    return s;
}

QString boolText(bool b)
{
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

// The first call does the whole setup, including file access and possibly writing settings.xml.
// Creation is not locked against parallel first calls.
Settings *Settings::instance()
{
    Settings *&s = theInstance();
    if (!s)
        s = new Settings(std::move(pendingBackend()));
    return s;
}

void Settings::setDisplayModeBackend(std::unique_ptr<DisplayModeBackend> backend)
{
    if (Settings *s = theInstance())
        s->setBackend(std::move(backend));
    else
        pendingBackend() = std::move(backend);
}

Settings::Settings(std::unique_ptr<DisplayModeBackend> backend)
    : m_backend(std::move(backend))
{
    appDir = QDir(Paths::userDir());
    if (!appDir.exists()) {
        QDir().mkpath(appDir.path());
        DebugLog::line(QStringLiteral("Pfad fuer Anwendungsdaten angelegt:"));
        DebugLog::line(appDir.path());
    }

    saveDir = QDir(appDir.path() + QStringLiteral("/savegames"));
    if (!saveDir.exists()) {
        QDir().mkpath(saveDir.path());
        DebugLog::line(QStringLiteral("Pfad fuer Savegames angelegt:"));
        DebugLog::line(saveDir.path());
    }

    exeDir = QCoreApplication::instance() ? QDir(QCoreApplication::applicationDirPath())
                                          : QDir(Paths::dataRoot());

    // The folders have to exist by now, because QFileSystemWatcher does not watch a path that is
    // missing.
    watcher.addPath(appDir.path());
    watcher.addPath(saveDir.path());
    connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &Settings::onDirectoryChanged);

    loadSettings();  // a missing or broken file leaves the start values

    // A backend passed in wins over the default one. It must be in place before the modes are
    // listed, and the startup rule needs both that list and the loaded values.
    if (!m_backend)
        m_backend = DisplayModeBackend::createDefault();
    enumerateDisplayModes();
    applyStartupModeRule();
}

Settings::~Settings() = default;

QString Settings::settingsPath() const
{
    return appDir.path() + QStringLiteral("/settings.xml");
}

void Settings::applyStartupModeRule()
{
    if (hasDisplayMode(wantedDisplayMode()))
        return;

    if (modes.isEmpty()) {
        // Nothing usable to choose from: stay in the desktop's mode, switch
        // nothing. A stored choice is kept in the file for a better display;
        // only the first run writes the file.
        const DisplayMode cur = currentDisplayMode();
        // These values hold for this run only, unless the file is missing and gets written below.
        if (cur.isValid()) {
            Width = cur.width;
            Height = cur.height;
            BitsPerPixel = cur.bitsPerPixel;
            Frequency = cur.frequency;
        }
        if (!QFile::exists(settingsPath()))
            saveSettings();
        return;
    }

    // Prefers the mode the desktop is in; when that is not in the list (index -1), the first
    // usable mode is taken. The choice replaces the stored one in the file.
    const int idx = currentDisplayModeIndex();
    const DisplayMode &m = modes.at(idx >= 0 ? idx : 0);
    Width = m.width;
    Height = m.height;
    BitsPerPixel = m.bitsPerPixel;
    Frequency = m.frequency;
    saveSettings();
}

// Returns false only when the file cannot be opened or does not begin with a Settings element; the
// fields are then untouched. Unknown elements are skipped, and missing ones leave their field as
// it was.
bool Settings::loadSettings()
{
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    QXmlStreamReader xml(&file);
    if (xml.readNext() != QXmlStreamReader::StartDocument)
        return false;
    // The root must be the very next token, so a comment ahead of it makes the file count as
    // unusable.
    if (xml.readNext() != QXmlStreamReader::StartElement
        || xml.name().compare(QLatin1String("Settings"), Qt::CaseInsensitive) != 0)
        return false;

    auto readBool = [&](bool &field) {
        // Other than the number readers, this one overwrites the field in any case: text that is
        // not "True", even an empty one, means false.
        field = xml.readElementText().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    };
    auto readInt = [&](int &field) {
        bool ok = false;
        const int v = xml.readElementText().toInt(&ok, 10);
        if (ok)
            field = v;
    };
    auto readFloat = [&](float &field) {
        bool ok = false;
        const float v = xml.readElementText().toFloat(&ok);
        // toFloat() also accepts "inf" and "nan", which must not reach the range limits below.
        if (ok && std::isfinite(v))
            field = v;
    };

    // Ends at a syntax error too, so values read ahead of the damaged spot are kept and the result
    // is still true.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Refers to the reader's own data and is valid only until the next read; the chain below
        // therefore reads nothing before a name has matched.
        const QStringRef name = xml.name();
        auto is = [&](const char *key) {
            return name.compare(QLatin1String(key), Qt::CaseInsensitive) == 0;
        };
        if (is("SfxEnabled"))
            readBool(SfxEnabled);
        else if (is("MusicEnabled"))
            readBool(MusicEnabled);
        else if (is("SfxVolume"))
            readFloat(SfxVolume);
        else if (is("MusicVolume"))
            readFloat(MusicVolume);
        else if (is("Width"))
            readInt(Width);
        else if (is("Height"))
            readInt(Height);
        else if (is("BitsPerPixel"))
            readInt(BitsPerPixel);
        else if (is("Frequency"))
            readInt(Frequency);
        else if (is("Antialiasing"))
            readBool(Antialiasing);
        else if (is("OpenGL"))
            readBool(OpenGL);
        else if (is("ObjectDetail"))
            readInt(ObjectDetail);
        else if (is("TextureDetail"))
            readInt(TextureDetail);
        else if (is("SpeedFactor"))
            readInt(SpeedFactor);
        else if (is("ShowScenes"))
            readBool(ShowScenes);
    }
    // A hand-edited or damaged file must not hand the audio back end or the
    // detail choices a value outside their range.
    SpeedFactor = qBound(5, SpeedFactor, 60);
    // A stored 1.5 becomes 1.0 and -0.2 becomes 0.0.
    SfxVolume = qBound(0.0f, SfxVolume, 1.0f);
    MusicVolume = qBound(0.0f, MusicVolume, 1.0f);
    ObjectDetail = qBound(0, ObjectDetail, 2);
    TextureDetail = qBound(0, TextureDetail, 2);
    return true;
}

// Element names must stay the same as those loadSettings() looks for, or the value is lost at the
// next start.
bool Settings::saveSettings()
{
    // Written aside and renamed on success, so a failed write keeps the old file.
    QSaveFile file(settingsPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;

    QXmlStreamWriter xml(&file);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("Settings"));
    auto writeInt = [&](const char *key, int v) {
        xml.writeTextElement(QLatin1String(key), QString::number(v));
    };
    auto writeFloat = [&](const char *key, float v) {
        // Four decimals: 0.5 is stored as 0.5000.
        xml.writeTextElement(QLatin1String(key), QString::asprintf("%.4f", double(v)));
    };
    auto writeBool = [&](const char *key, bool v) {
        xml.writeTextElement(QLatin1String(key), boolText(v));
    };
    writeBool("SfxEnabled", SfxEnabled);
    writeFloat("SfxVolume", SfxVolume);
    writeBool("MusicEnabled", MusicEnabled);
    writeFloat("MusicVolume", MusicVolume);
    writeInt("Width", Width);
    writeInt("Height", Height);
    writeInt("BitsPerPixel", BitsPerPixel);
    writeInt("Frequency", Frequency);
    writeBool("Antialiasing", Antialiasing);
    writeBool("OpenGL", OpenGL);
    writeInt("ObjectDetail", ObjectDetail);
    writeInt("TextureDetail", TextureDetail);
    writeInt("SpeedFactor", SpeedFactor);
    writeBool("ShowScenes", ShowScenes);
    xml.writeEndElement();
    xml.writeEndDocument();

    if (xml.hasError()) {
        file.cancelWriting();
        return false;
    }
    // Only here does the new content replace the old file; false means the replacement failed.
    return file.commit();
}

void Settings::enumerateDisplayModes()
{
    modes = m_backend ? usableDisplayModes(*m_backend) : QVector<DisplayMode>();
}

// Lists the modes anew but does not repeat the startup rule, so the wanted mode may be absent from
// the new list.
void Settings::setBackend(std::unique_ptr<DisplayModeBackend> backend)
{
    m_backend = std::move(backend);
    enumerateDisplayModes();
}

int Settings::displayModeCount() const
{
    return modes.size();
}

DisplayMode Settings::displayModeAt(int index) const
{
    // An index outside the list gives a default-constructed mode.
    return modes.value(index);
}

DisplayMode Settings::currentDisplayMode() const
{
    if (!m_backend)
        return DisplayMode();
    const DisplayMode c = m_backend->current();
    return DisplayMode(c.width, c.height, c.bitsPerPixel, c.frequency);
}

// Gives -1 when the current mode is unknown or not among the usable ones.
int Settings::currentDisplayModeIndex() const
{
    const DisplayMode cur = currentDisplayMode();
    if (!cur.isValid())
        return -1;
    return modes.indexOf(cur);
}

bool Settings::hasDisplayMode(const DisplayMode &mode) const
{
    return modes.contains(mode);
}

DisplayMode Settings::wantedDisplayMode() const
{
    return DisplayMode(Width, Height, BitsPerPixel, Frequency);
}

// Leaves the stored wanted mode alone, and returns false when a switch is needed but there is no
// backend.
bool Settings::applyDisplayMode(const DisplayMode &mode)
{
    // Already there: nothing to switch (also the case on displays that offer
    // no usable mode at all).
    if (mode == currentDisplayMode())
        return true;
    return m_backend && m_backend->apply(mode);
}

// The watcher reports a folder by the path it was given, so comparing with the same strings tells
// the two apart.
void Settings::onDirectoryChanged(const QString &path)
{
    if (path == appDir.path())
        emit appDirChanged();
    if (path == saveDir.path())
        emit saveDirChanged();
}
