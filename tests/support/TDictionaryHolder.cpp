/*
 * Opens a dictionary either over a connection in this process or through a helper process. The
 * helper takes one SQL line on its input and answers with one line: ok, or a message. Constructor
 * steps run only while no failure has come, and the first failure is thrown.
 */
#include "tests/support/TDictionaryHolder.h"

#include <stdexcept>

namespace {

// Bounds each wait for an answer and the wait for the helper to end.
constexpr int AnswerTimeoutMs = 30000;

}  // namespace

TDictionaryHolder::TDictionaryHolder(const QString &path, TWhere where) : where_(where) {
    QString failure;
    if (where_ == TWhere::ThisProcess) {
        connection_.Open(DatabaseUri(path, TOpenMode::ReadWrite));
    } else {
        process_.start(QStringLiteral(TOLVAN_DICTIONARY_HOLDER), {path});
        failure = Answer();
    }
    // The read opens the log: a connection that has not read since the switch to WAL has
    // neither the log nor a lock on the file yet.
    for (const char *sql : {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0",
                            "SELECT count(*) FROM Properties"}) {
        // After a failure the remaining statements are skipped, so the first message is the one
        // thrown.
        if (failure.isEmpty()) failure = Execute(QString::fromLatin1(sql));
    }
    if (!failure.isEmpty()) throw std::runtime_error(failure.toStdString());
}

QString TDictionaryHolder::Execute(const QString &sql) {
    if (where_ == TWhere::ThisProcess) {
        try {
            connection_.Execute(sql);
            return {};
        } catch (const TDatabaseError &error) {
            return error.Message();
        }
    }
    // The helper reads one statement per line, so sql must not span lines.
    process_.write(sql.toUtf8() + '\n');
    return Answer();
}

QString TDictionaryHolder::Answer() {
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(AnswerTimeoutMs)) {
            return QStringLiteral("The holder gave no answer: ") + process_.errorString();
        }
    }
    const QString line = QString::fromUtf8(process_.readLine()).trimmed();
    // Trimming drops the line's newline before the comparison with ok.
    return line == QLatin1String("ok") ? QString() : line;
}

void TDictionaryHolder::Close() {
    connection_.Close();
    if (process_.state() != QProcess::NotRunning) {
        // Closing the helper's input is the only end signal sent, and the wait for it is bounded.
        process_.closeWriteChannel();
        process_.waitForFinished(AnswerTimeoutMs);
    }
}
