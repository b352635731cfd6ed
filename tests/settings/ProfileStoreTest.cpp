/*
 * Checks `TProfileStore`, which keeps one profile's texts inside a file that many profiles share.
 * `Write` collects values, and `Sync` writes them out and reports whether the file could be
 * written. `Read` gives an optional text, while `ReadInteger`, `ReadBoolean`, `ReadString` and
 * `ReadSet` decode it and fall back when it is missing or unreadable. `DefaultFilePath` places the
 * file under the user's configuration folder.
 */
#include <gmock/gmock.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/UProfileStore.h"
#include "tests/support/QtPrinters.h"

namespace {

class ProfileStoreTest : public testing::Test {
protected:
    // Each test gets a fresh temporary folder, so the file starts out missing.
    QString FilePath() const { return folder_.filePath(QStringLiteral("Tolvan8.conf")); }
    QTemporaryDir folder_;
};

// A missing and an empty text both fall back for integers and booleans, but ReadString returns the
// empty text and not the fallback. Any integer other than 0 is true, and "1.5" is not an integer.
TEST_F(ProfileStoreTest, StoredTextsDecodeAsTheirTypeOrFallBack) {
    constexpr int Fallback = -5;
    struct Case {
        const char *stored;  // nullptr: no such value
        int integer;         // Fallback when the text is no integer
        int boolean;         // 1, 0, or Fallback
        const char *string;
    };
    const std::vector<Case> cases = {
        {nullptr, Fallback, Fallback, "fallback"},
        {"", Fallback, Fallback, ""},
        {"12", 12, 1, "12"},
        {"-3", -3, 1, "-3"},
        {"0", 0, 0, "0"},
        {"2", 2, 1, "2"},
        {"abc", Fallback, Fallback, "abc"},
        {"1.5", Fallback, Fallback, "1.5"},
    };
    {
        // This store lives in its own block so it is gone before the second store reads the file
        // afresh.
        TProfileStore store(FilePath(), QStringLiteral("p"));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const QString key = QStringLiteral("Key%1").arg(i);
            if (cases[i].stored) store.Write(key, QString::fromUtf8(cases[i].stored));
        }
        ASSERT_TRUE(store.Sync());
    }
    TProfileStore store(FilePath(), QStringLiteral("p"));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case &c = cases[i];
        const QString key = QStringLiteral("Key%1").arg(i);
        SCOPED_TRACE(c.stored ? c.stored : "(missing)");
        EXPECT_EQ(store.ReadInteger(key, Fallback), c.integer);
        // Both fallbacks are tried so that a decoded false can be told apart from a fallback.
        for (const bool fallback : {false, true}) {
            EXPECT_EQ(store.ReadBoolean(key, fallback),
                      c.boolean == Fallback ? fallback : c.boolean == 1);
        }
        EXPECT_EQ(store.ReadString(key, QStringLiteral("fallback")), QString::fromUtf8(c.string));
    }
}

TEST_F(ProfileStoreTest, TextsKeepEveryCharacterAndProfilesStayApart) {
    // Quotes, commas, CRLF and a leading @Variant( are all text that an INI file read through
    // QSettings could otherwise change. The profile names add '#', '%', '=', brackets and spaces.
    const QString text = QStringLiteral("Česko-ruský Ж 日本 \"uvozovky\", čárka\r\n@Variant(x)");
    const QStringList profiles = {QStringLiteral("MyProfile"), QStringLiteral("Moje nastavení"),
                                  QStringLiteral("#home#jana#en cz.tvd"),
                                  QStringLiteral("100% = [x]")};
    for (const QString &profile : profiles) {
        TProfileStore store(FilePath(), profile);
        store.Write(QStringLiteral("Lang1Title"), profile + text);
        ASSERT_TRUE(store.Sync());
    }
    for (const QString &profile : profiles) {
        EXPECT_EQ(TProfileStore(FilePath(), profile).Read(QStringLiteral("Lang1Title")),
                  profile + text);
    }
    // "#home" is a prefix of a stored profile's name but is a profile of its own, so it finds
    // nothing.
    EXPECT_EQ(TProfileStore(FilePath(), QStringLiteral("#home")).Read(QStringLiteral("Lang1Title")),
              std::nullopt);
}

TEST_F(ProfileStoreTest, HandEditedListWithoutQuotesIsReadAsOneText) {
    QFile file(FilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The hand-written file keeps profiles in a [Profiles] section with keys formed as profile,
    // backslash, key. The unquoted 3,5 is decoded as the set {3,5}, and the quoted "a, b" as one
    // string.
    file.write("[Profiles]\np\\SelectedDicts=3,5\np\\Lang1Title=\"a, b\"\n");
    file.close();
    TProfileStore store(FilePath(), QStringLiteral("p"));
    EXPECT_EQ(store.ReadSet(QStringLiteral("SelectedDicts"), 0), SetWith(SetWith(0, 3), 5));
    EXPECT_EQ(store.ReadString(QStringLiteral("Lang1Title"), QString()), QStringLiteral("a, b"));
}

TEST_F(ProfileStoreTest, UnwritableFileIsReported) {
    QFile blocker(folder_.filePath(QStringLiteral("Tolvan")));
    // With a file standing where the Tolvan folder would go, the store's file cannot be created.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
    blocker.close();
    TProfileStore store(folder_.filePath(QStringLiteral("Tolvan/Tolvan8.conf")),
                        QStringLiteral("p"));
    store.Write(QStringLiteral("ExpandLevel"), QStringLiteral("3"));
    EXPECT_FALSE(store.Sync());
}

// The variable is restored immediately after the call, before any check can fail. isNull tells an
// unset variable apart from an empty one, so an unset one is unset again rather than left empty.
TEST_F(ProfileStoreTest, DefaultFileFollowsTheUsersConfigurationFolder) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder_.path().toUtf8());
    const QString path = TProfileStore::DefaultFilePath();
    if (saved.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", saved);
    }
    EXPECT_EQ(path, folder_.filePath(QStringLiteral("Tolvan/Tolvan8.conf")));
}

}  // namespace
