/*
 * Packs the joint deductions collected for one floor into its output: ground-beam rows, beam rows
 * and beam-wall pairs. All three lists are held to the same limit before the first is added, so a
 * list that is too long leaves the output untouched.
 */
#include "calc/slabcalc/slab_joint_output.h"

#include "calc/slabcalc/slab_calculation.h"
#include "shared/model/sheets/sheet_kinds.h"

using namespace qrt95;

namespace calc {

namespace {

// The foundation calculation writes its ground-beam sheets on floor indexes 1 to 5.
constexpr int16_t kGroundBeamFloors = 5;

CalcFailure tooMany(int16_t floor, const QString& what)
{
    return CalcFailure{SlabCalc_Title(),
                       QStringLiteral("%1階の%2が%3を超えるため、書き込めません。")
                           .arg(KaiName_At(floor), what)
                           .arg(kSlabJointsMax),
                       QString(), QString()};
}

} // namespace

// A row is added once per unit of its count, so a count of 3 adds up through three calls and a
// count of 0 adds nothing. On false, merged holds only the rows taken so far.
bool SlabJoints_Merge(const QVector<DeductionLine>& rows, QVector<DeductionLine>& merged)
{
    merged.clear();
    for (const DeductionLine& r : rows)
        for (int16_t k = 0; k < r.count; ++k)
            if (!DeductionLines_Add(merged, r.name, r.formula, kSlabJointsMax))
                return false;
    return true;
}

std::optional<CalcFailure> SlabJoint_Output(int16_t floor, const SlabFloorJoints& joints, CalcFloorOutput& out)
{
    const int16_t nn = int16_t(floor - 1);
    QVector<DeductionLine> ground, beams;
    if (!SlabJoints_Merge(joints.KbemJointRows, ground))
        return tooMany(floor, QStringLiteral("地中梁のスラブ取継差引"));
    if (!SlabJoints_Merge(joints.BeamJointRows, beams))
        return tooMany(floor, QStringLiteral("梁のスラブ取継差引"));
    if (joints.BemWallPairs.size() > kSlabJointsMax)
        return tooMany(floor, QStringLiteral("梁部埋壁差引"));

    // The ground rows were merged and checked on higher floors too; only the writing stops after
    // floor 5.
    if (floor <= kGroundBeamFloors)
        if (auto f = CalcOutput_AddWorkingCopy(out, KBEM, nn, DeductionLines_Rows(ground), SlabCalc_Title(),
                                               QStringLiteral("地中梁")))
            return f;
    const QVector<SheetRow> beamRows = DeductionLines_Rows(beams);
    // Appended before the beam working copy is tried, so it stays in the output if that step
    // fails.
    out.deductions.append(DeductionFileRec{DeductionFile::BeamMSlb, nn, beamRows});
    if (auto f = CalcOutput_AddWorkingCopy(out, BEAM, nn, beamRows, SlabCalc_Title(), QStringLiteral("梁")))
        return f;
    out.beamWallPairs.append(BemWallPairFileRec{floor, joints.BemWallPairs});
    return std::nullopt;
}

} // namespace calc
