#pragma once
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The program's pictures, all drawn by the program itself at run time and cached. Use them
// on the main thread only (pixmaps and the caches belong to it); the images used for files
// may be rendered anywhere.

// The main window's small picture list (16 × 16): the flag of language i at position i,
// the picture of subject field f at 8 + f, and the pictures of the commands. Position 24
// is the start picture, so it is also what 8 + 16 shows for the reserve field, which has
// no button; SubjectFieldPosition gives the reserve its own neutral picture instead.
class TToolbarImages {
public:
    enum Position : int {
        FlagCzech = 0,
        FlagEnglish = 1,
        FlagGerman = 2,
        FlagFrench = 3,
        FlagRussian = 4,
        FlagSpanish = 5,
        FlagPolish = 6,
        Blank = 7,

        FieldUser = 8,
        FieldGeneral = 9,
        FieldExtended = 10,
        FieldConversation = 11,
        FieldTechnical = 12,
        FieldMechanical = 13,
        FieldBuilding = 14,
        FieldElectrical = 15,
        FieldLegal = 16,
        FieldMedical = 17,
        FieldScience = 18,
        FieldHumanities = 19,
        FieldSpecial = 20,
        FieldMilitary = 21,
        FieldAmerican = 22,
        FieldCorrespondence = 23,

        Start = 24,
        OpenFile = 25,
        StartPattern = 26,
        Quit = 27,
        Sort = 28,
        WordRootLeft = 29,
        WordRootRight = 30,
        Autostart = 31,
        SearchKindBeginning = 32,
        SearchKindPattern = 33,
        SearchKindEntire = 34,
        Direction1 = 35,
        Direction2 = 36,
        ExpandAll = 37,
        CollapseAll = 38,
        AlwaysOnTop = 39,
        Diagnostics = 40,
        FindSelected = 41,
        Settings = 42,
        MinimizeOnDeactivate = 43,
        FieldReserve = 44,
        UserDictionary = 45,
        NewRecord = 46,
        EditRecord = 47,
        DeleteRecord = 48,
        ImportText = 49,
        ExportText = 50,
        Refresh = 51,
        Help = 52,
        ClipboardCapture = 53,
        ClipboardOutput = 54,

        Stop = 56,
        History = 57,
        SaveSettings = 58,
        Speech = 59,
        Font = 60,
        LayoutHorizontal = 61,
        LayoutVertical = 62,
        LayoutMinimal = 63,
        Toolbars = 64,
        DatabaseProperties = 65,
        About = 66,
        Web = 67,
        OnScreenKeyboard = 68,
        ControlPanel = 69,
        Update = 70,
        DatabaseImport = 71,
        Compact = 72,
        Count = 73
    };
    enum LargePosition : int { LargeStart = 1, LargeStop = 2, LargeFont = 3 };
    static constexpr int Size = 16;
    static constexpr int LargeSize = 32;

    // Positions with no drawing and those outside the list give a transparent picture.
    static QPixmap Pixmap(int position);
    static QIcon Icon(int position);
    static QPixmap LargePixmap(int position);
    static QIcon LargeIcon(int position);

    // The flag of a language identifier; the empty languages 7 and 8 give Blank.
    static int FlagPosition(int language);
    // The picture of a subject field: 8 + f for fields 0–15, FieldReserve for the reserve
    // field 16 and for unknown fields.
    static int SubjectFieldPosition(int field);
};

// Pictures of the language pairs (32 × 32) at position 2 × pair + direction: the two flags
// overlapped diagonally, the language the lookup starts from in front. Pair n joins
// language n + 1 with Czech; pairs 0–5 exist, any other position gives a neutral picture.
class TLangCombImages {
public:
    static constexpr int Size = 32;
    static constexpr int PairCount = 6;

    static QIcon Icon(int position);
    static QPixmap Pixmap(int position);
};

// The program's own icon (a book with a "T") and the icon of its dictionary files.
class TApplicationImages {
public:
    static QIcon ApplicationIcon();
    static QImage ApplicationImage(int size);
    static QImage DictionaryFileImage(int size);
};
