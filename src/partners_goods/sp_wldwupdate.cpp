/*
 * Partner edit dialog. The constructor copies the opener's contacts into ClientDataSet1 as if they
 * were already stored, and caches changes meant for sp_wldw_lxrb by id. FormShow fills the boxes
 * and the hidden tree codes from the host's current row. SpeedButton1Click validates the input and
 * saves the host row, applying the contact changes first as its prepare step; it then marks those
 * changes as stored and accepts.
 */
#include "partners_goods/sp_wldwupdate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>

#include "partners_goods/PartnerRecords.h"
#include "partners_goods/TickDateEdit.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"

Tsp_wldwupdate_frm::Tsp_wldwupdate_frm(DataSet *partners, DataSet *contacts, QWidget *parent)
    : Tsp_wldwupdate_frm(QStringLiteral("sp_wldwupdate_frm"), partners, contacts, parent)
{
}

Tsp_wldwupdate_frm::Tsp_wldwupdate_frm(const QString &formName, DataSet *partners, DataSet *contacts,
                                       QWidget *parent)
    : PartnerEditDialog(formName, QStringLiteral("修改往来单位信息"), true, partners, parent)
{
    // The partner code is the key that writePartnerRow receives unchanged, so it is shown but not
    // editable.
    Edit50->setEnabled(false);
    Label50->setEnabled(false);

    // The copy of the opener's contacts, written back by id.
    const DataSet::FieldKind text = DataSet::FieldKind::Text;
    ClientDataSet1->setFields({{QStringLiteral("id"), DataSet::FieldKind::Integer, 0},
                               {QStringLiteral("wldwbh"), text, 100},
                               {QStringLiteral("xm"), text, 100},
                               {QStringLiteral("bm"), text, 100},
                               {QStringLiteral("lxdh"), text, 100},
                               {QStringLiteral("zw"), text, 100},
                               {QStringLiteral("xb"), text, 100},
                               {QStringLiteral("bz"), text, 250}});
    ClientDataSet1->createDataSet();
    // With no contacts set, or a closed one, the copy stays empty but still gets its update table.
    if (contacts && contacts->isOpen()) {
        contacts->first();
        for (int r = 0; r < contacts->recordCount(); ++r) {
            ClientDataSet1->append();
            for (const DataSet::Field &f : ClientDataSet1->fields())
                ClientDataSet1->setValue(f.name, contacts->valueAt(r, f.name));
            ClientDataSet1->post();
        }
        // Without this the copied rows would count as new and be inserted again on applyUpdates.
        ClientDataSet1->mergeChangeLog(); // the copied rows count as stored
        ClientDataSet1->first();
    }
    ClientDataSet1->setUpdateTable(QStringLiteral("sp_wldw_lxrb"), {QStringLiteral("id")}, QStringLiteral("id"));
    ClientDataSet1->setCachedUpdates(true);
}

// Sets each Chosen*Code together with its name box, so saving without picking again keeps the
// stored category, region, industry and department.
void Tsp_wldwupdate_frm::FormShow()
{
    DataSet *ds = host();
    auto text = [ds](const char *field) { return ds->text(QString::fromLatin1(field)); };
    Edit50->setText(text("wldwbh"));
    Edit51->setText(text("wldwmc"));
    ChosenCategoryCode = text("flbh");
    Edit3->setText(text("flmc"));
    Edit52->setText(text("dz"));
    Edit53->setText(text("dh"));
    Edit54->setText(text("cz"));
    Edit55->setText(text("yb"));
    DateTimePicker1->setValue(ds->value(QStringLiteral("zcrq")));
    ComboBox51->setEditText(text("qyxz"));
    ComboBox50->setEditText(text("qygm"));
    Edit56->setText(text("dgrs"));
    Edit57->setText(text("zczj"));
    DateTimePicker20->setValue(ds->value(QStringLiteral("kfrq")));
    ChosenRegionCode = text("dqbh");
    Edit60->setText(text("dqmc"));
    ChosenIndustryCode = text("hybh");
    Edit63->setText(text("hymc"));
    ComboBox61->setEditText(text("wldwly"));
    ComboBox63->setEditText(text("jyzt"));
    DateTimePicker22->setValue(ds->value(QStringLiteral("cjrq")));
    ComboBox60->setEditText(text("jzfs"));
    Edit68->setText(text("hsl"));
    // Only the text "Y" ticks 停用; any other value, including empty, leaves it unticked.
    CheckBox1->setChecked(text("ty") == QLatin1String("Y"));
    DateTimePicker24->setValue(ds->value(QStringLiteral("zzrq")));
    Edit61->setText(text("zrbh"));
    Edit62->setText(text("zrxm"));
    Edit4->setText(text("kfybh"));
    Edit5->setText(text("kfyxm"));
    Edit64->setText(text("gdybh"));
    Edit65->setText(text("gdyxm"));
    Edit66->setText(text("ywybh"));
    Edit67->setText(text("ywyxm"));
    ChosenDepartmentCode = text("bmbh");
    Edit25->setText(text("bmmc"));
    Memo1->setPlainText(text("jycp"));
    Memo2->setPlainText(text("bz"));
    Edit51->setFocus();
}

void Tsp_wldwupdate_frm::SpeedButton1Click()
{
    if (!validate(false))
        return;
    commitDates();

    DataSet *ds = host();
    const QString code = ds->text(QStringLiteral("wldwbh")); // never changes
    // Applies the cached contact changes as the save's prepare step. It yields ContactsSaveFailed
    // if applying fails, otherwise no message.
    const auto prepare = [&] { return ClientDataSet1->applyUpdates() ? QString() : PartnerMsg::ContactsSaveFailed; };
    if (!SaveHostRow(ds, HostRow::Edit, PartnerMsg::SaveFailed, prepare,
                     [&](QVariantMap &row) { writePartnerRow(row, code, CheckBox1->isChecked()); }))
        return;
    // Reached only when the save succeeded. Applied contact changes become stored, so they are not
    // sent again.
    ClientDataSet1->mergeChangeLog();
    accept();
}

// Differs from the plain edit dialog only in its object name.
Tsp_wldwselectupdate_frm::Tsp_wldwselectupdate_frm(DataSet *partners, DataSet *contacts, QWidget *parent)
    : Tsp_wldwupdate_frm(QStringLiteral("sp_wldwselectupdate_frm"), partners, contacts, parent)
{
}
