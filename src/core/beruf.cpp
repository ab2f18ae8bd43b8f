#include "core/beruf.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
const char *const s_texts[] = {
    QT_TRANSLATE_NOOP("Beruf", "Fahrer"),
    QT_TRANSLATE_NOOP("Beruf", "Disposition"),
    QT_TRANSLATE_NOOP("Beruf", "Buchhaltung"),
    QT_TRANSLATE_NOOP("Beruf", "Fuhrpark"),
};

// Translated once, on first use; no translator is installed, so the texts stay German.
const QStringList &texts()
{
    static const QStringList list = [] {
        QStringList l;
        for (const char *t : s_texts)
            l.append(QCoreApplication::translate("Beruf", t));
        return l;
    }();
    return list;
}
} // namespace

static_assert(sizeof(s_texts) / sizeof(s_texts[0]) == Beruf::Count, "table size");

const QString &Beruf::text(int id)
{
    static const QString none;
    const QStringList &l = texts();
    return id >= 0 && id < l.size() ? l.at(id) : none;
}
