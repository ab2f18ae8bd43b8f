#include "core/datafilereport.h"

#include "core/game.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QTextCodec>

namespace DataFileReport {

namespace {

QSet<QString> &reported()
{
    static QSet<QString> s;
    return s;
}

// Reports made while no game ran (the start, the menus), as told.
QStringList &pending()
{
    static QStringList l;
    return l;
}

QString meldung(const QString &name)
{
    return QStringLiteral("Die Datei %1 konnte nicht gelesen werden.").arg(name);
}

void tell(const QString &text)
{
    Game *g = Game::instance();
    if (!g) {
        pending().append(text);
        return;
    }
    tellPending(g);
    g->addLogMessage(text);
}

} // namespace

QString shownName(const QString &path)
{
    const QString abs = QDir::cleanPath(QFileInfo(Paths::data(path)).absoluteFilePath());
    const QString root = QDir::cleanPath(Paths::dataRoot());
    if (abs.startsWith(root + QLatin1Char('/')))
        return abs.mid(root.size() + 1);
    return QFileInfo(abs).fileName();
}

void unreadable(const QString &path)
{
    const QString name = shownName(path);
    qWarning("Datei nicht lesbar: %s", qPrintable(name));
    if (reported().contains(name))
        return;
    reported().insert(name);
    tell(meldung(name));
}

void unreadableFiles(const QStringList &paths)
{
    QStringList names;
    for (const QString &p : paths)
        names.append(shownName(p));
    names.removeDuplicates();
    if (names.isEmpty())
        return;
    if (names.size() == 1) {
        tell(meldung(names.first()));
        return;
    }
    // A few names, the rest counted: one line of the log, not dozens.
    const int genannt = qMin(3, names.size());
    const int weitere = names.size() - genannt;
    QString liste;
    if (weitere > 0)
        liste = names.mid(0, genannt).join(QStringLiteral(", ")) + QStringLiteral(" und %1 weitere").arg(weitere);
    else
        liste = names.mid(0, genannt - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") + names.last();
    tell(QStringLiteral("Die Dateien %1 konnten nicht gelesen werden.").arg(liste));
}

void tellPending(Game *g)
{
    const QStringList texte = pending();
    pending().clear();
    for (const QString &t : texte)
        g->addLogMessage(t);
}

bool readText(const QString &path, QByteArray *bytes)
{
    bytes->clear();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() <= 0 || f.size() > MaxTextBytes) {
        unreadable(path);
        return false;
    }
    *bytes = f.read(MaxTextBytes + 1);
    if (bytes->isEmpty() || bytes->size() > MaxTextBytes) {
        bytes->clear();
        unreadable(path);
        return false;
    }
    return true;
}

bool readTextAsText(const QString &path, QString *text)
{
    text->clear();
    QByteArray bytes;
    if (!readText(path, &bytes))
        return false;
    // Only a byte-order mark names another encoding than UTF-8.
    static const struct
    {
        const char *mark;
        int size;
        const char *codec;
    } marks[] = {{"\xff\xfe\0\0", 4, "UTF-32LE"}, {"\0\0\xfe\xff", 4, "UTF-32BE"},
                 {"\xef\xbb\xbf", 3, "UTF-8"},     {"\xff\xfe", 2, "UTF-16LE"},
                 {"\xfe\xff", 2, "UTF-16BE"}};
    const char *codecName = "UTF-8";
    int start = 0;
    for (const auto &m : marks) {
        if (bytes.startsWith(QByteArray::fromRawData(m.mark, m.size))) {
            codecName = m.codec;
            start = m.size;
            break;
        }
    }
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString decoded
        = QTextCodec::codecForName(codecName)->toUnicode(bytes.constData() + start, bytes.size() - start, &state);
    bool isText = state.invalidChars == 0 && state.remainingChars == 0;
    for (int i = 0; isText && i < decoded.size(); ++i) {
        const ushort c = decoded.at(i).unicode();
        // Tabs, line ends and form feeds are text; other C0 codes only occur
        // in binary files.
        isText = c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f';
    }
    if (!isText) {
        unreadable(path);
        return false;
    }
    *text = decoded;
    return true;
}

void reset()
{
    reported().clear();
    pending().clear();
}

} // namespace DataFileReport
