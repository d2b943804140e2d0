#pragma once
// The line import dialog "导入" of a document kind (Tsp_djdr_<doc>_frm): the
// path of the workbook (typed, or chosen with "▼"), the options
// "以商品编号导入" / "以商品名称导入" and "单价从Excel表导入" (priced kinds
// only), a read-only note naming the kind's template in the folder "excel",
// "确定&Y" that runs ImportDocumentLines and "退出&Q".
//
// The dialog appends to the lines of its target, which the opening entry or
// edit dialog hands it (its ClientDataSet1 and its PriceSourceCode) just
// before it shows this dialog, and prices lines by that PriceSourceCode.
// It stays open after every run; an import can be repeated.
//
// The options live in DezUD.ini beside the program, section "DR", shared by
// the imports of every kind: "SPBH" "1" by code, anything else (default "2")
// by name; "DJ" "0" unticked, anything else (default "1") ticked. They are
// read when the dialog is shown and written whenever it closes.
//
// Keys: Enter in the path box or on either option button runs 确定&Y; Esc
// closes.
//
// Settlement lines (money documents) have no options: the group is hidden
// and the note names only the template.
#include <QStringList>

#include "common/DocumentKind.h"
#include "documents/LineImport.h"
#include "pickers_stock/PickedGoods.h"
#include "reference/WorkbookImportDialog.h"

class QCheckBox;
class QRadioButton;

class DocumentLineImportDialog : public WorkbookImportDialog {
    Q_OBJECT
public:
    explicit DocumentLineImportDialog(const DocumentKind &kind, QWidget *parent = nullptr);

    const DocumentKind &kind() const { return m_kind; }
    // The dialog the lines go to (without one an import appends nowhere).
    const LineSink &target() const { return m_target; }
    void setTarget(const LineSink &target) { m_target = target; }
    LineImportOutcome lastOutcome() const { return m_outcome; }

    // The template's file name in the folder "excel" ("采购进货单.xlsx").
    // The eight lines of the note (six for kinds without prices).
    static QStringList NoteLines(const DocumentKind &kind);

    QRadioButton *RadioButton1 = nullptr; // 以商品编号导入
    QRadioButton *RadioButton2 = nullptr; // 以商品名称导入
    QCheckBox *CheckBox2 = nullptr;       // 单价从Excel表导入 (hidden without prices)

public Q_SLOTS:
    void FormShow();                   // reads the options
    void SpeedButton1Click() override; // the import

protected:
    // The import itself (ImportDocumentLines); a kind whose lines are read
    // otherwise overrides it.
    virtual LineImportOutcome RunImport(const QString &path);
    void showEvent(QShowEvent *event) override;
    // Every way of closing writes the options (FormCloseQuery); never refused.
    void done(int result) override;

private:
    const DocumentKind &m_kind;
    LineSink m_target;
    LineImportOutcome m_outcome;
};
