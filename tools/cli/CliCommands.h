#pragma once
#include <QStringList>

// Each subcommand takes its own name followed by its arguments and returns the exit code.
int RunCreate(const QStringList &args);
int RunInfo(const QStringList &args);
int RunLookup(const QStringList &args);
int RunSql(const QStringList &args);
