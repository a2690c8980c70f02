// Hoop shapes of a wall column's hoop segments on the detail sheet of the column list window.
#include "lists/column/clm_list_entry_window.h"
#include "lists/column/clm_list_mouse.h"
#include "lists/column/frm_clm_list.h"
#include "lists/common/list_colours.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/elements/hoop_anchor.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

namespace lists {

namespace {

using qrt95::LineArc;

inline const QString kListTitle = QStringLiteral("柱リスト");

constexpr int kNoDraw = -1;   // drawShape only finds the anchor suffix

void solid(const LineArc& e, int colour)
{
    // Skipping the stroke here lets drawShape run the same path with and without drawing, so the
    // suffix found by a dry run matches the one of the real drawing.
    if (colour != kNoDraw)
        qrt95::Shape_Draw_Pic(2, e.x1, e.y1, 0, e.x2, e.y2, colour, 0);
}

} // namespace

// Draws the shape of segment s of the current mark and returns its anchor suffix, which is empty
// for shapes without anchors. The caller has to make sure that CurMark and s are in range, since
// neither is tested here.
QString ClmEntry::drawShape(int s, const QString& shape, const LineArc& side, int colour)
{
    const ClmListMark& mk = f.M.mark(f.M.st.CurMark);
    const std::vector<LineArc> part = partEdges(s);
    const std::vector<LineArc> outline = WcHoop_Outline(part);
    // The anchored text begins with the plain one, so the second test keeps anchored hoops out of
    // this branch.
    if (shape.startsWith(QStringLiteral("普通ﾌｰﾌﾟ")) && !shape.startsWith(QStringLiteral("普通ﾌｰﾌﾟｱﾝｶｰ"))) {
        for (const LineArc& e : outline)
            solid(e, colour);
        return {};
    }
    // Nothing is drawn here for the seven shape; HoopShape_Click strokes its outline itself.
    if (shape.startsWith(QStringLiteral("７形")) || shape.isEmpty())
        return {};
    LineArc mid = WcHoop_MiddleLine(part, side);
    if (shape == QStringLiteral("単線ﾌｰﾌﾟ")) {
        solid(mid, colour);
        return {};
    }
    // anchored shapes: the parts of the mark, one polygon per segment (mark column 1)
    const int n = mk.WcHPsu();
    // Rows are segments and columns are edges, both counted from 1. The upper bound of at least 1
    // keeps the arrays valid for a mark without segments, and edges past the column count are not
    // copied.
    const int edges = kClmListMaxSubs;
    vb::Array2<int16_t> segPoly(1, std::max(n, 1), 1, 1);
    vb::Array1<int16_t> edgeCount(1, std::max(n, 1));
    vb::Array2<float> x1(1, std::max(n, 1), 1, edges), y1 = x1, r = x1, x2 = x1, y2 = x1;
    for (int j = 1; j <= n; ++j) {
        segPoly(j, 1) = int16_t(j);
        const std::vector<LineArc> pe = partEdges(j);
        edgeCount(j) = int16_t(std::min<size_t>(pe.size(), size_t(edges)));
        for (int k = 1; k <= edgeCount(j); ++k) {
            const LineArc& e = pe[size_t(k - 1)];
            x1(j, k) = e.x1;
            y1(j, k) = e.y1;
            r(j, k) = e.R;
            x2(j, k) = e.x2;
            y2(j, k) = e.y2;
        }
    }
    const qrt95::HoopParts parts{segPoly, edgeCount, x1, y1, r, x2, y2};
    // A stored text may carry a suffix such as "*SE", so the kind is told by its beginning and
    // passed on without the suffix.
    const QString plain = shape.startsWith(qrt95::kHoopSingleAnchor) ? qrt95::kHoopSingleAnchor
                                                                     : qrt95::kHoopNormalAnchor;
    const qrt95::HoopAnchorShape h = qrt95::Column_HoopAnchor_Shape(plain, 1, int16_t(s), int16_t(n), parts,
                                                                    {mid.x1, mid.y1}, {mid.x2, mid.y2});
    // The ends that come back replace those of the middle line before it is drawn, since the
    // anchors start from them.
    mid.x1 = h.end1.x;
    mid.y1 = h.end1.y;
    mid.x2 = h.end2.x;
    mid.y2 = h.end2.y;
    const qrt95::HoopVector a1 = h.anchor1, a2 = h.anchor2, h1 = h.hook1, h2 = h.hook2;
    // The arguments go by end: anchor and hook of end 1, then anchor and hook of end 2.
    const QString suffix = WcHoopAnchor_Suffix(a1.x, a1.y, h1.x, h1.y, a2.x, a2.y, h2.x, h2.y);
    // With no end anchored nothing has been drawn yet, and the empty suffix tells HoopShape_Click
    // to fall back to the plain shape.
    if (suffix.isEmpty())
        return {};
    if (plain == qrt95::kHoopSingleAnchor) {
        solid(mid, colour);
        const float px = mid.x1, py = mid.y1, qx = mid.x2, qy = mid.y2;
        // Anchor and hook are offsets laid end to end. From (100, 50) with anchor (0, 20) and hook
        // (10, 0) the strokes run to (100, 70) and on to (110, 70). An end without an anchor adds
        // strokes of no length.
        solid(LineArc{px, py, 0, px + a1.x, py + a1.y}, colour);
        solid(LineArc{px + a1.x, py + a1.y, 0, px + a1.x + h1.x, py + a1.y + h1.y}, colour);
        solid(LineArc{qx, qy, 0, qx + a2.x, qy + a2.y}, colour);
        solid(LineArc{qx + a2.x, qy + a2.y, 0, qx + a2.x + h2.x, qy + a2.y + h2.y}, colour);
        return suffix;
    }
    vb::Array1<float> ox1(1, int(outline.size())), oy1 = ox1, oR = ox1, ox2 = ox1, oy2 = ox1;
    for (size_t k = 0; k < outline.size(); ++k) {
        ox1(int(k + 1)) = outline[k].x1;
        oy1(int(k + 1)) = outline[k].y1;
        oR(int(k + 1)) = outline[k].R;
        ox2(int(k + 1)) = outline[k].x2;
        oy2(int(k + 1)) = outline[k].y2;
    }
    for (const LineArc& e : qrt95::NormalHoopAnchor_Strokes(1, int16_t(s), int16_t(n), parts, mid.x1, mid.y1, mid.x2,
                                                           mid.y2, ox1, oy1, oR, ox2, oy2, a1, a2, h1, h2))
        solid(e, colour);
    return suffix;
}

void ClmEntry::LblWcHPkj_Click(int j)
{
    ClmListModel& M = f.M;
    ClmListState& st = M.st;
    if (qrt95::formState().CmdIfmText != prompt::Idle || st.CurMark < 1 || st.CurMark > M.ClmSu())
        return;
    const ClmListMark& mk = M.mark(st.CurMark);
    if (j < 1 || j > mk.WcHPsu())
        return;
    const ClmHoopSeg& h = mk.hp(j);
    // The old selection is dropped before the search, so when no segment is found HpSel stays 0
    // and HoopShape_Click does nothing.
    st.HpSel = 0;
    st.HpLblW = st.HpLblH = 0;
    // Anchor and label are stored relative to the figure's origin, so it is added back to get
    // sheet units: a stored 120 with FigX 1000 is searched at 1120.
    const auto pick = WcHoop_PickStored(h.WcHPpx + mk.FigX, h.WcHPpy + mk.FigY, h.WcHPlx + mk.FigX,
                                        h.WcHPly + mk.FigY, mk.WcHPsu(), [this](int s) { return partEdges(s); });
    if (pick)
        selectSegment(*pick);
}

void ClmEntry::HoopShape_Click(WcHoopChoice choice)
{
    ClmListModel& M = f.M;
    ClmListState& st = M.st;
    const int s = st.HpSel;
    if (s < 1 || st.CurMark < 1 || st.CurMark > M.ClmSu() || s > M.mark(st.CurMark).WcHPsu())
        return;
    ClmListMark& mk = M.mark(st.CurMark);
    // The picked side is rebuilt from its two ends with radius 0, that is, as a straight line.
    const LineArc side{st.HpSx1, st.HpSy1, 0, st.HpSx2, st.HpSy2};
    QString suffix;
    if (WcHoopShape_IsAnchored(choice)) {
        // where no end can be anchored, the plain shape is drawn instead (the user is told)
        suffix = drawShape(s, WcHoopShape_Text(choice), side, kNoDraw);
        if (suffix.isEmpty()) {
            vbui::MsgBox(WcHoopAnchor_Refusal(choice), vbui::vbOKOnly | vbui::vbExclamation, kListTitle);
            choice = WcHoopShape_Fallback(choice);
        }
    }
    const QString text = WcHoopShape_Text(choice) + suffix;
    vbui::Label& kj = f.LblWcHPkj(s);
    kj.setForeColor(choice == WcHoopChoice::Seven ? kListOlive : kListYellow);
    kj.setBackColor(0);   // its text stays readable when the label turns opaque
    // The model keeps the text with its suffix; the label further down shows it without.
    mk.hp(s).WcHPkj = text;
    qrt95::setShown(*f.Picture3, false);

    const std::vector<LineArc> outline = WcHoop_Outline(partEdges(s));
    const bool blackOutline = choice == WcHoopChoice::Normal || choice == WcHoopChoice::Seven;
    for (const LineArc& e : outline)
        solid(e, blackOutline ? 0 : kListDarkBlue);
    if (choice == WcHoopChoice::Seven)
        for (const LineArc& e : outline)
            qrt95::Rubber_Draw_List(2, e.x1, e.y1, 0, e.x2, e.y2, kListRed, 0);
    qrt95::Rubber_Draw_List(3, st.HpPx, st.HpPy, 10, 0, 360, kListOlive, 0);
    qrt95::Rubber_Draw_List(2, st.HpPx, st.HpPy, 0, st.HpLx, st.HpLy, kListRed, 0);
    // After a fallback the choice is already Single or Normal, so the plain branch draws it. The
    // anchored branches repeat the dry run with a real colour.
    switch (choice) {
    case WcHoopChoice::Single: drawShape(s, text, side, kListWhite); break;
    case WcHoopChoice::Normal:
    case WcHoopChoice::Seven:
        for (const LineArc& e : outline)
            solid(e, kListYellow);
        break;
    case WcHoopChoice::SingleAnchor:
    case WcHoopChoice::NormalAnchor: drawShape(s, text, side, kListYellow); break;
    }
    solid(LineArc{st.HpPx, st.HpPy, 0, st.HpLx, st.HpLy}, kListOlive);
    // Filled box centred on the label point. It comes after the leader line so that it covers the
    // line's end behind the caption.
    f.Picture2->Line(st.HpLx - st.HpLblW / 2, st.HpLy - st.HpLblH / 2, st.HpLx + st.HpLblW / 2,
                     st.HpLy + st.HpLblH / 2, kListDarkBlue, vbui::LineBox::BF);
    kj.setCaption(WcHoopShape_Label(text));
    kj.setBackStyle(0);
    kj.setBorderStyle(0);
    // stored as the list file keeps them
    ClmHoopSeg& h = mk.hp(s);
    // The reverse of the sum in LblWcHPkj_Click: the figure's origin is taken off, so the position
    // holds when the figure moves on the sheet.
    h.WcHPpx = ClmList_Single(st.HpPx - mk.FigX);
    h.WcHPpy = ClmList_Single(st.HpPy - mk.FigY);
    h.WcHPlx = ClmList_Single(st.HpLx - mk.FigX);
    h.WcHPly = ClmList_Single(st.HpLy - mk.FigY);
    // The seven shape does not use the picked side, so the segment keeps the side values it had.
    // For the other shapes the side is stored in sheet units, without taking the origin off.
    if (choice != WcHoopChoice::Seven) {
        h.WcHPsx1 = ClmList_Single(st.HpSx1);
        h.WcHPsy1 = ClmList_Single(st.HpSy1);
        h.WcHPsx2 = ClmList_Single(st.HpSx2);
        h.WcHPsy2 = ClmList_Single(st.HpSy2);
    }
    showHoopLabels(s);
    bool allSet = true;
    for (const ClmHoopSeg& seg : mk.WcHP)
        allSet = allSet && !seg.WcHPkj.isEmpty();
    // Cleared only now, because the drawing and storing above read these values, and before the
    // next cell or label proposal starts.
    st.HpPx = st.HpPy = st.HpLx = st.HpLy = st.HpWx = st.HpWy = 0;
    st.HpSx1 = st.HpSy1 = st.HpSx2 = st.HpSy2 = st.HpLblW = st.HpLblH = 0;
    st.HpSel = 0;
    if (allSet) {
        st.ItemName.clear();
        qrt95::setShown(*f.ComListClose, true);
        // The prompt goes back to Idle before the diameter cell is opened, as WcCell_Opens refuses
        // a segment cell under any other prompt.
        f.ListPrompt_Show(prompt::Idle, choice == WcHoopChoice::Normal ? kPromptGrey : kPromptOrange);
        if (const int k = WcHoop_DiameterCellToOpen(mk))
            WallCell_Click(QStringLiteral("LblWcHPkei"), k);
        return;
    }
    st.ItemName = item::HoopShapeMode;
    f.ListPrompt_Show(prompt::ShapesLeft, kPromptGrey);
    // Only the next number is proposed. With three segments, setting 2 proposes 3; setting 3 while
    // 1 is still open proposes nothing, and the prompt alone shows that shapes are left.
    if (s + 1 <= mk.WcHPsu())
        proposeLabels(s + 1);
}

} // namespace lists
