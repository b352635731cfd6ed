#pragma once
#include <QCommandLineParser>

#include "engine/UPairValues.h"
#include "engine/UTextEncoding.h"

// The options and the frame of the subcommands that write pairs or text files.

// --l1, --l2, --field, --comment, --article1, --article2, --key1, --key2.
void AddPairOptions(QCommandLineParser &parser);
// The pair the options give; --field out of 0..16 exits 1.
TPairValues PairFromOptions(const QCommandLineParser &parser);

// --encoding utf-8|windows-1250 (default utf-8).
void AddEncodingOption(QCommandLineParser &parser);
TTextEncoding EncodingFromOption(const QCommandLineParser &parser);

// A pair ID argument; anything but a positive number exits 1.
qint64 PairIdArgument(const QCommandLineParser &parser, const QString &text);
