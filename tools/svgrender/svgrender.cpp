// Renders SVG sources to PNG at given sizes, driven by a manifest.
//
// Manifest lines:  <source.svg> <output.png> <width> <height> [rsvg]
// Paths of sources are relative to the manifest, outputs to the output folder.
// "rsvg" renders with rsvg-convert (full SVG 1.1: filters, CSS) instead of
// QSvgRenderer (SVG Tiny 1.2). Blank lines and lines starting with # are skipped.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

// Draws with Qt's own renderer; false if the SVG can't be loaded or the PNG can't be written.
static bool renderQt(const QString &src, const QString &out, int w, int h)
{
    QSvgRenderer renderer(src);
    if (!renderer.isValid())
        return false;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before painting.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // The drawing is fitted to the whole w by h area, so a size with other proportions than the
    // source distorts it.
    renderer.render(&p, QRectF(0, 0, w, h));
    p.end();
    return img.save(out, "PNG");
}

static bool renderRsvg(const QString &src, const QString &out, int w, int h)
{
    QProcess proc;
    proc.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("-w"), QString::number(w), QStringLiteral("-h"), QString::number(h),
                QStringLiteral("-f"), QStringLiteral("png"), QStringLiteral("-o"), out, src});
    // waitForFinished is also false when the program can't be started or runs longer than 60
    // seconds.
    if (!proc.waitForFinished(60000) || proc.exitCode() != 0) {
        std::fprintf(stderr, "%s", proc.readAllStandardError().constData());
        return false;
    }
    return true;
}

int main(int argc, char **argv)
{
    // Has to come before the application object, so that no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: velkor_svgrender <manifest> <output-dir>\n");
        return 2;
    }
    const QString manifest = QString::fromLocal8Bit(argv[1]);
    const QDir outDir(QString::fromLocal8Bit(argv[2]));
    const QDir srcDir = QFileInfo(manifest).absoluteDir();
    QFile f(manifest);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    QTextStream in(&f);
    in.setCodec("UTF-8");
    int lineNo = 0, failures = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Counted before blank lines and comments are skipped, so messages give the manifest's
        // real line number.
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Any run of spaces or tabs separates fields, so paths can't contain spaces.
        const QStringList parts = line.split(QRegExp(QStringLiteral("\\s+")));
        if (parts.size() < 4) {
            std::fprintf(stderr, "%s:%d: expected <src> <out> <w> <h>\n", argv[1], lineNo);
            ++failures;
            continue;
        }
        const QString src = srcDir.filePath(parts[0]);
        const QString out = outDir.filePath(parts[1]);
        // toInt gives 0 for text that isn't a number, which the size check below rejects.
        const int w = parts[2].toInt(), h = parts[3].toInt();
        QDir().mkpath(QFileInfo(out).absolutePath());
        // Any other fifth word is ignored and the line goes to Qt.
        const bool rsvg = parts.size() > 4 && parts[4] == QLatin1String("rsvg");
        if (w <= 0 || h <= 0 || !(rsvg ? renderRsvg(src, out, w, h) : renderQt(src, out, w, h))) {
            std::fprintf(stderr, "%s:%d: cannot render %s\n", argv[1], lineNo, qPrintable(src));
            ++failures;
        }
    }
    // A bad line doesn't stop the rest; one failure is enough for exit code 1.
    return failures ? 1 : 0;
}
