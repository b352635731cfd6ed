#include "forms/UUserExport.h"

#include "engine/UDictionary.h"
#include "engine/UUserDictionaryExport.h"
#include "engine/UWriteGuard.h"
#include "forms/UDialogFolder.h"

bool ExportUserDictionaryAs(TDictionary &engine, TDialogFolder &folder, TExportSort sort,
                            QWidget *parent, const TTextFilePicker &picker) {
    const std::optional<TTextFileChoice> choice = picker(parent, folder.Folder());
    if (!choice) return false;
    folder.Remember(choice->path);
    // The export lets events run; no other write may close or change the file meanwhile.
    const TWriteHold hold(engine.WriteGuard());
    return ExportUserDictionary(engine.GetConnection(), engine.UserInterface(), choice->path,
                                choice->encoding, sort);
}
