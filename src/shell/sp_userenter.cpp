/*
 * Runs the operator login. Each show the program asks for clears the form and checks the
 * database's product and version. It then fills the company and operator lists, seeding a default
 * company and an administrator with an empty password when those tables are empty, and preselects
 * the operator recorded in user.txt. Logging in, by the button or Enter, requires both lists to
 * hold an exact item and matches name, code and password against the operator rows in ADOQuery1.
 * It then loads the rights, company record and four display settings into the globals, records the
 * operator, writes the log and hands over to the main window. Closing the window by any route ends
 * the program.
 */
#include "shell/sp_userenter.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/DateFormats.h"
#include "common/Password.h"
#include "common/sp_public_unit.h"
#include "platform/db/AppDir.h"
#include "platform/db/Database.h"
#include "platform/db/Migrations.h"
#include "platform/faults/Faults.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/WindowRegistry.h"
#include "shell/HostInfo.h"
#include "shell/OperationLog.h"
#include "shell/Pictures.h"
#include "shell/Startup.h"
#include "shell/sp_main.h"
#include "shell/sp_mainmenu.h"

int LoginAttempt = 0;
Tsp_userenter_frm *sp_userenter_frm = nullptr;

namespace {
// The administrator's code and name: seeded as the first operator, preselected when no recorded
// operator matches, and the one code whose login leaves the menu ungated.
const QString AdminCode = QStringLiteral("00000");
const QString AdminName = QStringLiteral("管理员");
// Holds the last logged-in operator's list text as one line ending in CRLF; it is written after
// each successful login and read back trimmed by LoadOperators.
const QString LastOperatorFile = QStringLiteral("user.txt");

// Takes the main window's values when sp_main_frm is set and the program constants otherwise, so
// the version check works either way.
QString ProductCode()
{
    return sp_main_frm ? sp_main_frm->ProductCode : ProgramProductCode;
}

QString VersionText()
{
    return sp_main_frm ? sp_main_frm->VersionText : ProgramVersionText;
}

// Typed text is never added as an item (NoInsert), so the exact findText checks at login reject
// anything not loaded from the database; the completer matches typed text anywhere inside an item.
QComboBox *ListBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(200);
    // The list drops down as the user types.
    box->completer()->setCompletionMode(QCompleter::PopupCompletion);
    box->completer()->setFilterMode(Qt::MatchContains);
    return box;
}

// One display setting: its key, the caption and default of a new row, and
// the message when it cannot be read.
struct SettingRow {
    const char *key;
    const char *caption;
    int defaultValue;
    const char *failure;
};
// ReadSettings relies on this order: indexes 0 to 2 set the quantity, price and amount decimal
// formats, and index 3 sets auto numbering.
const SettingRow SettingRows[] = {
    {"sn", "数量", 2, "处理数量位数时出现错误!"},
    {"dj", "单价", 2, "处理单价位数时出现错误!"},
    {"ze", "金额", 2, "处理金额位数时出现错误!"},
    {"bh", "自动生成编号", 1, "处理自动生成编号时出现错误!"},
};

// Reads one setting, appending its row with the default when it is missing.
bool ReadSetting(const SettingRow &row, int *value)
{
    const QString key = QString::fromUtf8(row.key);
    bool ok = false;
    QSqlQuery q = Db::Exec(QStringLiteral("select sz from sp_szb where gjz=? limit 1"), {key}, &ok);
    // A failed select fails the setting and leaves *value untouched.
    if (!ok)
        return false;
    QString text;
    if (q.next()) {
        text = q.value(0).toString().trimmed();
    } else {
        // The select is released before the missing row is inserted; the row gets the default as
        // text, e.g. key sn gets caption 数量 and value 2.
        q = QSqlQuery();
        text = QString::number(row.defaultValue);
        if (Db::Change(QStringLiteral("insert into sp_szb (gjz, mc, sz) values (?, ?, ?)"),
                       {key, QString::fromUtf8(row.caption), text})
            != 1)
            return false;
    }
    *value = text.toInt(&ok);
    // Also false when the stored text is not an integer, e.g. empty or non-numeric sz; *value then
    // holds toInt's 0.
    return ok;
}
} // namespace

// Example: name 管理员 and code 00000 give 管理员[00000]; SpeedButton1Click splits this text back into
// name and code by the name's length.
QString OperatorItemText(const QString &name, const QString &code)
{
    return name + QLatin1Char('[') + code + QLatin1Char(']');
}

Tsp_userenter_frm::Tsp_userenter_frm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("sp_userenter_frm"));
    setWindowTitle(QStringLiteral("操作员登录"));
    setFixedSize(480, 320);

    auto *background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setScaledContents(true);
    background->setGeometry(0, 0, 480, 320);
    background->setPixmap(LoadPicture(LoginPicture));

    auto *title = new QLabel(QStringLiteral("Velmora免费采购软件"), this);
    title->setObjectName(QStringLiteral("Label4"));
    QFont big = title->font();
    big.setPointSize(18);
    big.setBold(true);
    title->setFont(big);
    title->setStyleSheet(QStringLiteral("color:#ffffff"));
    title->setGeometry(24, 16, 432, 44);

    ComboBox1 = ListBox(QStringLiteral("ComboBox1"), this);
    username_CB = ListBox(QStringLiteral("username_CB"), this);
    password_EDT = new QLineEdit(this);
    password_EDT->setObjectName(QStringLiteral("password_EDT"));
    password_EDT->setEchoMode(QLineEdit::Password);

    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton3 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    for (QPushButton *b : {SpeedButton1, SpeedButton3}) {
        b->setAutoDefault(false);
        b->setMinimumSize(90, 30);
    }
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_userenter_frm::SpeedButton1Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_userenter_frm::SpeedButton3Click);

    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));

    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("Panel1"));
    form->setGeometry(60, 80, 360, 200);
    form->setAutoFillBackground(true);
    auto *grid = new QGridLayout(form);
    grid->addWidget(new QLabel(QStringLiteral("公司名称"), form), 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("操作员"), form), 1, 0);
    grid->addWidget(username_CB, 1, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("密码"), form), 2, 0);
    grid->addWidget(password_EDT, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("(默认无密码)"), form), 2, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton3);
    grid->addLayout(buttons, 3, 0, 1, 3);
    grid->addWidget(Label5, 4, 0, 1, 3, Qt::AlignRight);
    // Enter logs in and Esc closes, unless a combo box has its list open
    // (typed keys of an editable combo box go to its line edit).
    for (QWidget *w : {static_cast<QWidget *>(ComboBox1), static_cast<QWidget *>(ComboBox1->lineEdit()),
                       static_cast<QWidget *>(username_CB), static_cast<QWidget *>(username_CB->lineEdit()),
                       static_cast<QWidget *>(password_EDT)})
        w->installEventFilter(this);

    // Holds the operator rows (name, code, password) that LoadOperators fills and
    // SpeedButton1Click searches; it stays open between the two.
    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));

    PlaceOnScreen(this);
}

Tsp_userenter_frm::~Tsp_userenter_frm()
{
    if (sp_userenter_frm == this)
        sp_userenter_frm = nullptr;
}

void Tsp_userenter_frm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only shows the program triggers run FormShow; spontaneous show events from the window system
    // keep the lists and typed text as they are.
    if (!event->spontaneous())
        FormShow();
}

bool Tsp_userenter_frm::CheckVersion()
{
    QString error;
    // Current and Upgraded accept the database, and WrongProduct and TooNew each get their own
    // message. Failed falls through to report the error text.
    switch (Db::CheckAndUpgrade(ProductCode(), VersionText(), Db::Migrations(), &error)) {
    case Db::VersionCheck::Current:
    case Db::VersionCheck::Upgraded:
        return true;
    case Db::VersionCheck::WrongProduct:
        Msg::Info(QStringLiteral("数据库不是本系统的数据库,不能登录!"));
        return false;
    case Db::VersionCheck::TooNew:
        Msg::Info(QStringLiteral("数据库版本比程序新,请使用新版程序!"));
        return false;
    case Db::VersionCheck::Failed:
        break;
    }
    Msg::Failure(error, QStringLiteral("检查数据库版本时出现错误!"));
    return false;
}

bool Tsp_userenter_frm::LoadCompanies()
{
    QString error;
    bool ok = false;
    QVariant count = Db::Scalar(QStringLiteral("select count(*) from sp_gsxxb"), {}, &ok, &error);
    // An empty company table is seeded with DefaultCompanyName so there is always a choice. If the
    // count or the insert fails, ok stays false and the select below is skipped.
    if (ok && count.toInt() == 0)
        ok = Db::Change(QStringLiteral("insert into sp_gsxxb (gsmc) values (?)"), {DefaultCompanyName},
                        &error)
             == 1;
    QSqlQuery q;
    if (ok)
        q = Db::Exec(QStringLiteral("select gsmc,lxdh from sp_gsxxb order by gsmc"), {}, &ok, &error);
    if (!ok) {
        Msg::Failure(error, Msg::ReadFailed);
        return false;
    }
    while (q.next())
        ComboBox1->addItem(q.value(0).toString());
    // Selects the first company in gsmc order, or none when the table gave no rows.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    return true;
}

bool Tsp_userenter_frm::LoadOperators()
{
    const QString sql = QStringLiteral("select czyxm,czybh,czymm from sp_czyb order by czyxm,czybh");
    ADOQuery1->setSql(sql);
    QString error;
    bool ok = ADOQuery1->open(&error);
    // An empty operator table gets the administrator with empty password and rights; the dataset
    // is then reopened so it contains the new row.
    if (ok && ADOQuery1->isEmpty()) {
        ok = Db::Change(QStringLiteral("insert into sp_czyb (czybh, czyxm, czymm, czyqx) values (?, ?, '', '')"),
                        {AdminCode, AdminName}, &error)
                 == 1
             && ADOQuery1->open(&error);
    }
    if (!ok) {
        Msg::Failure(error, Msg::ReadFailed);
        return false;
    }
    for (int row = 0; row < ADOQuery1->recordCount(); ++row)
        username_CB->addItem(OperatorItemText(ADOQuery1->valueAt(row, QStringLiteral("czyxm")).toString(),
                                              ADOQuery1->valueAt(row, QStringLiteral("czybh")).toString()));
    // The administrator is the default choice. A readable user.txt replaces it with its first line
    // only when that line exactly matches a list item.
    const QString admin = OperatorItemText(AdminName, AdminCode);
    username_CB->setEditText(admin);

    QFile last(AppPath(LastOperatorFile));
    if (last.open(QIODevice::ReadOnly)) {
        const QString line = QString::fromUtf8(last.readLine()).trimmed();
        username_CB->setEditText(username_CB->findText(line) >= 0 ? line : admin);
    }
    return true;
}

void Tsp_userenter_frm::FormShow()
{
    Label5->setText(QStringLiteral("单机版") + VersionText());
    ComboBox1->clear();
    username_CB->clear();
    // Clearing first means a failed check below leaves empty lists, which SpeedButton1Click then
    // rejects as an empty company name.
    ADOQuery1->close();
    m_versionAccepted = CheckVersion();
    if (!m_versionAccepted)
        return;
    // LoginAttempt restarts at 1 only when the version check passes. A failed list load returns
    // before the password field gets focus.
    LoginAttempt = 1;
    if (!LoadCompanies() || !LoadOperators())
        return;
    password_EDT->setFocus();
}

bool Tsp_userenter_frm::ReadSettings()
{
    // Rows are read in SettingRows order. The first failure shows that row's message and stops,
    // and display settings read before it stay applied.
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!ReadSetting(SettingRows[i], &values[i])) {
            Msg::Info(QString::fromUtf8(SettingRows[i].failure));
            return false;
        }
        switch (i) {
        case 0: DisplaySettings.QuantityFormat = DecimalFormat(values[i]); break;
        case 1: DisplaySettings.PriceFormat = DecimalFormat(values[i]); break;
        case 2: DisplaySettings.AmountFormat = DecimalFormat(values[i]); break;
        default: DisplaySettings.AutoNumbering = values[i]; break;
        }
    }
    return true;
}

// The steps run in order, and any failure returns false with the login window still shown: drive
// warning, company and operator as exact list items, password match, rights, company record,
// settings, then user.txt. Only after all of these come the log, the status bar and the switch to
// the main window.
bool Tsp_userenter_frm::SpeedButton1Click()
{
    // A program kept on the system drive is lost with the system: warn first.
    if (AppDir().left(2).compare(QStringLiteral("C:"), Qt::CaseInsensitive) == 0
        && !Msg::Ask(QStringLiteral("检测到您将我们的软件放在C盘或桌面上,C盘通常是安装操作系统的盘,\r"
                                    "我们不建议这样做,以防操作系统重新安装或还原时,数据被删除破坏,\r"
                                    "建议您先退出,将我们的软件放在其它盘上,然后再使用我们的软件\r"
                                    "真的要继续吗?")))
        return false;

    // currentText of an editable box is the typed text, so a value typed but not in the list is
    // caught here with its own message.
    const QString company = ComboBox1->currentText();
    if (company.isEmpty() || ComboBox1->findText(company, Qt::MatchExactly) < 0) {
        Msg::Info(company.isEmpty() ? QStringLiteral("公司名称不能为空!")
                                    : QStringLiteral("没有这个公司名称,请从下拉框中选择!"));
        ComboBox1->setFocus();
        return false;
    }
    const QString operatorText = username_CB->currentText();
    if (operatorText.isEmpty() || username_CB->findText(operatorText, Qt::MatchExactly) < 0) {
        Msg::Info(operatorText.isEmpty() ? QStringLiteral("操作员不能为空!")
                                         : QStringLiteral("没有这个操作员,请从下拉框中选择!"));
        username_CB->setFocus();
        return false;
    }

    // The operator: name, then the code in brackets, and the password.
    int found = -1;
    // Example: 管理员[00000] against a row named 管理员 (3 characters), total length 10. mid(4, 10 − 3 −
    // 2 = 5) yields 00000, which must equal the row's code, and PasswordMatches compares the
    // stored password. The first matching row wins.
    for (int row = 0; row < ADOQuery1->recordCount() && found < 0; ++row) {
        const QString name = ADOQuery1->valueAt(row, QStringLiteral("czyxm")).toString();
        const QString code = ADOQuery1->valueAt(row, QStringLiteral("czybh")).toString();
        if (operatorText.startsWith(name)
            && operatorText.mid(name.size() + 1, operatorText.size() - name.size() - 2) == code
            && PasswordMatches(ADOQuery1->valueAt(row, QStringLiteral("czymm")).toString(),
                               password_EDT->text()))
            found = row;
    }
    if (found < 0) {
        // FormShow sets LoginAttempt to 1, so the first two failures raise it to 2 and 3. The
        // third failure sees 3, shows the final message and closes the window, which ends the
        // program through closeEvent.
        if (LoginAttempt >= 3) {
            Msg::Info(QStringLiteral("登录错误超过三次,本系统将关闭!"));
            ++LoginAttempt;
            close();
        } else {
            Msg::Info(QStringLiteral("操作员姓名或密码有误!"));
            password_EDT->setFocus();
            password_EDT->selectAll();
            ++LoginAttempt;
        }
        return false;
    }
    const QString code = ADOQuery1->valueAt(found, QStringLiteral("czybh")).toString();
    const QString name = ADOQuery1->valueAt(found, QStringLiteral("czyxm")).toString();

    bool ok = false;
    QString error;
    // Rights are read by code here because ADOQuery1 does not select czyqx.
    const QString rights =
        Db::Scalar(QStringLiteral("select czyqx from sp_czyb where czybh=? limit 1"), {code}, &ok, &error)
            .toString();
    if (!ok) {
        Msg::Failure(error, Msg::ReadFailed);
        return false;
    }
    // CurrentOperator is set before gating because GateMainMenu decides by CurrentOperator; an
    // administrator login leaves the menu untouched.
    CurrentOperator = Tsp_user{code, name, rights};
    if (code != AdminCode && sp_main_frm)
        GateMainMenu(sp_main_frm->MainMenu1);

    QSqlQuery q = Db::Exec(QStringLiteral("select gsmc,gsdz,lxdh,gscz from sp_gsxxb where gsmc=? limit 1"),
                           {company}, &ok);
    if (!ok) {
        Msg::Info(QStringLiteral("处理公司信息时出现错误!"));
        return false;
    }
    // A company missing by now gives an empty CurrentCompany instead of a failure.
    if (q.next())
        CurrentCompany = Tsp_gsxx{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toString()};
    else
        CurrentCompany = Tsp_gsxx{};
    q = QSqlQuery();

    if (!ReadSettings())
        return false;

    // The last operator is recorded only after the settings load. A write failure reports the
    // file's error and refuses the login, although CurrentOperator and CurrentCompany are already
    // set.
    QFile last(AppPath(LastOperatorFile));
    if (!last.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || last.write(operatorText.toUtf8() + "\r\n") < 0) {
        Msg::Failure(Fault::Technical(last.errorString(), last.fileName()),
                     QStringLiteral("写入文件user.txt时出现错误!"));
        return false;
    }
    last.close();

    // The log never stops a login.
    TrimOperationLog();
    AppendOperationLog(CurrentOperator, QStringLiteral("登录系统"));

    // Status panels 0 to 3 get the company, the host name, the operator and the login time, and
    // are only set when the main window exists.
    if (sp_main_frm) {
        const LocalHost &host = ThisComputer();
        sp_main_frm->SetStatusText(1, QStringLiteral("服务器:") + host.name + QStringLiteral("  数据库名称:sp_data"));
        sp_main_frm->SetStatusText(0, QStringLiteral("公司名称:") + CurrentCompany.CompanyName);
        sp_main_frm->SetStatusText(2, QStringLiteral("操作员:") + CurrentOperator.OperatorName);
        sp_main_frm->SetStatusText(3, QStringLiteral("当前日期:")
                                          + QDateTime::currentDateTime().toString(DateFormats::DateTime));
    }
    // Hidden rather than closed, so closeEvent does not end the program.
    hide();
    if (sp_main_frm)
        sp_main_frm->showMaximized();
    return true;
}

void Tsp_userenter_frm::SpeedButton3Click()
{
    close();
}

void Tsp_userenter_frm::closeEvent(QCloseEvent *event)
{
    // Leaving the login without logging in ends the program.
    event->accept();
    // Reached from the close box, SpeedButton3, Esc and the third failed password; it is not
    // reached after a successful login, which only hides the window.
    EndProgram();
}

bool Tsp_userenter_frm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The filter sits on both combo boxes, their line edits and the password field. For a line
        // edit the combo box is its parent, so listOpen also covers typing into the box.
        auto *box = qobject_cast<QComboBox *>(watched);
        if (!box && watched->parent())
            box = qobject_cast<QComboBox *>(watched->parent());
        const bool listOpen = box && box->view()->isVisible();
        // With a drop-down or completer list open, Enter and Esc pass on to the list; otherwise
        // they are consumed to log in or to end the program.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !listOpen) {
            SpeedButton1Click();
            return true;
        }
        if (key == Qt::Key_Escape && !listOpen) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
