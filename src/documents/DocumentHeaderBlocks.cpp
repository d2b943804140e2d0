/*
 * Builds the header panel of the entry and edit dialogs from the kind's header blocks, or from the
 * standard ones when the kind defines none, and lays them out on a grid. Most calls fan out to
 * every block in the order the blocks were built: clear, load, lists, defaults, editability,
 * checks and values. Look-ups and picker buttons go only to the remembered staff, department or
 * partner block, and do nothing when the kind lacks it. The checks stop at the first block that
 * refuses. Values() adds the operator and the sfsh/sfzf flags after the blocks.
 */
#include "documents/DocumentHeaderBlocks.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

#include "common/TypedValues.h"
#include "common/sp_public_unit.h"
#include "documents/KindDefinition.h"
#include "documents/StandardHeaderBlocks.h"
#include "platform/db/Database.h"

namespace {

// palette() hands back a copy, so the colour is set on that copy and then assigned back; without
// the assignment the caption keeps its old colour.
void Paint(QLabel *label, const QColor &color)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}

} // namespace

// A null or blank value gives an empty text. Numeric text is formatted by FormatByMask with an
// empty mask. Text that does not convert, such as "abc", comes back unchanged.
QString NumberText(const QVariant &value)
{
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return QString();
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok ? FormatByMask(v, QString()) : value.toString();
}

DocumentHeaderBlocks::DocumentHeaderBlocks(const DocumentKind &kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(QStringLiteral("Panel2"));
    // The condition matches no row, but the record still lists every column of the header table,
    // which is what hasColumn() searches.
    const QSqlRecord rec = Db::Exec(QStringLiteral("select * from %1 where 1=2").arg(kind.headerTable())).record();
    for (int i = 0; i < rec.count(); ++i)
        m_headerColumns << rec.fieldName(i);

    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(4, 4, 4, 4);
    m_grid->setHorizontalSpacing(6);
    m_grid->setVerticalSpacing(1);

    const KindDefinition *definition = FindKindDefinition(kind.code);
    // An unknown kind, or a definition with an empty block list, falls back to
    // StandardHeaderBlocks().
    const QVector<HeaderBlockFactory> factories =
        definition && !definition->blocks.isEmpty() ? definition->blocks : StandardHeaderBlocks();
    for (const HeaderBlockFactory &make : factories) {
        // A factory may return null to leave its block out; such a block is neither built nor
        // asked anything later.
        HeaderBlock *block = make(*this);
        if (!block)
            continue;
        m_blocks << block;
        block->build();
        // If a kind has two blocks of the same type, the later one replaces the earlier as the
        // target of the look-ups.
        if (auto *b = qobject_cast<DateAndStaffBlock *>(block))
            m_staff = b;
        else if (auto *b = qobject_cast<DepartmentBlock *>(block))
            m_department = b;
        else if (auto *b = qobject_cast<PartnerBlock *>(block))
            m_partner = b;
    }
    // Cleared at the end, once every block is built, so the panel starts blank and unlocked.
    Clear();
}

DocumentHeaderBlocks::~DocumentHeaderBlocks() = default;

void DocumentHeaderBlocks::FreePickers()
{
    // Only the pickers of the blocks this kind actually has are freed.
    if (m_staff)
        PersonPicker.free();
    if (m_department)
        DepartmentPicker.free();
    if (m_partner)
        PartnerPicker.free();
}

// ------------------------------------------------------------------ for the blocks

QLabel *DocumentHeaderBlocks::addCaption(const QString &controlName, const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("Label") + controlName);
    Paint(label, Blue());
    m_captions.insert(controlName, label);
    return label;
}

void DocumentHeaderBlocks::place(QLabel *caption, QWidget *control, QWidget *button, int span)
{
    // Each block row takes two grid rows: the caption above, the control below, both spanning
    // `span` columns. For example, with m_row 1, m_column 2 and span 2, the caption goes to grid
    // row 2, columns 2–3, the control to row 3, and the next place() starts at column 4.
    const int column = m_column;
    m_column += span;
    m_grid->addWidget(caption, m_row * 2, column, 1, span);
    if (!button) {
        m_grid->addWidget(control, m_row * 2 + 1, column, 1, span);
        return;
    }
    // With a button, the control and the button share one cell widget. The control gets stretch 1,
    // so it takes the width and the button stays at its own size.
    auto *cell = new QWidget(this);
    auto *h = new QHBoxLayout(cell);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(1);
    control->setParent(cell);
    button->setParent(cell);
    h->addWidget(control, 1);
    h->addWidget(button);
    m_grid->addWidget(cell, m_row * 2 + 1, column, 1, span);
}

void DocumentHeaderBlocks::nextRow()
{
    // Starts a new block row at column 0; place() alone never wraps.
    ++m_row;
    m_column = 0;
}

bool DocumentHeaderBlocks::hasColumn(const QString &column) const
{
    // Column names are compared without case, so "ZE" and "ze" both match.
    return m_headerColumns.contains(column, Qt::CaseInsensitive);
}

void DocumentHeaderBlocks::notifyPartnerLookedUp(const QString &taxRate, const QString &settlement)
{
    for (HeaderBlock *b : m_blocks)
        b->partnerLookedUp(taxRate, settlement);
}

QLabel *DocumentHeaderBlocks::caption(const QString &controlName) const
{
    return m_captions.value(controlName);
}

QColor DocumentHeaderBlocks::CaptionColor(const QLabel *label)
{
    return label ? label->palette().color(QPalette::WindowText) : QColor();
}

QString DocumentHeaderBlocks::RequestingDepartmentCode() const
{
    return m_department ? m_department->code() : QString();
}

QString DocumentHeaderBlocks::StockWarehouse() const
{
    QString name;
    // The first block that reports a warehouse decides; later blocks are not asked.
    for (HeaderBlock *b : m_blocks)
        if (b->stockWarehouse(&name))
            return name;
    return QString();
}

// ------------------------------------------------------------------ lists and settings

void DocumentHeaderBlocks::FillLists()
{
    for (HeaderBlock *b : m_blocks)
        b->fillLists();
}

void DocumentHeaderBlocks::ReadEntrySettings()
{
    m_settings = EntrySettings::Load(m_kind);
}

void DocumentHeaderBlocks::ApplyEntryDefaults()
{
    for (HeaderBlock *b : m_blocks)
        b->applyDefaults();
}

void DocumentHeaderBlocks::PaintRequiredCaptions()
{
    for (HeaderBlock *b : m_blocks)
        b->paintRequired();
}

// ------------------------------------------------------------------ contents

void DocumentHeaderBlocks::Clear()
{
    for (HeaderBlock *b : m_blocks)
        b->clear();
    // Clearing also lifts the lock.
    m_locked = false;
}

void DocumentHeaderBlocks::Load(const QVariantMap &row)
{
    for (HeaderBlock *b : m_blocks)
        b->load(row);
}

bool DocumentHeaderBlocks::CopySourceHeader(const QVariantMap &source)
{
    // Copies only while a partner box exists and is still empty, so a header already filled is
    // never overwritten. False tells the caller that nothing was copied.
    if (!Edit3 || !Edit3->text().isEmpty())
        return false;
    for (HeaderBlock *b : m_blocks)
        b->copySource(source);
    return true;
}

void DocumentHeaderBlocks::setEditable(bool editable)
{
    for (HeaderBlock *b : m_blocks)
        b->setEditable(editable);
}

// ------------------------------------------------------------------ look-ups

void DocumentHeaderBlocks::Edit1Exit()
{
    if (m_staff)
        m_staff->Edit1Exit();
}

void DocumentHeaderBlocks::SpeedButton5Click()
{
    if (m_staff)
        m_staff->SpeedButton5Click();
}

void DocumentHeaderBlocks::Edit3Exit()
{
    if (m_partner)
        m_partner->Edit3Exit();
}

void DocumentHeaderBlocks::SpeedButton6Click()
{
    if (m_partner)
        m_partner->SpeedButton6Click();
}

void DocumentHeaderBlocks::SpeedButton11Click()
{
    if (m_department)
        m_department->SpeedButton11Click();
}

void DocumentHeaderBlocks::ComboBox51Change()
{
    if (m_partner)
        m_partner->ComboBox51Change();
}

QString DocumentHeaderBlocks::contactName() const
{
    return m_partner ? m_partner->contactName() : QString();
}

QString DocumentHeaderBlocks::contactId() const
{
    return m_partner ? m_partner->contactId() : QString();
}

// ------------------------------------------------------------------ checks

bool DocumentHeaderBlocks::CheckRequired()
{
    for (HeaderBlock *b : m_blocks)
        if (!b->checkRequired())
            return false;
    return true;
}

bool DocumentHeaderBlocks::CheckEntries()
{
    for (HeaderBlock *b : m_blocks)
        if (!b->checkEntries())
            return false;
    return true;
}

void DocumentHeaderBlocks::CommitDates()
{
    for (HeaderBlock *b : m_blocks)
        b->commitTyping();
}

// ------------------------------------------------------------------ values

QVariantMap DocumentHeaderBlocks::Values() const
{
    QVariantMap v;
    for (HeaderBlock *b : m_blocks)
        b->values(v);
    // Set after the blocks, so these operator and flag values replace any the blocks gave. Every
    // saved header gets "N" for sfsh and sfzf.
    v.insert(QStringLiteral("czybh"), StoredText(CurrentOperator.OperatorCode));
    v.insert(QStringLiteral("czyxm"), StoredText(CurrentOperator.OperatorName));
    v.insert(QStringLiteral("sfsh"), QStringLiteral("N"));
    v.insert(QStringLiteral("sfzf"), QStringLiteral("N"));
    return v;
}

QVariantMap DocumentHeaderBlocks::PrintValues() const
{
    QVariantMap v = Values();
    // The print shows the operator name as it stands, without StoredText, and then lets each block
    // add or replace print-only values.
    v.insert(QStringLiteral("czyxm"), CurrentOperator.OperatorName);
    for (HeaderBlock *b : m_blocks)
        b->printValues(v);
    return v;
}
