#pragma once
#include <QDialog>
#include <QLabel>

// The about box: the program's icon, name and description, its version and its makers.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // "Verze: " and the version, then the makers' line.
    QString Text() const { return text_->text(); }

private:
    QWidget *MakeDescription();

    QLabel *text_ = nullptr;
};
