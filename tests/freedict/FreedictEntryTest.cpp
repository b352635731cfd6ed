/*
 * Checks ParseFreedictEntry against the shapes of entry text found in the dictd data. It compares
 * a one-line rendering of each parsed TFreedictEntry with the expected text. Describe fixes that
 * rendering, so each expected string shows how the input was split into headword, variants, part
 * of speech, senses, translations, explanations and note.
 */
#include <gmock/gmock.h>

#include "tests/support/QtPrinters.h"
#include "tools/freedict/UFreedictEntry.h"

namespace {

// One line per entry: headword /slash groups/ <part of speech>, then per sense
// "| [domain] term /variant/ (own explanation), term {explanation of the whole line}",
// then "| Note: ...".
QString Describe(const TFreedictEntry &entry) {
    QString text = entry.headword;
    for (const QString &slash : entry.headwordSlashes) text += QStringLiteral(" /%1/").arg(slash);
    if (!entry.partOfSpeech.isEmpty()) text += QStringLiteral(" <%1>").arg(entry.partOfSpeech);
    for (const TFreedictSense &sense : entry.senses) {
        text += QStringLiteral(" |");
        if (!sense.domain.isEmpty()) text += QStringLiteral(" [%1]").arg(sense.domain);
        QStringList translations;
        for (const TFreedictTranslation &translation : sense.translations) {
            // Alternatives are written before explanations for each translation, so expected
            // strings show /…/ groups before (…) groups.
            QString described = translation.term;
            for (const QString &alternative : translation.alternatives) {
                described += QStringLiteral(" /%1/").arg(alternative);
            }
            for (const QString &explanation : translation.explanations) {
                described += QStringLiteral(" (%1)").arg(explanation);
            }
            translations.append(described);
        }
        text += QLatin1Char(' ') + translations.join(QStringLiteral(", "));
        // Explanations of the whole sense come after all its translations, so a { } group always
        // ends its sense.
        for (const QString &explanation : sense.explanations) {
            text += QStringLiteral(" {%1}").arg(explanation);
        }
    }
    // The note is appended only when it is non-empty.
    if (!entry.note.isEmpty()) text += QStringLiteral(" | Note: ") + entry.note;
    return text;
}

}  // namespace

// In the expected column, ( ) marks a translation's own explanation and { } one that belongs to
// the whole line. A trailing bracket group becomes { }; one inside the line stays with its
// translation.
TEST(FreedictEntry, ParsesTheShapesOfTheRealData) {
    struct Case {
        const char *what;
        const char *text;
        const char *parsed;
    };
    // Other rules shown: ~ is replaced by the headword, and escaped quotes and apostrophes are
    // unescaped. Numbered senses on separate lines become separate senses, but inside one line
    // only their numbers are dropped. A capital Š inside a word is lowered. Empty pieces from a
    // trailing comma or blank lines vanish.
    for (const Case &c : std::initializer_list<Case>{
             {"plain", "house <n>\ndům\n", "house <n> | dům"},
             {"domain and two translations", "prompt\n [eko] okamžitý, pohotový\n",
              "prompt | [eko] okamžitý, pohotový"},
             {"headword with a comma: its translation mirrors it",
              "compliance, initial\n [eko] vyhovění, počáteční\n",
              "compliance, initial | [eko] vyhovění, počáteční"},
             {"a clause after the comma keeps the line whole",
              "patentee\nčlověk, kterému je vydán patent\n",
              "patentee | člověk, kterému je vydán patent"},
             {"the last explanation belongs to the whole line",
              "sail in\n [fráz] připlout, vplout (někam, do přístavu)\n",
              "sail in | [fráz] připlout, vplout {někam, do přístavu}"},
             {"an explanation inside the line belongs to its translation",
              "a jako <n>\nafrický papoušek (Psittacus erithacus), žako\n",
              "a jako <n> | africký papoušek (Psittacus erithacus), žako"},
             {"escaped quotes, nested brackets",
              "a barrel of laughs\n [fráz] velká zábava (Doslova: \\\"sud zábavy (?)\\\")\n\n",
              "a barrel of laughs | [fráz] velká zábava {Doslova: \"sud zábavy (?)\"}"},
             {"tilde stands for the headword",
              "abortive <adj>\n [obec] nezdařený (an ~ attempt = nezdařený pokus)\n\n",
              "abortive <adj> | [obec] nezdařený {an abortive attempt = nezdařený pokus}"},
             {"quoted note, escaped apostrophe in the headword",
              "pull one\\'s leg <v>\nunést\n         Note: \"ženu, dítě\"\n",
              "pull one's leg <v> | unést | Note: ženu, dítě"},
             {"variants between slashes on both sides",
              "customs duty /import duty/\n [eko] clo /dovozní/\n",
              "customs duty /import duty/ | [eko] clo /dovozní/"},
             {"a variant inside the headword", "admission /entrance/ charge\n [eko] vstupné\n",
              "admission charge /entrance/ | [eko] vstupné"},
             {"slashes inside a word are text", "and/or\na/nebo\n", "and/or | a/nebo"},
             {"ces-eng: pronunciation and numbered senses",
              "asi /ˈasi/\n1. about, approximately\n2. probably\n",
              "asi /ˈasi/ | about, approximately | probably"},
             {"numbered senses within one line",
              "MAC\n [eko] 1.marginální náklady, 2.max. koncentrace\n",
              "MAC | [eko] marginální náklady, max. koncentrace"},
             {"capital Š inside a word and the Unicode hyphen are mended",
              "avŠak /ˈaf ʃˈak/\nbut, well‐off\n", "avšak /ˈaf ʃˈak/ | but, well-off"},
             {"a capital Š that begins a word stays", "Švýcarsko /ʃvˈiːtsarsko/\nSwitzerland\n",
              "Švýcarsko /ʃvˈiːtsarsko/ | Switzerland"},
             {"explanation left open", "sound\nzdravý (přeneseně\n", "sound | zdravý {přeneseně}"},
             {"explanation closed once too often: its commas split nothing",
              "logit model\n [eko] logitový model (závislost d) = 1/[1 + b], a,b konstanty.)\n\n",
              "logit model | [eko] logitový model {závislost d) = 1/[1 + b], a,b konstanty.}"},
             {"subject label inside the explanation stays for the mapping",
              "alder <n>\nolše ([bot.])\n\n", "alder <n> | olše {[bot.]}"},
             {"two trailing groups, one in square brackets",
              "camp meeting\nnáboženské setkání [amer.] (pod širým nebem)\n\n",
              "camp meeting | náboženské setkání {[amer.]} {pod širým nebem}"},
             {"a bracket that opens the translation is part of it", "borrow\n(vy)půjčit si\n",
              "borrow | (vy)půjčit si"},
             {"a translation made of brackets only stays whole", "hmm\n(:-)\n", "hmm | (:-)"},
             {"empty pieces and blank lines are dropped",
              "forecasting\n [eko] prognostika, předpovídání,\n\n",
              "forecasting | [eko] prognostika, předpovídání"},
             {"headword without translations", "lonely\n", "lonely"},
         }) {
        // Inputs and expectations are decoded as UTF-8 because they hold Czech letters and IPA
        // symbols. The case's what is printed on failure to identify it.
        EXPECT_EQ(Describe(ParseFreedictEntry(QString::fromUtf8(c.text))),
                  QString::fromUtf8(c.parsed))
            << c.what;
    }
}
