#pragma once
// The goods picker in value mode, as the "▼" button beside a goods-code box
// of a criteria dialog opens it: GoodsCallerCode 5, the chosen goods handed
// back in GoodsPick (GoodsCode, GoodsName; PickState 2 after a choice).
//
// The picker window itself is installed through SetGoodsPickerFactory by the
// code that provides it; until then the "▼" buttons do nothing.
#include <QDialog>
#include <QPointer>
#include <functional>

using GoodsPickerFactory = std::function<QDialog *(QWidget *parent)>;

void SetGoodsPickerFactory(GoodsPickerFactory factory);
bool HasGoodsPickerFactory();

// Shows the picker kept in `picker` (created through the factory when empty;
// the caller frees it when it closes itself) modally in value mode. True and
// the goods code when a goods was chosen.
bool PickGoodsCode(QPointer<QDialog> &picker, QWidget *parent, QString *code);
