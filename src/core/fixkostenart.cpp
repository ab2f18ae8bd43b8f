/*
 * Turns a cost id into its caption, using the id as index into one list that all callers share.
 */
#include "core/fixkostenart.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// Position is the id: Miete is 0, Frachtbörse 13, so inserting an entry shifts the ids behind it.
const char *const s_texts[] = {
    QT_TRANSLATE_NOOP("Fixkostenart", "Miete"),
    QT_TRANSLATE_NOOP("Fixkostenart", "Stromkosten"),
    QT_TRANSLATE_NOOP("Fixkostenart", "Telefon"),
    QT_TRANSLATE_NOOP("Fixkostenart", "Betriebskosten"),
    QT_TRANSLATE_NOOP("Fixkostenart", "Betriebshaftpflicht"),
    QT_TRANSLATE_NOOP("Fixkostenart", "Rechtsschutz"),
    QT_TRANSLATE_NOOP("Fixkostenart", "Berufsgenossenschaft"),
    QT_TRANSLATE_NOOP("Fixkostenart", "Gehälter"),
    QT_TRANSLATE_NOOP("Fixkostenart", "Kredite"),
    QT_TRANSLATE_NOOP("Fixkostenart", "LKW Kredite"),
    QT_TRANSLATE_NOOP("Fixkostenart", "LKW Leasingkosten"),
    QT_TRANSLATE_NOOP("Fixkostenart", "LKW Wartungskosten"),
    QT_TRANSLATE_NOOP("Fixkostenart", "LKW Versicherungen"),
    QT_TRANSLATE_NOOP("Fixkostenart", "Frachtbörse"),
};

// Translated once, on first use; no translator is installed, so the texts stay German.
const QStringList &texts()
{
    static const QStringList list = [] {
        QStringList l;
        for (const char *t : s_texts)
            l.append(QCoreApplication::translate("Fixkostenart", t));
        return l;
    }();
    return list;
}
} // namespace

// Catches an entry added without raising Count, but not two entries swapped.
static_assert(sizeof(s_texts) / sizeof(s_texts[0]) == Fixkostenart::Count, "table size");

const QString &Fixkostenart::text(int id)
{
    // Static because a reference is returned; ids such as -1 or 14 get this empty text instead of
    // an out-of-range access.
    static const QString none;
    const QStringList &l = texts();
    return id >= 0 && id < l.size() ? l.at(id) : none;
}
