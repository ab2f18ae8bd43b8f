/*
 * Supplies the display text for an emission class id from a list that is translated once and then
 * shared by later calls.
 */
#include "core/schadstoffklasse.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
const char *const s_texts[] = {
    QT_TRANSLATE_NOOP("Schadstoffklasse", "Euro 4"),
    QT_TRANSLATE_NOOP("Schadstoffklasse", "Euro 5"),
};

// Translated once, on first use; no translator is installed, so the texts stay German.
const QStringList &texts()
{
    static const QStringList list = [] {
        QStringList l;
        for (const char *t : s_texts)
            l.append(QCoreApplication::translate("Schadstoffklasse", t));
        return l;
    }();
    return list;
}
} // namespace

static_assert(sizeof(s_texts) / sizeof(s_texts[0]) == Schadstoffklasse::Count, "table size");

const QString &Schadstoffklasse::text(int id)
{
    static const QString none;
    const QStringList &l = texts();
    // Ids 0 and 1 hit the list; -1 or 2 yields the shared empty text.
    return id >= 0 && id < l.size() ? l.at(id) : none;
}
