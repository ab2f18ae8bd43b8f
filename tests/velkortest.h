#pragma once

#include "platform/appsetup.h"

#include <QApplication>
#include <QtTest>

// Like QTEST_MAIN, with the game's locale and font set-up applied first.
#define VELKOR_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        AppSetup::apply();                                                                         \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
