#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

// Placement helpers of the office's panels: centring and sizing relative to
// the in-game screen, and style sheets read from files.
namespace OfficeGeometry {

// Centred in ref by the two sizes alone (ref's own position is not added),
// halves rounded down. Without ref the primary screen is used.
QPoint centeredPosition(const QSize &size, const QSize &ref);
void centerWidget(QWidget *w, QWidget *ref = nullptr);
// Size ref x (fx, fy), truncated, at most (maxW, maxH), centred.
QRect relativeGeometry(const QSize &ref, double fx, double fy, int maxW = -1, int maxH = -1);
void setRelativeGeometry(QWidget *w, QWidget *ref, double fx, double fy);
void setRelativeGeometryMax(QWidget *w, QWidget *ref, double fx, double fy, int maxW, int maxH);
// Reads the file as UTF-8 and sets it as w's style sheet; false when missing.
bool loadStyleSheet(const QString &path, QWidget *w);
// A url() argument for a style sheet, quoted so that blanks and brackets in
// the path cannot change the sheet.
QString cssUrl(const QString &path);

} // namespace OfficeGeometry
