#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// A font as the property store keeps it: the eight properties of a Windows font description.
struct TFontProperties {
    int color = 0;
    int height = -12;
    int charset = 238;  // Central European
    QString name = QStringLiteral("Candara");
    int orientation = 0;
    int pitch = 0;
    int size = 9;
    int style = 0;

    friend bool operator==(const TFontProperties &, const TFontProperties &) = default;
};

// What the profile's property store keeps for the main window: restored when the window is
// created and saved when it closes, apart from the settings values.
struct TStoredProperties {
    QByteArray mainWindowPlacement;
    // The history lists, newest first.
    QStringList lang1History;
    QStringList lang2History;
    QStringList lang1PatternHistory;
    QStringList lang2PatternHistory;
    TFontProperties dataFont;
    TFontProperties captionFont;
    QString skinName = QStringLiteral("LondonLiquidSky");

    friend bool operator==(const TStoredProperties &, const TStoredProperties &) = default;
};
