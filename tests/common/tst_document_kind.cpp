// The 26 document kinds as their areas register them, and the names derived
// from them.
#include <QtTest>

#include "common/DocumentKind.h"
#include "documents/KindDefinition.h"
#include "shell/RegisterWindows.h"

// Each private slot is a QTest case, and QTest runs initTestCase once before the rest. For every
// case with a matching _data slot, QTest calls that slot first to build the rows, then runs the
// case once per row.
class TestDocumentKind : public QObject {
    Q_OBJECT

private slots:
    // Registration has to come first because every case reads the shared table through
    // AllDocumentKinds or FindDocumentKind, and the table is empty until the areas have added
    // their kinds.
    void initTestCase() { RegisterAllDocumentKinds(); }
    void tableIsComplete();
    void derivedNames_data();
    void derivedNames();
    void listRights_data();
    void listRights();
    void menuCodes_data();
    void menuCodes();
    void stockAndPartner_data();
    void stockAndPartner();
    void pickersAndPrices_data();
    void pickersAndPrices();
    void lineFields_data();
    void lineFields();
    void entrySettings_data();
    void entrySettings();
    void approvalQuestions_data();
    void approvalQuestions();
};

// Checks rules that must hold across the whole table, not for any one kind: the count, that each
// identifying column is unique, that lookup is exact, and that related fields on each kind agree
// with each other.
void TestDocumentKind::tableIsComplete()
{
    const auto &kinds = AllDocumentKinds();
    QCOMPARE(kinds.size(), 26);
    // Each column goes into a set, and a set drops duplicates, so a size of 26 after visiting 26
    // kinds means no two kinds share that value. pickerCodes holds numbers as strings only so it
    // can reuse QSet<QString>.
    QSet<QString> codes, series, names, prefixes, handlers, pickerCodes;
    for (const DocumentKind &k : kinds) {
        codes << k.code;
        series << k.series;
        names << k.name;
        prefixes << k.permissionPrefix;
        handlers << k.listHandler << k.detailHandler << k.summaryHandler;
        QCOMPARE(k.series.size(), 2);
        // This compares addresses, so FindDocumentKind must return a pointer into the same storage
        // that AllDocumentKinds exposes, not a pointer to a copy.
        QCOMPARE(FindDocumentKind(k.code), &k);
        QVERIFY2(!k.importTemplate.isEmpty(), qPrintable(k.code));
        // The "jbr" item is required on every kind because derivedNames builds
        // entrySettingKey("jbr") and expects a real key.
        QVERIFY2(k.entrySettingItems.contains("jbr"), qPrintable(k.code));
        QVERIFY2(k.lineFields.contains("djbh") && k.lineFields.contains("bz"), qPrintable(k.code));
        // Every source link must also be one of the kind's line fields. For example, cgzh links
        // sqdh and dddh, and both appear in its field list.
        for (const QString &link : k.sourceLinks)
            QVERIFY2(k.lineFields.contains(link), qPrintable(k.code + " " + link));
        // a kind that moves stock through one warehouse has that warehouse's box
        if (k.approval == ApprovalKind::WarehouseStock) {
            QVERIFY(k.direction != StockDirection::None);
            QCOMPARE(k.warehouseBox, QStringLiteral("ComboBox120"));
            QCOMPARE(k.warehouseCaption, k.direction == StockDirection::StockIn
                                             ? QStringLiteral("入库仓库")
                                             : QStringLiteral("出库仓库"));
        } else {
            QCOMPARE(k.direction, StockDirection::None);
        }
        // An addPickerCode of zero means the kind has no pickers, as with fkd's "0 0 0 0", and its
        // four codes are skipped. Otherwise all four must be usable and must not collide with any
        // code already seen on this or an earlier kind.
        if (k.addPickerCode) {
            for (int c : {k.addPickerCode, k.addRowPickerCode, k.editPickerCode, k.editRowPickerCode}) {
                QVERIFY2(c != 0 && c != 5, qPrintable(k.code)); // 0 and 5 are special modes
                QVERIFY2(!pickerCodes.contains(QString::number(c)), qPrintable(k.code));
                pickerCodes << QString::number(c);
            }
        }
    }
    QCOMPARE(codes.size(), 26);
    QCOMPARE(series.size(), 26);
    QCOMPARE(names.size(), 26);
    QCOMPARE(prefixes.size(), 26);
    // Each kind adds three handlers, so 26 × 3 = 78 means no handler is shared, whether between
    // kinds or among one kind's own list, detail and summary handlers.
    QCOMPARE(handlers.size(), 78);
    // Lookup must be exact. A longer code, the empty string and the upper-case form of a real code
    // all have to miss.
    QVERIFY(FindDocumentKind("cgzhx") == nullptr);
    QVERIFY(FindDocumentKind("") == nullptr);
    QVERIFY(FindDocumentKind("CGZH") == nullptr);
}

// Each row pairs one kind with one derived item and its expected text. The "%s %s" tag gives each
// row a unique name such as "cgzh lineTable". cgzh covers every item, and the other kinds check
// spot values so that derivation uses each kind's own code and name.
void TestDocumentKind::derivedNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expected");
    auto row = [](const char *code, const char *item, const QString &expected) {
        QTest::addRow("%s %s", code, item) << QString(code) << QString(item) << expected;
    };
    row("cgzh", "name", "采购进货");
    row("cgzh", "series", "CJ");
    // The expected values for cgzh show the patterns: header table "sp_" + code + "b", line table
    // "sp_" + code + "jlb", and class "Tsp_" + code + suffix + "_frm". For example, suffix
    // "glupdate" gives "Tsp_cgzhglupdate_frm".
    row("cgzh", "headerTable", "sp_cgzhb");
    row("cgzh", "lineTable", "sp_cgzhjlb");
    row("cgzh", "listClass", "Tsp_cgzhgl_frm");
    row("cgzh", "addClass", "Tsp_cgzhgladd_frm");
    row("cgzh", "editClass", "Tsp_cgzhglupdate_frm");
    row("cgzh", "searchClass", "Tsp_cgzhglfind_frm");
    row("cgzh", "settingsClass", "Tsp_cgzhglsz_frm");
    row("cgzh", "detailClass", "Tsp_cgzhmx_frm");
    row("cgzh", "summaryClass", "Tsp_cgzhhz_frm");
    row("cgzh", "listForm", "sp_cgzhgl_frm");
    row("cgzh", "importClass", "Tsp_djdr_cgzh_frm");
    // The caption, menu, export and error texts are the kind's name with fixed wording added, so
    // they track the name and not the code.
    row("cgzh", "listCaption", "采购进货管理");
    row("cgzh", "layout1", "table/cgzhgl1");
    row("cgzh", "layout2", "table/cgzhgl2");
    row("cgzh", "printTemplate", "report/sp_cgzhgl.frf");
    row("cgzh", "printMenu", "采购进货打印");
    row("cgzh", "designMenu", "采购进货设计");
    row("cgzh", "listExport", "采购进货列表");
    row("cgzh", "goodsExport", "采购进货商品信息");
    row("cgzh", "linesLoadError", "加载采购进货记录时出现错误!");
    row("cgzh", "linesSaveError", "保存采购进货记录时出现错误!");
    row("cgzh", "duplicate", "采购进货中已经添加了这个商品编号,是否还要添加?");
    // The setting key is code + "gl_" + item, and the pattern replaces the item with the SQL-style
    // "%" wildcard, so "cgzhgl_%" matches every cgzh entry setting.
    row("cgzh", "settingKey", "cgzhgl_jbr");
    row("cgzh", "settingPattern", "cgzhgl_%");
    row("cgzh", "importTemplate", "excel/采购进货单.xlsx");
    row("lyghd", "lineTable", "sp_lyghdjlb");
    row("lyghd", "listCaption", "领用归还单管理");
    row("lyghd", "importTemplate", "excel/领用归还单.xlsx");
    row("sppd", "printTemplate", "report/sp_sppdgl.frf");
    // The series does not follow from the code (sppd gives KP, qtck gives KC), so it is a stored
    // field. tableIsComplete checks only that it is two characters long and unique.
    row("sppd", "series", "KP");
    row("xsbj", "series", "XB");
    row("qtck", "series", "KC");
    row("fkd", "linesLoadError", "加载付款单记录时出现错误!");
    row("fkd", "settingKey", "fkdgl_jbr");
}

void TestDocumentKind::derivedNames()
{
    QFETCH(QString, code);
    QFETCH(QString, item);
    QFETCH(QString, expected);
    const DocumentKind *k = FindDocumentKind(code);
    QVERIFY(k);
    // The hash maps each item name to what the kind actually returns. Every accessor is evaluated
    // for each row, not only the one the row asks about.
    const QHash<QString, QString> names = {
        {"name", k->name},
        {"series", k->series},
        {"headerTable", k->headerTable()},
        {"lineTable", k->lineTable()},
        {"listClass", k->className("gl")},
        {"addClass", k->className("gladd")},
        {"editClass", k->className("glupdate")},
        {"searchClass", k->className("glfind")},
        {"settingsClass", k->className("glsz")},
        {"detailClass", k->className("mx")},
        {"summaryClass", k->className("hz")},
        {"listForm", k->formName("gl")},
        {"importClass", k->importClassName()},
        {"listCaption", k->listCaption()},
        {"layout1", k->listLayout1()},
        {"layout2", k->listLayout2()},
        {"printTemplate", k->printTemplate()},
        {"printMenu", k->printMenuCaption()},
        {"designMenu", k->designMenuCaption()},
        {"listExport", k->listExportTitle()},
        {"goodsExport", k->goodsExportTitle()},
        {"linesLoadError", k->linesLoadError()},
        {"linesSaveError", k->linesSaveError()},
        {"duplicate", k->duplicateGoodsQuestion()},
        {"settingKey", k->entrySettingKey("jbr")},
        {"settingPattern", k->entrySettingPattern()},
        {"importTemplate", k->importTemplatePath()},
    };
    // This guards against a misspelled item in the data. value() returns an empty string for a
    // missing key, which would give a misleading comparison instead of naming the bad item.
    QVERIFY2(names.contains(item), qPrintable(item));
    QCOMPARE(names.value(item), expected);
}

// The expected right is the kind's list menu code with the key inserted before its final "z":
// "04a3f1z" plus "k5" gives "04a3f1k5z". Keys outside the accepted set, such as k0, l3 and the
// empty key, must give an empty string rather than a built code.
void TestDocumentKind::listRights_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("k");
    QTest::addColumn<QString>("right");
    QTest::newRow("cgzh approve") << "cgzh" << "k5" << "04a3f1k5z";
    QTest::newRow("cgzh add") << "cgzh" << "k1" << "04a3f1k1z";
    QTest::newRow("cgzh design") << "cgzh" << "k9" << "04a3f1k9z";
    QTest::newRow("cgzh export") << "cgzh" << "l1" << "04a3f1l1z";
    QTest::newRow("cgzh settings") << "cgzh" << "l2" << "04a3f1l2z";
    QTest::newRow("xsdd void") << "xsdd" << "k7" << "05a1f1k7z";
    QTest::newRow("sppd approve") << "sppd" << "k5" << "06b5f1k5z";
    QTest::newRow("fkd unapprove") << "fkd" << "k6" << "07a2f1k6z";
    QTest::newRow("unknown key") << "cgzh" << "k0" << "";
    QTest::newRow("l3") << "cgzh" << "l3" << "";
    QTest::newRow("empty key") << "cgzh" << "" << "";
}

void TestDocumentKind::listRights()
{
    QFETCH(QString, code);
    QFETCH(QString, k);
    QFETCH(QString, right);
    // There is no null check, so every code in the data must be registered. A missing code would
    // dereference null and crash the run instead of failing one row.
    QCOMPARE(FindDocumentKind(code)->listRight(k), right);
}

// The detail and summary codes do not always follow the list code with f2 and f3. xsdd, xsch, qtrk
// and qtck use f4 and f5, and their handler numbers skip two in the same way (N500, then N503 and
// N504), so these values are stored per kind.
void TestDocumentKind::menuCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("handlers");
    QTest::newRow("cgsq") << "cgsq" << "04a1f1z" << "04a1f2z" << "04a1f3z" << "N400 N401 N402";
    QTest::newRow("cgzh") << "cgzh" << "04a3f1z" << "04a3f2z" << "04a3f3z" << "N406 N407 N408";
    QTest::newRow("xsbj") << "xsbj" << "05a9f1z" << "05a9f2z" << "05a9f3z" << "N542 N543 N544";
    QTest::newRow("xsdd") << "xsdd" << "05a1f1z" << "05a1f4z" << "05a1f5z" << "N500 N503 N504";
    QTest::newRow("xsch") << "xsch" << "05a2f1z" << "05a2f4z" << "05a2f5z" << "N505 N508 N509";
    QTest::newRow("xsth") << "xsth" << "05a3f1z" << "05a3f2z" << "05a3f3z" << "N510 N511 N512";
    QTest::newRow("qtrk") << "qtrk" << "06b3f1z" << "06b3f4z" << "06b3f5z" << "N633 N636 N637";
    QTest::newRow("qtck") << "qtck" << "06b4f1z" << "06b4f4z" << "06b4f5z" << "N638 N641 N642";
    QTest::newRow("spbs") << "spbs" << "06b1f1z" << "06b1f2z" << "06b1f3z" << "N627 N628 N629";
    QTest::newRow("skd") << "skd" << "07a1f1z" << "07a1f2z" << "07a1f3z" << "N700 N701 N702";
}

void TestDocumentKind::menuCodes()
{
    QFETCH(QString, code);
    QFETCH(QString, list);
    QFETCH(QString, detail);
    QFETCH(QString, summary);
    QFETCH(QString, handlers);
    const DocumentKind *k = FindDocumentKind(code);
    QCOMPARE(k->listMenuCode(), list);
    QCOMPARE(k->detailMenuCode(), detail);
    QCOMPARE(k->summaryMenuCode(), summary);
    // The three handlers are joined with single spaces so that one string column can hold them in
    // list, detail, summary order.
    QCOMPARE(QStringList({k->listHandler, k->detailHandler, k->summaryHandler}).join(' '), handlers);
}

// The enum columns hold plain int, so the enum types need no metatype registration for QTest. The
// case casts the stored fields to int before comparing.
void TestDocumentKind::stockAndPartner_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("approval");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("warehouseBox");
    QTest::addColumn<QString>("warehouseCaption");
    QTest::addColumn<QString>("partnerMessage");
    auto row = [](const char *code, ApprovalKind a, StockDirection d, const char *box,
                  const char *caption, const char *message) {
        QTest::newRow(code) << QString(code) << int(a) << int(d) << QString(box) << QString(caption)
                            << QString(message);
    };
    using AK = ApprovalKind;
    using SD = StockDirection;
    // Kinds with StatusOnly or SettlementPaid approval have neither box nor caption. spdb's
    // transfer uses "ComboBox1" rather than the stock box, and sppd has a caption but no box.
    row("cgsq", AK::StatusOnly, SD::None, "", "", "供应商编号不能为空!");
    row("cgzh", AK::WarehouseStock, SD::StockIn, "ComboBox120", "入库仓库", "供应商编号不能为空!");
    row("cghh", AK::WarehouseStock, SD::StockOut, "ComboBox120", "出库仓库", "供应商编号不能为空!");
    row("xsbj", AK::StatusOnly, SD::None, "", "", "客户编号不能为空!");
    row("xsth", AK::WarehouseStock, SD::StockIn, "ComboBox120", "入库仓库", "客户编号不能为空!");
    row("xshh", AK::WarehouseStock, SD::StockOut, "ComboBox120", "出库仓库", "客户编号不能为空!");
    row("jcghd", AK::WarehouseStock, SD::StockIn, "ComboBox120", "入库仓库", "往来单位编号不能为空!");
    row("zsd", AK::WarehouseStock, SD::StockOut, "ComboBox120", "出库仓库", "往来单位编号不能为空!");
    // An empty partner message means the kind has no partner field to check. Where there is a
    // message, it is chosen per kind, as the purchase, sales and other rows show.
    row("lyd", AK::WarehouseStock, SD::StockOut, "ComboBox120", "出库仓库", "");
    row("spby", AK::WarehouseStock, SD::StockIn, "ComboBox120", "入库仓库", "");
    row("spdb", AK::WarehouseTransfer, SD::None, "ComboBox1", "出库仓库", "");
    row("sppd", AK::StocktakingReplace, SD::None, "", "盘点仓库", "");
    row("skd", AK::SettlementPaid, SD::None, "", "", "往来单位编号不能为空!");
}

void TestDocumentKind::stockAndPartner()
{
    QFETCH(QString, code);
    QFETCH(int, approval);
    QFETCH(int, direction);
    QFETCH(QString, warehouseBox);
    QFETCH(QString, warehouseCaption);
    QFETCH(QString, partnerMessage);
    const DocumentKind *k = FindDocumentKind(code);
    QCOMPARE(int(k->approval), approval);
    QCOMPARE(int(k->direction), direction);
    QCOMPARE(k->warehouseBox, warehouseBox);
    QCOMPARE(k->warehouseCaption, warehouseCaption);
    QCOMPARE(k->partnerEmptyMessage(), partnerMessage);
}

// Picker codes come in runs of four consecutive numbers, in add, add-row, edit, edit-row order.
// lyd is Unpriced and has neither price code nor fallback. sppd's Count shape still carries price
// code "2" with its own fallback field.
void TestDocumentKind::pickersAndPrices_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("pickerCodes");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("priceCode");
    QTest::addColumn<QString>("fallback");
    QTest::newRow("cgsq") << "cgsq" << "1 2 3 4" << int(LineShape::Priced) << "2" << "spjj";
    QTest::newRow("cgzh") << "cgzh" << "15 16 17 18" << int(LineShape::Priced) << "2" << "spjj";
    QTest::newRow("xsbj") << "xsbj" << "151 152 153 154" << int(LineShape::Priced) << "3" << "spbj";
    QTest::newRow("xsdd") << "xsdd" << "27 28 29 30" << int(LineShape::Priced) << "6" << "spsj";
    QTest::newRow("lyd") << "lyd" << "43 44 45 46" << int(LineShape::Unpriced) << "" << "";
    QTest::newRow("jcd") << "jcd" << "59 60 61 62" << int(LineShape::Priced) << "6" << "spsj";
    QTest::newRow("qtrk") << "qtrk" << "87 88 89 90" << int(LineShape::Priced) << "2" << "spjj";
    QTest::newRow("qtck") << "qtck" << "91 92 93 94" << int(LineShape::Priced) << "6" << "spsj";
    QTest::newRow("sppd") << "sppd" << "95 96 97 98" << int(LineShape::Count) << "2" << "spcbj";
    QTest::newRow("fkd") << "fkd" << "0 0 0 0" << int(LineShape::Settlement) << "" << "";
}

void TestDocumentKind::pickersAndPrices()
{
    QFETCH(QString, code);
    QFETCH(QString, pickerCodes);
    QFETCH(int, shape);
    QFETCH(QString, priceCode);
    QFETCH(QString, fallback);
    const DocumentKind *k = FindDocumentKind(code);
    // Each arg() fills the lowest-numbered placeholder still left, so the four codes land in add,
    // add-row, edit, edit-row order, matching the data column.
    QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                 .arg(k->addPickerCode)
                 .arg(k->addRowPickerCode)
                 .arg(k->editPickerCode)
                 .arg(k->editRowPickerCode),
             pickerCodes);
    QCOMPARE(int(k->lineShape), shape);
    QCOMPARE(k->defaultPriceCode, priceCode);
    QCOMPARE(k->fallbackPriceField, fallback);
}

// Source links are compared in order, and each appears at the end of the kind's field list in that
// same order. For example, cghh ends with "sqdh dddh zhdh". skd has its own field set with no
// goods prefix.
void TestDocumentKind::lineFields_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("links");
    QTest::addColumn<QString>("flags");
    // The trailing space lets goods + "sl dj je bz" match lineFields.join(' ') with exactly one
    // space between every pair of fields.
    const QString goods = "djbh spbh spmc sptxm spgg spdwmc spflbh spflmc ";
    QTest::newRow("cgsq") << "cgsq" << goods + "sl dj je bz" << "" << "sfone";
    QTest::newRow("cgdd") << "cgdd" << goods + "sl dj je bz sqdh" << "sqdh" << "sfone";
    QTest::newRow("cgzh") << "cgzh" << goods + "sl dj je bz sqdh dddh" << "sqdh dddh" << "sfone sftwo";
    QTest::newRow("cghh") << "cghh" << goods + "sl dj je bz sqdh dddh zhdh" << "sqdh dddh zhdh" << "";
    QTest::newRow("xsdd") << "xsdd" << goods + "sl dj je bz" << "" << "sfone";
    QTest::newRow("xsch") << "xsch" << goods + "sl dj je bz dddh" << "dddh" << "sfone sftwo";
    QTest::newRow("xshh") << "xshh" << goods + "sl dj je bz dddh chdh" << "dddh chdh" << "";
    QTest::newRow("lyghd") << "lyghd" << goods + "sl bz" << "" << "";
    QTest::newRow("sppd") << "sppd" << goods + "qcsl kcsl pdsl sysl bz dj qcje kcje pdje syje" << ""
                          << "";
    QTest::newRow("skd") << "skd" << "djbh dh rq ze yje wje bckje hsje bz" << "" << "";
}

void TestDocumentKind::lineFields()
{
    QFETCH(QString, code);
    QFETCH(QString, fields);
    QFETCH(QString, links);
    QFETCH(QString, flags);
    const DocumentKind *k = FindDocumentKind(code);
    QCOMPARE(k->lineFields.join(' '), fields);
    QCOMPARE(k->sourceLinks.join(' '), links);
    // The flags are rebuilt in the fixed order sfone, then sftwo, so an empty expected string
    // means both flags are false. cghh and xshh have links but no flags.
    QStringList f;
    if (k->hasSfone)
        f << "sfone";
    if (k->hasSftwo)
        f << "sftwo";
    QCOMPARE(f.join(' '), flags);
}

// Order matters because the list is compared after join(' '). In every row "jbr" comes first,
// matching the table-wide rule that each kind has it.
void TestDocumentKind::entrySettings_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("items");
    QTest::newRow("cgsq") << "cgsq" << "jbr sqbm wldw lxr hsl jzfs dj";
    QTest::newRow("cgzh") << "cgzh" << "jbr ckmc wldw lxr hsl jzfs dj";
    QTest::newRow("xsbj") << "xsbj" << "jbr wldw lxr hsl jzfs dj";
    QTest::newRow("hzd") << "hzd" << "jbr ckmc wldw lxr hsl dj";
    QTest::newRow("spdb") << "spdb" << "jbr ckck rkck dj";
    QTest::newRow("spbs") << "spbs" << "jbr ckmc dj";
    QTest::newRow("lyd") << "lyd" << "jbr ckmc sqbm";
    QTest::newRow("sppd") << "sppd" << "jbr dj";
    QTest::newRow("skd") << "skd" << "jbr zffs zhmc wldw lxr";
}

void TestDocumentKind::entrySettings()
{
    QFETCH(QString, code);
    QFETCH(QString, items);
    QCOMPARE(FindDocumentKind(code)->entrySettingItems.join(' '), items);
}

// Row names group kinds by how approval affects them. For stock-in kinds, Approve says quantities
// increase while Unapprove and Void say they decrease; stock-out kinds swap the two. Transfer
// names both warehouses, stocktaking says "change", and receipt and payment speak of the amount on
// the linked document.
void TestDocumentKind::approvalQuestions_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("hasLines");
    QTest::addColumn<QString>("question");
    // Actions are carried as int for the same metatype reason as the enums above, and the case
    // converts them back with ApprovalAction(action).
    const int A = int(ApprovalAction::Approve), U = int(ApprovalAction::Unapprove),
              V = int(ApprovalAction::Void);
    QTest::newRow("in approve") << "cgzh" << A << true
                                << "审核过后,商品的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?";
    QTest::newRow("in unapprove") << "cgzh" << U << true
                                  << "反审过后,商品的库存数量将会相应的减少,单据将可以修改与删除,真的要反审吗?";
    QTest::newRow("in void") << "spby" << V << true
                             << "作废过后,商品的库存数量将会相应的减少,单据将不能反审,真的要作废吗?";
    QTest::newRow("out approve") << "xsch" << A << true
                                 << "审核过后,商品的库存数量将会相应的减少,单据将不能修改与删除,真的要审核吗?";
    QTest::newRow("out unapprove") << "cgth" << U << true
                                   << "反审过后,商品的库存数量将会相应的增加,单据将可以修改与删除,真的要反审吗?";
    QTest::newRow("out void") << "zsd" << V << true
                              << "作废过后,商品的库存数量将会相应的增加,单据将不能反审,真的要作废吗?";
    QTest::newRow("status approve") << "cgsq" << A << true
                                    << "审核过后,单据将不能修改与删除,真的要审核吗?";
    QTest::newRow("status unapprove") << "xsbj" << U << true
                                      << "反审过后,单据将可以修改与删除,真的要反审吗?";
    QTest::newRow("status void") << "xsdd" << V << true << "作废过后,单据将不能反审,真的要作废吗?";
    QTest::newRow("transfer approve")
        << "spdb" << A << true
        << "审核过后,出库仓库的库存数量将会相应的减少,入库仓库的库存数量将会相应的增加,单据将不能修改与删除,真的要审核吗?";
    QTest::newRow("transfer void")
        << "spdb" << V << true
        << "作废过后,出库仓库的库存数量将会相应的增加,入库仓库的库存数量将会相应的减少,单据将不能反审,真的要作废吗?";
    QTest::newRow("stocktaking unapprove")
        << "sppd" << U << true << "反审过后,商品的库存数量将会相应的变化,单据将可以修改与删除,真的要反审吗?";
    QTest::newRow("receipt approve")
        << "skd" << A << true
        << "审核过后,出货单号的已收金额将会相应的增加,单据将不能修改与删除,真的要审核吗?";
    QTest::newRow("receipt void")
        << "skd" << V << true << "作废过后,出货单号的已收金额将会相应的减少,单据将不能反审,真的要作废吗?";
    QTest::newRow("payment approve")
        << "fkd" << A << true
        << "审核过后,进货单号的已付金额将会相应的增加,单据将不能修改与删除,真的要审核吗?";
    QTest::newRow("payment unapprove")
        << "fkd" << U << true
        << "反审过后,进货单号的已付金额将会相应的减少,单据将可以修改与删除,真的要反审吗?";
    // With hasLines false, the effect clause is dropped even for a settlement kind, leaving the
    // same text as the status-only "status approve" row for cgsq.
    QTest::newRow("payment without lines") << "fkd" << A << false
                                           << "审核过后,单据将不能修改与删除,真的要审核吗?";
}

void TestDocumentKind::approvalQuestions()
{
    QFETCH(QString, code);
    QFETCH(int, action);
    QFETCH(bool, hasLines);
    QFETCH(QString, question);
    QCOMPARE(FindDocumentKind(code)->approvalQuestion(ApprovalAction(action), hasLines), question);
}

// QTEST_MAIN supplies main, which creates the application and runs every slot of this class. The
// moc include is needed because a Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDocumentKind)
#include "tst_document_kind.moc"
