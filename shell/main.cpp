#include <QFileInfo>
#include <QTimer>

#include "engine/USession.h"
#include "shell/UFormDict.h"
#include "widgets/UGuardedApplication.h"
#include "widgets/UQtTranslation.h"
#include "widgets/UWindowAccessibility.h"

namespace {

// A dictionary file named relative to where the program was started stays found after the
// working directory moves to the program folder.
QString ProgramArgument(const QStringList &arguments) {
    if (arguments.size() < 2) return {};
    const QString &argument = arguments[1];
    const QFileInfo file(argument);
    if (argument.endsWith(QLatin1String(".tvd")) && file.isFile()) return file.absoluteFilePath();
    return argument;
}

}  // namespace

int main(int argc, char *argv[]) {
    TGuardedApplication app(argc, argv);
    InstallQtCzechTranslation(app);
    InstallWindowAccessibility();

    TFormOptions options;
    options.argument = ProgramArgument(QApplication::arguments());
    TFormDictionary window(options);

    // bench/run times the start-up to "dictionary open, window shown": with this set, the
    // program leaves as soon as it gets there.
    if (qEnvironmentVariableIsSet("TOLVAN_QUIT_WHEN_READY")) {
        QObject::connect(&window.Engine().Session(), &TDatabaseSession::openStateChanged, &app,
                         [&app](bool open) {
                             if (open) QTimer::singleShot(0, &app, &QCoreApplication::quit);
                         });
    }

    window.show();
    return QApplication::exec();
}
