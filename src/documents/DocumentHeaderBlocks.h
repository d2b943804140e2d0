#pragma once
// The header of a document's entry and edit dialogs: the panel "Panel2"
// holding the kind's header blocks (HeaderBlocks.h; the kind's definition lists
// them, StandardHeaderBlocks.h describes the standard ones), their look-ups,
// the entry settings they follow, the checks of "保存&S" and the header row
// they make. Every call below goes to the blocks in list order.
//
// Captions follow the entry settings <doc>gl_<item> (sp_kdszb): bt 'Y' paints
// the item's captions red (required), otherwise blue. The save requires
// exactly the boxes whose caption is red; the warehouse caption is red for
// good. The contact box lists the partner's contacts as name【id】 with the
// contact's id as the item's data: the id is taken from there, never read
// back out of the text. Read-only boxes are aqua. A control the kind does not
// have is null.
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

#include "common/DocumentKind.h"
#include "documents/EntrySettings.h"
#include "documents/HeaderBlocks.h"
#include "reference/ReferencePicker.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TickDateEdit;
class DateAndStaffBlock;
class DepartmentBlock;
class PartnerBlock;
class Tsp_bmselect_frm;
class Tsp_ryselect_frm;
class Tsp_wldwselect_frm;

class DocumentHeaderBlocks : public QWidget {
    Q_OBJECT
public:
    // The blocks of the kind's definition (the standard ones when it lists none).
    explicit DocumentHeaderBlocks(const DocumentKind &kind, QWidget *parent = nullptr);
    ~DocumentHeaderBlocks() override;

    const DocumentKind &kind() const { return m_kind; }
    const QVector<HeaderBlock *> &blocks() const { return m_blocks; }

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
    QString RequestingDepartmentCode() const;
    // The warehouse whose stock the stock picker lists (empty without one).
    QString StockWarehouse() const;

    // ---- for the blocks
    // A caption "Label" + controlName, blue, kept for caption().
    QLabel *addCaption(const QString &controlName, const QString &text);
    // Places a field at the next place of the current row: its caption above
    // the control (with its "▼" button beside it), `span` columns wide.
    void place(QLabel *caption, QWidget *control, QWidget *button = nullptr, int span = 1);
    // Later fields start a new row.
    void nextRow();
    // The column the next field takes.
    int column() const { return m_column; }
    // Whether the kind's header table has the column.
    bool hasColumn(const QString &column) const;
    // True while leaving the partner code or picking changes nothing (a saved document).
    bool locked() const { return m_locked; }
    // Tells every block that the partner was looked up (HeaderBlock::partnerLookedUp).
    void notifyPartnerLookedUp(const QString &taxRate, const QString &settlement);

    // ---- pickers: the blocks' "▼" (staff, department, partner), kept until
    // the dialog closes
    KeptPicker<Tsp_ryselect_frm> PersonPicker;
    KeptPicker<Tsp_bmselect_frm> DepartmentPicker;
    KeptPicker<Tsp_wldwselect_frm> PartnerPicker;
    // Frees the pickers of the blocks the header has (ReferencePicker.h).
    void FreePickers();

    // ---- lists and settings
    // Fills the settlement and warehouse lists (failures leave them as far
    // as they got).
    void FillLists();
    // Reads the kind's entry settings (no rows when they cannot be read) and
    // hands the price source to the goods pickers.
    void ReadEntrySettings();
    const EntrySettings &settings() const { return m_settings; }
    // The new-document defaults, block by block: jbr (with its look-up),
    // ckmc, sqbm (the department of that code, when there is one), wldw (with
    // its look-up, which gives the partner's tax rate and settlement method),
    // lxr, then hsl and jzfs into boxes still empty; each item paints its
    // captions.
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
    // The boxes whose caption is red, in the order of the blocks: staff,
    // department ("申请部门不能为空!": its caption), partner, contact, tax, settlement.
    bool CheckRequired();
    // In the order of the blocks: staff, warehouse, partner, contact, tax,
    // settlement; fills the looked-up names and remembers the warehouse code.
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

private:
    const DocumentKind &m_kind;
    QStringList m_headerColumns;
    QHash<QString, QLabel *> m_captions;
    EntrySettings m_settings;
    QVector<HeaderBlock *> m_blocks;
    DateAndStaffBlock *m_staff = nullptr;
    DepartmentBlock *m_department = nullptr;
    PartnerBlock *m_partner = nullptr;
    QGridLayout *m_grid = nullptr;
    int m_row = 0;
    int m_column = 0;
    bool m_locked = false;
};

// A number column shown as text: empty for null, else its shortest text.
QString NumberText(const QVariant &value);
