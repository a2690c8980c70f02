#pragma once
// The values of a list's marks stored in a form no entry writes (StoredNumber_Damaged: an
// exponent, a hexadecimal form, more whole digits than the entry takes, a count of more digits than
// a count cell holds): what the list window names when it opens its file. The calculations count
// such a value as 0 (no bar); the file keeps it as it stands. The window names too the counts and
// values the calculations do not count as typed ("4*5000", which a sheet would read as 20000, is
// counted and written as 4).
#include "shared/model/formula/number_reading.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "shared/model/jobfiles/wall_list_file.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace qrt95 {

struct ListDamagedValue {
    QString mark;    // the mark's name as the list shows it ("K1", "AW001")
    QString field;   // the field's name ("段筋本数")
    QString value;   // the value as stored
    // what the calculations count and write the value as where that is not the value as typed
    // ("4"); empty for a value in a form no entry writes, which they count as 0
    QString counted{};
    bool operator==(const ListDamagedValue&) const = default;
};

// How the calculations read a field's stored text.
enum class ListValueForm : uint8_t {
    Value,   // one number, read from the start of the text (a size, a thickness, a spacing)
    Count,   // one bar count, read from the start of the text ("3*5000" counts 3)
    Counts,  // a bar count or counts joined by "+" ("3+2", "10＋8"), as a mixed count's reader splits them
    Bars,    // a bar text of numbers between letters and signs ("10+13", "9-10+9-13", "13T10B10"):
             // each number in it as an entry writes one, a count before "-" as a count; a "D"
             // after a number is an exponent, which no entry writes
    Dia,           // a bar diameter as BarDias_Read reads it: one (BarDiaField::One)
    Dias,          // one, or two joined by "+" (BarDiaField::Pair: "13+19")
    JoinedDias,    // one, or two joined by "D" (BarDiaField::Joined: the beam list's main bars, "22D19")
    MixedJoinedDias, // a foundation beam's main bars at the first position whose count is mixed
                   // ("2+2"), where a count gives bars of a second diameter (MixedCount_GivesSecondBars):
                   // two joined by "D", one for each count; one diameter alone ("13")
                   // gives the second count's bars none, which the foundation calculation counts
                   // as 0 bars (the beam calculation refuses such a mark)
    AdjoinedDias,  // one, or two side by side (BarDiaField::Adjoined: the wall list's bars, "1013")
    HoopDias,      // the column list's hoops with their joint hoops ("13T10B10"): each part one
                   // diameter (BarDiaField::One), split as ClmHoop_Split splits it
    CountedBars,   // a slab's bar cell, which counts its bars before "D" ("3D10+1D13"): Bars, the
                   // numbers before "D" read as counts, and no bar where SlbCell_DiaText gives none
    HaunchBars,    // the isolated footing's haunch bars by counts (DksHaunchBars_Split, "9-10+9-13"):
                   // Bars, and each group's diameter where the reading gives no bar of it
    EndBars,       // the isolated footing's haunch end bars (DksEndBars_Split, "13+2-10"): Bars, and
                   // the end bars' or the tie bars' diameter where the reading gives no bar of it
    SubBase,       // a slab's or stair's sub-base code ("Sc50f30p1s40", older "50"): each part a
                   // Value, the older layout's value alone
    NotRead,       // a field the calculations do not read for this mark (a footing's rise where its
                   // base bars give no bar): never counted as 0, named by no window or run
};

// Whether a field's stored text holds a number in a form no entry writes, read as `form` says
// (StoredNumber_Damaged; a count takes at most the four digits of a sheet's count cell).
bool ListValue_Damaged(const QString& stored, ListValueForm form);
// What the calculations count and write a count or value as where it is not a plain number as
// typed (CalcField_CountAsEntered, CalcField_SpacingAsEntered: "4*5000" as "4", "3*5000+2" as
// "3+2"); "" where they take it as typed, where it holds no number and for a bar text.
QString ListValue_Counted(const QString& stored, ListValueForm form);

// A field's stored value added to `out` where it is damaged or not counted as typed.
void ListValue_Name(std::vector<ListDamagedValue>& out, const QString& mark, const char* field, const QString& value,
                    ListValueForm form);

// One field of a list's record that the calculations read as a value: its name as the list
// window calls it, its form and where the record holds it.
template <class Rec> struct ListValueField {
    const char* name;
    ListValueForm form;
    const QString& (*value)(const Rec&);
    // where the form is the mark's (a count split only where its diameters are a pair), `form`
    // stands for none
    ListValueForm (*formOf)(const Rec&) = nullptr;

    ListValueForm formIn(const Rec& rec) const { return formOf ? formOf(rec) : form; }
};
// The accessors a field table names: a member, an item by its number.
template <class Rec, QString Rec::*Member> const QString& ListValue_Member(const Rec& r) { return r.*Member; }
template <class Rec, int Item> const QString& ListValue_Item(const Rec& r) { return r.item(Item); }

// The fields of one mark (named `mark`) in a damaged form, added to `out` in table order.
template <class Rec>
void ListMark_DamagedValues(std::vector<ListDamagedValue>& out, const QString& mark, const Rec& rec,
                            std::span<const ListValueField<Rec>> fields)
{
    for (const ListValueField<Rec>& f : fields)
        ListValue_Name(out, mark, f.name, f.value(rec), f.formIn(rec));
}

// The isolated footing's haunch end-bar field ("端筋径") as its calculation reads it: the end
// bars' diameter, and where the text holds both "+" and "-" ("13+2-10": 13 mm, with 2 tie bars of
// 10 mm) the tie bars, whose diameter is the text's last two characters.
struct DksEndBars {
    QString end;      // the end bars' diameter text ("13")
    bool ties = false;
    QString tieDia;   // the tie bars' diameter text ("10"), where there are ties
};
DksEndBars DksEndBars_Split(const QString& stored);
// Whether the end bars give a bar as the footing calculation writes them: their diameter by the
// one reading of a diameter ("13", "13+2-10" give D13; "0", "13.5", "1e3", "100" none).
inline bool DksEndBars_GiveBar(const QString& stored) { return !BarDias_Read(DksEndBars_Split(stored).end).none(); }

// Whether a mixed count ("2+2") gives bars of its second size as the calculations split it: the
// count after its join (four characters at most) is a whole bar or more; a count of one size, one
// damaged as a whole ("1E+308") or a second count of no bar ("2+0", "2+x") gives none.
bool MixedCount_GivesSecondBars(const QString& count);

// A slab list's bar cell as the slab calculations take it: a diameter or a mixed pair ("13",
// "10+13", the one reading of a pair), or the void slab's groups joined by "+" ("3D10+1D13",
// "D10+D13"; the second may be a diameter alone, "3D10+13"), each a count before its "D" and one
// whole diameter after it; a cell of no bar as its entry writes it ("0") as it stands, and "" for
// any other text ("13+1e999", "3D100", "10+3D13").
QString SlbCell_DiaText(const QString& stored);
// The slab list's marks with their bar cells as the slab calculations take them (SlbCell_DiaText),
// once a reading of the list.
void SlbList_CellsAsCounted(std::vector<SlbListRec>& marks);

// The isolated footing's haunch bars in their count form ("9-10", "9-10+9-13"): one group, or two
// joined by "+", each its count and its diameter, the text after its "-" (the whole group where it
// has none), which the rows read as one diameter ("9-100" is no bar).
struct DksHaunchGroup {
    QString count;   // the group, read from its start ("9-10" counts 9)
    QString dia;     // "10"
};
std::vector<DksHaunchGroup> DksHaunchBars_Split(const QString& stored);
// Whether a footing's haunch bars are a diameter ("13") and a spacing ("200") rather than counts.
bool DksHaunch_Spaced(const DksListRec& m);

// Whether a value is empty or at most `most` ASCII digits: what nearly every value of a list is.
// (inline: it is asked of every value of every list a run reads)
inline bool ListValue_FewPlainDigits(const QString& value, qsizetype most)
{
    if (value.size() > most)
        return false;
    for (const QChar c : value)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
// Whether a reading of a field of that form could count the value as 0 (a form no entry writes,
// a count beyond a count cell, a diameter of no bar), told without reading it as a number: false
// for a plain decimal of the digits its entry takes (any of a size, a count, a spacing), and for a
// diameter or bar text of at most two digits.
inline bool ListValue_MayCountAsZero(const QString& value, ListValueForm form);
// The same told of the text's form in full (ListValue_MayCountAsZero tells a text of digits
// alone, nearly every value, where it is asked).
bool ListValue_MayCountAsZeroInForm(const QString& value, ListValueForm form);
// The whole digits of a bar count a sheet's count cell holds.
constexpr int kCountDigits = 4;
inline bool ListValue_MayCountAsZero(const QString& value, ListValueForm form)
{
    // digits alone: by how many there are against what the form takes
    const char16_t* const chars = QStringView(value).utf16();
    const qsizetype n = value.size();
    qsizetype i = 0;
    while (i < n && chars[i] >= u'0' && chars[i] <= u'9')
        ++i;
    if (n == 0 || i < n)
        return ListValue_MayCountAsZeroInForm(value, form);
    switch (form) {
    case ListValueForm::NotRead: return false;
    case ListValueForm::Value:
    case ListValueForm::SubBase: return n > kEntryWholeDigits;
    case ListValueForm::Count:
    case ListValueForm::Counts: return n > kCountDigits;
    default: return ListValue_MayCountAsZeroInForm(value, form);
    }
}

// Whether the calculations count a field's stored value as 0 (ListValue_Damaged): the values a
// run names where it ends. Told at once for the empty and short plain values nearly every field
// holds; a value counted as another number ("4*5000") is not one.
bool ListValue_Zeroed(const QString& stored, ListValueForm form);

// ListValue_Zeroed of the values met, kept by form and value: a list's marks repeat their values.
class ListZeroedMemo {
public:
    bool zeroed(const QString& stored, ListValueForm form);

private:
    QHash<std::pair<int, QString>, bool> known_;
};

// The fields of one mark that the calculations count as 0 (ListValue_Zeroed), added to `out` in
// table order, without the values counted as another number (the list window names those).
template <class Rec>
void ListMark_ZeroedValues(std::vector<ListDamagedValue>& out, const QString& mark, const Rec& rec,
                           std::span<const ListValueField<Rec>> fields, ListZeroedMemo& memo)
{
    for (const ListValueField<Rec>& f : fields)
        if (const QString& v = f.value(rec); memo.zeroed(v, f.formIn(rec)))
            out.push_back({mark, QString::fromUtf8(f.name), v});
}

// The entry of a table whose field a record holds at `held` (a member of `rec`, or what an item
// accessor gives of it); nullptr where the table has none (a name, a layout word).
template <class Rec>
const ListValueField<Rec>* ListValueField_Held(std::span<const ListValueField<Rec>> fields, const Rec& rec,
                                               const QString& held)
{
    for (const ListValueField<Rec>& f : fields)
        if (&f.value(rec) == &held)
            return &f;
    return nullptr;
}

// The entries of a table for the members a reader takes (`taken`, BemText-like member pointers),
// in table order: the fields a calculation reads of a list it reads in part.
template <class Rec, class Member>
std::vector<ListValueField<Rec>> ListValueFields_Taken(std::span<const ListValueField<Rec>> fields,
                                                       std::span<const Member> taken)
{
    static const Rec probe{};
    std::vector<ListValueField<Rec>> out;
    for (const ListValueField<Rec>& f : fields)
        for (Member m : taken)
            if (&f.value(probe) == &(probe.*m)) {
                out.push_back(f);
                break;
            }
    return out;
}

// Every mark's fields in a damaged form, mark by mark in list order; `nameOf` gives the mark's
// name as the list shows it. Mark is the list's record or a window's mark built on it.
template <class Rec, class Mark, class NameOf>
std::vector<ListDamagedValue> List_DamagedValues(const std::vector<Mark>& marks,
                                                 std::span<const ListValueField<Rec>> fields, NameOf&& nameOf)
{
    std::vector<ListDamagedValue> out;
    for (const Mark& m : marks)
        ListMark_DamagedValues<Rec>(out, nameOf(m), m, fields);
    return out;
}

// Every mark's fields the calculations count as 0 (ListMark_ZeroedValues), mark by mark.
template <class Rec, class Mark, class NameOf>
std::vector<ListDamagedValue> List_ZeroedValues(const std::vector<Mark>& marks,
                                                std::span<const ListValueField<Rec>> fields, NameOf&& nameOf)
{
    std::vector<ListDamagedValue> out;
    ListZeroedMemo memo;
    for (const Mark& m : marks)
        ListMark_ZeroedValues<Rec>(out, nameOf(m), m, fields, memo);
    return out;
}

// The same of the fields a reader takes (`taken`, its members), in table order.
template <class Rec, class Mark, class Member, class NameOf>
std::vector<ListDamagedValue> List_ZeroedValuesTaken(const std::vector<Mark>& marks,
                                                     std::span<const ListValueField<Rec>> fields,
                                                     std::span<const Member> taken, NameOf&& nameOf)
{
    const std::vector<ListValueField<Rec>> read = ListValueFields_Taken(fields, taken);
    return List_ZeroedValues<Rec>(marks, std::span<const ListValueField<Rec>>(read), nameOf);
}

// The field tables of the lists: the values and counts their calculations read. Texts no
// calculation reads as numbers (names, keys, layout and type words, the slab's and stair's base
// layer codes, anchorage texts) are not in them.
std::span<const ListValueField<WallListRecord>> WallList_ValueFields();
std::span<const ListValueField<SlbListRec>> SlbList_ValueFields();
std::span<const ListValueField<BeamMarkRecord>> BemList_ValueFields();
std::span<const ListValueField<ClmListRec>> ClmList_ValueFields();
std::span<const ListValueField<ClmListCornerRec>> ClmListCorner_ValueFields();
std::span<const ListValueField<ClmListHoopRec>> ClmListHoop_ValueFields();
std::span<const ListValueField<DksListRec>> DksList_ValueFields();
std::span<const ListValueField<CftListRec>> CftList_ValueFields();
std::span<const ListValueField<KdnListRec>> KdnList_ValueFields();

// The reading of a diameter field of a form (Dia, Dias, JoinedDias, AdjoinedDias); none for any
// other form (HoopDias is read by its parts).
std::optional<BarDiaField> ListValueForm_DiaField(ListValueForm form);

// The kind of a bar-diameter field a record holds at `held`: the kind its form in the list's
// table gives (for a form chosen by the mark, by that mark: a mixed count's diameter is a pair);
// one diameter for a field the table has no diameter form of.
template <class Rec>
BarDiaField ListField_DiaKind(std::span<const ListValueField<Rec>> fields, const Rec& rec, const QString& held)
{
    const ListValueField<Rec>* f = ListValueField_Held(fields, rec, held);
    return (f ? ListValueForm_DiaField(f->formIn(rec)) : std::nullopt).value_or(BarDiaField::One);
}
// A bar-diameter field of a record as every calculation reads it: the one reading of its kind.
template <class Rec>
BarDias ListField_BarDias(std::span<const ListValueField<Rec>> fields, const Rec& rec, const QString& held)
{
    return BarDias_Read(held, ListField_DiaKind(fields, rec, held));
}
// The same as a row writes it (BarDias_FieldText): "" for no bar, "13", "13+19".
template <class Rec>
QString ListField_DiaText(std::span<const ListValueField<Rec>> fields, const Rec& rec, const QString& held)
{
    return BarDias_FieldText(held, ListField_DiaKind(fields, rec, held));
}
// A mark's bar-diameter fields (those of a diameter form in its table) as the calculations take
// them (BarDias_FieldText).
template <class Rec> void ListMark_DiametersAsCounted(Rec& rec, std::span<const ListValueField<Rec>> fields)
{
    for (const ListValueField<Rec>& f : fields)
        if (const std::optional<BarDiaField> kind = ListValueForm_DiaField(f.formIn(rec)))
            // the table's accessor gives the record's own member
            const_cast<QString&>(f.value(rec)) = BarDias_FieldText(f.value(rec), *kind);
}

// The wall list's marks named by their key as the list holds it.
std::vector<ListDamagedValue> WallList_DamagedValues(const std::vector<WallListRecord>& marks);
// The marks as the calculations take their bar diameters, by the one reading of each field: the
// vertical and horizontal bars one diameter of two digits or two side by side ("1013" is D10
// and D13, "１３" is "13"), the end bars one diameter; a field of no bar ("", "0", and any form no
// entry writes: "&H10", "1e13", "13+19", "100"), which the list names but "0", is emptied.
void WallList_DiametersAsCounted(std::vector<WallListRecord>& marks);
std::vector<ListDamagedValue> SlbList_DamagedValues(const std::vector<SlbListRec>& marks);
std::vector<ListDamagedValue> BemList_DamagedValues(const std::vector<BeamMarkRecord>& marks);
// A column mark's corner groups and hoop segments are named with their mark: `add` is
// ListMark_DamagedValues or ListMark_ZeroedValues, given the mark, its corners and its hoops.
template <class Mark, class Add> std::vector<ListDamagedValue> ClmList_Values(const std::vector<Mark>& marks, Add&& add)
{
    std::vector<ListDamagedValue> out;
    for (const ClmListRec& m : marks) {
        add(out, m.ClmName, m, ClmList_ValueFields());
        for (const ClmListCornerRec& c : m.WcSK)
            add(out, m.ClmName, c, ClmListCorner_ValueFields());
        for (const ClmListHoopRec& h : m.WcHP)
            add(out, m.ClmName, h, ClmListHoop_ValueFields());
    }
    return out;
}
template <class Mark> std::vector<ListDamagedValue> ClmList_DamagedValues(const std::vector<Mark>& marks)
{
    return ClmList_Values(marks, [](auto& out, const QString& name, const auto& rec, auto fields) {
        ListMark_DamagedValues(out, name, rec, fields);
    });
}
// The same of the values the calculations count as 0 (ListMark_ZeroedValues).
template <class Mark> std::vector<ListDamagedValue> ClmList_ZeroedValues(const std::vector<Mark>& marks)
{
    ListZeroedMemo memo;
    return ClmList_Values(marks, [&memo](auto& out, const QString& name, const auto& rec, auto fields) {
        ListMark_ZeroedValues(out, name, rec, fields, memo);
    });
}
// The footing lists' marks are named by `nameOf` (their key holds the floor).
template <class Mark, class NameOf>
std::vector<ListDamagedValue> DksList_DamagedValues(const std::vector<Mark>& marks, NameOf&& nameOf)
{
    return List_DamagedValues<DksListRec>(marks, DksList_ValueFields(), nameOf);
}
template <class Mark, class NameOf>
std::vector<ListDamagedValue> CftList_DamagedValues(const std::vector<Mark>& marks, NameOf&& nameOf)
{
    return List_DamagedValues<CftListRec>(marks, CftList_ValueFields(), nameOf);
}

// The stair list's and the openings list's values in such a form, mark by mark in list order.
std::vector<ListDamagedValue> KdnList_DamagedValues(const std::vector<KdnListRec>& marks);
std::vector<ListDamagedValue> DoorList_DamagedValues(const std::vector<DoorMark>& marks);
// How the calculations read an item of the openings list (its table is kDoorItems): a count, a
// bar diameter (one), else a size.
ListValueForm DoorItem_Form(const DoorItem& item);
// The openings list's values counted as 0 of the items `taken` (a reader's members; every item
// where none is given).
std::vector<ListDamagedValue> DoorList_ZeroedValues(const std::vector<DoorMark>& marks,
                                                    std::span<const DoorText> taken = {});

// The note a list window shows when it opens: `list` names the list ("階段リスト"), one line a value
// ("<K1> 段筋本数 1e999"), then those not counted as typed with what they count as
// ("<K3> 段筋本数 3*5000 (3)"); "" for none.
QString ListDamagedValues_Note(const QString& list, const std::vector<ListDamagedValue>& values);

// A list window's opening notes, the empty ones left out, a blank line between two.
QString ListNotes_Join(std::initializer_list<QString> notes);

} // namespace qrt95
