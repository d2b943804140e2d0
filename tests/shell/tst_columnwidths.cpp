// Text boxes take the widths of the columns they edit: a 100,000-character
// paste keeps as many characters as the column holds (100, or 250 for
// remarks), and that is what is stored.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "TestSupport.h"
#include "platform/dialogs/ColumnWidths.h"
#include "documents/DocumentHeaderBlocks.h"
#include "documents/KindDefinition.h"
#include "common/sp_public_unit.h"
#include "partners_goods/sp_spadd.h"
#include "partners_goods/sp_wldwadd.h"
#include "partners_goods/sp_wldwfind.h"
#include "platform/db/DataSet.h"
#include "platform/grid/DBGridEh.h"
#include "platform/db/Database.h"
#include "reference/sp_dw.h"
#include "reference/sp_ryadd.h"
#include "reference/sp_ryfind.h"
#include "reference/sp_treeedit.h"
#include "reference/sp_zhxx.h"
#include "reports/CriteriaDialog.h"
#include "shell/RegisterWindows.h"
#include "admin/sp_gsxxsz.h"

namespace {

// Each of these characters is a single UTF-16 unit, so size() of a box's text counts characters.
// The paste is far longer than any column tested, so what a box keeps is its own limit and never
// the paste's length.
const QString Paste(100000, QChar(0x5B57)); // "字" a hundred thousand times

// The length a box keeps of the paste.
int Kept(QWidget *box)
{
    // An editable combo box holds its text in its line edit, so the combo is swapped for that. A
    // combo without a line edit gives null here, no cast below matches, and the result is -1.
    if (auto *combo = qobject_cast<QComboBox *>(box))
        box = combo->lineEdit();
    // Clearing first makes the count the paste alone. insert() goes through whatever limit the box
    // applies, so a box limited to 100 keeps 100 of the 100,000.
    if (auto *edit = qobject_cast<QLineEdit *>(box)) {
        edit->clear();
        edit->insert(Paste);
        return int(edit->text().size());
    }
    // The memo's count is of its whole plain text after the insert. A memo that keeps 250 or 100
    // has had that limit set on it.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(box)) {
        memo->clear();
        memo->insertPlainText(Paste);
        return int(memo->toPlainText().size());
    }
    // Any other widget type gives -1, so a row naming such a box fails its comparison.
    return -1;
}

} // namespace

class TestColumnWidths : public QObject {
    Q_OBJECT
    std::unique_ptr<TestAppDir> m_app;

private Q_SLOTS:
    // Qt runs init before every test function and every data row. Each one therefore gets a fresh
    // TestAppDir and the same operator and display settings.
    void init()
    {
        RegisterAllDocumentKinds();
        m_app = std::make_unique<TestAppDir>();
        QVERIFY2(m_app->ok(), qPrintable(m_app->error()));
        CurrentOperator = Tsp_user{QStringLiteral("00000"), QStringLiteral("管理员"), QString()};
        DisplaySettings = Tsp_sz{DecimalFormat(2), DecimalFormat(2), DecimalFormat(2), 0};
    }
    void cleanup() { m_app.reset(); }

    // The lookup goes by table and column together, because one column name has different widths
    // in different tables. dh is 250 in sp_skdjlb and 100 in sp_wldwb, and bmbh is 250 in sp_wldwb
    // and 100 in sp_ryb.
    void widthsOfTheColumns_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("width");
        QTest::newRow("name") << "sp_wldwb" << "wldwmc" << 100;
        QTest::newRow("code") << "sp_spb" << "spbh" << 100;
        QTest::newRow("remark") << "sp_wldwb" << "bz" << 250;
        QTest::newRow("person's remark") << "sp_ryb" << "rybz" << 250;
        QTest::newRow("goods remark") << "sp_spb" << "spbz" << 250;
        QTest::newRow("category code") << "sp_spb" << "spflbh" << 250;
        QTest::newRow("partner's department code") << "sp_wldwb" << "bmbh" << 250;
        QTest::newRow("person's department code") << "sp_ryb" << "bmbh" << 100;
        QTest::newRow("settled document") << "sp_skdjlb" << "dh" << 250;
        QTest::newRow("partner's phone") << "sp_wldwb" << "dh" << 100;
        QTest::newRow("rights string") << "sp_czyb" << "czyqx" << 0;
    }
    void widthsOfTheColumns()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        QFETCH(int, width);
        QCOMPARE(TextColumnWidth(table, column), width);
    }

    // Each row names a dialog key, a child's objectName and how many characters that box keeps. A
    // memo is not always 250: the partner's Memo1 keeps 100.
    void boxesKeepWhatTheirColumnHolds_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("kept");
        QTest::newRow("goods unit name") << "unit" << "Edit1" << 100;
        QTest::newRow("account number") << "account" << "Edit2" << 100;
        QTest::newRow("account remark") << "account" << "Memo1" << 250;
        QTest::newRow("person's name") << "person" << "Edit21" << 100;
        QTest::newRow("person's remark") << "person" << "Memo1" << 250;
        QTest::newRow("person search remark") << "person search" << "Edit5" << 250;
        QTest::newRow("partner's name") << "partner" << "Edit51" << 100;
        QTest::newRow("partner's source") << "partner" << "ComboBox61" << 100;
        QTest::newRow("partner's products") << "partner" << "Memo1" << 100;
        QTest::newRow("partner's remark") << "partner" << "Memo2" << 250;
        QTest::newRow("partner search remark") << "partner search" << "Edit81" << 250;
        QTest::newRow("goods name") << "goods" << "Edit2" << 100;
        QTest::newRow("goods unit") << "goods" << "ComboBox1" << 100;
        QTest::newRow("goods remark") << "goods" << "Memo1" << 250;
        QTest::newRow("company name") << "company" << "Edit1" << 100;
        QTest::newRow("company remark") << "company" << "Memo1" << 250;
        QTest::newRow("region name") << "region" << "Edit1" << 100;
        QTest::newRow("receipt's supplier") << "receipt header" << "Edit4" << 100;
        QTest::newRow("receipt's supplier number") << "receipt header" << "Edit77" << 100;
        QTest::newRow("receipt's warehouse") << "receipt header" << "ComboBox120" << 100;
        QTest::newRow("receipt's remark") << "receipt header" << "Edit10" << 250;
    }
    void boxesKeepWhatTheirColumnHolds()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, box);
        QFETCH(int, kept);
        // host and owner are declared before w, so w is destroyed first. This matters because w is
        // given pointers to them.
        DataSet host;
        std::unique_ptr<QWidget> owner;
        std::unique_ptr<QWidget> w;
        // The static_casts give both branches of the conditional the one type FlatListWindow.
        // owner then deletes that list only after w is gone.
        if (dialog == QLatin1String("unit") || dialog == QLatin1String("account")) {
            auto *list = dialog == QLatin1String("unit") ? static_cast<FlatListWindow *>(new Tsp_dw_frm)
                                                         : static_cast<FlatListWindow *>(new Tsp_zhxx_frm);
            owner.reset(list);
            if (dialog == QLatin1String("unit"))
                w = std::make_unique<Tsp_dwadd_frm>(list);
            else
                w = std::make_unique<Tsp_zhxxadd_frm>(list);
        } else if (dialog == QLatin1String("person")) {
            w = std::make_unique<Tsp_ryadd_frm>(&host);
        } else if (dialog == QLatin1String("person search")) {
            w = std::make_unique<Tsp_ryfind_frm>(&host);
        } else if (dialog == QLatin1String("partner")) {
            w = std::make_unique<Tsp_wldwadd_frm>(&host);
        } else if (dialog == QLatin1String("partner search")) {
            w = std::make_unique<Tsp_wldwfind_frm>(&host);
        } else if (dialog == QLatin1String("goods")) {
            w = std::make_unique<Tsp_spadd_frm>(&host);
        } else if (dialog == QLatin1String("company")) {
            auto *list = new Tsp_gsxxsz_frm;
            owner.reset(list);
            w = std::make_unique<Tsp_gsxxszadd_frm>(list);
        } else if (dialog == QLatin1String("receipt header")) {
            // The receipt kind is registered by RegisterAllDocumentKinds in init. QVERIFY stops
            // the row before a null is dereferenced.
            const DocumentKind *receipt = FindDocumentKind(QStringLiteral("cgzh"));
            QVERIFY(receipt);
            w = std::make_unique<DocumentHeaderBlocks>(*receipt);
        } else {
            // Of the rows above, only "region" reaches this branch.
            w = std::make_unique<Tsp_dq_frm>();
        }
        // findChild searches all descendants by objectName. If the box is missing, the failure
        // message names it.
        QWidget *found = w->findChild<QWidget *>(box);
        QVERIFY2(found, qPrintable(box));
        QCOMPARE(Kept(found), kept);
    }

    // The search and report criteria boxes take the widths of the columns
    // they search; a warehouse filter, naming several, is not cut.
    void criteriaBoxesTakeTheirColumnsWidth()
    {
        using C = ReportCriterion;
        // Each criterion gives a caption, a box name and an aliased column. The box width follows
        // the column: b.spmc gives 100 and a.bz gives 250.
        QVector<ReportCriterion> criteria(3);
        criteria[0] = {QStringLiteral("商品名称%"), QStringLiteral("Edit51"), {}, QStringLiteral("b.spmc"), C::Kind::Contains};
        criteria[1] = {QStringLiteral("备注%"), QStringLiteral("Edit52"), {}, QStringLiteral("a.bz"), C::Kind::Contains};
        criteria[2] = {QStringLiteral("入库仓库"), QStringLiteral("ComboBox120"), {}, QStringLiteral("a.ckmc"),
                       C::Kind::Warehouse, C::Control::Combo};
        QDialog dialog;
        CriteriaBoxes boxes(&dialog, criteria, CriteriaBoxes::Style{});
        QPushButton *ok = nullptr, *quit = nullptr;
        // The boxes are read only after build(), which also fills ok and quit.
        boxes.build(ok, quit);
        QCOMPARE(Kept(boxes.edit(0)), 100);
        QCOMPARE(Kept(boxes.edit(1)), 250);
        // The warehouse combo is held to no set number, only to more than 250.
        QVERIFY(Kept(boxes.combo(2)) > 250);
    }

    // A grid cell's editor holds what its field holds: the size an in-memory
    // dataset declares, else the width of the column in the dataset's table.
    void gridEditorsTakeTheirFieldsWidth()
    {
        // lines is an in-memory dataset whose declared field sizes are the expected widths. One
        // row is appended and posted so that the grid has a row 0 to edit.
        DataSet lines;
        lines.setFields({{QStringLiteral("spmc"), DataSet::FieldKind::Text, 100},
                         {QStringLiteral("bz"), DataSet::FieldKind::Text, 250}});
        lines.createDataSet();
        lines.append();
        QVERIFY(lines.post());
        DataSet goods;
        // goods reads sp_spb, which starts empty here. The insert gives it a row 0, and Db::Change
        // must report exactly one row changed.
        goods.setSql(QStringLiteral("select spbh, spmc, spbz from sp_spb"));
        goods.setUpdateTable(QStringLiteral("sp_spb"), {QStringLiteral("spbh")});
        QVERIFY(Db::Change(QStringLiteral("insert into sp_spb (spbh, spmc) values ('SP1', '水')")) == 1);
        QVERIFY(goods.open());
        // Each field gets a fresh grid, made editable so its delegate builds an editor for the
        // cell. The editor is declared after the grid, so it is deleted before the grid and the
        // viewport that parents it.
        const auto kept = [](DataSet *ds, const QString &field) {
            DBGridEh grid;
            grid.setDataSource(ds);
            grid.setReadOnly(false);
            const QModelIndex cell = grid.model()->index(0, grid.columnIndex(field));
            std::unique_ptr<QWidget> editor(
                grid.itemDelegate()->createEditor(grid.viewport(), QStyleOptionViewItem(), cell));
            return Kept(editor.get());
        };
        QCOMPARE(kept(&lines, QStringLiteral("spmc")), 100);
        QCOMPARE(kept(&lines, QStringLiteral("bz")), 250);
        QCOMPARE(kept(&goods, QStringLiteral("spmc")), 100);
        QCOMPARE(kept(&goods, QStringLiteral("spbz")), 250);
    }

    // What the box kept is what the save stores.
    void pastedNameIsStoredAtTheColumnsWidth()
    {
        // With every question answered no, SpeedButton1Click must still report a save. The longest
        // name in sp_dwb then has to be exactly the 100 characters the box kept.
        Tsp_dw_frm list;
        list.show(); // opens its list
        Tsp_dwadd_frm add(&list);
        add.Edit1->insert(Paste);
        MessageRecorder rec;
        rec.setDefaultAnswer(false);
        QVERIFY(add.SpeedButton1Click());
        QCOMPARE(Db::Scalar(QStringLiteral("select max(length(dwmc)) from sp_dwb")).toInt(), 100);
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestColumnWidths)
#include "tst_columnwidths.moc"
