#pragma once
// Stripping (鋤取り) under the slabs on grade whose build-up underside lies below the current
// ground, and the fill regions (盛土) of those whose underside lies above it, without the window:
// the fill regions rebuilt from the slabs, the tests of a stripping click, the region traced round
// a click on the slab's and the touching regions' edges, the region of a figure drawn by hand on
// guides round a slab, the stripping outline of a new region, and the slabs in view.
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_marks.h"
#include "earthwork/model/pit_point.h"
#include "earthwork/model/pit_work.h"
#include "shared/model/regions/earth_areas.h"

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace qrt95 {

inline const QString kStripRefusedTitle = QStringLiteral("鋤き取り　不可");
inline const QString kStripErrorTitle = QStringLiteral("鋤取処理　エラー");
inline const QString kStripTraceTitle = QStringLiteral("領域作成失敗");
// The refusal of the stripping commands before any excavation region exists.
QString Strip_NoRegion_Text();
QString Strip_TraceFailed_Text();

// The slab's level difference (mm, negative where its underside lies below the current ground).
double EarthSlab_Level(const EarthSlab& a);
// A number as a plain text without sign, at most 10 characters (−350 gives 350).
QString Strip_NumberText(double v);

// `FillRegions_Rebuild`: one fill region per slab whose underside lies above the current ground,
// in the slabs' order: label "№" slab number "-01+" name, thickness the level difference, the
// slab's outline.
std::vector<MoridoAreaRec> FillRegions_Rebuild(const std::vector<EarthSlab>& slabs);
// Fill regions built from the slabs as they are now: true when the list changed. Slabs that could
// not be collected (none) keep the regions there are.
bool Earth_FillRegions_Update(EarthworkState& s, const std::vector<EarthSlab>& slabs);

// The slab (1-based) a stripping click takes, or why it takes none: inside an excavation region,
// inside a fill region (the region command only), on no slab, on a slab with nothing to strip.
struct StripPick {
    int area = 0;
    QString message;
    bool ok() const { return area > 0; }
};
StripPick Strip_Point_Test(const EarthworkState& s, const std::vector<EarthSlab>& slabs, PlanPoint p,
                           bool fillTest);

// The stripping name of a region of slab n: the label, "*" and the number after a blank.
QString Strip_Name(const QString& label, int n);

// `SearchHaidoDoma`: the newest excavation region's stripping outline is slab DmNb's outline, or
// four empty edges when an older region's stripping name already names the slab.
void SearchHaidoDoma(EarthworkState& s, const std::vector<EarthSlab>& slabs, int DmNb);

// `Sukitori`, the region step of one picked point: the site bands laid when there are none, the
// point tested, the region traced round it over the slab's edges and those of the excavation regions
// touching the slab, grown by 100 and kept out of the excavation regions, entered as a region
// with its stripping record. Nothing changes but WorkArea when it fails.
struct StripRegionMade {
    bool made = false;
    QString message;      // why nothing was made (its title beside it)
    QString title;
    QStringList notes;    // what the site bands could not do
};
StripRegionMade Sukitori(EarthworkState& s, PitWorkLists& w, const std::vector<EarthSlab>& slabs, PlanPoint p,
                         int16_t floor, const PitMarkHook* marks = nullptr);

// `Syudo_Sukitori` without the canvas: the point tested, the slab taken as the target, its depth,
// its outline grown by 100 and the guides laid round it (the auxiliary lines emptied first).
struct StripPointTarget {
    int area = 0;              // 1-based; 0 refused
    QString message;
    float depth = 0;           // below the current ground
    QString depthText;
    QString nameLine, depthLine;           // the texts written at the click
    QString oldNameLine, oldDepthLine;     // those at the slab's name point
    std::vector<LineArc> grown;
    GuidesLaid laid;
    QStringList notes;
};
StripPointTarget Syudo_Sukitori(EarthworkState& s, PitWorkLists& w, const std::vector<EarthSlab>& slabs,
                                PlanPoint p, const QString& floorName);

// A figure closed on the guides of slab n entered as its stripping region (depth as the target
// gave it), with its stripping record; false when nothing was entered (notes say why).
bool Earth_StripFigure_Enter(EarthworkState& s, PitWorkLists& w, const std::vector<EarthSlab>& slabs,
                             const StripPointTarget& t, std::span<const LineArc> figure, int16_t floor,
                             QStringList& notes);

// What "SkMrFlg.d8e" records: every slab of the floor has had the stripping and fill it needs. A
// slab above the ground has its fill region (the fill regions are those the slabs give now), one
// below it a stripping record naming it or an excavation region over its inner point; a slab
// level with the ground needs nothing.
bool Strip_AllProcessed(const EarthworkState& s, const std::vector<EarthSlab>& slabs);

// The slabs (1-based, in order) with an edge end inside the view shrunk by 1000 on every side
// (left, top, width, height of the view; the height negative, y up).
std::vector<int> DomaGamen_Visible(const std::vector<EarthSlab>& slabs, float left, float top, float width,
                                   float height);

} // namespace qrt95
