#include "calc/wallcalc/wall_openings.h"
#include "calc/family/calc_zeroed.h"

#include "calc/wallcalc/opening_bars.h"
#include "calc/wallcalc/wall_calc.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/doorlist/door_marks.h"
#include "shared/model/formula/formula_eval.h"
#include "calc/family/calc_fields.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/jobfiles/job_settings.h"

#include <cmath>
#include <optional>

using namespace qrt95;

namespace calc {

namespace {

constexpr char16_t kSmall[] = u"(≦0.5)";

// The value of a formula text (0 for one without value).
double valueOf(const QString& formula) { return LeadDecimal(Formula_Eval(formula)); }

// A value as it stands in a formula: two decimals, or all its decimals where it has more.
QString exactText(double v)
{
    const QString two = Fmt2dec(v);
    if (LeadDecimal(two) == v)
        return two;
    return ZeroBeforePoint(PlainText(v));
}

// A dimension of the list in m; a field that is no number, or one too large to hold, is 0.
float sizeOf(const QString& mm)
{
    float v = Field_Single(Field_Value(mm) / 1000);
    Round_ToUnit(0.01f, v);
    return v;
}

} // namespace

QVector<CalcRow> OpeningWork::elementRows() const
{
    return rows.mid(0, std::max(concRows, barRows));
}

int OpeningWall_Find(PlanPoint p, const std::vector<WallRec>& walls)
{
    for (size_t k = 0; k < walls.size(); ++k)
        if (Element_Pick_Check(p, walls[k].Sin))
            return int(k) + 1;
    return 0;
}

bool Opening_OnArcWall(PlanPoint p, const std::vector<WallRec>& walls)
{
    for (const WallRec& w : walls)
        if (w.Sin.R > 0 && Point_OnElement_Check({p.x, p.y}, w.Sin))
            return true;
    return false;
}

QString OpeningLabel_Make(const QString& name, const QString& wallListKey)
{
    QString label = name + QStringLiteral("▲t=") + vb::Mid(wallListKey, 5, 4);
    const int code = int(Field_Value(vb::Mid(wallListKey, 3, 2)));
    if (code > 64)
        label += vb::Chr(code);
    const int dot = vb::InStr(wallListKey, QStringLiteral("."));
    if (dot > 0) {
        const double h = Field_Value(vb::Mid(wallListKey, dot + 1, 10));
        if (h > 0)
            label += QStringLiteral(" h") + vb::Mid(vb::Str(h), 2, 5) + QStringLiteral("腰壁");
    }
    return label;
}

namespace {

// The caption of the first size below 0 of those the opening's type takes (the whole opening, a
// right notch from type 2 on, a left one in type 3); nullptr where none is.
const char* openingSizeBelowZero(const DoorMark& m)
{
    struct Size {
        QString DoorMark::*field;
        const char* caption;
        int fromType;
    };
    static const Size sizes[] = {{&DoorMark::maxW, "最大横幅", 1}, {&DoorMark::maxH, "最大縦高", 1},
                                 {&DoorMark::hR, "右縦欠込高", 2},  {&DoorMark::wR, "右横欠込幅", 2},
                                 {&DoorMark::hL, "左縦欠込高", 3},  {&DoorMark::wL, "左横欠込幅", 3}};
    const int type = m.OpeningType == QLatin1String("3") ? 3 : m.OpeningType == QLatin1String("2") ? 2 : 1;
    for (const Size& z : sizes)
        if (type >= z.fromType && Field_Value(m.*z.field) < 0)
            return z.caption;
    return nullptr;
}

} // namespace

OpeningSizes OpeningSizes_Of(const DoorMark& m)
{
    OpeningSizes s;
    s.W = sizeOf(m.maxW);
    s.H = sizeOf(m.maxH);
    s.hR = sizeOf(m.hR);
    s.wR = sizeOf(m.wR);
    s.hL = sizeOf(m.hL);
    s.wL = sizeOf(m.wL);
    s.Wt = SheetFormula::Figure(Fmt2dec(s.W));
    s.Ht = SheetFormula::Figure(Fmt2dec(s.H));
    s.hRt = SheetFormula::Figure(Fmt2dec(s.hR));
    s.wRt = SheetFormula::Figure(Fmt2dec(s.wR));
    s.hLt = SheetFormula::Figure(Fmt2dec(s.hL));
    s.wLt = SheetFormula::Figure(Fmt2dec(s.wL));
    return s;
}

void Opening_ConcFormRows(OpeningWork& o, const OpeningSettings& s)
{
    const OpeningSizes& z = o.size;
    const QString type = o.entry ? o.entry->OpeningType : QString();
    const SheetFormula& t = o.OpeningThickText;
    if (type == QLatin1String("1"))
        o.areaFormula = SheetFormula::Joined(z.Wt, QLatin1Char('*'), z.Ht);
    else if (type == QLatin1String("2"))
        o.areaFormula = SheetFormula::Joined(z.Wt, QLatin1Char('*'), z.Ht, QLatin1Char('-'), z.wRt, QLatin1Char('*'), z.hRt);
    else if (type == QLatin1String("3"))
        o.areaFormula = SheetFormula::Joined(z.Wt, QLatin1Char('*'), z.Ht, QLatin1Char('-'), z.wLt, QLatin1Char('*'), z.hLt,
                                             QLatin1Char('-'), z.wRt, QLatin1Char('*'), z.hRt);
    else
        o.areaFormula = SheetFormula();
    o.area = o.areaFormula.isEmpty() ? 0 : valueOf(o.areaFormula.text());
    const SheetFormula areaText = u"面積=" + SheetFormula::Counted(o.area, &exactText);
    const bool marked = Field_Value(s.KataSasihiki) == 1;

    // concrete: none for an opening of 0.5 m2 or less
    SheetFormula concrete;
    if (o.area > 0.5) {
        if (type == QLatin1String("1")) {
            concrete = SheetFormula::Joined("-1*", z.Wt, QLatin1Char('*'), z.Ht, QLatin1Char('*'), t);
        } else if (type == QLatin1String("2") || type == QLatin1String("3")) {
            concrete = SheetFormula::Joined("-1*(", o.areaFormula, ")*", t);
            if (type == QLatin1String("3") && StrByteWidth(concrete.text()) >= kSheetNameWidth)
                concrete = SheetFormula::Joined("-1*(", areaText, ")*", t);
        }
    }
    o.concRows = 1;
    o.row(1).col(1) = o.OpeningLabel;
    const bool concreteDeducted = !concrete.isEmpty();
    o.row(1).setConcrete(std::move(concrete));
    if (concreteDeducted)
        o.row(1).deduct(kRowConcrete);
    if (marked && std::fabs(o.area) <= 0.5)
        o.row(1).setConcrete(o.areaFormula + kSmall);

    // formwork, both faces; curved on an arc wall
    const SheetFormula faces = o.OnArcWall ? SheetFormula(u"*2B") : SheetFormula(u"*2");
    SheetFormula formwork;
    if (type == QLatin1String("1")) {
        formwork = SheetFormula::Joined("-1*", z.Wt, QLatin1Char('*'), z.Ht, faces);
    } else if (type == QLatin1String("2")) {
        formwork = SheetFormula::Joined("-1*(", o.areaFormula, QLatin1Char(')'), faces);
    } else if (type == QLatin1String("3")) {
        const bool fits = StrByteWidth(QStringLiteral("-1*(") + o.areaFormula.text() + QStringLiteral(")*2")) < kSheetNameWidth;
        formwork = SheetFormula::Joined("-1*(", fits ? o.areaFormula : areaText, QLatin1Char(')'), faces);
    }
    o.formRows = 1;
    o.row(1).setFormwork(formwork);
    if (!formwork.isEmpty())
        o.row(1).deduct(kRowFormwork);
    if (marked && std::fabs(valueOf(formwork.text())) <= 1)
        o.row(1).setFormwork(formwork + kSmall);
}

QString OpeningError_Title() { return QStringLiteral("建具名称エラー"); }

QString OpeningNoWall_Text(int16_t floor, const QString& name, const QVector<ZeroedValue>& zeroed)
{
    const QChar cr(13);
    QString text = KaiName_At(floor) + QStringLiteral("階に、壁の上にない建具<") + name + QStringLiteral(">があります。") +
                   cr + QChar(0x3000) + cr + QStringLiteral("建具伏図で、該当建具を壁の上に置き直して下さい。");
    if (!zeroed.isEmpty())
        text += QString(cr) + QChar(0x3000) + cr + QStringLiteral("入力できない値を 0 として読みました。");
    for (const ZeroedValue& v : zeroed)
        text += cr + ZeroedValue_Text(v);
    return text;
}

QString OpeningNoMark_Text(int16_t floor, const QString& name, const QString& key)
{
    const QChar cr(13);
    return KaiName_At(floor) + QStringLiteral("階に、処理できない建具<") + name + QStringLiteral(">(") + key +
           QStringLiteral(")があります。") + cr + QChar(0x3000) + cr +
           QStringLiteral("建具リスト・壁リストを再確認して下さい。");
}

OpeningResult Opening_Calc(const WallFloor& floor, const WallLists& lists, const OpeningSettings& s,
                           const DoorRec& door, const std::vector<bool>& noHeight)
{
    OpeningResult r;
    OpeningWork& o = r.work;
    o.symbol = door.Kigo;
    o.number = door.Bango;
    // the opening's point finds its wall: a coordinate its file's reader could not read counts
    // as 0 (its symbol's place the calculation never reads)
    ZeroedReadings_PlanTaken(floor.floor, ZeroedPlan::Openings, o.name(), door.unread, {"位置"});
    const PlanPoint at{door.WallX, door.WallY};
    const int k = OpeningWall_Find(at, floor.walls);
    if (k == 0) {
        // a point kept as 0 is what put it there: the stop names it, as the run's end would have
        QVector<ZeroedValue> zeroed;
        Zeroed_PlanValues(zeroed, floor.floor, ZeroedPlan::Openings, o.name(), door.unread, {"位置"});
        r.failure = CalcFailure{OpeningError_Title(), OpeningNoWall_Text(floor.floor, o.name(), zeroed), QString(),
                                o.name(), true};
        return r;
    }
    const WallRec& wall = floor.walls[size_t(k - 1)];
    // the opening of a wall that has no quantity reads none of its values
    const bool counted = !(size_t(k) <= noHeight.size() && noHeight[size_t(k - 1)]);
    r.counted = counted;
    o.OpeningWallKey = WallListMark_Upgrade(DoorWall_Key(floor.floor, wall));
    o.OpeningKey = door.Kigo + vb::Right(QStringLiteral("000") + door.Bango, 3) + vb::Left(o.OpeningWallKey, 15);

    const WallDoorMark* entry = nullptr;
    for (const WallDoorMark& m : lists.doors)
        if (m.listKey == o.OpeningKey) {
            entry = &m;
            break;
        }
    if (entry) {
        o.entry = &entry->mark;
        for (const WallListRecord& w : lists.walls) {
            const int at1 = vb::InStr(entry->listKey, w.Key);
            if (at1 > 0 && vb::Mid(entry->listKey, at1, 20) == w.Key) {
                o.wallEntry = &w;
                break;
            }
        }
    }
    if (!o.entry || !o.wallEntry) {
        r.failure = CalcFailure{OpeningError_Title(), OpeningNoMark_Text(floor.floor, o.name(), o.OpeningKey), QString(),
                                o.name(), true};
        return r;
    }
    if (!counted)
        return r;

    // values worked out for the rows (the area, joints) say nothing of a formula they cannot
    // read: the sheet writer lists it under its place
    const FormulaQuietScope quiet;
    // the thickness of the wall that carries the opening
    o.t = float(wall.WallAtu / 1000.0);
    o.OpeningThickText = Wall_Thickness(wall.WallAtu);
    o.OpeningLabel = OpeningLabel_Make(o.name(), o.wallEntry->Key);
    // an opening of a size below 0 is left out before its values are counted: what the check
    // reads is named only where the sizes are read again for the rows
    const char* below = nullptr;
    {
        const CalcReadings_Unnamed check;
        below = openingSizeBelowZero(*o.entry);
    }
    if (below) {
        LeftOut_Add(r.leftOut, {floor.floor, QStringLiteral("建具<") + o.name() + QLatin1Char('>'),
                                LeftOut_FieldBelowZero(QString::fromUtf8(below))});
        return r;
    }
    CalcReadings_DoorMarkTaken(o.entry->Symbol + o.entry->Number);
    o.size = OpeningSizes_Of(*o.entry);
    o.OnArcWall = Opening_OnArcWall(at, floor.walls);
    Opening_ConcFormRows(o, s);
    if (s.TekkinInpSw == QLatin1String("1")) {
        OpeningBar_Rows(o, s.FloorL1);
        OpeningDeduct_Rows(o);
    }
    return r;
}

std::optional<CalcFailure> WallOpenings_Calc(const WallFloor& floor, const WallLists& lists, const OpeningSettings& s,
                                             CalcRowGroups& groups, const std::vector<bool>& noHeight,
                                             QVector<LeftOutPart>* leftOut)
{
    for (const DoorRec& door : floor.doors) {
        const OpeningResult r = Opening_Calc(floor, lists, s, door, noHeight);
        if (r.failure)
            return r.failure;
        if (!r.counted)
            continue;
        if (leftOut)
            LeftOut_Add(*leftOut, r.leftOut);
        const QVector<CalcRow> rows = r.work.elementRows();
        if (rows.isEmpty())
            continue;
        double x = 0, y = 0;
        if (!BarRows_GroupSame(rows, 0, x, y, groups))
            return CalcFailure{WallCalc_Title(),
                               KaiName_At(floor.floor) + QStringLiteral("階の建具<") + r.work.name() +
                                   QStringLiteral(">の行または同じ建具が多すぎて計算書に書き込めません。"),
                               QString(), r.work.name()};
    }
    return std::nullopt;
}

} // namespace calc
