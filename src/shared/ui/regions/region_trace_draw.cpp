/*
 * Runs the region trace with a hook that draws each step on the canvas, then marks the start
 * element and reports a failure. The result goes back to the caller unchanged, whether or not a
 * message was shown.
 */
#include "shared/ui/regions/region_trace_draw.h"

#include "platform/ui/dialogs.h"
#include "shared/ui/canvas/canvas_draw.h"

namespace qrt95 {

RegionTraceResult Region_Trace_Draw(float px, float py, const std::vector<LineArc>& elements,
                                    vb::Array1<int16_t>& startFlags)
{
    const TraceDrawHook draw = [](const LineArc& e, int32_t colour) {
        Shape_Draw(Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
    };
    RegionTraceResult r = Region_Trace(px, py, elements, draw);
    // A start element of 0 or one outside the caller's array sets no flag.
    if (r.startElement > 0 && startFlags.inRange(r.startElement))
        startFlags(r.startElement) = 1;
    if (r.showsMessage())
        vbui::MsgBox(QStringLiteral("ここでの領域作成に失敗しました。ｸﾘｯｸポイントをずらすか「点指示」で再度行って下さい"),
                     vbui::vbOKOnly | vbui::vbCritical, QStringLiteral("領域作成失敗"));
    return r;
}

} // namespace qrt95
