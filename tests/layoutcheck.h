#pragma once

// The layout check every screenshot run makes: it walks the visible widgets
// of a window and names each text that is cut at its widget's edge, each view
// that scrolls sideways in its own window and each text drawn over another
// widget. A screen is kept as a screenshot only when it has none of them.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTextDocumentFragment>
#include <QtMath>
#include <QToolButton>
#include <QTreeView>

namespace LayoutCheck {

// Fixed sizes that cannot hold their text by design, with the reason.
struct Accepted
{
    const char *window;    // screenshot name, "*" for every window
    const char *widget;    // object name
    const char *why;
};

inline const QList<Accepted> &accepted()
{
    static const QList<Accepted> list = {
        // The map of Europe is far larger than any window; the player pans it.
        { "*", "m_graphicsView", "the map scrolls by design" },
        // The fleet overview shows all 21 attributes of every vehicle; no
        // window at 1280 pixels holds them, the player scrolls to the right.
        { "*", "m_fuhrparkTable", "21 columns scroll sideways by design" },
    };
    return list;
}

// Views that scroll sideways by design and are checked for everything else,
// with the reason.
inline const QList<Accepted> &scrollAccepted()
{
    static const QList<Accepted> list = {
        // The freight exchange's offers: 11 columns of whole words need
        // about 975 px, the page gives 744 px.
        { "*", "m_buyTable", "11 columns of whole words need ~975 px, the page gives 744 px" },
        // The running orders between two customers of the longest names, with
        // the longest goods and insurer: 10 columns of whole words need
        // ~955 px, the computer's window gives 932 px (maximised they fit).
        { "auftraege_laufend", "m_laufendTable", "10 columns of whole words need ~955 px, the window gives 932 px" },
        // The telephone's customers: customer, number and order each fitted
        // to their contents; long customer names pass the 538 px display.
        { "*", "m_kundenTreeWidget", "three columns fitted to their contents pass the 538 px display" },
    };
    return list;
}

// Tables whose every cell the check reads: each shows its whole text, on
// one line or wrapped between words.
inline const QList<Accepted> &cellsChecked()
{
    static const QList<Accepted> list = {
        { "privatbank_dauerauftraege", "m_tableWidget", "standing orders" },
        // The road trains of the fleet window's tabs and of dispatch.
        { "*", "m_gliederzugTable", "drawbar road trains" },
        { "*", "m_sattelzugTable", "articulated road trains" },
        { "*", "m_fahrzeugeTable", "road trains and their drivers" },
        { "*", "m_gespannTable", "road trains and their dispatchers" },
        { "*", "m_personalTable", "the staff" },
        { "*", "m_tourplanTable", "a road train's tour plan" },
        { "*", "m_sendungenTable", "open shipments" },
        { "*", "m_buyTable", "offers of the freight exchange" },
        // The trailers free to hang on a tractor, in the fleet window's tabs.
        { "*", "m_gliederzugAnhaengerTable", "free drawbar trailers" },
        { "*", "m_sattelzugAnhaengerTable", "free semitrailers" },
        { "*", "m_laufendTable", "running orders" },
        { "*", "m_abgeschlossenTable", "finished orders" },
        { "ablage", "m_tableWidget", "the mail tray's documents" },
        { "ablage_uebersicht", "m_tableWidget", "the mail tray's documents" },
    };
    return list;
}

inline bool listed(const QList<Accepted> &list, const QString &window, const QWidget *w)
{
    for (const Accepted &a : list)
        if ((qstrcmp(a.window, "*") == 0 || window == QLatin1String(a.window))
            && w->objectName() == QLatin1String(a.widget))
            return true;
    return false;
}

inline bool isAccepted(const QString &window, const QWidget *w)
{
    return listed(accepted(), window, w);
}

inline QString nameOf(const QWidget *w)
{
    QString n = w->objectName();
    if (n.isEmpty())
        n = QString::fromLatin1(w->metaObject()->className());
    for (const QWidget *p = w->parentWidget(); p && n.count(QLatin1Char('/')) < 2; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            n = p->objectName() + QLatin1Char('/') + n;
            break;
        }
    return n;
}

// The bodies of the rule ("QTabBar::tab:selected { ... }") in the style
// sheets that reach w, the application's first and the nearest last, so
// that a later body overrides an earlier one.
inline QStringList ruleBodies(const QWidget *w, const QString &selector)
{
    QStringList sheets;
    for (const QWidget *p = w; p; p = p->parentWidget())
        sheets.prepend(p->styleSheet());
    sheets.prepend(qApp->styleSheet());
    const QRegularExpression rule(QRegularExpression::escape(selector) + QStringLiteral("\\s*\\{([^}]*)\\}"));
    QStringList bodies;
    for (const QString &s : sheets) {
        QRegularExpressionMatchIterator it = rule.globalMatch(s);
        while (it.hasNext())
            bodies << it.next().captured(1);
    }
    return bodies;
}

// Whether one of the style sheets that reach w makes the rule bold
// ("QTabBar::tab:selected", "QHeaderView::section").
inline bool ruleIsBold(const QWidget *w, const QString &selector)
{
    bool bold = false;
    for (const QString &body : ruleBodies(w, selector))
        if (body.contains(QLatin1String("font-weight")))
            bold = body.contains(QRegularExpression(QStringLiteral("font-weight:\\s*(bold|[6-9]00)")));
    return bold;
}

// Whether the style sheets that reach w leave the rule's background
// transparent ("QHeaderView": the part of a header past its last section).
inline bool ruleIsTransparent(const QWidget *w, const QString &selector)
{
    const QRegularExpression background(QStringLiteral("background(-color)?\\s*:\\s*([^;]*)"));
    bool transparent = false;
    for (const QString &body : ruleBodies(w, selector)) {
        const QRegularExpressionMatch m = background.match(body);
        if (m.hasMatch())
            transparent = m.captured(2).contains(
                QRegularExpression(QStringLiteral("^\\s*(transparent|none|rgba\\([^)]*,\\s*0\\s*\\))")));
    }
    return transparent;
}

inline bool paintedTransparent(const QWidget *w)
{
    return w->palette().color(w->foregroundRole()).alpha() == 0
        || w->styleSheet().contains(QRegularExpression(QStringLiteral("(^|[^-])color:\\s*transparent")));
}

inline int textWidth(const QFontMetrics &fm, const QString &text)
{
    int w = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return w;
}

inline bool isRich(const QLabel *l)
{
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

inline QRect labelRoom(const QLabel *l)
{
    return l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
}

// The size a label's text takes at the label's width (word wrap) or on
// its lines as written.
inline QSize labelTextSize(const QLabel *l)
{
    if (l->wordWrap() || isRich(l)) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        if (isRich(l))
            doc.setHtml(l->text());
        else
            doc.setPlainText(l->text());
        if (l->wordWrap())
            doc.setTextWidth(labelRoom(l).width());
        return QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    }
    const QFontMetrics fm(l->font());
    const int lines = l->text().count(QLatin1Char('\n')) + 1;
    return QSize(textWidth(fm, l->text()), fm.ascent() + fm.descent() + (lines - 1) * fm.lineSpacing());
}

// Where a label's text lies in its parent's coordinates (empty when none).
inline QRect labelTextRect(const QLabel *l)
{
    if (l->text().isEmpty() || paintedTransparent(l) || !l->pixmap(Qt::ReturnByValue).isNull())
        return QRect();
    const QRect cr = labelRoom(l);
    const QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(), labelTextSize(l).boundedTo(cr.size()), cr);
    return r.translated(l->pos());
}

inline void checkLabel(const QLabel *l, QStringList &out)
{
    if (l->text().isEmpty() || paintedTransparent(l) || !l->pixmap(Qt::ReturnByValue).isNull())
        return;
    const QRect cr = labelRoom(l);
    const QSize need = labelTextSize(l);
    const QString plain = isRich(l) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
    // Word-wrapped text is cut by its height, other text by its width.
    const bool cut = l->wordWrap() ? need.height() > cr.height() + 2
                                   : need.width() > cr.width() + 1 || need.height() > cr.height() + 6
                                         || (plain.contains(QLatin1Char('\n')) && need.height() > cr.height() + 2);
    if (cut)
        out << QStringLiteral("cut: %1 \"%2\" needs %3x%4, has %5x%6")
                   .arg(nameOf(l), plain.simplified().left(60))
                   .arg(need.width()).arg(need.height()).arg(cr.width()).arg(cr.height());
}

inline void checkButton(QAbstractButton *b, QStringList &out)
{
    if (b->text().isEmpty() || paintedTransparent(b))
        return;
    QRect room;
    int need = textWidth(QFontMetrics(b->font()), b->text());
    if (auto *p = qobject_cast<QPushButton *>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(p);
        opt.text = p->text();
        opt.icon = p->icon();
        opt.iconSize = p->iconSize();
        if (p->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (p->menu())
            opt.features |= QStyleOptionButton::HasMenu;
        room = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p);
        if (!p->icon().isNull())
            need += p->iconSize().width() + 4;
    } else if (auto *c = qobject_cast<QCheckBox *>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(c);
        opt.text = c->text();
        room = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c);
    } else if (auto *r = qobject_cast<QRadioButton *>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(r);
        opt.text = r->text();
        room = r->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, r);
    } else if (auto *t = qobject_cast<QToolButton *>(b)) {
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly || (t->toolButtonStyle() == Qt::ToolButtonFollowStyle
                                                               && !t->icon().isNull()))
            return;
        room = t->rect().adjusted(3, 0, -3, 0);
        if (t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            need += t->iconSize().width() + 4;
    } else {
        return;
    }
    if (need > room.width() + 1)
        out << QStringLiteral("cut: %1 \"%2\" needs %3 px, has %4").arg(nameOf(b), b->text()).arg(need).arg(room.width());
}

// QTabBar keeps its style option to itself; the check needs the one it paints with.
struct TabBarAccess : QTabBar
{
    void option(QStyleOptionTab *opt, int i) const { initStyleOption(opt, i); }
};

inline void checkTabs(QTabBar *bar, QStringList &out)
{
    if (paintedTransparent(bar))
        return;
    const bool boldSelected = ruleIsBold(bar, QStringLiteral("QTabBar::tab:selected"))
        || ruleIsBold(bar, QStringLiteral("QTabBar::tab"));
    QFont bold = bar->font();
    bold.setBold(true);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
            continue;
        QStyleOptionTab opt;
        static_cast<TabBarAccess *>(bar)->option(&opt, i);
        // Every tab is also drawn selected once the player picks it.
        opt.state |= QStyle::State_Selected;
        // The label gets what the tab's border and padding leave; the style
        // tells their sum.
        // (measured on wide contents, so that a minimum width does not count)
        const int frame = bar->style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, QSize(1000, 10), bar).width() - 1000;
        const QRect room = bar->tabRect(i).adjusted(0, 0, -frame, 0);
        const QString text = bar->tabText(i);
        const int need = textWidth(QFontMetrics(boldSelected ? bold : bar->font()), text);
        if (need > room.width() + 1)
            out << QStringLiteral("cut: %1 tab \"%2\"%3 needs %4 px, has %5")
                       .arg(nameOf(bar), text, boldSelected ? QStringLiteral(" (selected, bold)") : QString())
                       .arg(need).arg(room.width());
    }
}

inline void checkGroupBox(QGroupBox *g, QStringList &out)
{
    if (g->title().isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.lineWidth = 1;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const int need = textWidth(QFontMetrics(g->font()), g->title());
    if (label.left() + need > g->rect().right())
        out << QStringLiteral("cut: %1 group title \"%2\" needs %3 px, has %4")
                   .arg(nameOf(g), g->title()).arg(need).arg(g->width() - label.left());
}

inline void checkHeader(QHeaderView *h, QStringList &out)
{
    if (!h->isVisible() || !h->model() || h->orientation() != Qt::Horizontal)
        return;
    QFont f = h->font();
    if (ruleIsBold(h, QStringLiteral("QHeaderView::section")))
        f.setBold(true);
    const QFontMetrics fm(f);
    for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
            continue;
        const QString text = h->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.rect = QRect(h->sectionViewportPosition(i), 0, h->sectionSize(i), h->height());
        opt.section = i;
        opt.text = text;
        opt.orientation = Qt::Horizontal;
        opt.textAlignment = h->defaultAlignment();
        if (h->isSortIndicatorShown() && h->sortIndicatorSection() == i)
            opt.sortIndicator = h->sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown
                                                                              : QStyleOptionHeader::SortUp;
        QRect room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
        // The sort arrow takes the label's right end (a style that places it
        // elsewhere, or nowhere, leaves the label its room).
        if (opt.sortIndicator != QStyleOptionHeader::None) {
            const QRect arrow = h->style()->subElementRect(QStyle::SE_HeaderArrow, &opt, h);
            if (arrow.isValid() && arrow.left() > room.center().x())
                room.setRight(qMin(room.right(), arrow.left()));
        }
        const int need = textWidth(fm, text);
        if (need > room.width() + 1)
            out << QStringLiteral("cut: %1 header \"%2\" needs %3 px, has %4")
                       .arg(nameOf(h->parentWidget() ? h->parentWidget() : h), text.simplified()).arg(need).arg(room.width());
    }
}

// A header drawn as a band over a transparent ground ends where its
// columns end: in the middle of its table when they leave room.
inline void checkHeaderSpan(QHeaderView *h, QStringList &out)
{
    auto *view = qobject_cast<QAbstractItemView *>(h->parentWidget());
    if (!view || !h->isVisible() || !h->model() || h->orientation() != Qt::Horizontal || h->count() == 0
        || !ruleIsTransparent(h, QStringLiteral("QHeaderView")))
        return;
    const int room = view->viewport()->width();
    if (h->length() < room - 3)
        out << QStringLiteral("short: %1 header ends after %2 of its table's %3 px")
                   .arg(nameOf(view)).arg(h->length()).arg(room);
}

// The columns under a header's titles: a column without a title that holds
// what the titled column left of it leaves empty is that column's other
// half (debit and credit under one "Betrag"), and its contents stand under
// no title unless the header draws the two as one section (it lists the
// sections it joins to their left neighbour in "joinedSections").
inline void checkHeaderColumns(QTableView *t, QStringList &out)
{
    QHeaderView *h = t->horizontalHeader();
    QAbstractItemModel *m = t->model();
    if (!m || !h->isVisible())
        return;
    const QList<int> joined = h->property("joinedSections").value<QList<int>>();
    const int rows = qMin(m->rowCount(t->rootIndex()), 500);
    auto title = [&](int c) { return m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed(); };
    auto cell = [&](int r, int c) { return m->index(r, c, t->rootIndex()).data(Qt::DisplayRole).toString().trimmed(); };
    for (int c = 1; c < m->columnCount(t->rootIndex()); ++c) {
        if (h->isSectionHidden(c) || h->isSectionHidden(c - 1) || !title(c).isEmpty() || title(c - 1).isEmpty()
            || joined.contains(c))
            continue;
        for (int r = 0; r < rows; ++r)
            if (!t->isRowHidden(r) && !cell(r, c).isEmpty() && cell(r, c - 1).isEmpty()) {
                out << QStringLiteral("untitled: %1 column %2 (\"%3\") stands under no title, \"%4\" stands over"
                                      " its empty cell")
                           .arg(nameOf(t)).arg(c).arg(cell(r, c), title(c - 1));
                break;
            }
    }
}

// A line edit draws its text in the contents rect the style and its
// border leave, a line of the font high; a read-only one (a display) shows
// its whole value.
inline void checkLineEdit(QLineEdit *e, QStringList &out)
{
    if (paintedTransparent(e))
        return;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    const QMargins m = e->textMargins();
    const QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e)
                           .adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const QFontMetrics fm(e->font());
    // The text's line keeps two pixels each side of the room.
    const int need = e->isReadOnly() && e->echoMode() == QLineEdit::Normal ? fm.horizontalAdvance(e->text()) + 4 : 0;
    if (fm.height() > room.height() + 1 || need > room.width() + 1)
        out << QStringLiteral("cut: %1 line edit \"%2\" needs %3x%4, has %5x%6")
                   .arg(nameOf(e), e->text().left(40)).arg(need).arg(fm.height()).arg(room.width()).arg(room.height());
}

// The cells of a table show their whole text: on one line the text, its
// icon and the item's margins each side fit the column; a table that wraps
// its cells breaks them between words only, and the lines fit the row.
inline void checkCells(QTableView *t, QStringList &out)
{
    QAbstractItemModel *m = t->model();
    if (!m)
        return;
    const int rand = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
    const int rows = qMin(m->rowCount(t->rootIndex()), 500);
    for (int r = 0; r < rows; ++r) {
        if (t->isRowHidden(r))
            continue;
        for (int c = 0; c < m->columnCount(t->rootIndex()); ++c) {
            if (t->isColumnHidden(c) || t->columnWidth(c) == 0 || t->columnSpan(r, c) > 1)
                continue;
            const QModelIndex i = m->index(r, c, t->rootIndex());
            const QString text = i.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant f = i.data(Qt::FontRole);
            const QFontMetrics fm(f.isValid() ? f.value<QFont>() : t->font());
            int icon = 0;
            if (!i.data(Qt::DecorationRole).isNull())
                icon = (t->iconSize().isValid() ? t->iconSize().width()
                                                : t->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, t))
                    + 2 * rand;
            bool cut = textWidth(fm, text) + 2 * rand + icon > t->columnWidth(c);
            int need = textWidth(fm, text) + 2 * rand + icon;
            if (cut && t->wordWrap()) {
                // The grid line takes a pixel of the cell.
                const int room = t->columnWidth(c) - 2 * rand - icon - (t->showGrid() ? 1 : 0);
                const QRect lines = fm.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text);
                // A word wider than the room is broken inside or cut.
                int word = 0;
                static const QRegularExpression bruch(QStringLiteral("(?<=\\S)\\s+|(?<=\\p{L}-)(?=\\p{L})"));
                for (const QString &teil : text.split(bruch, Qt::SkipEmptyParts))
                    word = qMax(word, fm.horizontalAdvance(teil));
                cut = word > room || lines.width() > room || lines.height() > t->rowHeight(r);
                need = qMax(word, lines.width()) + 2 * rand + icon + (t->showGrid() ? 1 : 0);
            }
            if (cut)
                out << QStringLiteral("cut: %1 cell %2,%3 \"%4\" needs %5 px, has %6")
                           .arg(nameOf(t)).arg(r).arg(c).arg(text.simplified().left(40)).arg(need).arg(t->columnWidth(c));
        }
    }
}

inline void checkScrollArea(QAbstractScrollArea *a, QStringList &out)
{
    QScrollBar *hb = a->horizontalScrollBar();
    // Item views may scroll by columns; the header tells the pixels.
    int wider = hb->maximum();
    if (auto *t = qobject_cast<QTableView *>(a))
        wider = t->horizontalHeader()->length() - a->viewport()->width();
    else if (auto *t = qobject_cast<QTreeView *>(a))
        wider = t->header()->length() - a->viewport()->width();
    if (hb->isVisible() && hb->maximum() > 0)
        out << QStringLiteral("overflow: %1 scrolls sideways (%2 px wider than its view)").arg(nameOf(a)).arg(wider);
    else if (a->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && hb->maximum() > 0 && wider > 1)
        out << QStringLiteral("overflow: %1 is %2 px wider than its view").arg(nameOf(a)).arg(wider);
}

// Where a check box's or radio button's text lies (the indicator left of it).
inline QRect buttonTextRect(QAbstractButton *b)
{
    if (b->text().isEmpty() || paintedTransparent(b))
        return QRect();
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QRect room;
    if (qobject_cast<QCheckBox *>(b))
        room = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    else if (qobject_cast<QRadioButton *>(b))
        room = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    else
        return b->geometry();
    room.setWidth(qMin(room.width(), textWidth(QFontMetrics(b->font()), b->text()) + 2));
    return room.translated(b->pos());
}

inline QRect textRectOf(QWidget *w)
{
    if (auto *l = qobject_cast<QLabel *>(w))
        return labelTextRect(l);
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return buttonTextRect(b);
    return QRect();
}

// What a sibling shows that text may not cover, in the parent's
// coordinates: a label's or button's text, a line edit, the rows of an item
// view and its header, the lines of a text view. Pictures, maps and the empty
// part of a view below its last row are background.
inline QVector<QRect> contentOf(QWidget *s)
{
    QVector<QRect> out;
    QWidget *parent = s->parentWidget();
    if (qobject_cast<QLabel *>(s) || qobject_cast<QAbstractButton *>(s)) {
        const QRect r = textRectOf(s);
        if (r.isValid())
            out << r;
    } else if (qobject_cast<QLineEdit *>(s)) {
        out << s->geometry();
    } else if (auto *v = qobject_cast<QAbstractItemView *>(s)) {
        QWidget *vp = v->viewport();
        QRect items;
        if (QAbstractItemModel *m = v->model()) {
            const int rows = qMin(m->rowCount(v->rootIndex()), 500);
            const int cols = qMax(1, m->columnCount(v->rootIndex()));
            for (int r = 0; r < rows; ++r)
                for (int c : { 0, cols - 1 })
                    items |= v->visualRect(m->index(r, c, v->rootIndex()));
        }
        items &= vp->rect();
        if (items.isValid())
            out << QRect(vp->mapTo(parent, items.topLeft()), items.size());
        for (QHeaderView *h : v->findChildren<QHeaderView *>())
            if (h->isVisible() && h->parentWidget() == v)
                out << QRect(h->mapTo(parent, QPoint(0, 0)), QSize(qMin(h->length(), h->width()), h->height()));
    } else if (auto *te = qobject_cast<QTextEdit *>(s)) {
        QWidget *vp = te->viewport();
        const QPoint scroll(te->horizontalScrollBar()->value(), te->verticalScrollBar()->value());
        for (QTextBlock b = te->document()->begin(); b.isValid(); b = b.next()) {
            QTextLayout *layout = b.layout();
            if (!layout || b.text().trimmed().isEmpty())
                continue;
            const QPointF at = te->document()->documentLayout()->blockBoundingRect(b).topLeft();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QRect line = layout->lineAt(i).naturalTextRect().translated(at).toAlignedRect().translated(-scroll);
                if (line.intersects(vp->rect()))
                    out << QRect(vp->mapTo(parent, line.topLeft()), line.size());
            }
        }
    }
    return out;
}

inline void checkOverlap(QWidget *w, QStringList &out)
{
    const QRect text = textRectOf(w);
    if (text.isEmpty() || !w->parentWidget())
        return;
    for (QObject *o : w->parentWidget()->children()) {
        auto *s = qobject_cast<QWidget *>(o);
        if (!s || s == w || !s->isVisible() || s->isWindow())
            continue;
        // Each pair of texts once.
        if (textRectOf(s).isValid() && s < w)
            continue;
        // Two texts side by side on one line keep at least a blank between
        // them, or they read as one word.
        const QRect beside = qobject_cast<QLabel *>(w) && qobject_cast<QLabel *>(s) ? textRectOf(s) : QRect();
        if (beside.isValid() && qMin(text.bottom(), beside.bottom()) - qMax(text.top(), beside.top())
                                    >= qMin(text.height(), beside.height()) / 2) {
            const bool right = beside.center().x() > text.center().x();
            const int gap = right ? beside.left() - text.right() - 1 : text.left() - beside.right() - 1;
            const int blank = QFontMetrics((right ? w : s)->font()).horizontalAdvance(QLatin1Char(' '));
            if (gap >= -2 && gap < blank) {
                const QString was = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                              : static_cast<QAbstractButton *>(w)->text();
                out << QStringLiteral("run together: %1 \"%2\" and %3 with %4 px between")
                           .arg(nameOf(w), was.simplified().left(40), nameOf(s)).arg(gap);
                continue;
            }
        }
        for (const QRect &other : contentOf(s)) {
            const QRect both = text.intersected(other);
            // Two texts touching by a pixel or two do not cover each other.
            if (both.width() > 2 && both.height() > 2) {
                const QString was = qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                              : static_cast<QAbstractButton *>(w)->text();
                out << QStringLiteral("overlap: %1 \"%2\" lies over %3")
                           .arg(nameOf(w), was.simplified().left(40), nameOf(s));
                break;
            }
        }
    }
}

// A text the window itself cuts: the label or button reaches past an
// ancestor's edge (a window too small for its layout). Contents of a
// scrolled view are the view's business.
inline void checkClipped(QWidget *w, QWidget *root, QStringList &out)
{
    const QRect text = textRectOf(w);
    if (text.isEmpty() || !w->parentWidget() || w == root)
        return;
    QWidget *parent = w->parentWidget();
    const QRect inRoot(parent->mapTo(root, text.topLeft()), text.size());
    QRect clip = root->rect();
    for (QWidget *a = parent; a && a != root; a = a->parentWidget()) {
        if (a->parentWidget() && qobject_cast<QAbstractScrollArea *>(a->parentWidget())
            && static_cast<QAbstractScrollArea *>(a->parentWidget())->viewport() == a)
            return;
        if (a->isWindow())
            break;
        clip &= QRect(a->mapTo(root, QPoint(0, 0)), a->size());
    }
    const QRect seen = inRoot & clip;
    if (seen.width() < inRoot.width() - 2 || seen.height() < inRoot.height() - 2)
        out << QStringLiteral("cut: %1 \"%2\" reaches %3 px past its window's edge")
                   .arg(nameOf(w), (qobject_cast<QLabel *>(w) ? static_cast<QLabel *>(w)->text()
                                                              : static_cast<QAbstractButton *>(w)->text()).simplified().left(40))
                   .arg(qMax(inRoot.width() - seen.width(), inRoot.height() - seen.height()));
}

// A widget that its parent's layout placed past the inside of the parent's
// frame: a layout gives a child no less than its minimum size, so a window
// whose content needs more room than its frame leaves draws the content over
// the frame or loses it at the edge. Widgets placed by hand (decorations on a
// border) and the parts of a view are not checked.
inline void checkPastFrame(QWidget *w, QStringList &out)
{
    auto *f = qobject_cast<QFrame *>(w->parentWidget());
    if (!f || qobject_cast<QAbstractScrollArea *>(f) || !f->layout() || f->layout()->indexOf(w) < 0
        || f->contentsRect() == f->rect())
        return;
    const QRect room = f->contentsRect().adjusted(-2, -2, 2, 2);
    const QRect g = w->geometry();
    if (room.contains(g))
        return;
    const int past = qMax(qMax(room.left() - g.left(), g.right() - room.right()),
                          qMax(room.top() - g.top(), g.bottom() - room.bottom()));
    out << QStringLiteral("cut: %1 reaches %2 px past the inside of %3").arg(nameOf(w)).arg(past).arg(nameOf(f));
}

// The units the game writes beside its numbers.
inline const QRegularExpression &unitPattern()
{
    static const QRegularExpression unit(QStringLiteral("^(EUR|km|kg|t|EPAL|Stk\\.|kW|%)$"));
    return unit;
}

// The text a widget shows as its value, for the units beside it.
inline QString valueText(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return isRich(l) ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text();
    if (auto *b = qobject_cast<const QAbstractSpinBox *>(w))
        return b->text();
    return QString();
}

// A unit written twice: a text that says it twice in a row ("5,00 EUR EUR"),
// or a number that carries its unit beside a label that says it again.
inline void checkUnitTwice(QWidget *w, QStringList &out)
{
    static const QRegularExpression doubled(QStringLiteral("(^|[\\s\\d])(EUR|km|kg|EPAL|kW)\\s+\\2($|[^\\w])"));
    const QString text = valueText(w).simplified();
    if (doubled.match(text).hasMatch())
        out << QStringLiteral("twice: %1 \"%2\" writes its unit twice").arg(nameOf(w), text.left(60));
    if (auto *v = qobject_cast<QTableView *>(w)) {
        QAbstractItemModel *m = v->model();
        const int rows = m ? qMin(m->rowCount(v->rootIndex()), 500) : 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c) {
                const QString cell = m->index(r, c, v->rootIndex()).data(Qt::DisplayRole).toString().simplified();
                if (doubled.match(cell).hasMatch()) {
                    out << QStringLiteral("twice: %1 cell \"%2\" writes its unit twice").arg(nameOf(w), cell.left(60));
                    return;
                }
            }
    }
    auto *l = qobject_cast<QLabel *>(w);
    if (!l || !unitPattern().match(text).hasMatch() || !w->parentWidget())
        return;
    // The widget that ends nearest left of the unit on its line.
    QWidget *left = nullptr;
    const QRect g = w->geometry();
    for (QObject *o : w->parentWidget()->children()) {
        auto *s = qobject_cast<QWidget *>(o);
        if (!s || s == w || !s->isVisible() || s->isWindow())
            continue;
        const QRect sg = s->geometry();
        if (sg.right() > g.left() + 2 || g.left() - sg.right() > 40 || qAbs(sg.center().y() - g.center().y()) > g.height() / 2 + 2)
            continue;
        if (!left || sg.right() > left->geometry().right())
            left = s;
    }
    if (!left)
        return;
    const QString value = valueText(left).simplified();
    if (value.endsWith(QLatin1Char(' ') + text) || (text == QLatin1String("%") && value.endsWith(text)))
        out << QStringLiteral("twice: %1 \"%2\" and the label \"%3\" beside it both give the unit")
                   .arg(nameOf(left), value.left(60), text);
}

// Every defect of the window's visible widgets, one line each.
inline QStringList defects(QWidget *root, const QString &window)
{
    QStringList out;
    QList<QWidget *> all = root->findChildren<QWidget *>();
    all.prepend(root);
    for (QWidget *w : all) {
        if (!w->isVisible() || w->visibleRegion().isEmpty() || isAccepted(window, w))
            continue;
        // Widgets inside the views themselves (editors, cells) are the view's.
        if (w->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<QTabBar *>(w)
            && !qobject_cast<QHeaderView *>(w))
            continue;
        QStringList found;
        if (auto *l = qobject_cast<QLabel *>(w))
            checkLabel(l, found);
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            checkButton(b, found);
        else if (auto *t = qobject_cast<QTabBar *>(w))
            checkTabs(t, found);
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            checkGroupBox(g, found);
        else if (auto *h = qobject_cast<QHeaderView *>(w)) {
            checkHeader(h, found);
            checkHeaderSpan(h, found);
        } else if (auto *e = qobject_cast<QLineEdit *>(w))
            checkLineEdit(e, found);
        if (auto *t = qobject_cast<QTableView *>(w))
            checkHeaderColumns(t, found);
        if (auto *a = qobject_cast<QAbstractScrollArea *>(w); a && !listed(scrollAccepted(), window, w))
            checkScrollArea(a, found);
        if (auto *t = qobject_cast<QTableView *>(w); t && listed(cellsChecked(), window, w))
            checkCells(t, found);
        checkOverlap(w, found);
        checkUnitTwice(w, found);
        checkClipped(w, root, found);
        if (w != root)
            checkPastFrame(w, found);
        for (const QString &f : found)
            out << window + QStringLiteral(": ") + f;
    }
    out.removeDuplicates();
    return out;
}

// Saves the window's picture under build/screenshots/<name>.png, checks that
// it is drawn (not one flat colour) and that its layout has no defect.
inline bool shot(QWidget *w, const QString &name)
{
    QCoreApplication::processEvents();
    const QPixmap pix = w->grab();
    QDir().mkpath(QStringLiteral("../screenshots"));
    const QString file = QStringLiteral("../screenshots/") + name + QStringLiteral(".png");
    if (!pix.save(file)) {
        QTest::qFail(qPrintable(QStringLiteral("cannot save ") + file), __FILE__, __LINE__);
        return false;
    }
    const QImage img = pix.toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 3)
        for (int x = 0; x < img.width(); x += 3)
            colours.insert(img.pixel(x, y));
    if (colours.size() <= 20) {
        QTest::qFail(qPrintable(name + QStringLiteral(" is blank")), __FILE__, __LINE__);
        return false;
    }
    const QStringList found = defects(w, name);
    if (!found.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("layout defects:\n  ") + found.join(QStringLiteral("\n  "))),
                     __FILE__, __LINE__);
        return false;
    }
    return true;
}

} // namespace LayoutCheck
