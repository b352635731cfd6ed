#pragma once
#include <QFont>
#include <QLineEdit>
#include <QMainWindow>
#include <QObject>
#include <functional>
#include <optional>

#include "engine/UDictionary.h"
#include "engine/UStoredProperties.h"
#include "shell/UAppearanceCommands.h"
#include "shell/UHistoryPanels.h"
#include "shell/UResultPanels.h"

// The main window's two fonts: the caption font of the window, its ribbon and its panel
// captions, and the data font of the search box, the result trees, the history lists and the
// grammar note. The engine keeps each as its own copy in the stored properties; the record
// editor, the user dictionary window and the speech balloon read them from there when shown.
// Every font dialog goes through the dialog seam.
class TFontController : public QObject {
    Q_OBJECT
public:
    // Shows a font dialog preset with the font; nothing when the user cancels.
    using TFontDialog =
        std::function<std::optional<QFont>(const QFont &font, const QString &title)>;

    TFontController(TDictionary &engine, QMainWindow &window, TResultPanels &panels,
                    QLineEdit &editTerm, THistoryPanels &history, TAppearanceCommands &commands,
                    QObject *parent = nullptr);

    void SetFontDialog(TFontDialog dialog) { dialog_ = std::move(dialog); }
    void SetCaptionFont(const TFontProperties &font);
    void SetDataFont(const TFontProperties &font);
    // Both fonts as the stored properties hold them.
    void ApplyStoredFonts();

signals:
    void dataFontApplied(const QFont &font);

private:
    void ChangePopiskyFontExecute();
    void ChangeDataFontExecute();
    std::optional<TFontProperties> AskFont(const TFontProperties &font, const QString &title);

    TDictionary &engine_;
    QMainWindow &window_;
    TResultPanels &panels_;
    QLineEdit &editTerm_;
    THistoryPanels &history_;
    TFontDialog dialog_;
};
