#include "calc/colcalc/colcalc_bars_column.h"

#include "calc/colcalc/colcalc_hoops.h"
#include "calc/colcalc/column_conc_form.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/rebar/bar_rows.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <initializer_list>
#include <optional>
#include <vector>

using namespace qrt95;

namespace calc {

namespace {

ClmMarkBars markBars(const ClmListSet& list, int mark)
{
    ClmMarkBars m;
    m.mainCount = list.item(mark, kClmMainCount);
    // each diameter as the one reading of a diameter gives it ("13"; "" for no bar)
    m.mainDia = BarDia_RowText(list.item(mark, kClmMainDia));
    m.baseCount = list.item(mark, kClmBaseCount);
    m.baseDia = BarDia_RowText(list.item(mark, kClmBaseDia));
    m.headCount = list.item(mark, kClmHeadCount);
    m.headDia = BarDia_RowText(list.item(mark, kClmHeadDia));
    m.subCount = list.item(mark, kClmSubCount);
    m.subDia = BarDia_RowText(list.item(mark, kClmSubDia));
    return m;
}

QString jointText(const vb::Array1<QString>& texts, int mark)
{
    return texts.inRange(mark) ? texts(mark) : QString();
}

// The perimeter text of the concrete and formwork rows; measured without drawing when they
// have not been made.
SheetFormula perimeterText(const ColumnCalc& c)
{
    if (c.sectionKnown)
        return c.sectionPerimeter;
    ColumnCalc quiet(c.in, c.settings, noCalcMarks());
    quiet.column = c.column;
    quiet.memo = c.memo;
    SheetFormula area;
    SheetFormula perimeter;
    ClmSection_Texts(quiet, area, perimeter);
    return perimeter;
}

} // namespace

void ColumnRows_AddBars(ColumnCalc& c, const ClmBarRowList& rows)
{
    for (const ClmBarRow& b : rows) {
        // a bar without a diameter (none, or one no entry writes, counted as 0) is no bar
        if (!qrt95::BarDia_Counted(b.dia))
            continue;
        const int r = c.rows.nextBar();
        c.rows.at(r, kRowBarTitle) = b.title;
        c.rows.at(r, kRowDiameter) = b.dia;
        c.rows.setLength(r, b.length);
        c.rows.at(r, kRowJoints) = b.joint;
        c.rows.setCount(r, b.count);
    }
}

namespace {

// The bytes of texts and numbers one after another, each text led by its length, written
// into a buffer that keeps its room from key to key.
class MemoKey {
public:
    explicit MemoKey(std::string& buffer) : b_(buffer) { b_.clear(); }
    void text(const QString& s)
    {
        number(int32_t(s.size()));
        b_.append(reinterpret_cast<const char*>(s.constData()), size_t(s.size()) * sizeof(QChar));
    }
    void number(int32_t v) { b_.append(reinterpret_cast<const char*>(&v), sizeof v); }
    // The key over the buffer, for a look-up (ColumnRunMemo::keep copies it).
    QByteArray view() const { return QByteArray::fromRawData(b_.data(), qsizetype(b_.size())); }

private:
    std::string& b_;
};

// The number of the list-mark texts that texts() gives, kept by mark in `known`: for the
// floor, and for a later floor whose texts of the mark are equal.
template <class Texts>
int32_t markTextsNumber(ColumnRunMemo& memo, std::vector<ColumnRunMemo::MarkTexts>& known, int mark, Texts texts)
{
    if (mark < 0)
        mark = 0;
    if (size_t(mark) >= known.size())
        known.resize(std::max(size_t(mark) + 1, 2 * known.size()));
    ColumnRunMemo::MarkTexts& k = known[size_t(mark)];
    if (k.floor == memo.floor)
        return k.number;
    const auto t = texts();
    static_assert(std::tuple_size_v<decltype(t)> <= std::tuple_size_v<decltype(k.texts)>);
    bool same = k.number != 0;
    for (size_t i = 0; same && i < t.size(); ++i)
        same = SameText(k.texts[i], *t[i]);
    k.floor = memo.floor;
    if (same)
        return k.number;
    MemoKey key(memo.markBuffer);
    for (size_t i = 0; i < t.size(); ++i) {
        key.text(*t[i]);
        k.texts[i] = *t[i];
    }
    const auto it = memo.markTexts.constFind(key.view());
    // after the table is emptied, the numbers given still stay unique
    return k.number =
               it != memo.markTexts.cend() ? *it : ColumnRunMemo::keep(memo.markTexts, key.view(), ++memo.lastMarkText);
}

const QString& noText()
{
    static const QString none;
    return none;
}

std::array<const QString*, 8> barTexts(const ClmListSet& list, int mark)
{
    if (mark < 1 || mark > list.count()) {
        const QString* none = &noText();
        return {none, none, none, none, none, none, none, none};
    }
    const ClmListRec& r = list.mark(mark);
    return {&r.SKhon, &r.SKkei, &r.KYhon, &r.KYkei, &r.CThon, &r.CTkei, &r.HKhon, &r.HKkei};
}

// Of the floor's own mark: the bar texts and what the hoops read.
std::array<const QString*, 18> selfTexts(const ClmListSet& list, int mark)
{
    const std::array<const QString*, 8> b = barTexts(list, mark);
    const QString* none = &noText();
    auto joint = [&](const vb::Array1<QString>& texts) { return texts.inRange(mark) ? &texts(mark) : none; };
    if (mark < 1 || mark > list.count())
        return {b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], none, none, none,
                joint(list.HeadHoopDia), joint(list.HeadHoopPitch), none, none, none, none, none};
    const ClmListRec& r = list.mark(mark);
    return {b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7],
            &r.HPtyp, &r.HoopDia, &r.HoopPitch, joint(list.HeadHoopDia), joint(list.HeadHoopPitch),
            &r.VhoopHon, &r.HhoopHon, &r.DHPtyp, &r.DHPkei, &r.DHPkan};
}

// Everything ClmBar_Rows and ClmHoop_Rows read of the column (the marks' texts by their
// numbers; the hoops' D and Dt are the bars' result), over `buffer`: the outline's edges, or
// the section they give when `section` is given.
QByteArray barsKey(ColumnCalc& c, const QString& perimeter, std::string& buffer, const ClmSection* section = nullptr)
{
    ColumnRunMemo& memo = *c.memo;
    const ColumnCalcInput& in = c.in;
    const int self = c.mark.self, upper = c.mark.upper, lower = c.mark.lower;
    const int32_t selfNo = markTextsNumber(memo, memo.selfTexts, self, [&] { return selfTexts(in.list, self); });
    const int32_t upperNo =
        markTextsNumber(memo, memo.upperTexts, upper, [&] { return barTexts(in.listAbove, upper); });
    const int32_t lowerNo =
        markTextsNumber(memo, memo.lowerTexts, lower, [&] { return barTexts(in.listBelow, lower); });
    const std::array<const QString*, 8> texts{&c.name,           &c.title,          &c.h.barValueText.text(),
                                              &c.h.jointBeamText.text(), &c.settings.Syoki_L2, &c.settings.ClmTopHook,
                                              &perimeter,         &c.h.barFormula.text()};
    const std::array<int32_t, 6> numbers{std::bit_cast<int32_t>(c.h.jointBeam), std::bit_cast<int32_t>(c.h.headBeam),
                                         std::bit_cast<int32_t>(c.h.barValue),  selfNo, upperNo, lowerNo};
    const std::vector<LineArc>& edges = in.columns.column(c.column).Edges;
    // each text led by its length; then the numbers, and whether the section was measured with
    // its two values (the texts follow from them) or the edges' count and ends (taken straight)
    size_t size = sizeof numbers + (section ? 3 : 1 + 4 * edges.size()) * sizeof(int32_t);
    for (const QString* t : texts)
        size += sizeof(int32_t) + size_t(t->size()) * sizeof(QChar);
    buffer.resize(size);
    char* p = buffer.data();
    const auto put = [&p](const void* from, size_t n) {
        std::memcpy(p, from, n);
        p += n;
    };
    const auto number = [&put](auto v) {
        const int32_t w = std::bit_cast<int32_t>(v);
        put(&w, sizeof w);
    };
    for (const QString* t : texts) {
        number(int32_t(t->size()));
        put(t->constData(), size_t(t->size()) * sizeof(QChar));
    }
    put(numbers.data(), sizeof numbers);
    if (section) {
        number(int32_t(section->measured));
        number(section->depth);
        number(section->width);
    } else {
        number(int32_t(edges.size()));
        for (const LineArc& e : edges)
            for (float v : {e.x1, e.y1, e.x2, e.y2})
                number(v);
    }
    return QByteArray::fromRawData(buffer.data(), qsizetype(size));
}

// The texts of the column's own, upper and lower marks and of the settings that its bar and hoop
// rows read, in the order a memo entry keeps which of them were counted as 0.
std::array<const QString*, 36> countedTexts(const ColumnCalc& c)
{
    const std::array<const QString*, 18> self = selfTexts(c.in.list, c.mark.self);
    const std::array<const QString*, 8> upper = barTexts(c.in.listAbove, c.mark.upper);
    const std::array<const QString*, 8> lower = barTexts(c.in.listBelow, c.mark.lower);
    std::array<const QString*, 36> out{};
    auto at = std::copy(self.begin(), self.end(), out.begin());
    at = std::copy(upper.begin(), upper.end(), at);
    at = std::copy(lower.begin(), lower.end(), at);
    *at++ = &c.settings.Syoki_L2;
    *at = &c.settings.ClmTopHook;
    return out;
}

// The kept rows as the column's bar rows: taken whole when the column starts like the one
// that made them.
void takeKept(ColumnCalc& c, const ColumnBarsKept& kept);

// Only the first row stands, with one concrete and one formwork row and no bar texts: what an
// ordinary column holds before its bars.
bool firstRowOnly(const ColumnRows& r)
{
    if (r.concCount != 1 || r.formCount != 1 || r.barCount != 0 || r.fourthCount != 0 || r.row.size() != 1)
        return false;
    for (int k = kRowBarTitle; k <= kRowCount; ++k)
        if (!r.row.at(0).col(k).isEmpty())
            return false;
    return true;
}

// The rows hold what `whole` held before its bars were added.
bool startsLike(const ColumnRows& r, const QVector<CalcRow>& whole)
{
    if (whole.isEmpty() || !firstRowOnly(r))
        return false;
    const CalcRow& a = r.row.at(0);
    const CalcRow& b = whole.at(0);
    for (int k = 1; k <= kCalcColumns; ++k)
        if ((k < kRowBarTitle || k > kRowCount) && a.col(k) != b.col(k))
            return false;
    return a.kiso == b.kiso;
}

void takeKept(ColumnCalc& c, const ColumnBarsKept& kept)
{
    if (!kept.counted.empty())
        StoredZero_Retell(countedTexts(c), kept.counted);
    if (startsLike(c.rows, kept.whole)) {
        c.rows.adopt(kept.whole);
        c.rows.barCount = int16_t(kept.rows.size());
    } else {
        ColumnRows_AddBars(c, kept.rows);
    }
}

} // namespace

void ColumnRunMemo::startFloor()
{
    ++floor;
    grouped.clear();
}

void ColumnRunMemo::startFloorColumns(const ColumnCalcInput& in, bool& below, bool& joints)
{
    std::swap(floorColumnsBelow, floorColumns);
    const PlanTolerance t = planTolerance();
    FloorColumns& own = floorColumns;
    own.floor = in.floor;
    own.scale = t.scale;
    own.zoom = t.zoom;
    own.zoomKnown = t.zoomKnown;
    own.byColumn.assign(size_t(in.columns.count()) + 1, FloorColumn{});
    const FloorColumns& b = floorColumnsBelow;
    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    below = in.floor > 1 && b.floor == in.floor - 1 && bits(b.scale) == bits(t.scale) && bits(b.zoom) == bits(t.zoom) &&
            b.zoomKnown == t.zoomKnown;
    joints = below && in.beamsAbove.endsAndMarksAsIn(in.beams) && in.beamListAbove.depthsAsIn(in.beamListThis);
}

const ColumnRunMemo::FloorColumn* ColumnRunMemo::keptBelow(const ColumnCalcInput& in, int i) const
{
    const std::vector<FloorColumn>& below = floorColumnsBelow.byColumn;
    if (i < 1 || size_t(i) >= below.size() || i > in.columns.count() || i > in.columnsBelow.count())
        return nullptr;
    const ColumnRec& a = in.columns.column(i);
    const ColumnRec& b = in.columnsBelow.column(i);
    return a.EnFlag == b.EnFlag && SameEdges(a.Edges, b.Edges) ? &below[size_t(i)] : nullptr;
}

ColumnRunMemo::FloorColumn* ColumnRunMemo::kept(int i)
{
    return i >= 1 && size_t(i) < floorColumns.byColumn.size() ? &floorColumns.byColumn[size_t(i)] : nullptr;
}

int ColumnRunMemo::groupedType(const QVector<CalcRow>& rows) const
{
    const auto it = grouped.constFind(rows.constData());
    return it != grouped.cend() && it->rows.isSharedWith(rows) ? it->type : 0;
}

void ClmOrdinaryBar_Rows(ColumnCalc& c)
{
    const int self = c.mark.self;
    const ClmListSet& list = c.in.list;
    const bool kept = c.memo && !c.name.contains(QLatin1Char('H'));
    std::optional<ClmSection> section;
    QByteArray key, sectionKey;   // over the memo's key buffers until they are kept
    if (kept) {
        ColumnRunMemo& memo = *c.memo;
        const QString perimeter = ClmMainBars_Counted(list.item(self, kClmMainCount)) ? perimeterText(c).text() : QString();
        key = barsKey(c, perimeter, memo.keyBuffer);
        if (const auto known = memo.bars.constFind(key); known != memo.bars.cend()) {
            takeKept(c, *known);
            return;
        }
        section = ClmSection_Extents(c);
        sectionKey = barsKey(c, perimeter, memo.sectionKeyBuffer, &*section);
        if (const auto known = memo.barsBySection.constFind(sectionKey); known != memo.barsBySection.cend()) {
            takeKept(c, ColumnRunMemo::keep(memo.bars, key, *known));
            return;
        }
    }

    // which of the texts the rows' readings count as 0, for a column that takes them from the memo
    std::vector<uint16_t> counted;
    std::optional<StoredZero_Watch> watch;
    if (kept)
        watch.emplace(
            [](const void* column, std::vector<const QString*>& into) {
                const std::array<const QString*, 36> texts = countedTexts(*static_cast<const ColumnCalc*>(column));
                into.assign(texts.begin(), texts.end());
            },
            &c, counted);
    ClmBarInput bars;
    bars.name = c.name;
    bars.title = c.title;
    bars.h = c.h.barValueText;
    bars.D = c.h.jointBeam;
    bars.Dt = c.h.jointBeamText;
    bars.headBeamDepth = c.h.headBeam;
    bars.L2 = CalcField_AsEntered(c.settings.Syoki_L2);
    bars.topHook = c.settings.ClmTopHook;
    bars.self = markBars(list, self);
    bars.upper = markBars(c.in.listAbove, c.mark.upper);
    bars.lower = markBars(c.in.listBelow, c.mark.lower);

    ClmHoopInput hoops;
    hoops.mainCount = bars.self.mainCount;
    hoops.hoopType = list.item(self, kClmHoopType);
    hoops.mainDia = list.item(self, kClmHoopDia);
    hoops.mainPitch = list.item(self, kClmHoopPitch);
    hoops.jointDia = jointText(list.HeadHoopDia, self);
    hoops.jointPitch = jointText(list.HeadHoopPitch, self);
    hoops.vCount = list.item(self, kClmHoopCountV);
    hoops.hCount = list.item(self, kClmHoopCountH);
    hoops.outline = ColumnOutline_Straight(c.in.columns.column(c.column));
    hoops.section = section;
    hoops.barHeightFormula = c.h.barFormula;
    hoops.barHeightValue = c.h.barValue;
    hoops.diamond.kind = list.item(self, kClmDiaHoopKind);
    hoops.diamond.dia = self >= 1 && self <= list.count()
                            ? ListField_DiaText(ClmList_ValueFields(), list.marks[size_t(self - 1)], list.item(self, kClmDiaHoopDia))
                            : QString();
    hoops.diamond.pitch = list.item(self, kClmDiaHoopPitch);
    if (ClmMainBars_Counted(hoops.mainCount))
        hoops.perimeterText = perimeterText(c);

    ClmBarRowList rows;
    ClmBar_Rows(bars, rows);
    hoops.D = bars.D;
    hoops.Dt = bars.Dt;
    ClmHoop_Rows(hoops, rows);
    watch.reset();

    if (!kept) {
        ColumnRows_AddBars(c, rows);
        return;
    }
    const bool single = firstRowOnly(c.rows);
    ColumnBarsKept& entry = ColumnRunMemo::keep(c.memo->bars, key, ColumnBarsKept{rows, {}, counted});
    ColumnBarsKept& bySection = ColumnRunMemo::keep(c.memo->barsBySection, sectionKey, ColumnBarsKept{rows, {}, counted});
    ColumnRows_AddBars(c, rows);
    if (single)
        entry.whole = bySection.whole = c.rows.row;
}

} // namespace calc