#include "widgets/UGuardedApplication.h"

#include <QDebug>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QThread>
#include <exception>

#include "engine/UDatabaseError.h"
#include "engine/UFileError.h"
#include "widgets/UMessageBox.h"
#include "widgets/UProgramTitle.h"

TGuardedApplication::TGuardedApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject *receiver, QEvent *event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        Report(std::current_exception());
    }
    return false;
}

void TGuardedApplication::Report(const std::exception_ptr &failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const TDatabaseError &error) {
        Report(error.Message());
    } catch (const TFileError &error) {
        Report(error.Message());
    } catch (const std::exception &error) {
        Report(QString::fromUtf8(error.what()));
    } catch (...) {
        Report(QStringLiteral("Neznámá chyba."));
    }
}

void RunGuarded(const std::function<void()> &call) {
    auto *application = dynamic_cast<TGuardedApplication *>(QCoreApplication::instance());
    if (application == nullptr) return call();
    try {
        call();
    } catch (...) {
        application->Report(std::current_exception());
    }
}

void TGuardedApplication::Report(const QString &message) {
    // Events of other threads pass through notify too, but a box belongs to the main thread.
    // The box's own event loop passes through notify: an error raised while it is up goes to
    // the log, so that a failing timer cannot stack box upon box.
    if (QThread::currentThread() != thread() || reporting_) {
        qWarning().noquote() << message;
        return;
    }
    const QScopedValueRollback reporting(reporting_, true);
    ShowMessageBox(activeWindow(), QMessageBox::Critical, ProgramTitle, message);
}
