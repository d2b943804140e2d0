/*
 * Implements the new-stocktaking dialog. The constructor rebinds SpeedButton1 to a warehouse
 * chooser, and Start disables every editing control. SpeedButton1Click picks a warehouse and
 * refuses one with an open count. Otherwise it clears the header and loads that warehouse's stock
 * rows as the count lines, then starts editing. m_sheetOpen records that a sheet has been loaded,
 * so a later Start keeps the controls as the base class set them.
 */
#include "stock_documents/sp_sppdgladd.h"

#include <QLineEdit>
#include <QPushButton>

#include "common/sp_public_unit.h"
#include "documents/DocumentHeaderBlocks.h"
#include "documents/KindDefinition.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"
#include "reference/sp_ckselect.h"
#include "stock_documents/StocktakingSheet.h"

Tsp_sppdgladd_frm::Tsp_sppdgladd_frm(DocumentListWindow *list, QWidget *parent)
    : CountSheetForm<DocumentEntryForm>(*FindKindDefinition(QStringLiteral("sppd")), list, parent)
{
    m_sheetOpen = false;
    SpeedButton1->setText(QStringLiteral("盘仓库&N"));
    // Removes every connection from SpeedButton1 to this dialog, so a click runs only
    // SpeedButton1Click and no handler connected to this dialog earlier.
    QObject::disconnect(SpeedButton1, nullptr, this, nullptr);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_sppdgladd_frm::SpeedButton1Click);
}

Tsp_sppdgladd_frm::~Tsp_sppdgladd_frm() = default;

void Tsp_sppdgladd_frm::Start()
{
    CountSheetForm<DocumentEntryForm>::Start();
    if (m_sheetOpen)
        return;
    // Nothing to count yet: only "盘仓库&N" and "退出&Q".
    Header->setEditable(false);
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton2, SpeedButton3, Edit5, Edit7, SpeedButton7,
                                                       SpeedButton8, SpeedButton10, SpeedButton6, SpeedButton34})
        w->setEnabled(false);
    SpeedButton1->setEnabled(true);
    DBGridEh1->setReadOnly(true);
}

void Tsp_sppdgladd_frm::SpeedButton1Click()
{
    // The question is asked only while SpeedButton2 is enabled; answering no leaves the current
    // sheet untouched.
    if (SpeedButton2->isEnabled() && !Msg::Ask(QStringLiteral("此次盘点的数据没有保存,是否要盘点?")))
        return;
    const auto chosen = WarehousePicker.pick(this);
    if (!chosen)
        return;
    const QString warehouse = chosen->WarehouseText;
    // A warehouse with an open count is refused before anything is typed
    // (the save tests it again). A name no warehouse has is left to the save.
    bool ok = false;
    QString error;
    const QVariant ckbh = Db::Scalar(QStringLiteral("select ckbh from sp_ckb where ckmc=? limit 1"), {warehouse}, &ok,
                                     &error);
    if (!ok) {
        Msg::Failure(error, Msg::ReadFailed);
        return;
    }
    // An invalid ckbh means no warehouse has that name, so the lock check is skipped and the save
    // decides.
    if (ckbh.isValid() && !WarehouseFreeToCount(ckbh.toString(), QString(), Msg::ReadFailed))
        return;

    // A fresh count: header entries and every line replaced.
    if (ClientDataSet1->state() == DataSet::State::Insert || ClientDataSet1->state() == DataSet::State::Edit)
        ClientDataSet1->cancel();
    m_sheetOpen = true;
    Header->Clear();
    Edit5->clear();
    Edit7->clear();
    if (QLineEdit *box = warehouseBox())
        box->setText(warehouse);
    Header->ReadEntrySettings();
    Header->ApplyEntryDefaults();
    // If loading fails, an empty data set is created in place of the lines and the error is shown;
    // editing still starts on the empty sheet.
    if (!StocktakingSheet::LoadCountSheet(ClientDataSet1, warehouse, Header->settings().priceSourceCode(),
                                          kind().fallbackPriceField, &error)) {
        ClientDataSet1->createDataSet();
        Msg::Failure(error, kind().linesLoadError());
    }
    EnterEditing();
    SpeedButton1->setEnabled(true);
    updateCountButtons();
    Edit5->setFocus();
}
