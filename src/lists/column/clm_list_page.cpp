/*
 * Lays out the index page of the column list: page window, card sizes, card anchors and the placed
 * outlines. ClmPage_Measures feeds ClmPage_Anchors, which stores centres and figure points in the
 * marks, and ClmCardOutline_Place moves the plan edges onto them, so they must run in that order.
 * Mark numbers, rows and columns count from 1.
 */
#include "lists/column/clm_list_page.h"

#include "lists/common/list_cards.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

namespace lists {

namespace {
constexpr ListCardGrid kClmGrid{2, 6};
}

int ClmPage_Count(int clmSu)
{
    return ListPage_Count(kClmGrid, clmSu);
}

ClmPageView ClmPage_View(float n, float panX, float panY)
{
    ClmPageView v;
    v.width = 317 * n;
    // The negative height makes y run upward. With n 1 and no pan the window reaches from 209.5 at
    // the top down to -14.3655.
    v.height = float(-(210 + 6.8655 + 7) * n);
    v.left = panX - 32 * n;
    v.top = float(panY + (195 + 7.5 + 7) * n);
    return v;
}

ClmPageMeasures ClmPage_Measures(float n, float textHeight)
{
    ClmPageMeasures pm;
    pm.CardHeadY = 1.2f * textHeight;
    pm.CardW = 260 * n / 6;
    // The band and the two rows together fill 195 * n: with n 1 and a text height of 5 the band is
    // 6 and a card 94.5 high.
    pm.CardH = (195 * n - pm.CardHeadY) / 2;
    pm.TextH = textHeight;
    return pm;
}

std::vector<ClmPageSlot> ClmPage_FilledSlots(const ClmListModel& m, int page)
{
    std::vector<ClmPageSlot> filled;
    for (const ListCardSlot& s : ListPage_FilledSlots(kClmGrid, page, m.ClmSu(), kClmListMaxMarks))
        filled.push_back({s.mark, s.row, s.col});
    return filled;
}

void ClmPage_SlotOf(int mark, int& r, int& c)
{
    ListCard_SlotOf(kClmGrid, mark, r, c);
}

void ClmPage_Anchors(ClmListModel& m, int page, const ClmPageMeasures& pm)
{
    m.st.CardHeadY = pm.CardHeadY;
    m.st.CardW = pm.CardW;
    m.st.CardH = pm.CardH;
    m.st.TextH = pm.TextH;
    m.st.TextH2 = pm.TextH;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 6; ++c) {
            // The last page may be partly filled; slots beyond the floor's count are skipped.
            const int k = ClmPage_SlotMark(page, r, c);
            if (k < 1 || k > m.ClmSu())
                continue;
            ClmListMark& mk = m.mark(k);
            mk.CardCx = c * pm.CardW - pm.CardW / 2;
            // Centres the figure in the space above nine text lines. With a card height of 94.5, a
            // band of 6 and lines of 5, row 1 leaves 51 to 100.5 free and the centre is 75.75;
            // FigY2 below uses the middle of the whole card, 53.25.
            mk.CardCy = r * pm.CardH + pm.CardHeadY - (pm.CardH - 9 * pm.TextH) / 2;
            mk.FigX = mk.CardCx + mk.LayOfsX;
            mk.FigY = mk.CardCy + mk.LayOfsY;
            mk.FigY2 = r * pm.CardH + pm.CardHeadY - pm.CardH / 2 + mk.LayOfsY;
        }
}

double ClmCard_SquareTurn(const std::vector<qrt95::LineArc>& edges)
{
    std::vector<double> a, f;
    for (const qrt95::LineArc& e : edges) {
        double angle = qrt95::Seg_Angle({e.x2, e.y2}, {e.x1, e.y1});
        a.push_back(angle);
        // Whole degrees are compared, so an edge at 90.4 still counts as vertical.
        f.push_back(std::trunc(angle));
    }
    auto square = [](double d) { return d == 0 || d == 90 || d == 180 || d == 270; };
    // Also true for an empty outline, which keeps f[k] below from being read without edges.
    if (std::all_of(f.begin(), f.end(), square))
        return 0;
    if (std::any_of(f.begin(), f.end(), [](double d) { return d == 0 || d == 180; }))
        return 0;
    if (std::any_of(f.begin(), f.end(), [](double d) { return d == 90 || d == 270; }))
        return -90;
    size_t k = 0;
    for (size_t i = 1; i < f.size(); ++i)
        if (f[i] < f[k])
            k = i;
    // The edge with the smallest angle is turned level: edges at 30, 120, 210 and 300 give -30 and
    // end at 0, 90, 180 and 270.
    return -a[k];
}

void ClmCardOutline_Place(ClmListModel& m, int k)
{
    ClmListMark& mk = m.mark(k);
    // Together with the offset this brings the plan point (ClmX, ClmY) onto the figure point.
    const float dx = mk.CardCx - mk.ClmX + mk.LayOfsX;
    const float dy = mk.CardCy - mk.ClmY + mk.LayOfsY;
    auto moved = [&](const qrt95::LineArc& e) { return qrt95::LineArc{e.x1 + dx, e.y1 + dy, 0, e.x2 + dx, e.y2 + dy}; };
    mk.Card.clear();
    for (const qrt95::LineArc& e : mk.Hen)
        mk.Card.push_back(moved(e));
    mk.CardPart.clear();
    for (int16_t p : mk.PartNo) {
        std::vector<qrt95::LineArc> edges;
        if (p >= 1 && size_t(p) <= m.plan.parts.size())
            for (const qrt95::LineArc& e : m.plan.parts[size_t(p - 1)].lineArcs())
                edges.push_back(moved(e));
        mk.CardPart.push_back(std::move(edges));
    }
    mk.CardPx = mk.FigX;
    mk.CardPy = mk.FigY;
    if (mk.kind() != ClmKind::Ordinary)
        return;
    const double turn = ClmCard_SquareTurn(mk.Card);
    if (turn == 0)
        return;
    // Both ends turn about the plan point on the card, which therefore stays put. Outline and
    // parts get the same turn, so they still fit together.
    auto turned = [&](qrt95::LineArc& e) {
        const auto turned2 = qrt95::Rotate_Point({e.x1, e.y1}, {mk.CardPx, mk.CardPy}, turn);
        e.x1 = turned2.x;
        e.y1 = turned2.y;
        const auto turned3 = qrt95::Rotate_Point({e.x2, e.y2}, {mk.CardPx, mk.CardPy}, turn);
        e.x2 = turned3.x;
        e.y2 = turned3.y;
    };
    for (qrt95::LineArc& e : mk.Card)
        turned(e);
    for (auto& part : mk.CardPart)
        for (qrt95::LineArc& e : part)
            turned(e);
}

} // namespace lists
