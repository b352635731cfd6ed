#include "widgets/USkinLibrary.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QStyle>
#include <QToolTip>

namespace {

const QString PaletteSuffix = QStringLiteral(".skin");
const QString StyleSheetSuffix = QStringLiteral(".qss");
// The user's own skin data would be no skin of ours.
const QString UserSkinData = QStringLiteral("DefaultUserSkinData");
const QString BaseStyle = QStringLiteral("Fusion");

std::optional<QByteArray> ReadAll(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// Roles are named as QPalette names them ("Window", "HighlightedText"); an unknown role or a
// colour Qt cannot read spoils the skin, so that a typing error shows at once.
bool SetRoles(QPalette &palette, const QJsonObject &roles,
              std::initializer_list<QPalette::ColorGroup> groups) {
    const QMetaEnum names = QMetaEnum::fromType<QPalette::ColorRole>();
    for (auto it = roles.begin(); it != roles.end(); ++it) {
        bool known = false;
        const int role = names.keyToValue(it.key().toLatin1().constData(), &known);
        const QColor colour = QColor::fromString(it.value().toString());
        if (!known || !colour.isValid()) return false;
        for (QPalette::ColorGroup group : groups)
            palette.setColor(group, QPalette::ColorRole(role), colour);
    }
    return true;
}

}  // namespace

QString TSkinLibrary::FolderIn(const QString &programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("resources/skins"));
}

QStringList TSkinLibrary::Names() const {
    QStringList names;
    const QFileInfoList files = QDir(folder_).entryInfoList(
        {QLatin1Char('*') + PaletteSuffix}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        if (file.completeBaseName() != UserSkinData) names.append(file.completeBaseName());
    }
    return names;
}

std::optional<TSkinLibrary::TSkin> TSkinLibrary::Load(const QString &name) const {
    if (name.isEmpty() || name == UserSkinData || name.contains(QLatin1Char('/'))) {
        return std::nullopt;
    }
    const QDir folder(folder_);
    const auto json = ReadAll(folder.filePath(name + PaletteSuffix));
    if (!json) return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonObject skin = document.object();
    TSkin result;
    // Inactive windows look as active ones; disabled controls start out as active ones too.
    if (!SetRoles(result.palette, skin.value(QStringLiteral("palette")).toObject(),
                  {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) ||
        !SetRoles(result.palette, skin.value(QStringLiteral("disabled")).toObject(),
                  {QPalette::Disabled})) {
        return std::nullopt;
    }
    result.styleSheet =
        QString::fromUtf8(ReadAll(folder.filePath(name + StyleSheetSuffix)).value_or(""));
    return result;
}

bool TSkinLibrary::Apply(const QString &name) const {
    const auto skin = Load(name);
    if (!skin) return false;
    // Without a style sheet the application's own style shows; a new one is made only when that
    // is not Fusion yet, since making it restyles every widget.
    qApp->setStyleSheet(QString());
    if (QApplication::style()->name().compare(BaseStyle, Qt::CaseInsensitive) != 0) {
        QApplication::setStyle(BaseStyle);
    }
    QApplication::setPalette(skin->palette);
    // Qt tells the windows that have been shown; those never shown yet would keep the old colours.
    QEvent change(QEvent::ApplicationPaletteChange);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->windowHandle()) QCoreApplication::sendEvent(window, &change);
    }
    // Tooltips keep a palette of their own.
    QToolTip::setPalette(skin->palette);
    qApp->setStyleSheet(skin->styleSheet);
    return true;
}
