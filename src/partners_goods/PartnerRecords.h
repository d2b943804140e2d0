#pragma once
// Trading partners (customers and suppliers in one list, sp_wldwb) and their
// contacts (sp_wldw_lxrb): the messages, grid columns, offered combo texts
// and small rules that the partner list, picker, dialogs and import share.
//
// A contact is shown in document forms as its name followed by its id between
// "【" and "】" (ContactItemText); the id itself travels as the item's data.
// That is why a contact name may not contain either bracket.
#include <QString>
#include <QStringList>
#include <QVector>

#include "common/TypedValues.h" // ParseDecimal, StoredText (the purchasing forms still reach them through here)
#include "platform/grid/DataSetModel.h"

class DataSet;

namespace PartnerMsg {
// add and edit dialogs
inline const QString ContactNotSaved = QStringLiteral("联系人没有保存!");
inline const QString CodeEmpty = QStringLiteral("往来单位编号不能为空!");
inline const QString CodeTaken = QStringLiteral("已经存在这个往来单位编号,请输入另外一个!");
inline const QString NameEmpty = QStringLiteral("往来单位名称不能为空!");
inline const QString NoCategory = QStringLiteral("没有这个分类名称!");
inline const QString NoRegion = QStringLiteral("没有这个所在地区!");
inline const QString NoIndustry = QStringLiteral("没有这个所属行业!");
inline const QString NoDepartment = QStringLiteral("没有这个所属部门!");
inline const QString HeadcountNotNumber = QStringLiteral("您输入的不是小数类型的大概人数!");
inline const QString HeadcountNegative = QStringLiteral("大概人数不能小于零!");
inline const QString CapitalNotNumber = QStringLiteral("您输入的不是小数类型的注册资金!");
inline const QString CapitalNegative = QStringLiteral("注册资金不能小于零!");
inline const QString TaxNotNumber = QStringLiteral("您输入的不是小数类型的税率(%)!");
inline const QString TaxNegative = QStringLiteral("税率(%)不能小于零!");
inline const QString TaxTooHigh = QStringLiteral("税率(%)不能大于1000!");
inline const QString SourceNotOffered = QStringLiteral("没有这个往来单位来源,请从下拉框中选择!");
inline const QString SettlementNotOffered = QStringLiteral("没有这个结帐方式,请从下拉框中选择!");
inline const QString SaveFailed = QStringLiteral("保存数据时出现错误!");
inline const QString ContactsSaveFailed = QStringLiteral("保存联系人时出现错误!");
inline const QString AddMore = QStringLiteral("还要添加数据吗?");
// contact editor
inline const QString ContactNameEmpty = QStringLiteral("姓名不能为空!");
inline const QString ContactNameBrackets = QStringLiteral("姓名不能有特殊字符【或】!");
inline const QString GenderNotOffered = QStringLiteral("没有这个性别,请从下拉框中选择!");
inline const QString NothingToEdit = QStringLiteral("没有要修改的数据!");
inline const QString NothingToDelete = QStringLiteral("没有要删除的数据!");
inline const QString AskDelete = QStringLiteral("真的要删除这条数据吗?");
// list and picker
inline const QString UsedInGoods = QStringLiteral("此往来单位信息已经在商品信息中使用了,不能删除!");
inline const QString DeleteFailed = QStringLiteral("删除数据时出现错误!");
inline const QString SearchFailed = QStringLiteral("查询过程中出现错误!");
} // namespace PartnerMsg

// The four staff roles of a partner ("业绩分配"): columns and the messages for
// a code that names nobody or a deactivated person.
struct PartnerStaffRole {
    QString codeField;   // "zrbh"
    QString nameField;   // "zrxm"
    QString missing;     // "人员信息中没有主任的人员编号!"
    QString deactivated; // "主任的人员编号已经被停用,不能再用!"
};
const QVector<PartnerStaffRole> &PartnerStaffRoles(); // director, developer, follower, salesman

// Texts the free-text combos offer.
const QStringList &OwnershipOffers();   // 企业性质
const QStringList &SizeOffers();        // 企业规模
const QStringList &TradeStatusOffers(); // 交易状态
const QStringList &GenderOffers();      // 性别

// The partner grid's 33 columns ("记录数" and the row count under the code)
// and the contact grid's six.
QVector<DBGridColumn> PartnerColumns();
QVector<DBGridColumn> ContactColumns();

// Text colour of a partner row: "成交" blue, "终止" green, deactivated red
// (the later rule wins); invalid for none.
QColor PartnerRowColor(const DataSet *partners, int row);

// Whether a contact name holds "【" or "】".
bool ContactNameHasBrackets(const QString &name);
// A contact as document forms list it: name + "【" + id + "】".
QString ContactItemText(const QString &name, qint64 id);
