/*
 * Shows the introduction window at start-up: a fixed-size window with a picture, the read-only
 * product description, three links to the maker's web page and the button that opens the login.
 * The window deletes itself on close, and its destructor clears the global sp_zcts_frm pointer
 * only when that pointer still names this window. The button stores "Y" in EnterChosen before
 * closing. closeEvent ends the whole program for every other way of closing, including Escape
 * pressed in the description.
 */
#include "shell/sp_zcts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs/WindowRegistry.h"
#include "shell/Pictures.h"
#include "shell/Startup.h"
#include "shell/sp_mainmenu.h"
#include "shell/sp_userenter.h"

Tsp_zcts_frm *sp_zcts_frm = nullptr;

namespace {
const char *const Description =
    "Velmora免费采购软件是一套面向中小商户、门店和贸易公司的商品进销存管理软件。\n\n"
    "主要功能:\n"
    "  · 基础信息:部门、人员、仓库、往来单位、商品及其价格;\n"
    "  · 采购管理:采购申请、采购订单、采购入库、采购退货与换货;\n"
    "  · 销售管理:销售报价、销售订单、销售出库、销售退货与换货及各类销售分析;\n"
    "  · 库存管理:调拨、报损、报溢、盘点、借入借出、赠送与领用,随时查询各仓库存;\n"
    "  · 应收应付:收款单、付款单与往来账款;\n"
    "  · 系统设置:操作员与权限、公司信息、数据备份与恢复、操作日志。\n\n"
    "所有单据审核后才改变库存,审核前可随时修改;每张单据都可打印、导出。\n"
    "数据保存在程序目录下的数据库文件中,请定期备份。";

// Builds one blue rich-text link from MakerWebAddress and the HTML-escaped caption. Activating it
// calls OpenMakerWebPage, whatever the href holds, so all three links open the same page.
QLabel *LinkLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff\">%2</a>")
                                 .arg(MakerWebAddress, text.toHtmlEscaped()),
                             parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    QObject::connect(label, &QLabel::linkActivated, [] { OpenMakerWebPage(); });
    return label;
}
} // namespace

Tsp_zcts_frm::Tsp_zcts_frm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("sp_zcts_frm"));
    setWindowTitle(QStringLiteral("系统简介"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(592, 536);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setFixedHeight(250);
    Image1->setPixmap(LoadPicture(IntroductionPicture));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(QString::fromUtf8(Description));
    // The filter lets Return, Enter and Escape typed in the description act on the whole window
    // (see eventFilter).
    Memo1->installEventFilter(this);

    SpeedButton1 = new QPushButton(QStringLiteral("进入系统&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    SpeedButton1->setMinimumSize(110, 32);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_zcts_frm::SpeedButton1Click);

    auto *links = new QHBoxLayout;
    links->addWidget(LinkLabel(QStringLiteral("Label1"), QStringLiteral("下载最新版本"), this));
    links->addSpacing(16);
    links->addWidget(LinkLabel(QStringLiteral("Label2"), QStringLiteral("下载使用视频"), this));
    links->addSpacing(16);
    links->addWidget(LinkLabel(QStringLiteral("Label3"), QStringLiteral("访问官方网站"), this));
    links->addStretch();
    links->addWidget(SpeedButton1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(Image1);
    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 0, 10, 0);
    body->addWidget(Memo1, 1);
    body->addLayout(links);
    layout->addLayout(body, 1);

    PlaceOnScreen(this);
}

Tsp_zcts_frm::~Tsp_zcts_frm()
{
    // Another window may have been stored in the global by now; clearing it only when it still
    // names this one leaves that other pointer intact.
    if (sp_zcts_frm == this)
        sp_zcts_frm = nullptr;
}

void Tsp_zcts_frm::SpeedButton1Click()
{
    // The program keeps its own date and time formats (DateFormats.h); the
    // system's regional settings are left as they are.
    if (!sp_userenter_frm)
        sp_userenter_frm = new Tsp_userenter_frm;
    // The login window is created above only when missing. Show, raise and activate then bring the
    // one login window to the front, whether it is new or reused.
    sp_userenter_frm->show();
    sp_userenter_frm->raise();
    sp_userenter_frm->activateWindow();
    // EnterChosen must be "Y" before close(), because close() runs closeEvent, which would
    // otherwise end the program.
    EnterChosen = QStringLiteral("Y");
    close();
}

void Tsp_zcts_frm::closeEvent(QCloseEvent *event)
{
    // Any close without the button, by the title bar or by Escape, ends the program. The event is
    // accepted either way, so the window still closes and deletes itself.
    if (EnterChosen != QLatin1String("Y"))
        EndProgram();
    event->accept();
}

bool Tsp_zcts_frm::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in the description are handled: Return and Enter act like the button, and
    // Escape closes the window. Returning true keeps those keys from reaching the text edit; every
    // other event goes to QWidget's filter.
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpeedButton1Click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
