/*
 * Commits one entry to a beam mark. BemCell_Commit sends the stirrup kind ids to
 * BemStrpType_Commit, the fields of the bar table to barCommit and the other field numbers to
 * sizeCommit. Each path has a parser of the model judge the text, then writes the record and
 * whatever other fields follow from the value. A refused entry leaves the mark as it was and
 * carries the parser's message back. The proposals in `def` and the leg count in `strp` are the
 * caller's state and change along with the commits.
 */
#include "lists/beam/bem_list_entry.h"

#include "shared/model/beamlist/bem_entry.h"
#include "shared/model/beamlist/bem_entry_items.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/number_reading.h"

namespace lists {

namespace {

using qrt95::BeamMarkRecord;
using qrt95::BemEntry;
using qrt95::BemText;
using R = BeamMarkRecord;

ListCommitResult accepted()
{
    ListCommitResult r;
    r.kind = ListCommitKind::Accepted;
    return r;
}
// `focus` is passed as true only for a refused stirrup diameter.
ListCommitResult refusedWith(const BemEntry& e, bool focus = false)
{
    ListCommitResult r;
    r.kind = ListCommitKind::Refused;
    r.promptText = e.message;
    r.focusEntry = focus;
    return r;
}

// A value stored in the field and remembered as the cell's proposal; a refusal keeps both.
bool take(const BemEntry& e, BeamMarkRecord& m, BemText field, BemProposals& def)
{
    if (!e.isStored())
        return false;
    // The parser gives two texts, one for the record and one to offer next time, so the proposal
    // may differ from what the mark holds.
    m.*field = e.stored;
    def[field] = e.proposal;
    return true;
}

// The bar items: their position's count and diameter (or stirrup diameter and spacing); the
// cell is the one whose field is `first` (counts, stirrup diameters) or `second`.
struct BarItem {
    // Two items share each pair of fields, because a diameter is parsed against the count beside
    // it; `kind` tells which of the two the cell edits.
    enum Kind { Hon, Kei, StrpKei, StrpKan } kind;
    BemText first, second;
    BemText own() const { return kind == Hon || kind == StrpKei ? first : second; }
};
// A field has to be the own() of an entry here to be treated as a bar cell. Without one,
// BemCell_Commit hands it to sizeCommit, which has no branch for it and returns an empty result.
const BarItem kBarItems[] = {
    {BarItem::Hon, &R::UpLhon, &R::UpLkei},     {BarItem::Kei, &R::UpLhon, &R::UpLkei},
    {BarItem::Hon, &R::UpMhon, &R::UpMkei},     {BarItem::Kei, &R::UpMhon, &R::UpMkei},
    {BarItem::Hon, &R::UpRhon, &R::UpRkei},     {BarItem::Kei, &R::UpRhon, &R::UpRkei},
    {BarItem::Hon, &R::DnLhon, &R::DnLkei},     {BarItem::Kei, &R::DnLhon, &R::DnLkei},
    {BarItem::Hon, &R::DnMhon, &R::DnMkei},     {BarItem::Kei, &R::DnMhon, &R::DnMkei},
    {BarItem::Hon, &R::DnRhon, &R::DnRkei},     {BarItem::Kei, &R::DnRhon, &R::DnRkei},
    {BarItem::StrpKei, &R::LstrpKei, &R::LstrpKan}, {BarItem::StrpKan, &R::LstrpKei, &R::LstrpKan},
    {BarItem::StrpKei, &R::MstrpKei, &R::MstrpKan}, {BarItem::StrpKan, &R::MstrpKei, &R::MstrpKan},
    {BarItem::StrpKei, &R::RstrpKei, &R::RstrpKan}, {BarItem::StrpKan, &R::RstrpKei, &R::RstrpKan},
};

// Each bar commit: the proposal recalled, the entry parsed and stored; a refusal of a main-bar
// entry empties it. The field as the commit left it is returned in `v`.
ListCommitResult BemMainHon_Commit(const BarItem& b, QString& entry, BeamMarkRecord& m, BemProposals& def)
{
    // The recalled text replaces the caller's entry, so the caller sees what was parsed and not
    // only what was typed.
    entry = qrt95::BemEntry_Recall(entry, def[b.first]);
    const BemEntry e = qrt95::BemMainHon_Parse(entry);
    if (e.isRefused()) {
        // With the entry emptied, a plain Enter afterwards goes through the recall again instead
        // of repeating the refused text.
        entry.clear();
        return refusedWith(e);
    }
    take(e, m, b.first, def);
    return accepted();
}
ListCommitResult BemMainKei_Commit(const BarItem& b, QString& entry, BeamMarkRecord& m, BemProposals& def)
{
    entry = qrt95::BemEntry_Recall(entry, def[b.second]);
    // The parser is given the position's count as the mark holds it now, so a new count has to be
    // committed before the diameter that goes with it.
    const BemEntry e = qrt95::BemMainKei_Parse(entry, m.*b.first);
    if (e.isRefused()) {
        entry.clear();   // the stored diameter stays
        return refusedWith(e);
    }
    take(e, m, b.second, def);
    return accepted();
}
ListCommitResult BemStrpKei_Commit(const BarItem& b, QString& entry, BeamMarkRecord& m, BemProposals& def)
{
    entry = qrt95::BemEntry_Recall(entry, def[b.first]);
    const BemEntry e = qrt95::BemStrpKei_Parse(entry);
    // Unlike the main bars, a refused stirrup diameter stays in the entry and the result asks for
    // the focus.
    if (e.isRefused())
        return refusedWith(e, true);
    take(e, m, b.first, def);
    return accepted();
}
ListCommitResult BemStrpKan_Commit(const BarItem& b, QString& entry, BeamMarkRecord& m, BemProposals& def)
{
    entry = qrt95::BemEntry_Recall(entry, def[b.second]);
    const BemEntry e = qrt95::BemStrpKan_Parse(entry);
    if (e.isRefused())
        return refusedWith(e);
    take(e, m, b.second, def);
    return accepted();
}

ListCommitResult barCommit(const BarItem& b, QString& entry, BeamMarkRecord& m, BemProposals& def)
{
    using F = qrt95::BemBarFamily;
    // `own` and `family` start with the values for a main-bar count, and each other kind changes
    // only what differs. A stirrup diameter keeps `own` at the first field, since that is where
    // its pair holds it.
    ListCommitResult r;
    F family = F::MainCount;
    BemText own = b.first;
    switch (b.kind) {
    case BarItem::Hon: r = BemMainHon_Commit(b, entry, m, def); break;
    case BarItem::Kei: r = BemMainKei_Commit(b, entry, m, def), family = F::MainDiameter, own = b.second; break;
    case BarItem::StrpKei: r = BemStrpKei_Commit(b, entry, m, def), family = F::StirrupDiameter; break;
    case BarItem::StrpKan: r = BemStrpKan_Commit(b, entry, m, def), family = F::StirrupSpacing, own = b.second; break;
    }
    // A refusal must leave before the fill below, otherwise the old value would be spread to other
    // positions.
    if (r.kind == ListCommitKind::Refused)
        return r;
    // Reads the field after the commit, so the other positions get the parsed text, not the typed
    // one. Committing UpMkei, for example, passes the main-diameter family and the new UpMkei.
    qrt95::Positions_FillEmpty(m, family, m.*own);
    return r;
}

// The stirrup type of the picked position: the leg count and the kind's word.
ListCommitResult BemStrpType_Commit(qrt95::BemStrpKind kind, QString& entry, BeamMarkRecord& m, BemStrpChoice& strp)
{
    const BemEntry e = qrt95::BemStrpType_Parse(entry, strp.legs, kind);
    // The offered leg count serves a single commit: it is cleared after the parse whether the
    // entry is refused or not.
    strp.legs.clear();
    if (e.isRefused())
        return refusedWith(e);
    // One pick can stand for several fields, depending on the section type and the position. Each
    // gets the same text, and no proposal is remembered for it.
    for (BemText f : qrt95::BemStrpType_Fields(m.DanmenType, strp.pos))
        m.*f = e.stored;
    return accepted();
}

// The other items: the parser and the field it stores (the end heights also when the sheet calls
// them 元端 and 先端).
using Parse = BemEntry (*)(const QString&, const QString&);
struct ItemField {
    BemText field;
    Parse parse;
};
// Items whose parser needs just the entry and the cell's proposal. A parser that looks at another
// field of the mark, or an item with more to follow up than the middle height has, gets its own
// branch in sizeCommit.
const ItemField kItems[] = {
    {&R::Mheigt, qrt95::BemHeight_Parse},          {&R::Lheigt, qrt95::BemHeight_Parse},
    {&R::Rheigt, qrt95::BemHeight_Parse},          {&R::GLCL, qrt95::BemGLCL_Parse},
    {&R::RkStrpKei, qrt95::BemJointStrpKei_Parse}, {&R::RkStrpKan, qrt95::BemJointStrpKan_Parse},
    {&R::RkStrpAnkL, qrt95::BemJointAnkL_Parse},   {&R::BodyKei, qrt95::BemWebKei_Parse},
    {&R::HBtomeKan, qrt95::BemTieKan_Parse},       {&R::StCon, qrt95::BemStCon_Parse},
    {&R::Guri, qrt95::BemGuri_Parse},
};

// Fields are told apart by comparing member pointers. The special items come first, and the table
// handles the rest.
ListCommitResult sizeCommit(BemText item, QString& entry, BeamMarkRecord& m, BemProposals& def)
{
    const QString zero = QStringLiteral("0");
    auto is = [&](BemText field) { return item == field; };
    auto finish = [&](const BemEntry& e, BemText field) {
        if (!take(e, m, field, def))
            return refusedWith(e);
        return accepted();
    };
    if (is(&R::Lhanti) || is(&R::Rhanti)) {
        const bool left = is(&R::Lhanti);
        const BemText field = left ? &R::Lhanti : &R::Rhanti;
        const BemEntry e = qrt95::BemHaunch_Parse(entry, def[field]);
        // An end without haunch is as wide as the beam: Lhanti "0" with a plan width of "400" sets
        // Lwide to "400". Another haunch length leaves the width alone.
        if (e.isStored() && e.stored == zero)
            m.*(left ? &R::Lwide : &R::Rwide) = m.PlanWidth;
        return finish(e, field);
    }
    if (is(&R::Lwide) || is(&R::Rwide)) {
        const BemText field = is(&R::Lwide) ? &R::Lwide : &R::Rwide;
        return finish(qrt95::BemWidth_Parse(entry, def[field], m.PlanWidth), field);
    }
    if (is(&R::RkSkHon)) {
        const BemEntry e = qrt95::BemJointCount_Parse(entry, def[&R::RkSkHon]);
        if (!e.isStored())
            return refusedWith(e);
        // No joint bars means no joint stirrups either, so all five fields become "0". The
        // proposal isn't touched here, so the cell goes on offering its earlier count.
        if (e.stored == zero) {
            m.RkSkHon = m.RkSkKei = m.RkStrpKei = m.RkStrpKan = m.RkStrpAnkL = zero;
            return accepted();
        }
        // Zeros left by an earlier count of 0 are emptied, so these cells count as still to be
        // entered; other values stay.
        for (BemText f : {&R::RkSkKei, &R::RkStrpKei, &R::RkStrpKan, &R::RkStrpAnkL})
            if (m.*f == zero)
                (m.*f).clear();
        take(e, m, &R::RkSkHon, def);
        // A mixed count needs a diameter in "+" form and a single count one without. When the two
        // disagree the diameter is dropped: a plain "19" doesn't survive a change to a mixed
        // count. This reads RkSkHon, so it has to follow the take.
        if ((qrt95::MixedCount_Join(m.RkSkHon) >= 0) != m.RkSkKei.contains(QLatin1Char('+')))
            m.RkSkKei.clear();
        return accepted();
    }
    if (is(&R::RkSkKei))
        return finish(qrt95::BemJointKei_Parse(entry, def[&R::RkSkKei], m.RkSkHon), &R::RkSkKei);
    if (is(&R::BodyHon)) {
        // Copied before take overwrites it. With "4" remembered and "0" entered, the proposal goes
        // back to "4" while the mark keeps the zero count.
        const QString lastCount = def[&R::BodyHon];
        const BemEntry e = qrt95::BemWebCount_Parse(entry, lastCount);
        if (!take(e, m, &R::BodyHon, def))
            return refusedWith(e);
        if (qrt95::ListField_Count(m.BodyHon) == 0) {   // no web bars and no tie bars; the cell keeps offering its last count
            m.BodyKei = m.HBtomeKei = m.HBtomeKan = zero;
            def[&R::BodyHon] = lastCount;
            def[&R::BodyKei] = zero;
        } else if (qrt95::ListField_Number(m.BodyKei) == 0) {
            // A diameter of 0 can't stand beside a real count, so it is emptied and has to be
            // entered anew.
            m.BodyKei.clear();
        }
        return accepted();
    }
    if (is(&R::HBtomeKei)) {
        const BemEntry e = qrt95::BemTieKei_Parse(entry, def[&R::HBtomeKei]);
        // Without a tie bar diameter there is no spacing to enter, so it becomes "0" too.
        if (e.isStored() && e.stored == zero)
            m.HBtomeKan = zero;
        return finish(e, &R::HBtomeKei);
    }
    for (const ItemField& i : kItems)
        if (is(i.field)) {
            const BemEntry e = i.parse(entry, def[i.field]);
            if (!take(e, m, i.field, def))
                return refusedWith(e);
            if (i.field == &R::Mheigt) {   // an end without haunch follows the middle
                // With Lhanti 0, a middle height of "700" also makes Lheigt "700"; an end that has
                // a haunch keeps its own height.
                if (qrt95::ListField_Number(m.Lhanti) == 0)
                    m.Lheigt = m.Mheigt;
                if (qrt95::ListField_Number(m.Rhanti) == 0)
                    m.Rheigt = m.Mheigt;
            }
            return accepted();
        }
    return {};
}

} // namespace

QString BemStrpKind_Item(int choice)
{
    switch (choice) {
    case 1: return QStringLiteral("普通ｽﾀﾗｯﾌﾟ");
    case 2: return QStringLiteral("Urboｽﾀﾗｯﾌﾟ");
    case 4: return QStringLiteral("Sprl普中");
    case 5: return QStringLiteral("SprlUr中");
    default: return QString();
    }
}

// Takes the same choices as BemStrpKind_Item, and the ids must match the first switch of
// BemCell_Commit. Choice 4 is "Sprl普中" there, kBemSprlOrdinaryId here and SpiralOrdinaryTie when
// committed.
int BemStrpKind_Id(int choice)
{
    switch (choice) {
    case 1: return kBemStrpOrdinaryId;
    case 2: return kBemStrpUrboId;
    case 4: return kBemSprlOrdinaryId;
    case 5: return kBemSprlUrboId;
    default: return 0;
    }
}

ListCommitResult BemCell_Commit(int id, QString& entry, BeamMarkRecord& m, BemProposals& def, BemStrpChoice& strp)
{
    using K = qrt95::BemStrpKind;
    // The kind ids are numbered after the last field, so they have to be handled before the range
    // test below turns them away.
    switch (id) {
    case kBemStrpOrdinaryId: return BemStrpType_Commit(K::Ordinary, entry, m, strp);
    case kBemStrpUrboId: return BemStrpType_Commit(K::Urbo, entry, m, strp);
    case kBemSprlOrdinaryId: return BemStrpType_Commit(K::SpiralOrdinaryTie, entry, m, strp);
    case kBemSprlUrboId: return BemStrpType_Commit(K::SpiralUrboTie, entry, m, strp);
    default: break;
    }
    if (id < 1 || id > kBemFieldCount)
        return {};
    const BemText field = BemField_Text(id);
    // own() matches one item at most: a count and its diameter share the pair but not the own
    // field.
    for (const BarItem& b : kBarItems)
        if (b.own() == field)
            return barCommit(b, entry, m, def);
    return sizeCommit(field, entry, m, def);
}

} // namespace lists
