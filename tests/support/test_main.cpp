#include <gmock/gmock.h>

#include <QCoreApplication>

// Engine code announces state by Qt signals and some of it processes events, so every test
// runs inside an application object.
int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
