// Placing, naming, dimensioning and deleting columns in the column window, driven by mouse clicks
// on the canvas, the calculator keys, the keyboard panel and typed keys.
#include "clm_window_fixture.h"
#include "../plan_name_quote_case.h"
#include "support/box_seen_whole.h"

#include "plan/column/clm_commands.h"
#include "plan/column/clm_dims_draw.h"
#include "platform/ui/color.h"
#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/column_files.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include "support/want_texts.h"

using namespace clmwin;
using testsupport::dialogs;

namespace {

// The helpers string together the mouse and key steps of whole commands and check nothing
// themselves. place() and name() can be called repeatedly, and a refused entry leaves the window
// at whatever step it reached, for the test to examine.
class ClmCommandWindow : public ClmWindowTest {
protected:
    // Calculator keys, the comma included.
    void calc(const QString& text)
    {
        // The characters go one at a time so that a comma can be sent to its own key, number 10,
        // while keys() presses the rest.
        for (QChar ch : text) {
            if (ch == QLatin1Char(','))
                testsupport::click(&w->CalcCom(10), QPoint(3, 3));
            else
                keys(QString(ch));
        }
    }
    // The index is the key's place on the panel: in the tests below 1, 3 and 7 type those digits,
    // 12 is w, 32 is C, 37 is CAPS, 38 is BS and 39 is Return.
    void key(int index) { testsupport::click(&w->KeyCom(index), QPoint(3, 3)); }
    // Replaces the name entry by typing, then Return on the computer keyboard.
    void typeName(const QString& text)
    {
        // Selecting everything makes the typed name replace what is offered. Typed after an
        // unselected "C", the name C1 would read CC1.
        w->KeyDspText->selectAll();
        testsupport::typeText(w->KeyDspText, text + QLatin1Char('\r'));
    }
    // 置柱 at the crossing, the side at (sx, sy), then the entry and Enter.
    void place(double cx, double cy, double sx, double sy, const QString& entry)
    {
        // The command stays active after a column, so the menu is clicked only when another
        // command, or none, is running.
        if (w->Command_Name() != want::kCmdOkiCLM)
            w->MnuOkiCLM->click();
        // The click is 40 off in both directions, so each placement also depends on the snap: for
        // (10000, 10000) it falls on (10040, 9960).
        click(cx + 40, cy - 40);
        move(sx, sy);
        click(sx, sy);
        // The click on the side is what opens the calculator, so the size can be keyed in only
        // after it.
        calc(entry);
        enter();
    }
    // 柱名称, a click inside, the name typed.
    void name(double x, double y, const QString& text)
    {
        // As with placing, naming goes on from column to column, and the menu is needed only for
        // the first.
        if (w->Command_Name() != want::kCmdClmName)
            w->MnuCLMname->click();
        click(x, y);
        typeName(text);
    }
    // Coordinates are in millimetres, so this accepts anything closer than half a millimetre.
    static bool nearPt(float a, float b) { return std::fabs(a - b) < 0.5f; }
    // The tests use the result without a check, so call this only while a placing command is
    // running.
    plan::ClmPlaceCommand* placing() const { return w->Command_As<plan::ClmPlaceCommand>(); }
    using PlaceStep = plan::ClmPlaceCommand::Step;
};

// Corners of the outline (lower left and upper right) of a four-edged column record.
void boxOf(const qrt95::ColumnRec& c, float& x0, float& y0, float& x1, float& y1)
{
    // The limits start inside out, so the first edge sets all four. With no edges they stay that
    // way.
    x0 = y0 = 1e9f;
    x1 = y1 = -1e9f;
    // Reading only each edge's first point is enough for a closed outline, where every corner is
    // the start of one edge.
    for (const qrt95::LineArc& e : c.Edges) {
        x0 = std::min(x0, e.x1);
        y0 = std::min(y0, e.y1);
        x1 = std::max(x1, e.x1);
        y1 = std::max(y1, e.y1);
    }
}

// One column goes through its whole life here: placed as a free part, named, read back by the
// shared readers, shown under the next floor and loaded by a newly opened window. Each stage
// builds on the files the one before has written.
TEST_F(ClmCommandWindow, PlacedColumnNamedC1IsSavedAndOpensAgain)
{
    open();
    w->MnuOkiCLM->click();
    EXPECT_EQ(prompt(), QStringLiteral("柱の基準点を指示して下さい。"));
    click(12500, 12500);  // no grid point there
    EXPECT_EQ(placing()->step(), PlaceStep::PickCrossing);
    click(10040, 9960);   // snaps onto the crossing (10000, 10000)
    EXPECT_EQ(placing()->step(), PlaceStep::PickSide);
    EXPECT_FLOAT_EQ(placing()->crossing().x, 10000);
    EXPECT_EQ(prompt(), QStringLiteral("柱芯の位置を指示して下さい。"));
    EXPECT_FALSE(w->MnuCLMname->Enabled()) << "menus wait for the column";
    move(11500, 11500);
    EXPECT_TRUE(colourNear(10800, 11000, vbui::RGB(255, 0, 0))) << "the guide square of the upper right";
    click(11500, 11500);
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral(" W･H 寸法を入力(例→75,525×75,525[Ret] "));
    // Each size is split at the comma into the lengths before and after the crossing. The upper
    // right side was picked, so 75 goes left and 525 right, 75 down and 725 up. From (10000,
    // 10000) that gives 9925 to 10525 across and 9925 to 10725 up, a column of 600 × 800.
    calc(QStringLiteral("75,525*75,725"));
    enter();

    EXPECT_EQ(prompt(), QStringLiteral("柱の基準点を指示して下さい。"));
    EXPECT_EQ(w->Command_Name(), want::kCmdOkiCLM) << "the command waits for the next column";
    EXPECT_FALSE(colourNear(10800, 11000, vbui::RGB(255, 0, 0))) << "the guide is gone";
    // The point is on the right edge, x = 10525. A part without a name has the free part's colour;
    // the same point is checked again for the column's colour after naming.
    EXPECT_TRUE(colourNear(10525, 10300, plan::kClmFreePartColour));
    ASSERT_EQ(jobFloor(1).partSu(), 1) << "the floor was written";

    w->MnuCLMname->click();
    EXPECT_EQ(prompt(), QStringLiteral("名称入力する柱を指示"));
    click(10200, 10300);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("C"));
    // The lower edge is at 9925, so the dimension line lies at 9925 - 1000 = 8925.
    EXPECT_TRUE(colourNear(10400, 8925, plan::kClmDimColour)) << "dimensions 1000 mm below the column";
    // The entry already holds the offered "C"; BS clears it so that the whole name comes from the
    // panel's keys.
    key(38);  // BS
    key(32);  // C
    key(1);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("C1"));
    key(39);  // Return
    EXPECT_FALSE(w->KeyPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("名称入力する柱を指示して下さい"));
    EXPECT_FALSE(colourNear(10400, 8925, plan::kClmDimColour)) << "the dimensions are wiped";
    EXPECT_TRUE(colourNear(10525, 10300, plan::kClmColumnColour));

    // The shared readers of the later work steps.
    const qrt95::ClmFloorData saved = qrt95::PartTogoClum_Read(1);
    ASSERT_EQ(saved.partSu(), 1);
    ASSERT_EQ(saved.clmSu(), 1);
    EXPECT_EQ(saved.part(1).TogoFlag, 1) << "the part is a member";
    const qrt95::ColumnRec& col = saved.column(1);
    EXPECT_EQ(col.Name, QStringLiteral("C1"));
    EXPECT_EQ(col.Parts, std::vector<int16_t>{1});
    // Area and perimeter are kept in metres: 0.6 × 0.8 = 0.48 and 2 × (0.6 + 0.8) = 2.8.
    EXPECT_NEAR(col.Menseki, 0.48, 1e-6);
    EXPECT_NEAR(col.Syutyo, 2.8, 1e-6);
    float x0, y0, x1, y1;
    boxOf(col, x0, y0, x1, y1);
    EXPECT_TRUE(nearPt(x0, 9925) && nearPt(y0, 9925) && nearPt(x1, 10525) && nearPt(y1, 10725));
    // The centre is the middle of the outline: (9925 + 10525) / 2 = 10225 and (9925 + 10725) / 2 =
    // 10325.
    EXPECT_NEAR(col.X, 10225, 0.5);
    EXPECT_NEAR(col.Y, 10325, 0.5);
    const std::vector<qrt95::ColumnRec> outl = qrt95::TogoClum_Read(1);
    ASSERT_EQ(outl.size(), 1u);
    EXPECT_EQ(outl[0].Edges.size(), 4u);

    // Floor 2 has no columns of its own, so whatever shows at C1's place must come from floor 1,
    // drawn in the colour for the floor below.
    w->MnuToJyokai->click();
    EXPECT_EQ(w->GenKai, 2);
    EXPECT_EQ(w->Floor.clmSu(), 0);
    EXPECT_TRUE(colourNear(10525, 10300, plan::kClmLowerColour)) << "C1 shows as the floor below";

    // Closing the window discards its data in memory, so the name and colour found after opening
    // again come from the files. The new window also starts on floor 1, although floor 2 was
    // showing.
    w->Unload();
    open();
    EXPECT_EQ(w->GenKai, 1);
    ASSERT_EQ(w->Floor.clmSu(), 1);
    EXPECT_EQ(w->Floor.column(1).Name, QStringLiteral("C1"));
    EXPECT_TRUE(colourNear(10525, 10300, plan::kClmColumnColour));
}

// Makes a file of this machine unchangeable (not even renamed over) for the life of the object.
class FrozenFile {
public:
    explicit FrozenFile(const QString& localPath) : path_(QFile::encodeName(localPath)) { ok_ = set(true); }
    // The flag is cleared only if this object managed to set it. A file left immutable could not
    // be deleted when the job folder is cleared away.
    ~FrozenFile()
    {
        if (ok_)
            set(false);
    }
    bool ok() const { return ok_; }

private:
    bool set(bool on)
    {
        // Reading access is enough to change the flags, and it is the only kind that still works
        // once the file is immutable; opening for writing would fail and the flag could never be
        // cleared.
        const int fd = ::open(path_.constData(), O_RDONLY);
        if (fd < 0)
            return false;
        // The present flags are read first and one bit is changed, so the file's other attributes
        // survive. Setting the bit needs a special privilege and a file system that supports it;
        // if either call fails, the result is false.
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    QByteArray path_;
    bool ok_ = false;
};

TEST_F(ClmCommandWindow, AColumnFileThatCannotBeWrittenKeepsThePreviousOne)
{
    writeFloor(1, oneColumn());
    const QString togo = jobFile(QStringLiteral("TogoCLUM01.d8e"));
    // The content is kept from before the freeze, to compare with the file after two failed saves.
    const QString before = testsupport::readCp932File(togo);
    open();
    // Taking away write permission would not be enough: a file can still be replaced by renaming
    // another over it, and root ignores permissions altogether. The object must outlive both
    // saves, and it thaws the file at the end of the test.
    FrozenFile frozen(testsupport::localPath(togo));
    if (!frozen.ok())
        GTEST_SKIP() << "the file system cannot make a file unchangeable here";

    // Two answers are needed because placing saves once and naming saves again, and the column
    // file fails both times.
    dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    place(16000, 10000, 16000, 10000, QStringLiteral("600"));
    name(16000, 10000, QStringLiteral("C2"));
    EXPECT_EQ(dialogs().records().size(), 2u) << "told at each save";
    EXPECT_EQ(dialogs().last().title, QStringLiteral("柱データ保存エラー"));
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("TogoCLUM01.d8e")));
    EXPECT_EQ(testsupport::readCp932File(togo), before) << "the previous column file is whole";
    // The part file and the column file are written separately, so the failure of one does not
    // hold back the other.
    EXPECT_EQ(jobFloor(1).partSu(), 2) << "the part file was written";
    EXPECT_EQ(w->Floor.column(2).Name, QStringLiteral("C2")) << "the window keeps the name";
}

TEST_F(ClmCommandWindow, PlacementsFromTheSidePicked)
{
    open();
    // The point picked decides how a split size lies: the second number goes to the picked side,
    // the first to the other. Straight left of x = 10000, 75,525 gives 9475 to 10075. Where no
    // side is picked in a direction, the size is centred, so 600 becomes 300 each way. A single
    // size serves for both directions, 75,525 counting as 600 for the second.
    struct Case {
        const char* what;
        double cx, cy, sx, sy;
        const char* entry;
        float x0, y0, x1, y1;
    } cases[] = {
        {"on the crossing", 10000, 10000, 10050, 10050, "600*800", 9700, 9600, 10300, 10400},
        {"straight right", 16000, 10000, 17200, 10000, "75,525", 15925, 9700, 16525, 10300},
        {"straight left", 10000, 17000, 8800, 17000, "600*75,525", 9475, 16700, 10075, 17300},
        {"lower left", 16000, 17000, 15000, 16000, "75,525*75,725", 15475, 16275, 16075, 17075},
    };
    int k = 0;
    for (const Case& c : cases) {
        place(c.cx, c.cy, c.sx, c.sy, QString::fromUtf8(c.entry));
        ++k;
        // The floor is read from its file after every placement, and the new part is always the
        // last one.
        const plan::ClmFloorData f = jobFloor(1);
        ASSERT_EQ(f.partSu(), k) << c.what;
        const plan::ColumnPartRec& p = f.part(k);
        // Edge 0 starts at the lower left corner and edge 2, two corners further on, at the upper
        // right, so these two starts fix the whole rectangle.
        EXPECT_TRUE(nearPt(p.Edges[0].e.x1, c.x0) && nearPt(p.Edges[0].e.y1, c.y0)) << c.what;
        EXPECT_TRUE(nearPt(p.Edges[2].e.x1, c.x1) && nearPt(p.Edges[2].e.y1, c.y1)) << c.what;
    }

    // The same column again at the same crossing is refused; nothing is stored.
    dialogs().answer(vbui::vbOK);
    place(10000, 10000, 10050, 10050, QStringLiteral("600*800"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("柱作図エラー"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("前の柱と重なりました。柱作図を中止します。"));
    EXPECT_EQ(placing()->step(), PlaceStep::PickCrossing);
    // A refusal must also release the menus, which are locked while a column is being placed.
    EXPECT_TRUE(w->MnuCLMname->Enabled());

    // A height of 0: a side shorter than 1 mm.
    dialogs().answer(vbui::vbOK);
    // With nothing after the star the second size counts as 0.
    place(16000, 17000, 16050, 16950, QStringLiteral("900*"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("置き柱作図エラー"));

    // An entry of no known form leaves the size step waiting, the calculator closed.
    place(16000, 10000, 16000, 10000, QStringLiteral("6*600"));
    EXPECT_EQ(placing()->step(), PlaceStep::TypeSize);
    EXPECT_FALSE(w->CalcPicture->isVisible());
    // The four parts from the table are still all there is: none of the three entries since has
    // stored anything.
    EXPECT_EQ(jobFloor(1).partSu(), 4);
    // The right button has to work even here, with the size step waiting and no calculator open to
    // finish it.
    click(0, 0, 2);  // the right button ends the command
    EXPECT_EQ(prompt(), want::kIdlePrompt);
}

TEST_F(ClmCommandWindow, NamesThroughTheEntryAndTheirRefusals)
{
    // The two parts differ on purpose, 600 × 600 and 600 × 800, because one name may not serve two
    // shapes. The test gives C1 to the first and then tries it on the second.
    writeFloor(1, [] {
        plan::ClmFloorData d;
        d.parts.push_back(rect(9700, 9700, 10300, 10300));
        d.parts.push_back(rect(15700, 9700, 16300, 10500));
        return d;
    }());
    open();
    w->MnuCLMname->click();
    click(10000, 10000);
    ASSERT_TRUE(w->KeyPicture->isVisible());
    struct Case {
        const char* typed;
        const char* message;  // "" accepted
    } refused[] = {
        {"1C", "Ｃ、ＷＣの前に、階数やFなどは入力できません。(pはﾎﾟｰﾙ柱として認識します)"},
        {"FC1", "Ｃ、ＷＣの前に、階数やFなどは入力できません。(pはﾎﾟｰﾙ柱として認識します)"},
        {"C", "「C」「ｗC」のあと数字が続きます(→C1、ｗC2、C1H500など)"},
        {"C101", "半柱(増築柱)の高さは［Ｈ１２００］のように入力してください。"},
        {"CA", "「C」「ｗC」のあと数字が続きます(→C1、ｗC2、C1H500など)"},
        {"C1-200", "FLより下の半柱は柱名称[Ｃ1など]のあとに[Ｈ]\r続けて[－２００]のように入力してください。"},
        {"C1H", "半柱(増築柱)を認識する［Ｈ］が含まれています。\rまた、［Ｈ］は柱記号の１部としては使えません。"},
        {"C1HX", "半柱(増築柱)を認識する［Ｈ］が含まれています。\rまた、［Ｈ］は柱記号の１部としては使えません。"},
        {"X1", "柱名称には wC か C が先頭に付く必要があります。"},
    };
    for (const Case& c : refused) {
        // The answer has to be waiting before the name is typed, because Return brings up the
        // message while it is being handled.
        dialogs().answer(vbui::vbOK);
        typeName(QString::fromUtf8(c.typed));
        EXPECT_EQ(dialogs().last().title, QStringLiteral("柱名称エラー")) << c.typed;
        EXPECT_EQ(dialogs().last().text, QString::fromUtf8(c.message)) << c.typed;
        EXPECT_TRUE(w->KeyPicture->isVisible()) << c.typed << ": the entry opens again";
        EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("C")) << c.typed;
        EXPECT_TRUE(w->Floor.column(1).Name.isEmpty()) << c.typed;
    }
    // Names that pass, each replacing the one before; the entry shows them in upper case.
    for (const char* ok : {"C12", "C1H500", "C1H-200", "pC1", "C1"}) {
        typeName(QString::fromUtf8(ok));
        EXPECT_FALSE(w->KeyPicture->isVisible()) << ok;
        // The upper case is what gets stored, not just what is shown: pC1 is kept as PC1 in the
        // window and in the file.
        EXPECT_EQ(w->Floor.column(1).Name, QString::fromUtf8(ok).toUpper()) << ok;
        EXPECT_EQ(jobFloor(1).column(1).Name, QString::fromUtf8(ok).toUpper()) << ok;
        // Clicking the column again opens the entry for the next name. After the last round it
        // stays open, and the C1 typed below goes into it.
        click(10000, 10000);
        EXPECT_EQ(w->KeyDspText->Text(), QString::fromUtf8(ok).toUpper()) << "a named column offers its name";
    }
    // C1 on a column of another shape.
    typeName(QStringLiteral("C1"));
    dialogs().answer(vbui::vbOK);
    // The first column already holds C1 with its 600 × 600 outline, so the 600 × 800 column may
    // not take it. The entry stays open for C2.
    name(16000, 10000, QStringLiteral("C1"));
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("柱名称（C1）は他の柱に使用されています。別の名称を入力して下さい。"));
    typeName(QStringLiteral("C2"));
    EXPECT_EQ(jobFloor(1).column(2).Name, QStringLiteral("C2"));

    // The lower-case keys make every name lack its "C".
    click(16000, 10000);
    key(37);  // CAPS
    dialogs().answer(vbui::vbOK);
    typeName(QStringLiteral("C3"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("柱名称には wC か C が先頭に付く必要があります。"));
}

TEST_F(ClmCommandWindow, ANameTakesNoQuote)
{
    writeFloor(1, [] {
        plan::ClmFloorData d;
        d.parts.push_back(rect(9700, 9700, 10300, 10300));
        return d;
    }());
    open();
    w->activateWindow();
    w->MnuCLMname->click();
    click(10000, 10000);
    // The helper reads the current name through the lambda. A floor without columns gives an empty
    // string there, because column 1 would not exist to be read.
    plantest::PlanName_QuoteRefused(*w, QStringLiteral("ダッシュは柱名称に使えない"),
                                    [&] { return w->Floor.clmSu() ? w->Floor.column(1).Name : QString(); });
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("柱名称に¨や´は使えません")));
    // No new click is needed: the entry is still open after the refused quote.
    typeName(QStringLiteral("C1"));
    EXPECT_EQ(w->Floor.column(1).Name, QStringLiteral("C1")) << "the name mended is taken";
}

// The quote's message as the user sees it, at the screen's own size: whole on the screen, every
// line of it in the box; OK pressed with the pointer leaves the entry as it was.
TEST_F(ClmCommandWindow, TheQuoteMessageReadsWholeOnTheXScreen)
{
    // The check needs a real display and real pointer input, so it is skipped where these are
    // missing.
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    writeFloor(1, [] {
        plan::ClmFloorData d;
        d.parts.push_back(rect(9700, 9700, 10300, 10300));
        return d;
    }());
    open();
    w->activateWindow();
    w->MnuCLMname->click();
    click(10000, 10000);
    // The entry is remembered before the quote is typed, to show afterwards that the key left
    // nothing behind.
    const QString box = w->KeyDspText->Text();
    const QString shot = qEnvironmentVariable("FRAMEQS_SHOTS");
    testsupport::BoxSeenWhole seen(shot.isEmpty() ? QString() : shot + QStringLiteral("/plan-name-quote"));
    // The observer replaces the usual dialog service for this one keystroke only. It is a local
    // object, so the former service has to be back before the function ends, or the service
    // pointer would be left dangling.
    vbui::DialogService* before = vbui::setDialogService(&seen);
    testsupport::typeText(w->KeyDspText, QStringLiteral("\""));
    vbui::setDialogService(before);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_TRUE(seen.text.startsWith(QStringLiteral("柱名称に¨や´は使えません"))) << seen.text.toStdString();
    EXPECT_EQ(w->KeyDspText->Text(), box);
}

TEST_F(ClmCommandWindow, AnOfferedNameIsReplacedByTypingAndEditedByBackspace)
{
    writeFloor(1, [] {
        plan::ClmFloorData d;
        d.parts.push_back(rect(9700, 9700, 10300, 10300));
        d.parts.push_back(rect(15700, 9700, 16300, 10300));
        return d;
    }());
    open();
    w->activateWindow();
    w->MnuCLMname->click();
    click(10000, 10000);
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("C"));
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("C")) << "the prefix alone is offered too";
    // The text is typed straight into the entry, not through typeName(), which selects everything
    // itself. Only the window's own selection can make the typing replace the offer here.
    testsupport::typeText(w->KeyDspText, QStringLiteral("C1\r"));
    ASSERT_EQ(w->Floor.column(1).Name, QStringLiteral("C1")) << "typing replaces the offered prefix";
    // The whole name typed over the prefix replaces it (not "CC3"), at the first offer and at
    // the prefix offered again after a refused name.
    click(16000, 10000);
    ASSERT_FALSE(w->KeyDspText->Text().isEmpty());
    ASSERT_EQ(w->KeyDspText->selectedText(), w->KeyDspText->Text()) << "the whole offer stands selected";
    testsupport::typeText(w->KeyDspText, QStringLiteral("C3\r"));
    EXPECT_EQ(w->Floor.column(2).Name, QStringLiteral("C3"));
    click(16000, 10000);
    dialogs().answer(vbui::vbOK);
    // The refusal has to set the selection anew: had the prefix come back unselected, the C4 typed
    // next would read CC4.
    typeName(QStringLiteral("X1"));
    ASSERT_EQ(w->KeyDspText->selectedText(), QStringLiteral("C")) << "a refused name offers the prefix again";
    testsupport::typeText(w->KeyDspText, QStringLiteral("C4\r"));
    EXPECT_EQ(w->Floor.column(2).Name, QStringLiteral("C4"));

    // The named column offers its name, selected: typing replaces it, a click on the plan between.
    click(10000, 10000);
    ASSERT_EQ(w->KeyDspText->Text(), QStringLiteral("C1"));
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("C1"));
    // The click falls on an empty spot and may draw the keyboard focus to the canvas. If the
    // selection were lost on the way, the next typing would append to C1.
    testsupport::clickWithFocus(w->Picture1, testsupport::pixelOf(*w->Picture1, 20000, 20000));
    EXPECT_EQ(w->KeyDspText->selectedText(), QStringLiteral("C1")) << "still offered after the click";
    testsupport::typeText(w->KeyDspText, QStringLiteral("c1\r"));
    EXPECT_EQ(w->Floor.column(1).Name, QStringLiteral("C1")) << "not C1C1";
    EXPECT_EQ(jobFloor(1).column(1).Name, QStringLiteral("C1"));

    // Backspace takes the offer's last character; the panel's digit keys start from the prefix.
    click(10000, 10000);
    // An ordinary line edit would delete the whole selection on Backspace. Here C1 loses only its
    // 1, and the 5 typed next is added to the remaining C.
    testsupport::pressKey(w->KeyDspText, 8);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("C"));
    testsupport::typeText(w->KeyDspText, QStringLiteral("5\r"));
    EXPECT_EQ(w->Floor.column(1).Name, QStringLiteral("C5"));
    click(10000, 10000);
    // A digit key on the panel keeps the prefix and replaces the rest: with C5 on offer, 7 gives
    // C7, neither C57 nor a bare 7.
    key(7);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("C7"));
    key(39);
    EXPECT_EQ(jobFloor(1).column(1).Name, QStringLiteral("C7"));
}

TEST_F(ClmCommandWindow, WallColumnsAndTheirChecks)
{
    writeFloor(1, [] {
        plan::ClmFloorData d;
        // An L of two rectangles, a slender 300 × 1200 rectangle and an L drawn as one part.
        d.parts.push_back(rect(9900, 9900, 10200, 11100));
        d.parts.push_back(rect(9900, 9900, 11100, 10200));
        d.parts.push_back(rect(15850, 9400, 16150, 10600));
        plan::ColumnPartRec l;
        const float xs[6] = {15700, 16900, 16900, 16000, 16000, 15700};
        const float ys[6] = {16700, 16700, 17000, 17000, 17900, 17900};
        // The corners run once round the L, and the remainder by 6 joins the last corner to the
        // first, which closes the outline.
        for (int k = 0; k < 6; ++k)
            l.Edges.push_back(plan::ClmEdge{2, qrt95::LineArc{xs[k], ys[k], 0, xs[(k + 1) % 6], ys[(k + 1) % 6]}});
        d.parts.push_back(l);
        return d;
    }());
    open();
    w->MnuCLMname->click();
    // The point lies above y = 10200, inside the upright rectangle only. The other rectangle joins
    // the column because the two overlap at the corner.
    click(10050, 10800);
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("WC")) << "two members: a wall column";
    key(3);
    key(39);
    ASSERT_EQ(jobFloor(1).clmSu(), 1);
    // The entry shows WC in capitals, but a wall column's name is stored with a small w.
    EXPECT_EQ(jobFloor(1).column(1).Name, QStringLiteral("wC3"));
    EXPECT_EQ(jobFloor(1).column(1).Parts.size(), 2u);

    // The slender rectangle: asked whether it is a wall column; Cancel offers "wC".
    click(16000, 10000);
    // At 300 × 1200 the part is four times as long as it is wide, and that raises the question for
    // a name without the w. Cancel gives the name up and offers the wall prefix; the same name
    // typed again with OK is kept.
    dialogs().answer(vbui::vbCancel);
    typeName(QStringLiteral("C5"));
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("この柱は「壁柱」ではありませんか？")));
    EXPECT_TRUE(w->KeyPicture->isVisible());
    EXPECT_EQ(w->KeyDspText->Text(), QStringLiteral("WC"));
    dialogs().answer(vbui::vbOK);
    typeName(QStringLiteral("C5"));
    EXPECT_EQ(w->Floor.column(2).Name, QStringLiteral("C5")) << "OK keeps the name";

    // One six-edged part cannot be a wall column: refused and deleted.
    click(15850, 17500);
    // The click alone has made a third column, still without a name. Without this count the drop
    // to 2 below would prove nothing.
    ASSERT_EQ(w->Floor.clmSu(), 3);
    dialogs().answer(vbui::vbOK);
    // The check runs as soon as w is pressed, without waiting for Return.
    key(12);  // w
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("この柱は「壁柱」とは認識できません。")));
    EXPECT_EQ(w->Floor.clmSu(), 2);
    EXPECT_EQ(w->Floor.partSu(), 3);
    EXPECT_EQ(w->Command_Name(), QString()) << "the command is cancelled";
    // The deletion reaches the file too, though it came from a cancelled command and not from the
    // delete menu.
    EXPECT_EQ(jobFloor(1).partSu(), 3);
}

TEST_F(ClmCommandWindow, RoundColumnAndDimensions)
{
    plan::ClmFloorData d;
    d.parts.push_back(rect(9700, 9700, 10300, 10300));
    d.parts.push_back(rect(15700, 9700, 16300, 10500));
    writeFloor(1, d);
    // The part file's text is kept to show later that turning a column round does not write it at
    // once.
    const QString before = testsupport::readCp932File(jobFile(QStringLiteral("PartCLUM01.d8e")));
    open();

    EXPECT_TRUE(colourNear(10300, 10285, plan::kClmFreePartColour));
    w->MnuToEnCLM->click();
    EXPECT_EQ(prompt(), QStringLiteral("円柱に変更する柱を指示"));
    // Only a click on an edge picks a column for this command; one in the middle of it must change
    // nothing.
    click(10000, 10000);  // inside, away from the edges
    EXPECT_EQ(w->Floor.part(1).EnFlag, 0);
    click(10300, 10000);  // on the right edge
    EXPECT_EQ(w->Floor.part(1).EnFlag, 1);
    // The circle fits inside the square, with its centre at (10000, 10000) and a radius of 300.
    // Its top point also lies on the square's upper side, so this check cannot tell the two apart;
    // the pixels examined next do that.
    EXPECT_TRUE(colourNear(10000, 10300, plan::kClmFreePartColour)) << "the circle touches the square";
    // One pixel around a point of the square's side near its corner, away from the circle.
    const double px = std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            EXPECT_NE(w->Picture1->Point(10300 + dx * px, 10285 + dy * px), plan::kClmFreePartColour)
                << "the square is gone";
    EXPECT_EQ(testsupport::readCp932File(jobFile(QStringLiteral("PartCLUM01.d8e"))), before)
        << "the change is saved with the next save";
    EXPECT_EQ(prompt(), QStringLiteral("円柱に変更する柱を指示"));

    w->CLMsunpo->click();
    click(16000, 10100);
    EXPECT_EQ(w->Command_As<plan::ClmDimsCommand>()->measured().part, 2);
    // The right side is at x = 16300, and 1000 further out gives 17300.
    EXPECT_TRUE(colourNear(17300, 9800, plan::kClmDimColour)) << "the right side measured 1000 mm outside";

    // Naming saves the floor, and the round flag set earlier goes into the file along with the
    // name.
    name(10000, 10000, QStringLiteral("C1"));
    const plan::ClmFloorData f = jobFloor(1);
    ASSERT_EQ(f.clmSu(), 1);
    EXPECT_EQ(f.column(1).EnFlag, 1);
    EXPECT_EQ(f.column(1).Edges.size(), 4u);
    // Both values are those of the circle, to two decimals: π × 0.3² is about 0.283 and π × 0.6
    // about 1.885. The record still keeps the four edges of the square and tells a round column by
    // EnFlag.
    EXPECT_FLOAT_EQ(f.column(1).Menseki, 0.28f);
    EXPECT_FLOAT_EQ(f.column(1).Syutyo, 1.88f);
    EXPECT_EQ(f.part(1).EnFlag, 1);
}

TEST_F(ClmCommandWindow, DeletingByClickAndByBox)
{
    plan::ClmFloorData d;
    // The first part belongs to the column C1 and the other three are free, so the two deletions
    // cover both kinds.
    d.parts.push_back(rect(9700, 9700, 10300, 10300, 1));
    d.columns.push_back(column(QStringLiteral("C1"), 1, 9700, 9700, 10300, 10300));
    d.parts.push_back(rect(15700, 9700, 16300, 10300));
    d.parts.push_back(rect(9700, 16700, 10300, 17300));
    d.parts.push_back(rect(15700, 16700, 16300, 17300));
    writeFloor(1, d);
    open();

    w->MnuCLMkill01->click();
    EXPECT_EQ(prompt(), QStringLiteral("削除する柱を指示して下さい。"));
    click(10000, 10000);
    EXPECT_EQ(w->Floor.clmSu(), 0);
    // Four parts become three: deleting a column takes its part along and does not leave it behind
    // as a free one.
    EXPECT_EQ(jobFloor(1).partSu(), 3) << "the column went with its member";
    EXPECT_FALSE(colourNear(9700, 10000, plan::kClmColumnColour));
    EXPECT_EQ(prompt(), QStringLiteral("削除する柱を指示して下さい。"));

    w->MnuCLMkill02->click();
    EXPECT_EQ(prompt(), QStringLiteral("矩囲領域の第1点を指示。"));
    // The corners come in falling order, so the command has to sort them. The box covers x from
    // 12000 to 17000 and y from 9000 to 18000, which holds both parts around x = 16000.
    click(17000, 18000);  // from the upper right …
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第２点を指示して下さい。"));
    move(12000, 9000);
    click(12000, 9000);   // … to the lower left; the part at the upper left lies outside
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第１点を指示して下さい。"));
    // The command stays active and waits for a new first corner, so several boxes can follow one
    // another.
    EXPECT_EQ(w->Command_As<plan::ClmDeleteBoxCommand>()->step(), plan::ClmDeleteBoxCommand::Step::PickFirstCorner);
    const plan::ClmFloorData f = jobFloor(1);
    ASSERT_EQ(f.partSu(), 1);
    // A left edge at 9700 identifies the part at the upper left, the only one outside the box.
    EXPECT_FLOAT_EQ(f.part(1).Edges[0].e.x1, 9700);
    EXPECT_FALSE(colourNear(16300, 17000, plan::kClmFreePartColour));
    EXPECT_FALSE(colourNear(14000, 13000, vbui::RGB(255, 0, 0))) << "no box is left on the canvas";

    // The undo button brings the floor before the last deletion back.
    wari(5);
    // Undo goes back one deletion, not to the start: the two parts taken by the box return, giving
    // 3, while C1 and its part stay deleted.
    EXPECT_EQ(w->Floor.partSu(), 3);
}

} // namespace
