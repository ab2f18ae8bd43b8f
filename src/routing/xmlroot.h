#pragma once

#include <QLatin1String>
#include <QXmlStreamReader>

// The common start of every reader of the network and connection files:
// a document start, then, when the next token opens an element, that it is
// the expected root (a comment first leaves the root name unlooked at).
inline bool checkXmlRoot(QXmlStreamReader &reader, const QLatin1String &root)
{
    if (reader.readNext() != QXmlStreamReader::StartDocument)
        return false;
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() != root)
        return false;
    return true;
}
