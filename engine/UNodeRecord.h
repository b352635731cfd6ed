#pragma once
#include <QString>
#include <cstdint>

#include "engine/ULanguageSide.h"

// What a result tree node stores; its text is read from the term tables when it is shown.
struct TNodeRecord {
    // In Term1 or Term2, by the side.
    std::int32_t termId = 0;
    TLanguageSide side = TLanguageSide::Lang1;
    // Made from a cross-reference row (Reference 1 or 2).
    bool crossReference = false;
    // Profession of the Translation row that made the node; 0 on top-level nodes.
    std::int32_t subjectField = 0;
    // ID of that row; -1 on top-level nodes.
    std::int32_t translationId = -1;
    // The article column of that row, at most 2 characters; empty on top-level nodes.
    QString article;
    QString comment;
};
