#pragma once
#include <QString>

// What the program tells about itself: its version from the build and where its makers are.
namespace ProgramInfo {

// Four numbers joined by dots, "8.1.0.0".
QString Version();

inline constexpr char Description[] =
    "Profesionální oboustranné překladové slovníky (angličtina, němčina, francouzština, "
    "ruština, španělština). Největší databáze odborných výrazů!";
inline constexpr char MakerLine[] = "Tolvan pro Linux, svobodný překladový slovník";
inline constexpr char MakerEmail[] = "tolvan@example.org";
inline constexpr char HomePage[] = "https://tolvan.example.org/";

}  // namespace ProgramInfo
