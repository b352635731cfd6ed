/*
 * Loads one of the named panel layouts into the result panels when the user picks it in the layout
 * box.
 */
#include "shell/UPanelLayoutList.h"

#include <QComboBox>

#include "settings/UPanelLayoutFile.h"

TPanelLayoutList::TPanelLayoutList(TResultPanels &panels, TAppearanceCommands &commands,
                                   const TPanelLayoutFolders &folders, QObject *parent)
    : QObject(parent), panels_(panels), folders_(folders) {
    connect(commands.PanelLayoutBox, &QComboBox::activated, this,
            [this](int index) { LoadLayout(index); });
}

bool TPanelLayoutList::LoadLayout(int index) {
    // An index outside PanelLayoutNames, such as -1, loads nothing.
    if (index < 0 || index >= PanelLayoutNames.size()) return false;
    const QByteArray layout = ReadPanelLayoutFile(folders_.FileToRead(PanelLayoutNames[index]));
    // An empty read counts as missing, and restoring is then skipped.
    return !layout.isEmpty() && panels_.RestoreLayout(layout);
}
