#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Game;

// What the game does with a data file it cannot use (missing, empty,
// unreadable or far beyond any real size): it goes on without it and tells
// the player once, in the message line, which file it was.
namespace DataFileReport {

// Letter templates are a few kilobytes; a file past this is
// damaged, and reading it would stall the game.
constexpr qint64 MaxTextBytes = 1 << 20;

// Reports the file once per run (path absolute or relative to the data
// root). Before a game runs, the report waits for the next one that does.
void unreadable(const QString &path);

// Reports the files one page load could not read, in one message however
// many they are (a page may ask for dozens); told at every call, not once
// per run.
void unreadableFiles(const QStringList &paths);

// What was reported while no game ran (the start, the menus) is told to the
// game that starts running.
void tellPending(Game *g);

// Reads a whole text file of the game; false (reported) when it is
// missing, unreadable, empty or longer than MaxTextBytes.
bool readText(const QString &path, QByteArray *bytes);

// Decodes the bytes of a text file into `text`: in the Unicode encoding a
// byte-order mark names, else UTF-8, bytes that do not decode as
// replacement characters. False when they are no text: bytes that are no
// UTF-8, NUL bytes or other control characters.
bool decodeText(const QByteArray &bytes, QString *text);

// Reads a whole text file of the game (a letter template) as text, as
// decodeText reads it. False (reported) when readText refuses it or it is
// no text.
bool readTextAsText(const QString &path, QString *text);

// The name the player is shown: the path below the data root.
QString shownName(const QString &path);

// Forgets what was reported (a new game, tests).
void reset();

} // namespace DataFileReport
