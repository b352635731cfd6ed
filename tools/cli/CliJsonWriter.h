#pragma once
#include <QString>
#include <QTextStream>
#include <vector>

// Writes indented JSON to a stream as it goes, so that a result of any size never stands
// as a whole document in memory. The caller keeps the nesting right: a key before each value
// of an object, an end for every begin.
class TJsonWriter {
public:
    explicit TJsonWriter(QTextStream &out) : out_(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(const QString &name);
    void String(const QString &text);
    void Number(qint64 number);
    void Bool(bool value);

private:
    void BeforeValue();
    void Open(char bracket);
    void Close(char bracket);
    void NewLine();
    void Quoted(const QString &text);

    QTextStream &out_;
    // Per open bracket: whether it holds nothing yet.
    std::vector<bool> empty_;
    bool afterKey_ = false;
};
