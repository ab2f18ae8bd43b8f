/*
 * Computes sizes and positions of widgets relative to a reference widget or the screen, and loads
 * style sheets. The calculations work on plain sizes, and the widget functions feed them with
 * refSize and apply the result.
 */
#include "office/officegeometry.h"

#include "platform/textio.h"

#include <QApplication>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace OfficeGeometry {

namespace {
QSize refSize(QWidget *ref)
{
    if (ref)
        return ref->size();
    if (QScreen *s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(1024, 768);
}

// -3 gives -2, where plain integer division would give -1; -4 gives -2 as well. Negative values
// occur when a widget is larger than its reference.
int halfDown(int v)
{
    // Rounds towards minus infinity so that negative values halve downwards.
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}
} // namespace

QPoint centeredPosition(const QSize &size, const QSize &ref)
{
    return QPoint(halfDown(ref.width() - size.width()), halfDown(ref.height() - size.height()));
}

void centerWidget(QWidget *w, QWidget *ref)
{
    if (!w)
        return;
    w->move(centeredPosition(w->size(), refSize(ref)));
}

QRect relativeGeometry(const QSize &ref, double fx, double fy, int maxW, int maxH)
{
    int w = static_cast<int>(ref.width() * fx);
    int h = static_cast<int>(ref.height() * fy);
    // A negative maximum means no limit, while 0 is a real one. The cut comes before centring:
    // half of 1280 is 640, a maximum of 600 makes it 600, and x becomes 340.
    if (maxW >= 0 && w > maxW)
        w = maxW;
    if (maxH >= 0 && h > maxH)
        h = maxH;
    return QRect(centeredPosition(QSize(w, h), ref), QSize(w, h));
}

void setRelativeGeometry(QWidget *w, QWidget *ref, double fx, double fy)
{
    if (w)
        w->setGeometry(relativeGeometry(refSize(ref), fx, fy));
}

void setRelativeGeometryMax(QWidget *w, QWidget *ref, double fx, double fy, int maxW, int maxH)
{
    if (w)
        w->setGeometry(relativeGeometry(refSize(ref), fx, fy, maxW, maxH));
}

bool loadStyleSheet(const QString &path, QWidget *w)
{
    QString text;
    // If reading fails, the present sheet stays in place. With a null w the text goes to the whole
    // application.
    if (!TextIO::readUtf8(path, &text))
        return false;
    if (w)
        w->setStyleSheet(text);
    else
        qApp->setStyleSheet(text);
    return true;
}

QString cssUrl(const QString &path)
{
    QString p = path;
    // Backslashes must be doubled before quotes are escaped; otherwise the backslash put before a
    // quote would be doubled too, and the quote would end the string.
    p.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    p.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QStringLiteral("url(\"") + p + QStringLiteral("\")");
}

} // namespace OfficeGeometry
