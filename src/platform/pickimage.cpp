/*
 * Draws a text list of shapes into an 8-bit image whose pixel values are the shapes' indices, so
 * that indexAt can tell which shape lies at a point. fromShapes reads the list line by line and
 * hands each shape to fillPath. Later shapes overwrite earlier ones, and a scale line affects just
 * the shapes after it. A size line must come before the first shape; another one starts an empty
 * image.
 */
#include "platform/pickimage.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

namespace PickImage {

QVector<QRgb> palette()
{
    QVector<QRgb> pal(256);
    pal[0] = qRgb(0, 0, 0);
    // Steps of 47 share no factor with 360, so no two of these indices get the same hue. Index 1
    // has hue 47 and value 173. The colours serve display; lookups use the index.
    for (int i = 1; i < 256; ++i)
        pal[i] = QColor::fromHsv((i * 47) % 360, 200, 160 + (i * 13) % 96).rgb();
    return pal;
}

static void fillPath(QImage &img, const QPainterPath &path, int index, double scale)
{
    const QRectF b = path.boundingRect();
    // The bounds are turned into pixels with one pixel to spare for rounding, then clipped so that
    // no write leaves the image. With scale 2, a shape from 10 to 20 is tested from pixel 4 to 11,
    // and 5 to 9 have their centres inside.
    const int x0 = qMax(0, int(b.left() / scale) - 1);
    const int y0 = qMax(0, int(b.top() / scale) - 1);
    const int x1 = qMin(img.width() - 1, int(b.right() / scale) + 1);
    const int y1 = qMin(img.height() - 1, int(b.bottom() / scale) + 1);
    for (int y = y0; y <= y1; ++y) {
        uchar *line = img.scanLine(y);
        for (int x = x0; x <= x1; ++x) {
            // Sample the pixel centre in source coordinates.
            if (path.contains(QPointF((x + 0.5) * scale, (y + 0.5) * scale)))
                line[x] = uchar(index);
        }
    }
}

QImage fromShapes(const QString &shapeList, QString *error)
{
    // Stays null until a size line is read, which is how a missing size is noticed.
    QImage img;
    double scale = 1.0;
    int lineNo = 0;
    auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(lineNo).arg(why);
        return QImage();
    };
    for (const QString &raw : shapeList.split(QLatin1Char('\n'))) {
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList p = line.split(QRegExp(QStringLiteral("\\s+")));
        QVector<double> n;
        for (int i = 1; i < p.size(); ++i) {
            bool ok = false;
            n.append(p[i].toDouble(&ok));
            if (!ok)
                return fail(QStringLiteral("not a number: ") + p[i]);
        }
        const QString &cmd = p[0];
        if (cmd == QLatin1String("size")) {
            if (n.size() != 2 || n[0] < 1 || n[1] < 1)
                return fail(QStringLiteral("size needs width and height"));
            img = QImage(int(n[0]), int(n[1]), QImage::Format_Indexed8);
            img.setColorTable(palette());
            img.fill(0);
            continue;
        }
        if (cmd == QLatin1String("scale")) {
            if (n.size() != 1 || n[0] <= 0)
                return fail(QStringLiteral("scale needs a positive factor"));
            scale = n[0];
            continue;
        }
        if (img.isNull())
            return fail(QStringLiteral("size must come first"));
        // The range is tested before the conversion to int; the last test refuses fractions such
        // as 3.5.
        if (n.isEmpty() || n[0] < 0 || n[0] > 255 || n[0] != int(n[0]))
            return fail(QStringLiteral("index must be 0..255"));
        const int index = int(n[0]);
        QPainterPath path;
        if (cmd == QLatin1String("rect") && n.size() == 5) {
            path.addRect(n[1], n[2], n[3], n[4]);
        } else if (cmd == QLatin1String("ellipse") && n.size() == 5) {
            path.addEllipse(n[1], n[2], n[3], n[4]);
        } else if (cmd == QLatin1String("poly") && n.size() >= 7 && (n.size() - 1) % 2 == 0) {
            // The index and at least three points make seven numbers or more; the x, y pairs start
            // at n[1].
            QPolygonF poly;
            for (int i = 1; i + 1 < n.size(); i += 2)
                poly << QPointF(n[i], n[i + 1]);
            path.addPolygon(poly);
            path.closeSubpath();
        } else {
            return fail(QStringLiteral("unknown or malformed shape: ") + cmd);
        }
        fillPath(img, path, index, scale);
    }
    if (img.isNull())
        return fail(QStringLiteral("no size given"));
    return img;
}

int indexAt(const QImage &image, int x, int y)
{
    // Points outside the image give 0, the same as the background that size fills in.
    if (image.format() != QImage::Format_Indexed8 || !image.valid(x, y))
        return 0;
    return image.pixelIndex(x, y);
}

} // namespace PickImage
