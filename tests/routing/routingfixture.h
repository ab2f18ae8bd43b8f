#pragma once

// Small hand-built road networks for the routing tests: cities go into an
// in-memory city table, extra nodes and links into a map.xml in a temporary
// folder.

#include "core/datafilereport.h"
#include "core/datenbank.h"
#include "core/game.h"
#include "core/logmessage.h"
#include "routing/pathfinder.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

class TestNet
{
public:
    TestNet() { maut.insert(1, 10.0f); } // land 1 is tolled, every other land free

    void city(int id, double x, double y, int symbol = 1)
    {
        StadtInfo s;
        s.name = QStringLiteral("Stadt%1").arg(id);
        s.land = 1;
        s.symbol = symbol;
        s.x = x;
        s.y = y;
        stadt.insert(id, s);
    }
    void node(int id, double x, double y, int symbol = 0)
    {
        nodes += QStringLiteral("  <node id=\"%1\" type=\"%2\" x=\"%3\" y=\"%4\" z=\"3.0000\"/>\n")
                     .arg(id)
                     .arg(symbol)
                     .arg(QString::number(x, 'f', 4), QString::number(y, 'f', 4));
    }
    // land 1: 10 cents per km; land 0: toll-free
    void link(int from, int to, int land = 0, const QString &name = QStringLiteral("A1"))
    {
        links += QStringLiteral("  <link from=\"%1\" to=\"%2\" land=\"%3\" name=\"%4\" r=\"1\" "
                                "g=\"2\" b=\"3\"/>\n")
                     .arg(from)
                     .arg(to)
                     .arg(land)
                     .arg(name);
    }
    QString xml() const
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map>\n <nodes>\n")
               + nodes + QStringLiteral(" </nodes>\n <links>\n") + links
               + QStringLiteral(" </links>\n</map>\n");
    }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    QString writeFile(const QString &name, const QString &text) const
    {
        QFile f(path(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(text.toUtf8());
            f.close();
        }
        return f.fileName();
    }
    // The network without touching a connection file.
    std::unique_ptr<PathFinder> build(const QString &connections = QString())
    {
        const QString map = writeFile(QStringLiteral("map.xml"), xml());
        return std::make_unique<PathFinder>(stadt, maut, map, connections);
    }

    QMap<int, StadtInfo> stadt;
    QMap<int, float> maut;
    QString nodes;
    QString links;
    QTemporaryDir dir;
};

inline QList<int> linkIndices(const Route &r)
{
    QList<int> out;
    for (const Verbindung *v : r.links)
        out << v->index;
    return out;
}

// What was reported about damaged data files while no game ran, as the game
// that starts running hears it.
inline QStringList heardReports()
{
    registerLogMessageType();
    Game g;
    DataFileReport::tellPending(&g);
    QStringList texts;
    for (const LogMessage &m : g.logMessages)
        texts << m.text;
    return texts;
}
