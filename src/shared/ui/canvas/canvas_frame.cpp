/*
 * Draws the sheet frame, the sheet edge and the title block in model units that grow with ZuScale.
 * Both Frame_Draw calls only choose the surface and hand it to frameDraw, which applies the view
 * of planView() to it and then repeats the drawing steps on it and on the open magnifier windows.
 * Run-time errors there end in ErrNo(), while Frame_Print sets up a page scale of its own and lets
 * its errors go to the caller.
 */
#include "shared/ui/canvas/canvas_frame.h"
#include "platform/core/palette.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/printer.h"
#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"

#include <QCoreApplication>
#include <cmath>
#include <vector>

namespace qrt95 {

namespace {

constexpr int32_t kGrey = vb::palette::kLightGrey;
using vb::palette::kYellow;
using vb::palette::kWhite;
constexpr int kBlack = vb::palette::kBlack;
constexpr double kMaxFontSize = 2160;

// A scale value the canvas can take; anything else is an overflow.
double checked(double v)
{
    // The limit lies just under the largest float, about 3.4e38, so a checked value can be
    // narrowed to float afterwards without overflowing.
    if (!std::isfinite(v) || std::fabs(v) > 3.0e38)
        throw vb::Error(vb::ErrOverflow);
    return v;
}

double fontSize(double pt)
{
    checked(pt);
    return pt > kMaxFontSize ? kMaxFontSize : (pt > 0 ? pt : 1);
}

void frameDraw(vbui::Surface& p1);

} // namespace

int16_t& ErrNo()
{
    // One number for the whole process, handed out by reference so that callers can reset it; a
    // drawing that succeeds doesn't clear it.
    static int16_t e = 0;
    return e;
}

QString Frame_ScaleText(float n)
{
    // Str puts a blank before a positive number, and LTrim removes it before the cut: 150 gives
    // 1/150, and 1234.56 is cut right after its point.
    return QStringLiteral("1/") + vb::LTrim(vb::Str(n)).left(5);
}

void Frame_Draw()
{
    frameDraw(Canvas_Picture1());
}

void Frame_Draw(vbui::Form& window)
{
    frameDraw(need(asShell(window).Picture1, "Picture1"));
}

namespace {

void frameDraw(vbui::Surface& p1)
{
    PlanViewState& v = planView();
    std::vector<vbui::Surface*> wins;
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            wins.push_back(&Canvas_PicWindowSurface(k));
    std::vector<vbui::Surface*> all{&p1};
    all.insert(all.end(), wins.begin(), wins.end());

    for (vbui::Surface* s : all)
        s->Cls();
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    if (v.ViewRitu == 0)
        v.ViewRitu = 1;

    try {
        const double n = checked(v.ZuScale);
        // A zero extent can't serve as a scale, so it is reported as an overflow before any scale
        // property is set.
        if (checked(v.ViewWidth) == 0 || checked(v.ViewHeight) == 0)
            throw vb::Error(vb::ErrOverflow);
        p1.setScaleWidth(v.ViewWidth);
        p1.setScaleHeight(v.ViewHeight);
        // The sum is checked in double before it is narrowed. The pan stays in planView(), so each
        // further call with the same PanX moves the view again: 100 with a pan of 20 goes to 120,
        // then to 140.
        v.ViewLeft = float(checked(double(v.ViewLeft) + v.PanX));
        p1.setScaleLeft(v.ViewLeft);
        v.ViewTop = float(checked(double(v.ViewTop) + v.PanY));
        p1.setScaleTop(v.ViewTop);

        const SheetRect frame = DrawingFrame_Rect(float(n));
        const SheetRect edge = SheetEdge_Rect(float(n));
        p1.setDrawStyle(vbui::vbSolid);
        for (vbui::Surface* s : all)
            s->Line(frame.left, frame.bottom, frame.left + frame.width, frame.bottom + frame.height, kGrey,
                    vbui::LineBox::B);
        for (vbui::Surface* s : all)
            s->setDrawStyle(vbui::vbDot);
        for (vbui::Surface* s : all)
            s->Line(edge.left, edge.bottom, edge.left + edge.width, edge.bottom + edge.height, kYellow,
                    vbui::LineBox::B);

        const FormServicesState& f = formState();
        // The fonts come before the layout because TextWidth and TextHeight below measure with the
        // font then set. Only Picture1 is measured; the windows reuse its cell positions.
        p1.setFontName(kPlanFontName);
        p1.setFontSize(fontSize(double(f.ScrnFit[3]) * v.ViewRitu));
        for (int k = 1; k <= 2; ++k) {
            if (!Canvas_WindowOpen(k))
                continue;
            vbui::Surface& w = Canvas_PicWindowSurface(k);
            w.setFontName(kPlanFontName);
            w.setFontSize(fontSize(double(f.ScrnFit[4]) * v.ViewRitu * v.WinRitu[k]));
        }

        // Each cell keeps half a blank on either side of its text, and the row a margin above
        // and below, so that no text touches a rule or the frame.
        const QString scale = Frame_ScaleText(float(n));
        const double pad = p1.TextWidth(QStringLiteral(" ")) / 2;
        const double w1 = p1.TextWidth(QStringLiteral(" 工事名称")) + 2 * pad;
        const double w2 = p1.TextWidth(QStringLiteral(" １２３４５６７８９０１２３４５６７８９０ "));
        const double w3 = p1.TextWidth(QStringLiteral(" 縮 尺")) + 2 * pad;
        const double w4 = p1.TextWidth(scale) + 2 * pad;
        const double th = std::fabs(p1.TextHeight(QStringLiteral("縮尺")));
        const double h = 1.3 * th;
        // This counts on y growing upwards from the row's foot at 0, with text running down from
        // CurrentY: for th = 100 the row is 130 high and the text spans 115 to 15.
        const double textTop = h - 0.15 * th;
        const double W = w1 + w2 + w3 + w4;
        const double right = frame.width;

        for (vbui::Surface* s : all) {
            s->setDrawStyle(vbui::vbSolid);
            s->setForeColor(kWhite);
        }
        for (vbui::Surface* s : all)
            s->Line(right, 0, right - W, h, kGrey, vbui::LineBox::B);

        // The position is set anew for every surface, since Print moves it. A negative colour
        // keeps the surface's present one, which is why white is restored after each grey label.
        auto printAll = [&](double x, const QString& text, int colour) {
            for (vbui::Surface* s : all) {
                s->setCurrentX(x + pad);
                s->setCurrentY(textTop);
                if (colour >= 0)
                    s->setForeColor(colour);
                s->Print(text);
            }
        };
        auto divider = [&](double x) {
            for (vbui::Surface* s : all)
                s->Line(x, 0, x, h, kGrey);
        };
        printAll(right - W, QStringLiteral(" 工事名称"), kGrey);
        for (vbui::Surface* s : all)
            s->setForeColor(kWhite);
        divider(right - (w2 + w3 + w4));
        printAll(right - (w2 + w3 + w4), jobContext().KojiMei, -1);
        divider(right - (w3 + w4));
        printAll(right - (w3 + w4), QStringLiteral(" 縮 尺"), kGrey);
        for (vbui::Surface* s : all)
            s->setForeColor(kWhite);
        divider(right - w4);
        printAll(right - w4, scale, -1);
        // Reached only if the whole drawing succeeded; after an error the count stays as it was.
        SnapFlag().count = 0;
    } catch (const vb::Error& e) {
        ErrNo() = int16_t(e.number);
    }
}

} // namespace

void Frame_Print(const QString& title)
{
    vbui::Surface& pr = Canvas_Printer();
    const double n = planView().ZuScale;
    if (!(n > 0) || !std::isfinite(n))
        throw vb::Error(vb::ErrOverflow);   // no sheet without a drawing scale
    pr.setPaperSize(vbui::vbPRPSA4);
    pr.setOrientation(vbui::vbPRORLandscape);
    pr.setFontName(kPlanFontName);
    pr.setFontSize(10);
    pr.Print(QStringLiteral(" "));

    pr.setScaleWidth(kSheetWidthMm * n);
    // The negative height makes y grow upwards. It is derived from ScaleWidth, so the width must
    // be set first. With n = 150 a millimetre of paper is 150 units and the page top lies at y =
    // 30000.
    pr.setScaleHeight(-pr.ScaleWidth() / kSheetWidthMm * kSheetHeightMm);
    pr.setScaleLeft(kSheetLeftMm * n);
    pr.setScaleTop(200 * n);

    const double twips = Canvas_PrtTwipsX();
    // DrawWidth counts pixels: at 2.4 twips per pixel, 16 twips make a frame 7 pixels wide and the
    // 24 twips below make 10.
    pr.setDrawWidth(int(std::nearbyint(16 / twips)));
    pr.setDrawStyle(vbui::vbSolid);
    const SheetRect frame = DrawingFrame_Rect(float(n));
    pr.Line(0, 0, frame.width, frame.height, kBlack, vbui::LineBox::B);

    pr.setFontSize(10);
    const double th = std::fabs(pr.TextHeight(QStringLiteral("縮尺")));
    const double cw = std::fabs(pr.TextWidth(QStringLiteral("8")));
    const QString scale = QStringLiteral("縮尺=") + Frame_ScaleText(float(n));
    // Cells are sized in code page 932 bytes, where a full-width character counts as two, plus one
    // digit width of margin each. With a title of 8 bytes and a scale text of 10, they begin 9,
    // 20, 61 and 70 digit widths left of the frame's right side.
    const int bJ = vb::LenB932(QStringLiteral("工事名称"));
    const int bD = vb::LenB932(QStringLiteral("１２３４５６７８９０１２３４５６７８９０"));
    const int bS = vb::LenB932(scale);
    const int bT = vb::LenB932(title);
    const double right = frame.width;
    const double x1 = right - (bT + 1) * cw;
    const double x2 = right - (bT + bS + 2) * cw;
    const double x3 = right - (bT + bS + bD + 3) * cw;
    const double x4 = right - (bT + bS + bD + bJ + 4) * cw;

    pr.setDrawWidth(1);
    for (double x : {x1, x2, x3})
        pr.Line(x, 0, x, 1.5 * th);
    pr.setDrawWidth(int(std::nearbyint(24 / twips)));
    pr.Line(x4, 0, x4, 1.5 * th);
    pr.Line(x4, 1.5 * th, x4 + (bT + bS + bD + bJ + 4) * cw, 1.5 * th);

    auto text = [&](double x, const QString& t) {
        pr.setCurrentY(1.25 * th);
        pr.setCurrentX(x + 0.5 * cw);
        pr.Print(t);
    };
    text(x4, QStringLiteral("工事名称"));
    text(x3, jobContext().KojiMei);
    text(x2, scale);
    text(x1, title);
}

} // namespace qrt95
