/*
 * Declares an item view that lays out a pie and its legend on a fixed-size canvas and scrolls when
 * the viewport is smaller. It keeps a running count and sum of the positive values, which the
 * model's change notifications must update before slices are drawn or looked up.
 */
#pragma once

#include <QAbstractItemView>

// Shows a two-column model (label with colour, value) as a pie chart with a legend to the right.
// Rows whose value is not positive are left out everywhere.
class PieView : public QAbstractItemView
{
    Q_OBJECT
public:
    explicit PieView(QWidget *parent = nullptr);

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    void reset() override;

    int positiveCount() const { return anzahlPositiv; }
    double positiveSum() const { return summePositiv; }

    // These two work in content coordinates; visualRect is the one that accounts for scrolling.
    QRect eintragRechteck(const QModelIndex &index) const;
    QRegion eintragRegion(const QModelIndex &index) const;
    int zeilenAnzahl(const QModelIndex &index) const;

protected slots:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QVector<int> &roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    // Must be handled before the removal, as the values are gone afterwards.
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void updateGeometries() override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double wert(int row, const QModelIndex &parent) const;
    int zeilenhoehe() const;
    void zaehleNeu();

    // The three sizes belong together: 260 for the circle plus a margin of 10 on both sides makes
    // 280. Change one and the others must follow.
    int randBreite = 10;
    int gesamtGroesse = 280;
    int kreisDurchmesser = 260;
    // Emptiness is decided by this integer, because a sum reduced by subtraction may keep a small
    // rounding remainder.
    int anzahlPositiv = 0;
    double summePositiv = 0.0;
};
