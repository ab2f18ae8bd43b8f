/*
 * Reads telephone scripts into a list of entries and finds an entry by its node number. readFile
 * splits the text into lines and hands each to parse, which accepts malformed lines and leaves
 * defaults instead of failing.
 */
#include "organiser/dialogline.h"

#include "core/datafilereport.h"

#include <QFile>
#include <QTextStream>

DialogLine DialogLine::parse(const QString &line)
{
    DialogLine d;
    const int k1 = line.indexOf(QLatin1Char(','));
    const int k2 = k1 < 0 ? -1 : line.indexOf(QLatin1Char(','), k1 + 1);
    d.id = line.left(k1 < 0 ? line.size() : k1).simplified().toInt();
    if (k1 >= 0)
        d.next = line.mid(k1 + 1, k2 < 0 ? -1 : k2 - k1 - 1).simplified().toInt();
    const int q1 = line.indexOf(QLatin1Char('"'));
    // Only the outermost quotes count, so the text may hold commas and quotes: 3, -1, "Ja, "gut""
    // gives id 3, next -1 and the text Ja, "gut".
    const int q2 = line.lastIndexOf(QLatin1Char('"'));
    if (q1 >= 0 && q2 > q1)
        d.text = line.mid(q1 + 1, q2 - q1 - 1);
    return d;
}

bool DialogLine::readFile(const QString &path, QVector<DialogLine> &lines, QVector<int> *kaputt)
{
    // A script that opens is played as it reads, whatever its size; one
    // that is no text is told once. A missing one ends its call, told too.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DataFileReport::unreadable(path);
        return false;
    }
    QString text;
    if (!DataFileReport::decodeText(file.readAll(), &text))
        DataFileReport::unreadable(path);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QTextStream in(&text, QIODevice::ReadOnly);
    lines.clear();
    int nr = 0;
    // readLine returns null only at the end, so an empty line still adds an entry and nr stays
    // equal to its index.
    for (QString l = in.readLine(); !l.isNull(); l = in.readLine(), ++nr) {
        DialogLine d = parse(l);
        if (d.text.isEmpty() && kaputt)
            kaputt->append(nr);
        lines.append(d);
    }
    return true;
}

int DialogLine::find(const QVector<DialogLine> &lines, int node)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).id == node)
            return i;
    }
    return -1;
}
