// The column list's cell entry in the window: cards clicked, values typed on the calculator and
// the keyboard, the checks' messages, the list file written when the floor is left.
#include "clm/clm_window_fixture.h"

#include "lists/clm/clm_list_entry_window.h"
#include "shared/model/jobfiles/job_readers_lists.h"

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
    EXPECT_EQ(mark(1).KYkei, "0");
    EXPECT_EQ(item(), "柱頭筋本数");
    type("4\r22\r0\r");
    EXPECT_EQ(mark(1).CThon, "4");
    EXPECT_EQ(mark(1).CTkei, "22");
    EXPECT_EQ(mark(1).HKkei, "0");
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

    // closed: the card turns olive
    testsupport::click(w->ComListClose, QPoint(3, 3));
    EXPECT_FALSE(w->Picture2->isVisible());
    EXPECT_EQ(edgeColour(1), kCardOlive);
    EXPECT_EQ(edgeColour(2), kCardDarkBlue);

    // leaving the floor writes its list, which the shared reader reads back
    w->mnuToJyokai->click();
    ASSERT_EQ(w->M.st.CurKai, 2);
    int16_t count = 0;
    qrt95::ClmListArrays a;
    a.ReDim(512, 32);
    qrt95::ClmList_Read(1, count, a);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(a.Name(1), "C1");
    const char* items[] = {"12", "25", "0", "0", "4", "22", "0", "0", "13T13B13", "100T150B150",
                           "通常", "10", "200", "*", "2", "2"};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(a.Texts(1, i + 1), QString::fromUtf8(items[i])) << "item " << i + 5;
    EXPECT_EQ(a.Name(2), "C2");
    EXPECT_TRUE(a.Texts(2, 1).isEmpty());

    // back on floor 1 the saved entries are there and the card is complete
    w->mnuToKakai->click();
    ASSERT_EQ(w->M.st.CurKai, 1);
    EXPECT_EQ(mark(1).SKhon, "12");
    EXPECT_EQ(mark(1).TopHPkan, "150");
    EXPECT_EQ(w->M.comp.get(1, 1), 2);
    EXPECT_EQ(edgeColour(1), kCardOlive);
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
    ClmEntry::of(*w).LblCvHPtyp_Click();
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
    ClmEntry::of(*w).LblCvDHPtyp_Click();
    testsupport::click(w->LbldiaVHsj, QPoint(3, 3));
    EXPECT_EQ(item(), "縦ダイヤ本数");
    type("2\r3\r");
    EXPECT_EQ(mark(1).DHPtyp, "2diaVH3");
}
