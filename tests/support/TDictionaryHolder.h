#pragma once
#include <QProcess>
#include <QString>

#include "engine/UDatabase.h"

// A connection that someone else keeps open on a dictionary, in this process or in a second
// one. It uses the file as the program does, in WAL mode, and has read it, but it never
// checkpoints, so its writes stay in the log until it closes.
class TDictionaryHolder {
public:
    enum class TWhere { ThisProcess, AnotherProcess };

    // Throws std::runtime_error when the file does not open.
    TDictionaryHolder(const QString &path, TWhere where);
    ~TDictionaryHolder() { Close(); }
    TDictionaryHolder(const TDictionaryHolder &) = delete;
    TDictionaryHolder &operator=(const TDictionaryHolder &) = delete;

    // Runs one statement of one line; empty when it ran, the engine's message otherwise.
    QString Execute(const QString &sql);
    void Close();

private:
    QString Answer();

    TWhere where_;
    TConnection connection_;
    QProcess process_;
};
