/*
 * The multi-warehouse chooser and its "多仓库" opener button. ADOQuery1 holds every warehouse, read
 * once. ChosenWarehouseList is an in-memory set of names that the four move buttons, and
 * double-clicks on either grid, add to or take from; each move runs through addChosen or remove
 * and reports failures. SpeedButton1Click turns the chosen names and the radio choice into a
 * separator-framed filter text in m_choice. showEvent clears m_choice at every showing. remember
 * and recall copy the chosen list and the radio state out and back in for the next caller.
 */
#include "reference/sp_find_ck_select.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/db/DataSet.h"
#include "platform/dialogs/Messages.h"
#include "platform/grid/DBGridEh.h"

namespace {

// The one field both grids show and the chosen set stores.
const QString Name = QStringLiteral("ckmc");

QPushButton *Button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Without auto-default, Enter in the dialog does not press whichever button last had focus.
    b->setAutoDefault(false);
    return b;
}

DBGridEh *NameGrid(QWidget *parent, const char *name, DataSet *ds)
{
    auto *grid = new DBGridEh(parent);
    grid->setObjectName(QString::fromLatin1(name));
    DBGridColumn c;
    c.fieldName = Name;
    c.title = QStringLiteral("仓库名称");
    c.width = 100;
    grid->setColumns({c});
    grid->setDataSource(ds);
    return grid;
}

} // namespace

QPushButton *NewWarehousesButton(QWidget *parent, const QString &objectName)
{
    auto *b = new QPushButton(QStringLiteral("多仓库"), parent);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    b->setFlat(true);
    b->setStyleSheet(QStringLiteral("color: rgb(128, 128, 0);")); // olive
    const QFontMetrics metrics(b->font());
    // The button is sized to its caption: the text's width plus 8 and the font height plus 4, with
    // no room for a frame.
    b->setFixedSize(metrics.horizontalAdvance(b->text()) + 8, metrics.height() + 4);
    return b;
}

Tsp_find_ck_select_frm::Tsp_find_ck_select_frm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sp_find_ck_select_frm"));
    setWindowTitle(QStringLiteral("仓库信息"));

    ADOQuery1 = new DataSet(this);
    ADOQuery1->setObjectName(QStringLiteral("ADOQuery1"));
    ADOQuery1->setSql(QStringLiteral("select * from sp_ckb order by ckmc"));
    ADOQuery1->open(); // the list is read once; a failure leaves it empty

    ChosenWarehouseList = new DataSet(this);
    ChosenWarehouseList->setObjectName(QStringLiteral("ChosenWarehouseList"));
    // A single text field, ckmc, sized 100, is all the chosen set holds.
    ChosenWarehouseList->setFields({{Name, DataSet::FieldKind::Text, 100}});
    ChosenWarehouseList->createDataSet();

    DBGridEh1 = NameGrid(this, "DBGridEh1", ADOQuery1);
    DBGridEh2 = NameGrid(this, "DBGridEh2", ChosenWarehouseList);
    DBGridEh2->setAutoSortMarking(false); // the chosen list keeps the order of choosing
    connect(DBGridEh1, &DBGridEh::cellDoubleClicked, this, [this](int row, int) {
        // A row below 0 means the double-click was not on a data row, so nothing moves.
        if (row >= 0)
            SpeedButton6Click();
    });
    // A double-click in the chosen list removes the current row, just as "删除<" does.
    connect(DBGridEh2, &DBGridEh::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0)
            SpeedButton4Click();
    });

    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    IncludeButton = new QRadioButton(QStringLiteral("包含"), RadioGroup1);
    ExcludeButton = new QRadioButton(QStringLiteral("不包含"), RadioGroup1);
    // "包含" is the default until recall or the user changes it.
    IncludeButton->setChecked(true);
    auto *radios = new QHBoxLayout(RadioGroup1);
    radios->addWidget(IncludeButton);
    radios->addWidget(ExcludeButton);

    SpeedButton6 = Button(this, "SpeedButton6", QStringLiteral("选中>"));
    SpeedButton6->setToolTip(QStringLiteral("选中"));
    SpeedButton3 = Button(this, "SpeedButton3", QStringLiteral("全选>>"));
    SpeedButton4 = Button(this, "SpeedButton4", QStringLiteral("删除<"));
    SpeedButton5 = Button(this, "SpeedButton5", QStringLiteral("全删<<"));
    SpeedButton1 = Button(this, "SpeedButton1", QStringLiteral("确定&Y"));
    SpeedButton2 = Button(this, "SpeedButton2", QStringLiteral("退出&Q"));
    connect(SpeedButton6, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton6Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton4Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton5Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_find_ck_select_frm::SpeedButton2Click);

    auto *middle = new QVBoxLayout;
    middle->addStretch();
    for (QPushButton *b : {SpeedButton6, SpeedButton3, SpeedButton4, SpeedButton5})
        middle->addWidget(b);
    middle->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(RadioGroup1);
    right->addWidget(DBGridEh2);
    auto *lists = new QHBoxLayout;
    lists->addWidget(DBGridEh1);
    lists->addLayout(middle);
    lists->addLayout(right);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    resize(460, 360);
}

QStringList Tsp_find_ck_select_frm::chosenNames() const
{
    QStringList names;
    // The names are read by row position, so they come back in the set's row order, which follows
    // the order of choosing.
    for (int row = 0; row < ChosenWarehouseList->recordCount(); ++row)
        names << ChosenWarehouseList->valueAt(row, Name).toString();
    return names;
}

Tsp_find_ck_select_frm::Memory Tsp_find_ck_select_frm::remember() const
{
    return {chosenNames(), ExcludeButton->isChecked()};
}

void Tsp_find_ck_select_frm::recall(const Memory &memory)
{
    // The set is rebuilt from the remembered names. A name that fails to post is dropped without
    // any message.
    ChosenWarehouseList->emptyDataSet();
    for (const QString &name : memory.chosen)
        addChosen(name);
    // The cursor is put back on the first row, so removal starts from the top.
    ChosenWarehouseList->first();
    (memory.exclude ? ExcludeButton : IncludeButton)->setChecked(true);
}

bool Tsp_find_ck_select_frm::addChosen(const QString &name)
{
    ChosenWarehouseList->append();
    ChosenWarehouseList->setValue(Name, name);
    if (ChosenWarehouseList->post())
        return true;
    // Cancel discards the appended row that failed to post, so no half-filled row is left in the
    // set.
    ChosenWarehouseList->cancel();
    return false;
}

void Tsp_find_ck_select_frm::SpeedButton6Click()
{
    if (ADOQuery1->isEmpty())
        return;
    const QString name = ADOQuery1->text(Name);
    // A name already chosen is ignored, so the chosen list never holds the same warehouse twice.
    if (chosenNames().contains(name))
        return;
    if (!addChosen(name))
        Msg::Info(QStringLiteral("操作时出现错误!"));
}

void Tsp_find_ck_select_frm::SpeedButton3Click()
{
    if (ADOQuery1->isEmpty())
        return;
    // "全选>>" replaces the chosen list rather than adding to it.
    ChosenWarehouseList->emptyDataSet();
    // the left list's current order (a title click may have sorted it)
    for (int row = 0; row < ADOQuery1->recordCount(); ++row) {
        // The first failure stops the copy and leaves only the names added so far.
        if (!addChosen(ADOQuery1->valueAt(row, Name).toString())) {
            Msg::Info(QStringLiteral("操作时出现错误!"));
            return;
        }
    }
    ChosenWarehouseList->first();
}

void Tsp_find_ck_select_frm::SpeedButton4Click()
{
    if (ChosenWarehouseList->isEmpty())
        return;
    // remove() deletes the chosen list's current row, which the grid's selection sets.
    if (!ChosenWarehouseList->remove())
        Msg::Info(QStringLiteral("操作时出现错误!"));
}

void Tsp_find_ck_select_frm::SpeedButton5Click()
{
    // Clearing the list leaves the radio choice as it was.
    ChosenWarehouseList->emptyDataSet();
}

void Tsp_find_ck_select_frm::SpeedButton1Click()
{
    QString text;
    const QStringList names = chosenNames();
    if (!names.isEmpty()) {
        // Worked through: A and B with "包含" give "/A/B/", and with "不包含" give "\A\B\". A separator
        // before and after each name frames every name, which is why names may not contain "/" or
        // "\".
        const QChar separator = ExcludeButton->isChecked() ? QLatin1Char('\\') : QLatin1Char('/');
        text = separator;
        for (const QString &name : names)
            text += name + separator;
    }
    // An empty text is still a confirmed choice, meaning no filter, which differs from an unset
    // choice after "退出&Q".
    m_choice = Tsp_ck{text};
    close();
}

void Tsp_find_ck_select_frm::SpeedButton2Click()
{
    close();
}

void Tsp_find_ck_select_frm::showEvent(QShowEvent *event)
{
    // The choice is cleared on every showing, so a close that is not "确定&Y" leaves it empty.
    m_choice.reset();
    QDialog::showEvent(event);
}
