/*
 * Maps help context numbers to HTML pages in the resource folder :/help, named by number: context
 * 110 gives qrc:/help/110.html.
 */
#include "services/UHelpPages.h"

#include <QDir>
#include <QFile>

namespace {

const QString Folder = QStringLiteral(":/help");

QString PagePath(int context) {
    return Folder + QLatin1Char('/') + QString::number(context) + QStringLiteral(".html");
}

QUrl ResourceUrl(const QString &path) {
    return QUrl(QStringLiteral("qrc") + path);
}

}  // namespace

QUrl HelpPages::PageFor(int context) {
    return ResourceUrl(PagePath(HasPage(context) ? context : Contents));
}

bool HelpPages::HasPage(int context) {
    // Zero and negative contexts have no page, so PageFor falls back to the contents.
    return context > 0 && QFile::exists(PagePath(context));
}

QList<QUrl> HelpPages::AllPages() {
    QList<QUrl> pages;
    for (const QString &name : QDir(Folder).entryList({QStringLiteral("*.html")}, QDir::Files))
        pages << ResourceUrl(Folder + QLatin1Char('/') + name);
    return pages;
}
