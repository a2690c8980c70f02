/*
 * Ties each wall of a floor to its wall-list entry and supplies the texts and dimensions the wall
 * sheet is built from. Constructing WallFloorCalc turns the floor's beams, walls, areas and slabs
 * into geometry tables and settles the floor's two anchorage values. Wall_Identify then takes one
 * wall at a time, fills a WallPass with its list index, key points and slit flags, or returns a
 * failure that names the wall's key. The free functions keep no state, apart from the marks and
 * row counter that callers pass in.
 */
#include "calc/wallcalc/wall_calc.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include "calc/family/calc_fields.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/rebar/wall_list_keys.h"

using namespace qrt95;

namespace calc {

namespace {

std::vector<OutlineRow> outlinesOf(const std::vector<AreaRec>& areas)
{
    std::vector<OutlineRow> out;
    out.reserve(areas.size());
    for (const AreaRec& a : areas)
        out.emplace_back(a.AreaHen);
    return out;
}

std::vector<OutlineRow> outlinesOf(const std::vector<SlabRec>& slabs)
{
    std::vector<OutlineRow> out;
    out.reserve(slabs.size());
    for (const SlabRec& s : slabs)
        out.emplace_back(SlabEdge_Lines(s.SlabEdges));
    return out;
}

// A slit of the floor's stands this near the point; each slit's point read counts a coordinate
// its file's reader could not read as 0 (its other values the calculation never reads).
bool slitNear(int floor, const std::vector<SlitRec>& slits, PlanPoint p)
{
    // The search ends at the first slit within reach, so the slits after it are not registered as
    // read by this call.
    for (const SlitRec& s : slits) {
        ZeroedReadings_PlanTaken(floor, ZeroedPlan::Slits, QString(), s.unread, {"位置"});
        if (Dist({s.SlitX, s.SlitY}, p) <= kSlitReach)
            return true;
    }
    return false;
}

} // namespace

void WallMarks_Outline(CalcMarks& marks, const MemberPiece& piece, int32_t colour)
{
    auto kind = [](const LineArc& e) { return e.R > 0 ? kMarkArc : kMarkLine; };
    marks.rubber(kind(piece.sideA), piece.sideA, colour);
    marks.rubber(kind(piece.sideB), piece.sideB, colour);
    // Starts are joined to starts and ends to ends, so both sides must run in the same direction;
    // otherwise the closing lines would cross.
    const PlanEnds a = ArcEnds_FromCentre(piece.sideA);
    const PlanEnds b = ArcEnds_FromCentre(piece.sideB);
    marks.rubber(kMarkLine, LineArc{a.start.x, a.start.y, 0, b.start.x, b.start.y}, colour);
    marks.rubber(kMarkLine, LineArc{a.end.x, a.end.y, 0, b.end.x, b.end.y}, colour);
}

void WallMarks_Edges(CalcMarks& marks, const OutlineRow& o, int32_t colour)
{
    marks.outline(1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2, colour);
}

qrt95::SheetDimension WallFloor_Multiple(const vb::Array1<QString>& perFloor, int16_t floor, int16_t kaiSu)
{
    // A floor outside the array's bounds gives an empty text instead of an invalid access.
    auto at = [&](int f) { return f >= perFloor.LBound() && f <= perFloor.UBound() ? perFloor(f) : QString(); };
    // The level just above the top floor takes the entry below it: with kaiSu 3, floor 4 reads
    // entry 3.
    QString m = floor == kaiSu + 1 ? at(floor - 1) : at(floor);
    // An entry that counts as 0 falls back to entry 1.
    if (Field_Value(m) == 0)
        m = at(1);
    return Field_AsEntered(m);
}

QString Wall_SignedTerm(double v)
{
    // Only a positive value needs its sign added, so that the term can be appended to a formula; 0
    // adds no term at all.
    if (v > 0)
        return QLatin1Char('+') + Fmt2dec(v);
    if (v < 0)
        return Fmt2dec(v);
    return {};
}

QString Wall_RowName(const WallRec& w)
{
    // A wall without an attribute is named by its thickness: 180 gives "壁・(t=180)".
    const QString mark = w.WallZokusei.isEmpty() ? QString::number(w.WallAtu) : w.WallZokusei;
    return QStringLiteral("壁・(t=") + mark + QLatin1Char(')');
}

// Dividing by 1000.0 keeps the fraction, so 180 becomes 0.18; integer division would give 0.
qrt95::SheetFormula Wall_Thickness(int16_t mm) { return qrt95::SheetFormula::Counted(mm / 1000.0, &Fmt3dec<double>); }

QString WallName_ErrorTitle() { return QStringLiteral("壁名称エラー"); }

QString WallName_ErrorText(const QString& key1)
{
    const QChar cr(13);
    return QStringLiteral("処理できない壁<") + key1 + QStringLiteral(">があります。") + cr + QChar(0x3000) + cr +
           QStringLiteral("ご面倒をおかけしますが、本プログラムを再起動し、壁リストを再確認して下さい。") +
           QChar(0x3000) + cr + QStringLiteral("または、壁伏図の、壁の属性入力が不正の場合もあります。");
}

OpeningBarRow OpeningBarRow_Make(const qrt95::SheetDimension& anchorL1, const QString& name1, const QString& name2,
                                 const QString& barName, const QString& barText, const SheetFormula& length,
                                 const qrt95::SheetCount& count, int16_t& rowCounter)
{
    OpeningBarRow r;
    // The counter belongs to the caller and moves even for a row without bars. Only the row that
    // brings it to 1 carries the opening's name.
    ++rowCounter;
    r.label = rowCounter == 1 ? Str_JoinAtWidth(name1 + name2, barName) : Str_PadLeftBytes(barName);
    // a diameter too large to hold is written as the 0 it reads as
    r.bar = Field_AsEntered(barText).text();
    if (Field_Value(barText) == 0) {
        r.length = u"なし";
        r.count = SheetCount::Literal(u"なし");
        return r;
    }
    // Anchorage is added at both ends: 35 and a length of 1.20 give "35d+1.20+35d".
    r.length = SheetFormula(anchorL1) + "d+" + length + QLatin1Char('+') + anchorL1 + QLatin1Char('d');
    r.count = count;
    return r;
}

WallFloorCalc::WallFloorCalc(const WallFloor& floor, const WallLists& lists, const JobSettings& settings,
                             CalcMarks& marks)
    : floor_(floor), lists_(lists), settings_(settings), marks_(marks)
{
    floorL1 = WallFloor_Multiple(settings.KaiL1, floor.floor, settings.KaiSu);
    floorL2 = WallFloor_Multiple(settings.KaiL2, floor.floor, settings.KaiSu);
    beams_ = TwoSidedArrays::of(MemberPieces(floor.beams), int(floor.beams.size()));
    beamsAbove_ = TwoSidedArrays::of(MemberPieces(floor.beamsAbove), int(floor.beamsAbove.size()));
    walls_ = TwoSidedArrays::of(MemberPieces(floor.walls), int(floor.walls.size()));
    const int n = int(floor.walls.size());
    for (ElementLines* l : {&centres_, &faces1_, &faces2_})
        l->ReDim(n);
    // The tables count from 1 like the wall index, while the vector counts from 0.
    for (int i = 1; i <= n; ++i) {
        const WallRec& w = floor.walls[size_t(i - 1)];
        centres_.set(i, w.Sin);
        faces1_.set(i, w.L1);
        faces2_.set(i, w.L2);
    }
    areas_ = outlinesOf(floor.areas);
    areasAbove_ = outlinesOf(floor.areasAbove);
    slabsAbove_ = outlinesOf(floor.slabsAbove);
}

std::optional<CalcFailure> WallFloorCalc::Wall_Identify(int16_t i, WallPass& w)
{
    const WallRec& wall = floor_.walls[size_t(i - 1)];
    w = WallPass{};
    w.index = i;
    WallMarks_Outline(marks_, wall.piece(), kMarkBlue);
    WallName_SortKeys(floor_.floor, wall.WallAtu, wall.WallZokusei, w.key1, w.key2);
    // The first list entry that equals either key wins, whichever key it is. Its index is stored
    // one higher because 0 means not found.
    for (size_t k = 0; k < lists_.walls.size(); ++k) {
        const QString& key = lists_.walls[k].Key;
        if (key == w.key1 || key == w.key2) {
            w.listIndex = int16_t(k + 1);
            break;
        }
    }
    if (w.listIndex == 0) {
        CalcFailure f{WallName_ErrorTitle(), WallName_ErrorText(w.key1), WallListFileName(), w.key1};
        f.nameError = true;
        return f;
    }
    // Registered only once the wall has its list entry, so a failed wall adds no zeroed values
    // here.
    ZeroedReadings_PlanTaken(floor_.floor, ZeroedPlan::Walls, wall.WallZokusei, wall.unread);
    w.mid = Element_MidPoint(wall.Sin);
    const PlanEnds ends = ArcEnds_FromCentre(wall.Sin);
    w.start = ends.start;
    w.end = ends.end;
    w.slitAtMiddle = slitNear(floor_.floor, floor_.slits, w.mid);
    w.slitAtStart = slitNear(floor_.floor, floor_.slits, w.start);
    w.slitAtEnd = slitNear(floor_.floor, floor_.slits, w.end);
    return std::nullopt;
}

} // namespace calc
