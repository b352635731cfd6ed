#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "widgets/UMessageBoxUserInterface.h"

namespace {

struct TSeenBox {
    QString title;
    int width = 0;
    int titleWidth = 0;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Looks at the box the call brings up, then answers it with its first button.
TSeenBox SeeBox(const std::function<void()> &call) {
    TSeenBox seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seen = {box->windowTitle(), box->width(),
                QFontMetrics(box->font()).horizontalAdvance(box->windowTitle()), box->icon()};
        box->buttons().constFirst()->click();
    });
    poll.start(10);
    call();
    return seen;
}

TEST(MessageBoxUserInterface, ABoxIsWideEnoughForItsCaption) {
    QWidget window;
    TMessageBoxUserInterface ui(&window, nullptr);
    const QString caption = QStringLiteral("Otevírání slovníku, který se nepodařilo najít");
    const struct {
        const char *name;
        std::function<void()> show;
        QMessageBox::Icon icon;
    } cases[] = {
        {"error", [&] { ui.ShowMessage(QStringLiteral("Chyba!"), caption, TMessageIcon::Error); },
         QMessageBox::Critical},
        {"information",
         [&] { ui.ShowMessage(QStringLiteral("Hotovo!"), caption, TMessageIcon::Information); },
         QMessageBox::Information},
        {"question", [&] { ui.AskYesNo(QStringLiteral("Ano?"), caption); }, QMessageBox::Question},
    };
    for (const auto &c : cases) {
        const TSeenBox seen = SeeBox(c.show);
        EXPECT_EQ(seen.title, caption) << c.name;
        EXPECT_EQ(seen.icon, c.icon) << c.name;
        // Besides the caption, the title bar holds the window system's icon and three buttons,
        // which Qt's own 50 pixels do not leave room for.
        EXPECT_GE(seen.width, seen.titleWidth + 100) << c.name;
    }
}

}  // namespace
