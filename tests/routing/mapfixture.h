/*
 * Collects nodes and links as XML text in two buffers, while cities go straight into the global
 * Datenbank tables. No file is written until a write function is called, and nodes or links added
 * later need another writeMap(). Datenbank and the data root are process-wide: the constructor
 * empties the tables and remembers the root, writeMap() moves the root, and the destructor empties
 * the tables again and puts the root back. Two of these objects must therefore not be alive at
 * once.
 */
#pragma once

// A tiny world for the map tests: a hand-filled city table, a small SVG with
// the ids the map scene looks for (10 x 10 icons) and a map.xml, all in a
// temporary folder that also serves as the data root.

#include "core/datenbank.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class MapWorld
{
public:
    MapWorld()
    {
        m_oldRoot = Paths::dataRoot();
        Datenbank::clear();
        Datenbank::land.insert(1, QStringLiteral("Deutschland"));
        Datenbank::land.insert(2, QStringLiteral("Frankreich"));
        // Only land 1 gets a toll rate; land 2 has no entry in maut.
        Datenbank::maut.insert(1, 10.0f);
        // QFile creates no folders, so map/ must exist before writeMap() and writeSvg() open files
        // in it.
        QDir(dir.path()).mkpath(QStringLiteral("map"));
    }
    // Runs before the members are destroyed, so the data root has left the folder by the time dir
    // deletes it.
    ~MapWorld()
    {
        Datenbank::clear();
        Paths::setDataRoot(m_oldRoot);
    }

    // Fills the table only and adds nothing to map.xml. An id used twice replaces the earlier
    // city, and an empty name becomes "Stadt7" for id 7.
    void city(int id, double x, double y, int symbol = 1, int land = 1,
              const QString &name = QString())
    {
        StadtInfo s;
        s.name = name.isEmpty() ? QStringLiteral("Stadt%1").arg(id) : name;
        s.land = land;
        s.symbol = symbol;
        s.x = x;
        s.y = y;
        s.textX = 1.5;
        s.textY = 12.0;
        Datenbank::stadt.insert(id, s);
    }
    void node(int id, double x, double y, int symbol = 0, const QString &label = QString())
    {
        // QString::number() writes a decimal point whatever the default locale is, so 12.5 comes
        // out as 12.5000 even under German settings.
        m_nodes += QStringLiteral("  <node id=\"%1\" type=\"%2\" x=\"%3\" y=\"%4\" z=\"3.0000\"")
                       .arg(id)
                       .arg(symbol)
                       .arg(QString::number(x, 'f', 4), QString::number(y, 'f', 4));
        // Without a label the element closes at once; a label is escaped, so it may hold
        // characters that are special in XML.
        if (label.isEmpty())
            m_nodes += QStringLiteral("/>\n");
        else
            m_nodes += QStringLiteral(">\n   <annotation x=\"2.0000\" y=\"11.0000\" z=\"7.0000\">%1"
                                      "</annotation>\n  </node>\n")
                           .arg(label.toHtmlEscaped());
    }
    // The name is inserted unescaped, so it must be valid inside an XML attribute. The ids are not
    // checked, and as nodes and links have separate buffers, a link may be added before its nodes.
    void link(int from, int to, int land = 0, const QString &name = QStringLiteral("A1"))
    {
        m_links += QStringLiteral("  <link from=\"%1\" to=\"%2\" land=\"%3\" name=\"%4\" r=\"10\" "
                                  "g=\"20\" b=\"30\"/>\n")
                       .arg(from)
                       .arg(to)
                       .arg(land)
                       .arg(name);
    }
    QString mapXml() const
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map>\n <nodes>\n")
               + m_nodes + QStringLiteral(" </nodes>\n <links>\n") + m_links
               + QStringLiteral(" </links>\n</map>\n");
    }
    QString path(const QString &rel) const { return dir.path() + QLatin1Char('/') + rel; }
    // Replaces an existing file. The path comes back whether or not the file could be opened, and
    // f is flushed and closed by its destructor on return.
    QString write(const QString &rel, const QString &text) const
    {
        QFile f(path(rel));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text.toUtf8());
        return f.fileName();
    }
    // map/map.xml, and the data root pointed at this folder.
    QString writeMap() const
    {
        Paths::setDataRoot(dir.path());
        return write(QStringLiteral("map/map.xml"), mapXml());
    }
    // A map graphics file with the background, two countries, every node
    // icon and the flag (each icon 10 x 10).
    QString writeSvg(const QString &rel = QStringLiteral("map/europakarte_low.svg")) const
    {
        QString s = QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\" "
            "viewBox=\"0 0 400 300\">\n"
            "<rect id=\"background\" x=\"0\" y=\"0\" width=\"400\" height=\"300\" fill=\"#bfe0f2\"/>\n"
            "<path id=\"land_D\" d=\"M100 50 L200 50 L200 150 L100 150 Z\" fill=\"#e9dcb0\"/>\n"
            "<path id=\"land_F\" d=\"M20 120 L90 120 L90 200 L20 200 Z\" fill=\"#cfe0b0\"/>\n");
        const char *icons[] = {"icon_null",         "icon_stadt01",      "icon_stadt02",
                               "icon_stadt03",      "icon_stadt04",      "icon_hauptstadt01",
                               "icon_hauptstadt02", "icon_hauptstadt03", "icon_hauptstadt04",
                               "icon_autobahnkreuz", "icon_tankstelle",  "icon_grenze",
                               "icon_strasse01",    "icon_strasse02",    "icon_flughafen",
                               "icon_seehafen",     "icon_bahnhof",      "icon_fahne"};
        // The icons stand in a row to the right of the 400-wide view box, outside the visible map:
        // 18 of them in steps of 20 run from x = 500 to 840, with gaps of 10.
        int x = 500;
        for (const char *id : icons) {
            s += QStringLiteral("<rect id=\"%1\" x=\"%2\" y=\"0\" width=\"10\" height=\"10\" "
                                "fill=\"#333\"/>\n")
                     .arg(QLatin1String(id))
                     .arg(x);
            x += 20;
        }
        s += QStringLiteral("</svg>\n");
        return write(rel, s);
    }

    QTemporaryDir dir;

private:
    QString m_nodes;
    QString m_links;
    QString m_oldRoot;
};
