// The semi-frame plan print: the floor's plan on one A4 landscape page at the drawing scale (the
// sheet frame, the grid, the boundary lines, columns and structural walls as background, the
// semi-frame walls with their numbers and the openings), drawn again on the canvas as it prints,
// with the notice and its stop button; and the window's print controls.
#include "semiframe/frm_jnvuv_wall.h"
#include "platform/core/palette.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/printer.h"
#include "platform/ui/system.h"
#include "semiframe/print/vez_print.h"
#include "semiframe/draw/vez_door_draw.h"
#include "semiframe/draw/vez_wall_draw.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_label.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/planprint/plan_sheet.h"
#include "shared/ui/plancmd/plan_command_form.h"

#include <cmath>
#include <optional>
#include <span>

namespace semiframe {

using qrt95::setShown;

namespace {

constexpr int32_t kNoticeCyan = vb::palette::kCyan;
using vb::palette::kGrey;
using vb::palette::kLightGrey;
constexpr int32_t kBlack = vb::palette::kBlack;
using vb::palette::kRed;
constexpr int kYieldEvery = 16;   // elements printed between two looks at the stop button

// The columns of the floor as the shared column printer takes them.
std::vector<qrt95::PlanColumn> columnsOf(const qrt95::PlanColumns& c)
{
    std::vector<qrt95::PlanColumn> out;
    for (int i = 1; i <= c.count; ++i) {
        qrt95::PlanColumn pc;
        pc.rec.Name = c.c.Name(i);
        pc.rec.EnFlag = c.c.EnFlag(i);
        pc.rec.X = c.c.RefX(i);
        pc.rec.Y = c.c.RefY(i);
        for (int e = 1; e <= c.c.EdgeCount(i); ++e)
            pc.rec.Edges.push_back(c.edge(i, e));
        out.push_back(std::move(pc));
    }
    return out;
}

} // namespace

QString VezPlan_PrintTitle(const QString& kaiName)
{
    return QStringLiteral("<") + kaiName + QStringLiteral("階>準躯体壁伏図");
}

float VezPlan_NumberSize(float zuScale) { return (11 - zuScale / 100) * 0.5f; }

void frmJnVuvWall::VezPrint_Controls()
{
    PicPrintTyuu = new vbui::PictureBox(Picture1);
    PicPrintTyuu->setName(QStringLiteral("PicPrintTyuu"));
    PicPrintTyuu->setBackColor(kNoticeCyan);
    PicPrintTyuu->setBorderStyle(0);
    LabelPrintTyu = new vbui::Label(PicPrintTyuu, QStringLiteral("印刷中！"));
    LabelPrintTyu->setName(QStringLiteral("LabelPrintTyu"));
    LabelPrintTyu->setAutoSize(true);
    LabelPrintTyu->setBackStyle(0);
    comPrintStop = new vbui::CommandButton(PicPrintTyuu, QStringLiteral("印刷中止"));
    comPrintStop->setName(QStringLiteral("comPrintStop"));
    comPrintStop->onClick = [this] { comPrintStop_Click(); };
    setShown(*PicPrintTyuu, false);

    comJnVuvEditPrint = new vbui::CommandButton(MidasiPicture, QStringLiteral("計算書 印刷"));
    comJnVuvEditPrint->setName(QStringLiteral("comJnVuvEditPrint"));
    comJnVuvEditPrint->onClick = [this] { comJnVuvEditPrint_Click(); };
    setShown(*comJnVuvEditPrint, false);

    GridJnVuvSyukei = new vbui::FlexGrid(this, 5, 3);
    GridJnVuvSyukei->setName(QStringLiteral("GridJnVuvSyukei"));
    setShown(*GridJnVuvSyukei, false);
    Menu_Set(*mnuJnktySyukei, [this] { JnktySyuKeiHyo_Click(); });
}

void frmJnVuvWall::comPrintStop_Click()
{
    // The document being printed is abandoned; the job sees the stop at its next element.
    printStopAsked_ = true;
    setShown(*PicPrintTyuu, false);
}

bool frmJnVuvWall::VezPlan_PrintJob()
{
    const float zuScale = qrt95::planView().ZuScale;
    const double f = Width() / 1000;
    // The notice: a fifth of the canvas wide, a quarter of that high, over the frame's top.
    const double w = std::abs(Picture1->ScaleWidth()) / 5;
    PicPrintTyuu->setWidth(w);
    PicPrintTyuu->setHeight(w / 4);
    PicPrintTyuu->Move((zuScale * 260 - w) / 2, zuScale * 195 - w / 4);
    LabelPrintTyu->setFontSize(1.2 * f);
    comPrintStop->setFontSize(0.8 * f);
    comPrintStop->setWidth(1.5 * PicPrintTyuu->TextWidth(QStringLiteral("印刷中止")));
    comPrintStop->setHeight(comPrintStop->Width() / 4);
    const double inW = PicPrintTyuu->ScaleWidth(), inH = PicPrintTyuu->ScaleHeight();
    const double left = (inW - (LabelPrintTyu->Width() + comPrintStop->Width())) / 2;
    LabelPrintTyu->Move(left, (inH - LabelPrintTyu->Height()) / 2);
    comPrintStop->Move(left + LabelPrintTyu->Width(), (inH - comPrintStop->Height()) / 2);
    setShown(*PicPrintTyuu, true);
    PicPrintTyuu->raise();

    printStopAsked_ = false;
    printElements_ = 0;
    qrt95::PlanSheet sheet(zuScale < 300 ? 5 : 3, true);
    sheet.onElement = [this] {
        if (++printElements_ % kYieldEvery == 0)
            vbui::DoEvents();
        if (printStopAsked_)
            throw qrt95::PrintStopped{};
    };
    qrt95::PlanPrintEnd end = qrt95::PlanPrintEnd::Failed;
    {
        // The print lets events through for its stop button; the walls it runs over stay as they
        // are: menus, floor moves, undo and the canvas wait.
        qrt95::PlanBusy busy(*this);
        const qrt95::CanvasLineTrace paper(vbui::Printer(), paperLines_);
        end = qrt95::PlanPrint_Run(*this, sheet, VezPlan_PrintTitle(qrt95::KaiName_At(VezFloor)), [&] {
            VezPlan_Print(sheet);
            for (const qrt95::VezDoorRec& d : Floor.plan.doors) {
                sheet.tick();
                OneKaikoHeimenPrint(d, Floor.plan.walls);
            }
            sheet.finish();
        });
    }
    paperLines_.clear();
    qrt95::Printer_SetLandscape();
    setShown(*PicPrintTyuu, false);
    if (end == qrt95::PlanPrintEnd::Failed) {
        QString text = QStringLiteral("準躯体壁伏図を印刷できませんでした。");
        for (const QString& n : sheet.notes())
            text += QChar(13) + n;
        vbui::MsgBox(text, vbui::vbOKOnly | vbui::vbExclamation, QStringLiteral("現画面を印刷"));
    }
    return end == qrt95::PlanPrintEnd::Printed;
}

// VezPlan_Print: boundary lines, columns and structural walls as background, the semi-frame
// walls, their height labels (canvas only), the openings on the canvas and the wall numbers.
void frmJnVuvWall::VezPlan_Print(qrt95::PlanSheet& sheet)
{
    const qrt95::VezPlanFloor& p = Floor.plan;
    for (const qrt95::LineArc& e : p.boundaryLines)
        sheet.element(e, 1);

    qrt95::ColumnMarks cm;
    cm.names = false;
    qrt95::Columns_Print(sheet, columnsOf(p.columns), cm);

    for (const qrt95::WallRec& w : p.rcWalls)
        sheet.member(w.L1, w.L2, 2, kLightGrey, kGrey);

    // The canvas is drawn again from its frame on: the heights are placed again in list order.
    const auto openings = VezWalls_AnyHeight(p) ? VezWalls_OpeningLabels(p.walls, p.doors)
                                                : std::vector<std::vector<qrt95::PlanLabel>>(p.walls.size());
    VezWalls_HeightsPlace(p, PlanLines, PlanHeights, openings);
    for (int i = 1; i <= p.wallCount(); ++i) {
        const qrt95::VezWallRec& w = p.walls[size_t(i - 1)];
        sheet.tick();
        VezWall_Draw(w.KindText, w.Cen, w.Face1, w.Face2, kVezWallWhite, kVezWallMagenta);
        VezWall_Print(w.KindText, w.Cen, w.Face1, w.Face2, kBlack, kRed);
        VezWall_HeightDraw(p, i, PlanLines, PlanHeights, openings[size_t(i - 1)]);
        sheet.tick();
    }
    for (const qrt95::VezDoorRec& d : p.doors)
        OneKaikoHeimenDraw(d, p.walls);

    VezPlan_PrintNumbers(sheet);
}

// The wall numbers, each centred on its wall's middle; a number that would cover the label of an
// opening or a number centred before it goes beside its wall within the wall's length
// (Label_BesideClear), clear of the labels, of the other numbers and of the lines printed on the
// page, nearer its own wall than any other by half its height; where there is no such place,
// along its wall itself, crossed by the wall's own lines only (Label_OnElementClear); where there
// is none either, along or beside its wall over the other walls' lines, clear of the labels and
// the other numbers (numbers on walls closer than their height staggered along them); where there
// is none at all, on the middle all the same, never by another wall. A number left over another
// or a label, or one another was left over, is placed once more clear of all the others. Printed
// at the openings' label size.
void frmJnVuvWall::VezPlan_PrintNumbers(qrt95::PlanSheet& sheet)
{
    const qrt95::VezPlanFloor& p = Floor.plan;
    const float size = VezPlan_NumberSize(qrt95::planView().ZuScale);
    vbui::Surface& pr = qrt95::Canvas_Printer();
    pr.setFontSize(size);
    const double gap = std::fabs(pr.TextHeight(QStringLiteral("№"))) / 4;
    const auto boxAround = [&](double x, double y, const QString& t) {
        return qrt95::LabelBox{x, y, std::fabs(pr.TextWidth(t)) + 2 * gap, std::fabs(pr.TextHeight(t)) + 2 * gap};
    };
    std::vector<qrt95::LabelBox> labels;
    for (const qrt95::VezDoorRec& d : p.doors)
        if (VezDoor_Corners(d, p.walls))
            labels.push_back(boxAround(d.Drmx, d.Drmy, d.jDkg + d.jDnb));
    // Whether the text of box b (less its gap) overlaps one of the boxes, those less their gap by
    // `less` too.
    const auto meets = [&](const qrt95::LabelBox& b, const std::vector<qrt95::LabelBox>& on, double less) {
        for (const qrt95::LabelBox& l : on)
            if (std::fabs(b.x - l.x) < (b.w - 2 * gap + l.w - less) / 2 && std::fabs(b.y - l.y) < (b.h - 2 * gap + l.h - less) / 2)
                return true;
        return false;
    };
    const size_t n = p.walls.size();
    std::vector<QString> numbers(n);
    std::vector<qrt95::LabelBox> at(n);
    std::vector<bool> moved(n, false);
    // The numbers that stay on their middles first, in the walls' order, each clear of the labels
    // and of the texts of those before it: the moved ones keep clear of them all.
    std::vector<qrt95::LabelBox> keep = labels, centred;
    for (size_t j = 0; j < n; ++j) {
        numbers[j] = QStringLiteral("№") + QString::number(j + 1);
        const qrt95::PlanPoint mid = qrt95::Element_MidPoint(p.walls[j].Cen);
        at[j] = boxAround(mid.x, mid.y, numbers[j]);
        moved[j] = meets(at[j], labels, 0) || meets(at[j], centred, 2 * gap);
        if (!moved[j]) {
            keep.push_back(at[j]);
            centred.push_back(at[j]);
        }
    }
    std::optional<qrt95::PlanLineIndex> lines;
    std::vector<QLineF> centres;
    for (const qrt95::VezWallRec& w : p.walls)
        centres.emplace_back(w.Cen.x1, w.Cen.y1, w.Cen.x2, w.Cen.y2);
    const qrt95::PlanLineIndex none;
    // The place of number j clear of `clear`; none where there is none.
    const auto placeOf = [&](size_t j, const std::vector<qrt95::LabelBox>& clear) {
        if (!lines)
            lines.emplace(std::span<const QLineF>(paperLines_.constData(), size_t(paperLines_.size())));
        const qrt95::VezWallRec& w = p.walls[j];
        const double tw = at[j].w - 2 * gap, th = at[j].h - 2 * gap;
        const double half = std::fabs(double(w.Thick)) / 2;
        // The other walls, which a number beside its wall stands no nearer to than to its own.
        std::vector<QLineF> others;
        if (w.Cen.R == 0)
            for (size_t k = 0; k < n; ++k)
                if (k != j && p.walls[k].Cen.R == 0)
                    others.push_back(centres[k]);
        // Beside its wall a number stands nearer it than any other by half its height at least,
        // so that it reads as its own wall's.
        std::optional<qrt95::PlanPointD> c = qrt95::Label_BesideClear(w.Cen, half, tw, th, gap, clear, *lines, others, th / 2);
        if (!c)
            c = qrt95::Label_OnElementClear(w.Cen, half, tw, th, gap, clear, *lines);
        if (!c)
            c = qrt95::Label_OnElementClear(w.Cen, half, tw, th, gap, clear, none);
        if (!c)
            c = qrt95::Label_BesideClear(w.Cen, half, tw, th, gap, clear, none, others, th / 2);
        return c;
    };
    for (size_t j = 0; j < n; ++j) {
        if (!moved[j])
            continue;
        if (const std::optional<qrt95::PlanPointD> c = placeOf(j, keep)) {
            at[j].x = c->x;
            at[j].y = c->y;
        }
        keep.push_back(at[j]);
    }
    // A number left over another one or a label, or one another was left over, is placed once
    // more clear of the labels and of all the others where they now stand.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        bool again = false;
        for (size_t j = 0; j < n; ++j) {
            std::vector<qrt95::LabelBox> others;
            for (size_t k = 0; k < n; ++k)
                if (k != j)
                    others.push_back(at[k]);
            if (!meets(at[j], labels, 0) && !meets(at[j], others, 2 * gap))
                continue;
            std::vector<qrt95::LabelBox> clear = labels;
            clear.insert(clear.end(), others.begin(), others.end());
            if (const std::optional<qrt95::PlanPointD> c = placeOf(j, clear)) {
                at[j].x = c->x;
                at[j].y = c->y;
                again = true;
            }
        }
        if (!again)
            break;
    }
    for (size_t j = 0; j < n; ++j)
        sheet.text(numbers[j], {float(at[j].x), float(at[j].y)}, -0.5, 0.5, size, kRed);
}

} // namespace semiframe
