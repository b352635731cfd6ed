// Writes the shipped panel arrangements "horizontal", "vertical" and "minimal" as layout files
// of the main window's result panels into the folder given as the argument.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <cstdio>
#include <functional>

#include "engine/UDictionary.h"
#include "settings/UPanelLayoutFile.h"
#include "settings/UPanelLayoutFolders.h"
#include "shell/UPanelLayoutList.h"
#include "shell/UResultPanels.h"
#include "widgets/UMessageBoxUserInterface.h"

namespace {

// The room the panels have in the main window at its first size.
constexpr QSize PanelsSize(713, 380);

void Vertical(TResultPanels &panels) {
    panels.splitDockWidget(&panels.PanelTerm(), &panels.PanelPhrase(), Qt::Vertical);
    panels.splitDockWidget(&panels.PanelPhrase(), &panels.PanelInfo(), Qt::Vertical);
    panels.resizeDocks({&panels.PanelTerm(), &panels.PanelPhrase()},
                       {PanelsSize.height() / 2, PanelsSize.height() / 2}, Qt::Vertical);
}

void Minimal(TResultPanels &panels) {
    panels.PanelPhrase().hide();
}

bool WriteArrangement(TDictionary &engine, const QString &folder, const QString &name,
                      const std::function<void(TResultPanels &)> &arrange) {
    TResultPanels panels(engine.Lookup());
    panels.resize(PanelsSize);
    panels.show();
    // The trees' places are taken once the panels are shown; the grammar note stays hidden.
    QApplication::processEvents();
    if (arrange) arrange(panels);
    QApplication::processEvents();
    return WritePanelLayoutFile(TPanelLayoutFolders::FileIn(folder, name), panels.saveState());
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tolvan-layouts FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QLabel status;
    TMessageBoxUserInterface ui(nullptr, &status);
    TDictionary engine(ui);
    const std::function<void(TResultPanels &)> arrangements[] = {nullptr, Vertical, Minimal};
    for (int i = 0; i < PanelLayoutNames.size(); ++i) {
        if (!WriteArrangement(engine, folder, PanelLayoutNames[i], arrangements[i])) {
            std::fprintf(stderr, "tolvan-layouts: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
