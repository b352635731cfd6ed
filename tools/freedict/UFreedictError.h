#pragma once
#include <QString>
#include <stdexcept>

// A dictd file that is missing, unreadable or not in the format the converter reads. The
// message is the Czech sentence shown to the user as it stands.
class TFreedictError : public std::runtime_error {
public:
    explicit TFreedictError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &Message() const { return message_; }

private:
    QString message_;
};
