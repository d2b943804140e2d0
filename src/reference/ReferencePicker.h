#pragma once
// The caller's side of the pickers a caller keeps between showings (persons,
// partners, tree nodes, warehouses). Each caller holds its own KeptPicker per
// picker class:
//  1. the first pick creates the picker (a child of the given window, or of
//     nobody);
//  2. every pick shows it modally;
//  3. and returns the choice made in that showing, or nothing when the picker
//     was closed without one (or went while it was shown);
//  4. without a choice the caller leaves its own fields as they were;
//  5. the caller frees it when it closes itself (free()); the holder frees it
//     at the latest when it goes.
// A picker empties its choice when shown and fills it when the user chooses;
// closing only hides it, so that it keeps its list, filter and current row
// for the next showing. Picker::Choice is the type of what it hands back,
// choice() the choice of its latest showing.
#include <QDialog>
#include <QPointer>
#include <optional>
#include <type_traits>

template <class Picker>
class KeptPicker {
public:
    KeptPicker() = default;
    KeptPicker(const KeptPicker &) = delete;
    KeptPicker &operator=(const KeptPicker &) = delete;
    ~KeptPicker() { free(); }

    // Steps 1 to 3. (A template so that a holder needs the picker's class
    // only where it picks.)
    template <class P = Picker>
    auto pick(QWidget *parent = nullptr) -> std::optional<typename P::Choice>
    {
        Picker *p = make(parent);
        if constexpr (std::is_base_of_v<QDialog, Picker>)
            p->exec();
        else
            p->ShowModal();
        if (Picker *still = picker())
            return still->choice();
        return std::nullopt;
    }

    // Step 1 alone: the picker kept, created when there is none.
    template <class P = Picker>
    P *make(QWidget *parent = nullptr)
    {
        if (!m_picker)
            m_picker = static_cast<QObject *>(new P(parent));
        return picker();
    }

    // The picker while the caller keeps it (null before the first pick and
    // after free()).
    Picker *picker() const { return static_cast<Picker *>(m_picker.data()); }

    // Step 5.
    void free()
    {
        QObject *p = m_picker.data();
        m_picker = nullptr;
        delete p;
    }

private:
    QPointer<QObject> m_picker; // deleted as a QObject: owners need not see the class
};

// A tree picker filling a dialog's box: on a choice the node's code goes to
// *code and its text into the box; without one nothing changes.
template <class Picker, class Box>
bool PickTreeNodeInto(KeptPicker<Picker> &kept, QString *code, Box *box)
{
    const auto node = kept.pick();
    if (!node)
        return false;
    *code = node->NodeCode;
    box->setText(node->NodeText);
    return true;
}
