/*
 * Tests the record editor dialog on its own and through TRecordEditing over a dictionary looked up
 * with TLookupDriver. TRecordEditing is given a dialog runner that does not show the dialog
 * modally. The runner records how the dialog looked as it came up, then plays the next scripted
 * step, which may change fields and returns the button that closed the dialog; an empty script
 * means Cancel. Results are read back through ReadStoredPair, the result tree's nodes, the
 * recorded messages, and the error report file under a temporary data folder.
 */
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <deque>
#include <functional>

#include "engine/ULookup.h"
#include "engine/URecordStore.h"
#include "engine/UResultTreeModel.h"
#include "engine/USettings.h"
#include "forms/URecordEditing.h"
#include "tests/support/TLookupDriver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// These helpers dereference findChild without a check, so the object names must match the
// dialog's.
QLineEdit &Edit(TFormEdit &dialog, const char *name) {
    return *dialog.findChild<QLineEdit *>(QLatin1String(name));
}
QComboBox &Box(TFormEdit &dialog, const char *name) {
    return *dialog.findChild<QComboBox *>(QLatin1String(name));
}
bool OkEnabled(TFormEdit &dialog) {
    return dialog.findChild<QPushButton *>(QStringLiteral("Button1"))->isEnabled();
}

// One showing of the dialog: what the user does, and how the dialog is closed.
using TDialogStep = std::function<TEditResult(TFormEdit &)>;

// A step that changes nothing and closes with the given result.
TDialogStep Close(TEditResult result) {
    return [result](TFormEdit &) { return result; };
}
// A step that sets one line edit, then closes with the result, Ok by default.
TDialogStep Type(const char *field, const QString &text, TEditResult result = TEditResult::Ok) {
    return [field, text, result](TFormEdit &dialog) {
        Edit(dialog, field).setText(text);
        return result;
    };
}

// An English–Czech dictionary open in the engine, its error report in a folder of the test,
// and the editor answered by a script of steps.
class RecordEditorTest : public testing::Test {
protected:
    // The data folder is redirected before any editing object exists and restored in the
    // destructor, so the setting does not reach later tests.
    RecordEditorTest() { qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8()); }
    ~RecordEditorTest() override { qunsetenv("XDG_DATA_HOME"); }

    // Opens the dictionary as the test made it.
    TRecordEditing &Open() {
        // A new driver reopens the dictionary file; the editing object is made after it because it
        // uses the driver's engine and interface.
        driver_ = std::make_unique<TLookupDriver>(dict_);
        editing_ = std::make_unique<TRecordEditing>(Engine(), Ui(), nullptr);
        editing_->SetDialogRun([this](TFormEdit &dialog) {
            // The snapshot is taken before the step runs, so it shows the dialog as loaded.
            shown_.push_back(Shown(dialog));
            // Once the script is used up, any further showing is cancelled, which ends a dialog
            // that would otherwise keep coming back.
            if (steps_.empty()) return TEditResult::Cancel;
            const TDialogStep step = steps_.front();
            steps_.pop_front();
            return step(dialog);
        });
        return *editing_;
    }
    // Valid only after Open has made the driver.
    TDictionary &Engine() { return driver_->engine; }
    TRecordingUserInterface &Ui() { return driver_->ui; }
    // The first translation node of the first found term.
    QModelIndex FirstTranslation(const QString &word) {
        driver_->Search(word);
        TResultTreeModel &tree = driver_->Terms();
        const QModelIndex term = tree.index(0, 0);
        // EnsureChildren is called before indexing the term's children, so the translation rows
        // exist.
        tree.EnsureChildren(term);
        return tree.index(0, 0, term);
    }
    void EditFirstTranslation(const QString &word) {
        editing_->EditTreeRecord(driver_->Terms(), FirstTranslation(word));
    }
    QString Stored(qint64 id) {
        const std::optional<TStoredPair> pair = ReadStoredPair(Engine().GetConnection(), id);
        if (!pair) return QStringLiteral("<none>");
        const TPairValues &v = pair->values;
        return QStringList{v.lang1, v.article1, v.lang2,   v.article2,
                           v.key1,  v.key2,     v.comment, QString::number(v.field)}
            .join(QLatin1String(" | "));
    }
    QStringList ReportLines() {
        QFile file(ErrorReportPath());
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray bytes = file.readAll();
        // The report is read as 16-bit units in host byte order, half as many as the bytes, then
        // split on CRLF with empty lines dropped; a missing file gives an empty list.
        const QString text =
            QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.data()), bytes.size() / 2);
        return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    QTemporaryDir dataHome_;
    TTestDictionary dict_;
    std::unique_ptr<TLookupDriver> driver_;
    std::unique_ptr<TRecordEditing> editing_;
    std::deque<TDialogStep> steps_;
    // What each showing of the dialog looked like as it came up.
    struct TShown {
        QString caption;
        QString lang1;
        QString article1;
        QString lang2;
        QString article2;
        QString field;
        bool reportGroup;
        bool lang1Enabled;
        bool lang2Enabled;
        bool okEnabled;
    };
    static TShown Shown(TFormEdit &dialog) {
        // reportGroup is whether GroupBox2, the report fields, is enabled.
        return {dialog.windowTitle(),
                Edit(dialog, "EditLang1").text(),
                Box(dialog, "EditArticle1").currentText(),
                Edit(dialog, "EditLang2").text(),
                Box(dialog, "EditArticle2").currentText(),
                Box(dialog, "EditProfession").currentText(),
                dialog.findChild<QGroupBox *>(QStringLiteral("GroupBox2"))->isEnabled(),
                Edit(dialog, "EditLang1").isEnabled(),
                Edit(dialog, "EditLang2").isEnabled(),
                OkEnabled(dialog)};
    }
    std::vector<TShown> shown_;
};

}  // namespace

TEST(FormEdit, EveryPairFieldEnablesOkAndWritesTheAutomaticDescription) {
    // Seven fields, each tried with the automatic description off and on.
    const std::vector<std::pair<const char *, std::function<void(TFormEdit &)>>> changes = {
        {"EditLang1", [](TFormEdit &d) { Edit(d, "EditLang1").setText(QStringLiteral("x")); }},
        {"EditKey1", [](TFormEdit &d) { Edit(d, "EditKey1").setText(QStringLiteral("x")); }},
        {"EditLang2", [](TFormEdit &d) { Edit(d, "EditLang2").setText(QStringLiteral("x")); }},
        {"EditKey2", [](TFormEdit &d) { Edit(d, "EditKey2").setText(QStringLiteral("x")); }},
        {"EditComment", [](TFormEdit &d) { Edit(d, "EditComment").setText(QStringLiteral("x")); }},
        {"EditArticle1", [](TFormEdit &d) { Box(d, "EditArticle1").setCurrentIndex(2); }},
        {"EditArticle2", [](TFormEdit &d) { Box(d, "EditArticle2").setCurrentIndex(3); }},
    };
    for (const auto &[field, change] : changes) {
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(testing::Message() << field << (automatic ? " automatic" : ""));
            TFormEdit dialog(1, 0, automatic);
            dialog.LoadPair({.lang1 = QStringLiteral("house"), .lang2 = QStringLiteral("dům")});
            Edit(dialog, "EditErrorDescription").setText(QStringLiteral("typed by the user"));
            // Loading a pair is not a change, so OK starts disabled even after the description was
            // typed.
            EXPECT_FALSE(OkEnabled(dialog)) << "loading is no change";

            change(dialog);

            EXPECT_TRUE(OkEnabled(dialog));
            // With the automatic mode on, any change replaces the typed description with the
            // automatic text; with it off, the typed text stays.
            EXPECT_EQ(dialog.ErrorDescription(),
                      automatic ? QStringLiteral("<Automaticky původní i změněný výraz>")
                                : QStringLiteral("typed by the user"));
        }
    }
}

TEST(FormEdit, FieldsHoldWhatTheFileAllowsAndKeepWhatTheyCannotShow) {
    TFormEdit dialog(1, 0, false);
    const TPairValues pair{.field = 15,
                           .lang1 = QStringLiteral("bolt"),
                           .lang2 = QStringLiteral("šroub"),
                           .article1 = QStringLiteral("xx"),
                           .article2 = QStringLiteral("m")};
    dialog.LoadPair(pair);

    // An unknown article shows as the no-article entry and reads back empty, while a known article
    // such as m is kept.
    EXPECT_EQ(Box(dialog, "EditArticle1").currentText(), QStringLiteral("<bez členu>"));
    // Field 15 has no entry, so the combo shows no selection and is disabled, yet Values still
    // returns 15.
    EXPECT_EQ(Box(dialog, "EditProfession").currentIndex(), -1);
    EXPECT_FALSE(Box(dialog, "EditProfession").isEnabled());
    const TPairValues values = dialog.Values();
    EXPECT_EQ(values.field, 15);
    EXPECT_EQ(values.article1, QString());
    EXPECT_EQ(values.article2, QStringLiteral("m"));

    for (const auto &[field, length] : {std::pair{"EditLang1", 255},
                                        {"EditLang2", 255},
                                        {"EditKey1", 50},
                                        {"EditKey2", 50},
                                        {"EditComment", 50}}) {
        // 300 characters are cut to each field's limit: 255 for the terms, 50 for the keys and the
        // comment.
        Edit(dialog, field).setText(QString(300, QLatin1Char('a')));
        EXPECT_EQ(Edit(dialog, field).text().size(), length) << field;
    }
}

TEST_F(RecordEditorTest, EachModeShowsItsDialog) {
    const qint64 id = dict_.AddPair(QStringLiteral("house"), QStringLiteral("dům"), 0);
    Open();
    const struct {
        const char *name;
        std::function<void()> run;
        bool reportGroup;
        bool lang1Enabled;
        bool lang2Enabled;
        const char *caption;
    } cases[] = {
        {"new", [this] { editing_->NewRecord(); }, false, true, true, "Nový záznam"},
        {"tree, searching language 1",
         [this] {
             Engine().SetDirection(TDirection::FromLang1);
             EditFirstTranslation(QStringLiteral("house"));
         },
         true, false, true, "Upravit záznam"},
        {"tree, searching language 2",
         [this] {
             Engine().SetDirection(TDirection::FromLang2);
             EditFirstTranslation(QStringLiteral("dům"));
         },
         true, true, false, "Upravit záznam"},
        {"user window row",
         [this, id] { editing_->EditUserRecord(*ReadStoredPair(Engine().GetConnection(), id)); },
         false, true, true, "Upravit záznam"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        shown_.clear();
        c.run();
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(shown_[0].reportGroup, c.reportGroup);
        EXPECT_EQ(shown_[0].lang1Enabled, c.lang1Enabled);
        EXPECT_EQ(shown_[0].lang2Enabled, c.lang2Enabled);
        EXPECT_FALSE(shown_[0].okEnabled);
        // Field 0 shows as the user entry in every mode.
        EXPECT_EQ(shown_[0].field, QStringLiteral("Uživatelský"));
    }
    // Every dialog ran with an empty script and was cancelled, so the pair is unchanged.
    EXPECT_EQ(Stored(id), QStringLiteral("house |  | dům |  |  |  |  | 0"));
}

TEST_F(RecordEditorTest, ANewPairGoesToTheUserDictionaryAndARefusedOneComesBack) {
    dict_.AddPair(QStringLiteral("house"), QStringLiteral("dům"), 0);
    TRecordEditing &editing = Open();
    Engine().SetDirection(TDirection::FromLang2);
    const auto fill = [](const QString &lang1, const QString &lang2) {
        return [lang1, lang2](TFormEdit &dialog) {
            Edit(dialog, "EditLang1").setText(lang1);
            Edit(dialog, "EditLang2").setText(lang2);
            return TEditResult::Ok;
        };
    };

    // The first OK hits a duplicate: a message is shown and the dialog comes back with the input
    // kept, then Cancel. NewRecord returns 0, yet NewRecordConfirmed is true because OK was
    // pressed.
    steps_ = {fill(QStringLiteral("house"), QStringLiteral("dům")), Close(TEditResult::Cancel)};
    EXPECT_EQ(editing.NewRecord(), 0);
    EXPECT_TRUE(editing.NewRecordConfirmed());
    ASSERT_EQ(Ui().messages.size(), 1u);
    EXPECT_EQ(Ui().messages[0].text, QStringLiteral("Duplicitní výraz!"));
    EXPECT_EQ(Ui().messages[0].caption, QStringLiteral("Nový výraz"));
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[1].lang1, QStringLiteral("house")) << "the input survives the refusal";

    steps_ = {fill(QStringLiteral("take care"), QStringLiteral("dávat pozor"))};
    const qint64 id = editing.NewRecord();
    EXPECT_EQ(Stored(id), QStringLiteral("take care |  | dávat pozor |  |  |  |  | 0"));
    // Storing the new pair also makes one Keyword1 row for its language-1 term.
    EXPECT_EQ(Engine()
                  .GetConnection()
                  .QueryValue(QStringLiteral("SELECT count(*) FROM Keyword1 WHERE Term = "
                                             "(SELECT ID FROM Term1 WHERE Term = 'take care')"))
                  .toInt(),
              1);

    steps_ = {Close(TEditResult::Cancel)};
    // Cancelling at once returns 0 and leaves NewRecordConfirmed false.
    EXPECT_EQ(editing.NewRecord(), 0);
    EXPECT_FALSE(editing.NewRecordConfirmed());
}

TEST_F(RecordEditorTest, AChangeFromTheTreeKeepsTheFoundTermAndUpdatesItsNode) {
    const struct {
        const char *name;
        std::vector<TDialogStep> steps;
        const char *stored;
        const char *nodeText;
        QStringList report;
    } cases[] = {
        {"a new translation",
         {[](TFormEdit &d) {
             Edit(d, "EditLang2").setText(QStringLiteral("domeček"));
             Box(d, "EditArticle2").setCurrentText(QStringLiteral("mn"));
             return TEditResult::Ok;
         }},
         "house |  | domeček | mn |  |  |  | 1",
         "domeček |mn",
         {}},
        {"a report with Uložit",
         {[](TFormEdit &d) {
             Edit(d, "EditLang2").setText(QStringLiteral("stavení"));
             Edit(d, "EditErrorDescription").setText(QStringLiteral("špatně"));
             return TEditResult::Report;
         }},
         "house |  | dům |  |  |  |  | 1",
         "dům",
         {QStringLiteral("%1\t1\thouse\t\tdům\t\t\t\t\t\t\t\tšpatně")}},
        {"an automatic report of a new comment",
         {[](TFormEdit &d) {
             d.findChild<QCheckBox *>(QStringLiteral("AutoSaveAsError"))->setChecked(true);
             Edit(d, "EditComment").setText(QStringLiteral("budova"));
             return TEditResult::Ok;
         }},
         "house |  | dům |  |  |  | budova | 1",
         "dům |budova",
         {QStringLiteral("%1\t1\thouse\t\tdům\t\t\t\t\t\t\tbudova\t<Automaticky původní i "
                         "změněný výraz>")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case rebuilds the single pair and removes the report file before reopening, so
        // earlier cases leave nothing behind.
        dict_.Execute(QStringLiteral("DELETE FROM Translation"));
        const qint64 id = dict_.AddPair(QStringLiteral("house"), QStringLiteral("dům"));
        dict_.CloseConnection();
        QFile::remove(ErrorReportPath());
        Open();
        steps_.assign(c.steps.begin(), c.steps.end());
        const QModelIndex node = FirstTranslation(QStringLiteral("house"));

        editing_->EditTreeRecord(driver_->Terms(), node);

        // With Report, the report line is written but the changed translation is not stored; with
        // Ok and automatic reporting, both the change and a report line are written.
        EXPECT_EQ(Stored(id), QString::fromUtf8(c.stored));
        EXPECT_EQ(driver_->Terms().GetNodeText(node), QString::fromUtf8(c.nodeText));
        QStringList report;
        for (const QString &line : c.report)
            report << QStringLiteral("%1\t%2").arg(
                Engine().Languages().Lang1Title(),
                line.arg(QDate::currentDate().toString(QStringLiteral("d.M.yyyy"))));
        EXPECT_EQ(ReportLines(), report);
        EXPECT_THAT(Ui().messages, IsEmpty());
        // Drops this case's driver and engine before the next case changes rows through dict_.
        driver_.reset();
    }
}

TEST_F(RecordEditorTest, APairKeepsWhatTheDialogCannotShow) {
    const auto changeComment = [](TFormEdit &d) {
        Edit(d, "EditComment").setText(QStringLiteral("změněno"));
        return TEditResult::Ok;
    };
    const struct {
        const char *name;
        std::function<qint64(TTestDictionary &)> add;
        const char *word;
        const char *shownLang2;
        const char *shownArticle2;
        const char *stored;
        int reference;
    } cases[] = {
        {"a cross-reference reads and keeps its own terms",
         [](TTestDictionary &d) {
             // A cross-reference whose two terms both come from language 1; the dialog must still
             // show dwelling as the second term and keep the reference.
             return d.AddTranslation({.reference = 1,
                                      .term1 = d.AddTerm(1, QStringLiteral("home")),
                                      .term2 = d.AddTerm(1, QStringLiteral("dwelling")),
                                      .field = 0});
         },
         "home", "dwelling", "<bez členu>", "home |  | dwelling |  |  |  | změněno | 0", 1},
        {"subject field 15 stays",
         [](TTestDictionary &d) {
             return d.AddPair(QStringLiteral("bolt"), QStringLiteral("šroub"), 15);
         },
         "bolt", "šroub", "<bez členu>", "bolt |  | šroub |  |  |  | změněno | 15", 0},
        {"an unknown article becomes none",
         [](TTestDictionary &d) {
             return d.AddTranslation({.term1 = d.AddTerm(1, QStringLiteral("nut")),
                                      .term2 = d.AddTerm(2, QStringLiteral("matice")),
                                      .field = 0,
                                      .article2 = QStringLiteral("xx")});
         },
         "nut", "matice", "<bez členu>", "nut |  | matice |  |  |  | změněno | 0", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dict_.Execute(QStringLiteral("DELETE FROM Translation"));
        const qint64 id = c.add(dict_);
        dict_.CloseConnection();
        Open();
        shown_.clear();
        steps_ = {changeComment};
        TResultTreeModel &tree = driver_->Terms();
        driver_->Search(QString::fromUtf8(c.word));
        const QModelIndex term = tree.index(0, 0);
        tree.EnsureChildren(term);
        QModelIndex node;
        // The term may have several translations, so the node is found by matching translationId
        // instead of taking row 0.
        for (int row = 0; row < tree.rowCount(term); ++row) {
            if (tree.NodeRecord(tree.index(row, 0, term))->translationId == id)
                node = tree.index(row, 0, term);
        }
        ASSERT_TRUE(node.isValid());

        editing_->EditTreeRecord(tree, node);

        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].lang2, QString::fromUtf8(c.shownLang2));
        EXPECT_EQ(shown_[0].article2, QString::fromUtf8(c.shownArticle2));
        EXPECT_EQ(Stored(id), QString::fromUtf8(c.stored));
        // Only the comment changed; the reference kind, the field and the terms stay as they were.
        EXPECT_EQ(Engine().RecordStore().ReferenceOf(id), static_cast<TReference>(c.reference));
        EXPECT_EQ(tree.NodeRecord(node)->subjectField,
                  ReadStoredPair(Engine().GetConnection(), id)->values.field);
        EXPECT_EQ(tree.NodeRecord(node)->comment, QStringLiteral("změněno"));
        driver_.reset();
    }
}

TEST_F(RecordEditorTest, APairDeletedMeanwhileIsToldAndNothingIsWritten) {
    const qint64 id = dict_.AddPair(QStringLiteral("house"), QStringLiteral("dům"), 0);
    Open();
    const qint64 terms =
        Engine().GetConnection().QueryValue(QStringLiteral("SELECT count(*) FROM Term2")).toInt();
    // The node is found and the row read before the translation is deleted, so both refer to a
    // pair that is gone.
    const QModelIndex node = FirstTranslation(QStringLiteral("house"));
    const std::optional<TStoredPair> row = ReadStoredPair(Engine().GetConnection(), id);
    ASSERT_TRUE(Engine().RecordStore().DeleteTranslation(id));

    editing_->EditTreeRecord(driver_->Terms(), node);
    // Set only after the tree edit, which shows no dialog; the row edit shows the dialog once,
    // takes the typed change, and then reports the pair as missing.
    steps_ = {Type("EditLang2", QStringLiteral("nový"))};
    EXPECT_EQ(editing_->EditUserRecord(*row), TRowEditOutcome::Missing);

    EXPECT_EQ(shown_.size(), 1u) << "the tree's pair is not shown at all";
    ASSERT_EQ(Ui().messages.size(), 2u);
    for (const TRecordedMessage &message : Ui().messages) {
        EXPECT_EQ(message.text, MissingPairMessage());
        EXPECT_EQ(message.caption, QStringLiteral("Upravit záznam"));
    }
    // Nothing is written: no term is made for the typed text and the translation stays deleted.
    EXPECT_EQ(
        Engine().GetConnection().QueryValue(QStringLiteral("SELECT count(*) FROM Term2")).toInt(),
        terms);
    EXPECT_EQ(Engine()
                  .GetConnection()
                  .QueryValue(QStringLiteral("SELECT count(*) FROM Translation"))
                  .toInt(),
              0);
}

TEST_F(RecordEditorTest, ATreeReplacedWhileTheDialogWasOpenIsLeftAlone) {
    const qint64 id = dict_.AddPair(QStringLiteral("house"), QStringLiteral("dům"), 0);
    dict_.AddPair(QStringLiteral("home"), QStringLiteral("domov"), 0);
    Open();
    const QModelIndex node = FirstTranslation(QStringLiteral("house"));
    steps_ = {[this](TFormEdit &d) {
        // A new search during the dialog replaces the tree that node came from.
        driver_->Search(QStringLiteral("home"));
        Edit(d, "EditLang2").setText(QStringLiteral("domek"));
        return TEditResult::Ok;
    }};

    editing_->EditTreeRecord(driver_->Terms(), node);

    // The change is still stored by translation ID, while the replaced tree's nodes are left
    // untouched.
    EXPECT_EQ(Stored(id), QStringLiteral("house |  | domek |  |  |  |  | 0"));
    EXPECT_THAT(TreeLines(driver_->Terms()),
                ElementsAre(QStringLiteral("home"), QStringLiteral("  domov")));
}
