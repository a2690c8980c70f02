/*
 * Finds the beam or wall piece under a click and builds its strip in steps. A pick gives a
 * StripSource with the axis, the two sides and the member's number; the first split appends a
 * strip to WkCft, the second completes it, and a wall strip then gets its name. The later steps
 * write to the last entry of WkCft, so nothing may be added between them. Member numbers count
 * from 1.
 */
#include "plan/foundation/model/kiso_create.h"

#include "plan/foundation/model/kiso_strips.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/elements/member_pieces.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace plan {

namespace {

// The entry's leading number, and the split rounded half to even; false beyond 16 bits.
bool splitOf(const QString& text, float& x, int16_t& s)
{
    try {
        x = float(qrt95::Entry_Number(text));
        // x keeps the fraction for comparing widths while s is the whole number stored: 300.5
        // gives x 300.5 and s 300.
        s = vb::CInt(x);
        return true;
    } catch (const vb::Error&) {
        return false;
    }
}

const QString kSplitRange = QStringLiteral("振り分け寸法と幅は32767mmまでです。");

bool sameTrunc(const LineArc& a, const LineArc& b)
{
    // Fractions are cut off, not rounded: 1200.2 and 1200.9 count as the same, 1199.9 and 1200.0
    // do not.
    return std::trunc(a.x1) == std::trunc(b.x1) && std::trunc(a.y1) == std::trunc(b.y1) &&
           std::trunc(a.R) == std::trunc(b.R) && std::trunc(a.x2) == std::trunc(b.x2) &&
           std::trunc(a.y2) == std::trunc(b.y2);
}

} // namespace

StripSource BeamStrip_Source(const KisoFloor& f, int j)
{
    // j counts from 1; a number outside the table makes at() throw.
    const qrt95::BeamRec& b = f.Bem.at(size_t(j - 1));
    return {b.Sin, b.A, b.B, b.BemName, int16_t(j), b.BemHaba};
}

SplitGuide StripFooting_SplitGuide(const StripSource& src, int k, float s)
{
    SplitGuide g;
    const LineArc& c = src.centre;
    const LineArc& side = k == 1 ? src.side1 : src.side2;
    if (const auto mid = qrt95::Element_MidPoint_V(c)) {
        g.SplitGuideMidX = mid->x;
        g.SplitGuideMidY = mid->y;
    }
    const float mx = g.SplitGuideMidX, my = g.SplitGuideMidY;
    float vx = 0, vy = 0;
    // For a straight member the foot of the perpendicular from the axis midpoint to the side shows
    // which way to go. With the axis at y 0 and the side at y 150, a distance of 300 puts the
    // guide at y 300: it is measured from the axis, not from the side.
    if (src.side1.R == 0) {
        float fx = mx, fy = my;
        if (const auto foot = qrt95::Point_FootOnElement({mx, my},
                                                         qrt95::LineArc{side.x1, side.y1, 0, side.x2, side.y2})) {
            fx = foot->x;
            fy = foot->y;
        }
        const auto v = qrt95::Unit_Vector({mx, my}, {fx, fy}, s);
        vx = v.x;
        vy = v.y;
        g.side = {c.x1 + vx, c.y1 + vy, 0, c.x2 + vx, c.y2 + vy};
    } else {
        // For an arc the side with the larger radius lies outward. With an axis radius of 5000 and
        // a distance of 300, a side at 5150 gives 5300 and one at 4850 gives 4700. With equal
        // radii side one goes outward and side two inward.
        const bool outward = side.R > c.R || (side.R == c.R && k == 1);
        const auto v2 = qrt95::Unit_Vector({side.x1, side.y1}, {mx, my}, outward ? s : -s);
        vx = v2.x;
        vy = v2.y;
        g.side = {c.x1, c.y1, outward ? c.R + s : c.R - s, c.x2, c.y2};
    }
    g.SplitGuidePtX = mx + vx;
    g.SplitGuidePtY = my + vy;
    return g;
}

SplitStep StripFooting_FromSplit1(KisoFloor& f, const StripSource& src, const QString& CalcText, bool beams)
{
    float x = 0;
    int16_t s = 0;
    if (!splitOf(CalcText, x, s))
        return {SplitStep::Refused, kSplitRange};
    // Strips of one beam name share a width, so the first split may not exceed it: with a width of
    // 600, a split of 700 would leave a negative second part and the pick is dropped. A split of
    // 600 passes.
    if (beams) {
        for (const auto* table : {&f.WkCft, &f.Cft})
            for (const CfKisoRec& o : *table)
                if (o.CftName == src.name && o.CftWidth < x)
                    return {SplitStep::Dropped, {}};
    }
    const KisoRefusal room = WorkStrip_Room(f);
    if (room.refused())
        return {SplitStep::Refused, room.message};
    WkCftRec w;
    w.CftName = beams ? src.name : QString();
    w.CftSplit1 = s;
    w.CftSrc = src.src;
    w.CftS1 = StripFooting_SplitGuide(src, 1, float(s)).side;
    // From here the batch holds a strip with only its first side; StripFooting_FromSplit2 fills in
    // the rest.
    f.WkCft.push_back(w);
    // A wall strip has no name yet, so there is no strip to take a width from and the second split
    // must be asked.
    if (!beams)
        return {SplitStep::AskSecond, {}};
    const CfKisoRec* same = nullptr;
    // The last entry is the strip just added and would match itself, so the search stops before
    // it. The batch is searched before the stored strips.
    for (size_t i = 0; i + 1 < f.WkCft.size() && !same; ++i)
        if (f.WkCft[i].CftName == src.name)
            same = &f.WkCft[i];
    for (size_t i = 0; i < f.Cft.size() && !same; ++i)
        if (f.Cft[i].CftName == src.name)
            same = &f.Cft[i];
    if (!same)
        return {SplitStep::AskSecond, {}};
    // With a width of 600 and a first split of 250, the second is 350. It is passed on as text so
    // that it goes through the same reading and range check as a typed one.
    const float second = same->CftWidth - x;
    return StripFooting_FromSplit2(f, src, QString::number(double(second), 'f', 3));
}

SplitStep StripFooting_FromSplit2(KisoFloor& f, const StripSource& src, const QString& CalcText)
{
    float x = 0;
    int16_t s = 0;
    if (f.WkCft.empty())
        return {SplitStep::Dropped, {}};
    WkCftRec& w = f.WkCft.back();
    if (!splitOf(CalcText, x, s))
        return {SplitStep::Refused, kSplitRange};
    // Added as int, so two valid splits cannot overflow before the test: 20000 and 15000 make
    // 35000, which is refused.
    const int width = int(w.CftSplit1) + int(s);
    if (width > 32767 || width < -32768)
        return {SplitStep::Refused, kSplitRange};
    w.CftSplit2 = s;
    w.CftWidth = int16_t(width);
    w.CftS2 = StripFooting_SplitGuide(src, 2, float(s)).side;
    w.CftAxis = src.centre;
    w.CftSrc = src.src;
    return {SplitStep::Finished, {}};
}

std::optional<StripSource> WallStrip_Piece(const KisoFloor& f, int wi, float x, float y)
{
    if (wi < 1 || wi > f.WalCount())
        return std::nullopt;
    const qrt95::WallRec& wall = f.Wal[size_t(wi - 1)];
    const qrt95::PlanEnds ends = qrt95::LineArc_Ends(wall.Sin);
    float sx = ends.start.x, sy = ends.start.y, ex = ends.end.x, ey = ends.end.y;
    // The wall's own ends are cut points too, so a wall that no beam crosses comes out as one
    // piece.
    std::vector<float> xs = {sx, ex}, ys = {sy, ey};
    for (const qrt95::BeamRec& b : f.Bem) {
        if (const auto c = qrt95::Element_Crossing(x, y, 1, wall.Sin, b.Sin)) {
            xs.push_back(c->x);
            ys.push_back(c->y);
        }
    }
    LineArc piece;
    bool found = false;
    for (const LineArc& p : qrt95::CentreLine_Pieces(wall.Sin, xs, ys)) {
        const bool on = qrt95::Element_Pick_Check({x, y}, p);
        if (on == 1) {
            piece = p;
            found = true;
            break;
        }
    }
    if (!found)
        return std::nullopt;
    // A piece whose axis already carries a strip, in the batch or stored, is not offered again.
    for (const auto* table : {&f.WkCft, &f.Cft})
        for (const CfKisoRec& s : *table)
            if (sameTrunc(s.CftAxis, piece))
                return std::nullopt;
    StripSource src;
    src.centre = piece;
    src.src = int16_t(wi);
    src.srcCode = wall.WallAtu;
    // The sides are the wall's faces shortened to the piece: both ends of the piece are dropped
    // square onto each face. Where there is no foot, the end of the axis is used.
    if (piece.R == 0) {
        for (auto [side, face] : {std::pair{&src.side1, &wall.L1}, std::pair{&src.side2, &wall.L2}}) {
            float ax = piece.x1, ay = piece.y1, bx = piece.x2, by = piece.y2;
            if (const auto foot = qrt95::Point_FootOnElement(
                    {piece.x1, piece.y1}, qrt95::LineArc{face->x1, face->y1, 0, face->x2, face->y2})) {
                ax = foot->x;
                ay = foot->y;
            }
            if (const auto foot = qrt95::Point_FootOnElement(
                    {piece.x2, piece.y2}, qrt95::LineArc{face->x1, face->y1, 0, face->x2, face->y2})) {
                bx = foot->x;
                by = foot->y;
            }
            *side = {ax, ay, 0, bx, by};
        }
    } else {
        // A curved piece keeps its centre and angles for both sides; only the radius comes from
        // the wall's faces.
        src.side1 = {piece.x1, piece.y1, wall.L1.R, piece.x2, piece.y2};
        src.side2 = {piece.x1, piece.y1, wall.L2.R, piece.x2, piece.y2};
    }
    return src;
}

void WallStrip_NameStore(KisoFloor& f, const StripSource& piece, const QString& name)
{
    if (f.WkCft.empty())
        return;
    WkCftRec& w = f.WkCft.back();
    w.CftName = name;
    w.CftAxis = piece.centre;
    w.CftSrcCode = piece.srcCode;
    w.CftSrc = piece.src;
    // Flags for walls not covered yet start at 0. The resize has to come before the write, because
    // the test below checks the number against the wall count, not against the length of the
    // flags.
    f.WalCftFlag.resize(f.Wal.size(), 0);
    if (piece.src >= 1 && piece.src <= f.WalCount())
        f.WalCftFlag[size_t(piece.src - 1)] = 1;
}

namespace {

bool picksLine(float x, float y, const LineArc& e)
{
    return qrt95::Element_Pick_Check({x, y}, e);
}

} // namespace

int BeamStrip_PickAt(const KisoFloor& f, float x, float y)
{
    // The lowest numbered beam that is both on offer and under the click wins; a beam not on offer
    // does not hide another one beneath it.
    for (int j = 1; j <= f.BemCount(); ++j)
        if (BeamStrip_Offered(f, j) && picksLine(x, y, f.Bem[size_t(j - 1)].Sin))
            return j;
    return 0;
}

std::optional<StripSource> WallStrip_PickAt(const KisoFloor& f, float x, float y)
{
    // Beams come first here: a click on any beam gives no wall piece, even when a wall runs under
    // the same point.
    for (const qrt95::BeamRec& b : f.Bem)
        if (picksLine(x, y, b.Sin))
            return std::nullopt;
    for (int w = 1; w <= f.WalCount(); ++w)
        if (picksLine(x, y, f.Wal[size_t(w - 1)].Sin))
            return WallStrip_Piece(f, w, x, y);
    return std::nullopt;
}

} // namespace plan
