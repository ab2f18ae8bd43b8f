#pragma once

#include "platform/appsetup.h"
#include "platform/winrand.h"

#include <QApplication>
#include <QtTest>

// Like QTEST_MAIN, with the game's locale and font set-up applied first.
#define VELKOR_TEST_MAIN(TestObject)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        AppSetup::apply();                                                                         \
        /* Same draws on every run; VELKOR_SEED repeats or varies them. */                        \
        const uint32_t velkorSeed = qEnvironmentVariableIsSet("VELKOR_SEED")                       \
            ? uint32_t(qEnvironmentVariable("VELKOR_SEED").toULong())                              \
            : 20270301u;                                                                           \
        WinRand::fixStartSeed(velkorSeed);                                                         \
        qInfo("Startwert des Zufallsgenerators: %u", velkorSeed);                                  \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
