/*
 * Turns a cost category id into its display text. The table is translated into one shared list on
 * the first request, and lookups return references into that list.
 */
#include "core/privatkostenart.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
const char *const s_texts[] = {
    QT_TRANSLATE_NOOP("Privatkostenart", "Krankenversicherung"),
    QT_TRANSLATE_NOOP("Privatkostenart", "Telefon"),
    QT_TRANSLATE_NOOP("Privatkostenart", "Unterhalt Pkw"),
    QT_TRANSLATE_NOOP("Privatkostenart", "Miete"),
    QT_TRANSLATE_NOOP("Privatkostenart", "Nebenkosten"),
    QT_TRANSLATE_NOOP("Privatkostenart", "Kredite"),
};

// Translated once, on first use; no translator is installed, so the texts stay German.
const QStringList &texts()
{
    static const QStringList list = [] {
        QStringList l;
        for (const char *t : s_texts)
            l.append(QCoreApplication::translate("Privatkostenart", t));
        return l;
    }();
    return list;
}
} // namespace

// Stops the build when table and Count drift apart; the order of the entries is not checked.
static_assert(sizeof(s_texts) / sizeof(s_texts[0]) == Privatkostenart::Count, "table size");

const QString &Privatkostenart::text(int id)
{
    // Static because a reference to it leaves the function.
    static const QString none;
    const QStringList &l = texts();
    return id >= 0 && id < l.size() ? l.at(id) : none;
}
