/*
 * Paints the positive values of a model's second column as pie slices and their labels as a
 * legend, and maps mouse positions back to rows. The count and sum of positive values are shared
 * state: model notifications keep them current, and painting, hit testing and slice regions turn
 * each value into an angle with that sum. All of these walk the rows in model order, so a drawn
 * slice and a clicked slice agree. Item geometry is computed in content coordinates; the scroll
 * offsets are subtracted for display and added to incoming points.
 */
#include "finance/pieview.h"

#include <QColor>
#include <QFontMetrics>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleOptionViewItem>

#include <cmath>

PieView::PieView(QWidget *parent) : QAbstractItemView(parent)
{
    // Nothing can be scrolled until updateGeometries has compared the content with the viewport.
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
}

// Text that is no number converts to 0 and therefore gets no slice.
double PieView::wert(int row, const QModelIndex &parent) const
{
    return model()->data(model()->index(row, 1, parent)).toDouble();
}

// Legend layout and hit testing both use this height, so they must keep sharing it.
int PieView::zeilenhoehe() const
{
    return QFontMetrics(viewOptions().font).height();
}

// Recounts from zero, and leaves both counters at zero when there is no model.
void PieView::zaehleNeu()
{
    anzahlPositiv = 0;
    summePositiv = 0.0;
    if (!model())
        return;
    const int rows = model()->rowCount(rootIndex());
    for (int row = 0; row < rows; ++row) {
        const double v = wert(row, rootIndex());
        if (v > 0) {
            ++anzahlPositiv;
            summePositiv += v;
        }
    }
}

// A model reset announces no removed rows, so the counters would keep the old slices.
void PieView::reset()
{
    QAbstractItemView::reset();
    zaehleNeu();
    viewport()->update();
}

// The notification does not carry the old values, so the sum cannot be corrected by a difference
// and is built anew.
void PieView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                          const QVector<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    zaehleNeu();
    viewport()->update();
}

// Runs after the insertion, so start to end already name the new rows and their values can simply
// be added.
void PieView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // Only rows of the shown level are slices.
    if (parent == rootIndex()) {
        for (int row = start; row <= end; ++row) {
            const double v = wert(row, parent);
            if (v > 0) {
                ++anzahlPositiv;
                summePositiv += v;
            }
        }
    }
    QAbstractItemView::rowsInserted(parent, start, end);
}

// Runs while the rows still exist, the last moment at which their values can be read and taken off
// the counters.
void PieView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    if (parent == rootIndex()) {
        for (int row = start; row <= end; ++row) {
            const double v = wert(row, parent);
            if (v > 0) {
                --anzahlPositiv;
                summePositiv -= v;
            }
        }
    }
    QAbstractItemView::rowsAboutToBeRemoved(parent, start, end);
}

// Only labels can be edited; a value is shown as a slice and offers no place for an editor.
bool PieView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    if (index.column() == 0)
        return QAbstractItemView::edit(index, trigger, event);
    return false;
}

// Rows without a slice are not reported as hidden; they get empty rectangles from eintragRechteck
// instead.
bool PieView::isIndexHidden(const QModelIndex &) const
{
    return false;
}

int PieView::horizontalOffset() const
{
    return horizontalScrollBar()->value();
}

int PieView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

void PieView::scrollContentsBy(int dx, int dy)
{
    viewport()->scroll(dx, dy);
}

void PieView::resizeEvent(QResizeEvent *)
{
    updateGeometries();
}

// The content is two squares wide, pie and legend, and one square high. With 280 per square, a
// viewport 400 wide scrolls from 0 to 160, and one of 560 or more does not scroll.
void PieView::updateGeometries()
{
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, qMax(0, 2 * gesamtGroesse - viewport()->width()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, gesamtGroesse - viewport()->height()));
}

void PieView::mousePressEvent(QMouseEvent *event)
{
    QAbstractItemView::mousePressEvent(event);
}

void PieView::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractItemView::mouseMoveEvent(event);
}

void PieView::mouseReleaseEvent(QMouseEvent *event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    // A release can change the selection, which the legend shows.
    viewport()->update();
}

// Counts the index's siblings including itself, also those without a slice; moveCursor uses it as
// its lower limit.
int PieView::zeilenAnzahl(const QModelIndex &index) const
{
    return model() ? model()->rowCount(index.parent()) : 0;
}

// Gives the place of an item in content coordinates, before scrolling. A label's legend line
// depends on how many positive rows come before it: for the values 5, 0, 3 the third row has k = 1
// and starts one line below the top margin. A value cell gets a viewport-sized rectangle; its real
// shape comes from eintragRegion.
QRect PieView::eintragRechteck(const QModelIndex &index) const
{
    if (!index.isValid() || !model())
        return QRect();
    const QModelIndex parent = index.parent();
    // The negated comparison also rejects NaN, which "<= 0" would let through.
    if (!(wert(index.row(), parent) > 0))
        return QRect();
    int k = 0;
    for (int row = 0; row < index.row(); ++row)
        if (wert(row, parent) > 0)
            ++k;
    if (index.column() == 0) {
        const int fh = zeilenhoehe();
        return QRect(gesamtGroesse, randBreite + k * fh, gesamtGroesse - randBreite, fh);
    }
    if (index.column() == 1)
        return QRect(0, 0, viewport()->width(), viewport()->height());
    return QRect();
}

// Gives the exact slice of a value cell, or the legend rectangle of a label. Angles are degrees
// counted counterclockwise from three o'clock: with the values 1 and 3, the second slice starts at
// 90 and spans 270.
QRegion PieView::eintragRegion(const QModelIndex &index) const
{
    if (!index.isValid() || !model())
        return QRegion();
    if (index.column() != 1)
        return QRegion(eintragRechteck(index));
    const QModelIndex parent = index.parent();
    const double value = wert(index.row(), parent);
    if (!(value > 0))
        return QRegion();

    double start = 0;
    for (int row = 0; row < index.row(); ++row) {
        const double v = wert(row, parent);
        if (v > 0)
            start += v * 360.0 / summePositiv;
    }
    const double span = value * 360.0 / summePositiv;

    // The centre lies at 10 + 130 = 140 on both axes; the path runs from there along the arc and
    // back.
    const double mitte = randBreite + kreisDurchmesser / 2.0;
    QPainterPath path;
    path.moveTo(mitte, mitte);
    path.arcTo(QRectF(randBreite, randBreite, kreisDurchmesser, kreisDurchmesser), start, span);
    path.closeSubpath();
    return QRegion(path.toFillPolygon().toPolygon());
}

// Shifts the content rectangle into the viewport. Rows without a slice stay empty instead of
// becoming a shifted empty rectangle.
QRect PieView::visualRect(const QModelIndex &index) const
{
    const QRect r = eintragRechteck(index);
    if (r.isValid())
        return r.translated(-horizontalOffset(), -verticalOffset());
    return QRect();
}

// Built from rectangles, so a range that includes the value column covers a viewport-sized area
// and not just its slices.
QRegion PieView::visualRegionForSelection(const QItemSelection &selection) const
{
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            for (int col = range.left(); col <= range.right(); ++col)
                region += visualRect(model()->index(row, col, range.parent()));
    }
    return region;
}

// Finds the label or slice under a viewport point; the margins, the area outside the circle and
// empty legend space give an invalid index.
QModelIndex PieView::indexAt(const QPoint &point) const
{
    if (anzahlPositiv == 0 || !model())
        return QModelIndex();
    const int wx = point.x() + horizontalOffset();
    const int wy = point.y() + verticalOffset();
    const int rows = model()->rowCount(rootIndex());

    // Content left of this limit belongs to the pie, the rest to the legend.
    if (wx < gesamtGroesse) {
        const int mitte = randBreite + kreisDurchmesser / 2;
        const int cx = wx - mitte;
        // Screen y grows downwards, so it is flipped to make angles run counterclockwise as in the
        // drawing.
        const int cy = mitte - wy;
        const double d = std::sqrt(double(cx) * cx + double(cy) * cy);
        // The exact centre has no angle, and d = 0 would be a division by zero below.
        if (d == 0 || d > kreisDurchmesser / 2)
            return QModelIndex();
        // acos covers only 0 to 180 degrees, so points below the centre are mirrored. Straight
        // down, cx = 0 gives 90, which becomes 270.
        double angle = std::acos(cx / d) * 57.29577866666166;
        if (cy < 0)
            angle = 360 - angle;
        double start = 0;
        for (int row = 0; row < rows; ++row) {
            const double v = wert(row, rootIndex());
            if (!(v > 0))
                continue;
            const double span = v * 360.0 / summePositiv;
            // The start belongs to the slice and the end to the next one, so a border angle
            // matches a single slice.
            if (angle >= start && angle < start + span)
                return model()->index(row, 1, rootIndex());
            start += span;
        }
        return QModelIndex();
    }

    // The legend has no gaps for skipped rows, so the line number is matched against a count of
    // positive rows. With 15 pixels a line, wy = 42 gives n = 2, the third positive row.
    const int n = (wy - randBreite) / zeilenhoehe();
    int k = 0;
    for (int row = 0; row < rows; ++row) {
        if (!(wert(row, rootIndex()) > 0))
            continue;
        if (k == n)
            return model()->index(row, 0, rootIndex());
        ++k;
    }
    return QModelIndex();
}

// Left and right act like up and down, because both columns describe the same entry. The row is
// held at the first and last one; other cursor actions leave the index as it is.
QModelIndex PieView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    QModelIndex current = currentIndex();
    switch (cursorAction) {
    case MoveUp:
    case MoveLeft:
        if (current.row() > 0)
            current = model()->index(current.row() - 1, current.column(), current.parent());
        else
            current = model()->index(0, current.column(), current.parent());
        break;
    case MoveDown:
    case MoveRight:
        if (current.row() < zeilenAnzahl(current) - 1)
            current = model()->index(current.row() + 1, current.column(), current.parent());
        else
            current = model()->index(zeilenAnzahl(current) - 1, current.column(),
                                     current.parent());
        break;
    default:
        break;
    }
    viewport()->update();
    return current;
}

// Scrolls just far enough to show the item. When it is larger than the viewport, qMin lets the
// left or top edge win: with left 50, right 500 and a viewport from 0 to 299 it moves by 50, not
// 201.
void PieView::scrollTo(const QModelIndex &index, ScrollHint)
{
    const QRect area = viewport()->rect();
    const QRect r = visualRect(index);
    if (r.left() < area.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + r.left() - area.left());
    else if (r.right() > area.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value()
                                        + qMin(r.right() - area.right(), r.left() - area.left()));
    if (r.top() < area.top())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + r.top() - area.top());
    else if (r.bottom() > area.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value()
                                      + qMin(r.bottom() - area.bottom(), r.top() - area.top()));
    update();
}

// Selects what the rubber band touches. Normalizing handles drags to the left or upwards, and
// slices are tested by their true shape. The result is one block, so hits in rows 1 and 3 select
// row 2 as well.
void PieView::setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command)
{
    const QRect contentsRect =
        rect.translated(horizontalOffset(), verticalOffset()).normalized();
    int firstRow = -1, lastRow = -1, firstCol = -1, lastCol = -1;
    const int rows = model()->rowCount(rootIndex());
    const int cols = model()->columnCount(rootIndex());
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const QModelIndex idx = model()->index(row, col, rootIndex());
            if (!eintragRegion(idx).intersected(contentsRect).isEmpty()) {
                firstRow = firstRow < 0 ? row : qMin(firstRow, row);
                lastRow = qMax(lastRow, row);
                firstCol = firstCol < 0 ? col : qMin(firstCol, col);
                lastCol = qMax(lastCol, col);
            }
        }
    }
    if (firstRow < 0) {
        // The empty selection is still applied, so that a command with the clear flag drops the
        // old one.
        selectionModel()->select(QItemSelection(QModelIndex(), QModelIndex()), command);
    } else {
        selectionModel()->select(
            QItemSelection(model()->index(firstRow, firstCol, rootIndex()),
                           model()->index(lastRow, lastCol, rootIndex())),
            command);
    }
    viewport()->update();
}

void PieView::paintEvent(QPaintEvent *event)
{
    const QStyleOptionViewItem options = viewOptions();
    QPainter painter(viewport());
    painter.fillRect(event->rect(), options.palette.base());
    painter.setPen(QPen(options.palette.color(QPalette::WindowText)));
    painter.setRenderHint(QPainter::Antialiasing);

    // The background is filled by now, so a view that has become empty shows no old slices.
    if (anzahlPositiv == 0 || !model())
        return;

    const int rows = model()->rowCount(rootIndex());
    painter.save();
    // Moves the origin to the circle's corner, margin and scrolling included, so the pie is drawn
    // from 0, 0.
    painter.translate(randBreite - horizontalOffset(), randBreite - verticalOffset());
    painter.drawEllipse(0, 0, kreisDurchmesser, kreisDurchmesser);
    double start = 0;
    for (int row = 0; row < rows; ++row) {
        const double v = wert(row, rootIndex());
        if (!(v > 0))
            continue;
        const double span = v * 360.0 / summePositiv;
        const QModelIndex label = model()->index(row, 0, rootIndex());
        // The slice colour is the label's decoration read as a colour name, which ties slice and
        // legend together.
        const QColor farbe(model()->data(label, Qt::DecorationRole).toString());
        painter.setBrush(QBrush(farbe, Qt::SolidPattern));
        // drawPie takes sixteenths of a degree: a quarter circle is 90 * 16 = 1440.
        painter.drawPie(0, 0, kreisDurchmesser, kreisDurchmesser, int(start * 16), int(span * 16));
        start += span;
    }
    // Undoes the translation before the legend is drawn, since visualRect already includes the
    // scroll offsets.
    painter.restore();

    for (int row = 0; row < rows; ++row) {
        if (!(wert(row, rootIndex()) > 0))
            continue;
        const QModelIndex label = model()->index(row, 0, rootIndex());
        QStyleOptionViewItem option = viewOptions();
        option.rect = visualRect(label);
        if (selectionModel() && selectionModel()->isSelected(label))
            option.state |= QStyle::State_Selected;
        if (currentIndex() == label)
            option.state |= QStyle::State_HasFocus;
        itemDelegate()->paint(&painter, option, label);
    }
}
