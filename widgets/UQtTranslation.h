#pragma once

class QCoreApplication;
class QTranslator;

// Puts Qt's own Czech texts (standard dialogs, their buttons, the edit boxes' context menus)
// in force for the application; the translator belongs to it. Null when the translation is not
// installed: Qt then speaks English.
QTranslator *InstallQtCzechTranslation(QCoreApplication &application);
