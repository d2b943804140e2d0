/*
 * Keeps one factory in a function-local static, set by SetGoodsPickerFactory. PickGoodsCode reuses
 * the kept dialog, makes a new one when the kept picker is hidden and reports freedSinceMade, and
 * returns its chosen goods code.
 */
#include "pickers_stock/GoodsValuePicker.h"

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
    // A visible picker is never replaced, even if it reports being freed.
    if (picker && !picker->isVisible())
        if (auto *kept = dynamic_cast<GoodsValuePicking *>(picker.data()); kept && kept->freedSinceMade())
            delete picker.data();
    if (!picker) {
        if (!Factory())
            return false;
        picker = Factory()(parent);
        if (!picker)
            return false;
    }
    auto *picking = dynamic_cast<GoodsValuePicking *>(picker.data());
    if (!picking)
        return false;
    const std::optional<Tsp> goods = picking->PickGoodsValue();
    if (!goods)
        return false;
    if (code)
        *code = goods->GoodsCode;
    return true;
}
