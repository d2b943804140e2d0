#pragma once
// The documents money receipts and payments settle, and helpers that act on
// the money windows as a user does.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "../documents/DocumentFixtures.h"
#include "../documents/EntryFixtures.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentListWindow.h"
#include "money/MoneyHeaderBlocks.h"
#include "money/OpenAmountPicker.h"
#include "money/SettlementForm.h"
#include "TestSupport.h"
#include "partners_goods/sp_wldwselect.h"
#include "reference/sp_ryselect.h"
#include <memory>
#include <vector>

namespace money {

// The money kind and the kind whose documents it settles, with the numbers
// of the settled documents the tests use.
struct Side {
    QString kind;    // skd, fkd
    QString settled; // xsch, cgzh
    QString doc(int n) const
    {
        const QString series = fixture::Kind(qPrintable(settled)).series;
        return series + QStringLiteral("24050600%1").arg(n, 2, 10, QLatin1Char('0'));
    }
};

inline void Sides()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("settled");
    QTest::newRow("receipt settles shipments") << "skd" << "xsch";
    QTest::newRow("payment settles purchase receipts") << "fkd" << "cgzh";
}

// Payment methods 现金, 转帐; accounts 工行, 农行.
inline void SeedAccounts()
{
    fixture::Exec(QStringLiteral("insert into sp_zffsb (zffs) values ('现金'), ('转帐')"));
    fixture::Exec(QStringLiteral("insert into sp_zhxxb (zhmc) values ('工行'), ('农行')"));
}

// A settled document of partner GYS01 (or `partner`) with one goods line
// (SP01, 3 from CK01), total ze, settled so far yje.
inline void Settled(const QString &settled, const QString &djbh, double ze, double yje = 0,
                    const QString &sfsh = QStringLiteral("Y"), const QString &sfzf = QStringLiteral("N"),
                    const QString &partner = QStringLiteral("GYS01"), const QString &kdrq = QStringLiteral("2024-05-06"))
{
    fixture::InsertDocument(fixture::Kind(qPrintable(settled)), djbh, {fixture::Line{"SP01", 3, 1}},
                            {{"wldwbh", partner}, {"wldwmc", "大成供应"}, {"ckbh", "CK01"}, {"ckmc", "一号库"},
                             {"ze", ze}, {"sfsh", sfsh}, {"sfzf", sfzf}, {"kdrq", kdrq}});
    fixture::Exec(QStringLiteral("update %1 set yje=? where djbh=?").arg(DocumentKind::HeaderTableOf(settled)),
                  {yje, djbh});
}

inline double Yje(const QString &settled, const QString &djbh)
{
    return fixture::Value(QStringLiteral("select yje from %1 where djbh=?").arg(DocumentKind::HeaderTableOf(settled)),
                          {djbh})
        .toDouble();
}

inline TypedTotalBlock *Total(DocumentForm *form)
{
    for (HeaderBlock *b : form->Header->blocks())
        if (auto *t = qobject_cast<TypedTotalBlock *>(b))
            return t;
    return nullptr;
}

inline QPushButton *PickerButton(DocumentForm *form)
{
    return form->findChild<QPushButton *>(QStringLiteral("SpeedButton89"));
}

// "增行&Y" with a number typed into the line-number box.
inline void AddByNumber(DocumentForm *form, const QString &number)
{
    form->Edit5->setText(number);
    form->SpeedButton7Click();
}

inline QStringList LineNumbers(const DataSet *lines)
{
    QStringList out;
    for (int r = 0; r < lines->recordCount(); ++r)
        out << lines->valueAt(r, QStringLiteral("dh")).toString();
    return out;
}

// The partner GYS01 with RY01 as handler.
inline void FillMoneyHeader(DocumentForm *form)
{
    DocumentHeaderBlocks *h = form->Header;
    h->Edit1->setText(QStringLiteral("RY01"));
    h->Edit1Exit();
    h->Edit3->setText(QStringLiteral("GYS01"));
    h->Edit3Exit();
}

// Opens the open-amount picker of a dialog and runs `step` in it.
inline bool InOpenAmountPicker(DocumentForm *form, const std::function<void(OpenAmountPicker *)> &step)
{
    const QString name = OpenAmountPicker::FormNameFor(form->kind());
    entry::OnModal picking(name, [step](QWidget *w) {
        auto *p = qobject_cast<OpenAmountPicker *>(w);
        QVERIFY(p);
        step(p);
        if (p->isVisible())
            p->close();
    });
    PickerButton(form)->click();
    return picking.done;
}

// The rows a picker lists: number -> open amount.
inline QMap<QString, double> Listed(const OpenAmountPicker *p)
{
    QMap<QString, double> rows;
    for (int r = 0; r < p->ADOQuery1->recordCount(); ++r)
        rows.insert(p->ADOQuery1->valueAt(r, QStringLiteral("djbh")).toString(),
                    p->ADOQuery1->valueAt(r, QStringLiteral("wje")).toDouble());
    return rows;
}

// The test session of the money windows: a fresh program folder, recorded
// messages, the reference rows (entry::Seed, SeedAccounts), one list window
// and the dialogs opened from it.
class Session {
public:
    bool start()
    {
        m_app = std::make_unique<TestAppDir>();
        if (!m_app->ok())
            return false;
        fixture::Session();
        msgs = std::make_unique<MessageRecorder>();
        entry::Seed();
        SeedAccounts();
        return true;
    }
    void stop()
    {
        m_dialogs.clear();
        m_list.reset();
        msgs.reset();
        m_app.reset();
    }
    QString error() const { return m_app ? m_app->error() : QString(); }
    QString file(const QString &name) const { return m_app->file(name); }

    // The kind's list, shown (the dialogs of an earlier list are closed).
    DocumentListWindow *list(const QString &kind)
    {
        m_dialogs.clear();
        m_list.reset(qobject_cast<DocumentListWindow *>(FindKindDefinition(kind)->windows.list()));
        m_list->show();
        return m_list.get();
    }
    // A dialog of the list's kind, shown.
    DocumentForm *dialog(DocumentDialogRole role = DocumentDialogRole::Add)
    {
        auto *form = qobject_cast<DocumentForm *>(DocumentDialogs::create(m_list->kind().code, role, m_list.get()));
        if (!form)
            return nullptr;
        m_dialogs.emplace_back(form);
        form->show();
        return QTest::qWaitForWindowExposed(form) ? form : nullptr;
    }

    std::unique_ptr<MessageRecorder> msgs;

private:
    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<DocumentListWindow> m_list;
    std::vector<std::unique_ptr<QDialog>> m_dialogs;
};

} // namespace money
