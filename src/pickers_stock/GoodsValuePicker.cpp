#include "pickers_stock/GoodsValuePicker.h"

#include "common/sp_public_unit.h"

namespace {
GoodsPickerFactory &Factory()
{
    static GoodsPickerFactory factory;
    return factory;
}
} // namespace

void SetGoodsPickerFactory(GoodsPickerFactory factory)
{
    Factory() = std::move(factory);
}

bool HasGoodsPickerFactory()
{
    return bool(Factory());
}

bool PickGoodsCode(QPointer<QDialog> &picker, QWidget *parent, QString *code)
{
    if (!picker) {
        if (!Factory())
            return false;
        picker = Factory()(parent);
        if (!picker)
            return false;
    }
    GoodsPickerContext.GoodsCallerCode = 5;
    picker->exec();
    if (!PickMade(GoodsPick.PickState))
        return false;
    if (code)
        *code = GoodsPick.GoodsCode;
    return true;
}
