/*
 * Routes text from drops on the docking area and the ribbon, and from typing in the term and
 * phrase trees, into the search controller, so each source replaces the search box's text. The
 * drop targets are children of the widgets they watch, so this constructor keeps no pointers to
 * them.
 */
#include "shell/USearchTextSources.h"

#include <QLineEdit>

#include "shell/UResultPanels.h"
#include "shell/USearchController.h"
#include "shell/UTextDropTarget.h"
#include "shell/UTreeTypingRedirect.h"

TSearchTextSources::TSearchTextSources(TSearchController &search, QLineEdit &editTerm,
                                       TResultPanels &panels, QWidget &ribbon)
    : QObject(&panels) {
    // A drop on the box itself replaces its text like a drop beside it, instead of inserting.
    editTerm.setAcceptDrops(false);
    const auto dropped = [&search](const QString &text) { search.ReplaceSearchText(text); };
    new TTextDropTarget(panels, dropped);
    new TTextDropTarget(ribbon, dropped);

    // Focus comes first because EditTermEnter selects the whole text; putting the cursor after the
    // new text's last character clears that selection, so further typing appends instead of
    // overwriting.
    const auto typed = [&search, &editTerm](const QString &text) {
        search.EditTermEnter();
        search.ReplaceSearchText(text);
        editTerm.setCursorPosition(static_cast<int>(text.size()));
    };
    new TTreeTypingRedirect(panels.TermTree(), typed);
    new TTreeTypingRedirect(panels.PhraseTree(), typed);
}
