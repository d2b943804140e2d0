/*
 * Provides two header blocks for the money dialogs, each placing its captioned widgets on the
 * shared header panel in build. The panel then drives them: lists are filled, boxes cleared or
 * loaded from a row, defaults and required colours painted, entries checked for being present and
 * for fitting their list or number form, and values written into the save map. Every other method
 * uses widgets that build creates, so build must run first.
 */
#include "money/MoneyHeaderBlocks.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>

#include "platform/dialogs/ColumnWidths.h"
#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "documents/DocumentHeaderBlocks.h"
#include "documents/EntrySettings.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"

namespace {

// Adds the first column of each result row, then clears the selection and edit text so a freshly
// filled box shows no choice; a default or loaded value must be set after this.
void FillCombo(QComboBox *box, const QString &sql)
{
    // A list that cannot be filled stays as far as it got.
    QSqlQuery q = Db::Exec(sql);
    while (q.next())
        box->addItem(q.value(0).toString());
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// Matches the typed text against whole items, ignoring letter case; a prefix of an item does not
// count.
bool InList(const QComboBox *box)
{
    return box->findText(box->currentText(), Qt::MatchFixedString) >= 0;
}

} // namespace

// ================================================================== payment method and account

void PaymentAccountBlock::build()
{
    DocumentHeaderBlocks &p = panel();
    ComboBox67 = HeaderUi::Combo(&p, "ComboBox67");
    p.place(p.addCaption(QStringLiteral("ComboBox67"), QStringLiteral("支付方式")), ComboBox67);
    ComboBox68 = HeaderUi::Combo(&p, "ComboBox68");
    p.place(p.addCaption(QStringLiteral("ComboBox68"), QStringLiteral("账户名称")), ComboBox68);
    Edit69 = HeaderUi::Box(&p, "Edit69");
    p.place(p.addCaption(QStringLiteral("Edit69"), QStringLiteral("原始单号")), Edit69);
    LimitToColumns(kind().headerTable(), {{ComboBox67, "zffs"}, {ComboBox68, "zhmc"}, {Edit69, "ysdh"}});
}

QStringList PaymentAccountBlock::entryItems() const
{
    // Only the two lists take part in entry settings; 原始单号 has no default and is never checked as
    // required.
    return {QStringLiteral("zffs"), QStringLiteral("zhmc")};
}

void PaymentAccountBlock::fillLists()
{
    FillCombo(ComboBox67, QStringLiteral("select zffs from sp_zffsb order by zffs"));
    FillCombo(ComboBox68, QStringLiteral("select zhmc from sp_zhxxb order by zhmc"));
}

void PaymentAccountBlock::clear()
{
    ComboBox67->setEditText(QString());
    ComboBox68->setEditText(QString());
    Edit69->clear();
}

void PaymentAccountBlock::applyDefaults()
{
    // Both items are painted with false before the defaults are set; paintRequired paints them
    // again with true.
    paintItem(QStringLiteral("zffs"), {QStringLiteral("ComboBox67")}, false);
    paintItem(QStringLiteral("zhmc"), {QStringLiteral("ComboBox68")}, false);
    // Taken as stored; a value no longer in its list is refused at the save.
    const QString way = settings().defaultValue(QStringLiteral("zffs"));
    if (!way.isEmpty())
        ComboBox67->setEditText(way);
    const QString account = settings().defaultValue(QStringLiteral("zhmc"));
    if (!account.isEmpty())
        ComboBox68->setEditText(account);
}

void PaymentAccountBlock::paintRequired()
{
    paintItem(QStringLiteral("zffs"), {QStringLiteral("ComboBox67")}, true);
    paintItem(QStringLiteral("zhmc"), {QStringLiteral("ComboBox68")}, true);
}

void PaymentAccountBlock::load(const QVariantMap &row)
{
    ComboBox67->setEditText(row.value(QStringLiteral("zffs")).toString());
    ComboBox68->setEditText(row.value(QStringLiteral("zhmc")).toString());
    Edit69->setText(row.value(QStringLiteral("ysdh")).toString());
}

void PaymentAccountBlock::setEditable(bool editable)
{
    for (QWidget *w : std::initializer_list<QWidget *>{ComboBox67, ComboBox68, Edit69})
        w->setEnabled(editable);
}

bool PaymentAccountBlock::checkRequired()
{
    // Only boxes the entry settings mark required are checked; the first empty one is refused and
    // ends the check, so the account is not looked at while the payment method is empty.
    if (required(QStringLiteral("ComboBox67")) && ComboBox67->currentText().isEmpty()) {
        refuse(QStringLiteral("支付方式不能为空!"), ComboBox67);
        return false;
    }
    if (required(QStringLiteral("ComboBox68")) && ComboBox68->currentText().isEmpty()) {
        refuse(QStringLiteral("账户名称不能为空!"), ComboBox68);
        return false;
    }
    return true;
}

bool PaymentAccountBlock::checkEntries()
{
    // Empty text passes here, leaving emptiness to checkRequired; typed text must equal a list
    // item, ignoring case.
    if (!ComboBox67->currentText().isEmpty() && !InList(ComboBox67)) {
        refuse(QStringLiteral("没有这个支付方式,请从下拉框中选择!"), ComboBox67);
        return false;
    }
    if (!ComboBox68->currentText().isEmpty() && !InList(ComboBox68)) {
        refuse(QStringLiteral("没有这个账户名称,请从下拉框中选择!"), ComboBox68);
        return false;
    }
    return true;
}

void PaymentAccountBlock::values(QVariantMap &v) const
{
    v.insert(QStringLiteral("zffs"), StoredText(ComboBox67->currentText()));
    v.insert(QStringLiteral("zhmc"), StoredText(ComboBox68->currentText()));
    v.insert(QStringLiteral("ysdh"), StoredText(Edit69->text()));
}

// ================================================================== typed total

void TypedTotalBlock::build()
{
    DocumentHeaderBlocks &p = panel();
    Edit70 = HeaderUi::Box(&p, "Edit70");
    Label70 = p.addCaption(QStringLiteral("Edit70"), QStringLiteral("总额"));
    Label70->setObjectName(QStringLiteral("Label70"));
    PaintRequiredCaption(Label70, true); // always red: a document without lines needs it
    p.place(Label70, Edit70);
}

void TypedTotalBlock::clear()
{
    Edit70->clear();
}

void TypedTotalBlock::load(const QVariantMap &row)
{
    Edit70->setText(NumberText(row.value(QStringLiteral("ze"))));
}

void TypedTotalBlock::setEditable(bool editable)
{
    Edit70->setEnabled(editable);
}

void TypedTotalBlock::setShown(bool shown)
{
    // The flag also decides whether checkEntries tests the total and whether values writes ze.
    m_shown = shown;
    Label70->setVisible(shown);
    Edit70->setVisible(shown);
}

bool TypedTotalBlock::checkEntries()
{
    // A hidden total is never checked, whatever text it keeps.
    if (!m_shown)
        return true;
    const QString text = Edit70->text();
    if (text.isEmpty()) {
        Msg::Info(QStringLiteral("总额不能为空!"));
        return false;
    }
    double ze = 0;
    // A text ParseDecimal cannot read is refused with the focus on the box.
    if (!ParseDecimal(text, &ze)) {
        refuse(QStringLiteral("您输入的不是小数类型的总额!"), Edit70);
        return false;
    }
    // Zero is allowed; only a negative total such as -1 is refused.
    if (ze < 0) {
        refuse(QStringLiteral("总额不能小于零!"), Edit70);
        return false;
    }
    return true;
}

void TypedTotalBlock::values(QVariantMap &v) const
{
    if (!m_shown)
        return;
    double ze = 0;
    // An unreadable text adds no ze, though checkEntries would already have refused it; a readable
    // one is rounded by RoundAmount before it is stored.
    if (ParseDecimal(Edit70->text(), &ze))
        v.insert(QStringLiteral("ze"), RoundAmount(ze));
}
