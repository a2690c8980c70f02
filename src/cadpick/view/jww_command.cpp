#include "cadpick/view/jww_command.h"

#include "cadpick/doc/jww_lists.h"
#include "cadpick/geom/jww_geometry.h"
#include "cadpick/geom/jww_pick.h"
#include "cadpick/view/jww_shapes.h"
#include "cadpick/view/jww_text.h"

namespace cadpick {

namespace {

JwwPickPoint& pt(JwwCommand& cmd, size_t n)
{
    if (cmd.points.size() < 3)
        cmd.points.resize(3);
    return cmd.points[n];
}

QString deliver(JwwCommand& cmd, const QString& prompt)
{
    if (!cmd.promptTarget)
        return prompt;
    if (cmd.promptTarget->shows())
        cmd.promptTarget->setPrompt(prompt);
    return QString();
}

template <class T>
T withPen(const JwwCommand& cmd, const JwwHeader& h)
{
    T e;
    e.group = 0;
    e.penStyle = cmd.penStyle;
    e.penColor = cmd.penColor;
    e.penWidth = cmd.penColor >= 0 && cmd.penColor < kPens ? int16_t(h.penWidth[size_t(cmd.penColor)]) : 0;
    e.layerGroup = int16_t(h.writeLayerGroup);
    e.layer = h.writeLayerGroup >= 0 && h.writeLayerGroup < kGroups ? int16_t(h.groupWriteLayer[size_t(h.writeLayerGroup)])
                                                                    : 0;
    e.flags = 0;
    return e;
}

int32_t headerColor(const JwwHeader& h, int16_t c) { return c >= 0 && c < kPens ? h.penColor[size_t(c)] : 0; }

bool rubberShown(const JwwCommand& cmd)
{
    return (cmd.type == kCommandLine || cmd.type == kCommandCircle) && cmd.step == 2;
}

// The band from the first point to q, drawn in invert mode; nothing of it handed over.
void band(JwwDrawing& d, const JwwDocument& doc, JwwCommand& cmd, const JwwPickPoint& q)
{
    JwwHandOver* const handOver = d.handOver;
    d.handOver = nullptr;
    d.canvas.setDrawMode(kDrawInvert);
    const JwwPickPoint& a = pt(cmd, 1);
    if (cmd.type == kCommandLine) {
        CDataSen l = withPen<CDataSen>(cmd, doc.header);
        l.startX = a.x, l.startY = a.y, l.endX = q.x, l.endY = q.y;
        JwwSen_Draw(d, l, doc.header, kColorOwn, true);
    } else {
        CDataEnko c = withPen<CDataEnko>(cmd, doc.header);
        c.centerX = a.x, c.centerY = a.y;
        c.radius = Geo_Distance(a.x, a.y, q.x, q.y);
        c.arcAngle = kTwoPi;
        c.flatness = 1;
        c.fullCircle = 1;
        JwwEnko_Draw(d, c, doc.header, kColorOwn, true);
    }
    d.handOver = handOver;
}

void redraw(JwwDrawing& d, const JwwDocument& doc)
{
    d.canvas.clear();
    JwwDoc_Draw(d, doc);
}

// The entity hits of the first kind that has any: lines, arcs, points for the left button,
// texts, dimensions for the others.
struct Hits {
    int kind = kKindNone;
    JwwIndexList found;
};

Hits search(const JwwDocument& doc, const JwwDrawing& d, int16_t button, const JwwPickPoint& p, int maximum)
{
    const JwwView& v = d.view;
    const JwwHeader& h = doc.header;
    Hits r;
    const auto take = [&](int kind, JwwIndexList l) {
        if (r.found.empty() && !l.empty()) {
            r.kind = kind;
            r.found = std::move(l);
        }
        return !r.found.empty();
    };
    if (button == 1) {
        take(kKindSen, Pick_Sen(v, h, doc.data, p.x, p.y, maximum)) ||
            take(kKindEnko, Pick_Enko(v, h, doc.data, p.x, p.y, maximum)) ||
            take(kKindTen, Pick_Ten(v, h, doc.data, p.x, p.y, maximum));
    } else {
        take(kKindMoji, Pick_Moji(h, doc.data, p.x, p.y, maximum)) ||
            take(kKindSunpou, Pick_Sunpou(v, h, doc.data, p.x, p.y, maximum));
    }
    return r;
}

}  // namespace

void JwwCommand_Init(JwwCommand& cmd, JwwPromptTarget* target)
{
    cmd.promptTarget = target;
    cmd.type = 0;
    cmd.penStyle = 1;
    cmd.penColor = 2;
    JwwCommand_Reset(cmd);
}

void JwwCommand_Reset(JwwCommand& cmd)
{
    cmd.step = 0;
    cmd.button = 0;
    cmd.points.clear();
}

void JwwCommand_SetButton(JwwCommand& cmd, int16_t button) { cmd.button = button; }

namespace {

QString stepOf(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    switch (cmd.type) {
    case kCommandLine: return JwwEdit_LineStep(doc, d, cmd, p);
    case kCommandCircle: return JwwEdit_CircleStep(doc, d, cmd, p);
    case kCommandDelete: return JwwEdit_DeleteStep(doc, d, cmd, p);
    case kCommandHighlight: return JwwEdit_HighlightStep(doc, d, cmd, p);
    default: return QString();
    }
}

}  // namespace

QString JwwEdit_Command_Start(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd)
{
    JwwEdit_EraseRubber(doc, d, cmd);
    JwwCommand_Reset(cmd);
    return deliver(cmd, stepOf(doc, d, cmd, JwwPickPoint{}));
}

QString JwwEdit_Click(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    if (cmd.button == 0)
        return QString();
    JwwEdit_RubberBand(doc, d, cmd, p);
    if (cmd.type == kCommandDelete || cmd.type == kCommandHighlight)
        cmd.step = 1;
    const QString prompt = stepOf(doc, d, cmd, p);
    const QString shown = deliver(cmd, prompt);
    cmd.button = 0;
    return shown;
}

void JwwEdit_MouseMove(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    cmd.lastMouse = p;
    JwwEdit_RubberBand(doc, d, cmd, p);
}

void JwwEdit_KeyDown(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, int16_t key)
{
    if (key == kKeyEscape) {
        JwwEdit_EraseRubber(doc, d, cmd);
        JwwCommand_Reset(cmd);
        JwwEdit_Command_Start(doc, d, cmd);
        redraw(d, doc);
        return;
    }
    if (d.view.redrawn == -1)
        JwwEdit_RubberBand(doc, d, cmd, cmd.lastMouse);
}

namespace {

// The line and circle steps differ in their prompts and in what they add.
template <class Add>
QString twoPointStep(JwwCommand& cmd, const JwwPickPoint& p, const QString& first, const QString& second, Add add)
{
    switch (cmd.step) {
    case 0: cmd.step = 1; return first;
    case 1:
        if (p.valid == 0)
            return first;
        pt(cmd, 1) = p;
        pt(cmd, 2) = p;
        cmd.step = 2;
        return second;
    case 2:
        if (p.valid == 0)
            return second;
        add();
        cmd.step = 1;
        return first;
    default: return QString();
    }
}

}  // namespace

QString JwwEdit_LineStep(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    return twoPointStep(cmd, p, kPromptLineStart, kPromptLineEnd, [&] {
        CDataSen l = withPen<CDataSen>(cmd, doc.header);
        const JwwPickPoint a = pt(cmd, 1);
        l.startX = a.x, l.startY = a.y, l.endX = p.x, l.endY = p.y;
        JwwLists_AddSen(doc.data.entities, l);
        JwwSen_Draw(d, l, doc.header, headerColor(doc.header, cmd.penColor), false);
    });
}

QString JwwEdit_CircleStep(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    return twoPointStep(cmd, p, kPromptCircleCentre, kPromptCirclePoint, [&] {
        CDataEnko c = withPen<CDataEnko>(cmd, doc.header);
        const JwwPickPoint a = pt(cmd, 1);
        c.centerX = a.x, c.centerY = a.y;
        c.radius = Geo_Distance(a.x, a.y, p.x, p.y);
        c.startAngle = 0;
        c.arcAngle = kTwoPi;
        c.tiltAngle = 0;
        c.flatness = 1;
        c.fullCircle = 1;
        JwwLists_AddEnko(doc.data.entities, c);
        JwwEnko_Draw(d, c, doc.header, headerColor(doc.header, cmd.penColor), false);
    });
}

QString JwwEdit_DeleteStep(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    if (cmd.step != 1)
        return kPromptChoose;
    const Hits hits = search(doc, d, cmd.button, p, 1);
    if (hits.found.empty())
        return kPromptChoose;
    JwwEntityLists& e = doc.data.entities;
    const int32_t n = hits.found[0];
    switch (hits.kind) {
    case kKindSen: JwwLists_DeleteSen(e, n); break;
    case kKindEnko: JwwLists_DeleteEnko(e, n); break;
    case kKindTen: JwwLists_DeleteTen(e, n); break;
    case kKindMoji: JwwLists_DeleteMoji(e, n); break;
    case kKindSunpou: JwwLists_DeleteSunpou(e, n); break;
    default: break;
    }
    redraw(d, doc);
    return kPromptChoose;
}

QString JwwEdit_HighlightStep(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    if (cmd.step != 1)
        return kPromptChoose;
    const Hits hits = search(doc, d, cmd.button, p, 0);
    const JwwEntityLists& e = doc.data.entities;
    const JwwHeader& h = doc.header;
    JwwHandOver* const handOver = d.handOver;
    d.handOver = nullptr;   // the red copies are no elements of the drawing
    for (int32_t n : hits.found) {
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

void JwwEdit_RubberBand(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    if (!rubberShown(cmd))
        return;
    if (cmd.type == kCommandLine)
        JwwEdit_RubberLine(doc, d, cmd, p);
    else
        JwwEdit_RubberCircle(doc, d, cmd, p);
}

namespace {

// After a full drawing the old band is no longer on the surface: it is not drawn again to be
// taken off.
void moveBand(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p)
{
    if (d.view.redrawn != 0)
        d.view.redrawn = 0;
    else
        band(d, doc, cmd, pt(cmd, 2));
    band(d, doc, cmd, p);
    pt(cmd, 2) = p;
    d.canvas.setDrawMode(kDrawCopyPen);
}

}  // namespace

void JwwEdit_RubberLine(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p) { moveBand(doc, d, cmd, p); }

void JwwEdit_RubberCircle(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd, const JwwPickPoint& p) { moveBand(doc, d, cmd, p); }

void JwwEdit_EraseRubber(JwwDocument& doc, JwwDrawing& d, JwwCommand& cmd)
{
    if (!rubberShown(cmd))
        return;
    d.canvas.setDrawMode(kDrawInvert);
    if (d.view.redrawn == 0)
        band(d, doc, cmd, pt(cmd, 2));
    pt(cmd, 2) = pt(cmd, 1);
}

}  // namespace cadpick
