#pragma once
#include "engine/UUserDictionarySort.h"
#include "forms/UTextFileDialog.h"

class QWidget;
class TDialogFolder;
class TDictionary;

// The export of the user dictionary: asks for the file and its encoding, starting in the
// dialogs' folder, then writes the pairs in the order given, the user dictionary window's.
// False when the user cancelled or the export failed, which was told.
bool ExportUserDictionaryAs(TDictionary &engine, TDialogFolder &folder, TExportSort sort,
                            QWidget *parent = nullptr,
                            const TTextFilePicker &picker = PickTextFileToSave);
