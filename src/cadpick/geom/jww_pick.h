#pragma once
// What a click on the view finds: the editable entities of each kind under the pick point, and
// the point it snaps to (a grid point, a crossing, an end point). The pick radius is 50 surface
// units; index lists hold positions from 1 in list order, at most `maximum` of them (0: all).
#include "cadpick/doc/jww_document.h"

#include <vector>

namespace cadpick {

using JwwIndexList = std::vector<int32_t>;

// 50 surface units in drawing units.
double Pick_Radius(const JwwView& view);
// Drawn and open to change: its group and layer both of state 2 or more.
bool Pick_Editable(const JwwHeader& header, const JwwEntityBase& e);

JwwIndexList Pick_Sen(const JwwView& view, const JwwHeader& header, const JwwDataSet& data, double x, double y, int maximum);
JwwIndexList Pick_Enko(const JwwView& view, const JwwHeader& header, const JwwDataSet& data, double x, double y, int maximum);
JwwIndexList Pick_Ten(const JwwView& view, const JwwHeader& header, const JwwDataSet& data, double x, double y, int maximum);
JwwIndexList Pick_Moji(const JwwHeader& header, const JwwDataSet& data, double x, double y, int maximum);
// A dimension stands once for its line or text, and again for each auxiliary line hit.
JwwIndexList Pick_Sunpou(const JwwView& view, const JwwHeader& header, const JwwDataSet& data, double x, double y,
                         int maximum);
// Whether the point lies at most a character height above the text's baseline, beside it.
bool Moji_HitTest(const CDataMoji& text, double x, double y);

// Button 2 snaps to a grid point, else a crossing, else an end point (valid 0 when none); any
// other button gives the point itself, valid 1. x and y are surface units.
JwwPickPoint GetPoint_Snap(const JwwView& view, const JwwDocument& doc, int16_t button, float x, float y);
JwwPickPoint GetPoint_Grid(const JwwView& view, const JwwDocument& doc, double x, double y);
// The crossing of the two lines, the two arcs, or the line and the arc under the point; only
// crossings that lie on both entities count.
JwwPickPoint GetPoint_Cross(const JwwView& view, const JwwDocument& doc, double x, double y);
JwwPickPoint GetPoint_End(const JwwView& view, const JwwDocument& doc, double x, double y);

struct JwwPickLists {
    JwwIndexList lines, arcs, points, texts, solids, dimensions, blockInserts;
};
JwwPickLists PickList_Clear();

}  // namespace cadpick
