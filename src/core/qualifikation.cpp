/*
 * Names single qualifications and whole sets of them. Single ids are looked up in a list
 * translated on first use, and sets are spelled out by testing one bit per id and using the same
 * lookup.
 */
#include "core/qualifikation.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
const char *const s_texts[] = {
    QT_TRANSLATE_NOOP("Qualifikation", "Stapler"),
    QT_TRANSLATE_NOOP("Qualifikation", "Kran"),
    QT_TRANSLATE_NOOP("Qualifikation", "Gefahrgut"),
    QT_TRANSLATE_NOOP("Qualifikation", "Controlling"),
    QT_TRANSLATE_NOOP("Qualifikation", "SAP"),
    QT_TRANSLATE_NOOP("Qualifikation", "Steuerrecht"),
    QT_TRANSLATE_NOOP("Qualifikation", "Fachkraft"),
    QT_TRANSLATE_NOOP("Qualifikation", "MA-Führung"),
    QT_TRANSLATE_NOOP("Qualifikation", "Aquisition"),
};

// Translated once, on first use; no translator is installed, so the texts stay German.
const QStringList &texts()
{
    static const QStringList list = [] {
        QStringList l;
        for (const char *t : s_texts)
            l.append(QCoreApplication::translate("Qualifikation", t));
        return l;
    }();
    return list;
}
} // namespace

// Catches a missing or extra entry, but not a swapped one.
static_assert(sizeof(s_texts) / sizeof(s_texts[0]) == Qualifikation::Count, "table size");

const QString &Qualifikation::text(int id)
{
    static const QString none;
    const QStringList &l = texts();
    return id >= 0 && id < l.size() ? l.at(id) : none;
}

// Mask 5 has bits 0 and 2 set and gives "Stapler, Gefahrgut". Bits from 9 up are not looked at, so
// mask 0x200 gives "---".
QString Qualifikation::maskText(int mask)
{
    QStringList names;
    for (int i = 0; i < Count; ++i)
        if (mask & bit(i))
            names.append(text(i));
    return names.isEmpty() ? QStringLiteral("---") : names.join(QStringLiteral(", "));
}
