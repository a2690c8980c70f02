// The semi-frame prints: the floor's plan on one page (on a recorded printer and into a PDF), its
// stop and a printer that cannot print.
#include "semiframe/print/vez_print.h"

#include "placed_texts.h"
#include "semiframe_job.h"

#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "support/print_cells.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_draw.h"

#include <QFile>
#include <QTimer>

namespace {

using namespace semitest;

TEST(VezPlanPrint, TitleAndNumberSize)
{
    EXPECT_EQ(semiframe::VezPlan_PrintTitle(QStringLiteral("2")), QStringLiteral("<2階>準躯体壁伏図"));
    EXPECT_EQ(semiframe::VezPlan_PrintTitle(QString()), QStringLiteral("<階>準躯体壁伏図"));
    const struct {
        float scale, points;
    } sizes[] = {{150, 4.75f}, {100, 5}, {600, 2.5f}};
    for (const auto& s : sizes)
        EXPECT_FLOAT_EQ(semiframe::VezPlan_NumberSize(s.scale), s.points) << s.scale;
}

class VezPlanPrintTest : public SemiFrameJobTest {
protected:
    void TearDown() override
    {
        vbui::setPrinter(nullptr);
        SemiFrameJobTest::TearDown();
    }
    int count(vbui::Primitive::Kind k) const { return int(paper.ofKind(k).size()); }
    const vbui::Primitive* textOf(const QString& t) const
    {
        for (const vbui::Primitive& p : paper.primitives())
            if (p.kind == vbui::Primitive::Text && p.text == t)
                return &p;
        return nullptr;
    }
    int linesOf(int colour, int width, QPointF a, QPointF b) const
    {
        int n = 0;
        for (const vbui::Primitive& p : paper.ofKind(vbui::Primitive::Line)) {
            const QPointF s(p.v[0], p.v[1]), e(p.v[2], p.v[3]);
            if (p.color == colour && p.drawWidth == qrt95::Print_PenPixels(width) &&
                ((s == a && e == b) || (s == b && e == a)))
                ++n;
        }
        return n;
    }
    // A printed text's box: from its current point rightwards and downwards; empty when the text
    // was not printed.
    QRectF box(const QString& t)
    {
        const vbui::Primitive* p = textOf(t);
        if (!p)
            return QRectF();
        paper.setFontSize(p->fontSize);
        const double tw = std::fabs(paper.TextWidth(t)), th = std::fabs(paper.TextHeight(t));
        return QRectF(p->v[0], p->v[1] - th, tw, th);
    }
    // Ten CB100 walls 500 apart from y 11000 up, 10300 to 15700, an opening on the middle of the
    // eighth; written as floor 1's files.
    bool writeTenWallsWithAnOpening() { return writeFloor(tenWalls(10300, 15700, 11000), {vezrec::vezDoor(13000, 14500, "8", 0, 600, "1.2")}); }
    static std::vector<qrt95::VezWallRec> tenWalls(float x1, float x2, float y0, const char* kind = "CB100")
    {
        std::vector<qrt95::VezWallRec> walls;
        for (int k = 0; k < 10; ++k)
            walls.push_back(vezWall(kind, x1, y0 + 500 * float(k), x2, y0 + 500 * float(k), 100));
        return walls;
    }
    static bool writeFloor(const std::vector<qrt95::VezWallRec>& walls, const std::vector<qrt95::VezDoorRec>& doors)
    {
        return qrt95::VezWallFile_Write(1, walls, qrt95::MayRewrite::Yes) == qrt95::VezWriteStatus::Written &&
               qrt95::VezDoorFile_Write(1, doors, qrt95::MayRewrite::Yes) == qrt95::VezWriteStatus::Written;
    }
    // Ten CB100 walls 300 apart of lengths from 800 to 6,000 from x 10000, and ten 6 m walls 300
    // apart, each floor with openings on the middles of its first and last walls.
    static std::vector<MadeFloor> tenWallsCloserThanTheirNumbers()
    {
        MadeFloor lengths{"ten walls of other lengths", {}, {}, true, 150};
        for (const int len : {6000, 2000, 4000, 1000, 5000, 3000, 800, 6000, 2500, 4500})
            lengths.walls.push_back(vezWall("CB100", 10000, float(10500 + 300 * lengths.walls.size()), float(10000 + len),
                                            float(10500 + 300 * lengths.walls.size()), 100));
        lengths.doors = {vezrec::vezDoor(13000, 10500, "1", 0, 600, "1.2"), vezrec::vezDoor(12250, 13200, "2", 0, 600, "1.2")};
        MadeFloor long6{"ten 6 m walls", {}, {}, true, 150};
        for (int k = 0; k < 10; ++k)
            long6.walls.push_back(vezWall("CB100", 10000, float(10500 + 300 * k), 16000, float(10500 + 300 * k), 100));
        long6.doors = {vezrec::vezDoor(13000, 10500, "1", 0, 600, "1.2"), vezrec::vezDoor(13000, 13200, "2", 0, 600, "1.2")};
        return {lengths, long6};
    }
    // The numbers of the ten walls' floors and generated ones at every print scale, looked at
    // against a search of every place on and beside each wall out to `farther` heights of the
    // number past the gap.
    void numbersClearAtEveryScale(double farther);
    vbui::RecordingSurface paper{QSize(7016, 4961), 600};
};

TEST_F(VezPlanPrintTest, PlanPrintsAsOneDocumentWithBackgroundNumbersAndOpenings)
{
    open();
    qrt95::planView().ZuScale = 150;
    w->Floor.plan.walls[0].KindText = QStringLiteral("CB100H2400");
    // A round column kept as the four edges round its circle.
    ASSERT_TRUE(w->Floor.plan.columns.add(QStringLiteral("C9"), 1, 20000, 20000,
                                          {{19700, 19700, 0, 20300, 19700}, {20300, 19700, 0, 20300, 20300},
                                           {20300, 20300, 0, 19700, 20300}, {19700, 20300, 0, 19700, 19700}}));
    vbui::setPrinter(&paper);
    EXPECT_TRUE(w->VezPlan_PrintJob());
    EXPECT_EQ(count(vbui::Primitive::EndDoc), 1);
    EXPECT_EQ(count(vbui::Primitive::KillDoc), 0);
    EXPECT_EQ(count(vbui::Primitive::NewPage), 0);
    EXPECT_FALSE(w->PicPrintTyuu->isVisible());
    EXPECT_EQ(paper.Orientation(), vbui::vbPRORLandscape);

    const QStringList t = paper.texts();
    EXPECT_TRUE(t.contains(QStringLiteral("<1階>準躯体壁伏図"))) << t.join(QLatin1Char('|')).toStdString();
    // Wall numbers red at (11 - 150 / 100) x 0.5 points, centred on the walls' middles.
    for (const char* n : {"№1", "№2"}) {
        const vbui::Primitive* p = textOf(QString::fromUtf8(n));
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(p->color, 0x0000FF);
        EXPECT_DOUBLE_EQ(p->fontSize, 4.75);
    }
    paper.setFontSize(4.75);
    const double tw = std::fabs(paper.TextWidth(QStringLiteral("№1")));
    EXPECT_NEAR(textOf(QStringLiteral("№1"))->v[0], 13000 - tw / 2, 0.5);
    // The height stays on the canvas; the columns' names are not printed.
    EXPECT_FALSE(t.contains(QStringLiteral("H2400")));
    for (const QString& s : t)
        EXPECT_FALSE(s.startsWith(QLatin1Char('C')) && s.size() <= 3) << s.toStdString();
    // The round column printed as its circle only, light blue, pen factor 2.
    int circles = 0;
    for (const vbui::Primitive& p : paper.ofKind(vbui::Primitive::Circle))
        if (std::fabs(p.v[0] - 20000) < 1 && std::fabs(p.v[1] - 20000) < 1 && std::fabs(p.v[2] - 300) < 1 &&
            p.color == 0xFF0000 && p.drawWidth == qrt95::Print_PenPixels(2))
            ++circles;
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(linesOf(0xFF0000, 2, {19700, 19700}, {20300, 19700}), 0);
    // Boundary line light blue, thin; the low RC wall grey, pen factor 2, with its end lines.
    EXPECT_EQ(linesOf(0xFF0000, 1, {13000, 15000}, {16000, 15000}), 1);
    const qrt95::WallRec& rc = w->Floor.plan.rcWalls[0];
    EXPECT_EQ(linesOf(0x808080, 2, {rc.L1.x1, rc.L1.y1}, {rc.L1.x2, rc.L1.y2}), 1);
    EXPECT_EQ(linesOf(0x808080, 2, {rc.L1.x1, rc.L1.y1}, {rc.L2.x1, rc.L2.y1}), 1);
    // The opening's label printed black after the walls.
    const vbui::Primitive* aw = nullptr;
    for (const vbui::Primitive& p : paper.primitives())
        if (p.kind == vbui::Primitive::Text && p.text.startsWith(QStringLiteral("AW")))
            aw = &p;
    ASSERT_NE(aw, nullptr);
    EXPECT_EQ(aw->color, 0);
}

// A wall's number is moved aside from the label of an opening on its middle that it would cover,
// to beside its wall within its length (above it, or below it beside the ALC wall that runs
// across); the ALC wall's number, with no label near, stays on its middle.
TEST_F(VezPlanPrintTest, WallNumbersCoverNoOpeningLabel)
{
    ASSERT_EQ(qrt95::VezDoorFile_Write(1, {vezrec::vezDoor(13000, 13000, "1", 0, 600, "1.2")}, qrt95::MayRewrite::Yes),
              qrt95::VezWriteStatus::Written);
    open();
    qrt95::planView().ZuScale = 150;
    vbui::setPrinter(&paper);
    ASSERT_TRUE(w->VezPlan_PrintJob());
    const QRectF aw = box(QStringLiteral("AW1")), n1 = box(QStringLiteral("№1")), n2 = box(QStringLiteral("№2"));
    ASSERT_FALSE(aw.isEmpty());
    ASSERT_FALSE(n1.isEmpty());
    EXPECT_FALSE(n1.intersects(aw));
    EXPECT_FALSE(n1.intersects(n2));
    // The box's top() is its lower edge on paper, where y grows upwards.
    EXPECT_TRUE((n1.top() > 13050 && n1.top() < 13050 + n1.height()) ||
                (n1.bottom() < 12950 && n1.bottom() > 12950 - n1.height()))
        << "just beside the wall, off its faces";
    EXPECT_TRUE(n1.left() >= 10300 && n1.right() <= 15700) << "within the wall's length";
    EXPECT_NEAR(n2.center().x(), 13000, 0.5);
    EXPECT_NEAR(n2.center().y(), (10300 + 12950) / 2.0, 0.5);
}

// Floors of level CB100 walls with openings on some of them: ten walls 500 apart from x 10300 to
// 15700 and from x 10000 to 16000 (these with heights) with an opening on the middle of the
// eighth, and walls of other lengths and spacings with openings near either end. At both window
// sizes and at 1:100, 1:150, 1:200 and 1:300 each number stands by its own wall: within its
// length, on none of the other walls' bands, nearer its own wall than any other, over none of the
// labels and none of the other numbers, a moved one crossed by no line printed but its own wall's
// and its openings'; those on walls with no opening within 1.5 m of them stay centred on their
// walls.
TEST_F(VezPlanPrintTest, EachNumberStandsByItsOwnWallAtEveryScale)
{
    const struct {
        const char* what;
        std::vector<qrt95::VezWallRec> walls;
        std::vector<qrt95::VezDoorRec> doors;
    } floors[] = {
        {"ten walls", tenWalls(10300, 15700, 11000), {vezrec::vezDoor(13000, 14500, "8", 0, 600, "1.2")}},
        {"ten walls 6 m long", tenWalls(10000, 16000, 10500, "CB100H2400"), {vezrec::vezDoor(13000, 14000, "8", 0, 600, "1.2")}},
        {"openings at the ends",
         {vezWall("CB100", 10300, 11000, 15700, 11000, 100), vezWall("CB100", 10300, 11400, 13000, 11400, 100),
          vezWall("CB100", 11000, 11800, 15700, 11800, 100), vezWall("CB100", 10300, 12600, 15700, 12600, 100),
          vezWall("CB100", 12000, 13000, 15000, 13000, 100), vezWall("CB100", 10300, 14000, 15700, 14000, 100)},
         {vezrec::vezDoor(10800, 11400, "1", 0, 600, "1.2"), vezrec::vezDoor(15200, 12600, "2", 0, 600, "1.2"),
          vezrec::vezDoor(10800, 14000, "3", 0, 600, "1.2")}},
    };
    vbui::setPrinter(&paper);
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        for (const auto& f : floors) {
            vbui::Screen::setPixelSizeOverride(screen);
            const std::string size = std::to_string(screen.width()) + " × " + std::to_string(screen.height()) + ": ";
            SCOPED_TRACE(f.what);
            ASSERT_TRUE(writeFloor(f.walls, f.doors));
            open();
            for (const float scale : {100.0f, 150.0f, 200.0f, 300.0f}) {
                const std::string at = size + f.what + " at 1:" + std::to_string(int(scale));
                paper.clear();
                qrt95::planView().ZuScale = scale;
                ASSERT_TRUE(w->VezPlan_PrintJob()) << at;
                std::vector<QRectF> labels, numbers;
                for (const qrt95::VezDoorRec& d : f.doors) {
                    labels.push_back(box(d.jDkg + d.jDnb));
                    ASSERT_FALSE(labels.back().isEmpty()) << at << ": " << (d.jDkg + d.jDnb).toStdString();
                }
                for (size_t j = 1; j <= f.walls.size(); ++j) {
                    numbers.push_back(box(QStringLiteral("№%1").arg(j)));
                    ASSERT_FALSE(numbers.back().isEmpty()) << at << " №" << j;
                }
                for (size_t j = 0; j < f.walls.size(); ++j) {
                    const QRectF& n = numbers[j];
                    const qrt95::LineArc& c = f.walls[j].Cen;
                    const std::string what = at + ": №" + std::to_string(j + 1) + " at " + std::to_string(int(n.center().x())) +
                                             ", " + std::to_string(int(n.center().y()));
                    EXPECT_TRUE(n.left() >= c.x1 - 0.5 && n.right() <= c.x2 + 0.5) << what << " past its wall's ends";
                    for (size_t k = 0; k < f.walls.size(); ++k) {
                        if (k == j)
                            continue;
                        const qrt95::LineArc& o = f.walls[k].Cen;
                        EXPECT_FALSE(n.intersects(QRectF(o.x1, o.y1 - 50, o.x2 - o.x1, 100))) << what << " on wall " << k + 1;
                        EXPECT_FALSE(n.intersects(numbers[k])) << what << " over №" << k + 1;
                        if (n.center().x() >= o.x1 && n.center().x() <= o.x2) {
                            EXPECT_LT(std::fabs(n.center().y() - c.y1), std::fabs(n.center().y() - o.y1))
                                << what << " nearer wall " << k + 1 << " than its own";
                        }
                    }
                    bool labelNear = false;
                    for (size_t i = 0; i < labels.size(); ++i) {
                        EXPECT_FALSE(n.intersects(labels[i])) << what << " over " << (f.doors[i].jDkg + f.doors[i].jDnb).toStdString();
                        labelNear = labelNear || QLineF(labels[i].center(), QPointF((c.x1 + c.x2) / 2, c.y1)).length() < 1500;
                    }
                    if (!labelNear) {
                        EXPECT_NEAR(n.center().x(), (c.x1 + c.x2) / 2, 0.5) << what << " moved, no label near";
                        EXPECT_NEAR(n.center().y(), c.y1, 0.5) << what << " moved, no label near";
                    }
                    // A moved number is crossed by no line printed but its own wall's (and its openings'
                    // hatch, which runs up to 100 past an opening's sides).
                    if (QLineF(n.center(), QPointF((c.x1 + c.x2) / 2, c.y1)).length() < 0.5)
                        continue;
                    const auto ownLine = [&](const QLineF& l) {
                        for (const QPointF& p : {l.p1(), l.p2()})
                            if (std::fabs(p.y() - c.y1) > 50.5 || p.x() < c.x1 - 100 || p.x() > c.x2 + 100)
                                return false;
                        return true;
                    };
                    for (const vbui::Primitive& l : paper.ofKind(vbui::Primitive::Line)) {
                        const QLineF line(l.v[0], l.v[1], l.v[2], l.v[3]);
                        if (ownLine(line))
                            continue;
                        bool crossed = n.contains(line.p1()) || n.contains(line.p2());
                        const QPointF corner[4] = {n.topLeft(), n.topRight(), n.bottomRight(), n.bottomLeft()};
                        for (int i = 0; i < 4 && !crossed; ++i)
                            crossed = line.intersects(QLineF(corner[i], corner[(i + 1) % 4]), nullptr) == QLineF::BoundedIntersection;
                        EXPECT_FALSE(crossed) << what << " crossed by (" << line.x1() << ", " << line.y1() << ")-(" << line.x2()
                                              << ", " << line.y2() << ")";
                    }
                }
            }
            w->close();
        }
    }
}

// Ten CB100 walls 300 apart of lengths from 800 to 6,000 from x 10000, openings on the first and
// the last; ten 6 m walls 300 apart with openings on the middles of the first and the last; and
// generated floors: at every print scale from 1:100 to 1:600 each number stands nearer its own
// wall than any other, and clear of the labels and the other numbers wherever a search of every
// place on and beside its wall finds such a place (staggered along walls closer than its height;
// beside it out to one height of the number past the gap: where the places just past the gap are
// taken, as for №1 of the 3 m wall between its openings' labels at 1:400 to 1:600, the number
// stands further out rather than on the label).
TEST_F(VezPlanPrintTest, NumbersStandClearWhereverAClearPlaceIs)
{
    numbersClearAtEveryScale(1);
}

void VezPlanPrintTest::numbersClearAtEveryScale(double farther)
{
    std::vector<MadeFloor> floors = tenWallsCloserThanTheirNumbers();
    for (MadeFloor& f : madeFloors(7, 4))
        floors.push_back(std::move(f));
    vbui::setPrinter(&paper);
    for (const MadeFloor& f : floors) {
        SCOPED_TRACE(f.what);
        ASSERT_NO_FATAL_FAILURE(writeMadeFloor(f));
        open();
        for (const float scale : kPrintScales) {
            const std::string at = f.what + " at 1:" + std::to_string(int(scale));
            paper.clear();
            qrt95::planView().ZuScale = scale;
            ASSERT_TRUE(w->VezPlan_PrintJob()) << at;
            PlacedTexts p;
            for (const qrt95::VezDoorRec& d : f.doors) {
                p.labels.push_back(box(d.jDkg + d.jDnb));
                ASSERT_FALSE(p.labels.back().isEmpty()) << at << ": " << (d.jDkg + d.jDnb).toStdString();
            }
            for (size_t j = 1; j <= f.walls.size(); ++j) {
                const QRectF n = box(QStringLiteral("№%1").arg(j));
                p.texts.push_back(n.isEmpty() ? std::nullopt : std::optional<QRectF>(n));
            }
            expectClearWhereAPlaceIs(p, f.walls, at, true, true, false, "number", farther);
        }
        w->close();
    }
}

// With FRAMEQS_SHOTS naming a folder: the PDFs of the ten walls' plan at 1:150 and 1:200, of the
// ten 6 m walls at 1:300, and of ten walls 300 apart at 1:500 and 1:600, for a look (a picture test, so that the X-screen stage, which names
// the folder, runs it).
TEST_F(VezPlanPrintTest, ScreensOfANumberMovedForAnOpeningInThePdf)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "FRAMEQS_SHOTS not set";
    ASSERT_TRUE(writeTenWallsWithAnOpening());
    open();
    for (float scale : {150.0f, 200.0f}) {
        qrt95::planView().ZuScale = scale;
        ASSERT_TRUE(w->VezPlan_PrintJob());
    }
    w->close();
    ASSERT_TRUE(writeFloor(tenWalls(10000, 16000, 10500), {vezrec::vezDoor(13000, 14000, "8", 0, 600, "1.2")}));
    open();
    qrt95::planView().ZuScale = 300;
    ASSERT_TRUE(w->VezPlan_PrintJob());
    w->close();
    // Walls closer together than their numbers are high, at 1:500 and 1:600.
    for (const MadeFloor& f : tenWallsCloserThanTheirNumbers()) {
        ASSERT_NO_FATAL_FAILURE(writeMadeFloor(f));
        open();
        for (float scale : {500.0f, 600.0f}) {
            qrt95::planView().ZuScale = scale;
            ASSERT_TRUE(w->VezPlan_PrintJob());
        }
        w->close();
    }
    int n = 0;
    for (const QString& pdf : testsupport::printedPdfs())
        QFile::copy(pdf, out + QStringLiteral("/semi-numbers-%1.pdf").arg(++n));
}

TEST_F(VezPlanPrintTest, StopAbandonsTheDocumentAndHidesTheNotice)
{
    open();
    vbui::setPrinter(&paper);
    bool shownAtStop = false;
    QTimer::singleShot(0, [&] {
        shownAtStop = w->PicPrintTyuu->isVisible();
        testsupport::click(w->comPrintStop, QPoint(3, 3));
    });
    EXPECT_FALSE(w->VezPlan_PrintJob());
    EXPECT_TRUE(shownAtStop);
    EXPECT_EQ(count(vbui::Primitive::EndDoc), 0);
    EXPECT_EQ(count(vbui::Primitive::KillDoc), 1);
    EXPECT_FALSE(w->PicPrintTyuu->isVisible());
    EXPECT_EQ(paper.Orientation(), vbui::vbPRORLandscape);
}

TEST_F(VezPlanPrintTest, PdfHoldsOnePageWithTitleAndNumbers)
{
    open();
    ASSERT_TRUE(w->VezPlan_PrintJob());
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs[0]);
    EXPECT_EQ(text.count(QChar(12)), 1) << "one page";
    for (const char* s : {"<1階>準躯体壁伏図", "№1", "№2", "準躯体", "AW"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
}

TEST_F(VezPlanPrintTest, PrinterThatCannotOpenTheDocumentIsToldAndLeavesNoFile)
{
    open();
    const QByteArray kept = qgetenv("FRAMEQS_PRINT_PDF");
    qputenv("FRAMEQS_PRINT_PDF", "/proc/no-such-folder/plan.pdf");
    testsupport::dialogs().answer(vbui::vbOK);
    const bool printed = w->VezPlan_PrintJob();
    qputenv("FRAMEQS_PRINT_PDF", kept);
    EXPECT_FALSE(printed);
    ASSERT_FALSE(testsupport::dialogs().records().empty());
    const testsupport::DialogRecord& r = testsupport::dialogs().last();
    EXPECT_EQ(r.title, QStringLiteral("現画面を印刷"));
    EXPECT_TRUE(r.text.startsWith(QStringLiteral("準躯体壁伏図を印刷できませんでした。"))) << r.text.toStdString();
    EXPECT_FALSE(w->PicPrintTyuu->isVisible());
}

} // namespace

// ---- the estimate sheet and the tally on paper ----

namespace {

using semiframe::VezPrintNames;
using semiframe::VezPrintState;

TEST(VezSheetPrint, PageCountsAndSlots)
{
    const struct {
        int n, sheetAcross, tallyAcross;
    } across[] = {{0, 1, 1}, {1, 1, 1}, {5, 1, 1}, {8, 1, 1}, {9, 2, 1}, {11, 2, 1}, {12, 2, 2},
                  {19, 2, 2}, {20, 3, 2}, {22, 3, 2}, {23, 3, 3}, {30, 3, 3}, {31, 4, 3}};
    for (const auto& c : across) {
        EXPECT_EQ(semiframe::VezSheet_ColPages(c.n), c.sheetAcross) << c.n;
        EXPECT_EQ(semiframe::VezTally_ColPages(c.n), c.tallyAcross) << c.n;
    }
    const struct {
        int rows, down;
    } down[] = {{0, 1}, {1, 1}, {40, 1}, {41, 2}, {80, 2}, {81, 3}};
    for (const auto& c : down)
        EXPECT_EQ(semiframe::VezSheet_RowPages(c.rows), c.down) << c.rows;
    // Every type on exactly one page across.
    const struct {
        int p, m, type;
    } slotCases[] = {{1, 1, 1}, {1, 8, 8}, {1, 9, 0}, {2, 1, 9}, {2, 11, 19}, {3, 1, 20}, {3, 11, 30}, {4, 1, 31}};
    for (const auto& s : slotCases)
        EXPECT_EQ(semiframe::VezSheet_SlotType(s.p, s.m), s.type) << s.p << "/" << s.m;
}

// A sheet of `types` types (CB100, CB101 …) and `rows` rows, each row of type (row % types) + 1.
qrt95::VezSheetRec sheetOf(int types, int rows)
{
    qrt95::VezSheetRec s;
    for (int t = 1; t <= types; ++t)
        s.types.push_back({QStringLiteral("CB%1").arg(99 + t), float(t), float(t) / 10});
    for (int r = 1; r <= rows; ++r) {
        qrt95::VezSheetRowRec row;
        row.VezSheetName = QStringLiteral("壁%1").arg(r);
        row.VezSheetFormula = QStringLiteral("1.00*%1.00").arg(r);
        row.VezSheetArea = QStringLiteral("%1.00").arg(r);
        row.VezSheetType = s.types[size_t(r % types)].TypeName;
        s.rows.push_back(row);
    }
    return s;
}

class VezPaperTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        testsupport::UiTest::SetUp();
        qrt95::runState().PrtBannerOff = 0;
        vbui::setPrinter(&paper);
    }
    void TearDown() override
    {
        vbui::setPrinter(nullptr);
        qrt95::runState().PrtBannerOff = 0;
        testsupport::UiTest::TearDown();
    }
    int count(vbui::Primitive::Kind k) const { return int(paper.ofKind(k).size()); }
    // The texts of page n (1-based), between the page breaks.
    QStringList page(int n) const
    {
        QStringList out;
        int at = 1;
        for (const vbui::Primitive& p : paper.primitives()) {
            if (p.kind == vbui::Primitive::NewPage)
                ++at;
            else if (p.kind == vbui::Primitive::Text && at == n)
                out << p.text;
        }
        return out;
    }
    const vbui::Primitive* text(const QString& t) const
    {
        for (const vbui::Primitive& p : paper.primitives())
            if (p.kind == vbui::Primitive::Text && p.text == t)
                return &p;
        return nullptr;
    }
    const VezPrintNames names{QStringLiteral("準躯体"), QStringLiteral("1")};
    VezPrintState st;
    vbui::RecordingSurface paper{QSize(7016, 4961), 600};
};

TEST_F(VezPaperTest, SheetOfNineTypesAndFortyFiveRowsIsOneDocumentOfFourPages)
{
    qrt95::VezSheetRec s = sheetOf(9, 45);
    s.types[0].VezTypeAreaSum = 1234.5f;
    ASSERT_TRUE(semiframe::VezSheet_PrintAll(paper, st, s, names));
    EXPECT_EQ(st.VezPrintColPages, 2);
    EXPECT_EQ(st.VezPrintRowPages, 2);
    EXPECT_EQ(count(vbui::Primitive::EndDoc), 1);
    EXPECT_EQ(count(vbui::Primitive::NewPage), 3);
    EXPECT_EQ(count(vbui::Primitive::KillDoc), 0);
    const char* const feet[] = {"→1枚目↓1枚目", "→1枚目↓2枚目", "→2枚目↓1枚目", "→2枚目↓2枚目"};
    for (int n = 1; n <= 4; ++n) {
        const QStringList t = page(n);
        const QString foot = QStringLiteral("工事名：準躯体：1階 ) 準躯体壁計算書") + QString::fromUtf8(feet[n - 1]);
        EXPECT_TRUE(t.contains(foot)) << n;
        // The head (title, banner, type numbers) on the first page down only.
        const bool head = n == 1 || n == 3;
        EXPECT_EQ(t.contains(QStringLiteral("1階 ) 準躯体壁計算書")), head) << n;
        EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const QString& x) { return x.startsWith(QStringLiteral("zize｢Frameqs｣ ")); }),
                  head ? 1 : 0)
            << n;
        // Every line numbered, past the last row too.
        EXPECT_TRUE(t.contains(n % 2 ? QStringLiteral("1") : QStringLiteral("80"))) << n;
    }
    EXPECT_TRUE(page(1).contains(QStringLiteral("008")));
    EXPECT_FALSE(page(1).contains(QStringLiteral("009")));
    EXPECT_TRUE(page(3).contains(QStringLiteral("009")));
    EXPECT_TRUE(page(3).contains(QStringLiteral("CB108")));
    // Names and formulas on the first page across only; row 17 (type 9) valued on page 3 only.
    EXPECT_TRUE(page(1).contains(QStringLiteral("1.00*17.00")));
    EXPECT_FALSE(page(3).contains(QStringLiteral("1.00*17.00")));
    EXPECT_FALSE(page(1).contains(QStringLiteral("17.00")));
    EXPECT_TRUE(page(3).contains(QStringLiteral("17.00")));
    EXPECT_TRUE(page(2).contains(QStringLiteral("壁45")));

    // A total of 1000 or more printed whole, ending where a six-character value ends.
    const vbui::Primitive* total = text(QStringLiteral("1234.50"));
    const vbui::Primitive* small = text(QStringLiteral("2.00"));
    ASSERT_NE(total, nullptr);
    ASSERT_NE(small, nullptr);
    paper.setFontSize(total->fontSize);
    const double endTotal = total->v[0] + std::fabs(paper.TextWidth(total->text));
    EXPECT_LT(total->fontSize, small->fontSize);   // seven characters narrowed into six
    paper.setFontSize(small->fontSize);
    EXPECT_NEAR(endTotal, small->v[0] + std::fabs(paper.TextWidth(small->text)) - 16 * std::fabs(paper.TextWidth(QStringLiteral("8"))),
                1) << "type 1's total ends one slot left of type 2's";
}

TEST_F(VezPaperTest, EmptySheetPrintsItsHeadAndWithoutTheBanner)
{
    qrt95::runState().PrtBannerOff = 1;
    ASSERT_TRUE(semiframe::VezSheet_PrintAll(paper, st, qrt95::VezSheetRec{}, {QStringLiteral("準躯体"), QString()}));
    EXPECT_EQ(count(vbui::Primitive::EndDoc), 1);
    EXPECT_EQ(count(vbui::Primitive::NewPage), 0);
    const QStringList t = page(1);
    EXPECT_TRUE(t.contains(QStringLiteral("行№")));
    EXPECT_TRUE(t.contains(QStringLiteral("40")));
    EXPECT_TRUE(t.contains(QStringLiteral("工事名：準躯体：階 ) 準躯体壁計算書→1枚目↓1枚目")));
    for (const QString& x : t)
        EXPECT_FALSE(x.startsWith(QStringLiteral("zize"))) << x.toStdString();
    // A floor without a name: the job name at 5 widths of the title font.
    const vbui::Primitive* job = text(QStringLiteral("工事名：準躯体"));
    ASSERT_NE(job, nullptr);
    paper.setFontSize(job->fontSize);
    EXPECT_NEAR(job->v[0], 5 * std::fabs(paper.TextWidth(QStringLiteral("8"))), 0.5);
}

qrt95::VezTally tallyOf(int levels, int types);

// Areas of eight digits in the sheet and the tally, their totals too: each figure stands whole
// inside its cell, clear of its rules.
TEST_F(VezPaperTest, EveryFigureOfTheSheetAndTheTallyStandsWholeInItsCell)
{
    qrt95::VezSheetRec s = sheetOf(3, 5);
    for (qrt95::VezSheetRowRec& r : s.rows)
        r.VezSheetArea = QStringLiteral("12345678.00");
    for (auto& t : s.types)
        t.VezTypeAreaSum = 61728390.f;
    ASSERT_TRUE(semiframe::VezSheet_PrintAll(paper, st, s, names));
    QStringList faults = testsupport::figuresOutsideTheirCells(paper, paper.primitives(), 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    paper.clear();
    qrt95::VezTally t = tallyOf(2, 3);
    for (auto& level : t.area)
        for (float& a : level)
            a = 12345678.f;
    for (float& a : t.areaTotal)
        a = 24691356.f;
    ASSERT_TRUE(semiframe::VezTally_PrintAll(paper, st, t, names));
    faults = testsupport::figuresOutsideTheirCells(paper, paper.primitives(), 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
}

qrt95::VezTally tallyOf(int levels, int types)
{
    qrt95::VezTally t;
    t.levels = levels;
    for (int k = 1; k <= types; ++k) {
        t.types.TypeName.push_back(QStringLiteral("CB%1").arg(99 + k));
        t.types.TypeKey.push_back(float(k));
    }
    t.area.assign(size_t(levels), std::vector<float>(size_t(types), 0));
    t.lintel = t.area;
    t.areaTotal.assign(size_t(types), 0);
    t.lintelTotal.assign(size_t(types), 0);
    for (int f = 1; f <= levels; ++f)
        for (int k = 1; k <= types; ++k)
            if (k % 2) {
                t.area[size_t(f - 1)][size_t(k - 1)] = float(f * 10 + k);
                t.areaTotal[size_t(k - 1)] += float(f * 10 + k);
            }
    return t;
}

TEST_F(VezPaperTest, TallyOfTwelveTypesPrintsTwoPagesRoofFirst)
{
    qrt95::jobSettings().KaiName(4) = QStringLiteral("R");
    qrt95::jobSettings().KaiName(1) = QStringLiteral("1");
    const VezPrintNames roof{QStringLiteral("準躯体"), QStringLiteral("R")};
    ASSERT_TRUE(semiframe::VezTally_PrintAll(paper, st, tallyOf(4, 12), roof));
    EXPECT_EQ(count(vbui::Primitive::EndDoc), 1);
    EXPECT_EQ(count(vbui::Primitive::NewPage), 1);
    const QStringList p1 = page(1), p2 = page(2);
    EXPECT_TRUE(p1.contains(QStringLiteral(" 準躯体壁 集計表")));
    EXPECT_TRUE(p1.contains(QStringLiteral("工事名：準躯体：R階 ) 準躯体壁集計表→1枚目")));
    EXPECT_TRUE(p2.contains(QStringLiteral("工事名：準躯体：R階 ) 準躯体壁集計表→2枚目")));
    EXPECT_TRUE(p1.contains(QStringLiteral("011")));
    EXPECT_FALSE(p1.contains(QStringLiteral("012")));
    EXPECT_TRUE(p2.contains(QStringLiteral("012")));
    // Level values blank for 0, totals of 0 printed; the roof's row above floor 1's.
    EXPECT_TRUE(p1.contains(QStringLiteral("41.00")));
    EXPECT_TRUE(p2.contains(QStringLiteral("0.00")));
    const vbui::Primitive* r = text(QStringLiteral("R階"));
    const vbui::Primitive* f1 = text(QStringLiteral("1階"));
    ASSERT_NE(r, nullptr);
    ASSERT_NE(f1, nullptr);
    EXPECT_NEAR(f1->v[1] - r->v[1], 3 * st.VezPrintRowPitch, 0.5);
}

TEST_F(VezPaperTest, SheetAndTallyPdfsCarryTheirTitlesPagesAndTotals)
{
    vbui::setPrinter(nullptr);
    qrt95::VezSheetRec s = sheetOf(9, 45);
    s.types[0].VezTypeAreaSum = 1234.5f;
    ASSERT_TRUE(semiframe::VezSheet_PrintAll(vbui::Printer(), st, s, names));
    qrt95::jobSettings().KaiName(1) = QStringLiteral("1");
    ASSERT_TRUE(semiframe::VezTally_PrintAll(vbui::Printer(), st, tallyOf(4, 12), names));
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 2) << "one document a print";
    const QString sheet = testsupport::pdfText(pdfs[0]), tally = testsupport::pdfText(pdfs[1]);
    const QStringList pages = sheet.split(QChar(12), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 4);
    const char* const feet[] = {"→1枚目↓1枚目", "→1枚目↓2枚目", "→2枚目↓1枚目", "→2枚目↓2枚目"};
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(pages[n].contains(QString::fromUtf8(feet[n]))) << n << "\n" << pages[n].toStdString();
    for (const char* t : {"1階 ) 準躯体壁計算書", "工事名：準躯体", "1234.50", "CB100", "→現階計", "壁45"})
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(pages[2].contains(QStringLiteral("CB108")));
    const QStringList tallyPages = tally.split(QChar(12), Qt::SkipEmptyParts);
    ASSERT_EQ(tallyPages.size(), 2);
    EXPECT_TRUE(tallyPages[0].contains(QStringLiteral("準躯体壁 集計表")));
    EXPECT_TRUE(tallyPages[1].contains(QStringLiteral("準躯体壁集計表→2枚目")));
    EXPECT_TRUE(tallyPages[1].contains(QStringLiteral("012")));
    EXPECT_TRUE(tallyPages[0].contains(QStringLiteral("104.00"))) << "type 1's total over the four levels";
}

TEST_F(VezPaperTest, TallyOfTwentySevenLevelsGoesOnToAFurtherPage)
{
    qrt95::jobSettings().KaiName(1) = QStringLiteral("1");
    ASSERT_TRUE(semiframe::VezTally_PrintAll(paper, st, tallyOf(27, 3), names));
    EXPECT_EQ(count(vbui::Primitive::NewPage), 1);
    EXPECT_TRUE(page(1).contains(QStringLiteral("工事名：準躯体：1階 ) 準躯体壁集計表→1枚目↓1枚目")));
    EXPECT_TRUE(page(2).contains(QStringLiteral("工事名：準躯体：1階 ) 準躯体壁集計表→1枚目↓2枚目")));
    EXPECT_TRUE(page(2).contains(QStringLiteral("1階")));   // level 1 on the second page
}

TEST_F(VezPaperTest, PrinterThatCannotOpenTheDocumentPrintsNothing)
{
    vbui::setPrinter(nullptr);
    const QByteArray kept = qgetenv("FRAMEQS_PRINT_PDF");
    qputenv("FRAMEQS_PRINT_PDF", "/proc/no-such-folder/sheet.pdf");
    const bool sheet = semiframe::VezSheet_PrintAll(vbui::Printer(), st, sheetOf(2, 3), names);
    const bool tally = semiframe::VezTally_PrintAll(vbui::Printer(), st, tallyOf(3, 2), names);
    qputenv("FRAMEQS_PRINT_PDF", kept);
    EXPECT_FALSE(sheet);
    EXPECT_FALSE(tally);
    EXPECT_TRUE(testsupport::printedPdfs().isEmpty());
}

} // namespace

// ---- the print button of the sheet and tally views ----

namespace {

class VezViewPrintTest : public SemiFrameJobTest {
protected:
    QString printedText() const
    {
        const QStringList pdfs = testsupport::printedPdfs();
        return pdfs.size() == 1 ? testsupport::pdfText(pdfs[0]) : QString();
    }
};

TEST_F(VezViewPrintTest, SheetViewPrintsTheSheetAfterItsQuestion)
{
    open();
    w->JnktyWallKsansyo->click();
    ASSERT_TRUE(w->comJnVuvEditPrint->isVisible());
    EXPECT_EQ(w->comJnVuvEditPrint->Caption(), QStringLiteral("計算書 印刷"));
    EXPECT_LE(w->comJnVuvEditPrint->Left() + w->comJnVuvEditPrint->Width(), w->comJnVuvEditEND->Left() + 1);

    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::click(w->comJnVuvEditPrint, QPoint(3, 3));
    EXPECT_TRUE(testsupport::printedPdfs().isEmpty()) << "cancelled";
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体計算書印刷"));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("準躯体計算書を印刷します。"));

    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->comJnVuvEditPrint, QPoint(3, 3));
    const QString text = printedText();
    EXPECT_EQ(text.count(QChar(12)), 1) << "one page";
    for (const char* s : {"1階 ) 準躯体壁計算書", "工事名：準躯体", "→現階計", "CB100", "ALC100", "→1枚目↓1枚目"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(w->Floor.sheet.rows[0].VezSheetFormula));
    w->comJnVuvEditEND->click();
    EXPECT_FALSE(w->comJnVuvEditPrint->isVisible());
}

TEST_F(VezViewPrintTest, RoofTallyShowsTheSavedSheetsAndPrintsThem)
{
    open();
    w->mnuToJyokai->click();   // floor 1's sheet computed and saved
    w->mnuToJyokai->click();
    ASSERT_EQ(w->VezFloor, 3);
    ASSERT_TRUE(w->mnuJnktySyukei->Enabled());
    w->mnuJnktySyukei->click();
    ASSERT_TRUE(w->VezTallyShown);
    const vbui::FlexGrid& g = *w->GridJnVuvSyukei;
    ASSERT_TRUE(g.isVisible());
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral(" 準躯体壁集計表 "));
    EXPECT_EQ(w->comJnVuvEditPrint->Caption(), QStringLiteral("集計表 印刷"));
    EXPECT_FALSE(w->mnuToKakai->Enabled());
    EXPECT_FALSE(w->WariCom(0).isVisible());
    EXPECT_TRUE(w->mnuJnktySyukei->Enabled()) << "shown again on a second choice";
    ASSERT_EQ(g.Cols(), 2 * 2 + 1);
    ASSERT_EQ(g.Rows(), 2 + 5);
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("CB100"));
    EXPECT_EQ(g.TextMatrix(1, 3), QStringLiteral("ALC100"));
    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("(2)"));
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("まぐさm"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("計"));
    EXPECT_EQ(g.TextMatrix(4, 0), QStringLiteral("R階")) << "the roof first";
    EXPECT_EQ(g.TextMatrix(6, 0), QStringLiteral("1階"));
    const qrt95::VezSheetRec saved = qrt95::JnVuvKsansyoFile_Read(1).recs;
    ASSERT_EQ(saved.types.size(), 2u);
    EXPECT_EQ(g.TextMatrix(6, 1), qrt95::VezTally_Text(saved.types[0].VezTypeAreaSum));
    EXPECT_EQ(g.TextMatrix(3, 1), g.TextMatrix(6, 1)) << "total of one level";
    EXPECT_EQ(g.TextMatrix(4, 1), QString()) << "blank for 0";

    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->comJnVuvEditPrint, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("準躯体集計表印刷"));
    const QString text = testsupport::pdfText(testsupport::printedPdfs().value(0));
    EXPECT_EQ(text.count(QChar(12)), 1);
    for (const char* s : {"準躯体壁 集計表", "CB100", "ALC100", "R階", "1階", "R階 ) 準躯体壁集計表→1枚目"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(g.TextMatrix(3, 1)));

    // Chosen again, the tally reads the files again: without a saved sheet one empty pair.
    for (int floor = 1; floor <= 3; ++floor)
        QFile::remove(vb::localPath(qrt95::JobFilePath(qrt95::JnVuvKsansyoFileName(floor))));
    w->mnuJnktySyukei->click();
    EXPECT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("計"));
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->comJnVuvEditPrint, QPoint(3, 3));
    ASSERT_EQ(testsupport::printedPdfs().size(), 2);
    const QString empty = testsupport::pdfText(testsupport::printedPdfs()[1]);
    EXPECT_EQ(empty.count(QChar(12)), 1);
    EXPECT_TRUE(empty.contains(QStringLiteral("準躯体壁 集計表")));
    EXPECT_FALSE(empty.contains(QStringLiteral("CB100")));

    w->comJnVuvEditEND->click();
    EXPECT_FALSE(w->VezTallyShown);
    EXPECT_FALSE(g.isVisible());
    EXPECT_FALSE(w->comJnVuvEditPrint->isVisible());
    EXPECT_TRUE(w->WariCom(0).isVisible());
    EXPECT_TRUE(w->mnuToKakai->Enabled());
}

} // namespace
