#pragma once
// The earthwork plan of the floor shown: the foundation members of the floors up to it shaded by
// floor and labelled with their depths, the auxiliary points and lines, the site lines, the
// overall-excavation, buried-structure, excavation and fill regions. Drawn on a sheet (the
// canvas, or a page); what the window shows besides (menus, the current-GL label, the paint
// button) comes back in the result.
#include "earthwork/earth_sheet.h"
#include "earthwork/model/earth_structure.h"
#include "earthwork/model/earthwork_state.h"
#include "platform/core/palette.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace qrt95 {

inline const QString kCmdMysetuGaiheki = QStringLiteral("埋設躯体外壁ライン");
inline const QString kCmdDomaSukiArea = QStringLiteral("土間鋤き取り(領域)");
inline const QString kCmdDomaSukiPoint = QStringLiteral("土間鋤き取り(点指示)");

inline constexpr int32_t kEarthLabelWhite = vb::palette::kWhite;
inline constexpr int32_t kEarthLabelMagenta = vb::palette::kMagenta;

// What the drawing reads of the window beside the structure and the earthwork.
struct EarthPlanCommand {
    QString name;                                          // the active command, "" none
    const std::vector<LineArc>* mysetuCandidates = nullptr;   // the buried-structure command's candidate lines
    std::function<void(EarthDrawSheet&)> domaAreas;            // the stripping commands' slab-on-grade areas
};

// What the drawing worked out.
struct EarthPlanDrawn {
    int32_t textColour = kEarthLabelWhite;   // the member and region labels' colour
    std::vector<int16_t> NGRVisible;          // per excavation region: 1 taken as in view
    std::vector<int16_t> NGRZuNb;             // per excavation region: its drawing number, 0 none
    bool regions = false;                     // the floor has excavation regions
    bool overall = false;                     // the floor has overall-excavation regions
    QString genjyoGLCaption;                  // "現GLは、設計GLと同じ" …
};

// The plan on the sheet (the frame and the grid are the window's). Sets the floors' levels
// (plan.KaiFukasa), each member's DepthText and MemberAnchor, and places the labels of the ground
// beams and isolated footings once a load.
EarthPlanDrawn Earth_Plan_Draw(EarthDrawSheet& sheet, EarthPlan& plan, const EarthworkState& state,
                               const EarthPlanCommand& command = {});

// The canvas the buried-structure walls are traced on (the frame and the grid are the window's):
// each overall excavation's edges in blue with five outlines offset by 100 to 500 in dark blue
// and its depth as entered in yellow at its label point.
void Earth_MysetuTrace_Draw(EarthDrawSheet& sheet, const EarthworkState& state);

// The outline offset by the distance (positive inwards); none where it cannot be offset (an arc
// offset by its whole radius or more, no edges, more than 256).
std::vector<LineArc> Earth_Outline_Offset(const std::vector<LineArc>& edges, float distance);
// Whether the canvas shows an edge of an offset outline: none of x1, y1, x2, y2 is exactly 0.
bool Earth_OffsetEdge_Shown(const LineArc& e);

// "現GLは、設計GLと同じ" for 0, else "現GLは、設計GL" and the value (a blank before a positive one).
QString Earth_GenjyoGL_Caption(double gl);

// The question on a basement floor ("土工事処理　推奨").
inline const QString kEarthUsualFloorTitle = QStringLiteral("土工事処理　推奨");
QString Earth_UsualFloor_Text(const QString& floorName);

} // namespace qrt95
