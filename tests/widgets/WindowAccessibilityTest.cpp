/*
 * Checks that after InstallWindowAccessibility, top-level plain widgets report the Window role. A
 * child widget, a dialog and a main window keep the roles Qt gives them.
 */
#include <gmock/gmock.h>

#include <QAccessible>
#include <QDialog>
#include <QFrame>
#include <QMainWindow>
#include <memory>

#include "widgets/UWindowAccessibility.h"

namespace {

// A window of the program's own make on a plain widget, as the help window is.
class TOwnWindow : public QWidget {
public:
    TOwnWindow() : QWidget(nullptr, Qt::Window) {}
};

QAccessible::Role RoleOf(QWidget &widget) {
    return QAccessible::queryAccessibleInterface(&widget)->role();
}

}  // namespace

TEST(WindowAccessibility, PlainWindowsAreReadAsWindowsAndOthersAsQtReadsThem) {
    // Installed before any widget is queried, so every role below comes from the installed
    // handling.
    InstallWindowAccessibility();
    TOwnWindow own;
    QWidget plain(nullptr, Qt::Window);
    QWidget inside(&own);
    QDialog dialog;
    QMainWindow main;

    EXPECT_EQ(RoleOf(own), QAccessible::Window);
    EXPECT_EQ(RoleOf(plain), QAccessible::Window);
    EXPECT_NE(RoleOf(inside), QAccessible::Window);
    EXPECT_EQ(RoleOf(dialog), QAccessible::Dialog);
    EXPECT_EQ(RoleOf(main), QAccessible::Window);
}
