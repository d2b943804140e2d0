#pragma once
// The import dialog of the master lists: the path of the workbook (typed, or
// chosen with "▼"), the options "自动生成编号" and the duplicate-name
// prompt (both ticked when it opens), a read-only note, "确定&Y" that runs
// ImportMasterSheet into the host list and "退出&Q". Enter in the path box
// or on a check box runs the import; Esc closes. The dialog stays open after
// an import, whatever its outcome. Each master subclasses it with its layout,
// captions and note.
#include <QDialog>
#include <QStringList>

#include "reference/MasterImport.h"

class DataSet;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class MasterImportDialog : public QDialog {
    Q_OBJECT
public:
    QLabel *Label1 = nullptr;        // 文件所在路径(Excel格式)
    QLineEdit *Edit20 = nullptr;     // the path
    QPushButton *SpeedButton4 = nullptr; // ▼
    QGroupBox *GroupBox1 = nullptr;  // 选项
    QCheckBox *CheckBox1 = nullptr;  // 自动生成编号
    QCheckBox *CheckBox2 = nullptr;  // 姓名重复提示 / 名称重复提示
    QPlainTextEdit *Memo1 = nullptr; // the note
    QPushButton *SpeedButton1 = nullptr; // 确定&Y
    QPushButton *SpeedButton2 = nullptr; // 退出&Q

    const MasterImportLayout &layout() const { return m_layout; }
    DataSet *host() const { return m_host; }
    MasterImportOutcome lastOutcome() const { return m_outcome; }

public Q_SLOTS:
    virtual void SpeedButton1Click(); // run the import (also on Enter)
    void SpeedButton2Click(); // close
    void SpeedButton4Click(); // choose the file

protected:
    MasterImportDialog(const QString &formName, const QString &caption, const MasterImportLayout &layout,
                       const QString &duplicateCaption, const QStringList &note, DataSet *host,
                       QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MasterImportLayout m_layout;
    DataSet *m_host;
    MasterImportOutcome m_outcome;
};
