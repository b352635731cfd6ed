#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "engine/UFaultyEntryReport.h"
#include "engine/ULanguageSide.h"
#include "engine/UPairValues.h"

// How the record editor was closed; Report is its "Uložit" into the error report.
enum class TEditResult { Cancel = QDialog::Rejected, Ok = QDialog::Accepted, Report };

// The record editor: collects one pair's values (and, when changing a pair, a report about
// it); writing is the caller's. One dialog per use, so its input survives a refused write.
class TFormEdit : public QDialog {
    Q_OBJECT
public:
    // Language identifiers of the open dictionary; autoSaveAsError: the check box's start.
    TFormEdit(int lang1Id, int lang2Id, bool autoSaveAsError, QWidget *parent = nullptr);

    // Only the pair's group shows and the report's is disabled: a new pair and a change from
    // the user dictionary window.
    void ShowPairOnly();
    // Which side may change: a change from a result tree keeps the found term fixed.
    void EnableSide(TLanguageSide side, bool enabled);
    // Fills the fields without counting as a change. The subject field is kept as loaded,
    // also one the list cannot show.
    void LoadPair(const TPairValues &pair);
    // The values as they stand; an article "<bez členu>" is empty.
    TPairValues Values() const;
    // The texts the report names, as the fields show them.
    TReportedEntry ReportedEntry() const;
    QString ErrorDescription() const { return editErrorDescription_->text(); }
    bool AutoSaveAsError() const { return autoSaveAsError_->isChecked(); }

    TEditResult Run();
    // The caption font for the labels and controls, the data font for the pair's fields.
    void SetFonts(const QFont &caption, const QFont &data);

signals:
    // A field of this side got the focus: its keyboard layout may be switched on.
    void sideEntered(TLanguageSide side);
    void helpRequested(int topic);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *MakePairGroup(int lang1Id, int lang2Id);
    QGroupBox *MakeReportGroup(bool autoSaveAsError);
    QComboBox *MakeArticleBox(const char *name);
    // maxLength: what the file's column holds; -1 for no limit.
    QLineEdit *MakeEdit(const char *name, int maxLength);
    void FieldChanged();

    QGroupBox *groupBox1_ = nullptr;
    QGroupBox *groupBox2_ = nullptr;
    QLineEdit *editLang1_ = nullptr;
    QComboBox *editArticle1_ = nullptr;
    QLineEdit *editKey1_ = nullptr;
    QLineEdit *editLang2_ = nullptr;
    QComboBox *editArticle2_ = nullptr;
    QLineEdit *editKey2_ = nullptr;
    QLineEdit *editComment_ = nullptr;
    QComboBox *editProfession_ = nullptr;
    QPushButton *button1_ = nullptr;
    QLineEdit *editErrorDescription_ = nullptr;
    QCheckBox *autoSaveAsError_ = nullptr;
    // The pair's own subject field: the list shows only 0 to 14.
    int field_ = 0;
    bool loading_ = false;
};
