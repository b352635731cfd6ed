#pragma once
#include <QString>
#include <QVector>
#include <compare>
#include <optional>

// A program version such as "8.1.0.0": dotted decimal numbers compared one by one, so that
// "8.10" is newer than "8.9" and "8.1" equals "8.1.0.0".
class TUpdateVersion {
public:
    // Empty when the text is not one to four dotted numbers.
    static std::optional<TUpdateVersion> Parse(const QString &text);
    // The version of the running program, fixed at build time.
    static TUpdateVersion Running();

    QString ToString() const;
    std::strong_ordering operator<=>(const TUpdateVersion &other) const;
    bool operator==(const TUpdateVersion &other) const {
        return (*this <=> other) == std::strong_ordering::equal;
    }

private:
    QVector<quint32> parts_;
};
