// The tests of one folder are one executable (tests_<folder>, e.g.
// tests_purchasing). A test file's QTEST_MAIN / QTEST_GUILESS_MAIN registers
// its class under the file's name instead of defining main(), with the same
// body: the application object, the source path, QTest::qExec. The folder's
// main() runs the one class named first on its command line, so each test
// still runs in a process of its own:
//
//   build/tests/tests_purchasing tst_receipts [QtTest options]
//
// This header is part of the tests' precompiled header, after QtTest.
#pragma once

#include <QtTest>

namespace TestClasses {
using Main = int (*)(int argc, char *argv[]);
// Registers the class of the test file `file` under its base name.
bool Register(const char *file, Main main);
} // namespace TestClasses

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...) \
    static int TestClassMain(int argc, char *argv[]) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        __VA_ARGS__ \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    } \
    [[maybe_unused]] static const bool TestClassRegistered = TestClasses::Register(__FILE__, TestClassMain);
