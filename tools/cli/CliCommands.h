#pragma once
#include <QStringList>

// Each subcommand takes its own name followed by its arguments and returns the exit code.
int RunAdd(const QStringList &args);
int RunCompact(const QStringList &args);
int RunConvertFreedict(const QStringList &args);
int RunCreate(const QStringList &args);
int RunDelete(const QStringList &args);
int RunExport(const QStringList &args);
int RunImport(const QStringList &args);
int RunImportUser(const QStringList &args);
int RunInfo(const QStringList &args);
int RunLookup(const QStringList &args);
int RunRebuildKeywords(const QStringList &args);
int RunSettings(const QStringList &args);
int RunSql(const QStringList &args);
int RunSynth(const QStringList &args);
int RunSynthSource(const QStringList &args);
int RunUpdate(const QStringList &args);
