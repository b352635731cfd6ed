#pragma once
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QObject>
#include <array>

// The bar flags that have a command, by bit.
inline constexpr int ToolbarCommandCount = 6;

// The main window's appearance commands and controls: the two font commands under "Změnit
// písmo", the list of panel arrangements and the check commands of the bar flags. Only the
// commands; the controllers give them their behaviour and the ribbon shows them.
class TAppearanceCommands : public QObject {
    Q_OBJECT
public:
    explicit TAppearanceCommands(QWidget *window);

    // Opens FontMenu.
    QAction *ChangeFont;
    QMenu *FontMenu;
    QAction *ChangePopiskyFont;
    QAction *ChangeDataFont;
    // "Rozložení" with its list; the entries' order is that of the layout files.
    QWidget *PanelLayoutRow;
    QComboBox *PanelLayoutBox;
    // Opens ToolbarMenu.
    QAction *ShowToolbarsMenu;
    QMenu *ToolbarMenu;
    // ShowStatusBar..ShowDictionariesToolbar, at the index of their bit.
    std::array<QAction *, ToolbarCommandCount> ToolbarCommands;
    QAction *ShowCompareToolbar;

private:
    QAction *Make(const char *name, const QString &caption, const QString &hint = {});

    QWidget *window_;
};
