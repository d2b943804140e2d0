// The price-list tabs of the goods dialogs: their states, the refusals of
// "保存&S" in order, the already-listed question, cancelling, deleting, the
// partner picker and the keys. Nothing here reaches the database; the
// dialogs' saves (tst_spdialogs) write the lists.
#include <QtTest>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "GoodsTestHelpers.h"
#include "TestSupport.h"
#include "partners_goods/PriceListTab.h"
#include "partners_goods/sp_spadd.h"
#include "partners_goods/sp_wldwselect.h"
#include "platform/grid/DBGridEh.h"

using namespace GoodsTest;

// Each test starts from a fresh TestAppDir with the operator 00000 logged in and the partners K1,
// K2 and K9, so no state carries over between tests. The goods data set is handed to the dialog as
// a raw pointer, so the members are torn down in cleanup() in the reverse of the order they were
// built.
class TestPriceTabs : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;
    // Open over sp_spb and updatable by spbh. It must outlive m_dialog, which holds a raw pointer
    // to it.
    std::unique_ptr<DataSet> m_goods;
    // At most one dialog exists at a time; dialog() replaces it, and the tests read m_dialog when
    // they need the same dialog again.
    std::unique_ptr<Tsp_spadd_frm> m_dialog;

    // Each call destroys any earlier dialog before building a new one, so a test calls it once and
    // keeps the pointer. In layout, only the chosen branch of the ternary runs, so only one dialog
    // is built there.
    Tsp_spadd_frm *dialog()
    {
        m_dialog = std::make_unique<Tsp_spadd_frm>(m_goods.get());
        // The dialog is shown so that focusWidget(), isVisible() and the Esc key act on a real
        // window.
        m_dialog->show();
        return m_dialog.get();
    }

    // Gives one "partner|name|spdj|partNo|bz" string per list row, in row order. The partner, name
    // and part-number fields come from the tab's side, so the same helper reads both tabs. A
    // customer row priced 1 with no part number or remark reads "K1|客户一|1||".
    static QStringList Listed(PriceListTab *tab)
    {
        QStringList out;
        const PriceSide &s = tab->side();
        for (int r = 0; r < tab->list->recordCount(); ++r)
            out << QStringList{tab->list->valueAt(r, s.partnerField).toString(),
                               tab->list->valueAt(r, s.nameField).toString(),
                               tab->list->valueAt(r, QStringLiteral("spdj")).toString(),
                               tab->list->valueAt(r, s.partNoField).toString(),
                               tab->list->valueAt(r, QStringLiteral("bz")).toString()}
                       .join('|');
        return out;
    }

    // Only fills the boxes and never saves. The empty defaults also clear the part-number and
    // remark boxes, so nothing typed for an earlier row carries into the next one.
    static void Type(PriceListTab *tab, const QString &code, const QString &price, const QString &partNo = QString(),
                     const QString &remark = QString())
    {
        tab->codeBox->setText(code);
        tab->priceBox->setText(price);
        tab->partNoBox->setText(partNo);
        tab->remarkBox->setPlainText(remark);
    }

private Q_SLOTS:
    // K9 is added with the flag set; saveRefusals expects it to be refused as deactivated, and the
    // picker test can still pick it.
    void init()
    {
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        LogInAs(QStringLiteral("00000"));
        // These display formats give a price at most two decimals. In saveStoresTheRow, 1.2345 is
        // listed as 1.23.
        SetDisplay(QStringLiteral("0.##"), QStringLiteral("0.##"));
        QVERIFY(AddPartner(QStringLiteral("K1"), QStringLiteral("客户一")));
        QVERIFY(AddPartner(QStringLiteral("K2"), QStringLiteral("客户二")));
        QVERIFY(AddPartner(QStringLiteral("K9"), QStringLiteral("停用客户"), true));
        m_goods = std::make_unique<DataSet>();
        m_goods->setSql(QStringLiteral("select * from sp_spb"));
        m_goods->setUpdateTable(QStringLiteral("sp_spb"), {QStringLiteral("spbh")});
        QVERIFY(m_goods->open());
    }
    // The dialog goes first because it points at m_goods, and the goods data set goes before the
    // app directory it reads from.
    void cleanup()
    {
        m_dialog.reset();
        m_goods.reset();
        m_app.reset();
    }

    // The components and captions of both tabs.
    void layout_data()
    {
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("caption");
        QTest::newRow("customer") << true
                                  << QStringList{"ClientDataSet5", "DBGridEh5", "Edit13", "Edit14", "Memo3", "Edit81",
                                                 "Edit82", "SpeedButton20", "SpeedButton25"}
                                  << "客户--商品关联";
        QTest::newRow("supplier") << false
                                  << QStringList{"ClientDataSet1", "DBGridEh2", "Edit10", "Edit11", "Memo2", "Edit91",
                                                 "Edit92", "SpeedButton30", "SpeedButton35"}
                                  << "供应商--商品关联";
    }
    // The object names checked here are the ones saveRefusals compares with focusWidget(). The
    // footer's second cell counts the list rows and reads "0" on an empty list.
    void layout()
    {
        QFETCH(bool, customer);
        QFETCH(QStringList, names);
        QFETCH(QString, caption);
        PriceListTab *tab = customer ? dialog()->customerTab : dialog()->supplierTab;
        QCOMPARE(QStringList({tab->list->objectName(), tab->grid->objectName(), tab->codeBox->objectName(),
                              tab->nameBox->objectName(), tab->remarkBox->objectName(), tab->priceBox->objectName(),
                              tab->partNoBox->objectName(), tab->addButton->objectName(),
                              tab->pickButton->objectName()}),
                 names);
        QCOMPARE(tab->side().caption, caption);
        QCOMPARE(tab->grid->column(0).title, tab->side().codeLabel);
        QCOMPARE(tab->grid->frozenCols(), 2);
        QCOMPARE(tab->grid->footerText(0, 0), QStringLiteral("记录数"));
        QCOMPARE(tab->grid->footerText(0, 1), QStringLiteral("0"));
    }

    // Browsing, adding and changing enable and lock what they should.
    void states()
    {
        // While browsing the grid is enabled and the boxes are read-only. While adding or
        // changing, the grid is disabled, so the current row cannot move in the middle of an edit.
        // nameBox stays read-only in both states because it is filled only by the partner lookup.
        PriceListTab *tab = dialog()->customerTab;
        auto browsing = [tab] {
            return tab->addButton->isEnabled() && tab->editButton->isEnabled() && tab->deleteButton->isEnabled()
                   && !tab->saveButton->isEnabled() && !tab->cancelButton->isEnabled()
                   && !tab->pickButton->isEnabled() && tab->codeBox->isReadOnly() && tab->priceBox->isReadOnly()
                   && tab->remarkBox->isReadOnly() && tab->grid->isEnabled();
        };
        auto editing = [tab] {
            return !tab->addButton->isEnabled() && !tab->editButton->isEnabled() && tab->saveButton->isEnabled()
                   && tab->cancelButton->isEnabled() && tab->pickButton->isEnabled() && !tab->codeBox->isReadOnly()
                   && !tab->partNoBox->isReadOnly() && !tab->grid->isEnabled();
        };
        QVERIFY(browsing());
        QVERIFY(tab->nameBox->isReadOnly());
        tab->AddClick();
        QCOMPARE(tab->state(), PriceListTab::State::Adding);
        QVERIFY(editing());
        QVERIFY(tab->nameBox->isReadOnly());
        // AddClick appends the pending row at once, so recordCount already counts it before any
        // save.
        QCOMPARE(tab->list->recordCount(), 1); // the new row
        Type(tab, QStringLiteral("K1"), QStringLiteral("1"));
        tab->SaveClick();
        QVERIFY(browsing());
        // EditClick acts on the row just saved, which is current.
        tab->EditClick();
        QCOMPARE(tab->state(), PriceListTab::State::Changing);
        QVERIFY(editing());
        // Cancelling a change returns the tab to the browsing state.
        tab->CancelClick();
        QVERIFY(browsing());
    }

    // "保存&S" refuses in order; the tab stays as it was with the boxes as typed.
    void saveRefusals_data()
    {
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("empty code") << true << "" << "1" << "客户编号不能为空!" << "Edit13";
        QTest::newRow("unknown partner") << true << "K7" << "1" << "客户信息中没有这个客户编号!" << "Edit13";
        QTest::newRow("deactivated partner") << true << "K9" << "1" << "这个客户编号已经被停用,不能再用!" << "Edit13";
        QTest::newRow("price of letters") << true << "K1" << "abc" << "您输入的不是小数类型的单价!" << "Edit81";
        QTest::newRow("negative price") << true << "K1" << "-1" << "单价不能小于零!" << "Edit81";
        QTest::newRow("partner before price") << true << "K7" << "-1" << "客户信息中没有这个客户编号!" << "Edit13";
        QTest::newRow("supplier: empty code") << false << "" << "1" << "供应商编号不能为空!" << "Edit10";
        QTest::newRow("supplier: unknown") << false << "K7" << "1" << "供应商信息中没有这个供应商编号!" << "Edit10";
        QTest::newRow("supplier: deactivated") << false << "K9" << "1" << "这个供应商编号已经被停用,不能再用!" << "Edit10";
        QTest::newRow("supplier: negative price") << false << "K1" << "-1" << "单价不能小于零!" << "Edit91";
    }
    // Every row types the part number P-1, so each refusal is also checked to leave the untouched
    // boxes as typed. The row "partner before price" types K7 with -1 and expects only the partner
    // message. The checks therefore run in order and stop at the first one that fails, showing
    // exactly one message.
    void saveRefusals()
    {
        QFETCH(bool, customer);
        QFETCH(QString, code);
        QFETCH(QString, price);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Tsp_spadd_frm *d = dialog();
        PriceListTab *tab = customer ? d->customerTab : d->supplierTab;
        MessageRecorder messages;
        tab->AddClick();
        Type(tab, code, price, QStringLiteral("P-1"));
        tab->SaveClick();
        QCOMPARE(messages.texts(), QStringList{message});
        QCOMPARE(messages.shown().first().caption, QStringLiteral("信息框"));
        // Focus moves to the box at fault: the code box (Edit13/Edit10) for partner errors and the
        // price box (Edit81/Edit91) for price errors.
        QCOMPARE(d->focusWidget()->objectName(), focus);
        // The tab stays Adding after a refusal, so the user can correct the boxes and save again.
        QCOMPARE(tab->state(), PriceListTab::State::Adding);
        QCOMPARE(tab->codeBox->text(), code);
        QCOMPARE(tab->priceBox->text(), price);
        QCOMPARE(tab->partNoBox->text(), QStringLiteral("P-1"));
    }

    // A saved row: the partner's name from the partner table, the price
    // formatted by PriceFormat, an empty price as 0.
    void saveStoresTheRow()
    {
        PriceListTab *tab = dialog()->customerTab;
        MessageRecorder messages;
        tab->AddClick();
        // The lowercase "k1" still finds 客户一, so the partner lookup ignores case. The row keeps
        // "k1" as it was typed.
        Type(tab, QStringLiteral("k1"), QStringLiteral("1.2345"), QStringLiteral("KL"), QStringLiteral("备注一"));
        tab->SaveClick();
        tab->AddClick();
        Type(tab, QStringLiteral("K2"), QString());
        // Enter in the part-number box saves the pending row. The empty price is stored as 0, and
        // afterwards the price box also shows "0".
        QTest::keyClick(tab->partNoBox, Qt::Key_Return); // Enter while adding saves
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(Listed(tab), QStringList({"k1|客户一|1.23|KL|备注一", "K2|客户二|0||"}));
        QCOMPARE(tab->priceBox->text(), QStringLiteral("0"));
        QCOMPARE(tab->grid->footerText(0, 1), QStringLiteral("2"));
        // The same partner may be on both tabs.
        PriceListTab *suppliers = m_dialog->supplierTab;
        suppliers->AddClick();
        Type(suppliers, QStringLiteral("K1"), QStringLiteral("3"));
        suppliers->SaveClick();
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(Listed(suppliers), QStringList{"K1|客户一|3||"});
    }

    // A partner already listed (letter case aside) is asked about; No keeps
    // the row pending as typed, Yes lists it again as typed.
    void alreadyListedQuestion()
    {
        PriceListTab *tab = dialog()->customerTab;
        MessageRecorder messages;
        tab->AddClick();
        Type(tab, QStringLiteral("K1"), QStringLiteral("1"));
        tab->SaveClick();
        tab->AddClick();
        Type(tab, QStringLiteral("k1"), QStringLiteral("2"));
        // answerNext(false) answers only the next question. The later SaveClick without it gets
        // the recorder's default answer, which this test takes as Yes.
        messages.answerNext(false);
        tab->SaveClick();
        QCOMPARE(messages.texts(), QStringList{CustomerPrices().msgAlreadyListed});
        QVERIFY(messages.shown().first().question);
        QCOMPARE(tab->state(), PriceListTab::State::Adding);
        QCOMPARE(tab->codeBox->text(), QStringLiteral("k1"));
        messages.clear();
        tab->SaveClick(); // Yes
        // The one message is the same question asked again; Yes then lists the second row as
        // typed.
        QCOMPARE(messages.count(), 1);
        QCOMPARE(Listed(tab), QStringList({"K1|客户一|1||", "k1|客户一|2||"}));

        // Changing a row without changing its partner asks nothing; changing
        // it to another row's partner asks, and No keeps it being changed.
        tab->AddClick();
        Type(tab, QStringLiteral("K2"), QStringLiteral("3"));
        tab->SaveClick();
        messages.clear();
        // Row 2 is the K2 row just added, after the two K1 rows.
        tab->list->moveTo(2);
        tab->EditClick();
        tab->priceBox->setText(QStringLiteral("4"));
        // Only the price changed and the partner is the row's own, so no already-listed question
        // is asked.
        tab->SaveClick();
        QVERIFY(messages.texts().isEmpty());
        tab->EditClick();
        tab->codeBox->setText(QStringLiteral("K1"));
        messages.answerNext(false);
        tab->SaveClick();
        QCOMPARE(messages.texts(), QStringList{CustomerPrices().msgAlreadyListed});
        QCOMPARE(tab->state(), PriceListTab::State::Changing);
        // Cancelling restores the row as last saved, with price 4, and the code box shows K2
        // again.
        tab->CancelClick();
        QCOMPARE(Listed(tab).at(2), QStringLiteral("K2|客户二|4||"));
        QCOMPARE(tab->codeBox->text(), QStringLiteral("K2"));
    }

    // Cancel drops a new row and restores a changed one; delete asks; the
    // empty list refuses both commands.
    void cancelAndDelete()
    {
        PriceListTab *tab = dialog()->customerTab;
        MessageRecorder messages;
        // On the empty list, edit and delete each refuse with their own message, in the order they
        // were called.
        tab->EditClick();
        tab->DeleteClick();
        QCOMPARE(messages.texts(), QStringList({GoodsMsg::NothingToEdit, GoodsMsg::NothingToDelete}));
        messages.clear();
        tab->AddClick();
        Type(tab, QStringLiteral("K1"), QStringLiteral("1"));
        // A cancelled new row is removed from the list and the boxes are emptied.
        tab->CancelClick();
        QCOMPARE(tab->list->recordCount(), 0);
        QCOMPARE(tab->codeBox->text(), QString());
        tab->AddClick();
        Type(tab, QStringLiteral("K1"), QStringLiteral("1"));
        tab->SaveClick();
        tab->EditClick();
        Type(tab, QStringLiteral("K2"), QStringLiteral("9"));
        tab->CancelClick();
        QCOMPARE(Listed(tab), QStringList{"K1|客户一|1||"});
        QCOMPARE(tab->codeBox->text(), QStringLiteral("K1"));
        // The first delete is declined and the row stays. The second delete gets the default
        // answer and removes it, so AskDelete is shown twice.
        messages.answerNext(false);
        tab->DeleteClick();
        QCOMPARE(tab->list->recordCount(), 1);
        tab->DeleteClick();
        QCOMPARE(tab->list->recordCount(), 0);
        QCOMPARE(messages.texts(), QStringList(2, GoodsMsg::AskDelete));
        // Once the list is empty, the boxes are cleared.
        QCOMPARE(tab->codeBox->text(), QString());
    }

    // Leaving the code box looks the partner up; "▼" takes a partner from
    // the partner picker, a deactivated one too (then refused by 保存&S).
    void partnerLookupAndPicker()
    {
        PriceListTab *tab = dialog()->customerTab;
        MessageRecorder messages;
        tab->AddClick();
        tab->codeBox->setText(QStringLiteral("K2"));
        // CodeExit looks the partner up and fills the name box. For an unknown code it empties the
        // name box rather than keeping the previous name.
        tab->CodeExit();
        QCOMPARE(tab->nameBox->text(), QStringLiteral("客户二"));
        tab->codeBox->setText(QStringLiteral("K7"));
        tab->CodeExit();
        QCOMPARE(tab->nameBox->text(), QString());

        // OnModal runs this callback on the next modal window. Status index 2 with
        // RadioGroup1Click lists the deactivated partners too, so K9 can be selected.
        // SpeedButton10Click then confirms the current row.
        OnModal step([](QWidget *w) {
            auto *picker = qobject_cast<Tsp_wldwselect_frm *>(w);
            QVERIFY(picker);
            picker->setStatusIndex(2);
            picker->RadioGroup1Click();
            for (int r = 0; r < picker->ADOQuery1->recordCount(); ++r)
                if (picker->ADOQuery1->valueAt(r, QStringLiteral("wldwbh")).toString() == QLatin1String("K9"))
                    picker->ADOQuery1->moveTo(r);
            picker->SpeedButton10Click();
        });
        tab->pickButton->click();
        // step.seen holds the object name of the modal window that was opened.
        QCOMPARE(step.seen, QStringLiteral("sp_wldwselect_frm"));
        QCOMPARE(tab->codeBox->text(), QStringLiteral("K9"));
        QCOMPARE(tab->nameBox->text(), QStringLiteral("停用客户"));
        // PartnerPicker keeps the picker alive after the pick. The QPointer turns null once that
        // picker is deleted.
        QPointer<Tsp_wldwselect_frm> kept = m_dialog->PartnerPicker.picker();
        QVERIFY(kept);
        tab->SaveClick();
        QCOMPARE(messages.texts(), QStringList{"这个客户编号已经被停用,不能再用!"});
        m_dialog->close(); // the dialog frees the partner picker
        QVERIFY(!kept);
    }

    // Enter in a tab's box never confirms the dialog; while browsing it does
    // nothing. Esc while adding closes the whole dialog.
    void keys()
    {
        Tsp_spadd_frm *d = dialog();
        PriceListTab *tab = d->customerTab;
        MessageRecorder messages;
        // Enter while browsing neither saves nor shows a message.
        QTest::keyClick(tab->codeBox, Qt::Key_Return);
        QVERIFY(messages.texts().isEmpty());
        QCOMPARE(tab->state(), PriceListTab::State::Browsing);
        tab->AddClick();
        tab->codeBox->setText(QStringLiteral("K1"));
        QTest::keyClick(tab->codeBox, Qt::Key_Return);
        QCOMPARE(tab->state(), PriceListTab::State::Browsing);
        // Enter in the code box while adding saves the row with the empty price.
        QCOMPARE(tab->list->recordCount(), 1);
        tab->AddClick();
        QTest::keyClick(tab->remarkBox, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        QVERIFY(messages.texts().isEmpty());
        // The saved row stays in the tab's in-memory list, and sp_sp_khb is left empty.
        QCOMPARE(Count(QStringLiteral("select count(*) from sp_sp_khb")), 0);
    }
};

QTEST_MAIN(TestPriceTabs)
#include "tst_sppricetabs.moc"
