#pragma once

// What a letter alone can get wrong in the tray's viewer: it must fit its
// sheet without a scroll bar, its text must not run over what the
// stationery prints (letterhead, form headings, footer), and the clip, the
// post-it, the page arrows and the buttons that lie on every sheet must not
// cover print or text.

#include "layoutcheck.h"

#include "mailtray/ablagecontent.h"

#include <QHash>
#include <QScrollBar>
#include <QTextEdit>

namespace BriefCheck {

inline QImage grab(QWidget *w)
{
    QCoreApplication::processEvents();
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline int abstand(QRgb a, QRgb b)
{
    return qMax(qAbs(qRed(a) - qRed(b)), qMax(qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))));
}

// The colour most of the sheet has: the paper.
inline QRgb papier(const QImage &img, const QRect &r)
{
    QHash<QRgb, int> n;
    for (int y = r.top(); y <= r.bottom(); y += 3)
        for (int x = r.left(); x <= r.right(); x += 3)
            ++n[img.pixel(x, y) & 0xfcfcfc];
    QRgb best = 0;
    for (auto it = n.constBegin(); it != n.constEnd(); ++it)
        if (it.value() > n.value(best))
            best = it.key();
    return best;
}

// Pixels of `oben` that differ from `unten` where `unten` shows print
// (far from the paper colour), and their bounding box.
inline int aufDruck(const QImage &unten, const QImage &oben, const QRect &r, QRect *wo)
{
    const QRgb p = papier(unten, r);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb u = unten.pixel(x, y);
            if (abstand(u, p) > 90 && abstand(u, oben.pixel(x, y)) > 40) {
                ++n;
                *wo |= QRect(x, y, 1, 1);
            }
        }
    return n;
}

inline QString box(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What a letter alone can get wrong (see the file's head).
inline QStringList briefFehler(AblageContent *c, const QString &name)
{
    QStringList out;
    QTextEdit *te = c->m_textEdit;
    if (te->verticalScrollBar()->isVisible())
        out << name + QStringLiteral(": overflow: the letter does not fit its sheet (scrolls by %1 px)")
                          .arg(te->verticalScrollBar()->maximum());
    QList<QWidget *> auflagen;
    for (QObject *o : c->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && w != te && w->isVisible() && w->geometry().intersects(te->geometry()))
            auflagen << w;
    for (QWidget *w : auflagen)
        w->hide();
    const QImage mitText = grab(c);
    const QString html = te->toHtml();
    te->clear();
    const QImage blatt = grab(c);
    for (QWidget *w : auflagen)
        w->show();
    const QImage mitAuflagen = grab(c);
    te->setHtml(html);
    QCoreApplication::processEvents();

    const QRect sheet = te->geometry() & blatt.rect();
    QRect wo;
    if (aufDruck(blatt, mitText, sheet, &wo) > 20)
        out << name + QStringLiteral(": overlap: the letter's text lies over the sheet's print at ") + box(wo);
    for (QWidget *w : auflagen) {
        QRect r;
        const QRect bereich = w->geometry() & sheet;
        // The post-it is the one overlay meant to cover a corner of the sheet:
        // the stationery keeps that corner free, so it is checked as well.
        if (aufDruck(blatt, mitAuflagen, bereich, &r) > 15)
            out << name + QStringLiteral(": overlap: %1 lies over the sheet's print at %2").arg(LayoutCheck::nameOf(w), box(r));
        // An overlay over the letter's own text.
        QRect t;
        int n = 0;
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x)
                if (abstand(mitText.pixel(x, y), blatt.pixel(x, y)) > 60 && abstand(mitAuflagen.pixel(x, y), blatt.pixel(x, y)) > 40) {
                    ++n;
                    t |= QRect(x, y, 1, 1);
                }
        if (n > 15)
            out << name + QStringLiteral(": overlap: %1 lies over the letter's text at %2").arg(LayoutCheck::nameOf(w), box(t));
    }
    return out;
}

} // namespace BriefCheck
