/*
 * Opens each of the program's windows over a shared bench of engine, dictionary and services. It
 * then checks, with the accessibility helpers, that every control has a spoken name, that tab
 * order follows reading order, and that the keyboard reaches every control. A table of named cases
 * pairs each window with a function that builds and shows it. The parameterized suite runs one
 * instance per entry, and the label test reuses the same table by name through Open. The bench
 * owns only the window it made last, so each Make destroys the one before.
 */
#include <gmock/gmock.h>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "engine/UDictionary.h"
#include "engine/ULanguagePair.h"
#include "engine/USourceImportThread.h"
#include "forms/UAboutBox.h"
#include "forms/UDialogFolder.h"
#include "forms/UErrorLog.h"
#include "forms/UFormEdit.h"
#include "forms/UFormImport.h"
#include "forms/UFormUpdate.h"
#include "forms/UFormUser.h"
#include "forms/UHelpWindow.h"
#include "forms/UImportForm.h"
#include "forms/USetupForm.h"
#include "forms/USystemImportForm.h"
#include "services/UHelpPages.h"
#include "services/UKeyboardLayouts.h"
#include "tests/support/AccessibleControls.h"
#include "tests/support/TRecordingUserInterface.h"
#include "tests/support/TTestDictionary.h"
#include "tests/support/TUpdateSite.h"

using testing::IsEmpty;

namespace {

// Reports two fixed installed layouts and ignores requests to switch, so windows that list layouts
// see the same entries on any machine.
class TListedKeyboardLayouts : public TKeyboardLayouts {
public:
    QList<TKeyboardLayout> InstalledKeyboardLayouts() const override {
        return {{QStringLiteral("angličtina (USA)"), 1033}, {QStringLiteral("čeština"), 1029}};
    }
    void SwitchInputLanguage(int) override {}
};

// What the windows need, over an open English–Czech dictionary with one user pair. The
// window goes first, before what it uses.
class TWindowBench {
public:
    // The pair is written through the test dictionary's own connection, which is closed before the
    // engine is pointed at the same file and opens it.
    TWindowBench() {
        dict.AddPair(QStringLiteral("cat"), QStringLiteral("kočka"), 0);
        dict.CloseConnection();
        engine.SetDataSource(dict.Path());
        engine.OpenDictionary(false);
    }

    template <typename T, typename... Args>
    T &Make(Args &&...args) {
        // The bench takes ownership here; resetting window_ deletes any window made earlier, so a
        // reference returned by an earlier Make must not be used after the next one.
        auto *window = new T(std::forward<Args>(args)...);
        window_.reset(window);
        return *window;
    }
    // The settings dialog on one tab, with every option ticked that lets further fields in.
    QWidget &SetupTab(int tab) {
        // The settings form gets the stub layouts rather than the system's.
        auto &form = Make<TSetupForm>(engine, &layouts);
        form.show();
        // pages is used without a check, so the object name must match the form's tab widget.
        auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        pages->setCurrentIndex(tab);
        // Only the current tab's check boxes are ticked; boxes on other tabs keep whatever state
        // the form loaded.
        for (QCheckBox *box : pages->currentWidget()->findChildren<QCheckBox *>())
            box->setChecked(true);
        return form;
    }
    QWidget &RecordEditor(bool pairOnly) {
        // The third argument is false, so the editor does not fill in the error description
        // automatically; ShowPairOnly runs before show so the window first appears in that layout.
        auto &form =
            Make<TFormEdit>(engine.Languages().Lang1Id(), engine.Languages().Lang2Id(), false);
        if (pairOnly) form.ShowPairOnly();
        form.show();
        return form;
    }
    QWidget &TextImport() {
        // Two tab-separated rows with CRLF between them and no line end after the last, written
        // into the dictionary's folder and loaded as UTF-8 so the grid has rows when shown.
        const QString path = dict.Folder() + QStringLiteral("/rows.txt");
        QFile file(path);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void and this one returns a reference.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("dog\tpes\r\nbee\tvčela");
        file.close();
        auto &form = Make<TFormImport>(engine, folder);
        EXPECT_TRUE(form.LoadFile(path, TTextEncoding::Utf8));
        form.show();
        return form;
    }

    TTestDictionary dict;
    TRecordingUserInterface ui;
    // Members are built in declaration order, so ui exists before the engine that reports through
    // it, site before update, and the engine before the import thread that uses it.
    TDictionary engine{ui};
    TListedKeyboardLayouts layouts;
    TDialogFolder folder;
    QAction userImport{QStringLiteral("Import")};
    QAction userExport{QStringLiteral("Export")};
    TUpdateSite site;
    TWebUpdate update{site.Config()};
    TSourceImportThread import{engine};

private:
    // Declared last so it is destroyed first, while the engine and services the window refers to
    // still exist.
    std::unique_ptr<QWidget> window_;
};

// name names the generated test and is the key Open looks cases up by.
struct TWindowCase {
    const char *name;
    // Builds the window and shows it the way the program does.
    std::function<QWidget &(TWindowBench &)> open;
};

// gtest finds this overload and prints a case by its name in failure messages instead of its raw
// bytes.
void PrintTo(const TWindowCase &c, std::ostream *os) {
    *os << c.name;
}

// For windows that need nothing but showing; returns them as QWidget so the table's lambdas share
// one type.
template <typename T>
QWidget &Shown(T &window) {
    window.show();
    return window;
}

// Each name becomes part of a generated test name, so names must be unique and use only letters,
// digits and underscores; the label test also refers to them by these strings.
const TWindowCase WindowCases[] = {
    {"SearchSettings", [](TWindowBench &b) -> QWidget & { return b.SetupTab(0); }},
    {"LayoutSettings", [](TWindowBench &b) -> QWidget & { return b.SetupTab(1); }},
    {"DictionarySettings", [](TWindowBench &b) -> QWidget & { return b.SetupTab(2); }},
    {"ApplicationSettings", [](TWindowBench &b) -> QWidget & { return b.SetupTab(3); }},
    {"SpeechSettings", [](TWindowBench &b) -> QWidget & { return b.SetupTab(4); }},
    {"RecordEditorWithReport", [](TWindowBench &b) -> QWidget & { return b.RecordEditor(false); }},
    {"RecordEditorPairOnly", [](TWindowBench &b) -> QWidget & { return b.RecordEditor(true); }},
    {"UserDictionary",
     [](TWindowBench &b) -> QWidget & {
         // The user dictionary window is shown through its own ShowWindow rather than a plain
         // show.
         auto &form = b.Make<TFormUser>(b.engine, b.ui, &b.userImport, &b.userExport);
         form.ShowWindow();
         return form;
     }},
    {"TextImport", [](TWindowBench &b) -> QWidget & { return b.TextImport(); }},
    {"TextImportProgress",
     [](TWindowBench &b) -> QWidget & { return Shown(b.Make<TImportForm>(b.ui)); }},
    {"SourceImport",
     [](TWindowBench &b) -> QWidget & {
         return Shown(b.Make<TSystemImportForm>(b.engine, b.ui, b.import));
     }},
    {"Update",
     [](TWindowBench &b) -> QWidget & { return Shown(b.Make<TFormUpdate>(b.update, b.ui)); }},
    {"About", [](TWindowBench &b) -> QWidget & { return Shown(b.Make<TAboutBox>()); }},
    {"Help",
     [](TWindowBench &b) -> QWidget & {
         auto &window = b.Make<THelpWindow>();
         // The help window is shown by opening its contents page.
         window.ShowPage(HelpPages::PageFor(HelpPages::Contents));
         return window;
     }},
    {"ErrorLog", [](TWindowBench &b) -> QWidget & { return Shown(b.Make<TErrorLogForm>()); }},
};

// Linear search comparing C strings; an unknown name yields the end iterator, which is
// dereferenced, so callers must pass a name from the table.
QWidget &Open(TWindowBench &bench, const char *name) {
    const auto found =
        std::find_if(std::begin(WindowCases), std::end(WindowCases),
                     [name](const TWindowCase &c) { return qstrcmp(c.name, name) == 0; });
    return found->open(bench);
}

// Each parameter instance gets a fresh bench, so every window starts from the same one-pair
// dictionary.
class AccessibleWindows : public testing::TestWithParam<TWindowCase> {
protected:
    TWindowBench bench_;
};

}  // namespace

TEST_P(AccessibleWindows, EveryControlIsNamedAndReachedByTabInReadingOrder) {
    QWidget &window = GetParam().open(bench_);
    // Waiting until the window is exposed gives it real geometry and a live focus chain before the
    // checks run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_THAT(UnspokenControls(window), IsEmpty());
    EXPECT_THAT(TabOrderFaults(window), IsEmpty());
    EXPECT_THAT(KeyboardUnreachableControls(window), IsEmpty());
}

// Uses the case name as the parameter's suffix, giving tests such as
// Forms/AccessibleWindows.Update.
INSTANTIATE_TEST_SUITE_P(Forms, AccessibleWindows, testing::ValuesIn(WindowCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A field is read by the label shown beside it, colon and all; where two labels read alike,
// the description says which language the field belongs to.
TEST(AccessibleLabels, FieldsAreReadByTheLabelsBesideThem) {
    // window is a table name passed to Open, field an object name, and name and description the
    // expected spoken texts; an empty description means none is expected.
    const struct {
        const char *window;
        const char *field;
        const char *name;
        const char *description;
    } cases[] = {
        {"RecordEditorWithReport", "EditComment", "Poznámka:", ""},
        {"RecordEditorWithReport", "EditErrorDescription", "Popis chyby:", ""},
        {"RecordEditorWithReport", "EditKey1", "K heslu:", "Angličtina"},
        {"RecordEditorWithReport", "EditKey2", "K heslu:", "Čeština"},
        {"RecordEditorWithReport", "EditProfession", "Obor: Výraz", ""},
        {"SearchSettings", "stHistoryShown", "Zobrazit:", ""},
        {"SearchSettings", "stLang2KBComboBox", "Čeština: Klávesnice", ""},
        {"LayoutSettings", "stEditwidth", "Šířka vyhledávacího pole:", ""},
        {"SpeechSettings", "stCharacterName", "Postavička: Animace/výslovnost", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        // A new bench per case, so each window is built from a fresh dictionary and no earlier
        // window is still open.
        TWindowBench bench;
        auto *field = Open(bench, c.window).findChild<QWidget *>(QLatin1String(c.field));
        ASSERT_NE(field, nullptr);
        const TSpoken spoken = SpokenOf(*field);
        // The expected texts are UTF-8 literals with Czech diacritics, hence fromUtf8.
        EXPECT_EQ(spoken.name, QString::fromUtf8(c.name));
        EXPECT_EQ(spoken.description, QString::fromUtf8(c.description));
    }
}
