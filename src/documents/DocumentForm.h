#pragma once
// What the new-document dialog (DocumentEntryForm) and the edit dialog
// (DocumentEditForm) of every document kind share: the header blocks
// (DocumentHeaderBlocks), the line dataset with its check and arithmetic,
// the ways of adding lines, the tool bar, the close question and the print.
// One implementation, driven by the kind's definition (KindDefinition.h); a kind may
// have thin classes of its own (Tsp_cgzhgladd_frm, Tsp_cgzhglupdate_frm).
//
// Tool bar: "开新单&N" SpeedButton1 (new-document dialog only), "保存&S"
// SpeedButton2, "打印&P" SpeedButton3, "退出&Q" SpeedButton4.
// Line bar: "商品编号" Edit5, "条形码%" Edit7 (Enter in either adds a line),
// "增行&Y" SpeedButton7, "删行&D" SpeedButton10, "商品信息&A" SpeedButton8,
// "其它信息&B" SpeedButton111 (drops PopupMenu4: the kind's source, partner-
// goods, latest-trade, stock-alarm and stock pickers), "导入&R" SpeedButton34.
//
// Lines (ClientDataSet1): the kind's line fields; the edit dialog's working
// copy also holds each stored line's id. Whoever posts a line (the grid, a
// picker, an import, "增行&Y") goes through the line check: djbh := the
// number box; when quantity or price changed (always for a line being
// appended) both are rounded by their display masks and must not be
// negative ("必须为不能小于零的小数类型的数量!", "…单价!"), and for a line
// already there the amount becomes round(round(qty) × round(price)); then the
// amount is rounded and must not be negative ("…金额!"). A refused line is
// not posted; the check shows its message itself and leaves the error text
// of the post empty, so a caller shows nothing more.
//
// How other windows fill the dialog while it is shown modally:
//  - goods-line pickers and the line import ("导入&R") are handed
//    lineSink() and append to its lines, posting each line;
//  - a source-document picker is opened for the route of the popup item
//    (KindDefinition::routes); it appends the copied lines to ClientDataSet1
//    with their links (dddh, sqdh, zhdh, chdh) and, while the partner code is
//    empty, copies the source's header with CopySourceHeader(the source
//    header row as column -> value). The dialog keeps the picker in
//    pickerSlot(its form name) and frees it when it closes.
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>

#include "common/DocumentKind.h"
#include "pickers_stock/PickedGoods.h"
#include "documents/DocumentHeaderBlocks.h"
#include "documents/DocumentListWindow.h"
#include "documents/KindDefinition.h"
#include "documents/SourcePickTarget.h"

class DBGridEh;
class DataSet;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class TfrReport;
class Tsp_spselect_frm;
class Tsp_spkcselect_frm;
class Tsp_kcbjselect_frm;
class Tsp_gys_spglselect_frm;
class Tsp_kh_spglselect_frm;
class Tsp_gysspzjjhjlselect_frm;
class Tsp_khspzjjhjlselect_frm;

struct DBGridColumn;
class DocumentForm;

// A read-only column of the lines grid of the entry and edit dialogs.
DBGridColumn LineGridColumn(const char *field, const char *title, int width, const QString &mask = QString());
// The goods columns the lines grid starts with: 商品编号, 商品名称, 商品规格,
// 分类名称, 单位, read-only.
QVector<DBGridColumn> LineGoodsColumns();
// Marks a column of the lines grid as typed in: editable, on pale yellow.
void MakeTypedIn(DBGridColumn &column);

// Whether the entry and edit dialogs of a kind can open a source-document
// picker: the kind has a route from a registered source kind.
bool HasSourcePickerOpener(const QString &kindCode);

class DocumentForm : public QDialog {
    Q_OBJECT
public:
    enum class Role { Add, Edit };
    using PopupCommand = ::PopupCommand;

    ~DocumentForm() override;

    const DocumentKind &kind() const { return m_kind; }
    const KindDefinition &definition() const { return m_kind; }
    Role role() const { return m_role; }
    bool isEditForm() const { return m_role == Role::Edit; }
    // The list window that opened the dialog and shows what it saves (may be null).
    DocumentListWindow *list() const { return m_list; }
    // True once a save succeeded: the dialog is then read-only.
    bool isSaved() const { return m_saved; }

    DocumentHeaderBlocks *Header = nullptr;
    QPushButton *SpeedButton1 = nullptr; // 开新单&N (null in the edit dialog)
    QPushButton *SpeedButton2 = nullptr; // 保存&S
    QPushButton *SpeedButton3 = nullptr; // 打印&P
    QPushButton *SpeedButton4 = nullptr; // 退出&Q
    QLineEdit *Edit5 = nullptr;          // 商品编号
    QLineEdit *Edit7 = nullptr;          // 条形码%
    QPushButton *SpeedButton7 = nullptr;   // 增行&Y
    QPushButton *SpeedButton10 = nullptr;  // 删行&D
    QPushButton *SpeedButton8 = nullptr;   // 商品信息&A
    QPushButton *SpeedButton111 = nullptr; // 其它信息&B
    QPushButton *SpeedButton34 = nullptr;  // 导入&R
    QMenu *PopupMenu4 = nullptr;
    DataSet *ClientDataSet1 = nullptr;
    DBGridEh *DBGridEh1 = nullptr;
    TfrReport *frReport1 = nullptr;

    // The popup item with this object name ("N1", "MenuItem2", …), or null.
    QAction *popupItem(const QString &name) const;

    // The target the goods-line pickers append to.
    LineSink lineSink() const;
    // See DocumentHeaderBlocks::CopySourceHeader.
    bool CopySourceHeader(const QVariantMap &sourceHeader);
    // A place to keep a picker window until the dialog closes.
    QPointer<QWidget> &pickerSlot(const QString &name) { return m_slots[name]; }

    // The sum of the lines' amounts (je; pdje of count lines, bckje of
    // settlement lines), rounded by the amount mask (the 总额 footer).
    double LinesTotal() const;

public Q_SLOTS:
    void FormShow(); // once, when first shown (new document / load)
    void SpeedButton2Click(); // 保存&S
    void SpeedButton3Click(); // 打印&P
    void SpeedButton4Click(); // 退出&Q
    void SpeedButton5Click(); // person picker
    void SpeedButton6Click(); // partner picker
    void Edit1Exit();
    void Edit3Exit();
    void ComboBox51Change();
    // 增行&Y (also Enter in 商品编号 or 条形码%); a kind whose lines differ
    // overrides it.
    virtual void SpeedButton7Click();
    void SpeedButton8Click();   // 商品信息&A
    void SpeedButton10Click();  // 删行&D
    void SpeedButton111Click(); // 其它信息&B
    void SpeedButton34Click();  // 导入&R
    // Popup items by their names in the purchase documents.
    void N1Click();
    void N2Click();
    void N3Click();
    void MenuItem2Click();
    void MenuItem3Click();
    // Runs a command of PopupMenu4; a Source command opens the picker of the
    // route behind the popup item `item`.
    void RunPopupCommand(PopupCommand command, const QString &item = QString());
    // Opens the source-document picker of a route of the kind.
    void OpenSourcePicker(const SourceRoute &route);
    // Every way of closing: the close question, then the pickers are freed.
    void reject() override;

protected:
    DocumentForm(const DocumentKind &kind, Role role, DocumentListWindow *list, QWidget *parent);

    // The dialog's start on first showing, and its save.
    virtual void Start() = 0;
    virtual bool Save() = 0;

    // Checks of "保存&S" up to the writing, in their order: required boxes,
    // a line being edited posted, no line with quantity 0, staff, warehouse,
    // partner, contact, tax, settlement; dates taken. False after the message.
    // A kind whose save checks otherwise overrides it.
    virtual bool CheckBeforeSave();
    // Posts a line still being edited; false (after its message) when the
    // line was refused.
    bool PostPendingLine();
    // The header as saved: the blocks' columns and ze (the lines' total,
    // unless a block gives ze itself).
    QVariantMap HeaderValues() const;
    // The print's last step before the preview, for a kind whose print
    // differs (the template loaded and filled).
    virtual void AdjustPrint(TfrReport *report) { Q_UNUSED(report); }
    // The goods picker the dialog keeps for "商品信息&A" (empty until its first
    // showing); "增行&Y" shows the same one and frees it.
    QPointer<Tsp_spselect_frm> &goodsPicker() { return m_goodsPicker; }

    void EnterEditing();
    void EnterSaved();
    void updateLineButtons();
    // Frees every picker the dialog opened.
    void FreePickers();
    bool FormCloseQuery();

    void showEvent(QShowEvent *event) override;

    bool m_saved = false;

private:
    bool BeforeLinePost(DataSet &lines, QString *error);
    bool HasLineFor(const QString &spbh) const;
    void AppendGoods(const DataSet &goods);
    void focusBox(QLineEdit *box);
    void buildPopup();

    const KindDefinition &m_kind;
    const Role m_role;
    QPointer<DocumentListWindow> m_list;
    std::unique_ptr<TfrReport> m_report;
    QHash<QString, QAction *> m_popupItems;
    QHash<QAction *, PopupItem> m_popupCommands;
    QHash<QString, QPointer<QWidget>> m_slots;
    QPointer<Tsp_spselect_frm> m_goodsPicker;
    QPointer<Tsp_spkcselect_frm> m_stockPicker;
    QPointer<Tsp_kcbjselect_frm> m_alarmPicker;
    QPointer<Tsp_gys_spglselect_frm> m_supplierGoodsPicker;
    QPointer<Tsp_kh_spglselect_frm> m_customerGoodsPicker;
    QPointer<Tsp_gysspzjjhjlselect_frm> m_latestPurchasePicker;
    QPointer<Tsp_khspzjjhjlselect_frm> m_latestShipmentPicker;
    bool m_shown = false;
};

// The picker target of an entry or edit dialog: its kind and role, its
// ClientDataSet1, its partner code box Edit3 and its CopySourceHeader.
SourcePickTarget SourcePickTargetOf(DocumentForm *form);
