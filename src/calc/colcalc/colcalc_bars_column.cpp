#include "calc/colcalc/colcalc_bars_column.h"

#include "calc/colcalc/colcalc_hoops.h"
#include "calc/colcalc/column_conc_form.h"
#include "shared/model/formula/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace qrt95;

namespace calc {

namespace {

ClmMarkBars markBars(const ClmListSet& list, int mark)
{
    ClmMarkBars m;
    m.mainCount = list.item(mark, kClmMainCount);
    m.mainDia = list.item(mark, kClmMainDia);
    m.baseCount = list.item(mark, kClmBaseCount);
    m.baseDia = list.item(mark, kClmBaseDia);
    m.headCount = list.item(mark, kClmHeadCount);
    m.headDia = list.item(mark, kClmHeadDia);
    m.subCount = list.item(mark, kClmSubCount);
    m.subDia = list.item(mark, kClmSubDia);
    return m;
}

QString jointText(const vb::Array1<QString>& texts, int mark)
{
    return texts.inRange(mark) ? texts(mark) : QString();
}

// The column's outline, every edge straight.
QVector<LineArc> outlineOf(const ColumnRec& col)
{
    QVector<LineArc> out;
    out.reserve(qsizetype(col.Edges.size()));
    for (const LineArc& e : col.Edges)
        out.append(LineArc{e.x1, e.y1, 0, e.x2, e.y2});
    return out;
}

// The perimeter text of the concrete and formwork rows; measured without drawing when they
// have not been made.
QString perimeterText(const ColumnCalc& c)
{
    if (c.sectionKnown)
        return c.sectionPerimeter;
    ColumnCalc quiet(c.in, c.settings, noCalcMarks());
    quiet.column = c.column;
    quiet.memo = c.memo;
    QString area, perimeter;
    ClmSection_Texts(quiet, area, perimeter);
    return perimeter;
}

} // namespace

void ColumnRows_AddBars(ColumnCalc& c, const ClmBarRowList& rows)
{
    for (const ClmBarRow& b : rows) {
        const int r = c.rows.nextBar();
        c.rows.at(r, kRowBarTitle) = b.title;
        c.rows.at(r, kRowDiameter) = b.dia;
        c.rows.at(r, kRowLength) = b.length;
        c.rows.at(r, kRowJoints) = b.joint;
        c.rows.at(r, kRowCount) = b.count;
    }
}

namespace {

// The bytes of texts and numbers one after another, each text led by its length.
class MemoKey {
public:
    MemoKey() { numbers_.reserve(64); }
    void text(const QString& s)
    {
        texts_[n_++] = &s;
    }
    void number(float v) { numbers_.push_back(std::bit_cast<int32_t>(v)); }
    void number(int32_t v) { numbers_.push_back(v); }
    void bars(const ClmMarkBars& m)
    {
        for (const QString* s : {&m.mainCount, &m.mainDia, &m.baseCount, &m.baseDia, &m.headCount, &m.headDia,
                                 &m.subCount, &m.subDia})
            text(*s);
    }
    QByteArray bytes() const
    {
        qsizetype size = qsizetype(numbers_.size() * sizeof(int32_t));
        for (size_t i = 0; i < n_; ++i)
            size += qsizetype(sizeof(int32_t)) + texts_[i]->size() * qsizetype(sizeof(QChar));
        QByteArray out(size, Qt::Uninitialized);
        char* to = out.data();
        for (size_t i = 0; i < n_; ++i) {
            const int32_t length = int32_t(texts_[i]->size());
            std::memcpy(to, &length, sizeof length);
            to += sizeof length;
            std::memcpy(to, texts_[i]->constData(), size_t(length) * sizeof(QChar));
            to += size_t(length) * sizeof(QChar);
        }
        std::memcpy(to, numbers_.data(), numbers_.size() * sizeof(int32_t));
        return out;
    }

private:
    std::array<const QString*, 48> texts_{};
    size_t n_ = 0;
    std::vector<int32_t> numbers_;
};

// Everything ClmBar_Rows and ClmHoop_Rows read (the hoops' D and Dt are the bars' result).
QByteArray barsKey(const ClmBarInput& bars, const ClmHoopInput& hoops)
{
    MemoKey k;
    for (const QString* s : {&bars.name, &bars.title, &bars.h, &bars.Dt, &bars.L2, &bars.topHook})
        k.text(*s);
    k.number(bars.D);
    k.number(bars.headBeamDepth);
    k.bars(bars.self);
    k.bars(bars.upper);
    k.bars(bars.lower);
    for (const QString* s : {&hoops.mainCount, &hoops.hoopType, &hoops.mainDia, &hoops.mainPitch, &hoops.jointDia,
                             &hoops.jointPitch, &hoops.vCount, &hoops.hCount, &hoops.perimeterText,
                             &hoops.barHeightFormula, &hoops.diamond.kind, &hoops.diamond.dia, &hoops.diamond.pitch,
                             &hoops.diamond.barHeightFormula})
        k.text(*s);
    k.number(hoops.barHeightValue);
    k.number(int32_t(hoops.outline.size()));
    for (const LineArc& e : hoops.outline)
        for (float v : {e.x1, e.y1, e.R, e.x2, e.y2})
            k.number(v);
    return k.bytes();
}

} // namespace

void ClmOrdinaryBar_Rows(ColumnCalc& c)
{
    const int self = c.mark.self;
    ClmBarInput bars;
    bars.name = c.name;
    bars.title = c.title;
    bars.h = c.h.barValueText;
    bars.D = c.h.jointBeam;
    bars.Dt = c.h.jointBeamText;
    bars.headBeamDepth = c.h.headBeam;
    bars.L2 = c.settings.Syoki_L2;
    bars.topHook = c.settings.ClmTopHook;
    bars.self = markBars(c.in.list, self);
    bars.upper = markBars(c.in.listAbove, c.mark.upper);
    bars.lower = markBars(c.in.listBelow, c.mark.lower);

    const ClmListSet& list = c.in.list;
    ClmHoopInput hoops;
    hoops.mainCount = bars.self.mainCount;
    hoops.hoopType = list.item(self, kClmHoopType);
    hoops.mainDia = list.item(self, kClmHoopDia);
    hoops.mainPitch = list.item(self, kClmHoopPitch);
    hoops.jointDia = jointText(list.HeadHoopDia, self);
    hoops.jointPitch = jointText(list.HeadHoopPitch, self);
    hoops.vCount = list.item(self, kClmHoopCountV);
    hoops.hCount = list.item(self, kClmHoopCountH);
    hoops.outline = outlineOf(c.in.columns.column(c.column));
    hoops.barHeightFormula = c.h.barFormula;
    hoops.barHeightValue = c.h.barValue;
    hoops.diamond.kind = list.item(self, kClmDiaHoopKind);
    hoops.diamond.dia = list.item(self, kClmDiaHoopDia);
    hoops.diamond.pitch = list.item(self, kClmDiaHoopPitch);
    if (LeadNum(hoops.mainCount) > 0)
        hoops.perimeterText = perimeterText(c);

    const bool kept = c.memo && !bars.name.contains(QLatin1Char('H'));
    QByteArray key;
    if (kept) {
        key = barsKey(bars, hoops);
        if (const auto known = c.memo->bars.constFind(key); known != c.memo->bars.cend()) {
            ColumnRows_AddBars(c, *known);
            return;
        }
    }

    ClmBarRowList rows;
    ClmBar_Rows(bars, rows);
    hoops.D = bars.D;
    hoops.Dt = bars.Dt;
    ClmHoop_Rows(hoops, rows);

    if (kept) {
        if (c.memo->bars.size() >= ColumnRunMemo::kMost)
            c.memo->bars.clear();
        c.memo->bars.insert(key, rows);
    }
    ColumnRows_AddBars(c, rows);
}

} // namespace calc
