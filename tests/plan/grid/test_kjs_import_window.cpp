// The import of drafting-program lines through a stand-in companion program placed in the
// program folder: the lines follow the pointer, a click places them as the whole working file.
#include "kjs_more_fixture.h"

#include "plan/grid/kjs_parts.h"
#include "shared/ui/plancmd/jw_import.h"

#include <QFile>
#include "support/want_texts.h"

using namespace kjstest;

namespace {

// Imports lines written by a companion program and follows them from waiting, through the pointer
// guide, to the click that places or drops them. The companion has to be written before the window
// opens, because the menu entry depends on it. The waiting lines live in Parts().jw.Waiting, and
// the window's back colour changes while they wait. Placing changes the working file only; the job
// file follows when endStep closes the window's step.
class KjsImportTest : public KjsMoreTest {
protected:
    // A companion program that writes the given lines (none: it writes no file).
    void companion(const QStringList& lines)
    {
        winfix::writeCompanion(lines);
    }
    void import() { w->comJwcGet->click(); }
    void endStep()
    {
        // The answers are queued before the click, so they are ready when the end button raises
        // its boxes.
        testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
        w->KJSend->click();
    }
};

} // namespace

TEST_F(KjsImportTest, MenuOnlyWithTheCompanionProgram)
{
    open();
    EXPECT_FALSE(w->comJwcGet->Visible());
    // The window is unloaded and opened again, since the menu entry is checked on a window opened
    // with the companion in place.
    w->Unload();
    companion({});
    open();
    EXPECT_TRUE(w->comJwcGet->Visible());
}

TEST_F(KjsImportTest, PlacedLinesReplaceTheWorkingGridLines)
{
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}, {1, 5000, 5000, 0, 0, 0}});
    companion({QStringLiteral("2,0,0,0,6000,0,0"), QStringLiteral("not a line"), QStringLiteral("3,0,0,3000,0,90,0")});
    open();
    import();
    ASSERT_EQ(w->Parts().jw.Waiting.lines.size(), 2u) << "the garbage line is passed over";
    EXPECT_EQ(w->BackColor(), 0xFF0000);
    EXPECT_EQ(work().size(), 2) << "nothing changes before the placing click";

    move(20000, 15000);
    // With the origin at (20000, 15000) the line runs to x = 26000, so x = 23000 is its middle.
    EXPECT_TRUE(redNear(23000, 15000)) << "the lines follow the pointer";
    click(20000, 15000);
    const QVector<qrt95::GridLine> recs = work();
    ASSERT_EQ(recs.size(), 2) << "the earlier lines and points are gone";
    EXPECT_EQ(recs[0].kind, 2);
    // The click passes through whole pixels, so the place is checked within 40. The length is
    // exact because both ends move by the same offset.
    EXPECT_TRUE(near(recs[0].e.x1, 20000, 40) && near(recs[0].e.y1, 15000, 40));
    EXPECT_EQ(recs[0].e.x2 - recs[0].e.x1, 6000);
    EXPECT_EQ(recs[0].e.y2, recs[0].e.y1);
    EXPECT_EQ(recs[1].kind, 3);
    // The arc's centre takes the same offset as the line, while its radius and angles stay as
    // imported.
    EXPECT_EQ(recs[1].e.x1, recs[0].e.x1);
    EXPECT_EQ(recs[1].e.R, 3000);
    EXPECT_EQ(recs[1].e.x2, 0);
    EXPECT_EQ(recs[1].e.y2, 90);
    EXPECT_TRUE(w->Parts().jw.Waiting.empty());
    EXPECT_EQ(w->BackColor(), int(0x80000000));
    EXPECT_EQ(prompt(), want::kIdlePrompt);
    EXPECT_EQ(job().size(), 2) << "the job file gets them at the next save";
    // The old and the new file both hold two records, so the size cannot tell them apart. The kind
    // of the second can: 1 for the old point, 3 for the placed arc.
    EXPECT_EQ(job()[1].kind, 1);
    endStep();
    EXPECT_EQ(job().size(), 2);
    EXPECT_EQ(job()[1].kind, 3);
}

TEST_F(KjsImportTest, RightClickDropsAndAMissingFileIsReported)
{
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}});
    companion({QStringLiteral("2,0,0,0,6000,0,0")});
    open();
    const QVector<qrt95::GridLine> before = work();
    import();
    move(20000, 15000);
    click(20000, 15000, 2);
    EXPECT_TRUE(w->Parts().jw.Waiting.empty());
    EXPECT_EQ(w->BackColor(), int(0x80000000));
    // Dropping the lines must leave the working file as it was, although a click that places would
    // have replaced it whole.
    EXPECT_TRUE(sameLines(work(), before));
    EXPECT_FALSE(redNear(23000, 15000)) << "the guide is taken off";

    // With no lines the companion writes no file, so the import ends in a message and nothing may
    // be left waiting.
    companion({});
    testsupport::dialogs().answer(vbui::vbOK);
    import();
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(want::kJwNoDataText));
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(
        QStringLiteral("JWcad取込み は、柱・壁・梁・領域属性の各伏図でも行えます。")))
        << "the window's own explanation follows";
    EXPECT_TRUE(w->Parts().jw.Waiting.empty());
    EXPECT_EQ(w->BackColor(), int(0x80000000));
    // A left click after the failed import must act as a click with no command, placing nothing.
    click(20000, 15000);
    EXPECT_TRUE(sameLines(work(), before));
}

// Placing imported lines over a LINE.d8e not read whole is a change like any other: asked once
// (いいえ the default); はい saves the placed lines at the end, いいえ leaves the file byte for byte.
TEST_F(KjsImportTest, PlacingOverAFileNotReadWholeAsksFirst)
{
    for (const int answer : {vbui::vbYes, vbui::vbNo}) {
        SCOPED_TRACE(answer);
        testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                    QStringList{QStringLiteral("2,10000,10000,0,30000,10000,0"), QStringLiteral("2,x")});
        const QString damaged = testsupport::readCp932File(jobFile(QStringLiteral("LINE.d8e")));
        companion({QStringLiteral("2,0,0,0,6000,0,0"), QStringLiteral("2,0,3000,0,6000,3000,0")});
        // Clears what the round before left, so that pending() at the end counts this round's
        // answers alone.
        testsupport::dialogs().reset();
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        import();
        move(20000, 15000);
        // The answer is queued just before the click, because the question comes with the placing
        // and not with the import.
        testsupport::dialogs().answer(answer);
        click(20000, 15000);
        // Both answers place the two lines in the working file; the answer decides only what the
        // save does to LINE.d8e.
        ASSERT_EQ(work().size(), 2);
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("「LINE.d8e」は全部は読めていません。")))
            << testsupport::dialogs().last().text.toStdString();
        EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2);
        qrt95::registerStepWindow(3, [] {});
        testsupport::dialogs().answer(vbui::vbOK);
        w->KJSend->click();
        if (answer == vbui::vbYes)
            EXPECT_TRUE(sameLines(job(), work())) << "the placed lines saved";
        else
            EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("LINE.d8e"))), damaged);
        // A leftover answer would mean that an expected box never came up.
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        w->Unload();
    }
}
