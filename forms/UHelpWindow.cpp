/*
 * Builds the help window as a text browser under a row of back, forward and contents buttons. The
 * back and forward buttons follow the browser's history through its availability signals. ShowPage
 * loads a page only when it differs from the one shown, then brings the window forward with the
 * focus in the browser.
 */
#include "forms/UHelpWindow.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "services/UHelpPages.h"
#include "widgets/UPictures.h"

// Qt::Window makes the widget a top-level window even when it has a parent, so the parent owns it
// without it being drawn inside the parent.
THelpWindow::THelpWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Nápověda – Tolvan"));
    setWindowIcon(TToolbarImages::Icon(TToolbarImages::Help));
    resize(560, 480);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setAccessibleName(QStringLiteral("Stránka nápovědy"));
    // Links outside the help go to the desktop's browser, never load here.
    browser_->setOpenExternalLinks(true);

    QToolButton *back =
        MakeButton("HelpBack", QStringLiteral("Zpět"), QStringLiteral("Předchozí stránka"));
    QToolButton *forward =
        MakeButton("HelpForward", QStringLiteral("Vpřed"), QStringLiteral("Další stránka"));
    QToolButton *contents =
        MakeButton("HelpContents", QStringLiteral("Obsah"), QStringLiteral("Obsah nápovědy"));
    // The history is empty at first, so both start disabled; the backwardAvailable and
    // forwardAvailable connections below keep them in step from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    // The contents page is loaded through setSource, so it enters the history like any other page.
    connect(contents, &QToolButton::clicked, this,
            [this] { browser_->setSource(HelpPages::PageFor(HelpPages::Contents)); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    // The platform's standard back and forward key sequences work the buttons as well.
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(contents);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    // Stretch factor 1 gives the browser all the extra height; the button row keeps its natural
    // height.
    layout->addWidget(browser_, 1);
}

QToolButton *THelpWindow::MakeButton(const char *name, const QString &caption,
                                     const QString &hint) {
    // Parented to the window, so it is freed with it; auto-raise keeps it flat until the pointer
    // is over it.
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

void THelpWindow::ShowPage(const QUrl &page) {
    // Skips setSource when the page is already shown, so asking for it again does not load it a
    // second time.
    if (browser_->source() != page) browser_->setSource(page);
    show();
    // show() alone leaves a minimized window minimized; showNormal restores it.
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
    browser_->setFocus();
}
