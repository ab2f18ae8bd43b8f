/*
 * Starts Qt, applies the program's setup and shows one centred label until the event loop ends.
 */
#include "platform/appsetup.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    AppSetup::apply();
    QLabel label(QStringLiteral("Der Velkor 4"));
    label.resize(640, 480);
    label.setAlignment(Qt::AlignCenter);
    label.show();
    return app.exec();
}
