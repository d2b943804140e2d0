/*
 * Fills in the customer side of the shared partner-goods picker: the table, partner and
 * part-number columns, titles and caller-code target it works with. It also supplies the search
 * dialog the picker creates and the opener that passes everything to OpenPartnerBoundPicker.
 */
#include "pickers_stock/sp_kh_spglselect.h"


PartnerGoodsPicker::Side Tsp_kh_spglselect_frm::PickerSide()
{
    Side s;
    s.formName = QStringLiteral("sp_kh_spglselect_frm");
    s.caption = QStringLiteral("客户--商品关联");
    s.table = QStringLiteral("sp_sp_khb");
    s.partnerColumn = QStringLiteral("khbh");
    s.partNoColumn = QStringLiteral("khlh");
    s.partNoTitle = QStringLiteral("客户料号");
    s.findFormName = QStringLiteral("sp_kh_spglselectfind_frm");
    s.targetCode = &CustomerGoodsCallerCode;
    return s;
}

Tsp_kh_spglselect_frm::Tsp_kh_spglselect_frm(const QString &partnerCode, QWidget *parent)
    : PartnerGoodsPicker(PickerSide(), partnerCode, parent)
{
}

QDialog *Tsp_kh_spglselect_frm::createFindDialog()
{
    // Each call builds a new search dialog bound to this picker.
    return new Tsp_kh_spglselectfind_frm(this);
}

bool OpenCustomerGoodsPicker(QPointer<Tsp_kh_spglselect_frm> &picker, const LineSink &sink,
                             const QString &partnerCode, QWidget *parent)
{
    return OpenPartnerBoundPicker(picker, sink, partnerCode, parent);
}
