#pragma once

#include <QString>

// Every text file of the game (templates, pages, dialogs, CSV) is UTF-8.
namespace TextIO {

// Reads the whole file as UTF-8. Returns false (and leaves *text empty) when
// the file cannot be opened.
bool readUtf8(const QString &path, QString *text);
QString readUtf8(const QString &path);
bool writeUtf8(const QString &path, const QString &text);

} // namespace TextIO
