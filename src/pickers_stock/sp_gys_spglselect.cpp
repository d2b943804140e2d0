/*
 * Binds the generic partner-goods picker to the supplier side. PickerSide fills in the table, the
 * partner and part-number columns, the captions, the ini section, the search form name and the
 * caller-code target. The constructor hands that Side and the partner code to PartnerGoodsPicker,
 * and createFindDialog supplies the matching search dialog.
 */
#include "pickers_stock/sp_gys_spglselect.h"


PartnerGoodsPicker::Side Tsp_gys_spglselect_frm::PickerSide()
{
    Side s;
    s.formName = QStringLiteral("sp_gys_spglselect_frm");
    s.caption = QStringLiteral("供应商--商品关联");
    s.table = QStringLiteral("sp_sp_gysb");
    s.partnerColumn = QStringLiteral("gysbh");
    s.partNoColumn = QStringLiteral("gyslh");
    s.partNoTitle = QStringLiteral("供应商料号");
    s.iniSection = QStringLiteral("GYS_SPGL");
    s.findFormName = QStringLiteral("sp_gys_spglselectfind_frm");
    // Stores the address of SupplierGoodsCallerCode, not a copy of its value.
    s.targetCode = &SupplierGoodsCallerCode;
    return s;
}

Tsp_gys_spglselect_frm::Tsp_gys_spglselect_frm(const QString &partnerCode, QWidget *parent)
    : PartnerGoodsPicker(PickerSide(), partnerCode, parent)
{
}

QDialog *Tsp_gys_spglselect_frm::createFindDialog()
{
    return new Tsp_gys_spglselectfind_frm(this);
}

bool OpenSupplierGoodsPicker(QPointer<Tsp_gys_spglselect_frm> &picker, const LineSink &sink,
                             const QString &partnerCode, QWidget *parent)
{
    // Only fixes the picker type; the opening logic is in OpenPartnerBoundPicker.
    return OpenPartnerBoundPicker(picker, sink, partnerCode, parent);
}
