// The building section and the loading of stored settings into the window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QGroupBox>

#include "start/syoki_set_frm.h"
#include "test_syoki_draw.h"
#include "test_syoki_util.h"

using namespace syoki_test;
using syoki::SyokiSetFrm;

namespace {

class SyokiSection : public testsupport::UiTest {
protected:
    JobDir job;
    void SetUp() override { registerStandInStartWindow(); }

    SyokiSetFrm* open() { return openSettingsWindow(); }
    // Writes a settings file with the given counts and steps (heights 3000, lengths 40/35).
    void writeJob(const QString& b, const QString& g, const QString& t, const QStringList& steps,
                  const QString& rebar = "1", const QString& line1Tail = "\"40*35*20\",\"40\",\"35\",\"20\"",
                  const QString& line2Head = "\"0\",\"\"")
    {
        QStringList lines;
        lines << "\"1\"," + QStringLiteral("\"%1\"").arg(rebar) + ",\"0\",\"4\"," + line1Tail;
        lines << line2Head + QStringLiteral(",\"%1\",\"%2\",\"%3\"").arg(b, g, t);
        const int K = int(b.toInt() + g.toInt() + t.toInt());
        for (int i = 1; i <= 25; ++i)
            lines << (i <= K ? "\"\",\"3000-40+35\"" : "\"\",\"-+\"");
        for (int k = 0; k < 5; ++k)
            lines << QStringLiteral("\"%1\"").arg(k < steps.size() ? steps[k] : QString());
        lines << "\"1.5\",\"上伸長下ｱﾝｶｰ\",\"\",\"1/2\",\"\",\"\",\"\",\"\"" << "\"100\"" << "\"0\"";
        testsupport::writeCp932File(job.local("VuvSyoki.d8e"), lines);
    }
};

} // namespace

TEST_F(SyokiSection, NoFloorsAsksForTheFirstLevelStep)
{
    SyokiSetFrm* f = open();
    f->TikaCombo()->setEditText("0");
    f->TijoCombo()->setEditText("00");
    f->ToyaCombo()->setEditText("0");
    qrt95::jobSettings().TikaSu = "0";
    qrt95::jobSettings().TijoSu = "00";
    f->Count_Click(2);
    EXPECT_EQ(f->KaiCount, 0);
    EXPECT_EQ(qrt95::jobSettings().KaiName[1], "1");
    EXPECT_EQ(textsEndingWith(drawnSection(f), "層"), 2);   // 00層 and 01層
    for (int i = 1; i <= 26; ++i)
        EXPECT_TRUE(f->KaiText[i]->isHidden());
    EXPECT_FALSE(f->ClGlText[1]->isHidden());
    EXPECT_TRUE(f->ClGlText[1]->text().isEmpty());
    EXPECT_EQ(f->focused(), f->ClGlText[1]);
    EXPECT_TRUE(f->EachKaiL1Combo->isHidden());
}

TEST_F(SyokiSection, StoredJobRebuildsWithNamesBoxesAndMarks)
{
    // 2 basement, 3 above, 1 penthouse; steps for layers 1 and 3, not 2
    writeJob("2", "03", "1", {"0", "", "500"});
    SyokiSetFrm* f = open();
    const auto& s = qrt95::jobSettings();
    const char* names[] = {"", "B2", "B1", "01", "02", "03", "P1", "PR"};
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(s.KaiName[n], names[n]) << n;
    for (int n = 1; n <= 6; ++n) {
        EXPECT_FALSE(f->KaiText[n]->isHidden()) << n;
        EXPECT_EQ(f->KaiText[n]->text(), "3000");
        EXPECT_FALSE(f->KaiL1L2Label[n]->isHidden());
    }
    EXPECT_TRUE(f->KaiText[7]->isHidden());
    EXPECT_FALSE(f->ClGlText[1]->isHidden());
    EXPECT_TRUE(f->ClGlText[2]->isHidden());
    EXPECT_FALSE(f->ClGlText[3]->isHidden());
    EXPECT_EQ(f->ClGlText[3]->text(), "500");
    // layer 3's box stands right of a band two columns wide: at 5U + 6W = 5.3U
    const double U = f->Picture1->Width() / 8;
    EXPECT_NEAR(f->ClGlText[3]->Left(), 5.3 * U, 30);
    EXPECT_NEAR(f->ClGlText[1]->Left(), 3.3 * U, 30);
    // counts stored: boxes fixed, finish allowed
    EXPECT_FALSE(f->TikaCombo()->isEnabled());
    EXPECT_TRUE(f->SyokiEndCom->isEnabled());
}

TEST_F(SyokiSection, StepsBeyondTheFirstLayerAboveGroundAreIgnored)
{
    writeJob("0", "01", "0", {"100", "200", "300"});
    SyokiSetFrm* f = open();
    EXPECT_FALSE(f->ClGlText[1]->isHidden());
    EXPECT_FALSE(f->ClGlText[2]->isHidden());
    EXPECT_TRUE(f->ClGlText[3]->isHidden());
}

TEST_F(SyokiSection, RebarOffDisablesTheRebarControlsAndHidesLengthLabels)
{
    writeJob("0", "02", "0", {}, "0");
    SyokiSetFrm* f = open();
    for (QWidget* w : std::initializer_list<QWidget*>{f->ComOption, f->TekkinRituFrame, f->ConKyodoFrame,
                                                      f->KuiYNframe, f->L1L2L3Frame, f->TekkinAssetuFrame,
                                                      f->TekkinRituCombo, f->LCombo[1], f->AssetuCombo})
        EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(f->tekkinYnOpt[0]->isChecked());
    EXPECT_FALSE(f->KaiText[1]->isHidden());
    EXPECT_TRUE(f->KaiL1L2Label[1]->isHidden());
    // switching the rebar calculation on enables them again
    f->tekkinYnOpt[1]->click();
    EXPECT_TRUE(f->L1L2L3Frame->isEnabled());
    EXPECT_EQ(qrt95::jobSettings().TekkinInpSw, "1");
}

TEST_F(SyokiSection, EarlierLayoutClassAndWeldingAreLoaded)
{
    // class "0" with empty lengths: 45, 40, 20; welding beams only from 22
    writeJob("0", "01", "0", {}, "1", "\"0\",\"\",\"\",\"\"", "\"3\",\"22\"");
    SyokiSetFrm* f = open();
    EXPECT_EQ(f->LCombo[1]->currentText(), "45");
    EXPECT_EQ(f->LCombo[2]->currentText(), "40");
    EXPECT_EQ(f->LCombo[3]->currentText(), "20");
    EXPECT_TRUE(f->AssetuOpt[3]->isChecked());
    EXPECT_FALSE(f->AssetuCombo->isHidden());
    EXPECT_EQ(f->AssetuCombo->currentText(), "22");
}

TEST_F(SyokiSection, ZeroStoreyHeightBlocksTheFinish)
{
    writeJob("0", "02", "0", {});
    QString text = testsupport::readCp932File(job.local("VuvSyoki.d8e"));
    text.replace("\"\",\"3000-40+35\"\r\n\"\",\"3000-40+35\"", "\"\",\"3000-40+35\"\r\n\"\",\"0-40+35\"");
    testsupport::writeCp932File(job.local("VuvSyoki.d8e"), text);
    SyokiSetFrm* f = open();
    EXPECT_EQ(f->KaiText[2]->text(), "0");   // the box shows what is stored
    EXPECT_FALSE(f->SyokiEndCom->isEnabled());
}

TEST_F(SyokiSection, GroundSlabAndSd390Boxes)
{
    SyokiSetFrm* f = open();
    auto& s = qrt95::jobSettings();
    // "10" on Enter is refused and the focus stays; leaving stores it unchecked
    f->SetFocusTo(f->dmCombo[2]);
    f->dmCombo[2]->setEditText("10");
    testsupport::dialogs().answer(vbui::vbOK);
    int a = 13;
    f->dmCombo_KeyPress(2, a);
    EXPECT_EQ(testsupport::dialogs().last().title, "L2入力");
    EXPECT_EQ(s.Syoki_dmL2, "35");
    EXPECT_EQ(f->focused(), f->dmCombo[2]);
    f->SetFocusTo(f->dmCombo[3]);
    EXPECT_EQ(s.Syoki_dmL2, "10");
    // passing through dmL3 makes the foundation L3 the ground-slab L3
    EXPECT_EQ(f->LCombo[3]->currentText(), "20");
    EXPECT_EQ(s.Syoki_L3, "20");
    f->dmCombo[3]->setEditText("45");
    f->dmCombo[3]->lineEdit()->setCursorPosition(0);
    f->dmCombo_KeyDown(3, vbui::vbKeyLeft);
    EXPECT_EQ(s.Syoki_dmL3, "45");
    EXPECT_EQ(s.Syoki_L3, "45");
    EXPECT_EQ(f->focused(), f->dmCombo[2]);
    // SD390: on shows 29, Left arrow switches it off
    f->KuiYnOpt[1]->click();
    EXPECT_EQ(f->focused(), f->ComboSD390);
    EXPECT_EQ(f->ComboSD390->currentText(), "29φ以上");
    f->ComboSD390_KeyDown(vbui::vbKeyLeft);
    EXPECT_TRUE(f->KuiYnOpt[0]->isChecked());
    EXPECT_TRUE(f->ComboSD390->isHidden());
    EXPECT_EQ(s.SD390Dia, "0");
    EXPECT_EQ(s.Syoki3, "0");
    // welding: the diameter box holds six entries however often the options change
    f->AssetuOpt[2]->click();
    f->AssetuOpt[3]->click();
    f->AssetuOpt[2]->click();
    EXPECT_EQ(f->AssetuCombo->count(), 6);
    EXPECT_EQ(f->AssetuCombo->currentText(), "19");
    EXPECT_EQ(f->focused(), f->AssetuCombo);
    f->AssetuCombo->setEditText("25");
    a = 'x';
    f->AssetuCombo_KeyPress(a);
    EXPECT_EQ(s.Syoki2_2, "25");
    EXPECT_EQ(f->focused(), f->TikaCombo());
    f->AssetuOpt[0]->click();
    EXPECT_TRUE(f->AssetuCombo->isHidden());
    EXPECT_EQ(s.AssetuSpec, "0");
    EXPECT_EQ(s.Syoki2_2, "25");
}

TEST_F(SyokiSection, OptionsPanelEntries)
{
    SyokiSetFrm* f = open();
    auto& s = qrt95::jobSettings();
    f->ComOption_Click();
    EXPECT_EQ(f->focused(), f->OptEndCom);
    EXPECT_FALSE(f->SyokiEscCom->isEnabled());
    // web bars: 60 falls back to no anchorage, 7 is stored as 07
    f->BeamHukuBTN[1]->click();
    f->BeamHukuBTNCombo->setEditText("60");
    f->BeamHukuBTNCombo_Commit();
    EXPECT_TRUE(f->BeamHukuBTN[0]->isChecked());
    EXPECT_FALSE(f->BeamHukuBTNCombo->isEnabled());
    EXPECT_TRUE(s.BeamHukuSpec.isEmpty());
    EXPECT_EQ(f->focused(), f->OptEndCom);
    f->BeamHukuBTN[1]->click();
    f->BeamHukuBTNCombo->setEditText("7");
    f->BeamHukuBTNCombo_Commit();
    EXPECT_EQ(s.BeamHukuSpec, "07");
    EXPECT_EQ(f->BeamHukuBTNCombo->currentText(), "07d");
    // cantilever bars: a pair diameter empties a single count
    f->cSlabCombo[1]->setEditText("2");
    f->cSlab_Commit(1);
    EXPECT_EQ(s.cSlabBotHon, "2");
    f->cSlabCombo[0]->setEditText("10+13");
    f->cSlab_Commit(0);
    EXPECT_TRUE(s.cSlabBotHon.isEmpty());
    EXPECT_TRUE(f->cSlabCombo[1]->currentText().isEmpty());
    EXPECT_EQ(f->focused(), f->cSlabCombo[1]);
    f->cSlabCombo[1]->setEditText("2+1");
    f->cSlab_Commit(1);
    EXPECT_EQ(f->focused(), f->cSlabCombo[2]);
    f->cSlabCombo[2]->setEditText("12");
    f->cSlab_Commit(2);
    EXPECT_TRUE(f->cSlabCombo[2]->currentText().isEmpty());
    s.cSlabTopKei = "13+16";
    f->cSlabCombo[3]->setEditText("3");
    f->cSlab_Commit(3);
    EXPECT_TRUE(s.cSlabTopHon.isEmpty());
    // walls: the last choice holds
    f->WallBeamBTN[3]->click();
    f->WallBeamBTN[1]->click();
    EXPECT_EQ(s.WallBeamSw, "上伸長下ｱﾝｶｰ");
    // closing enables 入力終了 even though it was disabled
    EXPECT_FALSE(f->SyokiEndCom->isEnabled());
    f->OptEndCom_Click();
    EXPECT_TRUE(f->SyokiEndCom->isEnabled());
    EXPECT_EQ(f->focused(), f->TekkinRituCombo);
}

TEST_F(SyokiSection, UnchangedStoredRateKeepsTheTallyRateTable)
{
    writeJob("0", "02", "0", {});
    job.put("TKNritu.d8e", "x");
    SyokiSetFrm* f = open();
    f->SetFocusTo(f->TekkinRituCombo);
    f->SetFocusTo(f->LCombo[1]);
    EXPECT_TRUE(job.exists("TKNritu.d8e"));
}

TEST_F(SyokiSection, KeysReachTheHandlersThroughTheControls)
{
    SyokiSetFrm* f = open();
    auto send = [](QWidget* w, int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
    };
    // typed counts: basement 1, above ground 2 (its digit replaces the count standing in the
    // box), penthouse 0 builds the section
    f->SetFocusTo(f->TikaCombo());
    send(f->TikaCombo()->lineEdit(), Qt::Key_1, "1");
    EXPECT_EQ(qrt95::jobSettings().TikaSu, "1");
    EXPECT_EQ(f->focused(), f->TijoCombo());
    f->TijoCombo()->setEditText("0");
    send(f->TijoCombo()->lineEdit(), Qt::Key_2, "2");
    EXPECT_EQ(f->TijoCombo()->currentText(), "2");
    send(f->TijoCombo()->lineEdit(), Qt::Key_Return, "\r");
    EXPECT_EQ(f->focused(), f->ToyaCombo());
    send(f->ToyaCombo()->lineEdit(), Qt::Key_0, "0");
    EXPECT_EQ(f->KaiCount, 3);
    EXPECT_EQ(f->focused(), f->KaiText[1]);
    // a height typed and confirmed with Enter
    f->KaiText[1]->setText("3300");
    send(f->KaiText[1], Qt::Key_Return, "\r");
    EXPECT_EQ(qrt95::jobSettings().KaiHeight[1], "3300");
    EXPECT_EQ(f->focused(), f->KaiText[2]);
    // letters never reach a per-floor length box
    f->SetFocusTo(f->EachKaiL1Combo);
    f->EachKaiL1Combo->setEditText("");
    send(f->EachKaiL1Combo->lineEdit(), Qt::Key_A, "a");
    send(f->EachKaiL1Combo->lineEdit(), Qt::Key_4, "4");
    EXPECT_EQ(f->EachKaiL1Combo->currentText(), "4");
}

TEST_F(SyokiSection, AFailedWriteIsReportedAndKeepsTheWindow)
{
    writeJob("0", "02", "0", {});
    qrt95::jobContext().EntryWork = 1;
    SyokiSetFrm* f = open();
    // a height edited (with no edit nothing is written)
    f->KaiText[1]->setText("3300");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QCoreApplication::sendEvent(f->KaiText[1], &enter);
    ASSERT_EQ(qrt95::jobSettings().KaiHeight[1], "3300");
    // the job folder has gone (a removed data drive): the write fails
    qrt95::jobContext().KojiFolder = "\\DATA\\d8e_009_GONE\\";
    testsupport::dialogs().answer(vbui::vbOK);
    f->SyokiEndCom_Click();
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, "初期設定");
    EXPECT_EQ(syoki::syokiSetFrm(false), f);
    EXPECT_FALSE(f->isHidden());
}

// A stored level step is drawn as the calculations count it: one in a form no entry writes
// ("1e3", "3,500") as no step, the same picture as a step of 0; a step of 1000 as a step.
TEST_F(SyokiSection, ALevelStepIsDrawnAsTheCalculationsCountIt)
{
    const auto pictureWith = [this](const char* step) {
        writeJob("0", "01", "0", {QString::fromUtf8(step), "0"});
        testsupport::dialogs().reset();
        qrt95::resetJobSettings();
        qrt95::VuvSyoki_Open();
        if (!qrt95::Settings_DamagedMessage(qrt95::jobSettings()).isEmpty())
            testsupport::dialogs().answer(vbui::vbOK);
        SyokiSetFrm* f = open();
        EXPECT_EQ(testsupport::dialogs().pending(), 0) << step;
        EXPECT_EQ(f->ClGlText[1]->text(), QString::fromUtf8(step));
        const QImage picture = f->Picture1->picture();
        f->Unload();
        QCoreApplication::processEvents();
        return picture;
    };
    const QImage none = pictureWith("0");
    for (const char* step : {"1e3", "3,500", "x"})
        EXPECT_TRUE(pictureWith(step) == none) << step;
    EXPECT_FALSE(pictureWith("1000") == none);
}
