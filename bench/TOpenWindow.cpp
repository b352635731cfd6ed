#include "bench/TOpenWindow.h"

#include "engine/USearchWorker.h"

namespace {

// The first tick runs once the window is shown; even the 2,000,000-term file opens in far less.
constexpr int OpenTimeoutMs = 30000;

}  // namespace

TOpenWindow::TOpenWindow(const QString &dictionaryPath) {
    TFormOptions options;
    options.argument = dictionaryPath;
    options.profilesFile = profileFolder_.filePath(QStringLiteral("profiles.conf"));
    // Not the file types of whoever runs the benchmarks.
    options.associateFileType = false;
    window_ = std::make_unique<TFormDictionary>(options);
    window_->show();
    window_->activateWindow();
    // The status bar says how the first tick's opening went.
    ProcessEventsUntil([this] { return !window_->StatusPanel().text().isEmpty(); }, OpenTimeoutMs);
}

TOpenWindow::~TOpenWindow() {
    window_.reset();
    QDir::setCurrent(workingFolder_);
}

bool TOpenWindow::IsOpen() {
    return window_->isVisible() && window_->Engine().IsDictionaryOpen();
}
