/*
 * Builds pseudo-words for one language from syllable pieces drawn with the shared TSynthRandom.
 * The constructor fills the piece lists for the language and then draws 6000 roots of one or two
 * syllables. Word extends a root with syllables and a suffix, and Phrase joins two to four words,
 * some of them common real words. Because the random source is shared by reference, every draw
 * here also changes what its other users get next.
 */
#include "tools/synth/USynthWords.h"

namespace {

// Fewer roots would make more words share a beginning.
constexpr int RootCount = 6000;

QStringList Split(const char *utf8) {
    // Splits on each single space, so a doubled space in a list would add an empty piece.
    return QString::fromUtf8(utf8).split(QLatin1Char(' '));
}

// "-" stands for the empty piece, so that a syllable may lack an onset or a coda.
QStringList Pieces(const char *utf8) {
    QStringList pieces = Split(utf8);
    for (QString &piece : pieces) {
        if (piece == QLatin1String("-")) piece.clear();
    }
    return pieces;
}

}  // namespace

TSynthWords::TSynthWords(TLanguage language, TSynthRandom &random) : random_(random) {
    if (language == TLanguage::English) {
        // A piece listed more than once is drawn that much more often; the repeated "-" entries
        // set how often a syllable has no onset.
        onsets_ = Pieces("- - b c d f g h j k l m n p r s t v w st tr pl br ch sh th gr cl sp");
        vowels_ = Pieces("a a a e e e i i o o o u u ou ea ee ai oo y");
        codas_ = Pieces("- - - - - n r s t l m nd st ck ng rt");
        suffixes_ = Pieces("- - - - - - - - s s ing ed er ly ness ous tion able é");
        common_ = Split(
            "house door water light time way day man world life hand part child eye place week "
            "case point work number group problem fact home room book word side kind head "
            "service friend power hour game line end member law car city name team idea body "
            "face level office door back paper table night horse garden window street");
    } else {
        onsets_ = Pieces("- - b c č d ď h ch j k l m n p r ř s š t ť v z ž st pr kr tř zd sm");
        // No vowel is empty, so each syllable, and so each root and word, has at least one
        // character.
        vowels_ = Pieces("a a á e e é ě i i í o o ó u ú ů y ý");
        codas_ = Pieces("- - - - - k n s t l m r š ž c");
        suffixes_ = Pieces("- - - - - - - ní ost ka ek ný ová ský ice");
        common_ = Split(
            "dům dveře voda světlo čas cesta den muž svět život ruka část dítě oko místo týden "
            "případ bod práce číslo skupina problém domov pokoj kniha slovo strana druh hlava "
            "služba přítel moc hodina hra řádek konec člen zákon auto město jméno tým myšlenka "
            "tělo tvář úroveň kancelář papír stůl noc kůň zahrada okno ulice");
    }
    roots_.reserve(RootCount);
    for (int i = 0; i < RootCount; ++i) {
        QString root = Syllable();
        // 60 roots in 100 get a second syllable.
        if (random_.Chance(60)) root += Syllable();
        roots_.append(root);
    }
}

QString TSynthWords::Syllable() {
    return random_.Pick(onsets_) + random_.Pick(vowels_) + random_.Pick(codas_);
}

QString TSynthWords::Word() {
    // One word in a hundred is a common real word, returned without a suffix or a capital.
    if (random_.Chance(1)) return random_.Pick(common_);
    QString word = random_.Pick(roots_);
    // Most words are a root with one more syllable at most; a few run long.
    const std::uint64_t draw = random_.Below(100);
    // Draw 0–44 adds no syllable (45%), 45–84 adds one (40%) and 85–99 adds two (15%).
    const int extra = draw < 45 ? 0 : draw < 85 ? 1 : 2;
    for (int i = 0; i < extra; ++i) word += Syllable();
    word += random_.Pick(suffixes_);
    // Names and abbreviations: the same spelling may come back in another case.
    if (random_.Chance(3)) word[0] = word[0].toUpper();
    return word;
}

QString TSynthWords::PhraseWord() {
    return random_.Chance(30) ? random_.Pick(common_) : Word();
}

QString TSynthWords::Phrase() {
    QString phrase = PhraseWord();
    const int words = 2 + static_cast<int>(random_.Below(3));
    // Starts at 1 because the first word is already in place.
    for (int i = 1; i < words; ++i) phrase += QLatin1Char(' ') + PhraseWord();
    return phrase;
}
