#pragma once
#include <QString>
#include <stdexcept>

// A refusal or failure of the database engine, carrying the engine's own message text,
// which the session and the writers show to the user inside their own sentences.
class TDatabaseError : public std::runtime_error {
public:
    TDatabaseError(int code, const QString &message)
        : std::runtime_error(message.toStdString()), code_(code), message_(message) {}

    int Code() const { return code_; }
    const QString &Message() const { return message_; }
    // A write refused because the row would repeat a unique key.
    bool IsDuplicate() const;

private:
    int code_;
    QString message_;
};
