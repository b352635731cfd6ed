#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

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

    window.setWindowTitle(dictionary.ApplicationTitle());
    window.show();
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) dictionary.SetDataSource(QFileInfo(args[1]).absoluteFilePath());
    dictionary.OpenDictionary(args.size() <= 1);
    return QApplication::exec();
}
