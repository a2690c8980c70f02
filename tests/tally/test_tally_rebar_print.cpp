// The rebar tallies on paper: rows from the bottom slot up, the first-page summary, the tables
// by floor and diameter and by element group at their units, figures never cut; every print
// written as PDF and read back.
#include "tally/tally_rebar_print.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_state.h"
#include "tally_print_fixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qrt95;
using vbui::Primitive;

namespace {

using Page = std::vector<Primitive>;

Cur cur(double v) { return vb::CCur(v); }

TallySheetEntry entry(int kind, int floor)
{
    TallySheetEntry e;
    e.Kind = int16_t(kind);
    e.KaiNo = int16_t(floor);
    e.ShtBuiName = BuiKind_Name(kind);
    e.ShtKaiNo = QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0'));
    return e;
}

class RebarPrint : public ::testing::Test {
protected:
    // An A4 landscape page at 600 dpi, as the printer gives it.
    vbui::RecordingSurface rec{QSize(7016, 4961), 600};
    TallyData t;
    double F = 0, C = 0, T = 0, P = 0, w1 = 0, w2 = 0;   // w1, w2: "8" at F - 1, F - 2

    void SetUp() override
    {
        tallyprint::useA4LandscapeScale();
        jobSettings().TekkinRitu = QStringLiteral("4");
        jobContext().KojiMei = QStringLiteral("印刷");
    }

    std::vector<Page> pages() const
    {
        std::vector<Page> out(1);
        for (const Primitive& p : rec.primitives()) {
            if (p.kind == Primitive::NewPage)
                out.emplace_back();
            else
                out.back().push_back(p);
        }
        return out;
    }
    // The units of a page from its title: F, C (the width of "8" x factor), T, P.
    void units(const Page& pg, double factor, double rowsPerShort, double pitch)
    {
        const Primitive* first = nullptr;
        for (const Primitive& p : pg)
            if (p.kind == Primitive::Text) {
                first = &p;
                break;
            }
        ASSERT_NE(first, nullptr);
        F = first->fontSize - 3;
        rec.setFontName(first->fontName);
        rec.setFontSize(first->fontSize);
        T = 1.2 * std::fabs(rec.TextHeight("国"));
        rec.setFontSize(F);
        C = rec.TextWidth("8") * factor;
        rec.setFontSize(F - 1);
        w1 = rec.TextWidth("8");
        rec.setFontSize(F - 2);
        w2 = rec.TextWidth("8");
        P = 11906.0 * 85 / 100 / rowsPerShort * pitch;
    }
    double width(const Primitive& p)
    {
        rec.setFontName(p.fontName);
        rec.setFontSize(p.fontSize);
        rec.setFontBold(p.fontBold);
        const double w = rec.TextWidth(p.text);
        rec.setFontBold(false);
        return w;
    }
    static std::vector<Primitive> all(const Page& pg, const QString& s)
    {
        std::vector<Primitive> out;
        for (const Primitive& p : pg)
            if (p.kind == Primitive::Text && p.text == s)
                out.push_back(p);
        return out;
    }
    static Primitive one(const Page& pg, const QString& s) { return tallyprint::textOf(pg, s); }
    // A text on the line of row `rows` (P under T).
    static std::vector<Primitive> onRow(const std::vector<Primitive>& list, double y)
    {
        std::vector<Primitive> out;
        for (const Primitive& p : list)
            if (std::fabs(p.v[1] - y) < 1)
                out.push_back(p);
        return out;
    }
};

// 28 rows: page 1 holds rows 1 to 27 with row 1 in the bottom slot, page 2 row 28 in its bottom
// slot; titles numbered, the note on both pages above the title box, the summary and the
// signature on page 1 only.
TEST_F(RebarPrint, NormalRowsStandFromTheBottomSlotUp)
{
    for (int r = 1; r <= 28; ++r) {
        TallySheetEntry e = entry(COLM, r % 27);
        e.ShtNomalM[1] = cur(r);
        t.Sht.push_back(e);
    }
    ASSERT_EQ(tally::Tally_NormalRebarPrint(rec, t, false, QString()), 2);
    const auto pg = pages();
    ASSERT_EQ(pg.size(), 2u);
    units(pg[0], 0.95, 50, 1.2);
    one(pg[0], "普通鉄筋 集計表(1/2)");
    one(pg[1], "普通鉄筋 集計表(2/2)");
    const struct { int page; const char* text; double slot; } rows[] = {
        {0, "1.00", 27}, {0, "2.00", 26}, {0, "27.00", 1}, {1, "28.00", 27},
    };
    for (const auto& c : rows) {
        const Primitive p = one(pg[size_t(c.page)], c.text);
        EXPECT_NEAR(p.v[1], T + (c.slot + 0.2) * P, 1) << c.text;
        EXPECT_NEAR(p.v[0] + width(p), 12.5 * C + 10 * w1, 1) << c.text;   // its field of ten from 12.5 C
        EXPECT_NEAR(p.fontSize, F - 1, 1e-6);
    }
    // Row 1 (floor 01) and its label in the bottom slot; row 27 (floor 00) at the top.
    EXPECT_NEAR(all(pg[0], "01層")[0].v[1], T + 27.2 * P, 1);
    EXPECT_NEAR(all(pg[0], "00層")[0].v[1], T + 1.2 * P, 1);
    EXPECT_NEAR(all(pg[0], "01層")[0].v[0], C, 1);
    EXPECT_NEAR(one(pg[0], "柱").v[0], 6 * C, 1);
    const QString note = "普通鉄筋だけです。スパイラル筋・ウルボン筋は、別集計です。全数量は部位別鉄筋集計表・鉄筋径別全重集計表を参照して下さい";
    for (const Page& p : pg) {
        const Primitive n = one(p, note);
        EXPECT_NEAR(n.v[0] + width(n), 208 * C, 1);
        EXPECT_NEAR(n.v[1], -T, 1);
        EXPECT_NEAR(one(p, "D41").v[0], 194 * C, 1);
        EXPECT_NEAR(one(p, "工事名：印刷").v[1], T / 10, 1);
    }
    EXPECT_EQ(all(pg[1], "設計数量(M)").size(), 0u);
    auto signatures = [](const Page& p) {
        return std::count_if(p.begin(), p.end(), [](const Primitive& x) { return x.text.startsWith("zize"); });
    };
    EXPECT_EQ(signatures(pg[0]), 1);
    EXPECT_EQ(signatures(pg[1]), 0);
    // The title box of 21 title units (20 bytes and one) and the job line at 25.
    rec.setFontSize(F + 3);
    const double cT = rec.TextWidth("8");
    bool titleBox = false;
    for (const Primitive& p : pg[0])
        if (p.kind == Primitive::Box && std::fabs(p.v[0]) < 1e-6 && std::fabs(p.v[1]) < 1e-6)
            titleBox = std::fabs(p.v[2] - 21 * cT) < 1 && std::fabs(p.v[3] - T) < 1;
    EXPECT_TRUE(titleBox);
    EXPECT_NEAR(one(pg[0], "工事名：印刷").v[0], 25 * cT, 1);

    // Exactly 27 rows fill one page; none give one empty page.
    for (int n : {27, 0}) {
        t.Sht.resize(size_t(n));
        rec.clear();
        EXPECT_EQ(tally::Tally_NormalRebarPrint(rec, t, false, QString()), 1) << n;
        const auto pg1 = pages();
        EXPECT_EQ(pg1.size(), 1u);
        one(pg1[0], "普通鉄筋 集計表");
    }
}

// Page 1: row 28 with the design lengths and counts, the unit-mass line, the weight rows, the
// totals boxes with the premium rate and the remark box, at the units of the layout.
TEST_F(RebarPrint, NormalFirstPageSummary)
{
    TallySheetEntry e = entry(BEAM, 3);
    e.ShtNomalM[1] = cur(123.4567);
    e.ShtNomalM[5] = cur(20);
    e.ShtNomalTugite[5] = cur(2.5);
    e.ShtNomalKitei[5] = cur(4);
    t.Sht.push_back(e);
    t.NomalSekkyM = e.ShtNomalM;
    t.NomalTugite = e.ShtNomalTugite;
    t.NomalKitei = e.ShtNomalKitei;
    t.NomalSekkyKg[1] = cur(69.14);
    t.NomalSyoyoKg[1] = cur(71.91);
    t.NomalSekkyKgKei = cur(1234.5);
    t.NomalSyoyoKgKei = cur(1283.88);
    ASSERT_EQ(tally::Tally_NormalRebarPrint(rec, t, false, "一行目\n二行目"), 1);
    Page pg = pages()[0];
    units(pg, 0.95, 50, 1.2);
    // The row in slot 27; the same counts in row 28 and both weight rows.
    for (double row : {27.2, 28.2, 29.7, 31.2}) {
        const auto joint = onRow(all(pg, "2.5"), T + row * P);
        ASSERT_EQ(joint.size(), 1u) << row;
        EXPECT_NEAR(joint[0].v[0] + width(joint[0]), 77.2 * C + 7 * w1, 1);
        const auto anchor = onRow(all(pg, "4"), T + row * P);
        ASSERT_EQ(anchor.size(), 1u) << row;
        EXPECT_NEAR(anchor[0].v[0] + width(anchor[0]), 83 * C + 5 * w1, 1);
    }
    EXPECT_EQ(onRow(all(pg, "123.46"), T + 28.2 * P).size(), 1u);
    const Primitive kg = one(pg, "69.14");
    EXPECT_NEAR(kg.v[1], T + 29.7 * P, 1);
    EXPECT_NEAR(kg.v[0] + width(kg), 12.5 * C + 10 * w1, 1);
    EXPECT_NEAR(one(pg, "71.91").v[1], T + 31.2 * P, 1);
    const struct { const char* text; double x, row, step; } at[] = {
        {"設計数量(M)", 0.5, 28.2, -1}, {"設計数量(Kg)", 0.5, 29.7, -1}, {"所要数量(Kg)", 0.5, 31.2, -1},
        {"(0.995kg", 26, 29.02, -3},   {"(10.5kg", 194, 29.02, -3},    {"設計数量計= 1,234.50 Kg", 1, 32.85, 3},
        {"一行目", 1, 34.85, 0}, {"二行目", 1, 35.85, 0},
    };
    for (const auto& c : at) {
        const Primitive p = one(pg, c.text);
        EXPECT_NEAR(p.v[0], c.x * C, 1) << c.text;
        EXPECT_NEAR(p.v[1], T + c.row * P, 1) << c.text;
        EXPECT_NEAR(p.fontSize, F + c.step, 1e-6) << c.text;
    }
    int boxes = 0;
    for (const Primitive& p : pg) {
        if (p.kind != Primitive::Box)
            continue;
        if (std::fabs(p.v[1] - (T + 34.6 * P)) < 1 && std::fabs(p.v[3] - (T + 38.6 * P)) < 1 && std::fabs(p.v[2] - 208 * C) < 1)
            ++boxes;   // the remark box
        if (std::fabs(p.v[1] - (T + 32.6 * P)) < 1 && std::fabs(p.v[3] - (T + 34.1 * P)) < 1
            && (std::fabs(p.v[0]) < 1e-6 || std::fabs(p.v[2] - 208 * C) < 1) && p.v[2] - p.v[0] >= 55 * C - 1)
            ++boxes;   // the two totals boxes, 55 units or as wide as their text
    }
    EXPECT_EQ(boxes, 3);
    // The required total in the right box from 154 units, or further left where the box widens
    // for it; never past the table's right.
    const Primitive req = one(pg, "所要数量計= 1,283.88 Kg(割増率 4 %)");
    EXPECT_LE(req.v[0], 154 * C + 1);
    EXPECT_LT(req.v[0] + width(req), 208 * C);
    EXPECT_NEAR(req.v[1], T + 32.85 * P, 1);

    // Remarks of 6 and 12 lines: the box grows to hold them, a size smaller where the page needs
    // it; every line is printed on the page, the signature line under them.
    for (int n : {6, 12}) {
        QStringList lines;
        for (int i = 1; i <= n; ++i)
            lines << QStringLiteral("L%1").arg(i);
        rec.clear();
        tally::Tally_NormalRebarPrint(rec, t, false, lines.join('\n'));
        pg = pages()[0];
        double last = 0, signature = 0;
        for (const QString& l : lines) {
            const Primitive p = one(pg, l);
            EXPECT_GT(p.v[1], last) << l.toStdString();
            last = p.v[1];
        }
        for (const Primitive& p : pg) {
            if (p.text.startsWith("zize"))
                signature = p.v[1];
        }
        EXPECT_GT(signature, last);
        EXPECT_LT(signature, rec.ScaleTop() + 11906 - 0.3 * P);
        if (n == 12) {
            EXPECT_LT(one(pg, "L12").fontSize, F);
        }
    }

    // Weight mode: the row as weights, row 28 its label alone; a rate of -3; no totals while the
    // design total is 0, the boxes still drawn.
    jobSettings().TekkinRitu = "-3";
    rec.clear();
    tally::Tally_NormalRebarPrint(rec, t, true, QString());
    pg = pages()[0];
    EXPECT_NEAR(one(pg, "69.14").v[1], T + 27.2 * P, 1);   // 123.4567 m x 0.56
    EXPECT_EQ(onRow(all(pg, "2.5"), T + 28.2 * P).size(), 0u);
    one(pg, "設計数量(M)");
    one(pg, "所要数量計= 1,283.88 Kg(割増率-3 %)");
    t.NomalSekkyKgKei = Cur{};
    rec.clear();
    tally::Tally_NormalRebarPrint(rec, t, false, QString());
    pg = pages()[0];
    for (const Primitive& p : pg)
        EXPECT_FALSE(p.text.contains("数量計=")) << p.text.toStdString();
}

// A figure longer than its field widens its column and moves the columns right of it; figures
// too wide for the page together print whole in a smaller font.
TEST_F(RebarPrint, NoFigureIsCut)
{
    TallySheetEntry e = entry(COLM, 1);
    e.ShtNomalM[5] = cur(12345678.9);
    t.Sht.push_back(e);
    tally::Tally_NormalRebarPrint(rec, t, false, QString());
    Page pg = pages()[0];
    units(pg, 0.95, 50, 1.2);
    const Primitive wide = one(pg, "12345678.90");
    EXPECT_GT(wide.v[0], 68 * C);   // right of the D22 rule
    EXPECT_NEAR(one(pg, "D22").v[0], 74 * C, 1);
    const double shift = one(pg, "D25").v[0] - 94 * C;
    EXPECT_GT(shift, 0.5 * C);
    EXPECT_NEAR(wide.v[0] + width(wide), 68.5 * C + 10 * w1 + shift, 1);
    EXPECT_NEAR(one(pg, "D19").v[0], 54 * C, 1);

    const double fitted = F;
    for (int d = 1; d <= kTeknKei; ++d) {
        t.Sht[0].ShtNomalM[size_t(d)] = cur(1234567890.12);
        t.Sht[0].ShtNomalTugite[size_t(d)] = cur(12345678.5);
    }
    rec.clear();
    tally::Tally_NormalRebarPrint(rec, t, false, QString());
    pg = pages()[0];
    units(pg, 0.95, 50, 1.2);
    EXPECT_LT(F, fitted);
    EXPECT_EQ(all(pg, "1234567890.12").size(), 11u);
    double right = 0;
    for (const Primitive& p : pg)
        if (p.kind == Primitive::Text)
            right = std::max(right, p.v[0] + width(p));
    EXPECT_LT(right, rec.ScaleLeft() + 16838);
}

// Spiral and ウルボン: nothing while the design total is 0; cells at 13, 32 and 51 units of the
// full width of "8"; 30 rows on two pages from the bottom slot up; in weight mode row 28 is empty
// in the spiral tally and shows its label in the ウルボン tally.
TEST_F(RebarPrint, SpiralAndUrbonTallies)
{
    for (int r = 1; r <= 30; ++r)
        t.Sht.push_back(entry(COLM, r % 27));
    t.Sht[0].ShtSprM[2] = cur(12.5);
    t.Sht[0].ShtUrbM[2] = cur(12.5);
    EXPECT_EQ(tally::Tally_ClassRebarPrint(rec, t, 1, false, QString()), 0);
    EXPECT_TRUE(rec.primitives().isEmpty());
    t.SprSekkyKgKei = t.UrbSekkyKgKei = cur(12.44);
    t.SprSyoyoKgKei = t.UrbSyoyoKgKei = cur(12.94);
    t.SprSekkyM[2] = t.UrbSekkyM[2] = cur(12.5);
    for (int cls : {1, 2})
        for (bool weights : {false, true}) {
            rec.clear();
            ASSERT_EQ(tally::Tally_ClassRebarPrint(rec, t, cls, weights, "備考"), 2);
            const auto pg = pages();
            units(pg[0], 1, 50, 1.2);
            const QString title = cls == 1 ? "スパイラル鉄筋 集計表" : "ウルボン鉄筋 集計表";
            one(pg[0], title + "(1/2)");
            one(pg[1], title + "(2/2)");
            const Primitive cell = onRow(all(pg[0], weights ? "12.44" : "12.50"), T + 27.2 * P).at(0);
            EXPECT_NEAR(cell.v[0] + width(cell), 32 * C + 10 * C, 1);
            EXPECT_NEAR(one(pg[1], "01層").v[1], T + 27.2 * P, 1);   // row 28
            EXPECT_NEAR(all(pg[1], "03層")[0].v[1], T + 25.2 * P, 1);   // row 30
            EXPECT_NEAR(one(pg[0], "D35").v[0], 170 * C, 1);
            EXPECT_EQ(all(pg[0], "継手").size(), 9u);
            EXPECT_EQ(all(pg[0], "設計数量(M)").size(), !weights || cls == 2 ? 1u : 0u);
            EXPECT_NEAR(one(pg[0], "所要数量計= 12.94 Kg(割増率 4 %)").v[0], 129.5 * C, 1);
            EXPECT_NEAR(one(pg[0], "備考").v[1], T + 34.75 * P, 1);
            EXPECT_NEAR(one(pg[0], "(6.23kg").v[0], 152 * C, 1);
            EXPECT_EQ(all(pg[1], "設計数量(Kg)").size(), 0u);
        }
}

// By floor and diameter: floor 26 in the first row, floor 00 in the 27th, each label on its row,
// the totals in the 28th; a joint count prints also where its diameter has no weight.
TEST_F(RebarPrint, FloorByDiameterTable)
{
    TallySheetEntry top = entry(SLAB, 26);
    top.ShtNomalM[1] = cur(10);   // 10 m x 0.56 x 1.04 = 5.824 kg
    t.Sht.push_back(top);
    TallySheetEntry base = entry(KISO, 0);
    base.ShtNomalTugite[4] = cur(3);
    base.ShtNomalKitei[5] = cur(12);
    base.ShtNomalM[5] = cur(100);
    t.Sht.push_back(base);
    ASSERT_EQ(tally::Tally_RebarDiaPrint(rec, t, QString()), 1);
    const Page pg = pages()[0];
    units(pg, 0.95, 50, 1.2);
    const struct { const char* text; double x, row, step; } at[] = {
        {"26層", 1.0 / 3, 1.2, 0}, {"00層", 1.0 / 3, 27.2, 0}, {"径別計", 0.1, 28 + 1.0 / 3, -2},
        {"層/径", 0.1, 0.2, 0},     {"D41", 184, 0.2, 0},       {"各層計", 199, 0.2, -2},
        {"機定", 54.5, 1.0 / 3 + 0.1, -2},
    };
    for (const auto& c : at) {
        const Primitive p = one(pg, c.text);
        EXPECT_NEAR(p.v[0], c.x * C, 1) << c.text;
        EXPECT_NEAR(p.v[1], T + c.row * P, 1) << c.text;
        // A caption that would reach its cell's rule prints a little smaller.
        EXPECT_LE(p.fontSize, F + c.step + 1e-6) << c.text;
        EXPECT_GT(p.fontSize, F + c.step - 1.01) << c.text;
    }
    const Primitive corner = one(pg, "層/径");
    EXPECT_LT(corner.v[0] + width(corner), 5 * C);
    const auto d10 = all(pg, "5.82");
    ASSERT_FALSE(d10.empty());
    EXPECT_NEAR(d10[0].v[1], T + 1.2 * P, 1);
    EXPECT_NEAR(d10[0].v[0] + width(d10[0]), 5.1 * C + 9 * w1, 1);
    const Primitive joint = one(pg, "3.0");
    EXPECT_NEAR(joint.v[1], T + 27.2 * P, 1);
    EXPECT_NEAR(joint.v[0] + width(joint), (47 + 1.0 / 3) * C + 8 * w2, 1);
    EXPECT_EQ(all(pg, "12").size(), 2u);   // floor 00 and the totals row
    const Primitive note = one(pg, "層別、径別に鉄筋全数量(Kg)・継手ヵ所・機械定着数を集計しています｡ ");
    EXPECT_NEAR(note.v[0] + width(note), 198 * C, 1);
    EXPECT_NEAR(note.v[1], T / 5, 1);
    bool remarkBox = false;
    for (const Primitive& p : pg)
        if (p.kind == Primitive::Box && std::fabs(p.v[1] - (T + 30.2 * P)) < 1)
            remarkBox = std::fabs(p.v[2] - 198 * C) < 1 && std::fabs(p.v[3] - (T + 34.2 * P)) < 1;
    EXPECT_TRUE(remarkBox);
}

// By element group: each value in its cell at the units of the sheet (rows of the short side
// x 85 / 100 / 58), weights in bold, rates as "#.0" and a two-digit rate whole, the group label
// at the top of its block's third row, the note on the signature line ending at 228 units.
TEST_F(RebarPrint, ByElementSheet)
{
    TeknBuiSyukei& b = t.Bui;
    b.SekkyLen[8][5] = cur(100);
    b.SekkyKg[8][5] = cur(304);
    b.SyoYoKg[8][5] = cur(316.16);
    b.TugiteSu[8][5] = cur(2);
    b.BuiSekkyKg[8] = cur(304.01);
    b.BuiSyoYoKg[8] = cur(316.17);
    b.KeiSekkyLen[5] = cur(100.5);
    b.KeiSekkyKg[5] = cur(305.52);
    b.KeiSyoYoKg[5] = cur(317.74);
    b.KeiTugiteSu[5] = cur(2);
    b.SouSekkyKg = cur(305.53);
    b.SouSyoYoKg = cur(317.75);
    t.TknRitu[8][5] = 4;
    t.TknRitu[1][1] = 0.5f;
    t.TknRitu[2][1] = 12.5f;
    ASSERT_EQ(tally::Tally_RebarByElementPrint(rec, t), 1);
    const Page pg = pages()[0];
    units(pg, 1, 58, 1);
    const double w = C;   // "8" at the body size
    const struct { const char* text; int row; double field; int chars; bool bold; } cells[] = {
        {"100.00", 36, 81, 10, false}, {"304.00", 37, 81, 10, true},   {"316.16", 39, 81, 10, true},
        {"4.0", 38, 86, 3, false},     {".5", 3, 25, 3, false},        {"12.5", 8, 25, 3, false},
        {"304.01", 37, 214, 10, false}, {"316.17", 39, 214, 10, false}, {"100.50", 51, 81, 10, false},
        {"305.52", 52, 81, 10, true},   {"317.74", 54, 81, 10, true},   {"305.53", 52, 214, 10, true},
        {"317.75", 54, 214, 10, true},
    };
    for (const auto& c : cells) {
        const Primitive p = one(pg, c.text);
        EXPECT_NEAR(p.v[1], T + (c.row + 0.1) * P, 1) << c.text;
        EXPECT_NEAR(p.v[0] + width(p), c.field * C + c.chars * w, 1) << c.text;
        EXPECT_EQ(p.fontBold, c.bold) << c.text;
    }
    // The joint count beside each quantity of the block and of the totals, in the side part.
    const auto joints = all(pg, "2.0");
    ASSERT_EQ(joints.size(), 6u);
    for (const Primitive& p : joints)
        EXPECT_NEAR(p.v[0] + width(p), 91.5 * C + 7 * w, 1);
    EXPECT_NEAR(all(pg, " 梁")[0].v[1], T + 38 * P, 1);
    EXPECT_NEAR(all(pg, " 梁")[0].v[0], 2 * C, 1);
    EXPECT_NEAR(all(pg, " 計")[0].v[1], T + 53 * P, 1);
    EXPECT_EQ(all(pg, " 割増率").size(), 11u);
    EXPECT_NEAR(one(pg, "計").v[0], 219 * C, 1);
    const Primitive note = one(pg, "普通鉄筋・スパイラル筋・ウルボン筋全てを含みます。機械式定着板は普通鉄筋集計表を参照して下さい。");
    EXPECT_NEAR(note.v[0] + width(note), 228 * C, 1);
    EXPECT_NEAR(note.v[1], T + 56.2 * P, 1);
}

// The premium rate as a whole number, halves to even.
TEST_F(RebarPrint, RateAsWholeNumber)
{
    const struct { const char* text; int rate; } cases[] = {{"4", 4}, {"2.5", 2}, {"3.5", 4}, {"-3", -3}, {"x", 0}, {"12.6", 13}};
    for (const auto& c : cases) {
        jobSettings().TekkinRitu = c.text;
        EXPECT_EQ(tally::Tally_RateInt(), c.rate) << c.text;
    }
}

using tallyprint::havePdfToText;
using tallyprint::pdfText;

// Every rebar tally written as PDF: its text read back holds the figures, the rows from the
// bottom slot up (the first row lowest on the page).
TEST_F(RebarPrint, EveryRebarTallyAsPdf)
{
    if (!havePdfToText())
        GTEST_SKIP() << "pdftotext not installed";
    QTemporaryDir dir;
    dir.setAutoRemove(!qEnvironmentVariableIsSet("FRAMEQS_KEEP_PDF"));   // to look at them
    qputenv("FRAMEQS_PRINT_PDF", dir.path().toLocal8Bit());
    vbui::setPrinter(nullptr);
    for (int r = 1; r <= 3; ++r) {
        TallySheetEntry e = entry(r == 1 ? KISO : r == 2 ? COLM : BEAM, r);
        e.ShtNomalM[4] = cur(100 * r + 0.25);
        e.ShtNomalTugite[4] = cur(r);
        e.ShtSprM[1] = cur(10 * r);
        e.ShtUrbM[2] = cur(5 * r);
        t.Sht.push_back(e);
    }
    t.NomalSekkyM[4] = cur(600.75);
    t.NomalSekkyKg[4] = cur(1351.69);
    t.NomalSyoyoKg[4] = cur(1405.76);
    t.NomalSekkyKgKei = cur(1351.69);
    t.NomalSyoyoKgKei = cur(1405.76);
    t.SprSekkyKgKei = cur(33.6);
    t.UrbSekkyKgKei = cur(29.85);
    t.Bui.SekkyLen[9][4] = cur(200.25);
    t.TknRitu[9][4] = 12.5f;
    tally::Tally_NormalRebarPrint(vbui::Printer(), t, false, "普通の備考");
    tally::Tally_ClassRebarPrint(vbui::Printer(), t, 1, false, "スパイラルの備考");
    tally::Tally_ClassRebarPrint(vbui::Printer(), t, 2, false, QString());
    tally::Tally_RebarDiaPrint(vbui::Printer(), t, "層別の備考");
    tally::Tally_RebarByElementPrint(vbui::Printer(), t);
    qunsetenv("FRAMEQS_PRINT_PDF");
    const QStringList files = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 5);
    QStringList text;
    for (const QString& f : files)
        text << pdfText(dir.filePath(f));
    const struct { int file; const char* s; } expect[] = {
        {0, "普通鉄筋 集計表"}, {0, "工事名：印刷"}, {0, "300.25"}, {0, "設計数量計= 1,351.69 Kg"},
        {0, "(割増率 4 %)"},    {0, "普通の備考"},   {0, "(2.25kg"}, {1, "スパイラル鉄筋 集計表"},
        {1, "30.00"},           {1, "スパイラルの備考"}, {2, "ウルボン鉄筋 集計表"}, {2, "15.00"},
        {3, "鉄筋 層別径別 集計表"}, {3, "層別の備考"}, {3, "径別計"}, {4, "鉄筋 部位別集計表"},
        {4, "200.25"},          {4, "12.5"},
    };
    for (const auto& e : expect)
        EXPECT_TRUE(text[e.file].contains(QString::fromUtf8(e.s))) << e.s << "\n" << text[e.file].toStdString();
    // Rows from the bottom up: 基礎 (row 1) below 柱 (row 2) below 梁 (row 3).
    const QString& normal = text[0];
    EXPECT_LT(normal.indexOf("300.25"), normal.indexOf("200.25"));
    EXPECT_LT(normal.indexOf("200.25"), normal.indexOf("100.25"));
}

} // namespace
