/*
 * Draws a floor's slabs in two passes over the same clamped count. The first draws the edges and
 * the void layouts and stores each new void summary in the arrays; the second adds hatching and,
 * if asked, texts, so these come after the outlines of all slabs. Reprinting a single edge letter
 * follows the text sizes of the full drawing and has to change together with them.
 */
#include "shared/ui/regions/slabs_draw.h"

#include "platform/ui/surface.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/regions/void_layout.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/regions/void_layout_draw.h"
#include "shared/ui/regions/region_colours.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

using namespace regioncolour;

constexpr int kStraightEdgesMax = 3000;

// Keeps the stored edge count within the arrays: 12 edges in arrays that hold 10 give 10, and a
// negative count gives 0, so the loops below it do not run.
int edgesOf(const SlabArrays& s, int k) { return std::clamp<int>(s.EdgeCount(k), 0, s.X1.UBound(2)); }

void edgeTexts(const SlabArrays& s, int k, double size)
{
    for (int i = 1; i <= edgesOf(s, k); ++i)
        if (!s.EdgeText(k, i).isEmpty())
            Name_Text_Draw(s.EdgeValue1(k, i), s.EdgeValue2(k, i), 0, 0, 0, s.EdgeText(k, i), size, kWhite);
}

} // namespace

void Slab_Label_Draw(int16_t textsFlag, int32_t colour, int16_t count, SlabArrays& slabs)
{
    const int n = std::min<int>(count, slabs.Name.UBound());
    vb::Array1<float> lx1(kStraightEdgesMax), ly1(kStraightEdgesMax), lx2(kStraightEdgesMax), ly2(kStraightEdgesMax);
    int16_t lines = 0;
    for (int k = 1; k <= n; ++k) {
        for (int i = 1; i <= edgesOf(slabs, k); ++i) {
            const float x1 = slabs.X1(k, i), y1 = slabs.Y1(k, i), R = slabs.R(k, i), x2 = slabs.X2(k, i),
                        y2 = slabs.Y2(k, i);
            // Arcs are drawn at once, while straight edges of all slabs are gathered and drawn in
            // batches.
            if (R != 0) {
                Shape_Draw(kKindArc, x1, y1, R, x2, y2, colour, 0);
            } else {
                if (lines == kStraightEdgesMax) {   // a full list is drawn and started again
                    Lines_Gdi_Draw(lines, lx1, ly1, lx2, ly2, colour);
                    lines = 0;
                }
                ++lines;
                lx1(lines) = x1;
                ly1(lines) = y1;
                lx2(lines) = x2;
                ly2(lines) = y2;
            }
            Shape_Draw(Element_Kind(R), x1, y1, R, x2, y2, kRed, 0);
        }
        const QString& name = slabs.Name(k);
        // A layout needs both letters in the name and at least one void outline; other slabs keep
        // the VoidText they had.
        if (name.contains(QLatin1Char('V')) && name.contains(QLatin1Char('@')) && slabs.VoidCount(k) > 0) {
            QString summary;
            Slab_VoidLayout_Draw(int16_t(k), name, slabs.PosX(k), slabs.PosY(k), slabs.VoidCount(k), slabs.VX1,
                                 slabs.VY1, slabs.VR, slabs.VX2, slabs.VY2, kOlive, summary);
            slabs.VoidText(k) = summary;
        }
    }
    // Draws what is left in the list: 7000 straight edges go out as 3000 and 3000 from inside the
    // loop and 1000 here.
    Lines_Gdi_Draw(lines, lx1, ly1, lx2, ly2, colour);

    for (int k = 1; k <= n; ++k) {
        const QString& name = slabs.Name(k);
        // Slabs with a V in the name stay without hatching.
        if (!name.contains(QLatin1Char('V')))
            Polygon_Fill(int16_t(k), slabs.PosX(k), slabs.PosY(k),
                         name.startsWith(QLatin1String("DS")) ? kOlive : kGrey, kCrossHatch,
                         int16_t(edgesOf(slabs, k)), slabs.X1, slabs.Y1, slabs.R, slabs.X2, slabs.Y2);
        if (textsFlag <= 0)
            continue;
        edgeTexts(slabs, k, 5);
        const float x = slabs.PosX(k), y = slabs.PosY(k);
        if (!name.isEmpty()) {
            // From the star on, the name carries the void summary. The part before it is printed
            // in white, and the labels read from the summary follow in yellow, shifted by half
            // text heights: halfSteps 3 at a height of 10 moves a label by 15.
            const int star = int(name.indexOf(QLatin1Char('*')));
            if (star < 0) {
                Name_Text_Draw(x, y, 0, 0, 0, name, 6, kYellow);
            } else {
                Name_Text_Draw(x, y, 0, 0, 0, name.left(star), 6, kWhite);
                const double h = std::fabs(Canvas_Picture1().TextHeight(QStringLiteral("*")));
                for (const VoidLabel& l : Slab_VoidLabels(Slab_VoidSummary_Read(name)))
                    Name_Text_Draw(x, float(y - l.halfSteps * h / 2), 0, 0, 0, l.text, 6, kYellow);
            }
        }
        for (int w = 1; w <= 2; ++w)
            if (planView().WinRitu[w] != 0)
                edgeTexts(slabs, k, 6);
    }
}

// The sizes 5 and 6 and the repeat for each magnifier in use match the edge texts of
// Slab_Label_Draw, so the black letter falls on the strokes of the old one.
void SlabEdgeKind_Reprint(float markX, float markY, const QString& before, const QString& after)
{
    auto print = [&](double size) {
        // Black goes first; printed after the white letter it would blot out the strokes the two
        // share.
        if (!before.isEmpty())
            Name_Text_Draw(markX, markY, 0, 0, 0, before, size, 0);
        if (!after.isEmpty())
            Name_Text_Draw(markX, markY, 0, 0, 0, after, size, kWhite);
    };
    print(5);
    for (int w = 1; w <= 2; ++w)
        if (planView().WinRitu[w] != 0)
            print(6);
}

} // namespace qrt95
