#pragma once
// Mouse rules of the column list, window-free: the card hit on the index page, the data copy
// between marks (on one floor and across floors), the wall-column layout drag, and on the
// wall-column sheet the place of the hoop-shape picker and the label band.
#include "lists/column/clm_list_model.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace lists {

// A point value as the list file keeps it (a single in its written form), so that what the
// window stores reads back unchanged.
float ClmList_Single(float v);

// ---- index page ----

// The mark whose card the point hits on the page: the first slot in page order whose figure
// point lies less than CardW / 2 away; 0 when none or when that slot holds no mark.
int ClmCard_HitAt(const ClmListModel& m, int page, float x, float y);

// Kind of a mark for the data copy: "W" a wall column, "C" an ordinary one, "" other names.
QString ClmCopy_Kind(const QString& name);

// Copy on one floor from mark s into mark t: the section strings; the corner-group values and
// the hoop-segment values up to t's own counts, its hoop shapes emptied and its label places
// reset; then the clean-up of t's kind.
void ClmCopy_SameFloor(ClmListModel& m, int s, int t);
// A copy across floors: the source held in a buffer, given to the target after the other
// floor has been opened (the target takes the source's counts and hoop shapes, keeps its label
// places and corner-group positions), then the clean-up of the target's kind.
ClmCopyBuf ClmCopy_Take(const ClmListMark& s);
void ClmCopy_Give(const ClmCopyBuf& buf, ClmListMark& t);
// An ordinary column keeps one empty hoop segment and no corner groups; a wall column no
// ordinary-column entries.
void ClmCopy_KindCleanUp(ClmListMark& t);

// Wall-column layout: the wall column of the page whose placed outline holds the point (0 none).
int ClmLayout_PickAt(const ClmListModel& m, int page, float x, float y);
// The picked column's outline and parts follow the pointer: its reference point at (x, y).
void ClmLayout_MoveTo(ClmListModel& m, int k, float x, float y);
// Dropped at (x, y): moved there, and the offset from its card kept with the mark.
void ClmLayout_Place(ClmListModel& m, int k, float x, float y);

// ---- wall-column detail sheet ----

// The picker's left and top in the sheet corner diagonally away from the click, judged against
// the figure origin (ox, oy); none for a click level with the origin (the picker stays).
// Scale area left, top, width, height of the sheet; w and h the picker's size.
std::optional<qrt95::PlanPoint> WcPicker_Place(float x, float y, float ox, float oy, float left, float top,
                                               float width, float height, float w, float h);

// The rubber band of the label placement at (x, y): the leader from the anchor (px, py) and
// the four sides of the label block w × h centred on the point.
std::vector<qrt95::LineArc> WcLabel_Band(float px, float py, float x, float y, float w, float h);

} // namespace lists
