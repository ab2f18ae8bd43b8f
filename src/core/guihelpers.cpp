#include "core/guihelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTreeView>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <cmath>

namespace {

QSize referenceSize(QWidget *ref)
{
    if (ref)
        return ref->geometry().size();
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->geometry().size();
    return QSize(0, 0);
}

// Halving that rounds down also for negative numbers.
int halfDown(int v)
{
    return static_cast<int>(std::floor(v / 2.0));
}

} // namespace

void centerWidget(QWidget *w, QWidget *ref)
{
    if (!w)
        return;
    const QSize r = referenceSize(ref);
    const QSize s = w->geometry().size();
    w->move(halfDown(r.width() - s.width()), halfDown(r.height() - s.height()));
}

void setCenteredGeometry(QWidget *w, QWidget *ref, int width, int height)
{
    if (!w)
        return;
    const QSize r = referenceSize(ref);
    w->setGeometry(halfDown(r.width() - width), halfDown(r.height() - height), width, height);
}

void setCenteredGeometry(QWidget *w, int width, int height)
{
    setCenteredGeometry(w, nullptr, width, height);
}

void setRelativeGeometry(QWidget *w, QWidget *ref, double fx, double fy)
{
    const QSize r = referenceSize(ref);
    setCenteredGeometry(w, ref, static_cast<int>(r.width() * fx), static_cast<int>(r.height() * fy));
}

void setRelativeGeometry(QWidget *w, double fx, double fy)
{
    setRelativeGeometry(w, nullptr, fx, fy);
}

void setRelativeGeometryMax(QWidget *w, QWidget *ref, double fx, double fy, int maxWidth,
                            int maxHeight)
{
    const QSize r = referenceSize(ref);
    const int width = qMin(static_cast<int>(r.width() * fx), maxWidth);
    const int height = qMin(static_cast<int>(r.height() * fy), maxHeight);
    setCenteredGeometry(w, ref, width, height);
}

void setRelativeGeometryMax(QWidget *w, double fx, double fy, int maxWidth, int maxHeight)
{
    setRelativeGeometryMax(w, nullptr, fx, fy, maxWidth, maxHeight);
}

bool loadStyleSheet(const QString &path, QWidget *w)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString css = QString::fromUtf8(f.readAll());
    if (w)
        w->setStyleSheet(css);
    else
        qApp->setStyleSheet(css);
    return true;
}

namespace {

class ColumnFitter : public QObject
{
public:
    explicit ColumnFitter(QAbstractItemView *v) : QObject(v), m_view(v)
    {
        v->installEventFilter(this);
        v->viewport()->installEventFilter(this);
    }

    // Keeps the sort arrow's room on the sorted column only; the arrow
    // moves with the player's click, and the columns follow it.
    void setCompact()
    {
        if (m_compact)
            return;
        m_compact = true;
        if (QHeaderView *h = header())
            connect(h, &QHeaderView::sortIndicatorChanged, this, [this] { fit(); });
    }

    // The column that takes the room the others leave (-1: none), and
    // whether the columns are sized to their contents first or keep their
    // widths.
    void setFill(int column, bool contents)
    {
        m_fill = column;
        m_contents = contents;
    }

    void fit()
    {
        // Resizing columns shows or hides scroll bars, which resizes the
        // viewport again.
        if (m_busy)
            return;
        m_busy = true;
        fitOnce();
        m_busy = false;
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        // A style sheet sets the view's font when it is shown; its texts are
        // measured again then.
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show || e->type() == QEvent::FontChange
            || e->type() == QEvent::StyleChange)
            fit();
        return false;
    }

private:
    QHeaderView *header() const
    {
        if (auto *t = qobject_cast<QTableView *>(m_view))
            return t->horizontalHeader();
        if (auto *t = qobject_cast<QTreeView *>(m_view))
            return t->header();
        return nullptr;
    }

    // The header's own size hint reserves the sort arrow's room on every
    // column; a compact column reserves it only where the arrow is.
    static int headerNeed(QHeaderView *h, int c)
    {
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.section = c;
        opt.orientation = Qt::Horizontal;
        opt.text = h->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        // Measured bold, as the header measures its own sections: a style
        // sheet may draw them bold without the header's font saying so.
        const QVariant f = h->model()->headerData(c, Qt::Horizontal, Qt::FontRole);
        QFont schrift = f.isValid() ? f.value<QFont>() : h->font();
        schrift.setBold(true);
        opt.fontMetrics = QFontMetrics(schrift);
        int w = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).width();
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == c) {
            const int hoehe = h->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), h).height();
            w += hoehe + h->style()->pixelMetric(QStyle::PM_HeaderMargin, &opt, h);
        }
        return w;
    }

    // The width the longest word of a column's cells needs, with the cell's
    // margins and icon: a wrapped cell breaks between words and no narrower.
    static int longestWord(QTableView *t, int c)
    {
        QAbstractItemModel *m = t->model();
        const int rand = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
        const int rows = qMin(m->rowCount(t->rootIndex()), 1000);
        int w = 0;
        for (int r = 0; r < rows; ++r) {
            const QModelIndex i = m->index(r, c, t->rootIndex());
            const QString text = i.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant f = i.data(Qt::FontRole);
            const QFontMetrics fm(f.isValid() ? f.value<QFont>() : t->font());
            int wort = 0;
            // Lines break at blanks after a word and after a hyphen within
            // one; blanks ahead of the first word stay on its line.
            static const QRegularExpression bruch(QStringLiteral("(?<=\\S)\\s+|(?<=\\p{L}-)(?=\\p{L})"));
            for (const QString &teil : text.split(bruch, Qt::SkipEmptyParts))
                wort = qMax(wort, fm.horizontalAdvance(teil));
            const int icon = i.data(Qt::DecorationRole).isNull() ? 0 : t->iconSize().width() + rand;
            // (a pixel for the grid line, one for the text's rounding)
            w = qMax(w, wort + rand + icon + 2);
        }
        return w;
    }

    // Columns as wide as their whole texts on one line where the view has
    // the room; where it has not, the widest columns give first, down to
    // their longest word, and their cells wrap onto more lines.
    void fitCompact(QTableView *t, QHeaderView *h)
    {
        const int n = h->count();
        QVector<int> voll(n, 0), knapp(n, 0);
        for (int c = 0; c < n; ++c) {
            if (h->isSectionHidden(c))
                continue;
            voll[c] = qMax(static_cast<QAbstractItemView *>(t)->sizeHintForColumn(c), headerNeed(h, c));
            knapp[c] = t->wordWrap() ? qMin(voll[c], qMax(headerNeed(h, c), longestWord(t, c))) : voll[c];
        }
        m_voll = 0;
        m_knapp = 0;
        for (int c = 0; c < n; ++c) {
            m_voll += voll[c];
            m_knapp += knapp[c];
        }
        int excess = m_voll - m_view->viewport()->width();
        // The widest column that can still give gives a pixel, one at a time.
        while (excess > 0) {
            int breit = -1;
            for (int c = 0; c < n; ++c)
                if (voll[c] > knapp[c] && (breit == -1 || voll[c] > voll[breit]))
                    breit = c;
            if (breit == -1)
                break;
            --voll[breit];
            --excess;
        }
        const bool stretch = h->stretchLastSection();
        if (stretch)
            h->setStretchLastSection(false);
        for (int c = 0; c < n; ++c)
            if (!h->isSectionHidden(c))
                h->resizeSection(c, voll[c]);
        if (stretch)
            h->setStretchLastSection(true);
        if (t->wordWrap())
            t->resizeRowsToContents();
    }

public:
    int m_voll = 0;    // the columns' width with every text on one line
    int m_knapp = 0;   // the least width, wrapped between words

private:
    void fitOnce()
    {
        QHeaderView *h = header();
        if (auto *t = qobject_cast<QTableView *>(m_view)) {
            if (m_compact && h && h->model()) {
                fitCompact(t, h);
                return;
            }
            if (m_contents)
                t->resizeColumnsToContents();
        } else if (auto *t = qobject_cast<QTreeView *>(m_view)) {
            if (m_contents)
                for (int c = 0; h && c < h->count(); ++c)
                    t->resizeColumnToContents(c);
        }
        if (!h || h->count() == 0)
            return;
        if (m_fill >= 0 && m_fill < h->count() && !h->isSectionHidden(m_fill)) {
            // Widths kept: the filling column grows from its own width each
            // time, so that it also gives room back when the view shrinks.
            if (!m_contents) {
                if (m_base < 0)
                    m_base = h->sectionSize(m_fill);
                h->resizeSection(m_fill, m_base);
            }
            const int rest = m_view->viewport()->width() - h->length();
            if (rest > 0) {
                h->resizeSection(m_fill, h->sectionSize(m_fill) + rest);
                return;
            }
        }
        // Sizing to contents sized the stretched last column too; it takes
        // what is left again only when told anew.
        if (h->stretchLastSection()) {
            h->setStretchLastSection(false);
            h->setStretchLastSection(true);
        }
        const int room = m_view->viewport()->width();
        // A stretched last column takes what is left; it needs only its own text.
        int last = h->count() - 1;
        while (last > 0 && h->isSectionHidden(last))
            --last;
        const int length = h->stretchLastSection()
            ? h->length() - h->sectionSize(last) + qMin(h->sectionSize(last), h->sectionSizeHint(last))
            : h->length();
        int excess = length - room;
        if (excess <= 0 || room <= 0)
            return;
        // Contents-sized columns carry a few pixels of margin each side of
        // their widest text; that much can go without cutting a text. A table
        // wider than that does not fit its window and needs a wider one.
        const int margin = 6;
        QVector<int> left(h->count(), 0);
        for (int c = 0; c < h->count(); ++c)
            if (!h->isSectionHidden(c) && !(c == last && h->stretchLastSection()))
                left[c] = qMax(0, qMin(margin, h->sectionSize(c) - h->minimumSectionSize()));
        // A table that scrolls sideways all the same keeps its columns whole:
        // trimming them would only cut their texts.
        int spare = 0;
        for (int c = 0; c < h->count(); ++c)
            spare += left[c];
        if (spare < excess)
            return;
        // A pixel at a time from each column in turn, so all give alike.
        QVector<int> cut(h->count(), 0);
        for (bool more = true; excess > 0 && more;) {
            more = false;
            for (int c = h->count() - 1; c >= 0 && excess > 0; --c)
                if (cut[c] < left[c]) {
                    ++cut[c];
                    --excess;
                    more = true;
                }
        }
        for (int c = 0; c < h->count(); ++c)
            if (cut[c] > 0)
                h->resizeSection(c, h->sectionSize(c) - cut[c]);
    }

    QAbstractItemView *m_view;
    bool m_busy = false;
    bool m_compact = false;
    int m_fill = -1;
    bool m_contents = true;
    int m_base = -1;
};

ColumnFitter *fitterOf(QAbstractItemView *view)
{
    // (no meta object of its own, so found by its type at run time)
    for (QObject *o : view->children())
        if (auto *f = dynamic_cast<ColumnFitter *>(o))
            return f;
    return new ColumnFitter(view);
}

} // namespace

void fitColumnsToView(QAbstractItemView *view)
{
    fitterOf(view)->fit();
}

void spanColumnsOverView(QAbstractItemView *view, int fillColumn, bool toContents)
{
    ColumnFitter *f = fitterOf(view);
    f->setFill(fillColumn, toContents);
    f->fit();
}

void fitColumnsCompact(QAbstractItemView *view)
{
    ColumnFitter *f = fitterOf(view);
    f->setCompact();
    f->fit();
}

QPair<int, int> compactColumnWidths(QAbstractItemView *view)
{
    const ColumnFitter *f = fitterOf(view);
    return qMakePair(f->m_voll, f->m_knapp);
}

void setElidedText(QLabel *label, const QString &text)
{
    const int room = label->contentsRect().width() - 2 * label->margin();
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, room));
    label->setToolTip(label->text() == text ? QString() : text);
}
