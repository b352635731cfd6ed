#pragma once
#include <QComboBox>
#include <QObject>
#include <QWidget>

#include "engine/UStoredProperties.h"
#include "widgets/USkinLibrary.h"

// The skin of the program: the ribbon's list of the skins it carries and the skin in force,
// whose name the stored properties keep. A stored name that names no skin stays stored and
// shows no choice in the list; the program then looks as with the initial skin. Without any
// skins the list is empty and Qt's own look stays.
class TSkinController : public QObject {
    Q_OBJECT
public:
    // The list is filled whenever `window` is shown.
    TSkinController(TStoredProperties &stored, const QString &skinsFolder, QWidget *window);

    // Fills the list and shows the current skin in it.
    void InitializeSkinList();
    // Makes the skin the look of every window and keeps its name.
    void SelectSkinName(const QString &name);

    // "Skin" with the list, as one ribbon row.
    QWidget *SkinRow;
    QComboBox *SkinBarCombobox;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TStoredProperties &stored_;
    TSkinLibrary library_;
};
