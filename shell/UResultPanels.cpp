#include "shell/UResultPanels.h"

#include <QEvent>
#include <QTabBar>
#include <QTimer>

#include "shell/UDockButtons.h"
#include "widgets/UPictures.h"

namespace {

// A grammar note is a line or two: the trees get the height.
class TInfoMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), 70}; }
};

}  // namespace

TResultPanels::TResultPanels(TLookup &lookup, QWidget *parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("dxMainDockSite"));
    setWindowFlags(Qt::Widget);
    setDockNestingEnabled(true);
    setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);

    termTree_ = MakeTree(
        lookup, lookup.TermTree(), [&lookup] { return lookup.EffectiveSearchText(); },
        "VirtualStringTreeTerm");
    phraseTree_ = MakeTree(
        lookup, lookup.PhraseTree(), [&lookup] { return lookup.PhraseHighlightText(); },
        "VirtualStringTreeKeyword");
    infoWindow_ = new TInfoMemo(this);
    infoWindow_->setObjectName(QStringLiteral("InfoWindow"));
    infoWindow_->setReadOnly(true);

    dxPanelTerm_ = MakeDock("dxPanelTerm", lookup.TermCaption(), termTree_);
    dxPanelPhrase_ = MakeDock("dxPanelPhrase", lookup.PhraseCaption(), phraseTree_);
    dxPanelInfo_ = MakeDock("dxPanelInfo", QStringLiteral("Info"), infoWindow_);
    installEventFilter(this);
    dxPanelInfo_->installEventFilter(this);
    // One area holds all three, so the window's room is shared between them: the trees side
    // by side, the note below both.
    addDockWidget(Qt::TopDockWidgetArea, dxPanelTerm_);
    splitDockWidget(dxPanelTerm_, dxPanelInfo_, Qt::Vertical);
    splitDockWidget(dxPanelTerm_, dxPanelPhrase_, Qt::Horizontal);
    ShowGrammarNote(QString());

    connect(&lookup, &TLookup::captionsChanged, this, [this, &lookup] {
        dxPanelTerm_->setWindowTitle(lookup.TermCaption());
        dxPanelPhrase_->setWindowTitle(lookup.PhraseCaption());
    });
    connect(&lookup.Grammar(), &TGrammarInfo::textChanged, this, &TResultPanels::ShowGrammarNote);
    connect(&lookup, &TLookup::termTintChanged, this, &TResultPanels::ApplyTint);
}

bool TResultPanels::eventFilter(QObject *watched, QEvent *event) {
    // Panels put onto one another get a tab bar of the dock site's own making.
    if (watched == this && event->type() == QEvent::ChildPolished) {
        auto *tabs = qobject_cast<QTabBar *>(static_cast<QChildEvent *>(event)->child());
        if (tabs && tabs->accessibleName().isEmpty())
            tabs->setAccessibleName(QStringLiteral("Panely"));
    }
    // The note keeps a fixed height, so that the room a window's resize gains or loses is the
    // trees'. Only a drag of the separators, which starts and ends on this window, changes it.
    if (watched == this && event->type() == QEvent::MouseButtonPress) {
        dxPanelInfo_->setMinimumHeight(0);
        dxPanelInfo_->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    const bool dragEnded = watched == this && event->type() == QEvent::MouseButtonRelease;
    const bool firstShown =
        watched == dxPanelInfo_ && event->type() == QEvent::Show && noteHeight_ == 0;
    if (dragEnded || firstShown) {
        // Once the layout has given the panel its height.
        QTimer::singleShot(0, this, [this] {
            if (!dxPanelInfo_->isVisible()) return;
            noteHeight_ = dxPanelInfo_->height();
            dxPanelInfo_->setFixedHeight(noteHeight_);
        });
    }
    return false;
}

void TResultPanels::ShowGrammarNote(const QString &note) {
    infoWindow_->setPlainText(note);
    // An empty panel gives its room back to the trees; shown again, it has its old height.
    dxPanelInfo_->setVisible(!note.isEmpty());
}

bool TResultPanels::RestoreLayout(const QByteArray &layout) {
    const bool restored = restoreState(layout);
    // A saved layout knows nothing of the note shown now.
    ShowGrammarNote(infoWindow_->toPlainText());
    return restored;
}

TResultTreeView &TResultPanels::ActiveTree() {
    return termTree_->hasFocus() ? *termTree_ : *phraseTree_;
}

TResultTreeView *TResultPanels::MakeTree(TLookup &lookup, TResultTreeModel &model,
                                         std::function<QString()> highlightText, const char *name) {
    TResultTreeViewContext context{[&lookup] { return SearchedSide(lookup.Request().direction); },
                                   std::move(highlightText),
                                   [](int index) { return TToolbarImages::Pixmap(index); },
                                   [&lookup] { return lookup.Request().ignoreDiacritics; }};
    auto *tree = new TResultTreeView(model, lookup.Refresh(model), std::move(context), this);
    tree->setObjectName(QLatin1String(name));
    return tree;
}

QDockWidget *TResultPanels::MakeDock(const char *name, const QString &caption, QWidget *content) {
    auto *dock = new QDockWidget(caption, this);
    dock->setObjectName(QLatin1String(name));
    dock->setWidget(content);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The tree shows no caption of its own: a screen reader reads the panel's.
    const auto nameAfterCaption = [dock] {
        dock->widget()->setAccessibleName(dock->windowTitle());
    };
    nameAfterCaption();
    MakeDockButtonsAccessible(*dock);
    connect(dock, &QDockWidget::windowTitleChanged, dock, nameAfterCaption);
    return dock;
}

void TResultPanels::ApplyTint(const TTreeTint &tint) {
    // Only the roles set here stay when the skin changes; the window's tint sets none.
    QPalette palette;
    if (!tint.windowColour) {
        const QColor colour(tint.red, tint.green, tint.blue);
        palette.setColor(QPalette::Base, colour);
        // Any skin's text may be lost on the user's colour: the text takes the other extreme.
        const bool dark = colour.lightnessF() < 0.5;
        palette.setColor(QPalette::Text, dark ? Qt::white : Qt::black);
        palette.setColor(QPalette::Link, dark ? QColor(Qt::white) : QColor(0x00, 0x00, 0x80));
    }
    termTree_->setPalette(palette);
}
