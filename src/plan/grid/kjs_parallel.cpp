// Parallel lines: copies of a picked line or arc at typed distances, and lines between two ends.
#include "plan/grid/frm_kjs.h"

#include "shared/model/grid/grid_files.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/grid_pick.h"
#include "platform/ui/color.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_snap.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/ui/canvas/canvas_xor.h"

namespace plan {

namespace {

constexpr int32_t kYellow = vbui::RGB(255, 255, 0);
constexpr int32_t kNavy = vbui::RGB(0, 0, 128);
const QString kFutuu = QStringLiteral("普通平行線");
const QString kRyotan = QStringLiteral("両端平行線");
const QString kPickPrompt = QStringLiteral("線を指示して下さい。");

void drawRec(const qrt95::LineArc& r, int32_t colour)
{
    qrt95::Shape_Draw(r.R > 0 ? 3 : 2, r.x1, r.y1, r.R, r.x2, r.y2, colour, 0);
}

} // namespace

void frmKJS::registerParallelCommands()
{
    for (const QString& name : {kFutuu, kRyotan}) {
        qrt95::PlanCommandHooks c;
        c.name = name;
        c.firstPrompt = name == kFutuu ? kPickPrompt : QStringLiteral(" ") + kPickPrompt;
        c.keyPrompt = qrt95::kDirectionPrompt;
        c.keyStep = 1;
        c.onClick = [this](float& x, float& y) { HeikoSen(x, y); };
        c.onMove = [](float x, float y) { qrt95::Direction_Pick(x, y); };
        c.onComplete = [this](const QString& entry, QString& answer) { KjsCalc_Complete(entry, answer); };
        c.onStart = [this] { clearParallelValues(); };
        Command_Register(c);
    }
}

void frmKJS::clearParallelValues()
{
    TantenRec1 = TantenRec2 = ParallelBound{};
    pendingBlok_.clear();
}

// The picked reference as a record (the values the pick left in the shell).
static qrt95::LineArc pickedRec(const frmKJS& w)
{
    return qrt95::LineArc{w.SijiX1, w.SijiY1, w.SijiR, w.SijiX2, w.SijiY2};
}

void frmKJS::HeikoSen(float& x, float& y)
{
    if (CmdStep == 0) {
        SijiX1 = SijiY1 = SijiR = SijiX2 = SijiY2 = 0;
        int16_t flag = 0;
        qrt95::LineA_Pick(x, y, Cmd.SijiKind, SijiX1, SijiY1, SijiR, SijiX2, SijiY2, flag);
        if (!flag)
            return;
        Cmd.TenX1 = x;
        Cmd.TenY1 = y;
        CmdStep = 1;
        return;
    }
    if (CmdStep == 1) {
        Prompt_Show(QStringLiteral("移動量と個数を入力(例→1200×6[Ret])。"));
        CmdStep = 2;
        Cmd.CalcAnswer.clear();
        Cmd.TenX2 = x;
        Cmd.TenY2 = y;
        Calc_Open(x, y);
        return;
    }
    if (CmdStep != 3 && CmdStep != 4)
        return;

    // A boundary of the lines between two ends.
    const qrt95::LineArc picked = pickedRec(*this);
    ParallelBound b;
    qrt95::LineArc found;
    int16_t foundKind = 0, flag = 0;
    qrt95::LineA_Pick(x, y, foundKind, found.x1, found.y1, found.R, found.x2, found.y2, flag);
    const bool same = flag && found.x1 == picked.x1 && found.y1 == picked.y1 && found.R == picked.R &&
                      found.x2 == picked.x2 && found.y2 == picked.y2;
    if (flag && !same) {
        b.element = found;
        b.picked = true;
        b.clickX = x;
        b.clickY = y;
        int16_t n = 0;
        double cx = 0, cy = 0;
        try {
            qrt95::Element_Intersect(x, y, 0, n, cx, cy, found.x1, found.y1, found.R, found.x2, found.y2,
                                     picked.x1, picked.y1, picked.R, picked.x2, picked.y2);
        } catch (const vb::Error&) {
            n = 0;
        }
        if (n > 0)
            drawRec(found, kNavy);
    } else {
        int16_t snapped = 0;
        qrt95::LineA_Snap(x, y, snapped);
        b = Parallel_ClickBound(picked, x, y);
        drawRec(b.element, kNavy);
    }
    if (CmdStep == 3) {
        TantenRec1 = b;
        Prompt_Show(QStringLiteral("端点２を指示して下さい。"));
        CmdStep = 4;
        return;
    }
    TantenRec2 = b;

    // Both ends known: the lines between them.
    double d = 0;
    int n = 0;
    Parallel_SpacingCount(Cmd.CalcAnswer, d, n);
    auto unmark = [&] {
        drawRec(picked, 0);
        drawRec(picked, kYellow);
        for (const ParallelBound* t : {&TantenRec1, &TantenRec2}) {
            drawRec(t->element, t->picked ? kYellow : 0);
        }
        DirectionArrow_Erase();
    };
    if (d < 10 || n > 99) {
        // Nothing is made; the command starts again rather than refusing every further click.
        unmark();
        Cmd.CalcAnswer = qrt95::kCalcRefused;
        qrt95::Marks_Erase();
        Return_Menu();
        return;
    }
    unmark();
    Undo_Backup();
    for (const qrt95::LineArc& r :
         Parallel_Between(picked, Cmd.TenX2, Cmd.TenY2, Cmd.TenX1, Cmd.TenY1, TantenRec1, TantenRec2, d, n)) {
        drawRec(r, kYellow);
        LINEmemory(r.R > 0 ? 3 : 2, r.x1, r.y1, r.R, r.x2, r.y2);
    }
    qrt95::Marks_Erase();
    clearParallelValues();
    Cmd.TenX1 = Cmd.TenY1 = Cmd.TenX2 = Cmd.TenY2 = 0;
    SijiX1 = SijiY1 = SijiR = SijiX2 = SijiY2 = 0;
    Prompt_Show(kPickPrompt);
    CmdStep = 0;
}

void frmKJS::HeikoKettei(const QVector<QString>& blok)
{
    qrt95::setShown(*CalcPicture, false);
    if (Cmd.CmdName == kRyotan && CmdStep == 2) {
        Prompt_Show(QStringLiteral("端点１を指示して下さい。"));
        CmdStep = 3;
        return;
    }
    const qrt95::LineArc picked = pickedRec(*this);
    drawRec(picked, 0);
    drawRec(picked, kYellow);
    DirectionArrow_Erase();
    Undo_Backup();
    for (const qrt95::LineArc& r : Parallel_Copies(picked, Cmd.TenX2, Cmd.TenY2, blok)) {
        drawRec(r, kYellow);
        LINEmemory(r.R > 0 ? 3 : 2, r.x1, r.y1, r.R, r.x2, r.y2);
    }
    qrt95::Marks_Erase();
    Prompt_Show(kPickPrompt);
    SijiX1 = SijiY1 = SijiR = SijiX2 = SijiY2 = 0;
    CmdStep = 0;
}

} // namespace plan
