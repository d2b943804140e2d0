/*
 * Settings for decimal places and automatic numbering, stored as four rows of sp_szb keyed by gjz.
 * The order of the Settings array is relied on: entries 0 to 2 pair with Edit1 to Edit3 and with
 * the quantity, price and amount formats, and entry 3 pairs with CheckBox1. Every non-spontaneous
 * show runs FormShow, which reads the four rows and writes any missing one with its fallback.
 * SpeedButton1Click checks the three boxes, upserts all four rows in one transaction, and applies
 * the new values to DisplaySettings only after the commit succeeds.
 */
#include "admin/sp_xtcssz.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "common/sp_public_unit.h"
#include "platform/db/Database.h"
#include "platform/dialogs/DialogKeys.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"

namespace {

// key is the gjz of the setting's row in sp_szb; fallback is the value written when that row is
// missing.
struct Setting {
    const char *key;
    const char *caption; // the row's mc, and the word of its messages
    const char *fallback;
};
const Setting Settings[4] = {
    {"sn", "数量", "2"},
    {"dj", "单价", "2"},
    {"ze", "金额", "2"},
    {"bh", "自动生成编号", "1"},
};

// The stored value of a setting; a missing row is created with its default.
// False (error set) when a statement failed.
bool ReadSetting(const Setting &s, QString *value, QString *error)
{
    const QString key = QString::fromLatin1(s.key);
    bool ok = false;
    // Only the first matching row is read.
    QSqlQuery q = Db::Exec(QStringLiteral("select sz from sp_szb where gjz=? limit 1"), {key}, &ok, error);
    if (!ok)
        return false;
    if (q.next()) {
        *value = q.value(0).toString();
        return true;
    }
    *value = QString::fromLatin1(s.fallback);
    // A missing row is written with its fallback, for example "2" for 数量; this succeeds only when
    // exactly one row was inserted.
    return Db::Change(QStringLiteral("insert into sp_szb (gjz, mc, sz) values (?, ?, ?)"),
                      {key, QString::fromUtf8(s.caption), *value}, error)
           == 1;
}

} // namespace

Tsp_xtcssz_frm::Tsp_xtcssz_frm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sp_xtcssz_frm"));
    setWindowTitle(QStringLiteral("系统初始设置"));
    // Pointers to the members let the loop below create each box and store it in its member.
    QLineEdit **edits[] = {&Edit1, &Edit2, &Edit3};
    auto *places = new QGroupBox(QStringLiteral("小数位数"), this);
    places->setObjectName(QStringLiteral("GroupBox1"));
    auto *form = new QFormLayout(places);
    for (int i = 0; i < 3; ++i) {
        auto *e = new QLineEdit(places);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        e->installEventFilter(this);
        *edits[i] = e;
        form->addRow(QString::fromUtf8(Settings[i].caption), e);
    }
    CheckBox1 = new QCheckBox(QStringLiteral("自动生成编号"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->installEventFilter(this);

    QHBoxLayout *buttons = NewConfirmButtons(this, &SpeedButton1, &SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_xtcssz_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_xtcssz_frm::SpeedButton2Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(places);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tsp_xtcssz_frm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every non-spontaneous show, so reopening the dialog discards unsaved typing and
    // shows the stored values again.
    if (!event->spontaneous())
        FormShow();
}

void Tsp_xtcssz_frm::FormShow()
{
    QLineEdit *edits[] = {Edit1, Edit2, Edit3};
    // Stops at the first setting that fails to read, leaving later controls as they were.
    for (int i = 0; i < 4; ++i) {
        QString value;
        QString error;
        if (!ReadSetting(Settings[i], &value, &error)) {
            Msg::Failure(error, Msg::ReadFailed);
            return;
        }
        if (i < 3)
            edits[i]->setText(value);
        else
            CheckBox1->setChecked(value == QLatin1String("1"));
    }
}

bool Tsp_xtcssz_frm::SpeedButton1Click()
{
    QLineEdit *edits[] = {Edit1, Edit2, Edit3};
    int places[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QString word = QString::fromUtf8(Settings[i].caption);
        const QString text = edits[i]->text();
        bool isInteger = false;
        // The checks run in this order: empty, not an integer, below zero, above 9; for example
        // "3.5" fails the integer check, "-1" the zero check and "10" the upper check.
        places[i] = text.toInt(&isInteger);
        QString message;
        if (text.isEmpty())
            message = word + QStringLiteral("不能为空!");
        else if (!isInteger)
            message = QStringLiteral("您输入的不是整数类型的") + word + QLatin1Char('!');
        else if (places[i] < 0)
            message = word + QStringLiteral("不能小于零!");
        else if (places[i] > 9)
            message = word + QStringLiteral("不能大于9!");
        if (!message.isEmpty()) {
            Msg::Info(message);
            edits[i]->setFocus();
            // Focus goes to the first box that fails, and nothing is written.
            return false;
        }
    }

    const QString autoNumbering = CheckBox1->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    {
        Db::TransactionGuard tx;
        bool ok = tx.started();
        // The loop stops at the first failed write, so no further rows are attempted.
        for (int i = 0; i < 4 && ok; ++i) {
            // The boxes' text is stored as typed ("03" stays "03").
            const QString value = i < 3 ? edits[i]->text() : autoNumbering;
            // The upsert creates or overwrites the row for gjz; a row counts as written only when
            // Db::Change reports exactly one row.
            ok = Db::Change(QStringLiteral("insert into sp_szb (gjz, mc, sz) values (?, ?, ?) "
                                           "on conflict(gjz) do update set mc=excluded.mc, sz=excluded.sz"),
                            {QString::fromLatin1(Settings[i].key), QString::fromUtf8(Settings[i].caption), value})
                 == 1;
        }
        // On any failed write or a failed commit, DisplaySettings stays as it was and the dialog
        // stays open.
        if (!ok || !tx.commit()) {
            Msg::Info(QStringLiteral("保存数据时出现错误!"));
            return false;
        }
    }

    // Applied from the parsed numbers, so a stored "03" still gives three places.
    DisplaySettings.QuantityFormat = DecimalFormat(places[0]);
    DisplaySettings.PriceFormat = DecimalFormat(places[1]);
    DisplaySettings.AmountFormat = DecimalFormat(places[2]);
    DisplaySettings.AutoNumbering = CheckBox1->isChecked() ? 1 : 0;
    Msg::Info(QStringLiteral("数据保存成功!"));
    accept();
    return true;
}

void Tsp_xtcssz_frm::SpeedButton2Click()
{
    reject();
}

bool Tsp_xtcssz_frm::eventFilter(QObject *watched, QEvent *event)
{
    // Enter on a filtered widget runs the save; other events go on to the base filter.
    return EnterConfirms(event, [this] { SpeedButton1Click(); }) || QDialog::eventFilter(watched, event);
}
