/*
 * Implements the transfer's two-warehouse header block, its search conditions and what it writes
 * into its definition. TransferWarehousesBlock keeps two combo boxes of warehouse names and the
 * two codes looked up for them: fillLists fills both from sp_ckb, applyDefaults and load set their
 * texts, and checkEntries looks up both codes and refuses one warehouse used twice before values
 * writes names and codes. stockWarehouse points the stock picker at the issuing box.
 * StateTransferWindows sets the header blocks in their order and the search function.
 */
#include "stock_documents/TransferKind.h"

#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>

#include "platform/dialogs/ColumnWidths.h"
#include "common/TypedValues.h"
#include "documents/DocumentHeaderBlocks.h"
#include "documents/DocumentSearchDialog.h"
#include "documents/EntrySettings.h"
#include "documents/StandardHeaderBlocks.h"
#include "platform/db/Database.h"

namespace {

// The captions are shared by the header's refusals and the search, so the messages read, for
// example, "出库仓库不能为空!".
const QString Issuing = QStringLiteral("出库仓库");
const QString Receiving = QStringLiteral("入库仓库");

} // namespace

// ================================================================== header

void TransferWarehousesBlock::build()
{
    DocumentHeaderBlocks &p = panel();
    m_out = HeaderUi::Combo(&p, "ComboBox1");
    m_in = HeaderUi::Combo(&p, "ComboBox2");
    QLabel *outCaption = p.addCaption(QStringLiteral("ComboBox1"), Issuing);
    QLabel *inCaption = p.addCaption(QStringLiteral("ComboBox2"), Receiving);
    // The captions get the object names Label8 and Label2.
    outCaption->setObjectName(QStringLiteral("Label8"));
    inCaption->setObjectName(QStringLiteral("Label2"));
    // Both warehouses are always required.
    PaintRequiredCaption(outCaption, true);
    PaintRequiredCaption(inCaption, true);
    p.place(outCaption, m_out);
    p.place(inCaption, m_in);
    LimitToColumns(kind().headerTable(), {{m_out, "ckckmc"}, {m_in, "rkckmc"}});
}

QStringList TransferWarehousesBlock::entryItems() const
{
    return {QStringLiteral("ckck"), QStringLiteral("rkck")};
}

void TransferWarehousesBlock::fillLists()
{
    // One query fills both boxes with the same list, ordered by name.
    QSqlQuery q = Db::Exec(QStringLiteral("select ckmc from sp_ckb order by ckmc"));
    while (q.next())
        for (QComboBox *box : {m_out, m_in})
            box->addItem(q.value(0).toString());
    for (QComboBox *box : {m_out, m_in}) {
        // Index -1 with an empty text, so a new document starts with no warehouse chosen rather
        // than the first of the list.
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
}

void TransferWarehousesBlock::clear()
{
    // Only the texts and codes are cleared; the lists stay filled.
    m_out->setEditText(QString());
    m_in->setEditText(QString());
    m_outCode.clear();
    m_inCode.clear();
}

void TransferWarehousesBlock::applyDefaults()
{
    // A default naming a warehouse that no longer exists is reported only
    // when the transfer is saved.
    const QString out = settings().defaultValue(QStringLiteral("ckck"));
    const QString in = settings().defaultValue(QStringLiteral("rkck"));
    // An empty default leaves the box as it is.
    if (!out.isEmpty())
        m_out->setEditText(out);
    if (!in.isEmpty())
        m_in->setEditText(in);
}

void TransferWarehousesBlock::load(const QVariantMap &row)
{
    m_out->setEditText(row.value(QStringLiteral("ckckmc")).toString());
    m_in->setEditText(row.value(QStringLiteral("rkckmc")).toString());
    // The codes are loaded as stored; checkEntries replaces them on save.
    m_outCode = row.value(QStringLiteral("ckckbh")).toString();
    m_inCode = row.value(QStringLiteral("rkckbh")).toString();
}

void TransferWarehousesBlock::setEditable(bool editable)
{
    m_out->setEnabled(editable);
    m_in->setEnabled(editable);
}

bool TransferWarehousesBlock::lookUp(QComboBox *box, const QString &caption, QString *code)
{
    // currentText takes whatever is typed, in the list or not; the look-up then decides.
    const QString name = box->currentText();
    if (name.isEmpty()) {
        refuse(caption + QStringLiteral("不能为空!"), box);
        return false;
    }
    bool ok = false;
    QString error;
    const QVariant found = Db::Scalar(QStringLiteral("select ckbh from sp_ckb where ckmc=? limit 1"), {name}, &ok, &error);
    if (!ok) {
        refuse(error, nullptr);
        return false;
    }
    if (!found.isValid()) {
        refuse(caption + QStringLiteral("不存在!"), box);
        return false;
    }
    *code = found.toString();
    return true;
}

bool TransferWarehousesBlock::checkEntries()
{
    QString out, in;
    // Short-circuit order: the receiving box is not looked up when the issuing one fails, which
    // gives the order of the messages.
    if (!lookUp(m_out, Issuing, &out) || !lookUp(m_in, Receiving, &in))
        return false;
    // The same warehouse by its code (codes, like names, ignore letter
    // case), not by the texts typed: "Main" and "MAIN" are one warehouse.
    if (out.compare(in, Qt::CaseInsensitive) == 0) {
        refuse(QStringLiteral("入库仓库与出库仓库不能为相同的仓库!"), m_in);
        return false;
    }
    // The codes change only when every check passes.
    m_outCode = out;
    m_inCode = in;
    return true;
}

void TransferWarehousesBlock::values(QVariantMap &v) const
{
    v.insert(QStringLiteral("ckckbh"), StoredText(m_outCode));
    v.insert(QStringLiteral("ckckmc"), StoredText(m_out->currentText()));
    v.insert(QStringLiteral("rkckbh"), StoredText(m_inCode));
    v.insert(QStringLiteral("rkckmc"), StoredText(m_in->currentText()));
}

bool TransferWarehousesBlock::stockWarehouse(QString *name) const
{
    *name = m_out->currentText();
    return true;
}

// ================================================================== search

QVector<ReportCriterion> TransferSearchCriteria(const KindDefinition &definition)
{
    using namespace Criteria;
    // The receiving box gets its own picker button, SpeedButton82; the last argument of each
    // condition is its place.
    ReportCriterion receiving = Warehouse(Receiving, QStringLiteral("ComboBox4"), QStringLiteral("rkckmc"), 7);
    receiving.pickerButton = QStringLiteral("SpeedButton82");
    QVector<ReportCriterion> c = SearchBoxes::NumberAndRemark();
    c << SearchBoxes::Staff(2) << SearchBoxes::States(4)
      << Warehouse(Issuing, QStringLiteral("ComboBox3"), QStringLiteral("ckckmc"), 6) << receiving
      << SearchBoxes::DocumentDates(definition.dateCaption, 8);
    return c;
}

// ================================================================== windows

void StateTransferWindows(KindDefinition &definition)
{
    namespace B = StandardHeaderBlock;
    // The header blocks in order: date and staff, the two warehouses, the number, the remark.
    definition.blocks = {B::DateAndStaff(), HeaderBlockOf<TransferWarehousesBlock>(), B::Number(), B::Remark()};
    definition.searchCriteria = TransferSearchCriteria;
    // Unlike StateStocktakingWindows, no report function and no window factories are set here.
    definition.windows.built = true;
}
