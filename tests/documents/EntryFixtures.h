#pragma once
// The reference rows the entry and edit dialogs of purchase receipts look up
// (persons, warehouses, settlement methods, suppliers with contacts, goods),
// entry settings, and helpers that act on the dialogs as a user does: typing
// into a grid cell, adding a line by code, acting inside a modal window.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "DocumentFixtures.h"
#include "platform/db/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "KindWindows.h"
#include "TestSupport.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentForm.h"
#include "documents/LineImportDialog.h"
#include "pickers_stock/sp_spselect.h"
#include "reference/MasterBrowser.h"

namespace entry {

// The messages of the document windows that more than one kind shows.
namespace Texts {
inline const QString Saved = QStringLiteral("数据保存成功!");
inline const QString ApproveStatus = QStringLiteral("审核过后,单据将不能修改与删除,真的要审核吗?");
inline const QString ApproveIn = QStringLiteral("审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?");
inline const QString ApproveOut = QStringLiteral("审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?");
inline const QString UnapproveIn = QStringLiteral("反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?");
inline const QString UnapproveOut = QStringLiteral("反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?");
inline const QString VoidIn = QStringLiteral("作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?");
inline const QString VoidOut = QStringLiteral("作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?");
inline const QString Locked =
    QStringLiteral("此仓库的盘点资料有些没有审核,请先到商品盘点管理界面审核这些资料,不要的请删除!");
inline const QString NotApproved = QStringLiteral("此单据还没有审核!");
inline const QString IsVoid = QStringLiteral("此单据已经被作废!");
} // namespace Texts

// Prices every goods row carries, so that a line price names its column.
constexpr double Cost = 1.25;    // spcbj
constexpr double Purchase = 2.5; // spjj
constexpr double Retail = 6.75;  // spsj

struct Contacts {
    qint64 zhangSan = 0; // GYS01
    qint64 wangWu = 0;   // GYS01
    qint64 liSi = 0;     // GYS03
};

inline qint64 AddContact(const QString &partner, const QString &name, const QString &department,
                         const QString &phone)
{
    QSqlQuery q = Db::Exec(QStringLiteral("insert into sp_wldw_lxrb (wldwbh, xm, bm, lxdh) values (?, ?, ?, ?)"),
                           {partner, name, department, phone});
    return q.lastInsertId().toLongLong();
}

inline void AddGoods(const QString &spbh, const QString &barcode, const QString &spty = QStringLiteral("N"))
{
    fixture::Exec(QStringLiteral("insert into sp_spb (spbh, spmc, sptxm, spgg, spdwmc, spflbh, spflmc, spcbj, spjj, "
                                 "spbj, spzdbj, sppfj, spsj, spty) values (?, ?, ?, ?, '个', '01', '饮料', ?, ?, 3.75, "
                                 "4.5, 5.25, ?, ?)"),
                  {spbh, QStringLiteral("商品") + spbh, barcode, QStringLiteral("规格") + spbh, Cost, Purchase, Retail,
                   spty});
}

// Persons RY01 (active) and RY02 (disabled); warehouses 一号库 CK01 and 二号库
// CK02; settlement methods 月结 and 现金; suppliers GYS01 (tax 13, 月结, two
// contacts), GYS02 (disabled) and GYS03 (no tax rate, one contact); goods
// SP01..SP04 (barcodes 690001.., SP04 780004) and the disabled SP05.
inline Contacts Seed()
{
    using fixture::Exec;
    Exec(QStringLiteral("insert into sp_ryb (rybh, ryxm, ryty) values ('RY01', '张经办', 'N'), ('RY02', '停用人', 'Y')"));
    Exec(QStringLiteral("insert into sp_ckb (ckbh, ckmc) values ('CK01', '一号库'), ('CK02', '二号库')"));
    Exec(QStringLiteral("insert into sp_jzfsb (jzfs) values ('月结'), ('现金')"));
    Exec(QStringLiteral("insert into sp_wldwb (wldwbh, wldwmc, dz, dh, cz, hsl, jzfs, ty) values "
                        "('GYS01', '大成供应', '杭州路1号', '0571-1', '0571-2', 13, '月结', 'N'), "
                        "('GYS02', '停用供应', '', '', '', 17, '现金', 'Y'), "
                        "('GYS03', '远方供应', '远方路', '010-3', '', null, '', 'N')"));
    Contacts c;
    c.zhangSan = AddContact(QStringLiteral("GYS01"), QStringLiteral("张三"), QStringLiteral("采购部"),
                            QStringLiteral("139001"));
    c.wangWu = AddContact(QStringLiteral("GYS01"), QStringLiteral("王五"), QStringLiteral("财务部"),
                          QStringLiteral("139002"));
    c.liSi = AddContact(QStringLiteral("GYS03"), QStringLiteral("李四"), QStringLiteral("销售部"),
                        QStringLiteral("139003"));
    AddGoods(QStringLiteral("SP01"), QStringLiteral("690001"));
    AddGoods(QStringLiteral("SP02"), QStringLiteral("690002"));
    AddGoods(QStringLiteral("SP03"), QStringLiteral("690003"));
    AddGoods(QStringLiteral("SP04"), QStringLiteral("780004"));
    AddGoods(QStringLiteral("SP05"), QStringLiteral("690005"), QStringLiteral("Y"));
    return c;
}

// The customer KH01 (东方商贸, tax 6, 现金) with his sales staff (主任 周主任,
// 开发员 吴开发, 跟单员 郑跟单, 业务员 王业务, department 销售部) and his
// contact 赵六; returns the contact's id.
inline qint64 SeedCustomer()
{
    fixture::Exec(QStringLiteral(
        "insert into sp_wldwb (wldwbh, wldwmc, dz, dh, cz, hsl, jzfs, ty, zrbh, zrxm, kfybh, kfyxm, gdybh, gdyxm, "
        "ywybh, ywyxm, bmbh, bmmc) values "
        "('KH01', '东方商贸', '东方路1号', '021-1', '021-2', 6, '现金', 'N', 'RY11', '周主任', 'RY12', '吴开发', "
        "'RY13', '郑跟单', 'RY14', '王业务', '00000003', '销售部')"));
    return AddContact(QStringLiteral("KH01"), QStringLiteral("赵六"), QStringLiteral("采购部"),
                      QStringLiteral("138006"));
}

inline QString ContactText(const QString &name, qint64 id)
{
    return name + QStringLiteral("【") + QString::number(id) + QStringLiteral("】");
}

inline void Setting(const QString &key, const QString &bt, const QVariant &sz = QVariant())
{
    fixture::Exec(QStringLiteral("insert or replace into sp_kdszb (gjz, bt, sz) values (?, ?, ?)"), {key, bt, sz});
}

inline int Count(const QString &sql, const QVariantList &params = {})
{
    return Db::Scalar(sql, params).toInt();
}

// Types a value into a cell of the dialog's line grid, as a user does.
inline bool TypeCell(DocumentForm *form, int row, const QString &field, const QString &text)
{
    DBGridEh *grid = form->DBGridEh1;
    const int column = grid->columnIndex(field);
    if (column < 0)
        return false;
    return grid->dataModel()->setData(grid->dataModel()->index(row, column), text, Qt::EditRole);
}

inline QVariant Cell(DocumentForm *form, int row, const QString &field)
{
    return form->ClientDataSet1->valueAt(row, field);
}

inline QStringList LineCodes(const DataSet *lines)
{
    QStringList out;
    for (int r = 0; r < lines->recordCount(); ++r)
        out << lines->valueAt(r, QStringLiteral("spbh")).toString();
    return out;
}

// Makes the row whose field holds value current; false when there is none.
inline bool GoTo(DataSet *ds, const QString &field, const QString &value)
{
    for (int r = 0; r < ds->recordCount(); ++r)
        if (ds->valueAt(r, field).toString() == value)
            return ds->moveTo(r);
    return false;
}

// "增行&Y" with a goods code typed into 商品编号.
inline void AddByCode(DocumentForm *form, const QString &code)
{
    form->Edit7->clear();
    form->Edit5->setText(code);
    form->SpeedButton7Click();
}

// A header that passes every check: RY01, 一号库, GYS01 with 张三.
inline void FillHeader(DocumentForm *form, const Contacts &c)
{
    DocumentHeaderBlocks *h = form->Header;
    h->Edit1->setText(QStringLiteral("RY01"));
    h->Edit1Exit();
    h->ComboBox120->setEditText(QStringLiteral("一号库"));
    h->Edit3->setText(QStringLiteral("GYS01"));
    h->Edit3Exit();
    h->ComboBox51->setEditText(ContactText(QStringLiteral("张三"), c.zhangSan));
}

// Runs `step` once the modal window named `objectName` is shown (polling, so
// that it also finds windows opened inside another modal window).
class OnModal {
public:
    OnModal(const QString &objectName, std::function<void(QWidget *)> step)
        : m_name(objectName), m_step(std::move(step))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || w->objectName() != m_name)
                return;
            m_timer.stop();
            done = true;
            m_step(w);
        });
        m_timer.start();
    }
    bool done = false;

private:
    QString m_name;
    std::function<void(QWidget *)> m_step;
    QTimer m_timer;
};

// The goods picker that `button` of the dialog (商品信息&A, 增行&Y) shows, with
// `step` run in it before it is closed without a choice; false when no goods
// picker was shown.
inline bool InGoodsPicker(QPushButton *button, const std::function<void(Tsp_spselect_frm *)> &step)
{
    OnModal picking(QStringLiteral("sp_spselect_frm"), [&step](QWidget *w) {
        auto *p = qobject_cast<Tsp_spselect_frm *>(w);
        QVERIFY(p);
        step(p);
        p->reject();
    });
    button->click();
    return picking.done;
}

// The goods picker of a dialog's 商品信息&A left on 全部, the category `node`
// and the disabled SP05, then, when `barcode` is not empty, 增行&Y with a
// barcode several goods match, then 商品信息&A again. Each showing after the
// first as "same|new status node row": whether it is the picker of the first
// showing, and where it stands.
inline QStringList GoodsPickerShowings(DocumentForm *form, const QString &node, const QString &barcode)
{
    QStringList showings;
    QPointer<Tsp_spselect_frm> first;
    const auto describe = [&showings, &first](Tsp_spselect_frm *p) {
        showings << QStringLiteral("%1 %2 %3 %4")
                        .arg(p == first.data() ? QStringLiteral("same") : QStringLiteral("new"))
                        .arg(p->statusIndex())
                        .arg(p->selectedNodeCode(), p->ADOQuery1->text(QStringLiteral("spbh")));
    };
    const bool shown = InGoodsPicker(form->SpeedButton8, [&](Tsp_spselect_frm *p) {
        first = p;
        p->setStatusIndex(2);
        QVERIFY(p->selectNode(node));
        p->RadioGroup1Click();
        QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("spbh"), QStringLiteral("SP05")));
    });
    if (!shown)
        return {QStringLiteral("商品信息&A showed no goods picker")};
    if (!barcode.isEmpty()) {
        form->Edit5->clear();
        form->Edit7->setText(barcode);
        if (!InGoodsPicker(form->SpeedButton7, describe))
            showings << QStringLiteral("增行&Y showed no goods picker");
    }
    if (!InGoodsPicker(form->SpeedButton8, describe))
        showings << QStringLiteral("商品信息&A showed no goods picker");
    return showings;
}

// Runs `step` in the reference picker (a MasterBrowser, objectName `name`)
// that `button` opens, then closes it; false when it was not shown.
inline bool InReferencePicker(QPushButton *button, const QString &name,
                              const std::function<void(MasterBrowser *)> &step)
{
    OnModal picking(name, [&step](QWidget *w) {
        auto *p = qobject_cast<MasterBrowser *>(w);
        QVERIFY(p);
        step(p);
        if (p->isVisible())
            p->close();
    });
    button->click();
    return picking.done;
}

// Leaves a reference picker on the status "全部", the tree node (empty: as
// it is) and the row whose field holds code.
inline std::function<void(MasterBrowser *)> LeaveOnAll(const QString &field, const QString &code,
                                                       const QString &node = QString())
{
    return [=](MasterBrowser *p) {
        p->setStatusIndex(2);
        if (!node.isEmpty())
            QVERIFY(p->selectNode(node));
        p->RadioGroup1Click();
        QVERIFY(GoTo(p->ADOQuery1, field, code));
    };
}

// A reference picker stands on the status (0 "正常", 2 "全部"), the tree
// node ("0000" the root) and the row whose field holds code.
inline std::function<void(MasterBrowser *)> StandsAt(int status, const QString &node, const QString &field,
                                                     const QString &code)
{
    return [=](MasterBrowser *p) {
        QCOMPARE(p->statusIndex(), status);
        QCOMPARE(p->selectedNodeCode(), node);
        QCOMPARE(p->ADOQuery1->text(field), code);
    };
}

// The kind's list, shown and kept in `list`, and its new-document or edit
// dialog made for that list, shown; null when the dialog is not made or not
// shown.
inline DocumentForm *OpenKindDialog(const QString &kind, DocumentDialogRole role,
                                    std::unique_ptr<DocumentListWindow> &list)
{
    list = std::make_unique<DocumentListWindow>(KindWindows::Kind(kind));
    list->show();
    auto *form = qobject_cast<DocumentForm *>(DocumentDialogs::create(kind, role, list.get()));
    if (form) {
        form->show();
        if (!QTest::qWaitForWindowExposed(form))
            return nullptr;
    }
    return form;
}

// The text a header box of the dialog shows (a line edit or a combo box);
// "(none)" when the dialog has no such box.
inline QString HeaderShown(DocumentForm *form, const QString &name)
{
    QWidget *w = form->Header->findChild<QWidget *>(name);
    if (!w)
        w = form->findChild<QWidget *>(name);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    return QStringLiteral("(none)");
}

// Inside a source picker: stands on `djbh` and takes its current line (all =
// false; the line `spbh` when given) or every line; "连续选择" unticked, so
// the picker closes after the pick.
inline void PickSource(QWidget *w, const QString &djbh, bool all, const QString &spbh = QString())
{
    auto *p = static_cast<SourceDocumentPicker *>(w);
    QVERIFY(GoTo(p->ADOQuery1, QStringLiteral("djbh"), djbh));
    if (!spbh.isEmpty())
        QVERIFY(GoTo(p->ClientDataSet1, QStringLiteral("spbh"), spbh));
    p->CheckBox1->setChecked(false);
    (all ? p->SpeedButton2 : p->SpeedButton55)->click();
}

// Opens the picker of the `source` kind's documents through the dialog's
// popup item `item` (其它信息&B) and runs `step` in it; false when the item
// is missing or the picker did not show.
inline bool InSourcePicker(DocumentForm *form, const QString &source, const QString &item,
                           const std::function<void(QWidget *)> &step)
{
    OnModal picking(QStringLiteral("sp_") + source + QStringLiteral("glselect_frm"), step);
    QAction *a = form->popupItem(item);
    if (!a)
        return false;
    a->trigger();
    return picking.done;
}

// Clicks 导入&R of the dialog and runs `step` in the kind's line import
// dialog once it shows; false when it did not show.
inline bool InLineImport(DocumentForm *form, const QString &kind,
                         const std::function<void(DocumentLineImportDialog *)> &step)
{
    OnModal importing(QStringLiteral("sp_djdr_") + kind + QStringLiteral("_frm"),
                      [&step](QWidget *w) { step(static_cast<DocumentLineImportDialog *>(w)); });
    form->SpeedButton34->click();
    return importing.done;
}

// The import dialog of 导入&R goes to the lines of the dialog that opened it
// and names the kind's template in its note.
inline void ImportsIntoItsDialog(DocumentLineImportDialog *d, const QString &importTemplate)
{
    QVERIFY(d->Memo1->toPlainText().contains(QStringLiteral("称为:") + importTemplate));
    QCOMPARE(d->target().lines, static_cast<DocumentForm *>(d->parentWidget())->ClientDataSet1);
}

// Takes every line of the `source` kind's document `djbh` into the dialog
// through its picker (popup item `item`).
inline bool TakeWholeSource(DocumentForm *form, const QString &source, const QString &item, const QString &djbh)
{
    return InSourcePicker(form, source, item, [djbh](QWidget *p) { PickSource(p, djbh, true); });
}

// What a test of the kinds' windows keeps from its init() to its cleanup():
// a fresh program folder with the session of fixture::Session(), the
// reference rows of Seed() and the customer of SeedCustomer(), and a
// recorder of the message boxes shown meanwhile.
class KindTestFixture {
protected:
    void openKindTest()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        fixture::Session();
        m_msgs = std::make_unique<MessageRecorder>();
        m_contacts = Seed();
        m_customerContact = SeedCustomer();
    }

    void closeKindTest()
    {
        m_msgs.reset();
        m_app.reset();
    }

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<MessageRecorder> m_msgs;
    Contacts m_contacts;
    qint64 m_customerContact = 0;
};

} // namespace entry
