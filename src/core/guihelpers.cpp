#include "core/guihelpers.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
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
