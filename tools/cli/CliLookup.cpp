/*
 * Implements lookup. It sets search options on a dictionary opened read-only and runs a search as
 * the program does. It waits on the event loop until the search ends, then prints both result
 * trees, terms and phrases, as indented text or as streamed JSON. Tint changes and diagnostic
 * lines emitted during the search are collected on the side. Diagnostics go to stderr in text mode
 * and into the JSON otherwise, and any diagnostic makes the exit code 3.
 */
#include <QStringList>
#include <array>
#include <vector>

#include "engine/ULookup.h"
#include "engine/USettings.h"
#include "tools/cli/CliCommands.h"
#include "tools/cli/CliCommon.h"
#include "tools/cli/CliJsonWriter.h"

namespace {

// Declared ahead because it and WriteNode call each other to walk the tree depth first.
void WriteNodes(TJsonWriter &json, const TResultTreeModel &tree, const QModelIndex &parent);

// Writes one node's record fields, then its children as a nested array, so each object holds its
// whole subtree.
void WriteNode(TJsonWriter &json, const TResultTreeModel &tree, const QModelIndex &node) {
    const TNodeRecord &record = *tree.NodeRecord(node);
    json.BeginObject();
    json.Key(QStringLiteral("text"));
    json.String(tree.GetNodeText(node));
    json.Key(QStringLiteral("termId"));
    json.Number(record.termId);
    json.Key(QStringLiteral("side"));
    // The side is written as the number of its enum value.
    json.Number(static_cast<int>(record.side));
    json.Key(QStringLiteral("xref"));
    json.Bool(record.crossReference);
    json.Key(QStringLiteral("field"));
    json.Number(record.subjectField);
    json.Key(QStringLiteral("translationId"));
    json.Number(record.translationId);
    json.Key(QStringLiteral("article"));
    json.String(record.article);
    json.Key(QStringLiteral("comment"));
    json.String(record.comment);
    json.Key(QStringLiteral("expanded"));
    json.Bool(tree.IsExpanded(node));
    json.Key(QStringLiteral("children"));
    WriteNodes(json, tree, node);
    json.EndObject();
}

void WriteNodes(TJsonWriter &json, const TResultTreeModel &tree, const QModelIndex &parent) {
    json.BeginArray();
    for (int row = 0; row < tree.rowCount(parent); ++row) {
        WriteNode(json, tree, tree.index(row, 0, parent));
    }
    json.EndArray();
}

void WriteStrings(TJsonWriter &json, const QStringList &texts) {
    json.BeginArray();
    for (const QString &text : texts) json.String(text);
    json.EndArray();
}

// Indents two spaces per level: a grandchild of a top-level row is at level 2, indented four
// spaces.
void PrintTree(const TResultTreeModel &tree, const QModelIndex &parent, int level) {
    for (int row = 0; row < tree.rowCount(parent); ++row) {
        const QModelIndex node = tree.index(row, 0, parent);
        PrintOut(QString(2 * level, QLatin1Char(' ')) + tree.GetNodeText(node));
        PrintTree(tree, node, level + 1);
    }
}

// The CLI has no window: its normal background is white.
void WriteTint(TJsonWriter &json, const TTreeTint &tint) {
    json.BeginArray();
    // A window-colour tint prints as [255, 255, 255]; any other prints its own red, green and
    // blue.
    for (const int channel : tint.windowColour ? std::array{255, 255, 255}
                                               : std::array{tint.red, tint.green, tint.blue}) {
        json.Number(channel);
    }
    json.EndArray();
}

// Streamed as it is walked: the trees of a lookup that matches everything are large.
void WriteJson(TLookup &lookup, const std::vector<TTreeTint> &tints,
               const QStringList &diagnostics) {
    // Writes to the same stream as PrintOut and flushes it at the end, because the writer itself
    // never flushes.
    TJsonWriter json(StandardOutput());
    json.BeginObject();
    json.Key(QStringLiteral("effectiveText"));
    json.String(lookup.EffectiveSearchText());
    json.Key(QStringLiteral("termCaption"));
    json.String(lookup.TermCaption());
    json.Key(QStringLiteral("phraseCaption"));
    json.String(lookup.PhraseCaption());
    json.Key(QStringLiteral("tints"));
    json.BeginArray();
    for (const TTreeTint &tint : tints) WriteTint(json, tint);
    json.EndArray();
    json.Key(QStringLiteral("diagnostics"));
    WriteStrings(json, diagnostics);
    json.Key(QStringLiteral("terms"));
    // An empty index stands for the tree's root, so each array holds that tree's top-level rows.
    WriteNodes(json, lookup.TermTree(), {});
    json.Key(QStringLiteral("phrases"));
    WriteNodes(json, lookup.PhraseTree(), {});
    json.EndObject();
    StandardOutput().flush();
}

// Reads a 0|1 option as a bool; any other value exits 1.
bool OptionFlag(const QCommandLineParser &parser, const QString &name) {
    return IntegerOption(parser, name, 0, 1) == 1;
}

}  // namespace

int RunLookup(const QStringList &args) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Vyhledá text ve slovníku jako program (výrazy i spojení a fráze) a vypíše oba stromy "
        "výsledků, až vyhledávání skončí."));
    // Adds an option that takes a value and has a default. Descriptions are read as UTF-8 because
    // they hold Czech letters; the other texts are read as Latin-1.
    const auto option = [&parser](const char *name, const char *description, const char *value,
                                  const char *defaultValue) {
        parser.addOption({QString::fromLatin1(name), QString::fromUtf8(description),
                          QString::fromLatin1(value), QString::fromLatin1(defaultValue)});
    };
    option("direction", "Směr: 0 z prvního jazyka, 1 z druhého.", "0|1", "0");
    option("kind", "Hledání: 0 celé pole, 1 standardní, 2 podle vzorku.", "0|1|2", "1");
    option("root", "Kořen slova: 0 vypnuto, 1 vlevo, 2 vpravo.", "0|1|2", "0");
    option("fields", "Vybrané obory, např. 1,4 (výchozí všechny).", "LIST", "");
    option("sort", "Řadit výsledek.", "0|1", "1");
    option("expand-level", "Max. úroveň vnoření.", "N", "8");
    option("phrases", "Hledat i spojení a fráze.", "0|1", "1");
    option("articles", "Zobrazovat členy.", "0|1", "1");
    // Added as a plain switch without a value, as --json is too.
    parser.addOption({QStringLiteral("ignore-diacritics"),
                      QStringLiteral("Hledat bez diakritiky („dum“ najde „dům“).")});
    parser.addOption({QStringLiteral("json"), QStringLiteral("Výstup ve formátu JSON.")});
    const QStringList positional = ParseArguments(parser, args, QStringLiteral("FILE TEXT"), 2, 2);
    // The options take the values profiles store; their ranges are checked here.
    const auto direction =
        static_cast<TDirection>(IntegerOption(parser, QStringLiteral("direction"), 0, 1));
    const auto kind = static_cast<TSearchKind>(IntegerOption(parser, QStringLiteral("kind"), 0, 2));
    const auto root = static_cast<TWordRoot>(IntegerOption(parser, QStringLiteral("root"), 0, 2));

    TCliUserInterface ui;
    TDictionary dictionary(ui, QString(), FileAttributesFor(TDictionaryUse::Read));
    dictionary.Settings().Search().SetSort(OptionFlag(parser, QStringLiteral("sort")));
    TResultSettings &results = dictionary.Settings().Results();
    results.SetExpandLevel(IntegerOption(parser, QStringLiteral("expand-level"), 1, 12));
    results.SetShowPhrases(OptionFlag(parser, QStringLiteral("phrases")));
    results.SetShowArticles(OptionFlag(parser, QStringLiteral("articles")));
    if (!OpenDictionaryAsProgram(dictionary, ui, positional[0])) return ExitCannotOpen;
    dictionary.SetSelectedDicts(TextToSet(parser.value(QStringLiteral("fields"))));

    TLookup &lookup = dictionary.Lookup();
    std::vector<TTreeTint> tints;
    QStringList diagnostics;
    // Declared last, so it goes first: closing the dictionary at the end clears the tint again.
    const QObject listening;
    // Without listening as the context, the tint emitted while the dictionary closes would be
    // pushed into tints after tints is destroyed.
    QObject::connect(&lookup, &TLookup::termTintChanged, &listening,
                     [&tints](const TTreeTint &tint) { tints.push_back(tint); });
    QObject::connect(&lookup, &TLookup::diagnosticLine, &listening,
                     [&diagnostics](const QString &line) { diagnostics.append(line); });
    dictionary.SetDirection(direction);
    dictionary.Settings().Search().SetSearchKind(kind);
    dictionary.Settings().Search().SetWordRoot(root);
    dictionary.Settings().Search().SetIgnoreDiacritics(
        parser.isSet(QStringLiteral("ignore-diacritics")));
    dictionary.StartSearch(positional[1]);
    // Blocks here, handling events, until the dictionary reports it is no longer searching; the
    // trees are read only after that.
    ProcessEventsUntil([&dictionary] { return !dictionary.IsSearching(); });

    // A database error while the trees are being read exits 3, as the work errors in
    // WithDictionary do.
    try {
        if (parser.isSet(QStringLiteral("json"))) {
            WriteJson(lookup, tints, diagnostics);
        } else {
            // In text mode the diagnostics go to stderr ahead of the results, and each tree is
            // headed by its line count.
            for (const QString &line : diagnostics) PrintError(line);
            PrintOut(QStringLiteral("Výrazy: %1").arg(lookup.TermChannel().Lines()));
            PrintTree(lookup.TermTree(), {}, 0);
            PrintOut(QStringLiteral("Spojení a fráze: %1").arg(lookup.PhraseChannel().Lines()));
            PrintTree(lookup.PhraseTree(), {}, 0);
        }
    } catch (const TDatabaseError &error) {
        PrintError(error.Message());
        return ExitFailure;
    }
    // A lookup that met an error has shown a tree that may lack what the error hid.
    return diagnostics.isEmpty() ? ExitSuccess : ExitFailure;
}
