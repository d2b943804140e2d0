#pragma once
// The blocks the header of a document's entry and edit dialogs is made of
// (DocumentHeaderBlocks is the panel holding them). A kind's definition lists its
// blocks in order (KindDefinition::blocks); without a list the kind gets the
// standard blocks, StandardHeaderBlocks().
//
// A block builds its widgets into the panel's grid (place(), nextRow()),
// fills its lists, clears, takes the entry settings' defaults and colours,
// loads a stored header row, takes over a source document's header, checks
// what was entered when "保存&S" is pressed and gives the header columns it
// stands for. The panel calls every block in list order for each of these,
// so the checks and their messages come in the order of the blocks.
//
// A block type of an area's own (two warehouses of a transfer, the counted
// warehouse of a stocktaking, the payment way and account of money
// documents) is a subclass of HeaderBlock in that area, given to the kind's KindDefinition as
// a factory:
//
//   class PaymentBlock : public HeaderBlock {
//   public:
//       using HeaderBlock::HeaderBlock;
//       void build() override { … panel().place(panel().addCaption("ComboBox7", "支付方式"), m_way); }
//       bool checkEntries() override { … }
//       void values(QVariantMap &v) const override { v.insert("zffs", m_way->currentText()); }
//       …
//   };
//   s.blocks = {StandardHeaderBlock::DateAndStaff(), HeaderBlockOf<PaymentBlock>(),
//               StandardHeaderBlock::Number(), …};                // StandardHeaderBlocks.h
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

struct DocumentKind;
class DocumentHeaderBlocks;
class EntrySettings;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

class HeaderBlock : public QObject {
    Q_OBJECT
public:
    explicit HeaderBlock(DocumentHeaderBlocks &panel);
    ~HeaderBlock() override;

    DocumentHeaderBlocks &panel() const { return m_panel; }
    const DocumentKind &kind() const;
    const EntrySettings &settings() const;

    // Creates the block's widgets and places them (once, in list order).
    virtual void build() = 0;
    // The entry-setting items (DocumentKind::entrySettingItems) whose boxes
    // the block built: it paints their captions and gives their defaults.
    virtual QStringList entryItems() const { return {}; }
    // Fills the block's lists (settlement methods, warehouses …).
    virtual void fillLists() {}
    // Empties the boxes (dates today) for a new document.
    virtual void clear() {}
    // A new document: paints the captions of the block's entry items and
    // gives their defaults.
    virtual void applyDefaults() {}
    // The edit dialog: only red captions for required items; no default.
    virtual void paintRequired() {}
    // A stored header row (column -> value), as it was saved.
    virtual void load(const QVariantMap &row) { Q_UNUSED(row); }
    // The header of a source document, taken over while the partner box is
    // empty (DocumentHeaderBlocks::CopySourceHeader).
    virtual void copySource(const QVariantMap &source) { Q_UNUSED(source); }
    virtual void setEditable(bool editable) { Q_UNUSED(editable); }
    // "保存&S": required boxes (red captions) that are empty; each refusal
    // shows its message, focuses the box and returns false.
    virtual bool checkRequired() { return true; }
    // "保存&S": what was entered is looked up and checked.
    virtual bool checkEntries() { return true; }
    // A date being typed is taken.
    virtual void commitTyping() {}
    // The header columns as the save writes them.
    virtual void values(QVariantMap &v) const { Q_UNUSED(v); }
    // Texts of the header columns for the print (after values()).
    virtual void printValues(QVariantMap &v) const { Q_UNUSED(v); }
    // The warehouse whose stock the stock picker lists; false when the block
    // has none.
    virtual bool stockWarehouse(QString *name) const
    {
        Q_UNUSED(name);
        return false;
    }
    // The partner was looked up (or emptied): its tax rate and settlement
    // method, empty when it has none.
    virtual void partnerLookedUp(const QString &taxRate, const QString &settlement)
    {
        Q_UNUSED(taxRate);
        Q_UNUSED(settlement);
    }

protected:
    // The captions of an entry item painted by its setting: red while
    // required, blue otherwise; redOnly leaves blue ones as they are. A
    // missing setting row keeps the colours as they are.
    void paintItem(const QString &item, const QStringList &controls, bool redOnly) const;
    // The caption of a box is red (the box is required).
    bool required(const QString &controlName) const;
    // Shows the message and focuses the box (when it can take the focus).
    void refuse(const QString &message, QWidget *focus) const;
    // Leaving the box (not to a message or another window) calls onExit.
    void callOnExit(QWidget *box, std::function<void()> onExit);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DocumentHeaderBlocks &m_panel;
    QHash<QObject *, std::function<void()>> m_exits;
};

using HeaderBlockFactory = std::function<HeaderBlock *(DocumentHeaderBlocks &panel)>;

template <class Block>
HeaderBlockFactory HeaderBlockOf()
{
    return [](DocumentHeaderBlocks &panel) -> HeaderBlock * { return new Block(panel); };
}

// The widgets of the header, styled alike.
namespace HeaderUi {
// A box; a read-only one is aqua and takes the focus only by a click.
QLineEdit *Box(QWidget *parent, const char *name, bool readOnly = false);
// An editable list that offers only its items.
QComboBox *Combo(QWidget *parent, const char *name);
// The "▼" button beside a box.
QPushButton *DropButton(QWidget *parent, const char *name);
// The read-only style, for boxes that add to it.
QString ReadOnlyStyle();
} // namespace HeaderUi
