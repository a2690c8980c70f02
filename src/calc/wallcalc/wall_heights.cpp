/*
 * Works out the height of a wall as a formula text, from its mark or from the storey height
 * corrected at the foot and the top. WallHeight_Calc leads: footOfBeamAndAreas gives the change at
 * the foot, topOfMembers the depth of the beam or slab above, and areaLevels the level areas at
 * either end. The wall's index, midpoint and end points must be in the pass beforehand, as the
 * members are looked up at these points. Levels and depths are read in mm and go into the formula
 * in metres with two decimals.
 */
#include "calc/wallcalc/wall_calc.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/elements/wall_name.h"
#include "calc/family/calc_fields.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/slablist/slb_names.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

double round2(double v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

// The number after the first capital "H" of a beam's name (at most ten characters read), as
// the plan names are read ("H1e3" 1000, as the column calculation and the beam window read it;
// one too large to hold stops the run); 0 without one.
double stepOf(const QString& mark)
{
    const qsizetype h = mark.indexOf(QLatin1Char('H'));
    if (h < 0)
        return 0;
    const QStringView step = QStringView(mark).mid(h + 1, 10);
    return CalcField_Read(step).orOverflow(QStringLiteral("梁の名前の段差"), step);
}

bool isFoundationBeam(const QString& mark)
{
    return mark.contains(QLatin1Char('F')) || mark.contains(QLatin1Char('f'));
}

// The level that the slope measure gives the element under the one area, through its text.
double slopeLevel(const LineArc& element, const AreaRec& area)
{
    // The slope measure takes arrays, so the area is passed as a list of one. ReDim gets a size of
    // at least 1 even when AreaHen is empty.
    AllAreaArrays a;
    a.ReDim(1, std::max<int>(1, int(area.AreaHen.size())));
    AllAreaArrays_Put({area}, a);
    SlopeResult r;
    Slope_Quantity_Calc(element, r, 1, a);
    return LeadDecimal(Fmt2dec(r.levelResult));
}

double direction(const LineArc& line)
{
    return Seg_Angle(PlanPointD{line.x1, line.y1}, PlanPointD{line.x2, line.y2});
}

} // namespace

int16_t WallFloorCalc::beamAt(const TwoSidedArrays& beams, PlanPoint at) const
{
    // The result is a place counted from 1, or 0 where no beam is found, so callers test it and
    // subtract 1 before indexing.
    const TwoSidedRef b = beams.ref();
    return Element_Find_AtPoint(at, 0, beams.count, b.side1.x1, b.side1.y1, b.side1.R, b.side1.x2, b.side1.y2,
                                b.side2.x1, b.side2.y1, b.side2.R, b.side2.x2, b.side2.y2);
}

void WallFloorCalc::beamMark(const BeamRec& b) const { WallMarks_Outline(marks_, {b.Sin, b.A, b.B}, kMarkRed); }

double WallFloorCalc::areaLevels(const std::vector<AreaRec>& areas, const std::vector<OutlineRow>& outlines,
                                 const WallRec& wall, PlanPoint at, double sign, bool& found, bool greatest,
                                 int floor)
{
    std::vector<double> levels;
    // areas and outlines run in parallel: outlines[k] must be the outline of areas[k].
    for (size_t k = 0; k < areas.size(); ++k) {
        const AreaRec& a = areas[k];
        if (a.AreaKind == kAreaStairs || !Point_InOutline(at, outlines[k]))
            continue;
        WallMarks_Edges(marks_, outlines[k], kMarkRed);
        ZeroedReadings_PlanTaken(floor, ZeroedPlan::Areas, QString(), a.unread);
        if (a.AreaKind == kAreaLevel) {
            const ZeroedPlanValue reading(floor, ZeroedPlan::Areas, nullptr, "水平領域のレベル", a.AreaName);
            levels.push_back(sign * Field_Value(a.AreaName) / 1000);
        }
        else if (a.AreaKind == kAreaSloped || a.AreaKind == kAreaArch)
            levels.push_back(sign * slopeLevel(wall.Sin, a));
    }
    found = !levels.empty();
    if (levels.empty())
        return 0;
    // Both callers end up with the highest area. At the foot the signs are turned, so levels of
    // 100 and 200 become -0.10 and -0.20 and the smallest, -0.20, shortens the wall most; at the
    // top the greatest of 0.10 and 0.20 is taken.
    return greatest ? *std::max_element(levels.begin(), levels.end()) : *std::min_element(levels.begin(), levels.end());
}

double WallFloorCalc::footOfBeamAndAreas(const WallPass& w)
{
    const WallRec& wall = floor_.walls[size_t(w.index - 1)];
    const int16_t b = beamAt(beams_, w.mid);
    if (b > 0) {
        const BeamRec& beam = floor_.beams[size_t(b - 1)];
        ZeroedReadings_PlanTaken(floor_.floor, ZeroedPlan::Beams, beam.BemName, beam.unread);
        // A parallel foundation beam found in the list settles the foot alone: the areas and the
        // step in the beam's name are then not looked at. With a level step of 500 and a GLCL of
        // 300 the wall grows by 0.20 m. A foundation beam that is not parallel or not listed falls
        // through to the areas below.
        if (isFoundationBeam(beam.BemName) && Element_Parallel_Check(wall.Sin, beam.Sin)) {
            if (const int m = BemListMark_Find(lists_.beams, beam.BemName)) {
                beamMark(beam);
                const int f = floor_.floor;
                const QString clgl = f >= settings_.KisoSyoki.LBound() && f <= settings_.KisoSyoki.UBound()
                                         ? settings_.KisoSyoki(f)
                                         : QString();
                return (Field_LevelStep(clgl) - Field_Value(lists_.beams[size_t(m - 1)].GLCL)) / 1000;
            }
        }
    }
    bool found = false;
    double foot = areaLevels(floor_.areas, areas_, wall, w.mid, -1, found, false, floor_.floor);
    if (b > 0) {
        const QString& mark = floor_.beams[size_t(b - 1)].BemName;
        if (mark.contains(QLatin1Char('H'))) {
            double step = stepOf(mark);
            if (step != 0)
                step = round2(step / 1000);
            // A raised beam shortens the wall: "H200" under an area change of -0.05 gives -0.25.
            foot -= step;
        }
    }
    return foot;
}

void WallFloorCalc::topOfMembers(WallPass& w, const WallRec& wall)
{
    WallHeights& h = w.h;
    const bool straight = wall.Sin.R == 0;
    const double wallDir = straight ? Seg_Angle(PlanPointD{w.start.x, w.start.y}, PlanPointD{w.end.x, w.end.y}) : 0;
    // Leaves topMember at 0 when the beam's mark is not listed. The steps below take 0 as nothing
    // found yet and go on looking, so a listed depth of 0 has the same effect.
    auto depthOf = [&](const BeamRec& beam) {
        if (const int m = BemListMark_Find(lists_.beamsAbove, beam.BemName)) {
            beamMark(beam);
            h.topMember = -Field_Value(lists_.beamsAbove[size_t(m - 1)].Mheigt) / 1000;
        }
    };

    const int16_t b = beamAt(beamsAbove_, w.mid);
    if (b > 0) {
        const BeamRec& beam = floor_.beamsAbove[size_t(b - 1)];
        ZeroedReadings_PlanTaken(floor_.floor + 1, ZeroedPlan::Beams, beam.BemName, beam.unread);
        bool counts = false;
        if (straight) {
            // The difference is cut to whole degrees; 180 either way is accepted because a beam
            // may be drawn in the opposite direction to the wall.
            const double d = std::trunc(wallDir - direction(beam.Sin));
            counts = d == 0 || d == 180 || d == -180;
        } else {
            // A curved wall needs a beam with the same x1 and y1, to less than 1 mm, and a radius
            // less than half the beam's width away: a 400 wide beam of radius 5000 takes a wall of
            // 5199 but not of 5200.
            counts = std::trunc(double(wall.Sin.x1) - beam.Sin.x1) == 0 &&
                     std::trunc(double(wall.Sin.y1) - beam.Sin.y1) == 0 &&
                     beam.BemHaba / 2.0 > std::fabs(double(beam.Sin.R) - wall.Sin.R);
        }
        if (counts) {
            // Taken before the depth and kept even if the mark is not listed, so a step can stand
            // beside a slab's thickness. It is still in mm here.
            if (beam.BemName.contains(QLatin1Char('H')))
                h.topStep = stepOf(beam.BemName);
            depthOf(beam);
        }
    }
    // The beam at the midpoint may merely cross the wall, so a point 500 further towards the end
    // is tried. This look supplies a depth but no step, and is skipped when the midpoint had no
    // beam at all.
    if (straight && b > 0 && h.topMember == 0) {
        if (const std::optional<PlanPoint> p = Point_AtDist(w.mid, w.end, kSecondProbe)) {
            if (const int16_t b2 = beamAt(beamsAbove_, *p)) {
                const BeamRec& beam = floor_.beamsAbove[size_t(b2 - 1)];
                const double d = wallDir - direction(beam.Sin);
                if (std::trunc(d) == 0 || std::trunc(std::fabs(d) - 180) == 0)
                    depthOf(beam);
            }
        }
    }
    if (h.topMember == 0) {
        for (size_t k = 0; k < floor_.slabsAbove.size(); ++k) {
            if (!Point_InOutline(w.mid, slabsAbove_[k]))
                continue;
            WallMarks_Edges(marks_, slabsAbove_[k], kMarkRed);
            if (const int m = SlbListMark_Find(lists_.slabs, floor_.slabsAbove[k].SlabName))
                h.topMember = -Field_Value(lists_.slabs[size_t(m - 1)].SlbAtu) / 1000;
            // The first slab holding the midpoint decides, even when its mark is not listed and
            // topMember stays 0.
            break;
        }
    }
}

void WallFloorCalc::WallHeight_Calc(WallPass& w)
{
    const WallRec& wall = floor_.walls[size_t(w.index - 1)];
    WallHeights& h = w.h;
    h = WallHeights{};
    h.nameHeight = WallName_Height(wall.WallZokusei);
    // With a height in the mark no member or area is looked up, so topMember stays 0 and
    // WallJoint_Rows makes no deduction against the member above.
    if (h.nameHeight == 0) {
        h.footAdjust = round2(footOfBeamAndAreas(w));
        if (h.footAdjust != 0)
            h.footText = SheetFormula::Figure(Fmt2dec(h.footAdjust));

        topOfMembers(w, wall);
        bool found = false;
        h.topAreaLevel = areaLevels(floor_.areasAbove, areasAbove_, wall, w.mid, +1, found, true, floor_.floor + 1);
        h.topText = SheetFormula::Figure(Wall_SignedTerm(h.topMember)) + SheetFormula::Figure(Wall_SignedTerm(h.topAreaLevel));
        if (h.topStep != 0) {
            h.topStep = round2(h.topStep / 1000);
            // The step is read back from its two-decimal text, so the term has the value that is
            // written.
            h.topText += SheetFormula::Figure(Wall_SignedTerm(LeadDecimal(Fmt2dec(h.topStep))));
        }
    }

    const int f = floor_.floor;
    const QString storey = f >= settings_.KaiHeight.LBound() && f <= settings_.KaiHeight.UBound()
                               ? settings_.KaiHeight(f)
                               : QString();
    h.storeyText = QLatin1Char('+') + SheetFormula::Figure(Fmt2dec(round2(Field_StoreyHeight(storey) / 1000)));
    w.lenText = qrt95::SheetFormula::Figure(Element_Length(wall.Sin).text);

    // A mark height of 1200 gives "1.20". Otherwise the terms are strung together: foot 0.20,
    // storey 3.50 and a beam of 0.60 give "0.20+3.50-0.60". Without a foot term the text would
    // begin with the storey's "+", which mid(1, 30) takes off: "3.50-0.60".
    if (h.nameHeight != 0)
        h.heightText = SheetFormula::Figure(Fmt2dec(round2(h.nameHeight / 1000)));
    else if (LeadDecimal(h.footText.text()) != 0)
        h.heightText = h.footText + h.storeyText + h.topText;
    else
        h.heightText = (h.storeyText + h.topText).mid(1, 30);
}

} // namespace calc
