#pragma once

#include <QDebug>
#include <QStringList>

// The game's ASCII debug lines go through qDebug(); tests capture them here.
namespace DebugLog {

// Writes one line to the debug stream, unquoted.
void line(const QString &text);

// While a capture is active every debug line is also recorded.
class Capture
{
public:
    Capture();
    ~Capture();
    QStringList lines() const;
    bool contains(const QString &fragment) const;
    void clear();
};

} // namespace DebugLog
