#pragma once
#include <QList>
#include <QUrl>

// The program's help: one page of its own for each help context number the windows carry,
// built into the program.
namespace HelpPages {

inline constexpr int Contents = 110;

// The page of the context, or the contents for a context without one.
QUrl PageFor(int context);
bool HasPage(int context);
// Every page, the contents included.
QList<QUrl> AllPages();

}  // namespace HelpPages
