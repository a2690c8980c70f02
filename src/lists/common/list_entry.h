#pragma once
// The entry of the list sheets, one driver for every list window: the calculator's keys and the
// keyboard build the entry (shown in the entry box), Backspace takes it back, Enter commits it
// through the window and opens the next empty cell. The window gives the commit, the next cell
// and keys of its own; a cell it opens with a picker rather than the calculator is its own too.
#include <QString>

namespace qrt95 {
class FormShell;
}
namespace vbui {
class Label;
}

namespace lists {

// The open cell: its item and its corner group or hoop segment (0 for a cell of its own).
struct ListEntryCell {
    QString item;
    int sub = 0;
};

// How the keyboard behaves in a window.
struct ListEntryRules {
    // Backspace empties the whole entry; otherwise it takes off the last character.
    bool backspaceEmpties = true;
    // A character that is no calculator key still shows in the box; otherwise it is dropped.
    bool otherKeysShown = true;
    // Enter (the keyboard's and the panel's) takes the box's text for an empty entry; the
    // keyboard's asks about a decimal point first.
    bool decimalQuestion = true;
};

class ListEntryHost {
public:
    virtual ~ListEntryHost() = default;
    // A key the window takes before the calculator's keys (keyAscii set to 0); true when taken.
    virtual bool Entry_OwnKey(int& keyAscii) { (void)keyAscii; return false; }
    // The open cell, as it stands before a commit.
    virtual ListEntryCell Entry_OpenCell() const = 0;
    // Commits the entry to the open cell (the calculator's Enter key).
    virtual void Entry_Commit() = 0;
    // After the keyboard's Enter committed `saved`: opens the next empty cell, if any.
    virtual void Entry_Next(const ListEntryCell& saved) = 0;
};

class ListEntry {
public:
    ListEntry(qrt95::FormShell& form, ListEntryHost& host, ListEntryRules rules);

    // The entry being built.
    static QString& Text();
    // A calculator key: 16 commits, the others change the entry.
    void Key(int index);
    // A key typed into the entry box.
    void KeyPress(int& keyAscii);
    // The box's text (a proposal or an earlier entry chosen) becomes the entry.
    void BoxClick();
    // The caret to the end of the box.
    void BoxFocus();
    // The entry shown in the box.
    void Show();
    // The entry and the box emptied.
    void Clear();
    // Opens the calculator on a cell label: the entry empty, the proposal and the prompt shown; the
    // label marked at fontSize (0: the lists' cell size).
    void Open(vbui::Label& cell, const QString& proposal, const QString& value, const QString& prompt,
              float fontSize = 0);
    // An entry no list file could hold (a quote put into the box past the keys) refused with its
    // message, the entry emptied: true when refused, and nothing is committed.
    bool Unsavable_Refused();
    // Asks whether an entry with a decimal point was meant; true to go on.
    static bool DecimalPoint_Accepted(const QString& entry);

private:
    qrt95::FormShell& form_;
    ListEntryHost& host_;
    ListEntryRules rules_;
};

} // namespace lists
