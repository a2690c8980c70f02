/*
 * Turns clicks into edits of the document's entity lists: two points make a line or a circle, one
 * pick deletes or reddens what lies under it. The two-point commands share a small state machine
 * and a rubber band drawn inverted, so that drawing it again removes it; the step, the band's end
 * and the view's redrawn flag must agree for that. The pick commands share a search by mouse
 * button that yields numbers counted from 1. A new entity is drawn singly, a deletion redraws the
 * document, and a highlight changes only the surface.
 */
#include "cadpick/view/jww_edit_commands.h"

#include "cadpick/doc/jww_lists.h"
#include "cadpick/geom/jww_geometry.h"
#include "cadpick/geom/jww_pick.h"
#include "cadpick/view/jww_shapes.h"
#include "cadpick/view/jww_text.h"

namespace cadpick {

namespace {

// An entity with the host's pen on the header's write layer.
template <class T>
T withPen(const JwwCommand& host, const JwwHeader& h)
{
    T e;
    e.group = 0;
    e.penStyle = host.penStyle;
    e.penColor = host.penColor;
    // The pen colour and the write group are indexes into header tables; one outside its table
    // gives 0 instead of a read past the end.
    e.penWidth = host.penColor >= 0 && host.penColor < kPens ? int16_t(h.penWidth[size_t(host.penColor)]) : 0;
    e.layerGroup = int16_t(h.writeLayerGroup);
    e.layer = h.writeLayerGroup >= 0 && h.writeLayerGroup < kGroups ? int16_t(h.groupWriteLayer[size_t(h.writeLayerGroup)])
                                                                    : 0;
    e.flags = 0;
    return e;
}

int32_t headerColor(const JwwHeader& h, int16_t c) { return c >= 0 && c < kPens ? h.penColor[size_t(c)] : 0; }

CDataSen lineOf(const JwwEditContext& c, const JwwPickPoint& a, const JwwPickPoint& b)
{
    CDataSen l = withPen<CDataSen>(c.host, c.doc.header);
    l.startX = a.x, l.startY = a.y, l.endX = b.x, l.endY = b.y;
    return l;
}

// The full circle about `centre` through p.
CDataEnko circleOf(const JwwEditContext& c, const JwwPickPoint& centre, const JwwPickPoint& p)
{
    CDataEnko e = withPen<CDataEnko>(c.host, c.doc.header);
    e.centerX = centre.x, e.centerY = centre.y;
    // Centre (0, 0) and p (3, 4) give radius 5.
    e.radius = Geo_Distance(centre.x, centre.y, p.x, p.y);
    e.startAngle = 0;
    e.arcAngle = kTwoPi;
    e.tiltAngle = 0;
    // Flatness 1 marks a true circle; the highlight sends other values to the ellipse drawer.
    e.flatness = 1;
    e.fullCircle = 1;
    return e;
}

// The entity hits of the first kind that has any: lines, arcs, points for the left button,
// texts, dimensions for the others.
struct Hits {
    int kind = kKindNone;
    JwwIndexList found;
};

Hits search(const JwwEditContext& c, const JwwPickPoint& p, int maximum)
{
    const JwwView& v = c.d.view;
    const JwwHeader& h = c.doc.header;
    const JwwDataSet& data = c.doc.data;
    Hits r;
    // Keeps the first list that is not empty and tells whether there is one, so the || chains
    // below stop before searching the next kind.
    const auto take = [&](int kind, JwwIndexList l) {
        if (r.found.empty() && !l.empty()) {
            r.kind = kind;
            r.found = std::move(l);
        }
        return !r.found.empty();
    };
    if (c.host.button == kButtonLeft) {
        take(kKindSen, Pick_Sen(v, h, data, p.x, p.y, maximum)) ||
            take(kKindEnko, Pick_Enko(v, h, data, p.x, p.y, maximum)) ||
            take(kKindTen, Pick_Ten(v, h, data, p.x, p.y, maximum));
    } else {
        take(kKindMoji, Pick_Moji(h, data, p.x, p.y, maximum)) ||
            take(kKindSunpou, Pick_Sunpou(v, h, data, p.x, p.y, maximum));
    }
    return r;
}

}  // namespace

void JwwTwoPointCommand::reset()
{
    // The band must be erased before this, since eraseRubber does nothing once the step has left
    // SecondPoint.
    step_ = Step::Reset;
    first_ = bandEnd_ = JwwPickPoint{};
}

QString JwwTwoPointCommand::pointStep(const JwwEditContext& c, const JwwPickPoint& p, const QString& first,
                                      const QString& second)
{
    // From Reset the first call only brings the first prompt and ignores its point, so a command
    // made by a click rather than by a start does not use that click. After a start, click A
    // stores the point and returns the second prompt; click B adds the entity and returns the
    // first prompt, ready for another.
    switch (step_) {
    case Step::Reset: step_ = Step::FirstPoint; return first;
    case Step::FirstPoint:
        if (p.valid == 0)
            return first;
        first_ = bandEnd_ = p;
        step_ = Step::SecondPoint;
        return second;
    case Step::SecondPoint:
        if (p.valid == 0)
            return second;
        // add reads first_, and leaving SecondPoint ends bandShown, so the band under the new
        // entity is not inverted again.
        add(c, p);
        step_ = Step::FirstPoint;
        return first;
    }
    return QString();
}

// Nothing of the band is handed over.
void JwwTwoPointCommand::band(const JwwEditContext& c, const JwwPickPoint& q)
{
    // Put back after the drawing. The invert mode stays on, and both callers return to copy pen.
    JwwHandOver* const handOver = c.d.handOver;
    c.d.handOver = nullptr;
    c.d.canvas.setDrawMode(kDrawInvert);
    drawBand(c, q);
    c.d.handOver = handOver;
}

// After a full drawing the old band is no longer on the surface: it is not drawn again to be
// taken off.
void JwwTwoPointCommand::moveBand(const JwwEditContext& c, const JwwPickPoint& p)
{
    // The flag is cleared as the new band goes on, so that the next move knows there is one to
    // take off.
    if (c.d.view.redrawn != 0)
        c.d.view.redrawn = 0;
    else
        band(c, bandEnd_);
    band(c, p);
    bandEnd_ = p;
    c.d.canvas.setDrawMode(kDrawCopyPen);
}

void JwwTwoPointCommand::eraseRubber(const JwwEditContext& c)
{
    if (!bandShown())
        return;
    // What is drawn next (a highlight, a zoom label) is drawn in its colour, not inverted.
    if (c.d.view.redrawn == 0) {
        band(c, bandEnd_);
        c.d.canvas.setDrawMode(kDrawCopyPen);
    }
    // A further call or the next move would otherwise invert the removed band back onto the
    // surface.
    bandEnd_ = first_;
}

QString JwwLineCommand::JwwEdit_LineStep(const JwwEditContext& c, const JwwPickPoint& p)
{
    return pointStep(c, p, kPromptLineStart, kPromptLineEnd);
}

void JwwLineCommand::add(const JwwEditContext& c, const JwwPickPoint& p)
{
    const CDataSen l = lineOf(c, first_, p);
    JwwLists_AddSen(c.doc.data.entities, l);
    // Only the new entity is drawn, with the hand-over still in place, unlike the band.
    JwwSen_Draw(c.d, l, c.doc.header, headerColor(c.doc.header, c.host.penColor), false);
}

void JwwLineCommand::drawBand(const JwwEditContext& c, const JwwPickPoint& q)
{
    JwwSen_Draw(c.d, lineOf(c, first_, q), c.doc.header, kColorOwn, true);
}

QString JwwCircleCommand::JwwEdit_CircleStep(const JwwEditContext& c, const JwwPickPoint& p)
{
    return pointStep(c, p, kPromptCircleCentre, kPromptCirclePoint);
}

void JwwCircleCommand::add(const JwwEditContext& c, const JwwPickPoint& p)
{
    const CDataEnko e = circleOf(c, first_, p);
    JwwLists_AddEnko(c.doc.data.entities, e);
    JwwEnko_Draw(c.d, e, c.doc.header, headerColor(c.doc.header, c.host.penColor), false);
}

void JwwCircleCommand::drawBand(const JwwEditContext& c, const JwwPickPoint& q)
{
    JwwEnko_Draw(c.d, circleOf(c, first_, q), c.doc.header, kColorOwn, true);
}

QString JwwDeleteCommand::JwwEdit_DeleteStep(const JwwEditContext& c, const JwwPickPoint& p)
{
    // Only a click sets PickEntity, so a start, which resets first, gets the prompt without a
    // pick.
    if (step_ != Step::PickEntity)
        return kPromptChoose;
    const Hits hits = search(c, p, 1);
    if (hits.found.empty())
        return kPromptChoose;
    JwwEntityLists& e = c.doc.data.entities;
    // Passed on as found, counted from 1. A click that hits nothing has returned above without a
    // redraw.
    const int32_t n = hits.found[0];
    switch (hits.kind) {
    case kKindSen: JwwLists_DeleteSen(e, n); break;
    case kKindEnko: JwwLists_DeleteEnko(e, n); break;
    case kKindTen: JwwLists_DeleteTen(e, n); break;
    case kKindMoji: JwwLists_DeleteMoji(e, n); break;
    case kKindSunpou: JwwLists_DeleteSunpou(e, n); break;
    default: break;
    }
    c.redraw();
    return kPromptChoose;
}

QString JwwHighlightCommand::JwwEdit_HighlightStep(const JwwEditContext& c, const JwwPickPoint& p)
{
    if (step_ != Step::PickEntity)
        return kPromptChoose;
    const Hits hits = search(c, p, 0);
    const JwwEntityLists& e = c.doc.data.entities;
    const JwwHeader& h = c.doc.header;
    JwwDrawing& d = c.d;
    JwwHandOver* const handOver = d.handOver;
    d.handOver = nullptr;   // the red copies are no elements of the drawing
    for (int32_t n : hits.found) {
        // Hits count from 1: number 1 is element 0 of its list.
        const size_t i = size_t(n - 1);
        switch (hits.kind) {
        case kKindSen: JwwSen_Draw(d, e.lines[i], h, kHighlightColor, true); break;
        case kKindEnko:
            if (e.arcs[i].flatness != 1)
                JwwDaen_Draw(d, e.arcs[i], h, kHighlightColor, true);
            else
                JwwEnko_Draw(d, e.arcs[i], h, kHighlightColor, true);
            break;
        case kKindTen: JwwTen_Draw(d, e.points[i], h, kHighlightColor, true); break;
        case kKindMoji: JwwMojiAny_Draw(d, e.texts[i], h, kHighlightColor, true); break;
        case kKindSunpou:
            JwwMojiAny_Draw(d, e.dimensions[i].text, h, kHighlightColor, true);
            JwwSen_Draw(d, e.dimensions[i].line, h, kHighlightColor, true);
            break;
        default: break;
        }
    }
    d.handOver = handOver;
    return kPromptChoose;
}

std::unique_ptr<JwwEditCommand> JwwEditCommand_Make(JwwCommandType type)
{
    switch (type) {
    case JwwCommandType::Line: return std::make_unique<JwwLineCommand>();
    case JwwCommandType::Circle: return std::make_unique<JwwCircleCommand>();
    case JwwCommandType::Delete: return std::make_unique<JwwDeleteCommand>();
    case JwwCommandType::Highlight: return std::make_unique<JwwHighlightCommand>();
    case JwwCommandType::None: break;
    }
    // None ends here, and so does a number cast to the type that names no command.
    return nullptr;
}

}  // namespace cadpick
