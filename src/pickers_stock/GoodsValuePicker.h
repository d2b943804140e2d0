#pragma once
// The goods picker in value mode, as the "▼" button beside a goods-code box
// of a criteria dialog opens it (caller code 5): the chosen goods' code and
// name handed back to the caller.
//
// The picker window itself is installed through SetGoodsPickerFactory by the
// code that provides it; until then the "▼" buttons do nothing.
#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

// One goods chosen in value mode.
struct Tsp {
    QString GoodsCode; // spbh
    QString GoodsName; // spmc
};

// What a goods picker the factory makes offers besides being a dialog.
class GoodsValuePicking {
public:
    virtual ~GoodsValuePicking() = default;
    // Shows the picker modally in value mode; the goods chosen, or nothing
    // when it was closed without a choice.
    virtual std::optional<Tsp> PickGoodsValue() = 0;
    // Whether the picker was freed for every opener since it was made: its
    // opener then makes a new one (ReferencePicker.h).
    virtual bool freedSinceMade() const { return false; }
};

using GoodsPickerFactory = std::function<QDialog *(QWidget *parent)>;

void SetGoodsPickerFactory(GoodsPickerFactory factory);
bool HasGoodsPickerFactory();

// Shows the picker kept in `picker` (created through the factory when empty,
// or anew when the kept one was freed since it was made and is not on
// screen; the caller frees it when it closes itself) modally in value mode.
// True and the goods code when a goods was chosen.
bool PickGoodsCode(QPointer<QDialog> &picker, QWidget *parent, QString *code);
