#pragma once

#include <QImage>
#include <QString>

// 8-bit indexed pick images: every pixel's palette index names a hot spot.
// Built from a list of shapes so the indices are exact (image optimisers that
// reorder palettes would break them).
//
// Shape list, one per line, later shapes paint over earlier ones:
//   size <w> <h>
//   scale <factor>                 coordinates below are divided by it
//   rect <index> <x> <y> <w> <h>
//   ellipse <index> <x> <y> <w> <h>
//   poly <index> <x1> <y1> <x2> <y2> ...
namespace PickImage {

// Returns a null image and sets *error when the list is malformed.
QImage fromShapes(const QString &shapeList, QString *error = nullptr);
// Palette of 256 entries: index 0 black, others distinct visible colours.
QVector<QRgb> palette();
// Palette index at a point, 0 outside the image or for a non-indexed image.
int indexAt(const QImage &image, int x, int y);

} // namespace PickImage
