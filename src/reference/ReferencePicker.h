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
//     at the latest when it goes, when it showed it.
// A picker empties its choice when shown and fills it when the user chooses;
// closing only hides it, so that it keeps its list, filter and current row
// for the next showing. Picker::Choice is the type of what it hands back,
// choice() the choice of its latest showing.
//
// What a picker leaves behind is one state per picker class, whoever shows
// it (PickerMemory): Picker::Memory, taken with remember() when a showing
// ends and put into a caller's own picker with recall() when it is created
// or when another caller's showing came in between. So a second caller
// starts where the first left the picker (its list, filter, status, tree,
// sort and current row). The choice, the rights and the size are set afresh at every
// showing by the picker itself.
//
// A window frees, when it closes, the picker classes it may open (its "▼"
// buttons; a few windows name more), whoever created or showed the pickers
// (FreePicker): their state goes, and every caller's next showing starts
// afresh with a new picker. A class the window does not free keeps its state
// for the others (a search dialog holding a picker of every kind frees only
// the kinds of its own boxes).
//
// A picker class whose callers keep their pickers in variables of their own
// and share no state (the goods picker) takes part through FreedMark: each
// such picker notes the class's frees when it is made, and its caller's next
// showing puts a new picker in its place when the class was freed since
// (KeptOrNew). A picker on screen is never replaced.
#include <QDialog>
#include <QPointer>
#include <any>
#include <optional>
#include <type_traits>

// The state one picker class leaves for its next showing (empty: start
// afresh), a count that changes whenever it is left or dropped, and one that
// changes whenever it is dropped.
struct PickerMemory {
    std::any state;
    quint64 version = 0;
    quint64 frees = 0;

    template <class Picker>
    static PickerMemory &of()
    {
        static PickerMemory memory;
        return memory;
    }
    void leave(std::any left)
    {
        state = std::move(left);
        ++version;
    }
    void drop()
    {
        state.reset();
        ++version;
        ++frees;
    }
};

// Frees the picker class for every caller: the state it left goes, and each
// caller's picker is made anew at its next showing.
template <class Picker>
void FreePicker()
{
    PickerMemory::of<Picker>().drop();
}

// What a picker kept in its caller's own variable notes when it is made:
// whether its class was freed (FreePicker) since.
template <class Picker>
class FreedMark {
public:
    bool freedSince() const { return PickerMemory::of<Picker>().frees != m_frees; }

private:
    quint64 m_frees = PickerMemory::of<Picker>().frees;
};

// The picker a caller keeps in `picker` for its next showing: a new one (a
// child of parent) when there is none, or when the class was freed since the
// kept one was made and that one is not on screen. Picker::freedSinceMade()
// answers from its FreedMark.
template <class Picker>
Picker *KeptOrNew(QPointer<Picker> &picker, QWidget *parent)
{
    if (picker && picker->freedSinceMade() && !picker->isVisible())
        delete picker.data();
    if (!picker)
        picker = new Picker(parent);
    return picker.data();
}

template <class Picker>
class KeptPicker {
public:
    KeptPicker() = default;
    KeptPicker(const KeptPicker &) = delete;
    KeptPicker &operator=(const KeptPicker &) = delete;
    ~KeptPicker()
    {
        if (m_showed)
            free();
        release();
    }

    // Steps 1 to 3. (A template so that a holder needs the picker's class
    // only where it picks.)
    template <class P = Picker>
    auto pick(QWidget *parent = nullptr) -> std::optional<typename P::Choice>
    {
        P *p = make<P>(parent);
        if constexpr (std::is_base_of_v<QDialog, P>)
            p->exec();
        else
            p->ShowModal();
        P *still = static_cast<P *>(picker());
        if (!still)
            return std::nullopt;
        PickerMemory &memory = PickerMemory::of<Picker>();
        memory.leave(still->remember());
        m_seen = memory.version;
        return still->choice();
    }

    // Step 1 alone: the picker kept, created when there is none, standing
    // where the latest showing of any caller left it (a new picker when a
    // caller dropped that since).
    template <class P = Picker>
    P *make(QWidget *parent = nullptr)
    {
        PickerMemory &memory = PickerMemory::of<Picker>();
        const bool behind = m_picker && m_seen != memory.version;
        if (behind && !memory.state.has_value())
            release();
        const bool fresh = !m_picker;
        if (fresh)
            m_picker = static_cast<QObject *>(new P(parent));
        m_showed = true;
        P *p = static_cast<P *>(picker());
        if ((fresh || behind) && memory.state.has_value())
            p->recall(std::any_cast<const typename P::Memory &>(memory.state));
        m_seen = memory.version;
        return p;
    }

    // The picker while the caller keeps it (null before the first pick and
    // after free()).
    Picker *picker() const { return static_cast<Picker *>(m_picker.data()); }

    // Step 5: this caller's picker goes, and the class is freed for every
    // caller (FreePicker), whoever showed it.
    void free()
    {
        release();
        FreePicker<Picker>();
        m_showed = false;
    }

private:
    void release()
    {
        QObject *p = m_picker.data();
        m_picker = nullptr;
        delete p;
    }

    QPointer<QObject> m_picker; // deleted as a QObject: owners need not see the class
    quint64 m_seen = 0;         // the memory's version this picker last left or took
    bool m_showed = false;      // a picker was made for a showing since the last free() (freed when the holder goes)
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
