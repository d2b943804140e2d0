/*
 * Builds the list grid columns of a document kind's headers and lines, and the report objects its
 * print fills, from one fixed header table, the kind's words and roles, and the kind's optional
 * definition (FindKindDefinition). DocumentHeaderColumns keeps the table's order and widths unless
 * the definition lists its own columns, drops fields the dataset lacks and titles the rest through
 * HeaderTitle. DocumentLineColumns picks its columns by the line shape and adds footers by
 * position. DocumentPrintObjects starts from the standard set for the approval kind and partner
 * role, then lets the definition override or extend it. Nothing is kept between calls except the
 * hidden-column list.
 */
#include "documents/DocumentLayout.h"

#include <algorithm>

#include "common/sp_public_unit.h"
#include "documents/KindDefinition.h"
#include "platform/report/TfrReport.h"

namespace {

// The display format a column gets: None leaves the format empty, and the others take the user's
// quantity, price or amount format through MaskText.
enum class Mask { None, Quantity, Price, Amount };

// One entry of the header table. Its width is the standard width, replaced by the kind's own width
// when the kind's definition lists columns.
struct ColumnDef {
    const char *field;
    const char *title; // empty: taken from the kind
    int width;
    Mask mask;
};

// Every header column a list may show, in the order shown; a kind shows those
// its header table has.
const ColumnDef kHeaderColumns[] = {
    {"djbh", "单据编号", 88, Mask::None},
    {"kdrq", "", 70, Mask::None},
    {"ckmc", "", 70, Mask::None},
    {"ckckmc", "出库仓库", 70, Mask::None},
    {"rkckmc", "入库仓库", 70, Mask::None},
    {"wldwbh", "", 85, Mask::None},
    {"wldwmc", "", 120, Mask::None},
    {"ze", "总额", 70, Mask::Amount},
    {"zffs", "支付方式", 60, Mask::None},
    {"zhmc", "账户名称", 80, Mask::None},
    {"ysdh", "原始单号", 80, Mask::None},
    {"hsl", "税率(%)", 50, Mask::None},
    {"jzfs", "结帐方式", 60, Mask::None},
    {"fkqx", "", 70, Mask::None},
    {"bmmc", "", 60, Mask::None},
    {"wldwdh", "", 80, Mask::None},
    {"dz", "地址", 120, Mask::None},
    {"dh", "电话", 100, Mask::None},
    {"cz", "传真", 100, Mask::None},
    {"lxr_xm", "联系人", 60, Mask::None},
    {"lxr_bm", "部门", 60, Mask::None},
    {"lxr_lxdh", "联系电话", 100, Mask::None},
    {"zrxm", "主任", 50, Mask::None},
    {"kfyxm", "开发员", 50, Mask::None},
    {"gdyxm", "跟单员", 50, Mask::None},
    {"ywyxm", "业务员", 50, Mask::None},
    {"sfsh", "审核", 40, Mask::None},
    {"shrxm", "审核人", 50, Mask::None},
    {"sfzf", "作废", 40, Mask::None},
    {"zfrxm", "作废人", 50, Mask::None},
    {"jbrxm", "经办人", 50, Mask::None},
    {"czyxm", "操作员", 50, Mask::None},
    {"czrq", "操作日期", 110, Mask::None},
    {"shrq", "审核日期", 110, Mask::None},
    {"zfrq", "作废日期", 110, Mask::None},
    {"bz", "备注", 150, Mask::None},
};

// Reads DisplaySettings at each call, so a column takes whatever format is set when it is built.
QString MaskText(Mask m)
{
    switch (m) {
    case Mask::Quantity: return DisplaySettings.QuantityFormat;
    case Mask::Price: return DisplaySettings.PriceFormat;
    case Mask::Amount: return DisplaySettings.AmountFormat;
    case Mask::None: break;
    }
    return QString();
}

// Returns the kind's own title for a header field, or empty so the caller falls back to the
// table's title. For example, ze of a stocktaking kind (LineShape::Count) becomes 盘点总额, while for
// any other kind it keeps the table's 总额.
QString HeaderTitle(const DocumentKind &kind, const QString &field)
{
    // Only a customer partner switches fkqx to 收款期限 and bmmc to 所属部门. Suppliers and partnerless
    // kinds get 付款期限 and the kind's department caption.
    const bool customer = kind.partnerRole == PartnerRole::Customer;
    if (field == QLatin1String("kdrq"))
        return kind.dateCaption;
    if (field == QLatin1String("ckmc"))
        return kind.warehouseCaption.isEmpty() ? QStringLiteral("仓库") : kind.warehouseCaption;
    if (field == QLatin1String("wldwbh"))
        return kind.partnerCodeTitle().isEmpty() ? QStringLiteral("往来单位编号") : kind.partnerCodeTitle();
    if (field == QLatin1String("wldwmc"))
        return kind.partnerNameTitle().isEmpty() ? QStringLiteral("往来单位名称") : kind.partnerNameTitle();
    if (field == QLatin1String("fkqx"))
        return customer ? QStringLiteral("收款期限") : QStringLiteral("付款期限");
    // wldwdh is titled with the partner's word: a partnerWord() of 客户 gives 客户单号.
    if (field == QLatin1String("wldwdh"))
        return kind.partnerWord() + QStringLiteral("单号");
    if (field == QLatin1String("bmmc"))
        return customer ? QStringLiteral("所属部门") : kind.departmentCaption;
    if (field == QLatin1String("ze") && kind.lineShape == LineShape::Count)
        return QStringLiteral("盘点总额");
    return QString();
}

// Builds a column with no footers; the callers add them afterwards.
DBGridColumn Column(const QString &field, const QString &title, int width, Mask mask)
{
    DBGridColumn c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.displayFormat = MaskText(mask);
    return c;
}

} // namespace

// Built once on the first call and shared by every caller.
const QStringList &HiddenHeaderColumns()
{
    static const QStringList hidden = {QStringLiteral("yje"), QStringLiteral("sfone"), QStringLiteral("sftwo")};
    return hidden;
}

// Each of the definition's listColumns is matched to kHeaderColumns by field name. A listed field
// the table lacks is therefore dropped, and the table's mask and fallback title still apply to the
// rest. Without such a list, every table entry is taken at its standard width.
QVector<DBGridColumn> DocumentHeaderColumns(const DocumentKind &kind, const QStringList &fields)
{
    // The standard order and widths, or the kind's own.
    QVector<QPair<const ColumnDef *, int>> shown;
    const KindDefinition *definition = FindKindDefinition(kind.code);
    if (definition && !definition->listColumns.isEmpty()) {
        for (const ListColumn &own : definition->listColumns)
            for (const ColumnDef &d : kHeaderColumns)
                if (own.field == QLatin1String(d.field))
                    shown << qMakePair(&d, own.width);
    } else {
        for (const ColumnDef &d : kHeaderColumns)
            shown << qMakePair(&d, d.width);
    }
    QVector<DBGridColumn> columns;
    for (const auto &[d, width] : shown) {
        const QString field = QString::fromLatin1(d->field);
        // The match ignores case, so a dataset field DJBH still shows djbh; the column keeps the
        // table's lower-case name as its fieldName.
        if (!fields.contains(field, Qt::CaseInsensitive))
            continue;
        QString title = HeaderTitle(kind, field);
        if (title.isEmpty())
            title = QString::fromUtf8(d->title);
        columns << Column(field, title, width, d->mask);
    }
    // Footers go by position after filtering. With fields {djbh, kdrq, ze}, 记录数 goes under djbh,
    // the row count under kdrq and the sum under ze.
    if (!columns.isEmpty())
        columns[0].footers = {DBGridFooter::label(QStringLiteral("记录数"))};
    if (columns.size() > 1)
        columns[1].footers = {DBGridFooter::count()};
    // Runs last, so a ze in first or second place shows its sum in place of the label or the
    // count.
    for (DBGridColumn &c : columns)
        if (c.fieldName == QLatin1String("ze"))
            c.footers = {DBGridFooter::sum()};
    return columns;
}

// Both branches add columns, so c[0] always exists for the footer set at the end. Each footer list
// holds one row per entry: a label row, then a value row.
QVector<DBGridColumn> DocumentLineColumns(const DocumentKind &kind)
{
    const DBGridFooter total = DBGridFooter::label(QStringLiteral("总计"));
    const DBGridFooter amount = DBGridFooter::label(QStringLiteral("总额"));
    QVector<DBGridColumn> c;
    // Money documents list the documents they settle, with titles built from the kind's words. A
    // settledWord W gives W单号, W日期 and W总额; a settlingWord S gives 已S金额, 未S金额 and 本次S款金额.
    if (kind.lineShape == LineShape::Settlement) {
        const QString doc = kind.settledWord;
        const QString done = kind.settlingWord;
        c << Column(QStringLiteral("dh"), doc + QStringLiteral("单号"), 88, Mask::None)
          << Column(QStringLiteral("rq"), doc + QStringLiteral("日期"), 70, Mask::None)
          << Column(QStringLiteral("ze"), doc + QStringLiteral("总额"), 70, Mask::Amount)
          << Column(QStringLiteral("yje"), QStringLiteral("已") + done + QStringLiteral("金额"), 70, Mask::Amount)
          << Column(QStringLiteral("wje"), QStringLiteral("未") + done + QStringLiteral("金额"), 70, Mask::Amount)
          << Column(QStringLiteral("bckje"), QStringLiteral("本次") + done + QStringLiteral("款金额"), 90, Mask::Amount)
          << Column(QStringLiteral("hsje"), QStringLiteral("还剩金额"), 70, Mask::Amount)
          << Column(QStringLiteral("bz"), QStringLiteral("备注"), 150, Mask::None);
        // Indices 2 to 6 are ze, yje, wje, bckje and hsje, so every amount column gets the 总额
        // label row over its sum.
        for (int i = 2; i <= 6; ++i)
            c[i].footers = {amount, DBGridFooter::sum()};
    } else {
        c << Column(QStringLiteral("spbh"), QStringLiteral("商品编号"), 60, Mask::None)
          << Column(QStringLiteral("spmc"), QStringLiteral("商品名称"), 100, Mask::None)
          << Column(QStringLiteral("spgg"), QStringLiteral("商品规格"), 60, Mask::None)
          << Column(QStringLiteral("spflmc"), QStringLiteral("分类名称"), 60, Mask::None)
          << Column(QStringLiteral("spdwmc"), QStringLiteral("单位"), 60, Mask::None);
        // Quantity and money columns are 60 wide, with the label in the first footer row and the
        // sum in the second; the price column dj gets no footer.
        const auto quantity = [&](const char *field, const char *title) {
            DBGridColumn col = Column(QString::fromLatin1(field), QString::fromUtf8(title), 60, Mask::Quantity);
            col.footers = {total, DBGridFooter::sum()};
            c << col;
        };
        const auto money = [&](const char *field, const char *title) {
            DBGridColumn col = Column(QString::fromLatin1(field), QString::fromUtf8(title), 60, Mask::Amount);
            col.footers = {amount, DBGridFooter::sum()};
            c << col;
        };
        const auto price = [&] { c << Column(QStringLiteral("dj"), QStringLiteral("单价"), 60, Mask::Price); };
        // Count kinds show the opening, stock, counted and difference quantities, then the price
        // and the four matching amounts. Unpriced kinds show only the quantity.
        switch (kind.lineShape) {
        case LineShape::Priced:
            quantity("sl", "数量");
            price();
            money("je", "金额");
            break;
        case LineShape::Unpriced:
            quantity("sl", "数量");
            break;
        case LineShape::Count:
            quantity("qcsl", "期初数量");
            quantity("kcsl", "库存数量");
            quantity("pdsl", "盘点数量");
            quantity("sysl", "损溢数量");
            price();
            money("qcje", "期初金额");
            money("kcje", "库存金额");
            money("pdje", "盘点金额");
            money("syje", "损溢金额");
            break;
        case LineShape::Settlement:
            break;
        }
        c << Column(QStringLiteral("sptxm"), QStringLiteral("条形码"), 90, Mask::None);
        // The definition's link columns go between the barcode and the remark, 88 wide, in the
        // definition's order.
        if (const KindDefinition *definition = FindKindDefinition(kind.code))
            for (const LinkColumn &link : definition->links)
                c << Column(link.field, link.title, 88, Mask::None);
        c << Column(QStringLiteral("bz"), QStringLiteral("备注"), 150, Mask::None);
    }
    // Set last and replaces nothing, since neither spbh nor dh was given footers earlier.
    c[0].footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    return c;
}

// Memo18, Memo22, Memo15 and Memo23 are shared by every kind. The approval kind is checked before
// the partner role, so a transfer or stocktaking-replacement kind gets its own set even when it
// has a partner.
static QVector<QPair<QString, QString>> StandardPrintObjects(const DocumentKind &kind)
{
    using P = QPair<QString, QString>;
    QVector<P> objects = {P(QStringLiteral("Memo18"), QStringLiteral("czyxm")),
                          P(QStringLiteral("Memo22"), QStringLiteral("djbh")),
                          P(QStringLiteral("Memo15"), QStringLiteral("kdrq")),
                          P(QStringLiteral("Memo23"), QStringLiteral("jbrxm"))};
    switch (kind.approval) {
    case ApprovalKind::WarehouseTransfer:
        objects << P(QStringLiteral("Memo26"), QStringLiteral("bz")) << P(QStringLiteral("Memo14"), QStringLiteral("ckckmc"))
                << P(QStringLiteral("Memo24"), QStringLiteral("rkckmc"));
        return objects;
    case ApprovalKind::StocktakingReplace:
        objects << P(QStringLiteral("Memo26"), QStringLiteral("bz")) << P(QStringLiteral("Memo14"), QStringLiteral("ckmc"));
        return objects;
    default:
        break;
    }
    if (kind.partnerRole == PartnerRole::None) {
        objects << P(QStringLiteral("Memo26"), QStringLiteral("bz")) << P(QStringLiteral("Memo14"), QStringLiteral("ckmc"));
        return objects;
    }
    // Documents with a partner: the purchase-receipt set; a field the kind's
    // header lacks leaves its object as the template has it.
    QString memo29 = QStringLiteral("wldwdh");
    if (kind.approval == ApprovalKind::SettlementPaid)
        memo29 = QStringLiteral("zhmc");
    objects << P(QStringLiteral("Memo29"), memo29)
            << P(QStringLiteral("Memo24"), QStringLiteral("wldwbh")) << P(QStringLiteral("Memo25"), QStringLiteral("wldwmc"))
            << P(QStringLiteral("Memo14"), QStringLiteral("dh")) << P(QStringLiteral("Memo17"), QStringLiteral("cz"))
            << P(QStringLiteral("Memo43"), QStringLiteral("dz")) << P(QStringLiteral("Memo33"), QStringLiteral("lxr_xm"))
            << P(QStringLiteral("Memo36"), QStringLiteral("lxr_bm")) << P(QStringLiteral("Memo42"), QStringLiteral("lxr_lxdh"))
            << P(QStringLiteral("Memo92"), QStringLiteral("hsl")) << P(QStringLiteral("Memo93"), QStringLiteral("jzfs"))
            << P(QStringLiteral("Memo26"), QStringLiteral("bz")) << P(QStringLiteral("Memo450"), QStringLiteral("ckmc"));
    if (kind.approval == ApprovalKind::SettlementPaid)
        objects << P(QStringLiteral("Memo27"), QStringLiteral("zffs")) << P(QStringLiteral("Memo13"), QStringLiteral("ysdh"));
    return objects;
}

// printFields maps an object name to a field. Standard objects keep their place and take the
// kind's field when it names them; any other names follow in sorted order. For example, {Memo22:
// ysdh, Memo5: bz, Memo10: dz} makes Memo22 print ysdh, then appends Memo10 before Memo5, because
// the string sort puts "Memo10" first.
QVector<QPair<QString, QString>> DocumentPrintObjects(const DocumentKind &kind)
{
    QVector<QPair<QString, QString>> objects = StandardPrintObjects(kind);
    // The kind's own choices: another field for a standard object, and
    // objects of its own (in the order of their names).
    if (const KindDefinition *definition = FindKindDefinition(kind.code)) {
        QStringList standard;
        for (auto &object : objects) {
            standard << object.first;
            object.second = definition->printFields.value(object.first, object.second);
        }
        QStringList own = definition->printFields.keys();
        std::sort(own.begin(), own.end());
        for (const QString &name : own)
            if (!standard.contains(name))
                objects << qMakePair(name, definition->printFields.value(name));
    }
    return objects;
}

// Each printExtras entry pairs an object name with a function that gives its text, and the
// function is called at each fill. An entry whose function tests false clears the object's text.
void FillPrintExtras(const DocumentKind &kind, TfrReport *report)
{
    const KindDefinition *definition = FindKindDefinition(kind.code);
    if (!definition || !report)
        return;
    for (auto it = definition->printExtras.cbegin(); it != definition->printExtras.cend(); ++it)
        if (TfrObject *o = report->FindObject(it.key()))
            o->SetText(it.value() ? it.value()() : QString());
}

// Stocktaking totals the counted amount pdje, money documents total this payment's bckje, and
// every other shape totals the line amount je.
QString DocumentCapitalsField(const DocumentKind &kind)
{
    switch (kind.lineShape) {
    case LineShape::Count: return QStringLiteral("pdje");
    case LineShape::Settlement: return QStringLiteral("bckje");
    default: return QStringLiteral("je");
    }
}
