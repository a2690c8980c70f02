/*
 * Books the joint between a slab and the foundation beams under its edges: concrete, formwork and
 * bars, less the walls buried in it. Slab_EdgeRows leads: it finds the strips, takes each joint
 * height from the slab's base level and the beam's mark, and has the other methods write the rows.
 * Wall pieces found while deducting concrete are handed on to the formwork step, so the concrete
 * step must run first. An unusable beam list or wall file ends the run with a flag in the result,
 * which SlabJoint_Failure turns into a message.
 */
#include "calc/slabcalc/slab_gb_joint.h"
#include "calc/family/calc_list_damage.h"
#include "calc/family/calc_fields.h"
#include "platform/core/palette.h"

#include "calc/slabcalc/slab_calculation.h"
#include "calc/slabcalc/slab_stop_end.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/regions/slab_clip.h"

using namespace qrt95;

namespace calc {

namespace {

constexpr int32_t kWallPieceColour = vb::palette::kYellow;

// An empty name makes the row a continuation of the one above, as for the second diameter of a
// mixed count. Joints are counted only on request: main bars ask for it, stirrups do not.
void barRow(SlabRows& rows, const QString& name, const QString& dia, const qrt95::SheetCount& count,
            const qrt95::SheetFormula& length, bool joints)
{
    const int k = rows.next(SlabRows::Bars);
    rows.at(k, kSlabBarName) = name;
    rows.at(k, kSlabBarDia) = dia;
    rows.setCount(k, count);
    rows.setLength(k, length);
    if (joints)
        Joint_Count_Text(dia, length, rows.at(k, kSlabBarJoints));
}

} // namespace

bool BeamName_HasF(const QString& name) { return name.contains(QLatin1Char('F'), Qt::CaseInsensitive); }

// Adds the level of the horizontal area the slab's position lies in to the floor's own step: a
// step of -100 and an area level of 50 give -50. The cut-off at floor 6 holds for slabs only; a
// slab on grade is worked out on any floor.
float SlabJoint_BaseLevel(SlabEdgeCalc calc, const SlabRec& slab, const std::vector<AreaRec>& areas, int16_t floor,
                          const JobSettings& settings)
{
    if (calc == SlabEdgeCalc::Slab && floor >= 6)
        return 0;
    float offset = 0;
    for (const AreaRec& a : areas) {
        if (a.AreaKind != QStringLiteral("水平") || a.AreaHen.empty())
            continue;
        OutlineRow row(a.AreaHen);
        if (Point_InPolygon({slab.SlabPosX, slab.SlabPosY}, 1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2)) {
            ZeroedReadings_PlanTaken(floor, ZeroedPlan::Areas, QString(), a.unread);
            const ZeroedPlanValue reading(floor, ZeroedPlan::Areas, nullptr, "水平領域のレベル", a.AreaName);
            offset = Field_Single(Field_Value(a.AreaName));
            // The first area that contains the point decides, so where areas overlap their order
            // in the list matters.
            break;
        }
    }
    // The range is checked before KisoSyoki is asked; a floor outside it goes on with an empty
    // text.
    const QString gcl = floor >= 1 && floor <= kLevelCount ? settings.KisoSyoki(floor) : QString();
    return Field_Single(Field_LevelStep(gcl)) + offset;
}

// Takes one concrete row for each wall that crosses the strip and returns the pieces in the same
// order. A wall of 180 with a piece length of "3.00" in a joint 0.45 high gives
// "▲0.18*3.00*0.450". Walls that miss the strip leave neither a row nor a piece.
std::vector<SlabWallPiece> SlabJoint_WallDeductions(const SlabBeamStrip& strip, float H,
                                                    const std::vector<WallRec>& walls, size_t wallFileCount,
                                                    SlabRows& rows, CalcMarks& marks, int16_t wallFloor)
{
    std::vector<SlabWallPiece> pieces;
    for (size_t w = 0; w < walls.size(); ++w) {
        LineArc piece;
        if (!Element_Band_Clip(walls[w].Sin, strip.edge, strip.far, piece))
            continue;
        marks.shape(piece.R > 0 ? kMarkArc : kMarkLine, piece, kWallPieceColour);
        ZeroedReadings_PlanTaken(wallFloor, ZeroedPlan::Walls, walls[w].WallZokusei, walls[w].unread);
        const SheetFormula T = SheetFormula::Counted(float(walls[w].WallAtu) / 1000, &Fmt2dec<float>);
        const SheetFormula L = SheetFormula::Figure(Element_Length(piece).text);
        const int k = rows.next(SlabRows::Concrete);
        // The index alone tells the two kinds apart: the wall file's walls stand first in the
        // list, the wall-column parts follow.
        rows.at(k, kSlabRowName) = (w < wallFileCount ? QStringLiteral("壁埋没部差引") : QStringLiteral("壁柱埋没差引")) +
                                   QStringLiteral("(T=") + T.text() + QLatin1Char(')');
        rows.setConcrete(k, SheetFormula::Joined(u"▲", T, QLatin1Char('*'), L, QLatin1Char('*'),
                                                 SheetFormula::Counted(H, &Fmt3dec<float>)));
        rows.deduct(k, kRowConcrete);
        SlabWallPiece& p = pieces.emplace_back();
        p.lengthText = L;
        // The projected sides are kept for SlabJoint_WallFormwork, which compares them with the
        // strip's two long edges.
        Element_Project_Pair(walls[w].L1, walls[w].L2, piece, p.sideA, p.sideB);
    }
    return pieces;
}

// For a slab the sheet row only says that the amount is booked with the wall, and the figure goes
// into the pairs under the beam's name. A height of 0.45 and a length of "3.00" give "▲0.45*3.00*
// 2", the 2 standing for both wall faces; on a curved edge it ends in "B* 2".
void SlabJoint_WallFormwork(SlabEdgeCalc calc, const SlabBeamStrip& strip, float H,
                            const std::vector<SlabWallPiece>& pieces, SlabRows& rows, QVector<BemWallPair>& pairs,
                            float& outerWallLength)
{
    for (const SlabWallPiece& p : pieces) {
        if (calc == SlabEdgeCalc::Slab) {
            const int f = rows.next(SlabRows::Formwork);
            rows.setFormwork(f, SheetFormula(u"▲壁に計上"));
            rows.deduct(f, kRowFormwork);
            const SheetFormula area = SheetFormula::Joined(u"▲", SheetFormula::Counted(H, &Fmt2dec<float>), QLatin1Char('*'),
                                                           p.lengthText);
            pairs.append({strip.beamName + QStringLiteral("部埋壁差引"),
                          (strip.edge.R != 0 ? area + "B* 2" : area + "* 2").text()});
            continue;
        }
        // A slab on grade books nothing here; the row is taken all the same, as the wall's
        // concrete row, so that no later formwork row is written over the wall's name.
        rows.next(SlabRows::Formwork);
        const auto along = [&](const LineArc& side) {
            return Element_Overlap_Check(side, p.sideA) || Element_Overlap_Check(side, p.sideB);
        };
        // Counts the wall only when it runs along exactly one long edge of the strip; along both
        // or neither it adds nothing. The length is read back from the piece's text, so the sum
        // agrees with the figure on the sheet.
        if (along(strip.edge) != along(strip.far))
            outerWallLength += float(LeadDecimal(p.lengthText.text()));
    }
}

// Writes the receiving main bars and the reinforcing stirrups of one strip. The two parts are
// independent: a mark without main bars can still give stirrups. With an L2 of 35 and an edge of
// 6.00 a main bar is "35d+6.00+35d", a lap length at both ends.
void SlabJoint_BarRows(const SlabBeamStrip& strip, const BeamMarkRecord& mark, float H, float thick, const SheetDimension& L2,
                       SlabRows& rows)
{
    if (!(H > 0))
        return;
    const QString L = Element_Length(strip.edge).text;
    const SheetFormula B = SheetFormula::Counted(Field_Single(Field_Value(mark.PlanWidth) / 1000), &Fmt2dec<float>);
    const SheetFormula span = SheetFormula::Figure(L);   // the strip's edge as the calculation measured it
    // receiving main bars
    // a mixed count's diameter is a pair, else one diameter (the beam list's table)
    const BarDias joint = ListField_BarDias(BemList_ValueFields(), mark, mark.RkSkKei);
    if (CalcField_Count(mark.RkSkHon) > 0 && !joint.none()) {
        const QString name = strip.beamName + QStringLiteral("打継補強主筋");
        const SheetFormula LF = SheetFormula::Joined(L2, "d+", span, QLatin1Char('+'), L2, QLatin1Char('d'));
        // The join's position splits the count: in "3+2" it is 1, so the second row's count starts
        // at index 2 and takes up to four characters. Without a join the result is negative and
        // one row is enough.
        if (const int plus = int(MixedCount_Join(mark.RkSkHon)); plus >= 0) {
            barRow(rows, name, joint.row(0), CalcField_CountAsEntered(mark.RkSkHon), LF, true);
            const StoredZero_From from(mark.RkSkHon);   // the second count is cut from the field
            barRow(rows, QString(), joint.row(1), CalcField_CountAsEntered(mark.RkSkHon.mid(plus + 1, 4)), LF, true);
        } else {
            barRow(rows, name, joint.row(0), CalcField_CountAsEntered(mark.RkSkHon), LF, true);
        }
    }
    // reinforcing stirrups
    const bool givenAnchor = mark.RkStrpAnkL != QLatin1String("L2");
    // The text "L2" in the mark means the lap length passed in; other text is read as a number of
    // bar diameters. A length not above 0 ends the method at the test below, and so does a spacing
    // not above 0, which could not divide the span.
    const qrt95::SheetDimension A =
        givenAnchor ? qrt95::SheetDimension::Counted(Field_Value(mark.RkStrpAnkL), [](double v) { return vb::Format(v, QStringLiteral("#0")); })
                    : L2;
    const BarDias strp = ListField_BarDias(BemList_ValueFields(), mark, mark.RkStrpKei);
    if (!(!strp.none() && Field_Value(mark.RkStrpKan) > 0 && Field_Value(A) > 0))
        return;
    // A given anchorage makes one bar with two legs and the beam width across: 30, H 0.60 and
    // width 0.40 give "(30d+0.60)*2+0.40". With L2 it is two separate bars anchored at both ends,
    // counted below the slab only: L2 35 and thickness 0.15 give "(35d+0.45+35d)*2". Where the
    // joint is no deeper than the slab, just the anchorages remain, as a height of 0 or less must
    // not enter the formula.
    SheetFormula SF;
    if (givenAnchor)
        SF = SheetFormula::Joined(QLatin1Char('('), A, "d+", SheetFormula::Counted(H, &Fmt2dec<float>), ")*2+", B);
    else if (H - thick > 0)
        SF = SheetFormula::Joined(QLatin1Char('('), A, "d+", SheetFormula::Counted(H - thick, &Fmt2dec<float>),
                                  QLatin1Char('+'), A, "d)*2");
    else
        SF = SheetFormula::Joined(QLatin1Char('('), A, "d+", A, "d)*2");
    // With a spacing of 200 each diameter gets the span at 400 plus 1, where a single diameter
    // gets the span at 200 plus 1.
    if (strp.count == 2) {
        // two diameters in turn, each at twice the spacing
        const qrt95::SheetCount twice =
            qrt95::SheetCount::Counted(Field_Value(qrt95::CalcField_SpacingAsEntered(mark.RkStrpKan).text()) * 2);
        const QString name = QStringLiteral("補強Strp筋@") + twice.text().left(4);
        const qrt95::SheetCount count = qrt95::SheetCount(span) + QLatin1Char('@') + twice + "+1";
        barRow(rows, name, strp.row(0), count, SF, false);
        barRow(rows, name, strp.row(1), count, SF, false);
    } else {
        const qrt95::SheetCount spacing = qrt95::CalcField_SpacingAsEntered(mark.RkStrpKan);
        barRow(rows, QStringLiteral("補強Strp筋@") + spacing.text(), strp.row(0),
               qrt95::SheetCount(span) + QLatin1Char('@') + spacing + "+1", SF, false);
    }
}

// Straight and curved edges are summed apart because the curved row carries the mark "B". The
// outside flags share their index with the slab's edges, so both must keep the same order.
void Slab_PerimeterFormRows(const SlabRec& slab, const SheetFormula& thickText, float widestStripBeam,
                            const std::vector<OutlineRow>& slabOutlines, const SlabSupports& supports, SlabRows& rows)
{
    const std::vector<bool> outside = SlabEdges_Outside(slab.SlabEdges, widestStripBeam + 500, slabOutlines, supports);
    SheetFormula straight, curved;
    for (size_t e = 0; e < outside.size(); ++e)
        if (outside[e]) {
            const LineArc& edge = slab.SlabEdges[e].SlabEdge;
            SlabLengths_Append(edge.R != 0 ? curved : straight, SheetFormula::Figure(Element_Length(edge).text));
        }
    const QString name = QStringLiteral("外周型枠");
    const auto add = [&](const SheetFormula& lengths, const SheetFormula& mark) {
        // A kind of edge the slab does not have reads 0 here and must not use up a row.
        if (LeadDecimal(lengths.text()) == 0)
            return;
        // the first formwork row joins the slab's own name
        const int f = rows.count(SlabRows::Formwork) == 0 ? rows.next(SlabRows::Formwork)
                                                          : rows.nextUnnamed(SlabRows::Formwork, SlabRows::Concrete);
        if (f == 1)
            rows.at(1, kSlabRowName) += name;
        else
            rows.at(f, kSlabRowName) = Str_PadLeftBytes(name);
        rows.setFormwork(f, SlabStop_FormText(lengths, thickText) + mark);
    };
    add(straight, SheetFormula());
    add(curved, SheetFormula(u"B"));
}

// A joint height that was never set becomes 0, so readers of the facts cannot tell it from a joint
// of no height.
SlabEdgeFacts SlabEdgeRowsResult::facts() const
{
    SlabEdgeFacts f;
    f.jointHeight = jointHeight.value_or(0);
    for (const SlabBeamStrip& s : strips)
        f.stripBeams << s.beamName;
    f.outerWallLength = outerWallLength;
    return f;
}

// Each literal is filled before the two are joined, so %1 is the file in the first and the beam in
// the second.
QString SlabJoint_BeamListText(const QString& file, bool found, const QString& slab, const QString& beam)
{
    return (found ? QStringLiteral("梁リスト %1 が正しく読めないため、") : QStringLiteral("梁リスト %1 がないため、")).arg(file) +
           QStringLiteral("地中梁<%1>に載るスラブ<%2>の打継を計算できません。").arg(beam, slab);
}

// The wall number is 1-based, as kept in the floor's damagedWalls.
QString SlabJoint_WallFileText(const QString& file, int wall, const QString& slab, const QString& beam)
{
    return QStringLiteral("壁 %1 の%2番目の壁が正しく読めないため、地中梁<%3>に載るスラブ<%4>の打継から壁を差し引けません。")
        .arg(file)
        .arg(wall)
        .arg(beam, slab);
}

// At most one flag is set, since Slab_EdgeRows returns at the first one. The floor must be the one
// given to it: wallsDamaged is set only when damagedWalls has an entry, which is what allows
// front() below.
std::optional<CalcFailure> SlabJoint_Failure(const SlabFloor& floor, const QString& slab, const SlabEdgeRowsResult& edge)
{
    if (edge.beamListUnusable) {
        const QString file = BemListFileName(floor.floor);
        // a damaged list stops with the one message of a damaged list, a missing one with its own
        const QString text =
            floor.beamList.found
                ? CalcListDamage_StopText(floor.beamList, floor.floor, QStringLiteral("梁リスト"), file,
                                          QStringLiteral("符号"), {})
                : SlabJoint_BeamListText(file, false, slab, edge.beamName);
        return CalcFailure{SlabCalc_Title(), text, file, slab};
    }
    if (edge.wallsDamaged) {
        const QString file = WallFileName(floor.floor);
        return CalcFailure{SlabCalc_Title(),
                           SlabJoint_WallFileText(file, floor.damagedWalls.front(), slab, edge.beamName), file, slab};
    }
    return std::nullopt;
}

// Rows written before an early return stay in the table, so the caller has to look at the flags
// before using them.
SlabEdgeRowsResult Slab_EdgeRows(SlabEdgeCalc calc, const SlabRec& slab, const SlabIdentity& id,
                                 const SlabEdgeFloor& on, SlabRows& rows, std::vector<BeamTopStripRec>& recorded,
                                 QVector<BemWallPair>& pairs)
{
    const SlabFloor& floor = on.floor;
    const JobSettings& settings = on.settings;
    SlabEdgeRowsResult r;
    {
        // only a beam named with "F" or "f" marks an edge
        if (!on.supports.foundationNamed)
            return r;
        OutlineRow row(SlabEdge_Lines(slab.SlabEdges));
        const SlabSupports& s = on.supports;
        if (row.n == 0 ||
            Slab_Edge_Find(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2, s.edgeMembers,
                           [&s](const LineArc& edge) { return s.edgeMembersAlong(edge); }) != 1)
            return r;
    }
    // Strips go into the result before the beam list is checked. Those of beams without an "F"
    // stay there too and count when the widest beam is sought for the perimeter formwork.
    r.strips = SlabEdge_BeamTop_Find(slab, calc == SlabEdgeCalc::Slab ? QStringLiteral("Slab") : QStringLiteral("Doma"),
                                     floor.beams, recorded, *on.supports.marks, &on.supports);
    if (r.strips.empty())
        return r;
    const float base = SlabJoint_BaseLevel(calc, slab, floor.areas, floor.floor, settings);
    const std::vector<BeamMarkRecord>& marks = floor.beamList.marks;
    for (const SlabBeamStrip& strip : r.strips) {
        if (!BeamName_HasF(strip.beamName))
            continue;
        // Checked only once a strip lies on a foundation beam, so a floor without such a strip
        // does not stop over its beam list.
        if (!floor.beamList.found || !floor.beamList.whole()) {
            r.beamListUnusable = true;
            r.beamName = strip.beamName;
            return r;
        }
        const BeamMarkRecord* mark = BemMark_Find(marks, strip.beamName);
        if (!mark)
            continue;
        // Millimetres to metres: a base of -200 and a beam level of -800 give 0.60. A height of 0
        // or less means the beam top is not below the slab's level, and the strip gets no rows.
        const float H = (base - Field_Single(Field_Value(mark->GLCL))) / 1000;
        r.jointHeight = H;
        if (!(H > 0))
            continue;
        const SheetFormula width = SheetFormula::Counted(Field_Single(Field_Value(mark->PlanWidth) / 1000), &Fmt2dec<float>);
        const SheetFormula length = SheetFormula::Figure(Element_Length(strip.edge).text);
        // below the bar rows, and below the formwork rows when it would take a named one
        const int c = rows.nextBelowUnnamed(SlabRows::Concrete, SlabRows::Bars, SlabRows::Formwork);
        rows.at(c, kSlabRowName) = strip.beamName + QStringLiteral("梁打継・") + id.keyName + QStringLiteral("(H=") +
                                   Fmt2dec(H) + QLatin1Char(')');
        rows.setConcrete(c, SheetFormula::Joined(width, QLatin1Char('*'), length, QLatin1Char('*'), SheetFormula::Counted(H, &Fmt3dec<float>)));
        // A damaged wall cannot be placed, so its share of the strip is unknown; the run stops
        // here, before any deduction is written.
        if (!floor.damagedWalls.empty()) {
            r.wallsDamaged = true;
            r.beamName = strip.beamName;
            return r;
        }
        const std::vector<SlabWallPiece> pieces =
            SlabJoint_WallDeductions(strip, H, floor.walls, floor.wallFileCount, rows, *on.supports.marks, floor.floor);
        // Only the part of the joint below the slab needs side forms: H 0.60, thickness 0.15 and
        // an edge of "6.00" give "0.45*6.00*2". Without that part the walls' formwork rows are
        // left out as well.
        if (H - id.thick > 0) {
            const int f = rows.nextBelow(SlabRows::Formwork, SlabRows::Bars);
            rows.setFormwork(f, SheetFormula::Joined(SheetFormula::Counted(H - id.thick, &Fmt2dec<float>), QLatin1Char('*'), length,
                                                     strip.edge.R != 0 ? SheetFormula(u"B*2") : SheetFormula(u"*2")));
            SlabJoint_WallFormwork(calc, strip, H, pieces, rows, pairs, r.outerWallLength);
        }
        SlabJoint_BarRows(strip, *mark, H, id.thick, Field_AsEntered(settings.Syoki_L2), rows);
    }
    // The optional is tested before it is read, since it stays empty when no strip had a mark in
    // the beam list.
    if (calc == SlabEdgeCalc::Slab && r.jointHeight && *r.jointHeight > 0)
        Slab_PerimeterFormRows(slab, id.thickText, SlabStrips_WidestBeam(r.facts().stripBeams, marks), on.slabOutlines,
                               on.supports, rows);
    return r;
}

} // namespace calc
