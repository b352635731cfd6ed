#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

#include "settings/UPanelLayoutFolders.h"
#include "shell/UAppearanceCommands.h"
#include "shell/UResultPanels.h"

// The shipped panel arrangements by their place in the list "Rozložení".
inline const QStringList PanelLayoutNames = {QStringLiteral("horizontal"),
                                             QStringLiteral("vertical"), QStringLiteral("minimal")};

// The list "Rozložení": choosing an entry arranges the result panels as the layout file of the
// same name says (the user's own first, else the shipped one). A missing or damaged file changes
// nothing; the choice is not stored.
class TPanelLayoutList : public QObject {
    Q_OBJECT
public:
    TPanelLayoutList(TResultPanels &panels, TAppearanceCommands &commands,
                     const TPanelLayoutFolders &folders, QObject *parent = nullptr);

    // False when the file is missing or its layout does not fit the panels.
    bool LoadLayout(int index);

private:
    TResultPanels &panels_;
    TPanelLayoutFolders folders_;
};
