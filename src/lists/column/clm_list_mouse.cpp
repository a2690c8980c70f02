/*
 * Works out what a mouse point means on the index page, copies section data between marks, moves
 * wall-column outlines, and computes the picker place and the label band. A copy on one floor goes
 * through ClmCopy_SameFloor; across floors ClmCopy_Take fills a buffer that ClmCopy_Give writes
 * out once the other floor is open, and both ways end in ClmCopy_KindCleanUp. The hit test and the
 * layout offset read CardW, the figure points and the card centres, so ClmPage_Anchors must have
 * run for the page first.
 */
#include "lists/column/clm_list_mouse.h"

#include "lists/column/clm_list_page.h"
#include "lists/column/clm_outline.h"
#include "platform/core/seqfile.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace lists {

using qrt95::LineArc;

// The value goes out as a written field and comes back through the list file's own reader, which
// gives it the same rounding as a saved one. NaN, infinity and a failed read give 0.
float ClmList_Single(float v)
{
    if (!std::isfinite(v))
        return 0;
    try {
        vb::InputFile in = vb::InputFile::fromText(vb::Field(v).writeText() + QStringLiteral("\r\n"));
        float back = 0;
        in.input(back);
        return back;
    } catch (const vb::Error&) {
        return 0;
    }
}

int ClmCard_HitAt(const ClmListModel& m, int page, float x, float y)
{
    // an empty slot has no figure point
    for (const ClmPageSlot& slot : ClmPage_FilledSlots(m, page)) {
        const ClmListMark& mk = m.mark(slot.mark);
        const double d = std::hypot(double(x) - mk.FigX, double(y) - mk.FigY);
        // Slots are tested as circles round the figure point, and the first match ends the search:
        // a nameless mark gives 0 even if a later slot would match too.
        if (d < m.st.CardW / 2)
            return mk.ClmName.isEmpty() ? 0 : slot.mark;
    }
    return 0;
}

QString ClmCopy_Kind(const QString& name)
{
    switch (ClmMark_Kind(name)) {
    case ClmKind::Wall: return QStringLiteral("W");
    case ClmKind::Ordinary: return QStringLiteral("C");
    case ClmKind::Other: break;
    }
    return {};
}

void ClmCopy_KindCleanUp(ClmListMark& t)
{
    if (t.kind() == ClmKind::Ordinary) {
        t.WcSK.clear();
        t.WcHP.assign(1, ClmHoopSeg{});
    } else if (t.kind() == ClmKind::Wall) {
        // the diamond counts travel inside the diamond type and are not copied
        const QString v = t.VdiaHon, h = t.HdiaHon;
        // The assignment goes through the ClmSection base, so the mark's corner groups and hoop
        // segments are left alone.
        static_cast<ClmSection&>(t) = ClmSection{};
        t.VdiaHon = v;
        t.HdiaHon = h;
    }
}

namespace {

// The twenty section strings; the diamond counts stay the target's.
void copySection(const ClmSection& from, ClmSection& to)
{
    const QString v = to.VdiaHon, h = to.HdiaHon;
    to = from;
    to.VdiaHon = v;
    to.HdiaHon = h;
}

} // namespace

void ClmCopy_SameFloor(ClmListModel& m, int s, int t)
{
    // Taken by value, so the source stays intact while dst is written, even when s equals t.
    const ClmListMark src = m.mark(s);
    ClmListMark& dst = m.mark(t);
    copySection(src, dst);
    for (int j = 1; j <= dst.WcSKsu(); ++j) {
        // The target's count rules: with 2 groups in the source and 3 in the target, group 3 gets
        // default values; with 3 and 2, the source's third is dropped.
        const ClmCornerGroup g = j <= src.WcSKsu() ? src.sk(j) : ClmCornerGroup{};
        dst.sk(j).WcSKhon = g.WcSKhon;
        dst.sk(j).WcSKkei = g.WcSKkei;
    }
    for (int j = 1; j <= dst.WcHPsu(); ++j) {
        const ClmHoopSeg h = j <= src.WcHPsu() ? src.hp(j) : ClmHoopSeg{};
        ClmHoopSeg& d = dst.hp(j);
        d = ClmHoopSeg{};   // shape and label places to be given anew
        d.WcHPkei = h.WcHPkei;
        d.WcHPkan = h.WcHPkan;
        d.WcHKhon = h.WcHKhon;
        d.WcHKkei = h.WcHKkei;
    }
    ClmCopy_KindCleanUp(dst);
}

ClmCopyBuf ClmCopy_Take(const ClmListMark& s)
{
    ClmCopyBuf buf;
    buf.filled = true;
    buf.sec = s;
    buf.WcSK = s.WcSK;
    buf.WcHP = s.WcHP;
    return buf;
}

void ClmCopy_Give(const ClmCopyBuf& buf, ClmListMark& t)
{
    copySection(buf.sec, t);
    // The old entries are saved before assign wipes them. With 2 target groups and 4 in the
    // source, groups 1 and 2 keep their positions while 3 and 4 start from defaults.
    const std::vector<ClmCornerGroup> oldSK = t.WcSK;
    const std::vector<ClmHoopSeg> oldHP = t.WcHP;
    t.WcSK.assign(buf.WcSK.size(), ClmCornerGroup{});
    for (size_t j = 0; j < buf.WcSK.size(); ++j) {
        if (j < oldSK.size())
            t.WcSK[j] = oldSK[j];   // positions stay the target's own
        t.WcSK[j].WcSKhon = buf.WcSK[j].WcSKhon;
        t.WcSK[j].WcSKkei = buf.WcSK[j].WcSKkei;
    }
    t.WcHP.assign(buf.WcHP.size(), ClmHoopSeg{});
    for (size_t j = 0; j < buf.WcHP.size(); ++j) {
        if (j < oldHP.size())
            t.WcHP[j] = oldHP[j];   // label places stay the target's own
        const ClmHoopSeg& b = buf.WcHP[j];
        t.WcHP[j].WcHPkj = b.WcHPkj;
        t.WcHP[j].WcHPkei = b.WcHPkei;
        t.WcHP[j].WcHPkan = b.WcHPkan;
        t.WcHP[j].WcHKhon = b.WcHKhon;
        t.WcHP[j].WcHKkei = b.WcHKkei;
    }
    ClmCopy_KindCleanUp(t);
}

int ClmLayout_PickAt(const ClmListModel& m, int page, float x, float y)
{
    // Mark numbers run on from page to page: at 12 cards a page, page 2 covers marks 13 to 24, cut
    // off at the floor's count.
    const int first = (page - 1) * kClmCardsPerPage + 1;
    for (int k = first; k < first + kClmCardsPerPage && k <= m.ClmSu(); ++k) {
        const ClmListMark& mk = m.mark(k);
        if (mk.kind() == ClmKind::Wall && ClmOutline_Contains(x, y, mk.Card))
            return k;
    }
    return 0;
}

void ClmLayout_MoveTo(ClmListModel& m, int k, float x, float y)
{
    ClmListMark& mk = m.mark(k);
    const float dx = x - mk.ClmX, dy = y - mk.ClmY;
    auto moved = [&](const LineArc& e) { return LineArc{e.x1 + dx, e.y1 + dy, e.R, e.x2 + dx, e.y2 + dy}; };
    mk.Card.clear();
    // Starts from the plan edges and not from the last placed ones, so a long drag adds up no
    // rounding error.
    for (const LineArc& e : mk.Hen)
        mk.Card.push_back(moved(e));
    mk.CardPart.clear();
    for (int16_t p : mk.PartNo) {
        std::vector<LineArc> edges;
        if (p >= 1 && size_t(p) <= m.plan.parts.size())
            for (const LineArc& e : m.plan.parts[size_t(p - 1)].lineArcs())
                edges.push_back(moved(e));
        // An unknown part number still gets an empty entry, because partEdges finds a segment's
        // edges by its place in this list.
        mk.CardPart.push_back(std::move(edges));
    }
    mk.CardPx = x;
    mk.CardPy = y;
}

void ClmLayout_Place(ClmListModel& m, int k, float x, float y)
{
    ClmLayout_MoveTo(m, k, x, y);
    ClmListMark& mk = m.mark(k);
    // The offset is relative to the card centre: a centre at 100 and a drop at 112.5 store 12.5,
    // and ClmPage_Anchors later adds it back to reach 112.5.
    mk.LayOfsX = ClmList_Single(x - mk.CardCx);
    mk.LayOfsY = ClmList_Single(y - mk.CardCy);
    mk.FigX = x;
    mk.FigY = y;
}

std::optional<qrt95::PlanPoint> WcPicker_Place(float x, float y, float ox, float oy, float left, float top,
                                               float width, float height, float w, float h)
{
    const float gap = w / 20;
    // The y axis points up, so this is the picker's upper edge when its lower edge sits one gap
    // above the sheet's bottom. With top 100, height -200, h 30 and w 40 the gap is 2 and the
    // result is -68; the picker then ends at -98, above the bottom at -100.
    const float lowTop = top - std::fabs(height) + h + gap;
    if (x > ox && y > oy)
        return qrt95::PlanPoint{left + gap, lowTop};
    if (x > ox && y < oy)
        return qrt95::PlanPoint{left + gap, top - gap};
    if (x < ox && y < oy)
        return qrt95::PlanPoint{left + width - w - gap, top - gap};
    if (x < ox && y > oy)
        return qrt95::PlanPoint{left + width - w - gap, lowTop};
    return std::nullopt;
}

std::vector<LineArc> WcLabel_Band(float px, float py, float x, float y, float w, float h)
{
    const float l = x - w / 2, r = x + w / 2, b = y - h / 2, t = y + h / 2;
    return {LineArc{px, py, 0, x, y}, LineArc{l, b, 0, r, b}, LineArc{r, b, 0, r, t}, LineArc{l, t, 0, r, t},
            LineArc{l, b, 0, l, t}};
}

} // namespace lists
