/*
 * Option handling shared by subcommands that write pairs or text files. The Add functions register
 * options on a parser before parsing. The readers turn parsed values into a TPairValues, a
 * TTextEncoding or a record ID. Every invalid value goes to UsageError, which these readers treat
 * as not returning.
 */
#include "tools/cli/CliWriteOptions.h"

#include "engine/ULanguages.h"
#include "tools/cli/CliCommon.h"

void AddPairOptions(QCommandLineParser &parser) {
    parser.addOption(
        {QStringLiteral("l1"), QStringLiteral("Výraz prvního jazyka."), QStringLiteral("TEXT")});
    parser.addOption(
        {QStringLiteral("l2"), QStringLiteral("Výraz druhého jazyka."), QStringLiteral("TEXT")});
    // Only --field (and --encoding) carry a default. Every other pair option reads as an empty
    // text when absent, and PairFromOptions copies that empty text into the pair.
    parser.addOption({QStringLiteral("field"),
                      QStringLiteral("Obor 0 až 16 (výchozí 0, uživatelský slovník)."),
                      QStringLiteral("N"), QStringLiteral("0")});
    parser.addOption(
        {QStringLiteral("comment"), QStringLiteral("Poznámka."), QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("article1"), QStringLiteral("Člen prvního výrazu."),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("article2"), QStringLiteral("Člen druhého výrazu."),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("key1"), QStringLiteral("K heslu prvního výrazu."),
                      QStringLiteral("TEXT")});
    parser.addOption({QStringLiteral("key2"), QStringLiteral("K heslu druhého výrazu."),
                      QStringLiteral("TEXT")});
}

TPairValues PairFromOptions(const QCommandLineParser &parser) {
    TPairValues pair;
    // The help text's "0 až 16" matches this bound only while SubjectFieldCount is 17.
    pair.field = IntegerOption(parser, QStringLiteral("field"), 0, SubjectFieldCount - 1);
    pair.lang1 = parser.value(QStringLiteral("l1"));
    pair.lang2 = parser.value(QStringLiteral("l2"));
    pair.comment = parser.value(QStringLiteral("comment"));
    pair.article1 = parser.value(QStringLiteral("article1"));
    pair.article2 = parser.value(QStringLiteral("article2"));
    pair.key1 = parser.value(QStringLiteral("key1"));
    pair.key2 = parser.value(QStringLiteral("key2"));
    return pair;
}

void AddEncodingOption(QCommandLineParser &parser) {
    parser.addOption({QStringLiteral("encoding"),
                      QStringLiteral("Kódování souboru: utf-8 nebo windows-1250."),
                      QStringLiteral("NAME"), QStringLiteral("utf-8")});
}

TTextEncoding EncodingFromOption(const QCommandLineParser &parser) {
    const QString name = parser.value(QStringLiteral("encoding"));
    // The name must match exactly, so "UTF-8" in capitals is refused.
    if (name == QLatin1String("utf-8")) return TTextEncoding::Utf8;
    if (name == QLatin1String("windows-1250")) return TTextEncoding::Windows1250;
    // No return follows, so this relies on UsageError not returning.
    UsageError(parser, QStringLiteral("Volba --encoding čeká utf-8 nebo windows-1250."));
}

qint64 PairIdArgument(const QCommandLineParser &parser, const QString &text) {
    bool ok = false;
    // toLongLong sets ok to false on text that is not a number or overflows qint64. The second
    // test rejects "0" and negative IDs such as "-5".
    const qint64 id = text.toLongLong(&ok);
    if (!ok || id <= 0)
        UsageError(parser, QStringLiteral("ID záznamu musí být kladné celé číslo."));
    return id;
}
