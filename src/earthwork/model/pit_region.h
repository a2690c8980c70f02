#pragma once
// The pit-excavation region of one member: its outline grown by the working width and half the
// slope allowance, cut into the loops outside the work regions it meets, each loop entered as an
// excavation region with its label, depth, colour and offset dimension.
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_loops.h"
#include "earthwork/model/pit_marks.h"
#include "earthwork/model/pit_members.h"
#include "earthwork/model/pit_work.h"

#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <vector>

namespace qrt95 {

// The working values of one member (mm).
struct PitWorkValues {
    float workWidth = 500;
    float depth = 0;
    float slope = 0;       // 0 below 1500, depth × 0.3 below 5000, depth × 0.6 from 5000
    float offset = 0;      // slope / 2 + working width
    float negOffset = 0;   // − offset: outwards
};
PitWorkValues PitWork_Values(float depth, float workWidth = 500);

// The 36 region colours, entries 1 to 36 (entry 0 unused), &HBBGGRR.
std::array<int32_t, 37> PaintCol();

// The colour of a new region of the depth text: that of the first older region of the same depth,
// else the first of the 36 that no older region has, else 0.
int32_t PitRegion_Colour(const std::vector<NGRAreaRec>& older, const QString& depth);

// Everything the region of one member reads and changes; filled by name (what is left out
// starts empty).
struct PitContext {
    EarthworkState& s;
    PitWorkLists& w;
    std::vector<PitMember>& members;
    int16_t SouHoriNaiFlag = 0;    // 1: keep only loops inside an overall excavation, 0: outside all
    QString cmdName{};             // the command running ("ｸﾘｯｸつぼ掘り" shows the failure)
    QString ManualLineOwner{};     // "土間鋤き取り(点指示)": the member becomes "DOMA"
    PitWorkValues values{};        // of the last member built
    const PitMarkHook* marks = nullptr;
    QStringList notes{};           // members that got no region, each named, for the run's report
};

inline constexpr const char* kPitFailTitle = "土工事領域処理　失敗";
QString PitFail_Text();

struct PitRegionMade {
    int regions = 0;     // entered into NGRArea
    QString message;     // the failure message of the click pit, "" when none
};

// The region(s) of member p (1-based).
PitRegionMade Earth_PitRegion_Make(PitContext& c, int p);

// Enters one new region of member p: into WorkArea, and into NGRArea when its depth is above 0.
// False when nothing was entered (too small, or refused: past a list's limit, said in notes).
bool Earth_PitRegion_Draw(PitContext& c, int p, const QString& label, std::span<const LineArc> edges,
                          int32_t colour, float offset, float depth);

// The coded label of a new region numbered k: T5K1独基3-F1 for member №3-01+F1 of kind DOKU.
QString PitRegion_Label(const QString& memberLabel, const QString& kind, int k);

// The ends of a region's offset dimension, as NGRAreaRec keeps them (SnpoXs .. SnpoYe): on the
// region's edge and at the member's face; all zero for none.
struct PitSnpoEnds {
    float Xs = 0, Ys = 0, Xe = 0, Ye = 0;
    bool operator==(const PitSnpoEnds&) const = default;
};

// The offset dimension of region `region`: from its edge to the member's face, or none.
PitSnpoEnds Earth_PitSnpo_Find(const QString& label, float offset, std::span<const LineArc> member,
                               std::span<const LineArc> region);

} // namespace qrt95
