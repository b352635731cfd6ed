#pragma once

// The two texts of a Translation row aliased T, each read in the term table that its
// Reference selects, so a cross-reference shows its own terms. Null when the row is missing.
namespace PairTexts {

inline constexpr const char *Text1Sql =
    "CASE WHEN T.Reference = 2 THEN (SELECT Term FROM Term2 WHERE ID = T.Term1) "
    "ELSE (SELECT Term FROM Term1 WHERE ID = T.Term1) END";
inline constexpr const char *Text2Sql =
    "CASE WHEN T.Reference = 1 THEN (SELECT Term FROM Term1 WHERE ID = T.Term2) "
    "ELSE (SELECT Term FROM Term2 WHERE ID = T.Term2) END";

}  // namespace PairTexts
