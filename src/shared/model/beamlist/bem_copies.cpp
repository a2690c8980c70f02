/*
 * Copies entered values from one beam mark to another through tables of member pointers, so a
 * field takes part by being listed. BemMark_DataCopy works from a mark at hand, while the
 * previous-floor functions keep a reduced copy of a floor's marks, look a name up in it and write
 * its values into a mark. Both ways end with BemUnusedFields_Clear, which must come last because
 * the target has just taken over the section type.
 */
#include "shared/model/beamlist/bem_copies.h"

#include "shared/model/beamlist/bem_sections.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"

namespace qrt95 {

namespace {

using R = BeamMarkRecord;

// The values of lines 1 to 3 that the previous-floor copy keeps, but the name.
const std::array<BemText, 37> kPrevFloorValues{
    &R::DanmenType, &R::UpLhon,    &R::UpMhon,    &R::UpRhon,    &R::UpLkei,    &R::UpMkei,    &R::UpRkei,
    &R::DnLhon,     &R::DnMhon,    &R::DnRhon,    &R::DnLkei,    &R::DnMkei,    &R::DnRkei,    &R::LstrpType,
    &R::MstrpType,  &R::RstrpType, &R::LstrpKei,  &R::MstrpKei,  &R::RstrpKei,  &R::LstrpKan,  &R::MstrpKan,
    &R::RstrpKan,   &R::BodyHon,   &R::BodyKei,   &R::HBtomeKei, &R::HBtomeKan, &R::GLCL,      &R::Lhanti,
    &R::Rhanti,     &R::Lwide,     &R::Mwide,     &R::Rwide,     &R::Lheigt,    &R::Mheigt,    &R::Rheigt,
    &R::StCon,      &R::Guri};

// The slab-joint values, which the data copy carries and the previous-floor copy does not.
const std::array<BemText, 5> kJointValues{&R::RkSkHon, &R::RkSkKei, &R::RkStrpKei, &R::RkStrpKan, &R::RkStrpAnkL};

bool isWidth(BemText f) { return f == &R::Lwide || f == &R::Mwide || f == &R::Rwide; }

} // namespace

void BemMark_DataCopy(const BeamMarkRecord& source, BeamMarkRecord& target)
{
    for (BemText f : kPrevFloorValues)
        if (!isWidth(f))
            target.*f = source.*f;
    for (BemText f : kJointValues)
        target.*f = source.*f;
    // The ends keep their difference from the middle: source widths 40, 30, 35 and a target middle
    // of 50 give ends of 60 and 55.
    const float sm = float(ListField_Number(source.Mwide)), tm = float(ListField_Number(target.Mwide));
    if (sm != tm) {
        const float left = float(ListField_Number(source.Lwide)) - sm, right = float(ListField_Number(source.Rwide)) - sm;
        target.Lwide = PlainText(tm + left);
        target.Rwide = PlainText(tm + right);
    } else {
        target.Lwide = source.Lwide;
        target.Mwide = source.Mwide;
        target.Rwide = source.Rwide;
    }
    BemUnusedFields_Clear(target);
}

void BemPrevFloor_Refresh(BemPrevFloorCopy& copy, const std::vector<BeamMarkRecord>& saved)
{
    // Emptied before reading, so saved must not be the copy's own list.
    copy.marks.clear();
    for (const BeamMarkRecord& s : saved) {
        BeamMarkRecord kept;
        kept.MarkName = s.MarkName;
        for (BemText f : kPrevFloorValues)
            kept.*f = s.*f;
        copy.marks.push_back(kept);
    }
}

// With duplicate names the first one wins. The result is 1-based, so subtract 1 before indexing
// marks.
int BemPrevFloor_Find(const BemPrevFloorCopy& copy, const QString& markName)
{
    for (size_t i = 0; i < copy.marks.size(); ++i)
        if (copy.marks[i].MarkName == markName)
            return int(i) + 1;
    return 0;
}

void BemPrevFloor_CopyInto(const BeamMarkRecord& prev, BeamMarkRecord& m)
{
    // The end widths come over unadjusted here, unlike in the data copy.
    for (BemText f : kPrevFloorValues)
        if (f != &R::Mwide)
            m.*f = prev.*f;
    BemUnusedFields_Clear(m);
}

} // namespace qrt95
