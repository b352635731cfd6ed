#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include "engine/UDictionary.h"
#include "shell/UMessageBoxUserInterface.h"

// A plain window that opens the dictionary named on the command line and says whether it is
// open; the full main window replaces it.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tolvan 2009"));

    QMainWindow window;
    auto *label = new QLabel(&window);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    window.setCentralWidget(label);
    window.resize(640, 400);

    TMessageBoxUserInterface ui(&window, window.statusBar());
    TDictionary dictionary(ui);
    QObject::connect(&dictionary.Languages(), &TLanguagePair::windowCaptionChanged, &window,
                     &QMainWindow::setWindowTitle);
    QObject::connect(&dictionary.Session(), &TDatabaseSession::openStateChanged, label,
                     [&](bool open) {
                         label->setText(open ? QStringLiteral("Otevřený slovník: %1\n%2")
                                                   .arg(dictionary.OriginalDatabaseName(),
                                                        dictionary.Session().DataSource())
                                             : QStringLiteral("Žádný slovník není otevřen."));
                     });

    // bench/run times the start-up to "dictionary open, window shown": with this set, the
    // program leaves as soon as it gets there.
    if (qEnvironmentVariableIsSet("TOLVAN_QUIT_WHEN_READY")) {
        QObject::connect(&dictionary.Session(), &TDatabaseSession::openStateChanged, &app,
                         [&app](bool open) {
                             if (open) QTimer::singleShot(0, &app, &QCoreApplication::quit);
                         });
    }

    window.setWindowTitle(dictionary.ApplicationTitle());
    window.show();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) dictionary.SetDataSource(QFileInfo(args[1]).absoluteFilePath());
    dictionary.OpenDictionary(args.size() <= 1);
    return QApplication::exec();
}
