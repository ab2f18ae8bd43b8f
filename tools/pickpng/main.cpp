// Writes an 8-bit indexed PNG pick image from a shape list (see PickImage).
// usage: velkor_pickpng <shapes.txt> <out.png>

#include "platform/pickimage.h"
#include "platform/textio.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    // Must be set before the application object is created, which picks the platform plugin; it
    // lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: velkor_pickpng <shapes.txt> <out.png>\n");
        return 2;
    }
    QString text;
    if (!TextIO::readUtf8(QString::fromLocal8Bit(argv[1]), &text)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString error;
    // A null image signals failure, with the reason in error.
    const QImage img = PickImage::fromShapes(text, &error);
    if (img.isNull()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(error));
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    // QImage::save doesn't create folders, so the target folder has to exist first.
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!img.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
