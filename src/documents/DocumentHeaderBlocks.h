#pragma once
// The header of a document's entry and edit dialogs: the blocks a kind has,
// their look-ups, the entry settings they follow, the checks of "保存&S" and
// the header row they make. One panel for every kind, built from its
// DocumentKind and the columns of its header table:
//   date          DateTimePicker1 (the kind's date caption, "进货日期")
//   staff         Edit1 经办人编号 with "▼" SpeedButton5, Edit2 经办人姓名
//   warehouse     ComboBox120 (入库仓库 / 出库仓库), always required
//   partner no.   Edit77 供应商单号                  (tables with wldwdh)
//   due date      DateTimePicker3 付款期限, ticked    (tables with fkqx)
//   department    Edit25 申请部门 with "▼" SpeedButton11, read-only: the
//                 requesting department, only ever picked (entry item sqbm)
//   number        Edit6 单据编号, read-only
//   partner       Edit3 with "▼" SpeedButton6, Edit4 name, Edit50 地址,
//                 Edit51 电话, Edit52 传真; ComboBox51 联系人, Edit56 部门,
//                 Edit58 联系电话                      (kinds with a partner)
//   tax           Edit91 税率(%)                      (entry item hsl)
//   settlement    ComboBox92 结帐方式 (sp_jzfsb)       (entry item jzfs)
//   remark        Edit10 备注
// Read-only boxes are aqua. A control the kind does not have is null.
//
// Captions follow the entry settings <doc>gl_<item> (sp_kdszb): bt 'Y' paints
// the item's captions red (required), otherwise blue. The save requires
// exactly the boxes whose caption is red; the warehouse caption is red for
// good. The contact box lists the partner's contacts as name【id】 with the
// contact's id as the item's data: the id is taken from there, never read
// back out of the text.
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

#include "common/DocumentKind.h"
#include "documents/EntrySettings.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TickDateEdit;

class DocumentHeaderBlocks : public QWidget {
    Q_OBJECT
public:
    explicit DocumentHeaderBlocks(const DocumentKind &kind, QWidget *parent = nullptr);

    const DocumentKind &kind() const { return m_kind; }

    static QColor Red() { return QColor(255, 0, 0); }
    static QColor Blue() { return QColor(0, 0, 255); }
    static QColor CaptionColor(const QLabel *label);

    // ---- controls (null when the kind has no such block)
    QDateEdit *DateTimePicker1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QPushButton *SpeedButton5 = nullptr;
    QComboBox *ComboBox120 = nullptr;
    QLineEdit *Edit77 = nullptr;
    TickDateEdit *DateTimePicker3 = nullptr;
    QLineEdit *Edit25 = nullptr;
    QPushButton *SpeedButton11 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QLineEdit *Edit3 = nullptr, *Edit4 = nullptr, *Edit50 = nullptr, *Edit51 = nullptr, *Edit52 = nullptr;
    QPushButton *SpeedButton6 = nullptr;
    QComboBox *ComboBox51 = nullptr;
    QLineEdit *Edit56 = nullptr, *Edit58 = nullptr;
    QLineEdit *Edit91 = nullptr;
    QComboBox *ComboBox92 = nullptr;
    QLineEdit *Edit10 = nullptr;
    // Captions: "Label" + the control's name (LabelEdit1, LabelComboBox120, …).
    QLabel *caption(const QString &controlName) const;

    bool hasPartner() const { return Edit3 != nullptr; }
    // The code (bmbh, a tree code) of the department Edit25 shows.
    QString RequestingDepartmentCode() const { return m_departmentCode; }

    // ---- lists and settings
    // Fills the settlement and warehouse lists (failures leave them as far
    // as they got).
    void FillLists();
    // Reads the kind's entry settings (no rows when they cannot be read) and
    // hands the price source to the goods pickers.
    void ReadEntrySettings();
    const EntrySettings &settings() const { return m_settings; }
    // The new-document defaults, in the order hsl, jzfs, jbr (with its
    // look-up), sqbm (the department of that code, when there is one), ckmc,
    // wldw (with its look-up), lxr; each paints its captions.
    void ApplyEntryDefaults();
    // The edit dialog: only red captions where bt is 'Y'; no default.
    void PaintRequiredCaptions();

    // ---- contents
    // Empties every box (and the contact list); dates today, due date unticked.
    void Clear();
    // Loads a stored header row (column -> value) as it was saved: nothing is
    // looked up again; the contact list is the partner's.
    void Load(const QVariantMap &row);
    // Copies the header of a source document (wldwbh, lxr_xm, lxr_bh, lxr_bm,
    // lxr_lxdh, hsl, jzfs, and ckmc and wldwdh where both have them) while
    // the partner code is empty: the partner through Edit3Exit, then the
    // contact, tax and settlement as the source has them. False when the
    // partner code was not empty (nothing copied).
    bool CopySourceHeader(const QVariantMap &source);
    void setEditable(bool editable);
    // When set, leaving the partner code changes nothing (a saved document).
    void setLocked(bool locked) { m_locked = locked; }

    // ---- checks of "保存&S" (each shows its message, focuses the box and
    // returns false at the first refusal)
    // The boxes whose caption is red, in the order staff, department
    // ("申请部门不能为空!"), partner, contact, tax, settlement.
    bool CheckRequired();
    // Staff, warehouse, partner, contact, tax, settlement; fills the looked-up
    // names and remembers the warehouse code.
    bool CheckEntries();
    // A date being typed is taken.
    void CommitDates();

    // The header columns as the save writes them (after the checks), with
    // czybh, czyxm, sfsh, sfzf; without djbh, czrq and ze.
    QVariantMap Values() const;
    // Texts of the header columns for the print.
    QVariantMap PrintValues() const;

    // The contact's name (the text before "【") and id (the chosen item's data;
    // empty when the text is not one of the items).
    QString contactName() const;
    QString contactId() const;

public Q_SLOTS:
    void Edit1Exit();        // staff name look-up
    void SpeedButton5Click(); // person picker
    void Edit3Exit();        // partner look-up
    void SpeedButton6Click(); // partner picker
    void SpeedButton11Click(); // department picker (Tsp_bmselect_frm, kept until the dialog closes)
    void ComboBox51Change(); // contact's department and phone

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *addCaption(const QString &controlName, const QString &text);
    void paint(const QString &item, bool redOnly);
    void RebuildContacts();
    void clearPartner();
    void setDepartment(const QString &code, const QString &name);
    void applyPartnerDefaults(const QString &taxRate, const QString &settlement);
    int contactIndex() const;
    QString partnerWord() const;
    void refuse(const QString &message, QWidget *focus);

    const DocumentKind &m_kind;
    QStringList m_headerColumns;
    QHash<QString, QLabel *> m_captions;
    EntrySettings m_settings;
    QString m_warehouseCode;
    QString m_departmentCode;
    bool m_locked = false;
};

// A number column shown as text: empty for null, else its shortest text.
QString NumberText(const QVariant &value);
