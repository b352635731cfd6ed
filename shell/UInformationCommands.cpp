/*
 * Ties the information commands to their actions: the database properties and about boxes open
 * over the main window, and the web, on-screen keyboard and control program commands pass to
 * TOutsidePrograms.
 */
#include "shell/UInformationCommands.h"

#include "common/UProgramInfo.h"
#include "forms/UAboutBox.h"
#include "forms/UDatabasePropertiesBox.h"
#include "shell/UMainCommands.h"
#include "widgets/UGuardedApplication.h"

TInformationCommands::TInformationCommands(TDictionary &engine, TMainCommands &commands,
                                           QWidget &window, TOutsidePrograms programs,
                                           QObject *parent)
    : QObject(parent), window_(window), programs_(std::move(programs)) {
    OnCommand(commands.ShowDatabaseProperties, this,
              [this, &engine] { ShowDatabaseProperties(&window_, engine); });
    OnCommand(commands.AboutApplication, this, [this] { AboutApplicationExecute(); });
    // programs_ is read only when a command fires, so SetOutsidePrograms takes effect for every
    // later command.
    OnCommand(commands.ApplicationOnTheWeb, this,
              [this] { programs_.OpenWithDesktop(QLatin1String(ProgramInfo::HomePage)); });
    OnCommand(commands.RunOsk, this, [this] { programs_.RunOnScreenKeyboard(); });
    OnCommand(commands.RunControlPanel, this, [this] { programs_.RunControlProgram(); });
}

void TInformationCommands::AboutApplicationExecute() {
    TAboutBox box(&window_);
    box.exec();
}
