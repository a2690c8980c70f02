#pragma once
// The entries of the beam list's bar cells, from the text typed to the value stored: main-bar
// counts and diameters, stirrup diameters, spacings and types. A refusal says what the cell
// takes; an ignored entry stores nothing and says nothing.
#include "shared/model/formula/rebar_dia.h"
#include "shared/model/jobfiles/beam_list_file.h"

#include <QHash>
#include <QString>
#include <vector>

namespace qrt95 {

struct BemEntry {
    enum class Outcome { Stored, Ignored, Refused };
    Outcome outcome = Outcome::Ignored;
    QString stored;     // the field's new text
    QString proposal;   // the cell's proposal ("22+19" for a stored "22D19")
    QString message;    // Refused: what the cell takes

    bool isStored() const { return outcome == Outcome::Stored; }
    bool isRefused() const { return outcome == Outcome::Refused; }
};

// The diameters each kind of cell takes.
inline const QString kBemMainBarDiameters = kListBarDiameters;   // to D41
inline const QString kBemStirrupDiameters = QStringLiteral("101316192225293235");       // to D35

// Main-bar count: 1 to 127, or two counts of 1 to 49 joined by "+" (3+2), in normal form
// (03 gives 3). A negative count is refused, never stored without its sign.
BemEntry BemMainHon_Parse(const QString& entry);
// Main-bar diameter: one listed diameter of two characters (22), or two joined by "+" (22+19),
// stored joined by "D" (22D19). `count` is the stored count of the same position: a single
// diameter needs a single count, a mixed one a mixed count (an empty count takes either); a
// mismatch is refused and the stored diameter stays. Nothing for a value of 0 or less.
BemEntry BemMainKei_Parse(const QString& entry, const QString& count);
// Stirrup diameter: one listed diameter (13) or a neighbouring pair (10+13), as typed. Nothing
// for a value of 9 or less.
BemEntry BemStrpKei_Parse(const QString& entry);
// Stirrup spacing: 25 to 300, as typed. Nothing for a value of 0 or less.
BemEntry BemStrpKan_Parse(const QString& entry);

// Whether the parsers above refuse a stored value, kept by the value: the marks of a list
// repeat their values.
class BemRefusals {
public:
    bool count(const QString& v) { return known(counts_, v, [&] { return BemMainHon_Parse(v); }); }
    bool dia(const QString& v, const QString& count)
    {
        return known(dias_, std::pair{v, count}, [&] { return BemMainKei_Parse(v, count); });
    }
    bool stirrupDia(const QString& v) { return known(stirrupDias_, v, [&] { return BemStrpKei_Parse(v); }); }
    bool spacing(const QString& v) { return known(spacings_, v, [&] { return BemStrpKan_Parse(v); }); }

private:
    template <class Key, class Parse>
    static bool known(QHash<Key, bool>& kept, const Key& key, Parse&& parse)
    {
        if (const auto it = kept.constFind(key); it != kept.cend())
            return *it;
        const bool refused = parse().isRefused();
        kept.insert(key, refused);
        return refused;
    }
    QHash<QString, bool> counts_, stirrupDias_, spacings_;
    QHash<std::pair<QString, QString>, bool> dias_;
};
// The first of a mark's stored bar values the parsers above refuse, as its field's name and the
// value ("主筋径 22D19": a mixed diameter with a single count); "" when none. A value counted as
// 0 (a form no entry writes) is not refused. The beam calculation stops at a beam of such a
// mark; the list window names it when it opens.
QString BemMark_RefusedField(const BeamMarkRecord& m, BemRefusals& refuses);
QString BemMark_RefusedField(const BeamMarkRecord& m);
// The note the list window shows when it opens of the marks holding such a value, one line a
// mark ("<G1> 主筋径 22D19"), of the marks the beam calculation takes (no foundation beam's:
// BeamName_IsFoundation); "" for none.
QString BemList_RefusedNote(const std::vector<BeamMarkRecord>& marks);

// The stirrup kinds of the picker that take a leg count, by their item names.
enum class BemStrpKind { Ordinary, Urbo, SpiralOrdinaryTie, SpiralUrboTie };
// The kind of an item name ("普通ｽﾀﾗｯﾌﾟ", "Urboｽﾀﾗｯﾌﾟ", "Sprl普中", "SprlUr中"); false for another.
bool BemStrpKind_FromItem(const QString& itemName, BemStrpKind& kind);
// Stirrup type: the leg count (1 to 10; 3 to 10 for the spiral kinds with ties) followed by the
// kind's word (4Urbｽﾀﾗｯﾌﾟ; the count alone for the ordinary kind). An empty entry takes the
// proposed count.
BemEntry BemStrpType_Parse(const QString& entry, const QString& proposedLegs, BemStrpKind kind);
// The stirrup-type fields of a section type's clicked position ("全断" M: all three); none
// where the type shows no section.
std::vector<BemText> BemStrpType_Fields(const QString& danmenType, BemPos pos);

// The families of bar fields that a first entry fills.
enum class BemBarFamily { MainCount, MainDiameter, StirrupDiameter, StirrupSpacing };
// Every empty field of the family at the positions the section type uses (main bars top and
// bottom) takes the value; true when one did.
bool Positions_FillEmpty(BeamMarkRecord& m, BemBarFamily family, const QString& value);

// The entry a commit takes: the proposal when nothing was typed.
inline QString BemEntry_Recall(const QString& entry, const QString& proposal)
{
    return entry.isEmpty() && !proposal.isEmpty() ? proposal : entry;
}

} // namespace qrt95
