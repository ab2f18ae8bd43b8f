#pragma once

#include <QPair>
#include <QString>

class QAbstractItemView;
class QLabel;
class QWidget;

// Placement helpers used by every window. The reference widget is the
// desktop (the primary screen) when none is given. Positions come from the
// two sizes alone (the reference's own position is not added), and halving
// rounds down, so a widget larger than its reference gets negative
// coordinates.

void centerWidget(QWidget *w, QWidget *ref = nullptr);
void setCenteredGeometry(QWidget *w, QWidget *ref, int width, int height);
void setCenteredGeometry(QWidget *w, int width, int height);
// width = ref width * fx and height = ref height * fy, truncated, centred.
void setRelativeGeometry(QWidget *w, QWidget *ref, double fx, double fy);
void setRelativeGeometry(QWidget *w, double fx, double fy);
// As setRelativeGeometry, each side capped at its maximum.
void setRelativeGeometryMax(QWidget *w, QWidget *ref, double fx, double fy, int maxWidth,
                            int maxHeight);
void setRelativeGeometryMax(QWidget *w, double fx, double fy, int maxWidth, int maxHeight);

// Reads the whole file as UTF-8 text and sets it as w's style sheet, or the
// application's when w is null. False (style unchanged) when the file cannot
// be opened.
bool loadStyleSheet(const QString &path, QWidget *w = nullptr);

// Sizes the view's columns to their contents, now and whenever the view
// changes size, and where they are a few pixels too wide for the view takes
// those from the columns' margins, so that a table whose texts fit never
// scrolls sideways in its own window. For tables and trees.
void fitColumnsToView(QAbstractItemView *view);
// The same for a view whose columns must be narrow: a column leaves room
// for the header's sort arrow only while it is the sorted one.
void fitColumnsCompact(QAbstractItemView *view);
// What the columns of such a view need at the last fit: with every text on
// one line, and at least (texts wrapped between words).
QPair<int, int> compactColumnWidths(QAbstractItemView *view);

// As fitColumnsToView, and the room the columns leave in the view goes to
// fillColumn, so that the header spans the whole view and does not end in
// the middle of the table. With toContents false the columns keep the
// widths they have and only fillColumn grows (and shrinks back).
void spanColumnsOverView(QAbstractItemView *view, int fillColumn, bool toContents = true);

// Shows the text in a one-line label of fixed width: shortened with an
// ellipsis where it is wider than the label, in full as its tooltip.
void setElidedText(QLabel *label, const QString &text);
