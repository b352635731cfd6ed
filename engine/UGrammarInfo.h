#pragma once
#include <QObject>
#include <QString>

#include "engine/UData.h"

// The grammar note of a first-language word, shown in the "Info" panel. Main thread.
class TGrammarInfo : public QObject {
    Q_OBJECT
public:
    explicit TGrammarInfo(TFData &data, QObject *parent = nullptr) : QObject(parent), data_(data) {}

    // The note of the first Grammar1 row whose keyword is the text (case ignored); the
    // second language has no notes. Database errors propagate to the caller.
    void ShowGrammarInfo(TLanguageSide side, const QString &text);
    void Clear();
    const QString &Text() const { return text_; }

signals:
    void textChanged(const QString &text);

private:
    void SetText(const QString &text);

    TFData &data_;
    QString text_;
};
