/*
 * Builds the About dialog: the program icon beside a large bold title, the version and maker
 * lines, and contact links, with a wrapped description panel and an OK button below. Every widget
 * is created with the dialog as its parent, which owns it. The layout's fixed-size constraint
 * makes the dialog exactly as large as its contents.
 */
#include "forms/UAboutBox.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/UProgramInfo.h"
#include "widgets/UPictures.h"
#include "widgets/UProgramTitle.h"

namespace {

constexpr int IconSize = 64;

QString Link(const QString &address, const QString &shown) {
    // Both the address and the shown text are HTML-escaped, because the label shows them as rich
    // text.
    return QStringLiteral("<a href=\"%1\">%2</a>")
        .arg(address.toHtmlEscaped(), shown.toHtmlEscaped());
}

}  // namespace

TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("acQuickAboutBox"));
    setWindowTitle(QStringLiteral("O aplikaci  ") + ProgramTitle + QStringLiteral(". . ."));
    auto *icon = new QLabel(this);
    icon->setPixmap(QPixmap::fromImage(TApplicationImages::ApplicationImage(IconSize)));
    icon->setAlignment(Qt::AlignTop);
    auto *caption = new QLabel(ProgramTitle, this);
    caption->setObjectName(QStringLiteral("AboutCaption"));
    QFont large = caption->font();
    // Scaled from the label's own font, so the title follows the base font size.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    caption->setFont(large);

    text_ = new QLabel(QStringLiteral("Verze: ") + ProgramInfo::Version() + QLatin1Char('\n') +
                           QString::fromUtf8(ProgramInfo::MakerLine),
                       this);
    text_->setObjectName(QStringLiteral("AboutText"));
    // The version and maker lines can be selected and copied with the mouse.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QString email = QLatin1String(ProgramInfo::MakerEmail);
    const QString home = QLatin1String(ProgramInfo::HomePage);
    auto *contacts = new QLabel(
        Link(QStringLiteral("mailto:") + email, email) + QStringLiteral("<br>") + Link(home, home),
        this);
    contacts->setObjectName(QStringLiteral("AboutContacts"));
    // A clicked link is opened by the desktop's mail client or browser, with no handler here.
    contacts->setOpenExternalLinks(true);
    // Tab reaches each link, Enter opens it.
    contacts->setTextInteractionFlags(Qt::TextBrowserInteraction);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *words = new QVBoxLayout;
    words->addWidget(caption);
    words->addWidget(text_);
    words->addWidget(contacts);
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(words, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(MakeDescription());
    layout->addWidget(buttons);
    // The dialog takes its size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget *TAboutBox::MakeDescription() {
    auto *description = new QLabel(QString::fromUtf8(ProgramInfo::Description), this);
    description->setObjectName(QStringLiteral("AboutDescription"));
    description->setWordWrap(true);
    // A fixed width gives word wrap its line length, so the label's height follows from its text.
    description->setFixedWidth(360);
    description->setMargin(10);
    // White on a gradient of our own, the same in every skin.
    description->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 #3B7DD8, stop:1 #1C3F73); }"));
    return description;
}
