/*
 * Wraps Qt's file dialog so the chosen file type gives the text encoding: the two filters stand
 * for the two encodings, and Choice maps the selected filter back to one. The open and save
 * pickers differ only in captions, accept and file mode, and the save dialog's offered name and
 * default suffix.
 */
#include "forms/UTextFileDialog.h"

#include <QFileDialog>

namespace {

// A dialog whose file types are the two encodings, UTF-8 first.
class TTextFileDialog : public QFileDialog {
public:
    TTextFileDialog(QWidget *parent, const QString &folder, const QString &utf8Filter,
                    const QString &windows1250Filter)
        : QFileDialog(parent, QString(), folder), windows1250Filter_(windows1250Filter) {
        // UTF-8 is listed first, so it is the filter selected when the dialog opens.
        setNameFilters({utf8Filter, windows1250Filter});
        // Qt's own dialog, not the desktop's: a portal's window would take the activation away
        // and MinimizeOnDeactivate would hide the program behind it.
        setOption(QFileDialog::DontUseNativeDialog);
    }

    std::optional<TTextFileChoice> Choice() {
        if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return std::nullopt;
        // The comparison is on the full filter text: the Windows-1250 filter gives Windows1250,
        // and any other selection gives Utf8.
        return TTextFileChoice{selectedFiles().constFirst(),
                               selectedNameFilter() == windows1250Filter_
                                   ? TTextEncoding::Windows1250
                                   : TTextEncoding::Utf8};
    }

private:
    // Kept so Choice can recognize which filter was selected.
    QString windows1250Filter_;
};

}  // namespace

std::optional<TTextFileChoice> PickTextFileToOpen(QWidget *parent, const QString &folder) {
    TTextFileDialog dialog(parent, folder, QStringLiteral("Unicode UTF-8 (*.txt)"),
                           QStringLiteral("Windows 1250 (středoevropský) (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return dialog.Choice();
}

std::optional<TTextFileChoice> PickTextFileToSave(QWidget *parent, const QString &folder) {
    TTextFileDialog dialog(parent, folder, QStringLiteral("Text formátu Unicode UTF-8 (*.txt)"),
                           QStringLiteral("Text formátu Windows-1250 (Středoevropský) (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is added when the typed name has none, so "slovnik" is saved as "slovnik.txt".
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("export.txt"));
    return dialog.Choice();
}
