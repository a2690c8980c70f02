#pragma once
// Regions of the floor: the bounding elements round a click, making a region from them or from
// picked edges, and deleting the region under a click.
#include "plan/area/model/area_floor.h"

#include <QString>
#include <optional>
#include <vector>

namespace plan::area {

// The elements a click can be bounded by, in the order they are tested.
struct RegionSources {
    std::vector<LineArc> KyoSen;                          // boundary lines
    const std::vector<AreaRec>* Areas = nullptr;          // edges of the regions already made
    std::vector<std::pair<LineArc, LineArc>> WallSides;   // both side lines of every wall
    std::vector<std::vector<LineArc>> ColumnEdges;        // column outlines, taken as straight lines
};

inline constexpr float kAreaRayLength = 50000;

// The three or four distinct elements met first by rays from the click to the right, up, to the
// left and down (in that order; on equal distances the element tested first wins). None, for the
// message "この位置で領域指定はできません", when a ray meets nothing or fewer than three distinct
// elements are met.
std::optional<std::vector<LineArc>> Area_FromClick(float x, float y, const RegionSources& sources);

// The region kind of an attribute command ("斜版(領域)" gives "斜版"); "" for any other name.
QString AreaKind_ForCommand(const QString& cmdName);

enum class AreaCreateResult {
    Made,         // region appended; the floor's undo copy holds the floor before it
    NoOutline,    // "領域を作図できません。境界線をｸﾘｯｸして下さい。" (no undo copy taken)
    Same,         // "前の領域と重なりました"
    LabelOutside, // "領域を作図できません。境界線をｸﾘｯｸして下さい。"
    Full          // the floor already holds the most regions it can
};

// Builds the outline from the elements (as given for a boundary-variant command, else cut at the
// crossings of neighbours round the point), refuses a region whose label point lies less than 1
// from an earlier region's in x and y, and appends the region. A 水平 region gets the name "0" and
// values 0; other kinds keep them for their attribute steps. A refused region leaves the list as it
// was.
AreaCreateResult Area_Create(AreaFloor& floor, const QString& cmdName, float x, float y,
                             const std::vector<LineArc>& elements);

// Removes the region just made that still waits for its values (a cancel, or sloped-slab levels
// that give no plane); nothing is written.
void Area_RemovePending(AreaFloor& floor);

// Whether the point lies inside the region's outline.
bool Area_Contains(const AreaRec& area, float x, float y);

// Deletes the first region, in number order, whose outline holds the point: takes the undo copy,
// removes it (later regions move down) and writes the floor files. False, changing nothing, when
// the point lies in no region.
bool Area_DeleteClick(AreaFloor& floor, float x, float y);

} // namespace plan::area
