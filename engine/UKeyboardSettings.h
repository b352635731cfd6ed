#pragma once
#include <QObject>

// The keyboard layouts the search box and the record editor switch to, one per language of
// the pair, given as Windows language identifiers (1029 is Czech). The window's drop-downs and
// check box follow the announced values.
class TKeyboardSettings : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    int Lang1KB() const { return lang1KB_; }
    void SetLang1KB(int languageId) {
        lang1KB_ = languageId;
        emit lang1KBChanged(languageId);
    }
    int Lang2KB() const { return lang2KB_; }
    void SetLang2KB(int languageId) {
        lang2KB_ = languageId;
        emit lang2KBChanged(languageId);
    }
    // Switch the layout whenever the search box takes the focus.
    bool AutoChangeKB() const { return autoChangeKB_; }
    void SetAutoChangeKB(bool on) {
        autoChangeKB_ = on;
        emit autoChangeKBChanged(on);
    }

signals:
    void lang1KBChanged(int languageId);
    void lang2KBChanged(int languageId);
    void autoChangeKBChanged(bool on);

private:
    int lang1KB_ = 1029;
    int lang2KB_ = 1029;
    bool autoChangeKB_ = false;
};
