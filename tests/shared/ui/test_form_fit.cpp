// Window fitting, the font table, the prompt line, the busy state and the canvas message.
#include "test_form_fixture.h"

#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"

#include <algorithm>
#include "shared/ui/forms/form_state.h"
#include "support/want_texts.h"

using namespace qrt95;

namespace {

class FormFitTest : public formtest::ShellTest {};

// A plan window whose view button 0 drops clicks while the prompt line is busy.
class BusyAwareWindow : public PlanForm_Shell {
public:
    BusyAwareWindow() : PlanForm_Shell(QStringLiteral("frmBusyTest")) {}
    void WariCom_Click(int index) override
    {
        if (CmdIfm_IsBusy(*this)) return;
        clicks.push_back(index);
    }
    std::vector<int> clicks;
};

} // namespace

TEST_F(FormFitTest, FitScreenSizesFromTheScreenHeightAndTakesFontsFromTheWidthReadBack)
{
    vbui::Screen::setPixelSizeOverride(QSize(1920, 1080));   // H = 16200 twips
    auto* f = new PlanForm_Shell(QStringLiteral("frmFitTest"));
    float fit[13] = {};
    float width = 0, height = 0;
    Form_FitScreen(*f, fit, width, height);
    EXPECT_NEAR(f->Height(), 15390, 15);
    EXPECT_NEAR(f->Width(), 20088, 15);
    EXPECT_EQ(width, float(f->Width()));
    EXPECT_EQ(height, float(f->Height()));
    // The base size follows the width obtained (whole pixels), not the computed 20088.
    const float b = float(f->Width()) / 1000;
    EXPECT_FLOAT_EQ(fit[8], b);
    EXPECT_NEAR(fit[8], 20.1, 0.05);
    const float factors[13] = {0, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
    for (int k = 1; k <= 12; ++k) EXPECT_NEAR(fit[k], b * factors[k], 1e-4) << k;
    EXPECT_EQ(fit[0], 0);
    delete f;
}

TEST_F(FormFitTest, LoadingAShellFillsTheFontTable)
{
    PlanForm_Shell* f = loadPlan();
    EXPECT_NEAR(formState().ScrnFit[8], 768 * 15 * 1024 / 768 * 0.93 / 1000, 0.02);   // about 14.3
    EXPECT_FLOAT_EQ(formState().ScrnFit[8], float(f->Width()) / 1000);
}

TEST_F(FormFitTest, PromptColoursByText)
{
    PlanForm_Shell* f = loadPlan();
    f->CMDdspLabel->setCaption(QStringLiteral("置き柱"));
    struct Case {
        QString text;
        int back, fore;
    } cases[] = {
        {want::kIdlePrompt, 0x0080FF, 0xFFFFFF},
        {want::kIdlePrompt.trimmed(), 0xC0C0C0, 0},   // without its surrounding spaces it is an ordinary prompt
        {want::kBusyText, 0x0000FF, 0},
        {QStringLiteral("柱の基準点を指示して下さい。"), 0xC0C0C0, 0},
    };
    for (const Case& c : cases) {
        formState().CmdIfmText = c.text;
        CmdIfm_Show();
        EXPECT_EQ(f->CMDIfmLabel->Caption(), c.text);
        EXPECT_EQ(f->CMDIfmLabel->BackColor(), c.back) << c.text.toStdString();
        EXPECT_EQ(f->CMDIfmLabel->ForeColor(), c.fore) << c.text.toStdString();
    }
}

// A prompt that would run under the heading's buttons is written smaller, short of the first of
// them; hidden buttons, or a short prompt, leave it its size.
TEST_F(FormFitTest, APromptStopsShortOfTheHeadingsButtons)
{
    PlanForm_Shell* f = loadPlan();
    setCurForm(f);
    f->CMDdspLabel->setCaption(QStringLiteral(" 領域べた基礎 "));
    f->Heading_Place();
    const double base = f->Width() / 1000;
    const QString longPrompt = QStringLiteral("01階の[GL]から基礎天端までの深さを入力。01階の[GL]から基礎天端まで");
    auto firstButton = [f] {
        double left = f->MidasiPicture->ScaleWidth();
        for (int i = 0; i <= 5; ++i)
            if (f->WariCom(i).Visible()) left = std::min(left, f->WariCom(i).Left());
        for (vbui::Control* c : {static_cast<vbui::Control*>(f->ComMakeWindow), static_cast<vbui::Control*>(f->ComKillWindow),
                                 static_cast<vbui::Control*>(f->ComHelpBotn)})
            if (c && c->Visible() && c->Left() > f->CMDIfmLabel->Left()) left = std::min(left, c->Left());
        return left;
    };
    WariCom_Show();
    CmdIfm_Say(longPrompt);
    EXPECT_LE(f->CMDIfmLabel->Left() + f->CMDIfmLabel->Width(), firstButton());
    EXPECT_LT(f->CMDIfmLabel->FontSize(), base);
    EXPECT_EQ(f->CMDIfmLabel->Caption(), longPrompt) << "written whole";

    WariCom_Hide();   // the buttons go: the prompt gets its size back where it fits
    const double hiddenSize = f->CMDIfmLabel->FontSize();
    EXPECT_GT(hiddenSize, 0.6 * base);
    EXPECT_LE(f->CMDIfmLabel->Left() + f->CMDIfmLabel->Width(), firstButton());
    WariCom_Show();   // and back: smaller again
    EXPECT_LE(f->CMDIfmLabel->Left() + f->CMDIfmLabel->Width(), firstButton());

    CmdIfm_Say(QStringLiteral(" べた基礎を指示。"));
    EXPECT_DOUBLE_EQ(f->CMDIfmLabel->FontSize(), base) << "a short prompt keeps its size";
}

TEST_F(FormFitTest, WaitAndRestoreBracketALongAction)
{
    PlanForm_Shell* f = loadPlan();
    f->CMDdspLabel->setCaption(QStringLiteral("置き柱"));
    vbui::Label& dsp = *f->CMDdspLabel;
    vbui::Label& ifm = *f->CMDIfmLabel;
    FormServicesState& st = formState();

    // A restore before any wait brings back the empty prompt on light grey.
    CmdIfm_Restore();
    EXPECT_EQ(ifm.Caption(), QString());
    EXPECT_EQ(ifm.BackColor(), 0xC0C0C0);

    st.CmdIfmText = QStringLiteral("柱の基準点を指示して下さい。");
    CmdIfm_Show();
    const double showLeft = ifm.Left();
    EXPECT_NEAR(showLeft, dsp.Left() + dsp.Width() * 21 / 20, 15);

    CmdIfm_Wait(*f);
    EXPECT_EQ(ifm.Caption(), want::kBusyText);
    EXPECT_EQ(ifm.BackColor(), 0x0000FF);
    EXPECT_EQ(ifm.ForeColor(), 0);
    EXPECT_NEAR(ifm.Left(), dsp.Left() + dsp.Width(), 15);   // no gap, unlike CmdIfm_Show
    EXPECT_EQ(st.CmdIfmText, QStringLiteral("柱の基準点を指示して下さい。"));   // the text itself is kept
    EXPECT_TRUE(CmdIfm_IsBusy(*f));

    // A second wait inside the first and a prompt set meanwhile: its restore leaves the window busy;
    // the first wait's restore brings back the prompt of the first wait.
    CmdIfm_Wait(*f);
    st.CmdIfmText = QStringLiteral("途中の指示");
    CmdIfm_Restore();
    EXPECT_EQ(ifm.Caption(), want::kBusyText);
    EXPECT_TRUE(CmdIfm_IsBusy(*f));
    CmdIfm_Restore();
    EXPECT_EQ(ifm.Caption(), QStringLiteral("柱の基準点を指示して下さい。"));
    EXPECT_EQ(ifm.BackColor(), 0xC0C0C0);
    EXPECT_NEAR(ifm.Left(), showLeft, 15);
    EXPECT_FALSE(CmdIfm_IsBusy(*f));

    // A later restore without a wait of its own brings back the prompt saved by the last wait.
    st.CmdIfmText = want::kIdlePrompt;
    CmdIfm_Show();
    CmdIfm_Restore();
    EXPECT_EQ(ifm.Caption(), QStringLiteral("柱の基準点を指示して下さい。"));
}

TEST_F(FormFitTest, BusyTextSetThroughShowSitsFurtherRightAndStillBlocks)
{
    PlanForm_Shell* f = loadPlan();
    f->CMDdspLabel->setCaption(QStringLiteral("作図柱"));
    CmdIfm_Wait(*f);
    const double waitLeft = f->CMDIfmLabel->Left();
    formState().CmdIfmText = want::kBusyText;
    CmdIfm_Show();
    EXPECT_NEAR(f->CMDIfmLabel->Left() - waitLeft, f->CMDdspLabel->Width() / 20, 15);
    EXPECT_EQ(f->CMDIfmLabel->BackColor(), 0x0000FF);
    EXPECT_TRUE(CmdIfm_IsBusy(*f));
}

TEST_F(FormFitTest, ClicksDuringTheBusyStateAreDropped)
{
    auto* f = new BusyAwareWindow;
    f->Load();
    f->Show();
    formState().CmdIfmText = want::kIdlePrompt;
    CmdIfm_Show();
    f->WariCom(0).click();
    CmdIfm_Wait(*f);
    f->WariCom(1).click();   // dropped, not queued
    f->WariCom(2).click();
    CmdIfm_Restore();
    f->WariCom(3).click();
    EXPECT_EQ(f->clicks, (std::vector<int>{0, 3}));
    EXPECT_EQ(f->CMDIfmLabel->Caption(), want::kIdlePrompt);
    EXPECT_EQ(f->CMDIfmLabel->BackColor(), 0x0080FF);
}

TEST_F(FormFitTest, AMessageConstantIsKnownUntilAnyOtherTextIsShown)
{
    static const QString kUndo = QStringLiteral("ダメなら右クリック！！！");
    static const QString kSameText = QStringLiteral("ダメなら右クリック！！！");
    PlanForm_Shell* f = loadPlan();
    WCLabel_ShowMessage(kUndo);
    EXPECT_EQ(f->WCLabel->Caption(), kUndo);
    EXPECT_TRUE(WCLabel_Says(kUndo));
    EXPECT_FALSE(WCLabel_Says(kSameText)) << "another message of the same text is not it";
    formState().WcLabelText = kUndo;   // the same text set as plain text
    WCLabel_Show();
    EXPECT_FALSE(WCLabel_Says(kUndo));
}

TEST_F(FormFitTest, CanvasMessageIsCentredAcrossTheVisibleCanvas)
{
    PlanForm_Shell* f = loadPlan();
    homeView(*f->Picture1);
    const double top = f->WCLabel->Top();
    formState().WcLabelText = QStringLiteral("移動先の点を指示して下さい");
    WCLabel_Show();
    vbui::Label& l = *f->WCLabel;
    EXPECT_TRUE(l.Visible());
    EXPECT_EQ(l.Caption(), formState().WcLabelText);
    EXPECT_EQ(l.FontSize(), formState().ScrnFit[8]);
    const vbui::PictureBox& p = *f->Picture1;
    EXPECT_NEAR(l.Left() + l.Width() / 2, p.ScaleLeft() + p.ScaleWidth() / 2, 2 * pixel(p));
    EXPECT_NEAR(l.Top(), top, 2 * pixel(p));

    // A longer text at the same place is still centred.
    formState().WcLabelText = QStringLiteral("拡大する範囲の対角の点を指示して下さい（右ボタンで取消）");
    WCLabel_Show();
    EXPECT_NEAR(l.Left() + l.Width() / 2, p.ScaleLeft() + p.ScaleWidth() / 2, 2 * pixel(p));
}

TEST_F(FormFitTest, PromptOnAWindowWithoutTheLabelsRaises)
{
    auto* f = new ListForm_Shell(QStringLiteral("frmListFit"));
    f->Load();
    formState().CmdIfmText = QStringLiteral("x");
    EXPECT_THROW(CmdIfm_Show(), vb::Error);
    setCurForm(nullptr);
    EXPECT_THROW(WCLabel_Show(), vb::Error);
}

TEST_F(FormFitTest, PromptLineOfAWindowThatIsNoShellIsFoundByName)
{
    auto* f = new vbui::Form(QStringLiteral("frmCalcWindow"));
    auto* dsp = new vbui::Label(f, QStringLiteral("柱計算"));
    dsp->setName(QStringLiteral("CMDdspLabel"));
    dsp->setAutoSize(true);
    auto* ifm = new vbui::Label(f);
    ifm->setName(QStringLiteral("CMDIfmLabel"));
    ifm->setAutoSize(true);
    f->Load();
    setCurForm(f);
    formState().CmdIfmText = want::kIdlePrompt;
    CmdIfm_Show();
    EXPECT_EQ(ifm->Caption(), want::kIdlePrompt);
    EXPECT_EQ(ifm->BackColor(), 0x0080FF);
    CmdIfm_Wait(*f);
    EXPECT_TRUE(CmdIfm_IsBusy(*f));
    EXPECT_NEAR(ifm->Left(), dsp->Left() + dsp->Width(), 15);
    CmdIfm_Restore();
    EXPECT_EQ(ifm->Caption(), want::kIdlePrompt);
    EXPECT_THROW(WCLabel_Show(), vb::Error);   // it has no canvas message
    delete f;
}
