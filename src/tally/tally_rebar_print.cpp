#include "tally/tally_rebar_print.h"

#include "tally/tally_print.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/tally/tally_view.h"
#include "shared/model/tally/tally_weights.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

#include <cmath>

using namespace qrt95;

namespace tally {

namespace {

QString amount(Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("######0.00")); }
QString amount(double v) { return v == 0 ? QString() : vb::Format(v, QStringLiteral("######0.00")); }
QString joints(Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("####0.0")); }
QString anchors(Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("####0")); }
QString rate(Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("#.0")); }
QString dia(int d) { return QStringLiteral("D%1").arg(TeknKei_Code(d)); }

// The remark's lines, each at most `bytes` byte columns, without the empty ones at the end.
QStringList remarkLines(const QString& text, int bytes)
{
    QStringList out = Remark_Wrap(text, bytes);
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// The remark box from `left` to `right` (C), four rows from `top`, the lines a row apart from a
// quarter row into it. A remark of more lines grows the box; one that would then pass the page's
// foot (less the signature line) prints in a smaller size and pitch, whole. Returns the bottom.
double remarkBox(const TallyPage& r, double left, double right, double top, const QString& remark)
{
    const double room = r.foot - 0.7 - top;
    double scale = 1;
    QStringList lines;
    for (;;) {
        r.p.setFontSize(r.F * scale);
        const double w8 = r.p.TextWidth(QStringLiteral("8"));
        lines = remarkLines(remark, std::max(10, int((r.x(right) - r.x(left) - 2 * r.C) / w8)));
        if (0.4 + lines.size() * scale <= std::max(4.0, room) || scale <= 0.2)
            break;
        scale -= 0.05;
    }
    const double bottom = top + std::max(4.0, 0.4 + lines.size() * scale);
    r.pen(r.w1);
    r.box(left, right, top, bottom);
    for (int i = 0; i < lines.size(); ++i)
        r.text(left + 1, top + 0.25 + i * scale, lines[i]);
    r.font(0);
    return bottom;
}

// A totals box 55 C wide (or as wide as its text) from `from` rightwards, or leftwards from `to`
// when `from` < 0, its text at the title size one C into it.
void totalsBox(const TallyPage& r, double from, double to, double top, const QString& text)
{
    r.font(3);
    const double need = (r.p.TextWidth(text) + 2 * r.C) / r.C;
    const double w = std::max(55.0, need);
    const double x0 = from >= 0 ? r.cols.x(from) : r.cols.x(to) - w;
    const double x1 = from >= 0 ? x0 + w : r.cols.x(to);
    r.pen(r.w24);
    r.p.Line(x0 * r.C, r.y(top), x1 * r.C, r.y(top + 1.5), 0, vbui::LineBox::B);
    if (!text.isEmpty())
        Printer_PrintAt(r.p, (x0 + 1) * r.C, r.y(top + 0.25), text);
    r.font(0);
}

QString totalText(const char16_t* label, Cur v)
{
    return QString::fromUtf16(label) + vb::Format(v, QStringLiteral("#,###,##0.00")) + QStringLiteral(" Kg");
}

// The job's rate of the bar classes' required weights, as a whole number.
QString rateText()
{
    const int n = Tally_RateInt();
    return QStringLiteral("(割増率") + (n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n))
        + QStringLiteral(" %)");
}

PrintColumns fitted(std::vector<double> edges, vbui::Surface& p, double F, double C,
                    const std::vector<std::vector<PrintFigure>>& pages)
{
    PrintColumns cols(std::move(edges));
    for (const auto& figs : pages)
        PrintColumns_Fit(cols, p, F, C, figs);
    return cols;
}

// ---- normal bars ---------------------------------------------------------------------------

// x of diameter d's heading, figure, joint and anchorage fields (C).
double nHead(int d) { return d <= 3 ? 6 + 10 * d : 34 + 20 * (d - 3); }
double nValue(int d) { return d <= 3 ? 2.5 + 10 * d : 28.5 + 20 * (d - 3); }
double nJoint(int d) { return d == 3 ? 41.7 : 37.2 + 20 * (d - 3); }
double nAnchor(int d) { return 43 + 20 * (d - 3); }

std::vector<double> normalEdges()
{
    std::vector<double> e{0, 5.5, 12, 22, 32, 42, 48};
    for (int k = 1; k <= 8; ++k)
        e.insert(e.end(), {38.0 + 20 * k, 44.0 + 20 * k, 48.0 + 20 * k});
    return e;
}

// A row of quantities with their joint and anchorage counts, at `rows`, at the body size - 1.
void normalRow(std::vector<PrintFigure>& out, double rows, const DiaCur& q, const DiaCur& jnt, const DiaCur& anc,
               bool withQ)
{
    for (int d = 1; d <= kTeknKei; ++d) {
        const auto D = size_t(d);
        if (withQ)
            out.push_back({nValue(d), 10, rows, amount(q[D]), -1});
        if (d >= 3)
            out.push_back({nJoint(d), 7, rows, joints(jnt[D]), -1});
        if (d >= 4)
            out.push_back({nAnchor(d), 5, rows, anchors(anc[D]), -1});
    }
}

std::vector<PrintFigure> normalFigures(const TallyData& t, bool weights, int page)
{
    std::vector<PrintFigure> out;
    for (int slot = 1; slot <= kRebarPageRows; ++slot) {
        const int r = TallyRow_AtSlot(page, slot, kRebarPageRows);
        if (r < 1 || r > t.ShtCount())
            continue;
        const TallySheetEntry& e = t.Sht[size_t(r) - 1];
        for (int d = 1; d <= kTeknKei; ++d) {
            const Cur len = e.ShtNomalM[size_t(d)];
            out.push_back({nValue(d), 10, slot + 0.2,
                           weights ? amount(len.toDouble() * TeknKei_Mass(TeknKei_Code(d))) : amount(len), -1});
        }
        normalRow(out, slot + 0.2, e.ShtNomalM, e.ShtNomalTugite, e.ShtNomalKitei, false);
    }
    if (page == 1) {
        // Row 28 holds its figures in length mode only; the weight rows in both modes.
        if (!weights)
            normalRow(out, 28.2, t.NomalSekkyM, t.NomalTugite, t.NomalKitei, true);
        normalRow(out, 29.7, t.NomalSekkyKg, t.NomalTugite, t.NomalKitei, true);
        normalRow(out, 31.2, t.NomalSyoyoKg, t.NomalTugite, t.NomalKitei, true);
    }
    return out;
}

double normalTable(TallyPage& r, const TallyData& t, bool weights, const QString& remark)
{
    // Ruling and headings.
    r.font(0);
    r.pen(r.w16);
    r.box(0, 208, 0, 1);
    r.box(0, 208, 1, 29);
    for (int i = 1; i <= 27; ++i) {
        r.pen(i == 27 ? r.w16 : r.w4);
        r.hline(0, 208, i + 1);
    }
    r.pen(r.w16);
    r.vline(5.5, 0, 28);
    r.vline(12, 0, 29);
    r.label(2, 5.5, 0.2, QStringLiteral("層"));
    r.label(7, 12, 0.2, QStringLiteral("部位"));
    for (int d = 1; d <= kTeknKei; ++d) {
        const double right = d <= 2 ? 12 + 10 * d : 28 + 20 * (d - 2);
        r.pen(r.w16);
        r.vline(right, 0, 29);
        r.text(nHead(d), 0.2, dia(d));
        r.pen(r.w4);
        if (d == 3) {
            r.vline(42, 1.0 / 3, 1.0 / 3 + 28.66);
            r.hline(42, 48, 1.0 / 3);
        } else if (d >= 4) {
            const double k = 20.0 * (d - 3);
            r.vline(38 + k, 1.0 / 3, 1.0 / 3 + 28.66);
            r.vline(44 + k, 1.0 / 3, 1.0 / 3 + 28.66);
            r.hline(38 + k, 48 + k, 1.0 / 3);
        }
    }
    r.font(-2);
    r.label(42.5, 48, 0.5, QStringLiteral("継(ｹ所"));
    for (int d = 4; d <= kTeknKei; ++d) {
        const double k = 20.0 * (d - 3);
        r.label(39 + k, 44 + k, 0.5, QStringLiteral("継(ｹ所"));
        r.label(45 + k, 48 + k, 0.5, QStringLiteral("機定"));
    }
    r.font(0);
    double lowest = 29;
    if (r.page == 1) {
        // The weight rows' boxes with their column rules, the totals boxes and the remark box.
        auto rules = [&](double top, int main, int mid) {
            for (double x : {12.0, 22.0, 32.0, 48.0}) {
                r.pen(main);
                r.vline(x, top, top + 1);
            }
            r.pen(r.w4);
            r.vline(42, top, top + 1);
            for (int k = 1; k <= 8; ++k) {
                r.pen(mid);
                r.vline(48 + 20 * k, top, top + 1);
                r.pen(r.w4);
                r.vline(38 + 20 * k, top, top + 1);
                r.vline(44 + 20 * k, top, top + 1);
            }
        };
        r.pen(r.w16);
        r.box(0, 208, 29.5, 30.5);
        rules(29.5, r.w16, r.w16);
        r.pen(r.w24);
        r.box(0, 208, 31.1, 32.1);
        rules(31.1, r.w24, r.w16);
        const bool totals = t.NomalSekkyKgKei != Cur{};
        totalsBox(r, 0, 0, 32.6, totals ? totalText(u"設計数量計= ", t.NomalSekkyKgKei) : QString());
        totalsBox(r, -1, 208, 32.6, totals ? totalText(u"所要数量計= ", t.NomalSyoyoKgKei) + rateText() : QString());
        lowest = remarkBox(r, 0, 208, 34.6, remark);
    }
    // The rows of the page from the bottom slot up.
    for (int slot = 1; slot <= kRebarPageRows; ++slot) {
        const int row = TallyRow_AtSlot(r.page, slot, kRebarPageRows);
        if (row < 1 || row > t.ShtCount())
            continue;
        const TallySheetEntry& e = t.Sht[size_t(row) - 1];
        r.font(0);
        if (!e.ShtKaiNo.isEmpty())
            r.label(1, 5.5, slot + 0.2, e.ShtKaiNo + QStringLiteral("層"));
        r.font(-1);
        r.label(6, 12, slot + 0.2, e.ShtBuiName);
    }
    r.figures(normalFigures(t, weights, r.page));
    if (r.page == 1) {
        r.font(-1);
        r.label(0.5, 12, 28.2, QStringLiteral("設計数量(M)"));
        r.font(-3);
        static const char* const mass[kTeknKei] = {"(0.56kg", "(0.995kg", "(1.56kg", "(2.25kg", "(3.04kg", "(3.98kg",
                                                   "(5.04kg", "(6.23kg", "(7.51kg", "(8.95kg", "(10.5kg"};
        for (int d = 1; d <= kTeknKei; ++d)
            r.text(nHead(d), 29.02, QString::fromLatin1(mass[d - 1]));
        r.font(-1);
        r.label(0.5, 12, 29.7, QStringLiteral("設計数量(Kg)"));
        r.label(0.5, 12, 31.2, QStringLiteral("所要数量(Kg)"));
        r.font(0);
    }
    return lowest;
}

// ---- spiral and ウルボン bars ------------------------------------------------------------------

std::vector<double> classEdges()
{
    std::vector<double> e{0, 5.5};
    for (int n = 0; n < 9; ++n)
        e.insert(e.end(), {12.5 + 19 * n, 23.5 + 19 * n});
    e.push_back(183.5);
    return e;
}

struct ClassTally {
    const char16_t* title;
    const DiaCur& (*len)(const TallySheetEntry&);
    const DiaCur& sekkyM;
    const DiaCur& sekkyKg;
    const DiaCur& syoyoKg;
    Cur sekkyKei, syoyoKei;
    bool labelInWeights;   // "設計数量(M)" in weight mode
    int cls;               // 1 spiral, 2 ウルボン
};

const DiaCur& sprLen(const TallySheetEntry& e) { return e.ShtSprM; }
const DiaCur& urbLen(const TallySheetEntry& e) { return e.ShtUrbM; }

std::vector<PrintFigure> classFigures(const TallyData& t, const ClassTally& c, bool weights, int page)
{
    std::vector<PrintFigure> out;
    for (int slot = 1; slot <= kRebarPageRows; ++slot) {
        const int r = TallyRow_AtSlot(page, slot, kRebarPageRows);
        if (r < 1 || r > t.ShtCount())
            continue;
        const DiaCur& len = c.len(t.Sht[size_t(r) - 1]);
        for (int d = 1; d <= kSprKei; ++d) {
            const Cur v = len[size_t(d)];
            out.push_back({13.0 + 19 * (d - 1), 10, slot + 0.2,
                           weights ? amount(v.toDouble() * TeknKei_Mass(TeknKei_Code(d))) : amount(v)});
        }
    }
    if (page == 1)
        for (int d = 1; d <= kSprKei; ++d) {
            const double x = 13.0 + 19 * (d - 1);
            const auto D = size_t(d);
            if (!weights)
                out.push_back({x, 10, 28.2, amount(c.sekkyM[D])});
            out.push_back({x, 10, 29.7, amount(c.sekkyKg[D])});
            out.push_back({x, 10, 31.2, amount(c.syoyoKg[D])});
        }
    return out;
}

double classTable(TallyPage& r, const TallyData& t, const ClassTally& c, bool weights, const QString& remark)
{
    r.font(0);
    r.pen(r.w16);
    r.box(0, 183.5, 0, 1);
    r.label(2, 5.5, 0.2, QStringLiteral("層"));
    r.label(7, 12.5, 0.2, QStringLiteral("部位"));
    for (int n = 0; n < 9; ++n) {
        r.label(18 + 19 * n, 23.5 + 19 * n, 0.2, dia(n + 1));
        r.label(26 + 19 * n, 31.5 + 19 * n, 0.2, QStringLiteral("継手"));
    }
    r.pen(r.w8);
    r.box(0, 183.5, 1, 29);
    r.pen(r.w1);
    for (int k = 1; k <= 27; ++k)
        r.hline(0, 183.5, k + 1);
    r.vline(5.5, 0, 28);
    for (int n = 0; n < 9; ++n) {
        r.pen(r.w16);
        r.vline(12.5 + 19 * n, 0, 29);
    }
    for (int n = 0; n < 9; ++n) {
        r.pen(r.w1);
        r.vline(23.5 + 19 * n, 0, 29);
    }
    double lowest = 29;
    if (r.page == 1) {
        auto row = [&](double top, int main) {
            r.pen(main);
            r.box(0, 183.5, top, top + 1);
            for (int n = 0; n < 9; ++n)
                r.vline(12.5 + 19 * n, top, top + 1);
            r.pen(r.w1);
            for (int n = 0; n < 9; ++n)
                r.vline(23.5 + 19 * n, top, top + 1);
        };
        row(29.5, r.w16);
        row(31.1, r.w24);
        totalsBox(r, 0, 0, 32.5, totalText(u"設計数量計= ", c.sekkyKei));
        totalsBox(r, -1, 183.5, 32.5, totalText(u"所要数量計= ", c.syoyoKei) + rateText());
        lowest = remarkBox(r, 0, 183.5, 34.5, remark);
    }
    for (int slot = 1; slot <= kRebarPageRows; ++slot) {
        const int row = TallyRow_AtSlot(r.page, slot, kRebarPageRows);
        if (row < 1 || row > t.ShtCount())
            continue;
        const TallySheetEntry& e = t.Sht[size_t(row) - 1];
        if (!e.ShtKaiNo.isEmpty())
            r.label(1, 5.5, slot + 0.2, e.ShtKaiNo + QStringLiteral("層"));
        r.label(6, 12.5, slot + 0.2, e.ShtBuiName);
    }
    r.figures(classFigures(t, c, weights, r.page));
    if (r.page == 1) {
        if (!weights || c.labelInWeights)
            r.label(0.5, 12.5, 28.2, QStringLiteral("設計数量(M)"));
        r.font(-3);
        static const char* const mass[8] = {"(0.56kg", "(0.995kg", "(1.56kg", "(2.25kg",
                                            "(3.04kg", "(3.98kg",  "(5.04kg", "(6.23kg"};
        for (int n = 0; n < 8; ++n)
            r.text(19 + 19 * n, 29.02, QString::fromLatin1(mass[n]));
        r.font(0);
        r.label(0.5, 12.5, 29.7, QStringLiteral("設計数量(Kg)"));
        r.label(0.5, 12.5, 31.2, QStringLiteral("所要数量(Kg)"));
    }
    return lowest;
}

// ---- by floor and diameter -----------------------------------------------------------------

std::vector<double> diaEdges()
{
    std::vector<double> e{0, 5, 14, 23, 32, 38};
    for (int i = 4; i <= kTeknKei; ++i) {
        const double R = 38 + 20 * (i - 3);
        e.insert(e.end(), {R - 10, R - 4, R});
    }
    e.push_back(207);
    return e;
}

// A row of floor f (0 .. 26) or, for f = 27, the totals row: weights at the body size - 1,
// counts at the body size - 2.
void diaRow(std::vector<PrintFigure>& out, double rows, const DiaCur& w, const DiaCur& j, const DiaCur& a, Cur total)
{
    for (int d = 1; d <= kTeknKei; ++d) {
        const auto D = size_t(d);
        if (d <= 3) {
            out.push_back({5 + 9.0 * (d - 1) + 0.1, 9, rows, amount(w[D]), -1});
            if (d == 3)
                out.push_back({32.1, 7, rows, joints(j[D]), -2});
            continue;
        }
        const double b = 20.0 * (d - 4);
        out.push_back({39 + b + 1.0 / 3, 9, rows, amount(w[D]), -1});
        out.push_back({47 + b + 1.0 / 3, 8, rows, joints(j[D]), -2});
        out.push_back({53 + b + 1.0 / 3, 5, rows, anchors(a[D]), -2});
    }
    out.push_back({198 + 1.0 / 3, 9, rows, amount(total), -1});
}

std::vector<PrintFigure> diaFigures(const TallyFloorDia& t)
{
    std::vector<PrintFigure> out;
    for (int f = 0; f < kSheetFloors; ++f)
        diaRow(out, 27 - f + 0.2, t.Jyu[size_t(f)], t.Tugite[size_t(f)], t.Kitei[size_t(f)], t.JyuKei[size_t(f)]);
    diaRow(out, 28.2, t.JyuDia, t.TugiteDia, t.KiteiDia, t.SoJyuGokei);
    return out;
}

double diaTable(TallyPage& r, const TallyFloorDia& t, const QString& remark)
{
    r.font(0);
    r.pen(r.w16);
    r.box(0, 207, 0, 1);
    r.box(0, 207, 1, 29);
    r.vline(5, 0, 29);
    r.label(0.1, 5, 0.2, QStringLiteral("層/径"));
    for (int i = 1; i <= kTeknKei; ++i) {
        const double R = i == 1 ? 14 : i == 2 ? 23 : 38 + 20 * (i - 3);
        r.pen(r.w16);
        r.vline(R, 0, 29);
        r.text(i == 1 ? 8 : i == 2 ? 17 : i == 3 ? 26 : R - 14, 0.2, dia(i));
        r.pen(r.w4);
        if (i == 3) {
            r.vline(32, 1.0 / 3, 1.0 / 3 + 28.66);
            r.hline(32, 38, 1.0 / 3);
        } else if (i >= 4) {
            r.vline(R - 10, 1.0 / 3, 1.0 / 3 + 28.66);
            r.vline(R - 4, 1.0 / 3, 1.0 / 3 + 28.66);
            r.hline(R - 10, R, 1.0 / 3);
        }
    }
    for (int i = 1; i <= 27; ++i) {
        r.pen(i == 27 ? r.w16 : r.w4);
        r.hline(0, 207, i + 1);
    }
    r.vline(0, 0, 29);
    // Floor labels on their rows, 26層 at the top.
    for (int f = 0; f < kSheetFloors; ++f)
        r.label(1.0 / 3, 5, 27 - f + 0.2, QStringLiteral("%1層").arg(f, 2, 10, QLatin1Char('0')));
    r.font(-2);
    r.label(0.1, 5, 28 + 1.0 / 3, QStringLiteral("径別計"));
    r.label(32.5, 38, 1.0 / 3 + 0.1, QStringLiteral("継手ｶ所"));
    for (int i = 4; i <= kTeknKei; ++i) {
        const double R = 38 + 20 * (i - 3);
        r.label(R - 10, R - 4, 1.0 / 3 + 0.1, QStringLiteral("継手ｶ所"));
        r.label(R - 3.5, R, 1.0 / 3 + 0.1, QStringLiteral("機定"));
    }
    r.pen(r.w16);
    r.label(199, 207, 0.2, QStringLiteral("各層計"));
    r.figures(diaFigures(t));
    return remarkBox(r, 0, 198, 30.2, remark);
}

// ---- by element group ------------------------------------------------------------------------

double buiColLeft(int c) { return c <= 2 ? 19 + 11.5 * (c - 1) : 42 + 19.0 * (c - 3); }

std::vector<double> buiEdges()
{
    std::vector<double> e{0, 8, 19, 30.5, 42};
    for (int c = 3; c <= 11; ++c)
        e.insert(e.end(), {buiColLeft(c) + 11.5, buiColLeft(c) + 19});
    e.push_back(228);
    return e;
}

// The three cell routines of the by-group table: a value, a joint count (diameters D16 on), a rate.
void BuiCell_Value(std::vector<PrintFigure>& out, int row, int c, Cur v, bool bold)
{
    out.push_back({buiColLeft(c) + 1, 10, row + 0.1, amount(v), 0, bold});
}

void BuiCell_Tugite(std::vector<PrintFigure>& out, int row, int c, Cur v, bool bold)
{
    if (c >= 3)
        out.push_back({buiColLeft(c) + 11.5, 7, row + 0.1, joints(v), 0, bold});
}

void BuiCell_Ritu(std::vector<PrintFigure>& out, int row, int c, float v)
{
    out.push_back({buiColLeft(c) + 6, 3, row + 0.1, rate(vb::CCur(double(v)))});
}

std::vector<PrintFigure> buiFigures(const TallyData& t)
{
    const TeknBuiSyukei& b = t.Bui;
    std::vector<PrintFigure> out;
    auto rowOf = [&](int offset, const GrpDiaCur& q, bool bold) {
        for (int k = 1; k <= kRituGroups; ++k)
            for (int c = 1; c <= kTeknKei; ++c) {
                BuiCell_Value(out, 5 * k - 4 + offset, c, q[size_t(k)][size_t(c)], bold);
                BuiCell_Tugite(out, 5 * k - 4 + offset, c, b.TugiteSu[size_t(k)][size_t(c)], bold);
            }
    };
    rowOf(0, b.SekkyLen, false);
    rowOf(1, b.SekkyKg, true);
    for (int k = 1; k <= kRituGroups; ++k)
        for (int c = 1; c <= kTeknKei; ++c)
            BuiCell_Ritu(out, 5 * k - 2, c, t.TknRitu[size_t(k)][size_t(c)]);
    rowOf(3, b.SyoYoKg, true);
    for (int k = 1; k <= kRituGroups; ++k)
        BuiCell_Value(out, 5 * k - 3, 12, b.BuiSekkyKg[size_t(k)], false);
    for (int k = 1; k <= kRituGroups; ++k)
        BuiCell_Value(out, 5 * k - 1, 12, b.BuiSyoYoKg[size_t(k)], false);
    BuiCell_Value(out, 52, 12, b.SouSekkyKg, true);
    BuiCell_Value(out, 54, 12, b.SouSyoYoKg, true);
    for (int c = 1; c <= kTeknKei; ++c) {
        BuiCell_Value(out, 51, c, b.KeiSekkyLen[size_t(c)], false);
        BuiCell_Tugite(out, 51, c, b.KeiTugiteSu[size_t(c)], false);
    }
    for (int c = 1; c <= kTeknKei; ++c) {
        BuiCell_Value(out, 52, c, b.KeiSekkyKg[size_t(c)], true);
        BuiCell_Tugite(out, 52, c, b.KeiTugiteSu[size_t(c)], true);
    }
    for (int c = 1; c <= kTeknKei; ++c) {
        BuiCell_Value(out, 54, c, b.KeiSyoYoKg[size_t(c)], true);
        BuiCell_Tugite(out, 54, c, b.KeiTugiteSu[size_t(c)], true);
    }
    return out;
}

double buiTable(TallyPage& r, const TallyData& t)
{
    r.font(0);
    r.pen(r.w16);
    r.box(0, 228, 0, 1);
    static const char16_t* const heads[14] = {u"部位", u"数量種類", u"D10", u"D13", u"D16", u"D19", u"D22",
                                              u"D25",  u"D29",     u"D32", u"D35", u"D38", u"D41", u"計"};
    static const double headX[14] = {2, 9, 24, 35, 48, 67, 86, 105, 124, 143, 162, 181, 200, 219};
    for (int i = 0; i < 14; ++i)
        r.text(headX[i], 0.1, QString::fromUtf16(heads[i]));
    r.pen(r.w16);
    r.vline(0, 1, 51);
    r.pen(r.w4);
    r.vline(8, 0, 56);
    r.pen(r.w8);
    r.vline(19, 0, 56);
    for (int c = 1; c <= 11; ++c)
        r.vline(c <= 2 ? buiColLeft(c) + 11.5 : buiColLeft(c) + 19, 0, 56);
    r.pen(r.w4);
    for (int s = 1; s <= 51; s += 5)
        for (int c = 3; c <= 11; ++c) {
            r.vline(buiColLeft(c) + 11.5, s, s + 2);
            r.vline(buiColLeft(c) + 11.5, s + 3, s + 4);
        }
    r.pen(r.w16);
    r.vline(228, 1, 51);
    r.pen(r.w24);
    r.vline(0, 51, 56);
    r.vline(228, 51, 56);
    for (int row = 1; row <= 55; ++row) {
        const int m = row % 5;
        const int heavy = row >= 50 ? 6 : 4;
        if (m >= 1 && m <= 3) {
            r.pen(1);
            r.hline(8, 228, row + 1);
        }
        if (m == 3 || m == 4) {
            r.pen(heavy);
            r.hline(8, 228, row + 1);
            r.vline(8, row + 1, row + 2);
        }
        if (m == 0) {
            r.pen(heavy);
            r.hline(0, 228, row + 1);
        }
    }
    static const char16_t* const groups[11] = {u"雑③", u"雑②", u"雑①", u"土間", u"階段", u" 壁",
                                               u"ｽﾗﾌﾞ", u" 梁", u" 柱", u"基礎", u" 計"};
    for (int k = 1; k <= 11; ++k)
        r.label(2, 8, 5 * k - 2, QString::fromUtf16(groups[k - 1]));
    static const char16_t* const kinds[4] = {u"設計長さ", u"設計重量", u" 割増率", u"所要重量"};
    for (int row = 1; row <= 55; ++row)
        if (row % 5 != 0)
            r.label(10, 19, row + 0.1, QString::fromUtf16(kinds[row % 5 - 1]));
    r.figures(buiFigures(t));
    return 56;
}

} // namespace

int Tally_RateInt()
{
    return int(std::lrint(Tally_JobRate()));
}

int Tally_NormalRebarPrint(vbui::Surface& p, const TallyData& t, bool weights, const QString& remark)
{
    TallyPrintFrame f;
    f.title = QStringLiteral("普通鉄筋 集計表");
    f.pages = TallyRow_Pages(t.ShtCount(), kRebarPageRows);
    f.unitFactor = 0.95;
    f.bandWidth = 185;
    f.bandLeft = 10;
    f.bandRows = 35;
    f.note = QStringLiteral("普通鉄筋だけです。スパイラル筋・ウルボン筋は、別集計です。"
                            "全数量は部位別鉄筋集計表・鉄筋径別全重集計表を参照して下さい");
    f.noteRight = 208;
    f.notePlace = TallyPrintFrame::NoteAbove;
    std::vector<std::vector<PrintFigure>> pages;
    for (int pg = 1; pg <= f.pages; ++pg)
        pages.push_back(normalFigures(t, weights, pg));
    return Tally_FramePrint(
        p, f, [&](vbui::Surface& s, double F, double C) { return fitted(normalEdges(), s, F, C, pages); },
        [&](TallyPage& r) { return normalTable(r, t, weights, remark); });
}

int Tally_ClassRebarPrint(vbui::Surface& p, const TallyData& t, int cls, bool weights, const QString& remark)
{
    const bool spr = cls == 1;
    const ClassTally c{spr ? u"スパイラル鉄筋 集計表" : u"ウルボン鉄筋 集計表",
                       spr ? &sprLen : &urbLen,
                       spr ? t.SprSekkyM : t.UrbSekkyM,
                       spr ? t.SprSekkyKg : t.UrbSekkyKg,
                       spr ? t.SprSyoyoKg : t.UrbSyoyoKg,
                       spr ? t.SprSekkyKgKei : t.UrbSekkyKgKei,
                       spr ? t.SprSyoyoKgKei : t.UrbSyoyoKgKei,
                       !spr,
                       cls};
    if (c.sekkyKei == Cur{})
        return 0;
    TallyPrintFrame f;
    f.title = QString::fromUtf16(c.title);
    f.pages = TallyRow_Pages(t.ShtCount(), kRebarPageRows);
    f.bandWidth = 175;
    f.bandRows = 35;
    std::vector<std::vector<PrintFigure>> pages;
    for (int pg = 1; pg <= f.pages; ++pg)
        pages.push_back(classFigures(t, c, weights, pg));
    return Tally_FramePrint(
        p, f, [&](vbui::Surface& s, double F, double C) { return fitted(classEdges(), s, F, C, pages); },
        [&](TallyPage& r) { return classTable(r, t, c, weights, remark); });
}

int Tally_RebarDiaPrint(vbui::Surface& p, const TallyData& t, const QString& remark)
{
    const TallyFloorDia table = Tally_FloorDiaTable(t);
    TallyPrintFrame f;
    f.title = QStringLiteral("鉄筋 層別径別 集計表");
    f.unitFactor = 0.95;
    f.bandWidth = 185;
    f.bandLeft = 10;
    f.bandRows = 35;
    f.note = QStringLiteral("層別、径別に鉄筋全数量(Kg)・継手ヵ所・機械定着数を集計しています｡ ");
    f.noteRight = 198;
    f.notePlace = TallyPrintFrame::NoteInTitle;
    const std::vector<std::vector<PrintFigure>> pages{diaFigures(table)};
    return Tally_FramePrint(
        p, f, [&](vbui::Surface& s, double F, double C) { return fitted(diaEdges(), s, F, C, pages); },
        [&](TallyPage& r) { return diaTable(r, table, remark); });
}

int Tally_RebarByElementPrint(vbui::Surface& p, const TallyData& t)
{
    TallyPrintFrame f;
    f.title = QStringLiteral("鉄筋 部位別集計表");
    f.rowsPerShort = 58;
    f.pitchFactor = 1;
    f.bandWidth = 195;
    f.bandLeft = 17;
    f.bandRows = 57;
    f.note = QStringLiteral("普通鉄筋・スパイラル筋・ウルボン筋全てを含みます。機械式定着板は普通鉄筋集計表を参照して下さい。");
    f.noteRight = 228;
    f.notePlace = TallyPrintFrame::NoteOnSignature;
    f.signatureRows = 56.2;
    f.signatureStep = -2;
    const std::vector<std::vector<PrintFigure>> pages{buiFigures(t)};
    return Tally_FramePrint(
        p, f, [&](vbui::Surface& s, double F, double C) { return fitted(buiEdges(), s, F, C, pages); },
        [&](TallyPage& r) { return buiTable(r, t); });
}

} // namespace tally
