#include "money/SettlementImport.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "documents/LineImport.h"
#include "money/SettlementLines.h"
#include "platform/db/DataSet.h"
#include "platform/dialogs/FileDialogs.h"
#include "platform/dialogs/Messages.h"
#include "platform/dialogs/ProgressWindows.h"
#include "platform/sheet/SheetReader.h"
#include "reference/MasterImport.h"

SettlementImportOutcome ImportSettlementLines(const DocumentKind &kind, const QString &path, DataSet *target,
                                              QWidget *progressParent)
{
    SettlementImportOutcome outcome;
    const QString refused = CheckImportPath(path);
    if (!refused.isEmpty()) {
        Msg::Info(refused);
        outcome.status = SettlementImportOutcome::PathRefused;
        return outcome;
    }
    if (!target) {
        Msg::Info(ImportMsg::Failed);
        return outcome;
    }
    // A line still being edited is posted by its own rule before the run
    // counts the lines it keeps.
    if (target->state() == DataSet::State::Insert || target->state() == DataSet::State::Edit) {
        QString error;
        if (!target->post(&error)) {
            Msg::Failure(error, ImportMsg::Failed);
            outcome.status = SettlementImportOutcome::ReadFailed;
            return outcome;
        }
    }
    const int keep = target->recordCount();

    SheetData sheet;
    QString readError;
    if (!SheetReader::ReadFirstSheetWithProgress(path, &sheet, &readError, progressParent)) {
        outcome.status = readError.isEmpty() ? SettlementImportOutcome::Cancelled : SettlementImportOutcome::ReadFailed;
        if (!readError.isEmpty())
            Msg::Info(readError);
        return outcome;
    }
    const int rows = sheet.rowCount();
    if (rows <= 1) {
        outcome.status = SettlementImportOutcome::NothingToRead;
        return outcome;
    }

    auto progress = std::make_unique<Tsp_jd_frm>(progressParent);
    progress->ProgressBar1->setRange(0, rows - 1);
    progress->ProgressBar1->setValue(0);
    progress->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    const QString word = SettlementLines::NumberWord(kind) + QStringLiteral(":");
    const QString amountWord = QStringLiteral("本次") + kind.settlingWord + QStringLiteral("款金额");
    QString failure;
    int appended = 0;
    for (int r = 2; r <= rows; ++r) {
        const QString number = sheet.cell(r, 1);
        if (number == ImportMsg::StopRow)
            break;
        if (number.isEmpty())
            continue;
        const QString amount = sheet.cell(r, 2);
        const QString remark = sheet.cell(r, 3);
        const auto refuse = [&](const QString &reason) {
            failure = LineImportMsg::RowMessage(r, reason);
            outcome.status = SettlementImportOutcome::Refused;
            outcome.failedRow = r;
        };
        if (SettlementLines::HasLineFor(*target, number)) {
            refuse(word + number + QStringLiteral("已经在") + kind.name + QStringLiteral("中存在了!"));
            break;
        }
        SettledDocument doc;
        bool found = false;
        if (!SettlementLines::Find(kind, number, &doc, &found)) {
            failure = ImportMsg::Failed;
            outcome.status = SettlementImportOutcome::Failed;
            outcome.failedRow = r;
            break;
        }
        if (!found) {
            refuse(word + number + QStringLiteral("不存在!"));
            break;
        }
        if (doc.sfsh == QLatin1String("N")) {
            refuse(word + number + QStringLiteral("还没有审核!"));
            break;
        }
        if (doc.sfzf == QLatin1String("Y")) {
            refuse(word + number + QStringLiteral("已经被作废!"));
            break;
        }
        double bckje = 0;
        if (!amount.isEmpty()) {
            if (!ParseDecimal(amount, &bckje)) {
                refuse(amountWord + QStringLiteral("不是小数类型!"));
                break;
            }
            if (bckje < 0) {
                refuse(amountWord + QStringLiteral("不能小于零!"));
                break;
            }
        }
        const double wje = SettlementLines::OpenAmount(doc.ze, doc.yje);
        target->append();
        target->setValue(QStringLiteral("dh"), doc.djbh);
        target->setValue(QStringLiteral("rq"), doc.kdrq);
        target->setValue(QStringLiteral("ze"), RoundAmount(doc.ze));
        target->setValue(QStringLiteral("yje"), RoundAmount(doc.yje));
        target->setValue(QStringLiteral("wje"), wje);
        target->setValue(QStringLiteral("bckje"), bckje);
        target->setValue(QStringLiteral("hsje"), RoundAmount(wje - bckje));
        target->setValue(QStringLiteral("bz"), remark);
        if (!target->post()) {
            target->cancel();
            failure = ImportMsg::Failed;
            outcome.status = SettlementImportOutcome::Failed;
            outcome.failedRow = r;
            break;
        }
        ++appended;
        progress->ProgressBar1->StepIt();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    progress.reset();
    if (!failure.isEmpty()) {
        Msg::Info(failure);
        TruncateDataSet(keep, target);
        return outcome;
    }
    outcome.status = SettlementImportOutcome::Imported;
    outcome.appended = appended;
    Msg::Info(ImportMsg::Succeeded);
    return outcome;
}

// ------------------------------------------------------------------ the dialog

SettlementImportDialog::SettlementImportDialog(const DocumentKind &kind, QWidget *parent)
    : QDialog(parent), m_kind(kind)
{
    setObjectName(kind.importClassName().mid(1));
    setWindowTitle(QStringLiteral("导入"));

    Label1 = new QLabel(QStringLiteral("文件所在路径(Excel格式)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setStyleSheet(QStringLiteral("color: red;"));
    Edit20 = new QLineEdit(this);
    Edit20->setObjectName(QStringLiteral("Edit20"));
    SpeedButton4 = new QPushButton(QStringLiteral("▼"), this);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setToolTip(QStringLiteral("选择"));
    SpeedButton4->setAutoDefault(false);
    SpeedButton4->setFixedWidth(28);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setPlainText(QStringLiteral("1.标准的Excel格式在本系统目录的excel文件夹里面,名\n称为:") + kind.importTemplate
                        + QStringLiteral(",请按里面格式填写相关信息。"));
    SpeedButton1 = new QPushButton(QStringLiteral("确定&Y"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setAutoDefault(false);
    SpeedButton2 = new QPushButton(QStringLiteral("退出&Q"), this);
    SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
    SpeedButton2->setAutoDefault(false);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(Edit20, 1);
    pathRow->addWidget(SpeedButton4);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto *main = new QVBoxLayout(this);
    main->addWidget(Label1);
    main->addLayout(pathRow);
    main->addWidget(Memo1, 1);
    main->addLayout(buttons);
    resize(400, 220);

    connect(SpeedButton1, &QPushButton::clicked, this, &SettlementImportDialog::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &SettlementImportDialog::SpeedButton2Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &SettlementImportDialog::SpeedButton4Click);
    Edit20->installEventFilter(this);
}

void SettlementImportDialog::SpeedButton1Click()
{
    m_outcome = ImportSettlementLines(m_kind, Edit20->text(), TargetLineDataSet, this);
    if (m_outcome.status == SettlementImportOutcome::PathRefused && Edit20->text().isEmpty())
        Edit20->setFocus();
}

void SettlementImportDialog::SpeedButton2Click()
{
    close();
}

void SettlementImportDialog::SpeedButton4Click()
{
    const FileDlg::SaveResult chosen = FileDlg::GetOpenFileName(QStringLiteral("打开"), ImportFileFilter, 1, this);
    if (chosen.accepted)
        Edit20->setText(chosen.fileName);
}

bool SettlementImportDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            SpeedButton1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
