/*
 * Sends debug text through Qt's message system and, while a Capture exists, copies what passes
 * into one shared list. Nested captures share that list, so clear() on an inner one also empties
 * the outer one's lines.
 */
#include "platform/debuglog.h"


namespace DebugLog {

namespace {
QStringList *s_lines = nullptr;
int s_depth = 0;
QtMessageHandler s_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    // Records Qt messages of any type, warnings included, not just those from line().
    if (s_lines)
        s_lines->append(msg);
    if (s_previous)
        s_previous(type, ctx, msg);
}
} // namespace

void line(const QString &text)
{
    qDebug().noquote() << text;
}

Capture::Capture()
{
    if (s_depth++ == 0) {
        s_lines = new QStringList;
        s_previous = qInstallMessageHandler(handler);
    }
}

Capture::~Capture()
{
    if (--s_depth == 0) {
        // The handler is put back before the list it writes to is deleted.
        qInstallMessageHandler(s_previous);
        s_previous = nullptr;
        delete s_lines;
        s_lines = nullptr;
    }
}

QStringList Capture::lines() const
{
    return s_lines ? *s_lines : QStringList();
}

bool Capture::contains(const QString &fragment) const
{
    for (const QString &l : lines())
        if (l.contains(fragment))
            return true;
    return false;
}

void Capture::clear()
{
    if (s_lines)
        s_lines->clear();
}

} // namespace DebugLog
