#include "tests/fuzz/FuzzApplication.h"

#include <QCoreApplication>

void StartFuzzApplication() {
    static int argc = 1;
    static char name[] = "tolvan-fuzz";
    static char *argv[] = {name, nullptr};
    // Never destroyed: libFuzzer ends the process with exit(), while workers may still hold it.
    [[maybe_unused]] static const QCoreApplication *application = new QCoreApplication(argc, argv);
}
