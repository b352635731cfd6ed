#pragma once
#include <QString>
#include <stdexcept>

// A text file that could not be read or written, with the whole Czech sentence to show.
class TFileError : public std::runtime_error {
public:
    explicit TFileError(const QString &message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString &Message() const { return message_; }

private:
    QString message_;
};
