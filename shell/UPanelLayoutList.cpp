#include "shell/UPanelLayoutList.h"

#include <QComboBox>
#include <QDir>

#include "settings/UPanelLayoutFile.h"

TPanelLayoutList::TPanelLayoutList(TResultPanels &panels, TAppearanceCommands &commands,
                                   const QString &programFolder, QObject *parent)
    : QObject(parent), panels_(panels), programFolder_(programFolder) {
    connect(commands.PanelLayoutBox, &QComboBox::activated, this,
            [this](int index) { LoadLayout(index); });
}

QString TPanelLayoutList::LayoutFilePath(const QString &folder, const QString &name) {
    return QDir(folder).filePath(name + QStringLiteral(".ini"));
}

bool TPanelLayoutList::LoadLayout(int index) {
    if (index < 0 || index >= PanelLayoutNames.size()) return false;
    const QByteArray layout =
        ReadPanelLayoutFile(LayoutFilePath(programFolder_, PanelLayoutNames[index]));
    return !layout.isEmpty() && panels_.RestoreLayout(layout);
}
