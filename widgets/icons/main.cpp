// tolvan-icons FOLDER: writes the program's icon and its dictionary files' icon, as the program
// draws them, into FOLDER/hicolor/<size>x<size>/{apps,mimetypes}/ for the package.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "widgets/UPictures.h"

namespace {

constexpr int Sizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Missing parent folders are made first; if that fails, no save is tried, and either failure gives
// false.
bool Save(const QImage &image, const QString &path) {
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, "PNG");
}

}  // namespace

int main(int argc, char *argv[]) {
    QGuiApplication application(argc, argv);
    // Exit codes: 2 for wrong usage, 1 for a failed write, 0 when every file was written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: tolvan-icons FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const int size : Sizes) {
        // Both %1 take the size, so 48 gives "hicolor/48x48/".
        const QString sized = QStringLiteral("hicolor/%1x%1/").arg(size);
        // The first failed write ends the run, leaving any files already written in place.
        if (!Save(TApplicationImages::ApplicationImage(size),
                  folder.filePath(sized + QStringLiteral("apps/tolvan.png"))) ||
            !Save(TApplicationImages::DictionaryFileImage(size),
                  folder.filePath(
                      sized + QStringLiteral("mimetypes/application-x-tolvan-dictionary.png")))) {
            std::fprintf(stderr, "tolvan-icons: cannot write into %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
