#include <gmock/gmock.h>

#include <QApplication>

#ifdef TOLVAN_GUARDED_APPLICATION
#include "widgets/UGuardedApplication.h"
using TTestApplication = TGuardedApplication;
#else
// An exception that escapes a handler ends the run at once instead of waiting in an error
// box that nobody closes.
using TTestApplication = QApplication;
#endif

// Widget tests need a full application object. They run offscreen unless told otherwise
// (the screenshot run asks for xcb), also when CTest lists them.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TTestApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
