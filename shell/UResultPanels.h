#pragma once
#include <QDockWidget>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "engine/ULookup.h"
#include "shell/UResultTreeView.h"

// The docking area of the main window: the term tree and the phrase tree side by side, the
// grammar note below them, each in a dock panel whose caption follows the lookup.
class TResultPanels : public QMainWindow {
    Q_OBJECT
public:
    TResultPanels(TLookup &lookup, QWidget *parent = nullptr);

    TResultTreeView &TermTree() { return *termTree_; }
    TResultTreeView &PhraseTree() { return *phraseTree_; }
    QPlainTextEdit &InfoWindow() { return *infoWindow_; }
    QDockWidget &PanelTerm() { return *dxPanelTerm_; }
    QDockWidget &PanelPhrase() { return *dxPanelPhrase_; }
    QDockWidget &PanelInfo() { return *dxPanelInfo_; }
    // The saved dock layout, with the note panel shown only while there is a note.
    bool RestoreLayout(const QByteArray &layout);
    // The tree the tree commands act on: the term tree when it has the focus.
    TResultTreeView &ActiveTree();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TResultTreeView *MakeTree(TLookup &lookup, TResultTreeModel &model,
                              std::function<QString()> highlightText, const char *name);
    QDockWidget *MakeDock(const char *name, const QString &caption, QWidget *content);
    void ApplyTint(const TTreeTint &tint);
    void ShowGrammarNote(const QString &note);

    TResultTreeView *termTree_;
    TResultTreeView *phraseTree_;
    QPlainTextEdit *infoWindow_;
    QDockWidget *dxPanelTerm_;
    QDockWidget *dxPanelPhrase_;
    QDockWidget *dxPanelInfo_;
    // The note panel's height as the user last left it; 0 before it was first shown.
    int noteHeight_ = 0;
};
