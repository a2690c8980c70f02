#pragma once
// The fields of a job file's record in file order, by name: a table of member pointers that the
// file's reader, writer and check all walk, so that a line's values are named once. A table may
// hold, beside the members, a value of the file's own slot type for what a line carries that is
// no member of the record (a count, an empty text kept in the layout).
//
//   using F = RecordField<Rec, QString, int16_t, float>;
//   const std::array<F, 3> kRecFields{&Rec::Name, &Rec::Count, &Rec::Width};
#include "platform/core/seqfile.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/record_fields.h"

#include <QStringList>
#include <type_traits>
#include <variant>

namespace qrt95 {

// A field of R: a member of one of the types T.
template <class R, class... T> using RecordField = std::variant<T R::*...>;
// The same with the slot type Slot beside the members.
template <class R, class Slot, class... T> using RecordFieldOrSlot = std::variant<T R::*..., Slot>;

namespace field_table {

template <class M> inline constexpr bool isMember = std::is_member_object_pointer_v<M>;

// The value texts a field writes, as Write # writes them: a single in its seven-digit form, a
// line or arc as its five singles.
inline void addTexts(QStringList& out, int16_t v) { out << vb::Field(v).writeText(); }
inline void addTexts(QStringList& out, int32_t v) { out << vb::Field(v).writeText(); }
inline void addTexts(QStringList& out, float v) { out << SingleField(v).writeText(); }
inline void addTexts(QStringList& out, const QString& v) { out << vb::Field(v).writeText(); }
inline void addTexts(QStringList& out, const LineArc& e)
{
    for (float v : {e.x1, e.y1, e.R, e.x2, e.y2})
        addTexts(out, v);
}

} // namespace field_table

// Reads the fields of `table` into rec in order: read(member value&) for each member and
// read(slot) for each slot; the first false stops the reading and is returned.
template <class R, class Table, class Read> bool Fields_Read(R& rec, const Table& table, Read read)
{
    for (const auto& f : table) {
        const bool ok = std::visit(
            [&](auto m) -> bool {
                if constexpr (field_table::isMember<decltype(m)>)
                    return read(rec.*m);
                else
                    return read(m);
            },
            f);
        if (!ok)
            return false;
    }
    return true;
}

// The value texts of the fields of `table` in order; a slot writes slotText(slot).
template <class R, class Table, class SlotText>
void Fields_Texts(QStringList& out, const R& rec, const Table& table, SlotText slotText)
{
    for (const auto& f : table)
        std::visit(
            [&](auto m) {
                if constexpr (field_table::isMember<decltype(m)>)
                    field_table::addTexts(out, rec.*m);
                else
                    out << slotText(m);
            },
            f);
}
template <class R, class Table> void Fields_Texts(QStringList& out, const R& rec, const Table& table)
{
    Fields_Texts(out, rec, table, [](auto) { return QString(); });
}
// The line of a record: its value texts joined by commas.
template <class R, class Table> QString Fields_Line(const R& rec, const Table& table)
{
    QStringList values;
    Fields_Texts(values, rec, table);
    return values.join(QLatin1Char(','));
}

// Every text field of rec, written as a quoted field, reads back as it is (vb::Field_ReadsBack).
template <class R, class Table> bool Fields_TextsReadBack(const R& rec, const Table& table)
{
    for (const auto& f : table)
        if (const auto* m = std::get_if<QString R::*>(&f); m && !vb::Field_ReadsBack(rec.**m))
            return false;
    return true;
}

} // namespace qrt95
