/*
 * Parses dotted version texts into up to four numbers, padded with zeros, and orders versions part
 * by part.
 */
#include "services/UUpdateVersion.h"

#include <QStringList>

#include "common/UProgramInfo.h"

namespace {

constexpr int MaxParts = 4;

}  // namespace

std::optional<TUpdateVersion> TUpdateVersion::Parse(const QString &text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > MaxParts) return std::nullopt;
    TUpdateVersion version;
    for (const QString &part : parts) {
        // toUInt alone would take "+1" or " 1".
        if (part.isEmpty() || part.size() > 9) return std::nullopt;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        }
        version.parts_.append(part.toUInt());
    }
    while (version.parts_.size() < MaxParts) version.parts_.append(0);
    return version;
}

TUpdateVersion TUpdateVersion::Running() {
    // The dereference requires the built-in version text to parse.
    return *Parse(ProgramInfo::Version());
}

QString TUpdateVersion::ToString() const {
    QStringList texts;
    for (const quint32 part : parts_) texts.append(QString::number(part));
    return texts.join(QLatin1Char('.'));
}

std::strong_ordering TUpdateVersion::operator<=>(const TUpdateVersion &other) const {
    for (int i = 0; i < MaxParts; ++i) {
        // Missing parts count as 0, which also covers a default-constructed version that has no
        // parts.
        const quint32 mine = i < parts_.size() ? parts_[i] : 0;
        const quint32 theirs = i < other.parts_.size() ? other.parts_[i] : 0;
        if (mine != theirs) return mine <=> theirs;
    }
    return std::strong_ordering::equal;
}
