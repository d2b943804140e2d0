/*
 * Builds the shared entry and edit dialog of a document kind and runs its commands: a tool bar,
 * the header blocks, a line bar and a grid over the in-memory lines ClientDataSet1. The dialog is
 * either editing or saved (m_saved), switched by EnterEditing and EnterSaved, and the line, popup,
 * import and save commands return early while it is saved. Lines come from the code and barcode
 * boxes, the goods and other pickers (through lineSink) or the import dialog. Each post runs
 * BeforeLinePost to stamp the number and round quantity, price and amount. Subclasses supply Start
 * and Save, using CheckBeforeSave and HeaderValues.
 */
#include "documents/DocumentForm.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "partners_goods/sp_wldwselect.h"
#include "pickers_stock/LatestTradePicker.h"
#include "pickers_stock/sp_gys_spglselect.h"
#include "pickers_stock/sp_kcbjselect.h"
#include "pickers_stock/sp_kh_spglselect.h"
#include "pickers_stock/sp_spkcselect.h"
#include "pickers_stock/sp_spselect.h"
#include "platform/db/AppDir.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/BarButton.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/TfrReport.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentLayout.h"
#include "documents/DocumentListParts.h"
#include "documents/DocumentListWindow.h"
#include "documents/LineImportDialog.h"
#include "documents/SourcePicker.h"
#include "reference/ReferencePicker.h"
#include "reference/sp_ryselect.h"

namespace {

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    return NewBarButton(parent, QString::fromLatin1(name), caption);
}

// The goods texts AppendGoods copies from an sp_spb row into a new line.
const QStringList GoodsTexts = {QStringLiteral("spbh"),   QStringLiteral("spmc"),   QStringLiteral("sptxm"),
                                QStringLiteral("spgg"),   QStringLiteral("spdwmc"), QStringLiteral("spflbh"),
                                QStringLiteral("spflmc")};

// Only these three line fields are held as floats; every other line field is text.
bool IsNumberField(const QString &field)
{
    static const QStringList numbers = {QStringLiteral("sl"), QStringLiteral("dj"), QStringLiteral("je")};
    return numbers.contains(field);
}

// The grid of the entry and edit dialogs: quantities, prices, remarks and
// amounts typed in; two footer rows.
QVector<DBGridColumn> EntryLineColumns(const KindDefinition &kind)
{
    QVector<DBGridColumn> c = LineGoodsColumns();
    DBGridColumn sl = LineGridColumn("sl", "数量", 60, DisplaySettings.QuantityFormat);
    sl.footers = {DBGridFooter::label(QStringLiteral("总计")), DBGridFooter::sum()};
    DBGridColumn dj = LineGridColumn("dj", "单价", 60, DisplaySettings.PriceFormat);
    DBGridColumn bz = LineGridColumn("bz", "备注", 150);
    DBGridColumn je = LineGridColumn("je", "金额", 70, DisplaySettings.AmountFormat);
    je.footers = {DBGridFooter::label(QStringLiteral("总额")), DBGridFooter::sum()};
    // Only these four columns take typing; the goods columns stay read-only.
    for (DBGridColumn *e : {&sl, &dj, &bz, &je})
        MakeTypedIn(*e);
    // Priced kinds show quantity, price, remark and amount; other kinds show only quantity and
    // remark, so only priced kinds get the amount sum footer.
    if (kind.lineShape == LineShape::Priced)
        c << sl << dj << bz << je;
    else
        c << sl << bz;
    c << LineGridColumn("sptxm", "条形码", 90);
    // One column per link of the kind, named and titled by the link, after the barcode.
    for (const LinkColumn &link : kind.links) {
        DBGridColumn l = LineGridColumn("", "", 88);
        l.fieldName = link.field;
        l.title = link.title;
        c << l;
    }
    // The first column is spbh from LineGoodsColumns, so the record count footer sits under the
    // goods code.
    c[0].footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    return c;
}

} // namespace

DBGridColumn LineGridColumn(const char *field, const char *title, int width, const QString &mask)
{
    DBGridColumn c;
    c.fieldName = QString::fromLatin1(field);
    c.title = QString::fromUtf8(title);
    c.width = width;
    c.displayFormat = mask;
    // Columns start read-only; MakeTypedIn opens one for typing.
    c.readOnly = true;
    return c;
}

QVector<DBGridColumn> LineGoodsColumns()
{
    return {LineGridColumn("spbh", "商品编号", 70), LineGridColumn("spmc", "商品名称", 120),
            LineGridColumn("spgg", "商品规格", 70), LineGridColumn("spflmc", "分类名称", 70),
            LineGridColumn("spdwmc", "单位", 50)};
}

void MakeTypedIn(DBGridColumn &column)
{
    column.readOnly = false;
    column.color = QColor(250, 252, 203);
}

namespace {

// One popup item as built: the action's object name, its caption and the command it runs.
struct PopupDef {
    QString name;
    QString caption;
    PopupCommand command;
};

// The items of "其它信息&B" in the kind's order, with their captions: a
// Source item is captioned by its route, the others by their pickers.
QVector<PopupDef> PopupDefs(const KindDefinition &kind, bool edit)
{
    using C = PopupCommand;
    QVector<PopupDef> defs;
    for (const PopupItem &item : kind.popup) {
        QString caption;
        switch (item.command) {
        case C::Source:
            // A route name with no route leaves the caption empty, and the item is still added.
            if (const SourceRoute *r = kind.routeAt(item.name))
                caption = r->popupCaption;
            break;
        case C::SupplierGoods: caption = QStringLiteral("供应商--商品关联"); break;
        case C::CustomerGoods: caption = QStringLiteral("客户--商品关联"); break;
        case C::LatestPurchase:
            // The edit dialog captions this item differently from the entry dialog.
            caption = edit ? QStringLiteral("供应商历史进货记录") : QStringLiteral("供应商--商品最近进货记录");
            break;
        case C::LatestShipment: caption = QStringLiteral("客户--商品最近出货记录"); break;
        case C::StockAlarm: caption = QStringLiteral("库存报警信息"); break;
        case C::Stock: caption = QStringLiteral("商品库存信息"); break;
        }
        defs.push_back({item.name, caption, item.command});
    }
    return defs;
}

} // namespace

// True when at least one of the kind's routes leads to a registered source kind; an unregistered
// kind has none.
bool HasSourcePickerOpener(const QString &kindCode)
{
    const KindDefinition *definition = FindKindDefinition(kindCode);
    if (!definition)
        return false;
    for (const SourceRoute &r : definition->routes)
        if (FindKindDefinition(r.sourceKind))
            return true;
    return false;
}

SourcePickTarget SourcePickTargetOf(DocumentForm *form)
{
    SourcePickTarget target;
    target.kind = &form->kind();
    target.editMode = form->isEditForm();
    target.lines = form->ClientDataSet1;
    // The callbacks hold a QPointer, so once the form is gone they answer false or empty and copy
    // nothing, instead of touching a freed form.
    QPointer<DocumentForm> guard(form);
    target.partnerEmpty = [guard] {
        // Returns false, not true, when the form, header or partner box is gone.
        return guard && guard->Header && guard->Header->Edit3 && guard->Header->Edit3->text().isEmpty();
    };
    target.copyHeader = [guard](const QVariantMap &source) {
        if (guard)
            guard->CopySourceHeader(source);
    };
    target.partnerCode = [guard] {
        return guard && guard->Header && guard->Header->Edit3 ? guard->Header->Edit3->text() : QString();
    };
    return target;
}

// ------------------------------------------------------------------ construction

DocumentForm::DocumentForm(const DocumentKind &kind, Role role, DocumentListWindow *list, QWidget *parent)
    : QDialog(parent ? parent : list), m_kind(DefinitionOf(kind)), m_role(role), m_list(list),
      m_report(std::make_unique<TfrReport>())
{
    // The role picks the object name, the title prefix and whether SpeedButton1 exists; the edit
    // dialog has none, so every use of SpeedButton1 tests it for null.
    const bool edit = role == Role::Edit;
    setObjectName(kind.formName(edit ? QStringLiteral("glupdate") : QStringLiteral("gladd")));
    setWindowTitle((edit ? QStringLiteral("修改") : QStringLiteral("添加")) + kind.name);
    setWindowState(windowState() | Qt::WindowMaximized);
    // A plain pointer to the report owned by m_report, valid while the dialog lives.
    frReport1 = m_report.get();

    // ---- tool bar
    auto *panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto *bar = new QHBoxLayout(panel1);
    bar->setContentsMargins(2, 2, 2, 2);
    if (!edit) {
        SpeedButton1 = Button(panel1, "SpeedButton1", QStringLiteral("开新单&N"));
        bar->addWidget(SpeedButton1);
        // Wired straight to Start; EnterEditing disables the button, so it acts only once the
        // dialog is saved.
        connect(SpeedButton1, &QPushButton::clicked, this, [this] { Start(); });
    }
    SpeedButton2 = Button(panel1, "SpeedButton2", QStringLiteral("保存&S"));
    SpeedButton3 = Button(panel1, "SpeedButton3", QStringLiteral("打印&P"));
    SpeedButton4 = Button(panel1, "SpeedButton4", QStringLiteral("退出&Q"));
    for (QPushButton *b : {SpeedButton2, SpeedButton3, SpeedButton4})
        bar->addWidget(b);
    bar->addStretch();
    connect(SpeedButton2, &QPushButton::clicked, this, &DocumentForm::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &DocumentForm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &DocumentForm::SpeedButton4Click);

    // ---- header
    Header = new DocumentHeaderBlocks(kind, this);

    // ---- line bar
    auto *panel3 = new QWidget(this);
    panel3->setObjectName(QStringLiteral("Panel3"));
    auto *lineBar = new QHBoxLayout(panel3);
    lineBar->setContentsMargins(2, 2, 2, 2);
    Edit5 = new QLineEdit(panel3);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit7 = new QLineEdit(panel3);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    SpeedButton7 = Button(panel3, "SpeedButton7", QStringLiteral("增行&Y"));
    SpeedButton10 = Button(panel3, "SpeedButton10", QStringLiteral("删行&D"));
    SpeedButton8 = Button(panel3, "SpeedButton8", QStringLiteral("商品信息&A"));
    SpeedButton111 = Button(panel3, "SpeedButton111", QStringLiteral("其它信息&B"));
    SpeedButton34 = Button(panel3, "SpeedButton34", QStringLiteral("导入&R"));
    lineBar->addWidget(new QLabel(QStringLiteral("商品编号"), panel3));
    lineBar->addWidget(Edit5);
    lineBar->addWidget(new QLabel(QStringLiteral("条形码%"), panel3));
    lineBar->addWidget(Edit7);
    for (QPushButton *b : {SpeedButton7, SpeedButton10, SpeedButton8, SpeedButton111, SpeedButton34})
        lineBar->addWidget(b);
    lineBar->addStretch();
    // Enter in either box adds a line, as SpeedButton7 does.
    connect(Edit5, &QLineEdit::returnPressed, this, &DocumentForm::SpeedButton7Click);
    connect(Edit7, &QLineEdit::returnPressed, this, &DocumentForm::SpeedButton7Click);
    connect(SpeedButton7, &QPushButton::clicked, this, &DocumentForm::SpeedButton7Click);
    connect(SpeedButton10, &QPushButton::clicked, this, &DocumentForm::SpeedButton10Click);
    connect(SpeedButton8, &QPushButton::clicked, this, &DocumentForm::SpeedButton8Click);
    connect(SpeedButton111, &QPushButton::clicked, this, &DocumentForm::SpeedButton111Click);
    connect(SpeedButton34, &QPushButton::clicked, this, &DocumentForm::SpeedButton34Click);
    // buildPopup reads m_kind and the role, both set in the initialiser list.
    buildPopup();

    // ---- lines
    ClientDataSet1 = new DataSet(this);
    ClientDataSet1->setObjectName(QStringLiteral("ClientDataSet1"));
    QVector<DataSet::Field> fields;
    // sl, dj and je become floats; spflbh and bz text of 250; every other field text of 100.
    for (const QString &f : kind.lineFields) {
        const bool wide = f == QLatin1String("spflbh") || f == QLatin1String("bz");
        fields.push_back(IsNumberField(f) ? DataSet::Field{f, DataSet::FieldKind::Float, 0}
                                          : DataSet::Field{f, DataSet::FieldKind::Text, wide ? 250 : 100});
    }
    if (edit) {
        // The working copy keeps each stored line's id and writes its changes
        // back by it when the save commits.
        fields.push_back({QStringLiteral("id"), DataSet::FieldKind::Integer, 0});
        ClientDataSet1->setUpdateTable(kind.lineTable(), {QStringLiteral("id")}, QStringLiteral("id"));
        ClientDataSet1->setCachedUpdates(true);
    }
    ClientDataSet1->setFields(fields);
    ClientDataSet1->createDataSet();
    // Every post, typed in the grid, made by AppendGoods or made by a subclass after saving, goes
    // through BeforeLinePost.
    ClientDataSet1->setBeforePost([this](DataSet &ds, QString *error) { return BeforeLinePost(ds, error); });
    // The line buttons follow the line count after each state change, removal and reset.
    connect(ClientDataSet1, &DataSet::stateChanged, this, &DocumentForm::updateLineButtons);
    connect(ClientDataSet1, &DataSet::rowRemoved, this, &DocumentForm::updateLineButtons);
    connect(ClientDataSet1, &DataSet::reset, this, &DocumentForm::updateLineButtons);

    DBGridEh1 = new DBGridEh(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    DBGridEh1->setDataSource(ClientDataSet1);
    // The columns come from the registered definition m_kind, which carries lineShape and links.
    DBGridEh1->setColumns(EntryLineColumns(m_kind));
    DBGridEh1->setFrozenCols(1);
    DBGridEh1->setTitleColors(Qt::blue, QColor(166, 202, 240));
    BoldBlueFooters(DBGridEh1);
    // A refused quantity, price or amount stays in its cell to be corrected.
    DBGridEh1->setKeepRefusedEdits(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel1);
    layout->addWidget(Header);
    layout->addWidget(panel3);
    layout->addWidget(DBGridEh1, 1);
    resize(900, 600);

    Header->FillLists();
}

DocumentForm::~DocumentForm()
{
    // Frees the pickers still alive when the dialog is destroyed.
    FreePickers();
}

void DocumentForm::buildPopup()
{
    PopupMenu4 = new QMenu(this);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    for (const PopupDef &d : PopupDefs(m_kind, isEditForm())) {
        QAction *a = PopupMenu4->addAction(d.caption);
        a->setObjectName(d.name);
        // Each action is indexed by object name for popupItem and by pointer for its command, so
        // the menu and the named click handlers run the same path.
        m_popupItems.insert(a->objectName(), a);
        m_popupCommands.insert(a, PopupItem{d.name, d.command});
        connect(a, &QAction::triggered, this, [this, a] {
            // The command is looked up when triggered, from m_popupCommands.
            const PopupItem item = m_popupCommands.value(a);
            RunPopupCommand(item.command, item.name);
        });
    }
}

QAction *DocumentForm::popupItem(const QString &name) const
{
    return m_popupItems.value(name);
}

LineSink DocumentForm::lineSink() const
{
    // Built fresh on each call, so a picker or import gets the header's current price source.
    return LineSink{ClientDataSet1, &m_kind, isEditForm(), Header->settings().priceSourceCode()};
}

bool DocumentForm::CopySourceHeader(const QVariantMap &sourceHeader)
{
    // Returns false while saved, without asking the header.
    return !m_saved && Header->CopySourceHeader(sourceHeader);
}

double DocumentForm::LinesTotal() const
{
    // Sums the kind's capitals field; if that field is not a line field the index is -1 and the
    // total is 0.
    const int je = ClientDataSet1->fieldIndex(DocumentCapitalsField(m_kind));
    double sum = 0;
    for (int row = 0; je >= 0 && row < ClientDataSet1->recordCount(); ++row)
        sum += ClientDataSet1->valueAt(row, je).toDouble();
    return RoundAmount(sum);
}

// ------------------------------------------------------------------ showing, states, closing

void DocumentForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow guards too, so Start runs on the first show only, not when the dialog is shown
    // again.
    if (!m_shown)
        FormShow();
}

void DocumentForm::FormShow()
{
    if (m_shown)
        return;
    m_shown = true;
    Start();
}

void DocumentForm::EnterEditing()
{
    m_saved = false;
    Header->setEditable(true);
    Header->setLocked(false);
    // Null in the edit dialog.
    if (SpeedButton1)
        SpeedButton1->setEnabled(false);
    // Printing is for a saved document only.
    SpeedButton3->setEnabled(false);
    SpeedButton4->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit5, Edit7, SpeedButton7, SpeedButton8, SpeedButton111})
        w->setEnabled(true);
    // Import is offered only when the kind registers an import dialog.
    SpeedButton34->setEnabled(DocumentDialogs::hasFactory(m_kind.code, DocumentDialogRole::Import));
    // A source item is offered while its source kind is registered.
    for (auto it = m_popupCommands.cbegin(); it != m_popupCommands.cend(); ++it) {
        if (it.value().command != PopupCommand::Source)
            continue;
        const SourceRoute *route = m_kind.routeAt(it.value().name);
        // A source item whose route is missing or whose source kind is unregistered stays
        // disabled.
        it.key()->setEnabled(route && FindKindDefinition(route->sourceKind));
    }
    DBGridEh1->setReadOnly(false);
    // Save and delete-line are set here from the line count; EnterEditing does not set them
    // itself.
    updateLineButtons();
}

void DocumentForm::EnterSaved()
{
    m_saved = true;
    Header->setEditable(false);
    Header->setLocked(true);
    if (SpeedButton1)
        SpeedButton1->setEnabled(true);
    // Once saved, only print, exit and (in the entry dialog) new document stay enabled.
    SpeedButton2->setEnabled(false);
    SpeedButton3->setEnabled(true);
    SpeedButton4->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Edit5, Edit7, SpeedButton7, SpeedButton10, SpeedButton8,
                                                       SpeedButton111, SpeedButton34})
        w->setEnabled(false);
    DBGridEh1->setReadOnly(true);
}

void DocumentForm::updateLineButtons()
{
    // Skipped while saved, so the buttons EnterSaved turned off stay off, and while a line is
    // half-typed.
    if (m_saved || ClientDataSet1->state() == DataSet::State::Insert
        || ClientDataSet1->state() == DataSet::State::Edit)
        return;
    const bool lines = ClientDataSet1->recordCount() > 0;
    SpeedButton2->setEnabled(lines);
    SpeedButton10->setEnabled(lines);
}

bool DocumentForm::FormCloseQuery()
{
    // Asks only while Save is enabled and there are lines; a saved or empty document closes
    // without asking.
    if (SpeedButton2->isEnabled() && ClientDataSet1->recordCount() > 0
        && !Msg::Ask(QStringLiteral("数据没有保存,真的要退出吗?")))
        return false;
    return true;
}

void DocumentForm::FreePickers()
{
    // QPointer::data is null for a picker already destroyed, and deleting null does nothing.
    delete m_goodsPicker.data();
    delete m_stockPicker.data();
    delete m_alarmPicker.data();
    delete m_supplierGoodsPicker.data();
    delete m_customerGoodsPicker.data();
    delete m_latestPurchasePicker.data();
    delete m_latestShipmentPicker.data();
    for (auto &slot : m_slots)
        delete slot.data();
    // Cleared so that a second call, from reject and then from the destructor, finds no slots.
    m_slots.clear();
}

void DocumentForm::reject()
{
    // A declined close leaves the dialog open with everything in place.
    if (!FormCloseQuery())
        return;
    FreePickers();
    Header->FreePickers();
    QDialog::reject();
}

void DocumentForm::SpeedButton4Click()
{
    // QDialog's close handling calls reject, so the unsaved-data question still applies.
    close();
}

// ------------------------------------------------------------------ header commands

void DocumentForm::SpeedButton5Click()
{
    // These slots only forward to the header blocks, which own the header widgets.
    Header->SpeedButton5Click();
}

void DocumentForm::SpeedButton6Click()
{
    Header->SpeedButton6Click();
}

void DocumentForm::Edit1Exit()
{
    Header->Edit1Exit();
}

void DocumentForm::Edit3Exit()
{
    Header->Edit3Exit();
}

void DocumentForm::ComboBox51Change()
{
    Header->ComboBox51Change();
}

// ------------------------------------------------------------------ lines

bool DocumentForm::BeforeLinePost(DataSet &lines, QString *error)
{
    Q_UNUSED(error);
    const auto refuse = [](const QString &message) {
        Msg::Error(message); // shown here: the post's own error text stays empty
        return false;
    };
    // Every posted line takes the number now in the header's Edit6, before any check and for every
    // line shape.
    lines.setValue(QStringLiteral("djbh"), Header->Edit6->text());
    // Lines of other shapes are posted without rounding or checks.
    if (m_kind.lineShape != LineShape::Priced && m_kind.lineShape != LineShape::Unpriced)
        return true;
    const bool appending = lines.state() == DataSet::State::Insert;
    // Compares with the row as stored at recNo: a null on one side only counts as changed,
    // otherwise the numbers are compared.
    const auto changed = [&lines](const QString &field) {
        const QVariant before = lines.rowAt(lines.recNo()).value(lines.fieldIndex(field));
        const QVariant now = lines.value(field);
        return before.isNull() != now.isNull() || before.toDouble() != now.toDouble();
    };
    const bool priced = m_kind.lineShape == LineShape::Priced;
    // Quantity and price are rounded and checked on a new line or when one of them changed; an
    // untouched row keeps its values.
    if (appending || changed(QStringLiteral("sl")) || (priced && changed(QStringLiteral("dj")))) {
        const double sl = RoundQuantity(lines.value(QStringLiteral("sl")).toDouble());
        if (sl < 0)
            return refuse(QStringLiteral("必须为不能小于零的小数类型的数量!"));
        lines.setValue(QStringLiteral("sl"), sl);
        if (priced) {
            const double dj = RoundPrice(lines.value(QStringLiteral("dj")).toDouble());
            if (dj < 0)
                return refuse(QStringLiteral("必须为不能小于零的小数类型的单价!"));
            lines.setValue(QStringLiteral("dj"), dj);
            // An edited row gets its amount again from the rounded quantity and price, e.g. sl 3
            // and dj 2.5 give 7.5 when the masks keep those digits; a new line keeps the amount it
            // was given, which AppendGoods sets to 0.
            if (!appending)
                lines.setValue(QStringLiteral("je"), LineAmount(sl, dj));
        }
    }
    // The amount is rounded and checked on every post of a priced line, so a typed amount is
    // checked even when it is the only change.
    if (priced) {
        const double je = RoundAmount(lines.value(QStringLiteral("je")).toDouble());
        if (je < 0)
            return refuse(QStringLiteral("必须为不能小于零的小数类型的金额!"));
        lines.setValue(QStringLiteral("je"), je);
    }
    return true;
}

bool DocumentForm::PostPendingLine()
{
    // No pending line counts as success.
    if (ClientDataSet1->state() != DataSet::State::Insert && ClientDataSet1->state() != DataSet::State::Edit)
        return true;
    QString error;
    if (ClientDataSet1->post(&error))
        return true;
    // An empty error means BeforeLinePost refused and has already shown its message.
    if (!error.isEmpty())
        Msg::Failure(error, Msg::SaveFailed);
    return false;
}

bool DocumentForm::HasLineFor(const QString &spbh) const
{
    // Codes are compared case-insensitively, so "a01" finds a line of "A01".
    const int f = ClientDataSet1->fieldIndex(QStringLiteral("spbh"));
    for (int row = 0; row < ClientDataSet1->recordCount(); ++row)
        if (ClientDataSet1->valueAt(row, f).toString().compare(spbh, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void DocumentForm::AppendGoods(const DataSet &goods)
{
    // The price comes from the goods row and the header's price source.
    const QVariant price = GoodsLinePrice(goods, Header->settings().priceSourceCode(), m_kind);
    ClientDataSet1->append();
    for (const QString &field : GoodsTexts)
        ClientDataSet1->setValue(field, goods.text(field));
    // A new line starts at quantity 0, which CheckBeforeSave refuses, so each added line needs a
    // quantity before saving.
    ClientDataSet1->setValue(QStringLiteral("sl"), 0.0);
    if (m_kind.lineShape == LineShape::Priced) {
        ClientDataSet1->setValue(QStringLiteral("dj"), price);
        ClientDataSet1->setValue(QStringLiteral("je"), 0.0);
    }
    QString error;
    if (!ClientDataSet1->post(&error)) {
        // A refused post drops the half-made line.
        ClientDataSet1->cancel();
        if (!error.isEmpty())
            Msg::Failure(error, Msg::SaveFailed);
    }
}

void DocumentForm::focusBox(QLineEdit *box)
{
    box->setFocus();
    box->selectAll();
}

void DocumentForm::SpeedButton7Click()
{
    if (m_saved)
        return;
    const QString code = Edit5->text();
    const QString barcode = Edit7->text();
    if (code.isEmpty() && barcode.isEmpty()) {
        Msg::Info(QStringLiteral("请输入商品编号或条形码!"));
        Edit5->setFocus();
        return;
    }
    // A half-typed line is posted first; if it is refused, nothing is added.
    if (!PostPendingLine())
        return;
    const QString disabled = QStringLiteral("此商品信息已停用!");
    if (!code.isEmpty()) {
        // A code already on a line asks first; declining selects the box for retyping.
        if (HasLineFor(code) && !Msg::Ask(m_kind.duplicateGoodsQuestion())) {
            focusBox(Edit5);
            return;
        }
        DataSet goods;
        goods.setSql(QStringLiteral("select * from sp_spb where spbh=? limit 1"));
        goods.setParams({code});
        QString error;
        if (!goods.open(&error)) {
            Msg::Failure(error, Msg::SearchFailed);
            return;
        }
        if (goods.isEmpty()) {
            Msg::Info(QStringLiteral("没有这个商品编号!"));
            focusBox(Edit5);
            return;
        }
        // Goods with spty "Y" are refused with the disabled message and not added.
        if (goods.text(QStringLiteral("spty")) == QLatin1String("Y")) {
            Msg::Info(disabled);
            return;
        }
        AppendGoods(goods);
        focusBox(Edit5);
        return;
    }
    // A barcode fragment: one match is added, several are offered in the
    // goods picker.
    DataSet goods;
    // Matches every barcode that contains the typed text.
    goods.setSql(QStringLiteral("select * from sp_spb where sptxm like ? order by spbh"));
    goods.setParams({QStringLiteral("%") + barcode + QStringLiteral("%")});
    QString error;
    if (!goods.open(&error)) {
        Msg::Failure(error, Msg::SearchFailed);
        return;
    }
    if (goods.isEmpty()) {
        Msg::Info(QStringLiteral("没有这个条形码的商品信息!"));
    } else if (goods.recordCount() == 1) {
        const QString spbh = goods.text(QStringLiteral("spbh"));
        // With one match, the duplicate question comes before the disabled test, the reverse of
        // the code path.
        if (!HasLineFor(spbh) || Msg::Ask(m_kind.duplicateGoodsQuestion())) {
            if (goods.text(QStringLiteral("spty")) == QLatin1String("Y")) {
                Msg::Info(disabled);
                return;
            }
            AppendGoods(goods);
        }
    } else {
        // Several matches open the goods picker with the typed barcode.
        OpenGoodsPickerForBarcode(m_goodsPicker, lineSink(), barcode, this);
    }
    // Reached in every barcode outcome except the disabled-goods return.
    focusBox(Edit7);
}

void DocumentForm::SpeedButton8Click()
{
    if (!m_saved)
        OpenGoodsPicker(m_goodsPicker, lineSink(), this);
}

void DocumentForm::SpeedButton10Click()
{
    if (m_saved)
        return;
    if (ClientDataSet1->isEmpty()) {
        Msg::Info(QStringLiteral("没有要删除的数据!"));
        return;
    }
    if (!Msg::Ask(QStringLiteral("真的要删除这条数据吗?")))
        return;
    // With no current row, the first line is removed.
    if (ClientDataSet1->recNo() < 0)
        ClientDataSet1->first();
    ClientDataSet1->remove();
}

void DocumentForm::SpeedButton111Click()
{
    // Opens the menu under the button's lower left corner.
    PopupMenu4->popup(SpeedButton111->mapToGlobal(QPoint(0, SpeedButton111->height())));
}

void DocumentForm::N1Click()
{
    // These handlers trigger the popup action of that name if the kind defines one, and do nothing
    // otherwise.
    if (QAction *a = popupItem(QStringLiteral("N1")))
        a->trigger();
}

void DocumentForm::N2Click()
{
    if (QAction *a = popupItem(QStringLiteral("N2")))
        a->trigger();
}

void DocumentForm::N3Click()
{
    if (QAction *a = popupItem(QStringLiteral("N3")))
        a->trigger();
}

void DocumentForm::MenuItem2Click()
{
    if (QAction *a = popupItem(QStringLiteral("MenuItem2")))
        a->trigger();
}

void DocumentForm::MenuItem3Click()
{
    if (QAction *a = popupItem(QStringLiteral("MenuItem3")))
        a->trigger();
}

void DocumentForm::OpenSourcePicker(const SourceRoute &route)
{
    const KindDefinition *source = FindKindDefinition(route.sourceKind);
    if (!source)
        return;
    // One picker per source kind, kept under the source's picker form name and reused on later
    // opens.
    QPointer<QWidget> &slot = pickerSlot(source->formName(QStringLiteral("glselect")));
    QPointer<SourceDocumentPicker> picker = qobject_cast<SourceDocumentPicker *>(slot.data());
    if (!picker) {
        // A kind may register its own picker for this source; otherwise the generic
        // SourceDocumentPicker is made.
        const auto own = m_kind.windows.sourcePickers.value(route.sourceKind);
        picker = own ? own(this) : new SourceDocumentPicker(*source, this);
        slot = picker.data();
    }
    if (picker)
        picker->Open(SourcePickTargetOf(this));
}

void DocumentForm::RunPopupCommand(PopupCommand command, const QString &item)
{
    if (m_saved)
        return;
    const LineSink sink = lineSink();
    const QString partner = Header->Edit3 ? Header->Edit3->text() : QString();
    switch (command) {
    case PopupCommand::Source:
        // An item without a name takes the kind's first route; no routes, or an unknown name,
        // opens nothing.
        if (const SourceRoute *route = item.isEmpty() ? (m_kind.routes.isEmpty() ? nullptr : &m_kind.routes.first())
                                                      : m_kind.routeAt(item))
            OpenSourcePicker(*route);
        break;
    case PopupCommand::SupplierGoods:
        OpenSupplierGoodsPicker(m_supplierGoodsPicker, sink, partner, this);
        break;
    case PopupCommand::CustomerGoods:
        OpenCustomerGoodsPicker(m_customerGoodsPicker, sink, partner, this);
        break;
    case PopupCommand::LatestPurchase:
        OpenLatestPurchasePicker(m_latestPurchasePicker, sink, partner, this);
        break;
    case PopupCommand::LatestShipment:
        OpenLatestShipmentPicker(m_latestShipmentPicker, sink, partner, this);
        break;
    case PopupCommand::StockAlarm:
        OpenStockAlarmPicker(m_alarmPicker, sink, this);
        break;
    case PopupCommand::Stock:
        // The stock picker gets the header's warehouse.
        OpenStockPicker(m_stockPicker, sink, Header->StockWarehouse(), this);
        break;
    }
}

void DocumentForm::SpeedButton34Click()
{
    if (m_saved || !DocumentDialogs::hasFactory(m_kind.code, DocumentDialogRole::Import))
        return;
    // A refused pending line stops the import.
    if (!PostPendingLine())
        return;
    // The unique_ptr frees the dialog after exec, as the caller must.
    const std::unique_ptr<QDialog> dialog(DocumentDialogs::create(m_kind.code, DocumentDialogRole::Import, this));
    // Only a DocumentLineImportDialog is given the lines target; another dialog is shown as it is.
    if (auto *import = qobject_cast<DocumentLineImportDialog *>(dialog.get()))
        import->setTarget(lineSink());
    if (dialog)
        dialog->exec();
}

// ------------------------------------------------------------------ save

bool DocumentForm::CheckBeforeSave()
{
    // Checks run in order: required header entries, the pending line, quantities, then the other
    // header entries. The first failure stops, and dates are committed only after all have passed.
    if (!Header->CheckRequired())
        return false;
    if (!PostPendingLine())
        return false;
    const int sl = ClientDataSet1->fieldIndex(QStringLiteral("sl"));
    for (int row = 0; sl >= 0 && row < ClientDataSet1->recordCount(); ++row) {
        // A zero quantity moves to that line and names its goods code; negatives were already
        // refused by BeforeLinePost.
        if (ClientDataSet1->valueAt(row, sl).toDouble() == 0) {
            ClientDataSet1->moveTo(row);
            Msg::Info(QStringLiteral("商品编号") + ClientDataSet1->valueAt(row, QStringLiteral("spbh")).toString()
                      + QStringLiteral("的数量要大于0!"));
            return false;
        }
    }
    if (!Header->CheckEntries())
        return false;
    Header->CommitDates();
    return true;
}

QVariantMap DocumentForm::HeaderValues() const
{
    // The header blocks' values, with ze added below when no block supplies it.
    QVariantMap v = Header->Values();
    // The lines' total, unless a block gives the total itself (a typed
    // total of a document without lines).
    if (!v.contains(QStringLiteral("ze")))
        v.insert(QStringLiteral("ze"), LinesTotal());
    return v;
}

void DocumentForm::SpeedButton2Click()
{
    // The enabled state is tested too, so a call while Save is disabled does nothing.
    if (m_saved || !SpeedButton2->isEnabled())
        return;
    Save();
}

// ------------------------------------------------------------------ print

void DocumentForm::SpeedButton3Click()
{
    if (!m_saved)
        return;
    // The kind's template is resolved by AppPath; if it cannot be loaded, nothing is printed.
    if (!frReport1->LoadFromFile(AppPath(m_kind.printTemplate())))
        return;
    // The report's line band reads the lines on screen, which carry the saved number.
    frReport1->setDataSet(QStringLiteral("frDBDataSet1"), ClientDataSet1);
    SetReportCompanyName(frReport1, CurrentCompany.CompanyName);
    const QVariantMap values = Header->PrintValues();
    // Each print object the kind names gets the header print value of its field, when both the
    // object and the value exist.
    for (const auto &object : DocumentPrintObjects(m_kind)) {
        TfrObject *o = frReport1->FindObject(object.first);
        if (o && values.contains(object.second))
            o->SetText(values.value(object.second).toString());
    }
    FillPrintExtras(m_kind, frReport1);
    if (TfrObject *o = frReport1->FindObject(QStringLiteral("Memo88")))
        o->SetText(AmountToChineseCapitals(HeaderValues().value(QStringLiteral("ze")).toDouble()));
    AdjustPrint(frReport1);
    frReport1->ShowReport(this);
}
