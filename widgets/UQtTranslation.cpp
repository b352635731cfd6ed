/*
 * Loads Qt's base Czech translation from Qt's translations folder. The translator is parented to
 * the application; if loading or installing fails, it is deleted and nullptr is returned.
 */
#include "widgets/UQtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator *InstallQtCzechTranslation(QCoreApplication &application) {
    auto *translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
