/*
 * Applies and changes the caption and data fonts of the main window. Each setter first stores the
 * font in the engine's stored properties. It then converts the font to a QFont and sets it on the
 * widgets that show it; the data setter also emits dataFontApplied. The two ribbon actions ask for
 * a new font through a replaceable dialog function, which by default shows QFontDialog, and apply
 * the result only when the user confirms.
 */
#include "shell/UFontController.h"

#include <QDialog>
#include <QFontDialog>

#include "engine/USettings.h"
#include "widgets/UFontProperties.h"

TFontController::TFontController(TDictionary &engine, QMainWindow &window, TResultPanels &panels,
                                 QLineEdit &editTerm, THistoryPanels &history,
                                 TAppearanceCommands &commands, QObject *parent)
    : QObject(parent),
      engine_(engine),
      window_(window),
      panels_(panels),
      editTerm_(editTerm),
      history_(history),
      dialog_([&window](const QFont &font, const QString &title) -> std::optional<QFont> {
          // getFont returns a font even on cancel, so confirmed alone decides whether a choice was
          // made.
          bool confirmed = false;
          const QFont chosen = QFontDialog::getFont(&confirmed, font, &window, title);
          if (!confirmed) return std::nullopt;
          return chosen;
      }) {
    connect(commands.ChangePopiskyFont, &QAction::triggered, this,
            &TFontController::ChangePopiskyFontExecute);
    connect(commands.ChangeDataFont, &QAction::triggered, this,
            &TFontController::ChangeDataFontExecute);
}

void TFontController::SetCaptionFont(const TFontProperties &font) {
    engine_.Settings().Stored().captionFont = font;
    const QFont caption = FontFromProperties(font);
    // The ribbon, the docks' captions, the history captions and the secondary windows that
    // belong to the window follow its font; the data widgets keep the font set on them.
    window_.setFont(caption);
    // Windows do not take their parent's font by themselves.
    for (QWidget *child : window_.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Only dialogs and main windows are set here, since ordinary child widgets already inherit
        // the window's font.
        if (qobject_cast<QDialog *>(child) || qobject_cast<QMainWindow *>(child))
            child->setFont(caption);
    }
}

void TFontController::SetDataFont(const TFontProperties &font) {
    engine_.Settings().Stored().dataFont = font;
    const QFont data = FontFromProperties(font);
    editTerm_.setFont(data);
    for (TResultTreeView *tree : {&panels_.TermTree(), &panels_.PhraseTree()}) {
        tree->setFont(data);
        // The row height is derived from the font properties, so the tree rows fit the new font.
        tree->SetDefaultNodeHeight(NodeHeightOf(font));
    }
    for (const THistoryKind kind : {THistoryKind::Normal, THistoryKind::Pattern}) {
        for (const TLanguageSide side : {TLanguageSide::Lang1, TLanguageSide::Lang2})
            history_.List(side, kind).setFont(data);
    }
    panels_.InfoWindow().setFont(data);
    // Listeners get the applied data font; the main form passes its family to the speech balloon.
    emit dataFontApplied(data);
}

// Runs the two setters in turn; each writes back the value it was read from, so the stored
// properties stay as they were.
void TFontController::ApplyStoredFonts() {
    const TStoredProperties &stored = engine_.Settings().Stored();
    SetCaptionFont(stored.captionFont);
    SetDataFont(stored.dataFont);
}

void TFontController::ChangePopiskyFontExecute() {
    const auto font = AskFont(engine_.Settings().Stored().captionFont,
                              QStringLiteral("Písmo formulářů a popisků"));
    if (font) SetCaptionFont(*font);
}

void TFontController::ChangeDataFontExecute() {
    const auto font = AskFont(engine_.Settings().Stored().dataFont,
                              QStringLiteral("Písmo dat a výsledků hledání"));
    if (font) SetDataFont(*font);
}

std::optional<TFontProperties> TFontController::AskFont(const TFontProperties &font,
                                                        const QString &title) {
    // The current properties are turned into a QFont to preset the dialog.
    const std::optional<QFont> chosen = dialog_(FontFromProperties(font), title);
    if (!chosen) return std::nullopt;
    // The chosen QFont is turned back into properties with the previous ones passed along; a
    // cancel gives nothing, so no setter runs.
    return PropertiesFromFont(*chosen, font);
}
