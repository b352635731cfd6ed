#pragma once
#include <QObject>
#include <memory>

#include "engine/USourceImportThread.h"
#include "forms/USystemImportForm.h"
#include "shell/UMainCommands.h"

class TDictionary;
class TUserInterface;

// The main window's maintenance of the dictionary file: the source import window and the
// compaction. The import holds the write guard for its whole run, so the writing commands,
// these two among them, wait for it; closing the main window meanwhile asks the run to stop.
// Destroy it before the engine: a running import is stopped and waited for.
class TMaintenanceCommands : public QObject {
    Q_OBJECT
public:
    TMaintenanceCommands(TDictionary &engine, TUserInterface &ui, TMainCommands &commands,
                         QWidget *window);
    ~TMaintenanceCommands() override;

    TSourceImportThread &SourceImport() { return import_; }
    TSystemImportForm &ImportForm() { return *importForm_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateSystemImport(bool open);
    void SystemImportExecute();

    TDictionary &engine_;
    TMainCommands &commands_;
    QWidget *window_;
    TSourceImportThread import_;
    // Goes before the import it shows.
    std::unique_ptr<TSystemImportForm> importForm_;
    bool placed_ = false;
};
