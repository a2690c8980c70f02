/*
 * Takes the text typed into an open cell, tests it by the kind of its item and stores it in the
 * mark. An accepted value is also kept per item in DoorLastEntry, where a later empty entry finds
 * it, even on another mark. The first count or diameter of a mark spreads over its bar positions.
 */
#include "lists/door/door_list_entry.h"

#include "lists/door/door_list_cells.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

namespace lists {

using qrt95::DoorItemKind;
using qrt95::DoorMark;
using qrt95::kDoorBars;

QString Door_NumberText(double v) { return vb::NumText(v); }

namespace {

bool allEmpty(const DoorMark& m, qrt95::DoorText qrt95::DoorBar::*which)
{
    // b.*which picks the position's count or diameter member, and m.* then reads that text in the
    // mark.
    for (const qrt95::DoorBar& b : kDoorBars)
        if (!(m.*(b.*which)).isEmpty())
            return false;
    return true;
}

void fillAll(DoorMark& m, qrt95::DoorText qrt95::DoorBar::*which, const QString& value)
{
    for (const qrt95::DoorBar& b : kDoorBars)
        m.*(b.*which) = value;
}

ListCommitResult result(ListCommitKind kind)
{
    ListCommitResult r;
    r.kind = kind;
    return r;
}

} // namespace

ListCommitResult DoorCell_Commit(int id, QString& entry, DoorMark& m, DoorLastEntry& last)
{
    // Both are read before the entry is stored, because the store itself would make the mark look
    // already filled.
    const bool noCount = allEmpty(m, &qrt95::DoorBar::count), noDia = allEmpty(m, &qrt95::DoorBar::dia);
    if (id < kDoorFirstValueCell || id > kDoorLastValueCell)
        return result(ListCommitKind::NoCell);
    const qrt95::DoorItem* it = &qrt95::kDoorItems[size_t(id - kDoorFirstValueCell)];
    QString& field = m.*it->field;
    QString& previous = last.of(*it);
    auto refuse = [&] {
        // The last accepted value is left alone, so an empty entry can still bring it back.
        field.clear();
        return result(ListCommitKind::Invalid);
    };
    switch (it->kind) {
    case DoorItemKind::Size: {
        field = entry.isEmpty() && !previous.isEmpty() ? previous : entry;
        // Exactly 100 is refused. The text is kept as typed, without the rewriting that counts and
        // diameters get.
        if (!(qrt95::Entry_Number(field) > 100))
            return refuse();
        previous = field;
        return result(ListCommitKind::Accepted);
    }
    case DoorItemKind::Count: {
        if (entry.isEmpty() && !previous.isEmpty())
            entry = previous;
        const double n = qrt95::Entry_Number(entry);
        if (n < 0)
            return refuse();
        field = Door_NumberText(n).left(5);
        if (!(qrt95::Entry_Number(field) <= 10))
            return refuse();
        previous = field;
        // Only the first count spreads; a later one changes just its own position.
        if (noCount)
            fillAll(m, &qrt95::DoorBar::count, field);
        return result(ListCommitKind::Accepted);
    }
    case DoorItemKind::Diameter: {
        if (entry.isEmpty() && !previous.isEmpty())
            entry = previous;
        if (qrt95::Entry_Number(entry) < 0)
            return refuse();   // no diameter is negative: nothing of it stays in the field
        const QString t = Door_NumberText(qrt95::Entry_Number(entry));
        field = t.left(5);
        const qsizetype at = kDoorDiameterCodes.indexOf(t.left(10));
        // The codes stand two digits apart, so a match must begin at an even place: "13" is found
        // at 2, while "31" is found at 3, across two codes, and is refused.
        if (at < 0 || at % 2 != 0)
            return result(ListCommitKind::Refused);   // the text stays in the field
        // "1" and "1013" also match at place 0; the length test keeps them out, and here the field
        // is emptied.
        if (field.size() != 2)
            return refuse();
        previous = field;
        if (noDia)
            fillAll(m, &qrt95::DoorBar::dia, field);
        return result(ListCommitKind::Accepted);
    }
    }
    return result(ListCommitKind::NoCell);
}

} // namespace lists
