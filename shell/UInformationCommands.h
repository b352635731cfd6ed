#pragma once
#include <QObject>

#include "services/UOutsidePrograms.h"

class QWidget;
class TDictionary;
class TMainCommands;

// The commands that tell about the dictionary and the program or hand over to programs
// outside: the properties report, the about box, the home page, the on-screen keyboard and
// the companion control program. What is not there to start is not reported.
class TInformationCommands : public QObject {
    Q_OBJECT
public:
    TInformationCommands(TDictionary &engine, TMainCommands &commands, QWidget &window,
                         TOutsidePrograms programs, QObject *parent = nullptr);

    void SetOutsidePrograms(TOutsidePrograms programs) { programs_ = std::move(programs); }

private:
    void AboutApplicationExecute();

    QWidget &window_;
    TOutsidePrograms programs_;
};
