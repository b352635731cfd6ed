#include <gmock/gmock.h>

#include <QApplication>

// Widget tests need a full application object. They run offscreen unless told otherwise
// (the screenshot run asks for xcb), also when CTest lists them.
int main(int argc, char **argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
