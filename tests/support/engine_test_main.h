#pragma once

// The entry of a test that starts the web engine: the application object is
// made as the program makes it, with nothing set for the engine before it.

#include <QApplication>
#include <QtTest>

#define TOVELIN_ENGINE_TEST_MAIN(TestObject)                                                                 \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        QApplication application(argc, argv);                                                                \
        TestObject test;                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
