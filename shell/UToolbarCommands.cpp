/*
 * Links each toolbar command to its bit of the window settings' toolbar flags: triggering sets or
 * clears the bit, and ShowLoadedBits copies the flags into the check marks.
 */
#include "shell/UToolbarCommands.h"

#include <QAction>

TToolbarCommands::TToolbarCommands(TWindowSettings &window, TAppearanceCommands &commands,
                                   QObject *parent)
    : QObject(parent), window_(window), commands_(commands) {
    for (int bit = 0; bit < ToolbarCommandCount; ++bit) {
        connect(commands.ToolbarCommands[bit], &QAction::triggered, this, [this, bit](bool on) {
            const TSmallSet bars = window_.ShowToolbars();
            // Clearing ANDs with the complement of a set holding only this bit; for example, bit 2
            // on flags 0b111 gives 0b011.
            window_.SetShowToolbars(on ? SetWith(bars, bit) : bars & ~SetWith(0, bit));
        });
    }
}

void TToolbarCommands::ShowLoadedBits() {
    for (int bit = 0; bit < ToolbarCommandCount; ++bit)
        commands_.ToolbarCommands[bit]->setChecked(SetContains(window_.ShowToolbars(), bit));
}
