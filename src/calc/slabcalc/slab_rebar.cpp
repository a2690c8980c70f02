/*
 * Turns one slab's outline, thickness and mark into reinforcement rows in the Bars group of its
 * SlabRows. SlabRebar_Rows runs the chain: the outline is oriented first, because the head takes
 * its short and long span from sides 1 and 2; the panel builders then give the field bars, and
 * support bars, cantilever bars and void stirrups follow below through the same row counter. A
 * step that needs a row past the 64th ends in SlabRowsFull, with the rows already written left in
 * place.
 */
#include "calc/slabcalc/slab_rebar.h"

#include "calc/family/calc_fields.h"

#include "shared/model/formula/number_text.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/settings_cantilever.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/rebar/bar_rows.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/rebar/slab_bars.h"
#include "shared/model/slablist/slb_names.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"

#include <algorithm>
#include <optional>
#include <cmath>

using namespace qrt95;

namespace calc {

void SlabOutline_SpansFromSides(CalcOutline& o)
{
    const SheetLength s1 = Element_Length(o.edges[0]), s2 = Element_Length(o.edges[1]);
    o.span1 = s1.metres;
    o.span1Text = SheetFormula::Figure(s1.text);
    o.span2 = s2.metres;
    o.span2Text = SheetFormula::Figure(s2.text);
}

namespace {

// Moves side 2 to the front together with its bar-end kind and text, so each end term stays with
// its own side. The spans have to be measured again: sides of 6, 4, 6, 4 m become 4, 6, 4, 6, and
// span 1 goes from 6 to 4.
void turnBySide(CalcOutline& o)
{
    std::rotate(o.edges.begin(), o.edges.begin() + 1, o.edges.end());
    std::rotate(o.kinds.begin(), o.kinds.begin() + 1, o.kinds.end());
    std::rotate(o.texts.begin(), o.texts.begin() + 1, o.texts.end());
    SlabOutline_SpansFromSides(o);
}

// A bar row the slab calculation names itself: 28 blanks before the name.
void ownBarRow(SlabRows& rows, const QString& name, const QString& dia, const qrt95::SheetCount& count,
               const qrt95::SheetFormula& length, SlabBarCache* cache)
{
    const int k = rows.next(SlabRows::Bars);
    QString& barName = rows.at(k, kSlabBarName);
    barName.reserve(28 + name.size());
    barName.fill(QLatin1Char(' '), 28).append(name);
    rows.at(k, kSlabBarDia) = dia;
    rows.setCount(k, count);
    rows.setLength(k, length);
    QString& joints = rows.at(k, kSlabBarJoints);
    QString key;
    if (cache) {
        key.reserve(dia.size() + 1 + length.text().size());
        // The separator keeps diameter and length apart: 1 with 36 and 13 with 6 would otherwise
        // give the same key.
        key.append(dia).append(QChar(0x1F)).append(length.text());
    }
    if (cache) {
        const auto found = cache->joints.constFind(key);
        if (found != cache->joints.cend()) {
            joints = *found;
            return;
        }
    }
    Joint_Count_Text(dia, length, joints);
    if (cache)
        cache->joints.insert(key, joints);
}

// The floor's lap length at both ends of a span the calculation measured.
qrt95::SheetFormula anchoredBoth(const qrt95::SheetDimension& floorL2, const qrt95::SheetFormula& span)
{
    // A lap length of 40 and a span of 3.60 give 40d+3.60+40d.
    return qrt95::SheetFormula::Joined(floorL2, "d+", span, QLatin1Char('+'), floorL2, QLatin1Char('d'));
}

// One end of a cantilever: one row, or two for a mixed pair of diameters ("13+16"), as the
// settings' end bars are read (CantileverEnd_Read): no bar (named where it holds a number) or
// whole diameters, which the rows write.
void cantileverEnd(SlabRows& rows, const QString& name, const QString& kei, const QString& hon,
                   const qrt95::SheetFormula& length, SlabBarCache* cache)
{
    const CantileverEndBars bars = CantileverEnd_Read(kei, hon);
    for (int k = 0; k < bars.dias.count; ++k)
        ownBarRow(rows, name, bars.dias.text(k), k == 0 ? bars.first : bars.second, length, cache);
}

// A tube run's length in metres, "0" for none, and a void run's cushion length in millimetres, ""
// for none, as a void slab's stirrup counts write them.
QString tubeRunText(double v) { return vb::Format(v, QStringLiteral("##0.##")); }
QString cushionRunText(double v) { return vb::Format(v, QStringLiteral("####")); }

// The number in the ten characters after the key of the name of a slab of floor `floor`'s plan
// (named by the slab where it counts as 0); none without the key.
std::optional<double> after(int floor, const QString& name, const QString& key, const char* field = "名前のボイド寸法")
{
    const qsizetype p = name.indexOf(key);
    if (p < 0)
        return std::nullopt;
    const QStringView number = QStringView(name).mid(p + key.size(), 10);
    // Not used by name, but it must be alive while Field_Value reads: it carries the floor, slab
    // and field by which a number counted as 0 is named.
    const ZeroedPlanValue reading(floor, ZeroedPlan::Slabs, &name, field, number);
    return Field_Value(number);
}

// What the bar builders of a panel read (the caller, the head, the type and the room) in one
// text: the numbers a character each, every text after its length (two characters).
QString panelKey(SlabBarCaller caller, const SlabBarHead& h, const QString& typeField, int room)
{
    // Type field, both spans, title and thickness, then 4 bar ends and 12 pairs of diameter and
    // spacing: 33 texts. The loops below walk the whole array, so every pointer must be filled.
    // Whatever else the builders come to read from the head has to join the key, or the cache
    // would hand one panel's rows to another.
    std::array<const QString*, 5 + 4 + 2 * 12> texts{&typeField, &h.ChoHen.text(), &h.TanHen.text(), &h.BuiMei, &h.SlabAtu.text()};
    size_t n = 5;
    for (const qrt95::SheetFormula& t : h.HasiSiki)
        texts[n++] = &t.text();
    for (size_t k = 0; k < h.Kei.size(); ++k) {
        texts[n++] = &h.Kei[k];
        texts[n++] = &h.Kan[k];
    }
    // Three numbers lead, and each text takes two more characters for its length. The string is
    // created uninitialised, so this sum must match exactly what is written below.
    qsizetype size = 3;
    for (const QString* t : texts)
        size += 2 + t->size();
    QString key(size, Qt::Uninitialized);
    QChar* out = key.data();
    *out++ = QChar(char16_t(caller));
    *out++ = QChar(char16_t(h.SlbNo));
    *out++ = QChar(char16_t(room));
    // The length in front keeps neighbouring texts apart: ab, c and a, bc would otherwise run
    // together to the same characters.
    for (const QString* t : texts) {
        *out++ = QChar(char16_t(t->size() >> 16));
        *out++ = QChar(char16_t(t->size()));
        out = std::copy(t->cbegin(), t->cend(), out);
    }
    return key;
}

} // namespace

void SlabRebar_VoidStirrups(const QString& name, const SlbListRec& mark, const qrt95::SheetFormula& thickText, SlabRows& rows, int floor)
{
    if (!SlbName_IsVoid(name))
        return;
    const SlbVoidName code = SlbName_Split(mark.SlbName);
    static const QString shapes[] = {QStringLiteral("ﾌｯｸ型"), QStringLiteral("Z型"), QStringLiteral("C型")};

    const double shapeCode = Field_Value(code.StrpType);
    // The range is tested before the cast, since converting a double too large for an int is
    // undefined. Fractions are cut off, so 2.7 counts as shape 2; 4 and above become 0 and give no
    // row.
    const int shape = std::fabs(shapeCode) < 4 ? int(shapeCode) : 0;
    if (shape < 1 || shape > 3)
        return;
    // the thickness between the hooks of the shape, as the slab's figure writes it
    const qrt95::SheetFormula& h = thickText;
    // For a thickness text of 0.25 the three shapes give 6d+0.25+8d, 6d+0.25+6d and 8d+0.25+8d.
    const qrt95::SheetFormula length = shape == 1   ? qrt95::SheetFormula::Joined("6d+", h, "+8d")
                                       : shape == 2 ? qrt95::SheetFormula::Joined("6d+", h, "+6d")
                                                    : qrt95::SheetFormula::Joined("8d+", h, "+8d");
    const auto VoidStrp_Row = [&](const qrt95::SheetCount& count) {
        const int k = rows.next(SlabRows::Bars);
        rows.at(k, kSlabBarName) = QString(28, QLatin1Char(' ')) + QStringLiteral("ボイドStrp(") + shapes[shape - 1] + QLatin1Char(')');
        rows.at(k, kSlabBarDia) = code.StrpKei;
        rows.setLength(k, length);
        rows.setCount(k, count);
    };
    // A length of 3.5 and a p number of 4 give 3.5@, the spacing, then *4. Without the p key the
    // factor is dropped; without the L key the length counts as 0.
    const auto run = [&](int n) {
        const std::optional<double> L = after(floor, name, QStringLiteral("L%1L").arg(n));
        const std::optional<double> p = after(floor, name, QStringLiteral("p%1p").arg(n));
        const qrt95::SheetCount count = qrt95::SheetCount(qrt95::SheetFormula::Counted(L.value_or(0), &tubeRunText)) + QLatin1Char('@') +
                                        qrt95::CalcField_SpacingAsEntered(code.StrpKan);
        return p ? count + QLatin1Char('*') + qrt95::SheetCount::Counted(*p) : count;
    };
    if (name.contains(QLatin1Char('-'))) {
        // The first tube row is written even when the name has no L1L, then with an empty count,
        // and it does not need p1p. Runs 2 and 3 need both of their keys.
        VoidStrp_Row(name.contains(QLatin1String("L1L")) ? run(1) : qrt95::SheetCount());
        for (int n = 2; n <= 3; ++n)
            if (name.contains(QStringLiteral("L%1L").arg(n)) && name.contains(QStringLiteral("p%1p").arg(n)))
                VoidStrp_Row(run(n));
    }
    // Tested apart from the tubes, so a name with both signs gets both kinds of row. A ヵ所 number
    // of 3 and an @ number of 1200 give 3*(1200/spacing).
    if (name.contains(QLatin1Char('+'))) {
        const double c = after(floor, name, QStringLiteral("ヵ所")).value_or(0);
        const double q = after(floor, name, QStringLiteral("@")).value_or(0);
        // a run of no length is "0" over the spacing: the sheet reads an empty one otherwise
        const qrt95::SheetFormula run = qrt95::SheetFormula::Counted(q, &cushionRunText);
        VoidStrp_Row(qrt95::SheetCount::Counted(c) + "*(" + (run.isEmpty() ? qrt95::SheetFormula("0") : run) + QLatin1Char('/') +
                     qrt95::CalcField_SpacingAsEntered(code.StrpKan) + QLatin1Char(')'));
    }
}

void SlabRebar_SupportBars(const QString& title, const CalcOutline& outline, const qrt95::SheetDimension& floorL2, SlabRows& rows,
                           SlabBarCache* cache)
{
    // The letters are looked for anywhere in the title, not just at its start. The prefix from
    // Slab_Title holds none of them, nor an F, so the slab name alone decides.
    for (const char* c : {"D", "d", "C", "c"})
        if (title.contains(QLatin1String(c)))
            return;
    const bool f = title.contains(QLatin1Char('F')) || title.contains(QLatin1Char('f'));
    const QString dia = f ? QStringLiteral("16") : QStringLiteral("13");
    const qrt95::SheetCount two = qrt95::SheetCount::Counted(2);
    ownBarRow(rows, QStringLiteral("短辺ｽﾗﾌﾞ受筋"), dia, two, anchoredBoth(floorL2, outline.span1Text), cache);
    ownBarRow(rows, QStringLiteral("長辺ｽﾗﾌﾞ受筋"), dia, two, anchoredBoth(floorL2, outline.span2Text), cache);
}

void SlabRebar_CantileverBars(const QString& name, const CalcOutline& outline, const qrt95::SheetDimension& floorL2,
                              const JobSettings& settings, SlabRows& rows, SlabBarCache* cache)
{
    if (!name.startsWith(QLatin1Char('C')) && !name.startsWith(QLatin1Char('c')))
        return;
    const qrt95::SheetFormula length = anchoredBoth(floorL2, outline.span2Text);
    cantileverEnd(rows, QStringLiteral("庇元端補強筋"), settings.cSlabBotKei, settings.cSlabBotHon, length, cache);
    cantileverEnd(rows, QStringLiteral("庇先端補強筋"), settings.cSlabTopKei, settings.cSlabTopHon, length, cache);
}

QString Slab_Title(const QString& name) { return QStringLiteral("ｽﾗﾌﾞ・") + name; }

void SlabRebar_Orient(CalcOutline& o, const QString& name, int floor)
{
    SlabOutline_SpansFromSides(o);
    if (o.span1 > o.span2)
        turnBySide(o);
    if (name.contains(QLatin1Char('*')) && name.contains(QLatin1Char('-'))) {
        const double angle = *after(floor, name, QStringLiteral("*"), "名前の角度");
        // Degrees to radians with pi as 3.1415927: 90 becomes 1.57079635.
        const double rad = angle * 0.01745329277777778;
        const LineArc dir{0, 0, 0, float(10000 * std::cos(rad)), float(10000 * std::sin(rad))};
        const LineArc& s = o.edges[0];
        // This turn can undo the first one, as the direction outranks the short span: sides of 4
        // and 6 m with the angle along the 6 m side end with span 1 at 6 and span 2 at 4.
        if (!Element_Parallel_Check({s.x1, s.y1, 0, s.x2, s.y2}, dir))
            turnBySide(o);
    }
}

void SlabRebar_Dispatch(SlabBarCaller caller, const SlabBarHead& h, const QString& typeField, SlabRows& rows,
                         QStringList* noDiameter, SlabBarCache* cache)
{
    // The builders get just the rows still free, 4 when 60 are taken. The number is part of the
    // key as well, since a panel built for another room need not give the same rows.
    const int room = kSlabRowsMax - rows.count(SlabRows::Bars);
    if (room < 1)
        throw SlabRowsFull{};
    const QString key = cache ? panelKey(caller, h, typeField, room) : QString();
    std::optional<SlabBarCache::Entry> made;
    const SlabBarCache::Entry* e = nullptr;
    if (cache) {
        const auto found = cache->entries.constFind(key);
        if (found != cache->entries.cend())
            e = &*found;
    }
    if (!e) {
        // Built in full before a row is opened, so a builder that throws leaves the bar rows and
        // the cache as they were.
        made.emplace(SlabBarCache::Entry{BarRows(room), {}});
        SlabBar_Panel(caller, h, typeField, made->bars);
        for (int b = 1; b <= made->bars.Rows; ++b)
            if (Field_Value(made->bars.Dia(b)) <= 0)
                made->noDiameter.append(made->bars.Name(b).trimmed());
        // Points into the cache or into the local result, which both outlast the loop below.
        // Nothing may be inserted into the cache before the last use of e, as a growing hash can
        // move its entries.
        e = cache ? &*cache->entries.insert(key, std::move(*made)) : &*made;
    }
    const BarRows& bars = e->bars;
    for (int b = 1; b <= bars.Rows; ++b) {
        const int k = rows.next(SlabRows::Bars);
        rows.at(k, kSlabBarName) = bars.Name(b);
        rows.at(k, kSlabBarDia) = bars.Dia(b);
        rows.setLength(k, bars.Formula(b));
        rows.at(k, kSlabBarJoints) = bars.Joint(b);
        rows.setCount(k, bars.Count(b));
    }
    if (noDiameter)
        *noDiameter += e->noDiameter;
}

SlabBarHead SlabBarHead_Of(const CalcOutline& outline, const SlabIdentity& id, const SlbListRec& mark,
                           const QString& title)
{
    SlabBarHead h;
    // Side 2 is handed over as the long span and side 1 as the short one without comparing them,
    // so the order of the sides must be settled beforehand.
    h.ChoHen = outline.span2Text;
    h.TanHen = outline.span1Text;
    h.HasiSiki = outline.texts;
    h.SlbNo = int16_t(id.listNo);
    h.BuiMei = title;
    h.SlabAtu = id.thickText;
    h.Kei = mark.SlbKei;
    h.Kan = mark.SlbKan;
    return h;
}

// The outline is taken by value, so the turning stays in this call and the caller's sides keep
// their order.
void SlabRebar_Rows(const QString& name, const SlabIdentity& id, const SlbListRec& mark, CalcOutline outline,
                    const qrt95::SheetDimension& floorL2, const JobSettings& settings, SlabRows& rows, QStringList* noDiameter,
                    SlabBarCache* cache, int floor)
{
    if (mark.SlbType == QStringLiteral("配筋なし"))
        return;
    if (outline.isSlab)
        SlabRebar_Orient(outline, name, floor);
    const SlabBarHead h = SlabBarHead_Of(outline, id, mark, Slab_Title(name));
    SlabRebar_Dispatch(SlabBarCaller::Slab, h, mark.SlbType, rows, noDiameter, cache);
    SlabRebar_SupportBars(h.BuiMei, outline, floorL2, rows, cache);
    SlabRebar_CantileverBars(name, outline, floorL2, settings, rows, cache);
    SlabRebar_VoidStirrups(name, mark, id.thickText, rows, floor);
}

} // namespace calc
