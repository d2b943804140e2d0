#pragma once
// The import dialog of the master lists: the path of the workbook (typed, or
// chosen with "▼"), the options "自动生成编号" and the duplicate-name
// prompt (both ticked when it opens), a read-only note, "确定&Y" that runs
// ImportMasterSheet into the host list and "退出&Q". Enter in the path box
// or on a check box runs the import; Esc closes. The dialog stays open after
// an import, whatever its outcome. Each master subclasses it with its layout,
// captions and note.
#include <QStringList>

#include "reference/MasterImport.h"
#include "reference/WorkbookImportDialog.h"

class DataSet;
class QCheckBox;

class MasterImportDialog : public WorkbookImportDialog {
    Q_OBJECT
public:
    QCheckBox *CheckBox1 = nullptr; // 自动生成编号
    QCheckBox *CheckBox2 = nullptr; // 姓名重复提示 / 名称重复提示

    const MasterImportLayout &layout() const { return m_layout; }
    DataSet *host() const { return m_host; }
    MasterImportOutcome lastOutcome() const { return m_outcome; }

public Q_SLOTS:
    void SpeedButton1Click() override; // run the import (also on Enter)

protected:
    MasterImportDialog(const QString &formName, const QString &caption, const MasterImportLayout &layout,
                       const QString &duplicateCaption, const QStringList &note, DataSet *host,
                       QWidget *parent);

private:
    MasterImportLayout m_layout;
    DataSet *m_host;
    MasterImportOutcome m_outcome;
};
