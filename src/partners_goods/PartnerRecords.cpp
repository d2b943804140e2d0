/*
 * Provides the partner and contact lookup data: the four staff roles, the texts offered by the
 * free-text combos, the partner and contact grid columns, the row colour rule, and the
 * contact-name bracket helpers. Each list is a function-local static, built on the first call and
 * returned by reference. The column helper here takes C strings, so the field names and titles are
 * written as plain literals.
 */
#include "partners_goods/PartnerRecords.h"

#include <QColor>

#include "platform/db/DataSet.h"

const QVector<PartnerStaffRole> &PartnerStaffRoles()
{
    // The order is director, developer, follower and salesman. Each role pairs a person-code
    // column with its name column and has its own two messages.
    static const QVector<PartnerStaffRole> roles{
        {QStringLiteral("zrbh"), QStringLiteral("zrxm"), QStringLiteral("人员信息中没有主任的人员编号!"),
         QStringLiteral("主任的人员编号已经被停用,不能再用!")},
        {QStringLiteral("kfybh"), QStringLiteral("kfyxm"), QStringLiteral("人员信息中没有开发员的人员编号!"),
         QStringLiteral("开发员的人员编号已经被停用,不能再用!")},
        {QStringLiteral("gdybh"), QStringLiteral("gdyxm"), QStringLiteral("人员信息中没有跟单员的人员编号!"),
         QStringLiteral("跟单员的人员编号已经被停用,不能再用!")},
        {QStringLiteral("ywybh"), QStringLiteral("ywyxm"), QStringLiteral("人员信息中没有业务员的人员编号!"),
         QStringLiteral("业务员的人员编号已经被停用,不能再用!")},
    };
    return roles;
}

const QStringList &OwnershipOffers()
{
    static const QStringList offers{QStringLiteral("私营企业"), QStringLiteral("国营企业"),
                                    QStringLiteral("合资企业"), QStringLiteral("外资企业")};
    return offers;
}

const QStringList &SizeOffers()
{
    static const QStringList offers{QStringLiteral("小型企业"), QStringLiteral("中型企业"),
                                    QStringLiteral("大型企业")};
    return offers;
}

const QStringList &TradeStatusOffers()
{
    static const QStringList offers{QStringLiteral("未成交"), QStringLiteral("成交"), QStringLiteral("终止")};
    return offers;
}

const QStringList &GenderOffers()
{
    static const QStringList offers{QStringLiteral("男"), QStringLiteral("女")};
    return offers;
}

namespace {
// Field names are decoded as Latin-1 and titles as UTF-8, so the Chinese title literals must be
// saved in UTF-8 to show correctly.
DBGridColumn Column(const char *field, const char *title, int width)
{
    DBGridColumn c;
    c.fieldName = QString::fromLatin1(field);
    c.title = QString::fromUtf8(title);
    c.width = width;
    return c;
}
} // namespace

QVector<DBGridColumn> PartnerColumns()
{
    DBGridColumn code = Column("wldwbh", "往来单位编号", 90);
    // Only the code column carries footers; the other columns have none.
    code.footers = {DBGridFooter::label(QStringLiteral("记录数")), DBGridFooter::count()};
    return {code,
            Column("wldwmc", "往来单位名称", 160),
            Column("flmc", "分类名称", 80),
            Column("dz", "地址", 150),
            Column("dh", "电话", 90),
            Column("cz", "传真", 90),
            Column("yb", "邮编", 60),
            Column("qyxz", "企业性质", 70),
            Column("qygm", "企业规模", 70),
            Column("dgrs", "大概人数", 60),
            Column("zczj", "注册资金", 60),
            Column("dqmc", "所在地区", 80),
            Column("hymc", "所属行业", 80),
            Column("wldwly", "往来单位来源", 80),
            Column("jyzt", "交易状态", 60),
            Column("jzfs", "结帐方式", 70),
            Column("hsl", "税率(%)", 50),
            Column("zcrq", "注册日期", 80),
            Column("kfrq", "开发日期", 80),
            Column("cjrq", "成交日期", 80),
            Column("zzrq", "终止日期", 80),
            Column("zrbh", "主任编号", 70),
            Column("zrxm", "主任姓名", 70),
            Column("kfybh", "开发员编号", 70),
            Column("kfyxm", "开发员姓名", 70),
            Column("gdybh", "跟单员编号", 70),
            Column("gdyxm", "跟单员姓名", 70),
            Column("ywybh", "业务员编号", 70),
            Column("ywyxm", "业务员姓名", 70),
            Column("bmmc", "所属部门", 80),
            Column("jycp", "经营产品", 120),
            Column("ty", "停用", 40),
            Column("bz", "备注", 150)};
}

QVector<DBGridColumn> ContactColumns()
{
    return {Column("xm", "姓名", 80),  Column("lxdh", "联系电话", 100), Column("bm", "部门", 80),
            Column("zw", "职位", 80),  Column("xb", "性别", 40),        Column("bz", "备注", 200)};
}

// The three checks run in sequence and a later assignment overwrites an earlier one. For example,
// jyzt "成交" with ty "Y" ends red, and jyzt "未成交" with any ty other than "Y" returns the default
// QColor, which is invalid.
QColor PartnerRowColor(const DataSet *partners, int row)
{
    QColor color;
    const QString status = partners->valueAt(row, QStringLiteral("jyzt")).toString();
    if (status == QStringLiteral("成交"))
        color = QColor(Qt::blue);
    if (status == QStringLiteral("终止"))
        color = QColor(0, 128, 0); // dark green, readable on white
    if (partners->valueAt(row, QStringLiteral("ty")).toString() == QLatin1String("Y"))
        color = QColor(Qt::red);
    return color;
}

bool ContactNameHasBrackets(const QString &name)
{
    // Either bracket alone is enough to reject the name.
    return name.contains(QStringLiteral("【")) || name.contains(QStringLiteral("】"));
}

QString ContactItemText(const QString &name, qint64 id)
{
    // For example, the name "张三" with id 12 gives "张三【12】".
    return name + QStringLiteral("【") + QString::number(id) + QStringLiteral("】");
}
