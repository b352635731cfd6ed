/*
 * Reads and writes the main window's property store through TProfileStore::ReadProperty and
 * WriteProperty, naming each property by a fixed string. Tables of pointers to members pair each
 * name with a field of TStoredProperties or TFontProperties, so reading and writing walk the same
 * tables and stay in step. Reading changes only fields whose property was saved, while writing
 * stores every field; WriteStoredProperties reuses WriteHistoryLists for the four lists.
 */
#include "settings/UPropertyStore.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {

const QString PlacementName = QStringLiteral("FormDictionary.Placement");
const QString SkinName = QStringLiteral("SkinController.SkinName");

// The four history lists by the names of their list boxes.
std::vector<std::pair<QString, QStringList TStoredProperties::*>> HistoryLists() {
    // Each call builds a new vector; the member pointers let one loop read or write any of the
    // four QStringList fields.
    return {{QStringLiteral("Lang1HistoryListBox.Items"), &TStoredProperties::lang1History},
            {QStringLiteral("Lang2HistoryListBox.Items"), &TStoredProperties::lang2History},
            {QStringLiteral("Lang1PatternHistory.Items"), &TStoredProperties::lang1PatternHistory},
            {QStringLiteral("Lang2PatternHistory.Items"), &TStoredProperties::lang2PatternHistory}};
}

// The two fonts by the names of their sample controls.
std::vector<std::pair<QString, TFontProperties TStoredProperties::*>> Fonts() {
    // Each prefix ends with ".", so a font field's property name is the prefix plus the field
    // name, for example "ctSampleDataFont.Font.Size".
    return {{QStringLiteral("ctSampleDataFont.Font."), &TStoredProperties::dataFont},
            {QStringLiteral("ctSampleCaptionFont.Font."), &TStoredProperties::captionFont}};
}

// The seven integer fields of a font; the name is handled apart because it is text.
std::vector<std::pair<QString, int TFontProperties::*>> FontNumbers() {
    return {{QStringLiteral("Color"), &TFontProperties::color},
            {QStringLiteral("Height"), &TFontProperties::height},
            {QStringLiteral("Charset"), &TFontProperties::charset},
            {QStringLiteral("Orientation"), &TFontProperties::orientation},
            {QStringLiteral("Pitch"), &TFontProperties::pitch},
            {QStringLiteral("Size"), &TFontProperties::size},
            {QStringLiteral("Style"), &TFontProperties::style}};
}

const QString FontName = QStringLiteral("Name");

void ReadFont(const TProfileStore &store, const QString &prefix, TFontProperties &font) {
    for (const auto &[name, field] : FontNumbers()) {
        bool ok = false;
        // A missing property becomes an invalid QVariant whose toInt fails, so the field keeps its
        // value; a saved value that does not convert to an integer is skipped in the same way.
        const int value = store.ReadProperty(prefix + name).value_or(QVariant()).toInt(&ok);
        if (ok) font.*field = value;
    }
    if (const auto name = store.ReadProperty(prefix + FontName)) font.name = name->toString();
}

void WriteFont(TProfileStore &store, const QString &prefix, const TFontProperties &font) {
    // All seven numbers and the name are written, whatever their values, so a font is stored
    // whole.
    for (const auto &[name, field] : FontNumbers()) store.WriteProperty(prefix + name, font.*field);
    store.WriteProperty(prefix + FontName, font.name);
}

}  // namespace

void ReadStoredProperties(const TProfileStore &store, TStoredProperties &properties) {
    // Without a saved placement, mainWindowPlacement is left untouched.
    if (const auto placement = store.ReadProperty(PlacementName)) {
        properties.mainWindowPlacement = placement->toByteArray();
    }
    for (const auto &[name, list] : HistoryLists()) {
        if (const auto items = store.ReadProperty(name)) properties.*list = items->toStringList();
    }
    for (const auto &[prefix, font] : Fonts()) ReadFont(store, prefix, properties.*font);
    if (const auto skin = store.ReadProperty(SkinName)) properties.skinName = skin->toString();
}

void WriteStoredProperties(TProfileStore &store, const TStoredProperties &properties) {
    store.WriteProperty(PlacementName, properties.mainWindowPlacement);
    // The lists go through the same function as the frequent history saves, so both paths store
    // them under the same names.
    WriteHistoryLists(store, properties);
    for (const auto &[prefix, font] : Fonts()) WriteFont(store, prefix, properties.*font);
    store.WriteProperty(SkinName, properties.skinName);
}

void WriteHistoryLists(TProfileStore &store, const TStoredProperties &properties) {
    for (const auto &[name, list] : HistoryLists()) store.WriteProperty(name, properties.*list);
}
