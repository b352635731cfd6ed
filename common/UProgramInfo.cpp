/*
 * Gives the version text that the build supplies through a macro.
 */
#include "common/UProgramInfo.h"

QString ProgramInfo::Version() {
    return QStringLiteral(TOLVAN_PROGRAM_VERSION);
}
