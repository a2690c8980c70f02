// The column list's cell entry in the window: cards clicked, values typed on the calculator and
// the keyboard, the checks' messages, the list file written when the floor is left.
#include "column/clm_window_fixture.h"
#include "support/entry_keys_walk.h"

#include "lists/column/clm_list_entry_window.h"
#include "lists/column/clm_list_file.h"
#include "lists/column/clm_list_gather.h"
#include "lists/column/clm_outline.h"
#include "shared/ui/forms/form_state.h"
#include "platform/core/vb_runtime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>
#include "shared/model/jobfiles/column_list_file.h"

using namespace lists;
using namespace clmlisttest;

namespace {

class ClmEntryWindowTest : public ClmWindowTest {
protected:
    int edgeColour(int mark) const
    {
        const qrt95::LineArc& e = w->M.mark(mark).Card.at(0);
        return w->Picture1->Point((e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2);
    }
    void clickCard(int mark)
    {
        testsupport::clickAt(*w->Picture1, w->M.mark(mark).FigX, w->M.mark(mark).FigY);
    }
    // Typed into the calculator's entry box, "\r" the keyboard's Enter.
    void type(const QString& text) { testsupport::typeText(w->CalcDspCombo, text); }
    void panelKeys(std::initializer_list<int> keys)
    {
        for (int k : keys)
            testsupport::click(&w->CalcCom(k), QPoint(3, 3));
    }
    QString item() const { return w->M.st.ItemName; }
    ClmListMark& mark(int k) { return w->M.mark(k); }
    // A floor's list file as the shared reader reads it back.
    static std::vector<qrt95::ClmListRec> readList(int floor) { return qrt95::ClmList_Read(floor); }
};

} // namespace

TEST_F(ClmEntryWindowTest, ColumnEnteredThroughTheCalculatorIsSavedAndReopened)
{
    ordinaryFloor(1, 2);
    ordinaryFloor(2, 1);
    open();
    ASSERT_EQ(w->M.st.CurKai, 1);
    ASSERT_EQ(w->M.ClmSu(), 2);
    EXPECT_EQ(edgeColour(1), kCardDarkBlue);

    // a click on C1's card opens its sheet at the main-bar count
    clickCard(1);
    ASSERT_TRUE(w->Picture2->isVisible());
    EXPECT_EQ(w->M.st.CurMark, 1);
    EXPECT_EQ(item(), "主筋本数");
    EXPECT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), " 主筋本数を入力して下さい");

    // panel keys build the entry; the keyboard's Enter stores it and opens the next empty cell
    panelKeys({1, 2});
    EXPECT_EQ(w->CalcDspCombo->Text(), "12");
    type("\r");
    EXPECT_EQ(mark(1).SKhon, "12");
    EXPECT_EQ(item(), "主筋径");
    type("25\r");
    EXPECT_EQ(item(), "柱脚筋本数");
    type("0\r");   // no foot bars
    EXPECT_EQ(mark(1).KYkei, "なし");
    EXPECT_EQ(item(), "柱頭筋本数");
    type("4\r22\r0\r");
    EXPECT_EQ(mark(1).CThon, "4");
    EXPECT_EQ(mark(1).CTkei, "22");
    EXPECT_EQ(mark(1).HKkei, "なし");
    // the hoops: the plain hoop type comes with the order, the joints follow the main hoop
    EXPECT_EQ(item(), "柱フープ筋径");
    EXPECT_EQ(mark(1).HPtyp, "通常");
    type("13\r");
    EXPECT_EQ(mark(1).TopHPkei, "13");
    EXPECT_EQ(mark(1).BotHPkei, "13");
    EXPECT_EQ(item(), "柱フープ筋間隔");
    type("100\r");
    EXPECT_EQ(mark(1).TopHPkan, "150");   // joint factor 1.5
    EXPECT_EQ(mark(1).BotHPkan, "150");
    EXPECT_EQ(item(), "ダイヤフープ筋径");
    type("10\r200\r");
    EXPECT_EQ(mark(1).DHPtyp, "*");
    EXPECT_TRUE(item().isEmpty());
    EXPECT_FALSE(w->CalcPicture->isVisible());
    EXPECT_EQ(w->M.comp.get(1, 1), 2);
    EXPECT_EQ(prompt(), " 入力する項目をクリックして下さい ");

    // a joint hoop of its own: its cell clicked, the spacing typed
    ASSERT_TRUE(w->LblCvTopHPkan->isVisible());
    testsupport::click(w->LblCvTopHPkan, QPoint(3, 3));
    EXPECT_EQ(item(), "柱頭仕口HOOP間隔");
    EXPECT_EQ(w->CalcDspCombo->Text(), "150");   // the last value offered
    type("200\r");
    EXPECT_EQ(mark(1).TopHPkan, "200");
    EXPECT_EQ(w->LblCvTopHPkan->Caption(), "@200");
    EXPECT_TRUE(item().isEmpty());

    // closed: the card turns olive
    testsupport::click(w->ComListClose, QPoint(3, 3));
    EXPECT_FALSE(w->Picture2->isVisible());
    EXPECT_EQ(edgeColour(1), kCardOlive);
    EXPECT_EQ(edgeColour(2), kCardDarkBlue);

    // leaving the floor writes its list, which the shared reader reads back
    w->mnuToJyokai->click();
    ASSERT_EQ(w->M.st.CurKai, 2);
    const std::vector<qrt95::ClmListRec> a = readList(1);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].ClmName, "C1");
    const char* items[] = {"12", "25", "0", "なし", "4", "22", "0", "なし", "13T13B13", "100T200B150",
                           "通常", "10", "200", "*", "2", "2"};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(a[0].item(i + 5), QString::fromUtf8(items[i])) << "item " << i + 5;
    EXPECT_EQ(a[1].ClmName, "C2");
    EXPECT_TRUE(a[1].item(5).isEmpty());

    // back on floor 1 the saved entries are there and the card is complete
    w->mnuToKakai->click();
    ASSERT_EQ(w->M.st.CurKai, 1);
    EXPECT_EQ(mark(1).SKhon, "12");
    EXPECT_EQ(mark(1).TopHPkan, "200");
    EXPECT_EQ(w->M.comp.get(1, 1), 2);
    EXPECT_EQ(edgeColour(1), kCardOlive);
}

// The Enter that follows the last value closes the sheet through its focused 閉じる; the help
// button goes with the sheet, and a further Enter asks for no help.
TEST_F(ClmEntryWindowTest, EntersAfterTheSheetClosesOpenNoHelp)
{
    ordinaryFloor(1, 1);
    open();
    clickCard(1);
    type("12\r25\r0\r4\r22\r0\r13\r100\r10\r200\r");
    ASSERT_EQ(w->M.comp.get(1, 1), 2);
    ASSERT_TRUE(w->ComListClose->hasFocus());
    ASSERT_TRUE(w->ComHelpBotn->isVisible());
    const size_t asked = testsupport::dialogs().records().size();
    auto enter = [] {
        ASSERT_TRUE(QApplication::focusWidget());
        testsupport::pressKey(QApplication::focusWidget(), 13);
    };
    enter();
    EXPECT_FALSE(w->Picture2->isVisible());
    EXPECT_FALSE(w->ComHelpBotn->isVisible());
    EXPECT_TRUE(w->Picture1->hasFocus()) << "the keys go back to the cards";
    enter();
    enter();
    EXPECT_EQ(testsupport::dialogs().records().size(), asked);
    EXPECT_FALSE(w->Picture2->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral(" リスト入力する柱の中央付近をクリックして下さい "));
}

TEST_F(ClmEntryWindowTest, RefusedValuesAndTheBarWarnings)
{
    ordinaryFloor(1, 1);
    open();
    clickCard(1);
    // a refused count leaves the cell open with an empty entry
    type("257\r");
    EXPECT_EQ(item(), "主筋本数");
    EXPECT_TRUE(mark(1).SKhon.isEmpty());
    EXPECT_TRUE(w->CalcDspCombo->Text().isEmpty());
    type("12\r25\r");

    // foot bars as many as the main bars: the question; No empties the count
    testsupport::dialogs().answer(vbui::vbNo);
    type("12\r");
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト入力警告");
    EXPECT_TRUE(testsupport::dialogs().last().text.endsWith("このまま続けますか？"));
    EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbYesNo | vbui::vbCritical);
    EXPECT_TRUE(mark(1).KYhon.isEmpty());
    EXPECT_EQ(item(), "柱脚筋本数");
    // Yes keeps it
    testsupport::dialogs().answer(vbui::vbYes);
    type("12\r");
    EXPECT_EQ(mark(1).KYhon, "12");
    type("25\r");

    // head bars as many as the main bars: refused with the warning
    testsupport::dialogs().answer(vbui::vbOK);
    type("12\r");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("柱頭筋が主筋本数より多くなっています。"));
    EXPECT_TRUE(mark(1).CThon.isEmpty());
    EXPECT_EQ(mark(1).SKhon, "12");
    EXPECT_EQ(item(), "柱頭筋本数");
    EXPECT_TRUE(w->CalcPicture->isVisible());
}

TEST_F(ClmEntryWindowTest, FullWidthDigitsTypedWithTheInputMethodAreEntered)
{
    ordinaryFloor(1, 1);
    open();
    clickCard(1);
    ASSERT_EQ(item(), "主筋本数");
    type(QStringLiteral("１２"));
    EXPECT_EQ(w->CalcDspCombo->Text(), "12") << "read as the narrow digits";
    type("\r");
    EXPECT_EQ(mark(1).SKhon, "12");
    EXPECT_EQ(item(), "主筋径");
    // a character the entry would not take is not shown either
    type(QStringLiteral("２ｘ５\r"));
    EXPECT_EQ(mark(1).SKkei, "25");
}

TEST_F(ClmEntryWindowTest, CountsTakenInPairsFromThePicker)
{
    ordinaryFloor(1, 1);
    open();
    clickCard(1);
    type("12\r25\r0\r0\r0\r");
    ASSERT_EQ(item(), "柱フープ筋径");
    // the panel's Enter finishes the entry and opens nothing further
    panelKeys({1, 3, 16});
    EXPECT_TRUE(item().isEmpty());
    EXPECT_FALSE(w->CalcPicture->isVisible());

    // the hoop-type picker: vertical and horizontal counts one after the other
    ASSERT_TRUE(w->LblCvHPtyp->isVisible());
    testsupport::click(w->LblCvHPtyp, QPoint(3, 3));
    ASSERT_TRUE(w->Picture3->isVisible());
    EXPECT_TRUE(w->ComSelctHoopType->isVisible());   // the mark has a type already
    testsupport::click(w->LblCvVHsjhoop, QPoint(3, 3));
    EXPECT_EQ(mark(1).HPtyp, "縦横指定");
    EXPECT_EQ(item(), "縦フープ本数");
    EXPECT_TRUE(w->LblVhoopHon->isVisible());
    type("3\r");
    EXPECT_EQ(item(), "横フープ本数");
    EXPECT_FALSE(w->LblVhoopHon->isVisible());
    EXPECT_TRUE(w->LblHhoopHon->isVisible());
    EXPECT_EQ(prompt(), " 横方向のフープ筋本数を入力して下さい ");
    type("4\r");
    EXPECT_EQ(mark(1).VhoopHon, "3");
    EXPECT_EQ(mark(1).HhoopHon, "4");
    EXPECT_FALSE(w->LblHhoopHon->isVisible());
    // the keyboard's Enter goes on to the next empty cell of the order
    EXPECT_EQ(item(), "柱フープ筋間隔");
    type("100\r");
    EXPECT_EQ(item(), "ダイヤフープ筋径");
    panelKeys({16});   // an empty entry leaves the diameter empty and ends the entry
    ASSERT_FALSE(w->CalcPicture->isVisible());

    // diamond counts write the diamond type
    testsupport::click(w->LblCvDHPtyp, QPoint(3, 3));
    testsupport::click(w->LbldiaVHsj, QPoint(3, 3));
    EXPECT_EQ(item(), "縦ダイヤ本数");
    type("2\r3\r");
    EXPECT_EQ(mark(1).DHPtyp, "2diaVH3");
}

namespace {

// A wall column of two legs, 2000 × 200 and 200 × 1000, on floor 1, saved once with two empty
// corner groups so that its sheet asks for their bars first.
class WallEntryWindowTest : public ClmEntryWindowTest {
protected:
    QString wallName;

    void SetUp() override
    {
        ClmEntryWindowTest::SetUp();
        const auto legA = rect(5000, 0, 2000, 200);
        const auto legB = rect(4100, 600, 200, 1000);
        writeColumnFiles(1, {legA, legB},
                         {{"W1", 0, 5000, 0, {1, 2},
                           polygon({{4000, -100}, {6000, -100}, {6000, 100}, {4200, 100}, {4200, 1100}, {4000, 1100}})}});
        writeColumnFiles(2, {}, {{"C1", 0, 0, 0, {}, rect(0, 0, 600, 600)}});
        wallName = QStringLiteral("W1+") + ClmWall_PositionCode(5000, 0);
        ClmListModel saved;
        saved.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
        ClmListMark k;
        k.ClmName = wallName;
        k.WcSK.resize(2);
        k.sk(1).WcSKx = 4100;
        k.sk(1).WcSKy = 0;
        k.sk(2).WcSKx = 5900;
        k.sk(2).WcSKy = 0;
        k.WcHP.resize(2);
        saved.marks.marks.push_back(k);
        ASSERT_TRUE(ClmList_Write(saved, 1).ok());
    }
    // The remaining corner groups' counts, then diameters, as the entry order opens them.
    void restOfCornerBars(const QString& count, const QString& dia)
    {
        for (int n = 0; n < 40 && item() == "壁柱主筋本数"; ++n)
            type(count + "\r");
        for (int n = 0; n < 40 && !dia.isEmpty() && item() == "壁柱主筋径"; ++n)
            type(dia + "\r");
    }
    // A click on the sheet inside hoop segment s's part, a little off its centre towards its
    // first edge.
    void clickPart(int s)
    {
        const std::vector<qrt95::LineArc>& part = w->M.mark(1).CardPart.at(size_t(s - 1));
        double x = 0, y = 0;
        for (const qrt95::LineArc& e : part) {
            x += e.x1 / part.size();
            y += e.y1 / part.size();
        }
        const qrt95::LineArc& e0 = part.at(0);
        const double mx = (e0.x1 + e0.x2) / 2, my = (e0.y1 + e0.y2) / 2;
        testsupport::clickAt(*w->Picture2, x + (mx - x) * 0.3, y + (my - y) * 0.3);
    }
    // A click on the sheet at a fraction of its width and height from its upper left corner.
    void clickSheet(double fx, double fy)
    {
        const vbui::PictureBox& p = *w->Picture2;
        testsupport::clickAt(*w->Picture2, p.ScaleLeft() + fx * p.ScaleWidth(), p.ScaleTop() + fy * p.ScaleHeight());
    }
};

} // namespace

TEST_F(WallEntryWindowTest, CornerBarsHoopShapesAndSegmentsMakeTheWallColumnComplete)
{
    open();
    ASSERT_EQ(w->M.ClmSu(), 1);
    ASSERT_EQ(mark(1).ClmName, wallName);
    ASSERT_GE(mark(1).WcSKsu(), 2);
    clickCard(1);
    ASSERT_TRUE(w->Picture2->isVisible());
    EXPECT_EQ(prompt(), "このｺｰﾅｰ主筋本数を入力(混合配筋の場合→ 2＋2[Ret])");
    EXPECT_EQ(item(), "壁柱主筋本数");
    EXPECT_EQ(w->M.st.CurSub, 1);

    // corner groups: the counts, then the diameters; 16 is too many bars
    type("16\r");
    EXPECT_TRUE(mark(1).sk(1).WcSKhon.isEmpty());
    EXPECT_EQ(item(), "壁柱主筋本数");
    type("4\r2+2\r");
    EXPECT_EQ(mark(1).sk(1).WcSKhon, "4");
    EXPECT_EQ(mark(1).sk(2).WcSKhon, "2+2");
    EXPECT_EQ(w->LblWcSKhon(2).Caption(), "2+2-");
    restOfCornerBars("4", "");
    EXPECT_EQ(item(), "壁柱主筋径");
    EXPECT_EQ(w->M.st.CurSub, 1);
    type("16\r");
    EXPECT_EQ(w->M.st.CurSub, 2);
    type("16+13\r");
    EXPECT_EQ(mark(1).sk(2).WcSKkei, "16+13");
    restOfCornerBars("4", "16");

    // every group set: the hoop shapes are asked for; a click inside segment 1 picks it and
    // its labels wait for their place
    EXPECT_EQ(item(), "フープ筋形状指定");
    EXPECT_EQ(prompt(), " フープ筋形状指定をします。フープ筋を指示して下さい");
    clickPart(1);
    EXPECT_EQ(item(), "壁柱フープ副筋表示位置");
    EXPECT_EQ(w->M.st.HpSel, 1);
    EXPECT_EQ(prompt(), " フープ筋・副筋のラベル表示位置を指示して下さい");
    clickSheet(0.75, 0.75);
    EXPECT_EQ(item(), "フープ筋形状指定");
    EXPECT_EQ(prompt(), "このフープ筋の形状を指示して下さい");
    ASSERT_TRUE(w->Picture3->isVisible());
    ASSERT_TRUE(w->LblWcHpKJ2->isVisible());
    // while the picker is up the sheet takes no click
    clickSheet(0.25, 0.25);
    EXPECT_EQ(item(), "フープ筋形状指定");
    testsupport::click(w->LblWcHpKJ2, QPoint(3, 3));
    EXPECT_EQ(mark(1).hp(1).WcHPkj, "普通ﾌｰﾌﾟ");
    EXPECT_NE(mark(1).hp(1).WcHPlx, 0);
    EXPECT_TRUE(w->LblWcHPkj(1).isVisible());
    EXPECT_EQ(w->LblWcHPkj(1).Caption(), "普通ﾌｰﾌﾟ");

    // segment 2 is still to be shaped
    EXPECT_EQ(item(), "フープ筋形状指定");
    EXPECT_EQ(prompt(), " フープ筋形状指定が残っています。フープ筋を指示して下さい");
    clickPart(2);
    EXPECT_EQ(w->M.st.HpSel, 2);
    clickSheet(0.2, 0.3);
    testsupport::click(w->LblWcHpKJ1, QPoint(3, 3));
    EXPECT_EQ(mark(1).hp(2).WcHPkj, "単線ﾌｰﾌﾟ");

    // all shapes given: the hoop diameter of segment 1 opens
    EXPECT_EQ(item(), "壁柱ﾌｰﾌﾟ筋径");
    EXPECT_EQ(w->M.st.CurSub, 1);
    type("13\r30\r");
    EXPECT_EQ(item(), "壁柱ﾌｰﾌﾟ筋間隔");   // 30 is too close: the spacing stays open
    EXPECT_TRUE(mark(1).hp(1).WcHPkan.isEmpty());
    type("200\r0\r");
    EXPECT_EQ(mark(1).hp(1).WcHPkan, "200");
    EXPECT_EQ(mark(1).hp(1).WcHKkei, "0");
    EXPECT_EQ(w->LblWcHKhon(1).Caption(), "副筋");
    EXPECT_EQ(w->LblWcHKkei(1).Caption(), "なし");
    EXPECT_TRUE(item().isEmpty());
    EXPECT_EQ(w->M.comp.get(1, 1), 0);

    // segment 2 by a click on its hoop diameter label; a pitch for its sub-bars
    testsupport::click(&w->LblWcHPkei(2), QPoint(3, 3));
    EXPECT_EQ(item(), "壁柱ﾌｰﾌﾟ筋径");
    type("10\r150\r");
    EXPECT_EQ(item(), "壁柱副筋本数");
    testsupport::dialogs().answer(vbui::vbOK);
    type("5@100\r");
    EXPECT_EQ(testsupport::dialogs().last().title, "数値ﾁｪｯｸ");
    EXPECT_EQ(item(), "壁柱副筋本数");
    type("@100\r");
    EXPECT_GT(vb::Val(mark(1).hp(2).WcHKhon), 0);
    EXPECT_EQ(w->M.st.last.WcHKhon, "@100");
    type("10\r");
    EXPECT_EQ(mark(1).hp(2).WcHKkei, "10");
    EXPECT_EQ(w->M.comp.get(1, 1), 2);

    const int groups = mark(1).WcSKsu();
    testsupport::click(w->ComListClose, QPoint(3, 3));
    w->mnuToJyokai->click();
    ASSERT_EQ(w->M.st.CurKai, 2);
    const std::vector<qrt95::ClmListRec> a = readList(1);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(a[0].WcSK.size(), size_t(groups));
    EXPECT_EQ(a[0].WcSK[1].WcSKhon, "2+2");
    EXPECT_EQ(a[0].WcSK[1].WcSKkei, "16+13");
    ASSERT_EQ(a[0].WcHP.size(), 2u);
    EXPECT_EQ(a[0].WcHP[0].WcHPkj, "普通ﾌｰﾌﾟ");
    EXPECT_EQ(a[0].WcHP[1].WcHPkei, "10");
    EXPECT_NE(a[0].WcHP[0].WcHPlx, 0);
}

// The calculator opens beside the sheet, never over its copy buttons or the column's figure,
// and keeps the keyboard: for a card left and one right of the page's middle, the previous
// floor's copy offered, and again for a cell clicked later.
TEST_F(ClmEntryWindowTest, CalculatorOpensClearOfTheCopyButtonsAndTheFigure)
{
    ClmListModel saved;
    saved.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    saved.marks.marks = {fullOrdinary("C1")};
    ASSERT_TRUE(ClmList_Write(saved, 1).ok());
    ordinaryFloor(1, 1);
    ordinaryFloor(2, 5);
    open();
    w->mnuToJyokai->click();
    ASSERT_EQ(w->M.st.CurKai, 2);
    auto onWindow = [this](const QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    // the section with its dimension lines, as far out again as the section is wide and high
    auto figure = [this] {
        const ClmBox b = ClmOutline_StartBox(mark(w->M.st.CurMark).Card);
        const double dx = b.xmax - b.xmin, dy = b.ymax - b.ymin;
        const QRect r = QRect(w->Picture2->toPixel(b.xmin - dx, b.ymin - dy), w->Picture2->toPixel(b.xmax + dx, b.ymax + dy))
                            .normalized();
        return QRect(w->Picture2->mapTo(w, r.topLeft()), r.size());
    };
    auto expectClear = [&](const char* when) {
        ASSERT_TRUE(w->CalcPicture->isVisible()) << when;
        const QRect calc = onWindow(w->CalcPicture);
        EXPECT_FALSE(calc.intersects(onWindow(w->ComListCopy))) << when;
        EXPECT_FALSE(calc.intersects(onWindow(w->ComListClose))) << when;
        if (w->ComMaeListCopy->isVisible()) {
            EXPECT_FALSE(calc.intersects(onWindow(w->ComMaeListCopy))) << when;
        }
        EXPECT_FALSE(calc.intersects(figure())) << when;
        EXPECT_TRUE(onWindow(w->Picture1).contains(calc)) << when;
        EXPECT_TRUE(w->CalcDspCombo->hasFocus()) << when;
    };

    clickCard(5);
    ASSERT_EQ(w->M.st.CurMark, 5);
    ASSERT_EQ(item(), "主筋本数");
    expectClear("a card right of the middle");
    testsupport::click(w->ComListClose, QPoint(3, 3));
    ASSERT_FALSE(w->Picture2->isVisible());

    clickCard(1);
    ASSERT_EQ(w->M.st.CurMark, 1);
    ASSERT_TRUE(w->ComMaeListCopy->isVisible());
    expectClear("a card left of the middle");
    // the heading of the mark stays uncovered by the previous floor's copy button
    EXPECT_FALSE(onWindow(w->ComMaeListCopy).intersects(onWindow(w->ComListCopy)));
    EXPECT_FALSE(onWindow(w->ComMaeListCopy).intersects(onWindow(w->ComListClose)));
    type("12\r");
    EXPECT_EQ(mark(1).SKhon, "12");
    expectClear("the next cell");
    type("25\r0\r4\r22\r0\r13\r100\r10\r200\r");
    ASSERT_TRUE(item().isEmpty());
    testsupport::click(w->LblCvTopHPkan, QPoint(3, 3));
    expectClear("a cell clicked");
}

TEST_F(ClmEntryWindowTest, DataCopiedFromACardOnTheSameFloor)
{
    ClmListModel saved;
    saved.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    saved.marks.marks = {fullOrdinary("C1"), ClmListMark{}};
    saved.marks.marks[1].ClmName = "C2";
    saved.marks.marks[1].WcHP.resize(1);
    ASSERT_TRUE(ClmList_Write(saved, 1).ok());
    ordinaryFloor(1, 2);
    open();
    clickCard(2);
    ASSERT_EQ(item(), "主筋本数");
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    EXPECT_FALSE(w->Picture2->isVisible());
    EXPECT_TRUE(w->Picture1->hasFocus());
    EXPECT_EQ(prompt(), " コピーするデータ画面をクリックして下さい ");
    // a click beside every card changes nothing and the copy stays pending
    testsupport::clickAt(*w->Picture1, w->M.mark(2).FigX + w->M.st.CardW * 2, w->M.mark(2).FigY);
    EXPECT_EQ(prompt(), " コピーするデータ画面をクリックして下さい ");
    clickCard(1);
    ASSERT_TRUE(w->Picture2->isVisible());
    EXPECT_EQ(w->M.st.CurMark, 2);
    EXPECT_EQ(mark(2).SKhon, "12");
    EXPECT_EQ(mark(2).TopHPkan, "100普");
    EXPECT_EQ(mark(2).DHPtyp, "2diaVH3");
    EXPECT_TRUE(mark(2).VdiaHon.isEmpty());   // the diamond counts travel inside the type
    EXPECT_EQ(w->M.comp.get(1, 2), 2);
    EXPECT_TRUE(item().isEmpty());
}

TEST_F(ClmEntryWindowTest, DataCopiedFromAnotherFloor)
{
    ClmListModel saved;
    saved.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
    saved.marks.marks = {fullOrdinary("C1")};
    ASSERT_TRUE(ClmList_Write(saved, 1).ok());
    ordinaryFloor(1, 1);
    writeColumnFiles(2, {}, {{"C5", 0, 0, 0, {}, rect(0, 0, 600, 600)}});
    open();
    w->mnuToJyokai->click();
    ASSERT_EQ(w->M.st.CurKai, 2);
    clickCard(1);
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    w->mnuToKakai->setEnabled(true);
    w->mnuToKakai->click();
    ASSERT_EQ(w->M.st.CurKai, 1);
    EXPECT_EQ(prompt(), " コピーするデータ画面をクリックして下さい ");
    clickCard(1);
    // back on the floor of the copy, its mark holds the source's entries
    EXPECT_EQ(w->M.st.CurKai, 2);
    EXPECT_EQ(w->M.st.CurMark, 1);
    EXPECT_EQ(mark(1).ClmName, "C5");
    EXPECT_EQ(mark(1).SKhon, "12");
    EXPECT_EQ(mark(1).HPkan, "100");
    EXPECT_TRUE(w->Picture2->isVisible());
}

TEST_F(WallEntryWindowTest, WallColumnLaidOutElsewhereOnThePage)
{
    open();
    ASSERT_TRUE(w->mnuWClayOut->Enabled());
    w->mnuWClayOut->click();
    EXPECT_TRUE(w->ComWCLayOut->isVisible());
    EXPECT_EQ(w->ComWCLayOut->Caption(), "ﾚｲｱｳﾄ終了");
    EXPECT_FALSE(w->mnuToJyokai->Enabled());
    EXPECT_EQ(prompt(), "レイアウトする壁柱を指示して下さい。");
    const ClmListMark& k = mark(1);
    const float cx = k.CardCx, cy = k.CardCy;
    // a click inside the wall column's outline picks it; the pointer drags its outline
    const qrt95::LineArc first = k.Card.at(0);
    testsupport::clickAt(*w->Picture1, first.x1 + 50, first.y1 + 50);
    EXPECT_EQ(w->M.st.LayMark, 1);
    testsupport::moveTo(*w->Picture1, cx + 1000, cy - 500);
    EXPECT_EQ(prompt(), "適当な位置に移動し、ｸﾘｯｸして下さい。");
    EXPECT_EQ(w->M.st.LayRb.size(), k.Card.size());
    testsupport::clickAt(*w->Picture1, cx + 1200, cy - 600);
    EXPECT_EQ(w->M.st.LayMark, 0);
    EXPECT_TRUE(w->M.st.LayRb.empty());
    EXPECT_NEAR(mark(1).LayOfsX, 1200, 30);
    EXPECT_NEAR(mark(1).LayOfsY, -600, 30);
    const float ofsX = mark(1).LayOfsX, ofsY = mark(1).LayOfsY;
    testsupport::click(w->ComWCLayOut, QPoint(3, 3));
    EXPECT_FALSE(w->ComWCLayOut->isVisible());
    EXPECT_TRUE(item().isEmpty());
    EXPECT_TRUE(w->mnuToJyokai->Enabled());
    // the card now opens at the place it was dropped
    clickCard(1);
    EXPECT_TRUE(w->Picture2->isVisible());
    testsupport::click(w->ComListClose, QPoint(3, 3));
    w->mnuToJyokai->click();
    ASSERT_EQ(w->M.st.CurKai, 2);
    const std::vector<qrt95::ClmListRec> a = readList(1);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].LayOfsX, ofsX);
    EXPECT_EQ(a[0].LayOfsY, ofsY);
}

TEST_F(WallEntryWindowTest, AnchoredShapeWithoutAnchorageFallsBackToThePlainOne)
{
    open();
    clickCard(1);
    restOfCornerBars("4", "16");
    clickPart(1);
    ASSERT_EQ(item(), "壁柱フープ副筋表示位置");
    clickSheet(0.75, 0.75);
    // the legs of this column do not overlap: no end of the hoop line can be anchored
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->LblWcHpKJ5, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().text, "ここでは「単線ﾌｰﾌﾟｱﾝｶｰ」はできません。「単線ﾌｰﾌﾟ」にします。");
    EXPECT_EQ(testsupport::dialogs().last().title, "柱リスト");
    EXPECT_EQ(mark(1).hp(1).WcHPkj, "単線ﾌｰﾌﾟ");
    EXPECT_EQ(w->LblWcHPkj(1).Caption(), "単線ﾌｰﾌﾟ");
    EXPECT_EQ(item(), "フープ筋形状指定");
    EXPECT_TRUE(mark(1).hp(1).WcHPsx1 != 0 || mark(1).hp(1).WcHPsx2 != 0);

    // the 7 shape keeps the side stored before (none yet)
    clickPart(2);
    clickSheet(0.2, 0.3);
    testsupport::click(w->LblWcHpKJ3, QPoint(3, 3));
    EXPECT_EQ(mark(1).hp(2).WcHPkj, "７形ﾌｰﾌﾟ");
    EXPECT_EQ(mark(1).hp(2).WcHPsx1, 0);
    EXPECT_EQ(mark(1).hp(2).WcHPsx2, 0);
    EXPECT_EQ(mark(1).hp(2).WcHPsy2, 0);
    EXPECT_EQ(w->LblWcHPkj(2).ForeColor(), 0x008080);
    EXPECT_EQ(item(), "壁柱ﾌｰﾌﾟ筋径");   // all shapes given
}

TEST_F(WallEntryWindowTest, AnchoredShapesWhereTheLegsOverlap)
{
    // leg B reaches into leg A
    writeColumnFiles(1, {rect(5000, 0, 2000, 200), rect(4100, 500, 200, 1200)},
                     {{"W1", 0, 5000, 0, {1, 2},
                       polygon({{4000, -100}, {6000, -100}, {6000, 100}, {4200, 100}, {4200, 1100}, {4000, 1100}})}});
    open();
    clickCard(1);
    restOfCornerBars("4", "16");
    clickSheet(0.75, 0.75);
    testsupport::click(w->LblWcHpKJ5, QPoint(3, 3));
    EXPECT_TRUE(mark(1).hp(1).WcHPkj.startsWith("単線ﾌｰﾌﾟｱﾝｶｰ*")) << mark(1).hp(1).WcHPkj.toStdString();
    EXPECT_EQ(w->LblWcHPkj(1).Caption(), "単線ﾌｰﾌﾟｱﾝｶｰ");
    ASSERT_EQ(w->M.st.HpSel, 2);
    clickSheet(0.2, 0.3);
    testsupport::click(w->LblWcHpKJ6, QPoint(3, 3));
    EXPECT_TRUE(mark(1).hp(2).WcHPkj.startsWith("普通ﾌｰﾌﾟｱﾝｶｰ*")) << mark(1).hp(2).WcHPkj.toStdString();
    EXPECT_EQ(item(), "壁柱ﾌｰﾌﾟ筋径");

    // the shape label picks its segment again, for a new place and shape
    type("13\r200\r0\r");
    ASSERT_TRUE(item().isEmpty());
    testsupport::click(&w->LblWcHPkj(1), QPoint(3, 3));
    EXPECT_EQ(item(), "壁柱フープ副筋表示位置");
    EXPECT_EQ(w->M.st.HpSel, 1);
    EXPECT_FALSE(w->LblWcHPkei(1).isVisible());   // the old labels are taken off
}

namespace {

// Releases the button of a drag begun on `from` over the point (x, y) of the sheet.
void dropOnSheet(QWidget* from, vbui::PictureBox& sheet, double x, double y)
{
    const QPoint global = sheet.mapToGlobal(sheet.toPixel(x, y));
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(global), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(from, &release);
}

} // namespace

TEST_F(WallEntryWindowTest, CornerLabelsAndTheCalculatorMovedOnTheSheet)
{
    open();
    clickCard(1);
    ASSERT_EQ(item(), "壁柱主筋本数");
    vbui::PictureBox& sheet = *w->Picture2;
    const double x = sheet.ScaleLeft() + 0.2 * sheet.ScaleWidth();
    const double y = sheet.ScaleTop() + 0.2 * sheet.ScaleHeight();

    // the calculator panel follows its grab point
    testsupport::mouseDown(w->CalcPicture, QPoint(10, 10));
    ASSERT_TRUE(w->CalcPicture->dragging());
    dropOnSheet(w->CalcPicture, sheet, x, y);
    EXPECT_NEAR(w->CalcPicture->Left(), x - w->M.st.CalcGrabX, std::fabs(sheet.ScaleWidth()) / 100);

    // a left press on a corner label starts nothing; a right press drags the label pair
    vbui::Label& hon = w->LblWcSKhon(1);
    testsupport::mouseDown(&hon, QPoint(3, 3), 1);
    EXPECT_FALSE(hon.dragging());
    testsupport::mouseDown(&hon, QPoint(3, 3), 2);
    ASSERT_TRUE(hon.dragging());
    dropOnSheet(&hon, sheet, x, y);
    EXPECT_NEAR(hon.Left(), x, std::fabs(sheet.ScaleWidth()) / 100);
    EXPECT_NEAR(w->LblWcSKkei(1).Left(), hon.Left() + hon.Width(), std::fabs(sheet.ScaleWidth()) / 100);
    EXPECT_NEAR(mark(1).sk(1).WcSKlx, x, std::fabs(sheet.ScaleWidth()) / 100);
    EXPECT_NEAR(mark(1).sk(1).WcSKly, y - hon.Height() / 2, std::fabs(sheet.ScaleHeight()) / 100);
}

TEST_F(WallEntryWindowTest, LabelBandFollowsThePointerWithoutDoubling)
{
    open();
    clickCard(1);
    restOfCornerBars("4", "16");
    clickPart(1);
    ASSERT_EQ(item(), "壁柱フープ副筋表示位置");
    vbui::PictureBox& sheet = *w->Picture2;
    const float px = w->M.st.HpPx, py = w->M.st.HpPy;
    const double x = sheet.ScaleLeft() + 0.8 * sheet.ScaleWidth();
    const double y = sheet.ScaleTop() + 0.8 * sheet.ScaleHeight();
    // a point on the band's leader
    const double lx = px + (x - px) * 0.6, ly = py + (y - py) * 0.6;
    const int background = sheet.Point(lx, ly);
    testsupport::moveTo(sheet, x, y);
    const int banded = sheet.Point(lx, ly);
    EXPECT_NE(banded, background);
    testsupport::moveTo(sheet, x, y);   // the same point again: removed and drawn anew
    EXPECT_EQ(sheet.Point(lx, ly), banded);
    testsupport::moveTo(sheet, sheet.ScaleLeft() + 0.1 * sheet.ScaleWidth(), y);
    EXPECT_EQ(sheet.Point(lx, ly), background);

    // placed where the band stands last: the shape clears the band and draws the leader
    testsupport::moveTo(sheet, x, y);
    const double boxLeft = x - w->M.st.HpLblW / 2;
    EXPECT_NE(sheet.Point(boxLeft, y), background);
    testsupport::clickAt(sheet, x, y);
    testsupport::click(w->LblWcHpKJ2, QPoint(3, 3));
    EXPECT_EQ(sheet.Point(boxLeft, y), background);
    EXPECT_EQ(sheet.Point(lx, ly), 0x008080);   // the leader in olive
}

TEST_F(ClmEntryWindowTest, JointHoopsOfOrdinaryBarsUnderHighStrengthHoops)
{
    ordinaryFloor(1, 1);
    open();
    clickCard(1);
    type("12\r25\r0\r0\r0\r13\r100\r");
    ASSERT_EQ(item(), "ダイヤフープ筋径");
    panelKeys({16});
    // the joint pickers open only for high-strength hoops
    vbui::Label* head = ClmEntry::of(*w).label("LblCvTopHPtyp");
    ASSERT_TRUE(head);
    ASSERT_TRUE(head->isVisible());
    testsupport::click(head, QPoint(3, 3));
    EXPECT_FALSE(w->Picture3->isVisible());
    testsupport::click(w->LblCvHPtyp, QPoint(3, 3));
    testsupport::click(w->LblCvVhUrBon, QPoint(3, 3));
    type("3\r3\r");
    ASSERT_EQ(mark(1).HPtyp, "ウルボン縦横指定");
    panelKeys({16});   // leaves the open cell of the order
    testsupport::click(head, QPoint(3, 3));
    ASSERT_TRUE(w->Picture3->isVisible());
    EXPECT_EQ(prompt(), " フープ筋の柱頭部、タイプを指示して下さい");
    testsupport::click(w->LabelsktHutu, QPoint(3, 3));
    EXPECT_EQ(mark(1).TopHPkan, "150普");
    EXPECT_FALSE(w->Picture3->isVisible());
    // a later store of an ordinary cell drops the marker again
    testsupport::click(w->LblCvSKhon, QPoint(3, 3));
    type("16\r");
    EXPECT_EQ(mark(1).TopHPkan, "150");
}

TEST_F(ClmEntryWindowTest, OpenEntryHistoryAndTheDiamondPickerFromItsDiameterCell)
{
    ordinaryFloor(1, 1);
    open();
    clickCard(1);
    ASSERT_EQ(item(), "主筋本数");
    // another cell does not open while the calculator is up
    ASSERT_TRUE(w->LblCvSKkei->isVisible());
    testsupport::click(w->LblCvSKkei, QPoint(3, 3));
    EXPECT_EQ(item(), "主筋本数");
    type("12\r25\r0\r0\r0\r13\r100\r");
    // the entries went to the history of the entry box; choosing one makes it the entry
    ASSERT_GE(w->CalcDspCombo->ListCount(), 3);
    EXPECT_EQ(w->CalcDspCombo->List(0), "100");
    w->CalcDspCombo->setListIndex(w->CalcDspCombo->ListCount() - 1);
    EXPECT_EQ(qrt95::formState().CalcText, "12");

    // no diamond hoops, then the diamond diameter cell: the picker instead of the entry
    ASSERT_EQ(item(), "ダイヤフープ筋径");
    qrt95::formState().CalcText.clear();
    type("0\r");
    EXPECT_EQ(mark(1).DHPtyp, "0");
    EXPECT_EQ(mark(1).DHPkan, "0");
    EXPECT_EQ(w->M.comp.get(1, 1), 2);
    testsupport::click(w->LblCvDHPkei, QPoint(3, 3));
    EXPECT_TRUE(mark(1).DHPkei.isEmpty());
    ASSERT_TRUE(w->Picture3->isVisible());
    EXPECT_EQ(prompt(), " ダイヤフープ筋のタイプを指示して下さい");
    testsupport::click(w->LblXdiaHoop, QPoint(3, 3));
    EXPECT_EQ(mark(1).DHPtyp, "*");
    EXPECT_FALSE(w->Picture3->isVisible());
    EXPECT_EQ(item(), "ダイヤフープ筋径");   // the diameter is empty now
    type("10\r");
    EXPECT_EQ(mark(1).DHPkei, "10");
}

TEST_F(WallEntryWindowTest, LayoutEndedWhileAColumnIsPickedKeepsItsPlace)
{
    open();
    const float ofsX = mark(1).LayOfsX, figX = mark(1).FigX;
    w->mnuWClayOut->click();
    // a move with nothing picked changes nothing
    testsupport::moveTo(*w->Picture1, mark(1).CardCx + 900, mark(1).CardCy);
    EXPECT_EQ(prompt(), "レイアウトする壁柱を指示して下さい。");
    EXPECT_TRUE(w->M.st.LayRb.empty());
    const qrt95::LineArc first = mark(1).Card.at(0);
    testsupport::clickAt(*w->Picture1, first.x1 + 50, first.y1 + 50);
    ASSERT_EQ(w->M.st.LayMark, 1);
    testsupport::moveTo(*w->Picture1, mark(1).CardCx + 900, mark(1).CardCy);
    testsupport::click(w->ComWCLayOut, QPoint(3, 3));
    EXPECT_EQ(w->M.st.LayMark, 0);
    EXPECT_EQ(mark(1).LayOfsX, ofsX);
    EXPECT_EQ(mark(1).FigX, figX);
    EXPECT_EQ(prompt(), " リスト入力する柱の中央付近をクリックして下さい ");
    // clicks open sheets again
    clickCard(1);
    EXPECT_TRUE(w->Picture2->isVisible());
}

TEST_F(WallEntryWindowTest, CopyWaitsForACardOfTheSameKind)
{
    writeColumnFiles(1, {rect(5000, 0, 2000, 200), rect(4100, 600, 200, 1000)},
                     {{"W1", 0, 5000, 0, {1, 2},
                       polygon({{4000, -100}, {6000, -100}, {6000, 100}, {4200, 100}, {4200, 1100}, {4000, 1100}})},
                      {"C1", 0, 0, 0, {}, rect(0, 0, 600, 600)}});
    open();
    ASSERT_EQ(w->M.ClmSu(), 2);
    ASSERT_EQ(mark(2).ClmName, wallName);
    clickCard(2);
    restOfCornerBars("4", "16");
    testsupport::click(w->ComListClose, QPoint(3, 3));
    ASSERT_FALSE(w->Picture2->isVisible());
    clickCard(2);
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    ASSERT_EQ(prompt(), " コピーするデータ画面をクリックして下さい ");
    clickCard(1);   // an ordinary column: not a source for a wall column
    EXPECT_FALSE(w->Picture2->isVisible());
    EXPECT_EQ(prompt(), " コピーするデータ画面をクリックして下さい ");
    clickCard(2);   // itself: its values stay, its hoop shapes are to be given anew
    EXPECT_TRUE(w->Picture2->isVisible());
    EXPECT_EQ(mark(2).sk(1).WcSKhon, "4");
    EXPECT_EQ(mark(2).sk(1).WcSKkei, "16");
    EXPECT_EQ(item(), "フープ筋形状指定");
}

namespace {

class ClmEntryKeysTest : public ClmEntryWindowTest {
protected:
    // The main-bar count's cell clicked again while its calculator is open, once, as a
    // double-click (0.2 s) and after the help button: the cell labels take no focus, the sheet
    // under them would. The count typed on the keyboard after them reaches the calculator's
    // entry box.
    void openCellClickedAgain(const testsupport::UserInput& user)
    {
        ordinaryFloor(1, 1);
        open();
        testsupport::activate(w);
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, mark(1).FigX, mark(1).FigY));
        ASSERT_EQ(item(), "主筋本数");
        const QPoint inCell = w->LblCvSKhon->rect().center();
        user.click(w->LblCvSKhon, inCell);
        EXPECT_EQ(item(), "主筋本数");
        EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->CalcDspCombo)) << "a second click";
        user.doubleClick(w->LblCvSKhon, inCell);
        EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->CalcDspCombo)) << "a double-click";
        // the help button, its box closed with OK, leaves the keys in the calculator too
        ASSERT_TRUE(w->ComHelpBotn->isVisible());
        testsupport::dialogs().answer(vbui::vbOK);
        user.click(w->ComHelpBotn, w->ComHelpBotn->rect().center());
        testsupport::entryKeysSettle();
        EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->CalcDspCombo)) << "after the help";
        user.click(w->LblCvSKhon, inCell);
        EXPECT_EQ(item(), "主筋本数");
        EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->CalcDspCombo)) << "a click after the help";
        user.type(w, QStringLiteral("150"));
        testsupport::xShot(w, QStringLiteral("column-list-cell-clicked-again"));
        EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("150"));
    }
    // The head bars' count of C1 (the cells before it given): a click on the calculator's key 1,
    // 5 typed, the help button and its box, a digit typed; Enter takes 151, not the key 1 pressed
    // again.
    void keyClickedThenTyped(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        ordinaryFloor(1, 1);
        open();
        testsupport::activate(w);
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, mark(1).FigX, mark(1).FigY));
        ASSERT_EQ(item(), "主筋本数");
        user.type(w, QStringLiteral("200\r25\r0\r"));   // head bars fewer than the main bars
        ASSERT_EQ(item(), "柱頭筋本数");
        const QString typed =
            testsupport::walkKeysThenEnter(*w, user, QStringLiteral("column-list-key-clicked"), {w->ComHelpBotn});
        EXPECT_EQ(typed, QStringLiteral("151"));
        EXPECT_EQ(mark(1).CThon, typed);
        EXPECT_EQ(item(), "柱頭筋径") << "the entry taken, the next cell open";
    }
};

} // namespace

TEST_F(ClmEntryKeysTest, ClicksOnTheOpenCellLeaveTheKeysInTheCalculator) { openCellClickedAgain({}); }

TEST_F(ClmEntryKeysTest, ClicksOnTheOpenCellOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    openCellClickedAgain({true});
}

TEST_F(ClmEntryKeysTest, AClickedKeyLeavesTheKeysInTheCalculator) { keyClickedThenTyped({}); }

TEST_F(ClmEntryKeysTest, AClickedKeyOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    keyClickedThenTyped({true});
}
