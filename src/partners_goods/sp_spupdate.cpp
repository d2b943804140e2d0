/*
 * Fills the goods edit dialog from the opener's current goods row and saves that row together with
 * the changes in both price lists. The constructor ties each price tab to the disabled code box
 * and starts it from the opener's price query; FormShow copies the stored fields into the boxes;
 * SpeedButton1Click runs the tab and field checks, then passes SaveHostRow a prepare step that
 * writes the customer and then the supplier price changes, and a writer for the goods row. Only
 * after SaveHostRow succeeds are the tabs marked committed and the dialog accepted.
 */
#include "partners_goods/sp_spupdate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>

#include "common/sp_public_unit.h"
#include "partners_goods/PriceListTab.h"
#include "partners_goods/sp_spselectupdate.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"

Tsp_spupdate_frm::Tsp_spupdate_frm(DataSet *goods, DataSet *customerPrices, DataSet *supplierPrices,
                                   QWidget *parent)
    : Tsp_spupdate_frm(QStringLiteral("sp_spupdate_frm"), goods, customerPrices, supplierPrices, parent)
{
}

// The form name is passed in so the picker's twin below can reuse this setup under its own name.
Tsp_spupdate_frm::Tsp_spupdate_frm(const QString &formName, DataSet *goods, DataSet *customerPrices,
                                   DataSet *supplierPrices, QWidget *parent)
    : GoodsEditDialog(formName, QStringLiteral("修改商品信息"), true, goods, parent)
{
    // The code is the row's key, and both tabs read their goods code from this box, so it cannot
    // be changed here.
    Edit1->setEnabled(false);
    customerTab->setGoodsCodeBox(Edit1);
    supplierTab->setGoodsCodeBox(Edit1);
    customerTab->copyFrom(customerPrices);
    supplierTab->copyFrom(supplierPrices);
}

void Tsp_spupdate_frm::FormShow()
{
    DataSet *goods = host();
    Edit1->setText(goods->text(QStringLiteral("spbh")));
    Edit2->setText(goods->text(QStringLiteral("spmc")));
    Edit3->setText(goods->text(QStringLiteral("sptxm")));
    Edit4->setText(goods->text(QStringLiteral("spgg")));
    ComboBox1->setEditText(goods->text(QStringLiteral("spdwmc")));
    // Limits as the plain decimal text of the stored numbers, prices by PriceFormat.
    const QVector<GoodsNumber> &numbers = GoodsNumbers();
    const QVector<QLineEdit *> boxes = numberBoxes();
    for (int i = 0; i < numbers.size(); ++i) {
        const double value = goods->number(numbers.at(i).field);
        boxes.at(i)->setText(FormatByMask(value, numbers.at(i).quantity ? QString() : DisplaySettings.PriceFormat));
    }
    Edit12->setText(goods->text(QStringLiteral("spflmc")));
    // The category box shows only the name; the code is kept here so it matches that name until
    // another category is picked.
    ChosenCategoryCode = goods->text(QStringLiteral("spflbh"));
    // Only an exact "Y" ticks the box; any other stored value, empty included, leaves it unticked.
    CheckBox1->setChecked(goods->text(QStringLiteral("spty")) == QLatin1String("Y"));
    Memo1->setPlainText(goods->text(QStringLiteral("spbz")));
    Edit2->setFocus();
}

void Tsp_spupdate_frm::SpeedButton1Click()
{
    if (!checkTabs() || !checkFields())
        return;

    const QString code = Edit1->text();
    // A non-empty return is the failure message; the supplier list is not written when the
    // customer list fails.
    const auto prepare = [&]() -> QString {
        if (!customerTab->writeChanges(code))
            return GoodsMsg::CustomerSaveFailed;
        if (!supplierTab->writeChanges(code))
            return GoodsMsg::SupplierSaveFailed;
        return QString();
    };
    // On failure the price lists keep their changes: another "确定&Y" writes them all again.
    if (!SaveHostRow(host(), HostRow::Edit, GoodsMsg::SaveFailed, prepare,
                     [&](QVariantMap &row) { writeRow(row, code, CheckBox1->isChecked()); }, true))
        return;
    // The tabs forget their pending changes only once the save has succeeded.
    customerTab->committed();
    supplierTab->committed();
    accept();
}

// ---------------------------------------------------------------- the picker's twin

Tsp_spselectupdate_frm::Tsp_spselectupdate_frm(DataSet *goods, DataSet *customerPrices, DataSet *supplierPrices,
                                               QWidget *parent)
    : Tsp_spupdate_frm(QStringLiteral("sp_spselectupdate_frm"), goods, customerPrices, supplierPrices, parent)
{
}
