/*
 * Checks that the Czech Qt translation turns the standard dialog-button texts into Czech, then
 * removes and deletes the translator so later tests in the same application are not affected.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include "widgets/UQtTranslation.h"

namespace {

TEST(QtTranslation, StandardButtonsSpeakCzech) {
    QTranslator *translator = InstallQtCzechTranslation(*qApp);
    // A null translator means no Qt translation could be loaded, so the message names the package
    // that provides one.
    ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is not installed";

    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Yes |
                             QDialogButtonBox::No);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušit"));
    // Yes and No are compared without the mnemonic ampersand, so where the translation puts it
    // does not matter; Cancel is compared whole.
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text().remove(u'&'), QStringLiteral("Ano"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::No)->text().remove(u'&'), QStringLiteral("Ne"));

    QCoreApplication::removeTranslator(translator);
    delete translator;
}

}  // namespace
