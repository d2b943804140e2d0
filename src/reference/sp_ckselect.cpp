/*
 * The single-warehouse chooser. The constructor builds an editable combo and the two buttons, then
 * FormCreate loads the names once from sp_ckb. Enter in the combo, or in its line edit, runs
 * SpeedButton1Click unless the popup is open. SpeedButton1Click checks the text against the table,
 * stores it in m_choice and closes. showEvent clears m_choice at each showing, and remember and
 * recall carry the typed text from one showing to the next.
 */
#include "reference/sp_ckselect.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/db/Database.h"
#include "platform/dialogs/Messages.h"
#include "reference/DialogParts.h"

Tsp_ckselect_frm::Tsp_ckselect_frm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("sp_ckselect_frm"));
    setWindowTitle(QStringLiteral("选择盘点仓库"));

    auto *label = new QLabel(QStringLiteral("盘点仓库"), this);
    label->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // NoInsert keeps typed text out of the list, so the list holds only names read from the table.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Both the combo and its line edit are filtered, because key presses go to the line edit while
    // the user types.
    ComboBox1->installEventFilter(this);
    ComboBox1->lineEdit()->installEventFilter(this);

    QHBoxLayout *buttons = NewConfirmButtons(this, &SpeedButton1, &SpeedButton2);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QPushButton::clicked, this, &Tsp_ckselect_frm::SpeedButton2Click);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(ComboBox1);
    layout->addLayout(buttons);

    FormCreate();
}

void Tsp_ckselect_frm::FormCreate()
{
    QSqlQuery q = Db::Exec(QStringLiteral("select ckmc from sp_ckb order by ckmc"));
    while (q.next())
        ComboBox1->addItem(q.value(0).toString());
    // Clearing the index and the text makes the box start empty rather than on the first name;
    // SpeedButton1Click refuses an empty text.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
}

Tsp_ckselect_frm::Memory Tsp_ckselect_frm::remember() const
{
    return {ComboBox1->currentText()};
}

void Tsp_ckselect_frm::recall(const Memory &memory)
{
    ComboBox1->setEditText(memory.text);
}

bool Tsp_ckselect_frm::SpeedButton1Click()
{
    // For an editable combo this is the edit text, whether the name was picked from the list or
    // typed.
    const QString text = ComboBox1->currentText();
    if (text.isEmpty()) {
        Msg::Info(QStringLiteral("盘点仓库不能为空!"));
        ComboBox1->setFocus();
        return false;
    }
    // Checked against the table now: the list may be older than the table.
    if (!Db::Scalar(QStringLiteral("select 1 from sp_ckb where ckmc=? limit 1"), {text}).isValid()) {
        Msg::Info(QStringLiteral("盘点仓库不存在!"));
        ComboBox1->setFocus();
        return false;
    }
    // The name is handed back, not the code ckbh.
    m_choice = Tsp_ck{text};
    close();
    return true;
}

void Tsp_ckselect_frm::SpeedButton2Click()
{
    close();
}

void Tsp_ckselect_frm::showEvent(QShowEvent *event)
{
    m_choice.reset();
    QDialog::showEvent(event); // closing only hides: the typed text survives
}

bool Tsp_ckselect_frm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // While the popup is visible, Enter must be left to the popup so it can pick the
        // highlighted item.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !ComboBox1->view()->isVisible()) {
            SpeedButton1Click();
            // The key is consumed so that neither the combo nor the dialog handles this Enter as
            // well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
