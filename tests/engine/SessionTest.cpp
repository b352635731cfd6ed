/*
 * Tests how TDictionary opens, reopens, refuses and closes dictionary files, as seen through a
 * TRecordingUserInterface that keeps status texts, message boxes and the dialog's folder and file.
 * Open sets the data source and opens it without a dialog. Passing true to OpenDictionary goes
 * through the dialog, which the recording interface answers with ui_.pickedFile. Broken files are
 * made from fresh TTestDictionary files, either by SQL or by overwriting their bytes, and each
 * must leave the session closed with one error message. Other cases cover read-only files and
 * folders, the subject fields read at open, and a fix-up made on each open.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>

#include "engine/UData.h"
#include "engine/UDatabase.h"
#include "engine/UDictionary.h"
#include "engine/UFileAttributes.h"
#include "engine/ULanguagePair.h"
#include "engine/UResourceFolder.h"
#include "engine/USession.h"
#include "engine/USettings.h"
#include "engine/UUserInterface.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/TUnwritableFolder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Separates a message's first sentence from the detail in parentheses in the expected texts.
const QString Break = QStringLiteral("\n\r");

class SessionTest : public testing::Test {
protected:
    void Open(const QString &path) {
        engine_.SetDataSource(path);
        engine_.OpenDictionary(false);
    }
    // Replaces the whole file. An ASSERT here returns only from this helper.
    void Overwrite(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    TRecordingUserInterface ui_;
    // Built after ui_, which it takes, and given a program folder for the dialog to fall back to
    // when no file is known.
    TDictionary engine_{ui_, QStringLiteral("/opt/tolvan")};
};

TEST_F(SessionTest, GoodFileOpensWithItsPropertiesAndConnections) {
    TTestDictionary dict;
    // The test's own connection is closed before the engine opens the file.
    dict.CloseConnection();
    QSignalSpy opened(&engine_.Session(), &TDatabaseSession::openStateChanged);
    QSignalSpy captions(&engine_.Session(), &TDatabaseSession::languageCaptionsChanged);

    Open(dict.Path());

    ASSERT_TRUE(engine_.IsDictionaryOpen());
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_THAT(ui_.statuses, ElementsAre(QStringLiteral("Otevírání databáze ") + dict.Path(),
                                          QStringLiteral("Úspěšně otevřeno ") + dict.Path()));
    EXPECT_EQ(engine_.Session().VersionText(), QStringLiteral("8.1"));
    EXPECT_EQ(engine_.OriginalDatabaseName(), QStringLiteral("Anglicko-český"));
    EXPECT_EQ(engine_.Session().Date(), QDate(2009, 3, 14));
    EXPECT_EQ(engine_.Languages().Lang1Id(), 1);
    EXPECT_EQ(engine_.Session().AvailableDicts(), TextToSet(QStringLiteral("0,1")));
    EXPECT_EQ(opened.last().at(0).toBool(), true);
    EXPECT_EQ(captions.last().at(0).toString(), QStringLiteral("anglicky"));
    EXPECT_EQ(captions.last().at(1).toString(), QStringLiteral("česky"));
    EXPECT_FALSE(engine_.Session().DatabaseFileReadOnly());
    // While the engine has the file open, its journal mode is wal and both worker connections are
    // read-only.
    EXPECT_EQ(engine_.GetConnection().QueryValue(QStringLiteral("PRAGMA journal_mode")),
              QStringLiteral("wal"));
    EXPECT_TRUE(engine_.Data().TermWorkerConnection().IsReadOnly());
    EXPECT_TRUE(engine_.Data().PhraseWorkerConnection().IsReadOnly());

    engine_.CloseDictionary();
    EXPECT_FALSE(engine_.Data().TermWorkerConnection().IsOpen());
    EXPECT_FALSE(engine_.Data().PhraseWorkerConnection().IsOpen());
    // After closing, the file reads back in delete journal mode through the test dictionary's own
    // connection.
    EXPECT_EQ(dict.Connection().QueryValue(QStringLiteral("PRAGMA journal_mode")),
              QStringLiteral("delete"));
}

struct TBadFileCase {
    const char *name;
    // breakIt damages a freshly made file, message builds the expected text from the file's path,
    // and caption is the expected message box caption.
    std::function<void(TTestDictionary &, SessionTest &)> breakIt;
    std::function<QString(const QString &path)> message;
    const char *caption;
};

// Makes the protected Overwrite public, so the byte-writing cases can call it through a cast from
// the SessionTest& they are given.
class SessionBadFileTest : public SessionTest {
public:
    using SessionTest::Overwrite;
};

TEST_F(SessionBadFileTest, EachBrokenFileGivesItsMessageAndLeavesTheSessionClosed) {
    const auto sql = [](const char *statement) {
        return [statement](TTestDictionary &dict, SessionTest &) {
            dict.Execute(QString::fromUtf8(statement));
        };
    };
    const auto bytes = [](QByteArray content) {
        // The file's connection is closed first, then the file is overwritten with content.
        return [content](TTestDictionary &dict, SessionTest &test) {
            dict.CloseConnection();
            static_cast<SessionBadFileTest &>(test).Overwrite(dict.Path(), content);
        };
    };
    const auto fixed = [](const char *text) {
        return [text](const QString &) { return QString::fromUtf8(text); };
    };
    const auto structure = [](const char *detail) {
        return [detail](const QString &) {
            return QStringLiteral("Databáze nemá očekávanou strukturu!") + Break +
                   QStringLiteral(" (") + QString::fromUtf8(detail) + QLatin1Char(')');
        };
    };
    const auto tables = [](const char *detail) {
        return [detail](const QString &) {
            return QStringLiteral("Nastal problém s otevíráním tabulek!") + Break +
                   QStringLiteral(" (") + QString::fromUtf8(detail) + QLatin1Char(')');
        };
    };
    const auto connection = [](const char *detail) {
        // Only the connection failure names the file's path.
        return [detail](const QString &path) {
            return QStringLiteral("Nastaly potíže s otevřením databáze: ") + path + Break +
                   QStringLiteral(" (") + QString::fromUtf8(detail) + QLatin1Char(')');
        };
    };
    // 8192 bytes from a fixed formula, the same on every run.
    QByteArray noise(8192, '\0');
    for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) % 251);

    // The version cases carry a different caption from the others; in every case the status bar
    // ends on the same wrong-database status.
    const std::vector<TBadFileCase> cases = {
        {"text file", bytes("Toto není databáze, jen text.\n"),
         connection("file is not a database"), "Otevřít"},
        {"random bytes", bytes(noise), connection("file is not a database"), "Otevřít"},
        {"no properties table", sql("DROP TABLE Properties"),
         structure("no such table: Properties"), "Otevřít"},
        {"properties without Name", sql("ALTER TABLE Properties DROP COLUMN Name"),
         structure("no such column: Name"), "Otevřít"},
        {"version 8.2", sql("UPDATE Properties SET Version = '8.2'"),
         fixed("Nesprávná verze databáze!"), "Otevírání databáze"},
        {"empty version", sql("UPDATE Properties SET Version = ''"),
         fixed("Nesprávná verze databáze!"), "Otevírání databáze"},
        {"no term table", sql("DROP VIEW TranslationRecord; DROP TABLE Term1"),
         tables("no such table: Term1"), "Otevřít"},
        {"no term index", sql("DROP INDEX Term2_Term"), tables("no such index: Term2_Term"),
         "Otevřít"},
        {"no translation index", sql("DROP INDEX Translation_Term1"),
         tables("no such index: Translation_Term1"), "Otevřít"},
        {"no keyword table", sql("DROP TABLE Keyword2"), tables("no such table: Keyword2"),
         "Otevřít"},
    };
    for (const TBadFileCase &c : cases) {
        SCOPED_TRACE(c.name);
        TTestDictionary dict;
        // Each case breaks its own new file. The SQL cases leave the file's connection open, so it
        // is closed again before opening.
        c.breakIt(dict, *this);
        dict.CloseConnection();
        // Cleared so that the single message and the last status belong to this case.
        ui_.messages.clear();
        ui_.statuses.clear();

        Open(dict.Path());

        EXPECT_FALSE(engine_.IsDictionaryOpen());
        EXPECT_FALSE(engine_.Data().TermWorkerConnection().IsOpen());
        ASSERT_EQ(ui_.messages.size(), 1U);
        EXPECT_EQ(ui_.messages[0].text, c.message(dict.Path()));
        EXPECT_EQ(ui_.messages[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(ui_.messages[0].icon, TMessageIcon::Error);
        EXPECT_EQ(ui_.statuses.last(), QStringLiteral("Nesprávná databáze!"));
    }
}

TEST_F(SessionTest, TruncatedFileIsRefusedWithoutACrash) {
    TTestDictionary dict;
    dict.AddNumberedPairs(500);
    dict.CloseConnection();
    QFile file(dict.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Cut to a third of its size after 500 pairs were added, so only part of the file remains.
    ASSERT_TRUE(file.resize(file.size() / 3));
    file.close();

    Open(dict.Path());

    EXPECT_FALSE(engine_.IsDictionaryOpen());
    ASSERT_FALSE(ui_.messages.empty());
    // Only the start of the message is checked; the detail after the path is left open.
    EXPECT_THAT(ui_.messages[0].text.toStdString(),
                testing::StartsWith("Nastaly potíže s otevřením databáze: "));
    EXPECT_EQ(ui_.statuses.last(), QStringLiteral("Nesprávná databáze!"));
}

TEST_F(SessionTest, MissingFileOnlySaysSoInTheStatusBar) {
    const QString path = QStringLiteral("/nonexistent/slovnik.tvd");
    Open(path);
    EXPECT_FALSE(engine_.IsDictionaryOpen());
    // A missing file gives no message box, only the status, and its path is still kept as the data
    // source.
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_THAT(ui_.statuses, ElementsAre(QStringLiteral("Soubor databáze neexistuje!")));
    EXPECT_EQ(engine_.Session().DataSource(), path);
}

TEST_F(SessionTest, FolderGivenAsTheDictionarySaysItIsAFolder) {
    TTestDictionary dict;
    // The folder holding the test file is given instead of the file.
    Open(dict.Folder());
    EXPECT_FALSE(engine_.IsDictionaryOpen());
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_THAT(ui_.statuses,
                ElementsAre(QStringLiteral("Zadaná cesta je složka, ne soubor databáze: ") +
                            dict.Folder()));
}

TEST_F(SessionTest, PropertiesWithoutTheirRowFailTheVersionCheck) {
    TTestDictionary good;
    good.CloseConnection();
    Open(good.Path());
    ASSERT_TRUE(engine_.IsDictionaryOpen());

    TTestDictionary empty;
    // The table is kept but emptied, so there is no version to read.
    empty.Execute(QStringLiteral("DELETE FROM Properties"));
    empty.CloseConnection();
    ui_.messages.clear();
    Open(empty.Path());

    EXPECT_FALSE(engine_.IsDictionaryOpen());
    // Opening gives two messages after the clearing; the second is the wrong-version one, the same
    // as for a wrong version number.
    ASSERT_EQ(ui_.messages.size(), 2U);
    EXPECT_EQ(ui_.messages[1].text, QStringLiteral("Nesprávná verze databáze!"));
}

TEST_F(SessionTest, UnconvertibleValueIsReportedAndTheOpenGoesOn) {
    TTestDictionary dict;
    // Lang2ID becomes NULL, which cannot be converted; Name is changed so its value shows whether
    // it was read.
    dict.Execute(QStringLiteral("UPDATE Properties SET Lang2ID = NULL, Name = 'Jméno'"));
    dict.CloseConnection();
    // Set beforehand, to show that the failed read leaves it alone.
    engine_.Languages().SetLang2Id(5);

    Open(dict.Path());

    EXPECT_TRUE(engine_.IsDictionaryOpen());
    ASSERT_EQ(ui_.messages.size(), 1U);
    EXPECT_THAT(ui_.messages[0].text.toStdString(), HasSubstr("Lang2ID"));
    EXPECT_EQ(ui_.messages[0].icon, TMessageIcon::Error);
    EXPECT_EQ(engine_.Languages().Lang1Id(), 1);                         // read before the failure
    EXPECT_EQ(engine_.Languages().Lang2Id(), 5);                         // kept
    EXPECT_NE(engine_.OriginalDatabaseName(), QStringLiteral("Jméno"));  // after it: not read
}

TEST_F(SessionTest, FailedPickRestoresThePreviousFileWithoutReopeningIt) {
    TTestDictionary good;
    good.CloseConnection();
    Open(good.Path());
    TNewDictionary badProperties = TTestDictionary::DefaultProperties();
    badProperties.name = QStringLiteral("Špatný");
    // A second file with a different name, so the name kept after the refusal shows which file the
    // properties came from.
    TTestDictionary bad(badProperties, QStringLiteral("bad.tvd"));
    bad.Execute(QStringLiteral("UPDATE Properties SET Version = '8.2'"));
    bad.CloseConnection();

    ui_.pickedFile = bad.Path();
    // true opens through the dialog, which picks the bad file.
    engine_.OpenDictionary(true);

    EXPECT_FALSE(engine_.IsDictionaryOpen());
    // The refused pick is undone: the good file is the data source again, its name stays, and the
    // dialog had started at it, though the session is not open.
    EXPECT_EQ(engine_.Session().DataSource(), good.Path());
    EXPECT_EQ(engine_.OriginalDatabaseName(), QStringLiteral("Anglicko-český"));
    EXPECT_EQ(ui_.lastDialogFile, good.Path());
}

TEST_F(SessionTest, PickedFileMustEndInLowerCaseTvd) {
    TTestDictionary good;
    good.CloseConnection();
    // Same contents as a good file, but named with .TVD in capitals.
    TTestDictionary capitals(TTestDictionary::DefaultProperties(), QStringLiteral("dict.TVD"));
    capitals.CloseConnection();
    Open(good.Path());

    ui_.pickedFile = capitals.Path();
    engine_.OpenDictionary(true);

    // The pick is refused, and the good file stays open as the source.
    EXPECT_TRUE(engine_.IsDictionaryOpen());
    EXPECT_EQ(engine_.Session().DataSource(), good.Path());
}

TEST_F(SessionTest, DialogStartsInTheProgramFolderWhenNoFileIsKnown) {
    engine_.OpenDictionary(true);
    // With no data source, the dialog starts in the program folder given to the engine, and the
    // status reports a missing file.
    EXPECT_EQ(ui_.lastDialogFolder, QStringLiteral("/opt/tolvan"));
    EXPECT_THAT(ui_.statuses, ElementsAre(QStringLiteral("Soubor databáze neexistuje!")));
}

TEST_F(SessionTest, InstalledProgramOffersTheBundledDictionaryOnAFirstStart) {
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("share/tolvan")));
    const QString shared = root.filePath(QStringLiteral("share/tolvan"));
    // The bundled file is placed in the share folder beside bin, as in an installed layout.
    const QString bundled = QDir(shared).filePath(QLatin1String(BundledDictionaryFileName));
    TTestDictionary dict;
    dict.CloseConnection();
    ASSERT_TRUE(QFile::copy(dict.Path(), bundled));
    // A second engine whose program folder is that bin folder; ResourceFolderOf must lead from bin
    // to the share folder.
    TDictionary installed(ui_, ResourceFolderOf(root.filePath(QStringLiteral("bin"))));

    ui_.pickedFile = bundled;
    installed.OpenDictionary(true);

    // On a first start, the dialog opens in the share folder with the bundled file already
    // selected.
    EXPECT_EQ(ui_.lastDialogFolder, shared);
    EXPECT_EQ(ui_.lastDialogFile, bundled) << "selected in the dialog";
    EXPECT_TRUE(installed.IsDictionaryOpen());
    EXPECT_EQ(installed.Session().DataSource(), bundled);
}

TEST_F(SessionTest, OpeningTheOpenFileAgainReopensIt) {
    TTestDictionary dict;
    dict.CloseConnection();
    Open(dict.Path());
    // Opening the file that is already open goes through a close first, announced once.
    QSignalSpy closing(&engine_.Session(), &TDatabaseSession::aboutToClose);
    engine_.OpenDictionary(false);
    EXPECT_EQ(closing.count(), 1);
    EXPECT_TRUE(engine_.IsDictionaryOpen());
}

TEST_F(SessionTest, DisconnectAndReconnectKeepTheSameFileQuietly) {
    TTestDictionary dict;
    dict.CloseConnection();
    Open(dict.Path());
    ui_.statuses.clear();

    // Disconnecting also closes the worker connections; reconnecting reopens the same file with no
    // status and no message.
    engine_.SetDictionaryConnected(false);
    EXPECT_FALSE(engine_.IsDictionaryOpen());
    EXPECT_FALSE(engine_.Data().TermWorkerConnection().IsOpen());
    engine_.SetDictionaryConnected(true);

    EXPECT_TRUE(engine_.IsDictionaryOpen());
    EXPECT_TRUE(engine_.Data().TermWorkerConnection().IsOpen());
    EXPECT_TRUE(ui_.statuses.isEmpty());
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(SessionTest, FileThatStaysReadOnlyIsOpenedReadOnly) {
    TRecordingUserInterface ui;
    // Built with TLeaveFileAsItIs in place of the default file handling, and with no program
    // folder.
    TDictionary engine(ui, QString(), std::make_unique<TLeaveFileAsItIs>());
    TTestDictionary dict;
    dict.CloseConnection();
    engine.SetDataSource(dict.Path());
    engine.OpenDictionary(false);

    ASSERT_TRUE(engine.IsDictionaryOpen());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(engine.Session().DatabaseFileReadOnly());
    EXPECT_TRUE(engine.GetConnection().IsReadOnly());
    // Writes fail with TDatabaseError on the read-only connection.
    EXPECT_THROW(engine.GetConnection().Execute(QStringLiteral("DELETE FROM Term1")),
                 TDatabaseError);
}

TEST_F(SessionTest, FileInAFolderThatTakesNoNewFilesIsReadReadOnlyAndLeftAsItWas) {
    TTestDictionary dict;
    dict.AddPair(QStringLiteral("house"), QStringLiteral("dům"));
    dict.CloseConnection();
    const QByteArray before = TTestDictionary::BytesOf(dict.Path());
    const TUnwritableFolder unwritable(dict.Folder());
    // Skipped where the platform cannot stop new files being made in a folder.
    if (!unwritable.Works()) GTEST_SKIP() << "no way to make a folder unwritable here";

    Open(dict.Path());
    ASSERT_TRUE(engine_.IsDictionaryOpen()) << ui_.messages.size();
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_TRUE(engine_.Session().DatabaseFileReadOnly());
    EXPECT_EQ(engine_.GetConnection().QueryValue(QStringLiteral("SELECT Term FROM Term1")),
              QStringLiteral("house"));
    engine_.SetDictionaryConnected(false);

    // The file's bytes after disconnecting equal those before opening, so opening and reading
    // wrote nothing to it.
    EXPECT_EQ(TTestDictionary::BytesOf(dict.Path()), before);
}

TEST_F(SessionTest, ReadOnlyMarkIsClearedBeforeOpening) {
    TTestDictionary dict;
    dict.CloseConnection();
    // Before opening, owner and group may only read the file.
    QFile::setPermissions(dict.Path(), QFile::ReadOwner | QFile::ReadGroup);
    Open(dict.Path());
    ASSERT_TRUE(engine_.IsDictionaryOpen());
    // Opening added write permission for the owner and kept the group's read permission.
    EXPECT_TRUE(QFile::permissions(dict.Path()) & QFile::WriteOwner);
    EXPECT_TRUE(QFile::permissions(dict.Path()) & QFile::ReadGroup);
    EXPECT_FALSE(engine_.Session().DatabaseFileReadOnly());
}

TEST_F(SessionTest, AvailableFieldsFollowTheCommaRuleAndTrimTheSelection) {
    struct Case {
        const char *stored;
        TSmallSet available;
    };
    // '1,12' gives {1, 12}, '3, 5' keeps only 3, and both '17,20' and the empty text give the
    // empty set, 0.
    for (const Case &c : std::initializer_list<Case>{
             {"1,12", SetWith(SetWith(0, 1), 12)},
             {"3, 5", SetWith(0, 3)},
             {"17,20", 0},
             {"", 0},
         }) {
        SCOPED_TRACE(c.stored);
        TTestDictionary dict;
        // The stored text is bound as a parameter, so it goes in exactly as written, spaces
        // included.
        TStatement &update =
            dict.Connection().Prepare(QStringLiteral("UPDATE Properties SET AvailableDicts = ?1"));
        update.Bind(1, QString::fromUtf8(c.stored));
        update.Run();
        dict.CloseConnection();
        // The selection can only hold available fields; the previous file may have had fewer.
        engine_.Settings().SubjectFields().SetAvailableSubjectFields(AllSubjectFields);
        // Selects {1, 3, 12}; after the open it is cut to the file's fields, so '1,12' leaves {1,
        // 12} and '3, 5' leaves {3}.
        engine_.SetSelectedDicts(SetWith(SetWith(SetWith(0, 1), 3), 12));

        Open(dict.Path());

        EXPECT_EQ(engine_.Session().AvailableDicts(), c.available);
        EXPECT_EQ(engine_.Settings().SubjectFields().AvailableDicts(), c.available);
        EXPECT_EQ(engine_.SelectedDicts(), SetWith(SetWith(SetWith(0, 1), 3), 12) & c.available);
    }
}

TEST_F(SessionTest, GermanCzechFileLosesItsKnownFaultyPairAtEveryOpen) {
    TNewDictionary german = TTestDictionary::DefaultProperties();
    german.langCombination = 1;
    german.lang1Id = 2;
    TTestDictionary dict(german);
    // The faulty pair, added next to an ordinary one.
    dict.AddPair(QStringLiteral("kommerzielles Service"), QStringLiteral("majitel dat"));
    dict.AddPair(QStringLiteral("Haus"), QStringLiteral("dům"));
    dict.CloseConnection();

    Open(dict.Path());
    ASSERT_TRUE(engine_.IsDictionaryOpen());
    // A second open of the same file, after the first has already run its fix-up.
    engine_.OpenDictionary(false);

    // One translation is left, the ordinary one, while both terms remain.
    EXPECT_EQ(engine_.GetConnection()
                  .QueryValue(QStringLiteral("SELECT count(*) FROM Translation"))
                  .toInt(),
              1);
    EXPECT_EQ(
        engine_.GetConnection().QueryValue(QStringLiteral("SELECT count(*) FROM Term1")).toInt(),
        2);
}

}  // namespace
