#include "organiser/dialogline.h"

#include "core/datafilereport.h"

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
    const int q2 = line.lastIndexOf(QLatin1Char('"'));
    if (q1 >= 0 && q2 > q1)
        d.text = line.mid(q1 + 1, q2 - q1 - 1);
    return d;
}

bool DialogLine::readFile(const QString &path, QVector<DialogLine> &lines, QVector<int> *kaputt)
{
    // A missing or damaged script ends its call; the player is told which.
    QByteArray bytes;
    if (!DataFileReport::readText(path, &bytes))
        return false;
    QTextStream in(&bytes, QIODevice::ReadOnly | QIODevice::Text);
    in.setCodec("UTF-8");
    lines.clear();
    int nr = 0;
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
