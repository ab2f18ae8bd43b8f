/*
 * Looks up the node type, label and icon of a map symbol in one table indexed by the symbol
 * number. Numbers outside the table get a fallback instead of a read past its end.
 */
#include "routing/kartensymbol.h"

namespace Kartensymbol {

namespace {
struct Entry
{
    const char *label;
    int type;
    const char *icon;
};

// The row position is the symbol number, so inserting a row in the middle renumbers those after
// it. Row 11 has type 4, row 12 type 0.
const Entry s_table[Count] = {
    {"Null", 0, "icon_null"},
    {"Stadt < 100.000", 1, "icon_stadt01"},
    {"Stadt < 100 - 350.000", 1, "icon_stadt02"},
    {"Stadt > 350 - 1 Mio. ", 1, "icon_stadt03"},
    {"Stadt > 1 Mio.", 1, "icon_stadt04"},
    {"Hauptstadt < 100.000", 1, "icon_hauptstadt01"},
    {"Hauptstadt < 100 - 350.000", 1, "icon_hauptstadt02"},
    {"Hauptstadt > 350 - 1 Mio.", 1, "icon_hauptstadt03"},
    {"Hauptstadt > 1 Mio.", 1, "icon_hauptstadt04"},
    {"Autobahnkreuz", 2, "icon_autobahnkreuz"},
    {"Tankstelle", 3, "icon_tankstelle"},
    {"Grenzübergang", 4, "icon_grenze"},
    {"Autobahn (Europa)", 0, "icon_strasse01"},
    {"Autobahn (Deutschland)", 0, "icon_strasse02"},
    {"Flughafen", 0, "icon_flughafen"},
    {"Hafen", 0, "icon_seehafen"},
    {"Bahnhof", 0, "icon_bahnhof"},
};
} // namespace

int nodeType(int symbol)
{
    if (symbol < 0 || symbol >= Count)
        return TypeOther;
    return s_table[symbol].type;
}

bool isCity(int symbol)
{
    // Must match the rows of type 1 in s_table.
    return symbol >= 1 && symbol <= 8;
}

QString label(int symbol)
{
    if (symbol < 0 || symbol >= Count)
        return QString();
    // The labels hold non-ASCII letters, hence UTF-8.
    return QString::fromUtf8(s_table[symbol].label);
}

QString iconId(int symbol)
{
    if (symbol < 0 || symbol >= Count)
        return QStringLiteral("icon_null");
    return QString::fromLatin1(s_table[symbol].icon);
}

} // namespace Kartensymbol
