#include <gmock/gmock.h>

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "forms/UFormEdit.h"
#include "forms/UFormUser.h"
#include "services/UHelpPages.h"
#include "tests/shell/TFormFixture.h"
#include "widgets/UHelpContext.h"

namespace {

class HelpTest : public TFormFixture {
protected:
    // The page the help window shows; empty while it is hidden.
    QUrl ShownPage() const {
        THelpWindow *help = window->Help().Window();
        return help != nullptr && help->isVisible() ? help->Page() : QUrl();
    }
    void PressF1(QWidget *widget) {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_F1);
    }
    // Runs the steps in the settings dialog while it is modal, then cancels it.
    void RunSettings(const std::function<void(TSetupForm &)> &steps) {
        QTimer::singleShot(0, window.get(), [this, steps] {
            TSetupForm &dialog = window->SetupForm();
            steps(dialog);
            dialog.reject();
        });
        Command("SettingsNew").trigger();
    }
    // Runs the steps in the record editor of a new pair, then cancels it.
    void RunRecordEditor(const std::function<void(TFormEdit &)> &steps) {
        window->EditingController().Editing().SetDialogRun([steps](TFormEdit &dialog) {
            dialog.show();
            steps(dialog);
            return TEditResult::Cancel;
        });
        Command("NewTerm").trigger();
    }
    static QSet<int> ContextsOf(const QWidgetList &widgets) {
        QSet<int> contexts;
        for (const QWidget *widget : widgets) contexts.insert(HelpContextOf(widget));
        return contexts;
    }

    const QUrl contents = HelpPages::PageFor(HelpPages::Contents);
};

}  // namespace

TEST_F(HelpTest, TheCommandAndF1OutsideAnyTopicShowTheContents) {
    StartOpen();
    Command("Help").trigger();
    EXPECT_EQ(ShownPage(), contents);

    window->Help().Window()->close();
    PressF1(&window->EditTerm());
    EXPECT_EQ(ShownPage(), contents);
}

TEST_F(HelpTest, F1InTheSettingsDialogOpensTheControlsTopicInAWindowTheDialogDoesNotBlock) {
    StartOpen();
    RunSettings([this](TSetupForm &dialog) {
        PressF1(dialog.SearchTab().stHistoryMax);
        EXPECT_EQ(ShownPage(), HelpPages::PageFor(290));
        THelpWindow *help = window->Help().Window();
        ASSERT_NE(help, nullptr);
        // A modal window blocks every window but those it is a transient ancestor of.
        EXPECT_TRUE(
            dialog.windowHandle()->isAncestorOf(help->windowHandle(), QWindow::IncludeTransients));

        // A control without a topic of its own has its dialog's.
        PressF1(dialog.SearchTab().stIncrementalSearchDelay);
        EXPECT_EQ(ShownPage(), HelpPages::PageFor(TSetupForm::HelpContext));
    });

    // Back in the main window, the help belongs to it again.
    PressF1(&window->EditTerm());
    EXPECT_EQ(ShownPage(), contents);
    EXPECT_EQ(window->Help().Window()->parentWidget(), window.get());
}

TEST_F(HelpTest, EachWindowsHelpButtonOpensItsTopic) {
    StartOpen();
    RunSettings([](TSetupForm &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("Button4"))->click();
    });
    EXPECT_EQ(ShownPage(), HelpPages::PageFor(100));

    TFormUser &user = window->EditingController().UserForm();
    user.show();
    user.ShowHelp->trigger();
    EXPECT_EQ(ShownPage(), HelpPages::PageFor(105));
    PressF1(&user);
    EXPECT_EQ(ShownPage(), HelpPages::PageFor(105));
    user.close();

    QUrl fromEditor;
    RunRecordEditor([&](TFormEdit &dialog) {
        dialog.findChild<QPushButton *>(QStringLiteral("Button4"))->click();
        fromEditor = ShownPage();
    });
    EXPECT_EQ(fromEditor, HelpPages::PageFor(115));
}

TEST_F(HelpTest, EveryTopicTheWindowsCarryHasAPage) {
    StartOpen();
    window->EditingController().UserForm().show();
    QSet<int> contexts = ContextsOf(QApplication::allWidgets());
    RunRecordEditor([&](TFormEdit &dialog) {
        contexts += ContextsOf(dialog.findChildren<QWidget *>() << &dialog);
    });
    contexts.remove(0);
    EXPECT_THAT(contexts, testing::IsSupersetOf({100, 105, 115, 290, 590}));
    for (const int context : contexts) EXPECT_TRUE(HelpPages::HasPage(context)) << context;
}
