#pragma once
#include <QObject>
#include <QString>

#include "engine/UCaptionSource.h"

// The language pair in force: its number, the two language identifiers, the two direction
// titles and whether the window caption follows the direction. Announces the pictures and
// the caption by signals; the window paints them.
class TLanguagePair : public QObject {
    Q_OBJECT
public:
    explicit TLanguagePair(const TCaptionSource &captionSource, QObject *parent = nullptr);

    int LangCombination() const { return langCombination_; }
    int Lang1Id() const { return lang1Id_; }
    int Lang2Id() const { return lang2Id_; }
    int LangId(TLanguageSide side) const {
        return side == TLanguageSide::Lang2 ? lang2Id_ : lang1Id_;
    }
    const QString &Lang1Title() const { return lang1Title_; }
    const QString &Lang2Title() const { return lang2Title_; }
    bool ChangeTitle() const { return changeTitle_; }

    // A different pair replaces both titles by the computed ones; the same pair keeps them.
    void SetLangCombination(int pair);
    void SetLang1Id(int languageId);
    void SetLang2Id(int languageId);
    // An empty title is replaced by the computed one ("Anglicko-český").
    void SetLang1Title(const QString &title);
    void SetLang2Title(const QString &title);
    void ApplyWindowTitle(bool changeTitle);
    // Position of the pair's picture in the pair image list: 2 × pair + direction.
    int GetPairIcon() const;
    QString WindowCaption() const;

signals:
    void lang1IdChanged(int languageId);
    void lang2IdChanged(int languageId);
    void pairIconChanged(int iconIndex);
    void windowCaptionChanged(const QString &caption);

private:
    const TCaptionSource &captionSource_;
    int langCombination_ = -1;  // no pair yet: the first one always computes the titles
    int lang1Id_ = 1;
    int lang2Id_ = 0;
    QString lang1Title_;
    QString lang2Title_;
    bool changeTitle_ = false;
};
