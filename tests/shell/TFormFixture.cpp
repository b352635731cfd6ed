/*
 * Implements the window fixture and two helpers for modal windows. The constructor fills the test
 * dictionary; Start points the profiles file and program folder into the temporary folder and
 * waits for the status bar's first text; StartOpen first stores the dictionary as data source.
 * TDialogRejecter and TMessageBoxAnswerer poll every 10 ms for the active modal widget, so they
 * act only while an event loop runs, as inside a modal exec or qWaitFor.
 */
#include "tests/shell/TFormFixture.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

TFormFixture::TFormFixture() {
    dict.AddPair(QStringLiteral("house"), QStringLiteral("dům"));
    dict.AddPair(QStringLiteral("household"), QStringLiteral("domácnost"));
    dict.AddPair(QStringLiteral("door"), QStringLiteral("dveře"));
    dict.CloseConnection();
}

TFormFixture::~TFormFixture() {
    // Stops any running lookup before the window is destroyed.
    if (window) window->Engine().StopSearch();
}

void TFormFixture::StoreSetting(const QString &profile, const QString &key, const QString &value) {
    TProfileStore store(folder.filePath(QStringLiteral("profiles.conf")), profile);
    store.Write(key, value);
    // Syncing writes the value to the file before the window reads it.
    store.Sync();
}

TFormDictionary &TFormFixture::Start(const QString &argument) {
    TFormOptions options;
    options.argument = argument;
    options.profilesFile = folder.filePath(QStringLiteral("profiles.conf"));
    options.programFolder = folder.path();
    options.associateFileType = false;
    options.characterAgent = characterAgent;
    options.keyboardLayouts = keyboardLayoutsFactory;
    window = std::make_unique<TFormDictionary>(options);
    window->show();
    // The first tick runs once the window is visible; the status bar then says how it went.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->StatusPanel().text().isEmpty(); }));
    return *window;
}

TFormDictionary &TFormFixture::StartOpen() {
    // Stored before Start, since the window opens the profile's data source when it starts.
    StoreSetting(QStringLiteral("MyProfile"), QStringLiteral("DataSource"), dict.Path());
    Start();
    EXPECT_TRUE(window->Engine().IsDictionaryOpen());
    return *window;
}

void TFormFixture::WaitForSearch() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->Engine().IsSearching(); }));
}

QAction &TFormFixture::Command(const char *name) {
    auto *action = window->findChild<QAction *>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return *action;
}

QStringList TFormFixture::EnabledOf(const std::vector<const char *> &names) {
    QStringList enabled;
    for (const char *name : names) {
        if (Command(name).isEnabled()) enabled << QLatin1String(name);
    }
    return enabled;
}

// Looks at each found term, then at its translations; EnsureChildren loads them first, and the
// first match wins. A missing text records a non-fatal failure and returns an invalid index.
QModelIndex TFormFixture::TermNode(const QString &text) {
    TResultTreeModel &model = Terms().Model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex term = model.index(row, 0);
        if (model.GetNodeText(term) == text) return term;
        model.EnsureChildren(term);
        for (int child = 0; child < model.rowCount(term); ++child) {
            if (model.GetNodeText(model.index(child, 0, term)) == text)
                return model.index(child, 0, term);
        }
    }
    ADD_FAILURE() << "no node " << text.toStdString();
    return {};
}

TDialogRejecter::TDialogRejecter() {
    // The timer is owned by the rejecter and stops after the first dialog, so it rejects only one.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            seen_ = true;
            poll->stop();
            dialog->reject();
        }
    });
    poll->start(10);
}

TMessageBoxAnswerer::TMessageBoxAnswerer(std::deque<QMessageBox::StandardButton> answers)
    : answers_(std::move(answers)) {
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // With no answers left, boxes are neither clicked nor recorded; a box not yet visible
        // waits for the next tick.
        if (box == nullptr || answers_.empty() || !box->isVisible()) return;
        seen << box->windowTitle() + QStringLiteral(": ") + box->text();
        const QMessageBox::StandardButton answer = answers_.front();
        answers_.pop_front();
        box->button(answer)->click();
    });
    poll->start(10);
}
