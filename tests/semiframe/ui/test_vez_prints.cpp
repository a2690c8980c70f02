// The semi-frame prints: the floor's plan on one page (on a recorded printer and into a PDF), its
// stop and a printer that cannot print.
#include "semiframe/print/vez_print.h"

#include "semiframe_job.h"

#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"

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
    vbui::RecordingSurface paper{QSize(7016, 4961), 600};
};

TEST_F(VezPlanPrintTest, PlanPrintsAsOneDocumentWithBackgroundNumbersAndOpenings)
{
    open();
    qrt95::planView().ZuScale = 150;
    w->Floor.plan.walls[0].KindText = QStringLiteral("CB100H2400");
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
