// The semi-frame wall window's commands with real clicks and keys on a small job: the columns at
// the four grid crossings (x 10000 and 16000, y 10000 and 17000), the menus starting the
// commands, the drawn walls from provisional to solid lines, heights, the right button.
#include "semiframe/commands/vez_command_names.h"
#include "semiframe/commands/vez_pick_cmds.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/vez_files.h"
#include "shared/ui/forms/form_state.h"
#include "support/plan_window_test.h"

namespace vezcmd_test {

using semiframe::frmJnVuvWall;

const QString kDrawJobFolder = QStringLiteral("\\data\\d8e_002_準躯体壁作図\\");

class VezCommandsTest : public winfix::PlanWindowTest<frmJnVuvWall> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kDrawJobFolder, QStringLiteral("準躯体壁作図"), 27, {});
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.TijoSu = QStringLiteral("1");
        s.KaiSu = 1;
        s.KaiName(2) = QStringLiteral("R");
        for (int floor = 1; floor <= 2; ++floor) {
            s.KaiHeight(floor) = QStringLiteral("3000");
            winfix::writeCrossingColumns(floor);
        }
        qrt95::VuvSyoki_Write(s, false, false);
    }
    void openWithKind(const char* control)
    {
        open();
        kind(control)->onClick();
    }
    vbui::MenuItem* kind(const char* control) const
    {
        for (size_t i = 0; i < semiframe::kVezKindItems.size(); ++i)
            if (QString::fromUtf8(semiframe::kVezKindItems[i].name) == QString::fromUtf8(control))
                return w->KindMenus[i];
        return nullptr;
    }
    std::vector<qrt95::VezWallRec> wallFile(int floor = 1) const { return qrt95::VezWallFile_Read(floor).recs; }
    void writeWalls(const std::vector<qrt95::VezWallRec>& walls, int floor = 1)
    {
        ASSERT_EQ(qrt95::VezWallFile_Write(floor, walls), qrt95::VezWriteStatus::Written);
    }
    static qrt95::VezWallRec heightWallAlongX(const char* kind, float x1, float x2, float y, int16_t t)
    {
        qrt95::VezWallRec v;
        v.Thick = t;
        v.KindText = kind;
        v.Cen = {x1, y, 0, x2, y};
        v.Face1 = {x1, y - t / 2.0f, 0, x2, y - t / 2.0f};
        v.Face2 = {x1, y + t / 2.0f, 0, x2, y + t / 2.0f};
        return v;
    }
};

TEST_F(VezCommandsTest, TheMenusStartTheirCommandsWithNameAndPrompt)
{
    writeWalls({heightWallAlongX("CB100", 10300, 15700, 13000, 100)});
    openWithKind("mnuCB100");
    struct Case {
        vbui::MenuItem* frmJnVuvWall::*menu;
        QString cmd, prompt;
    } cases[] = {
        {&frmJnVuvWall::mnuJnktyWallSunpo, semiframe::kCmdWallSunpo, QStringLiteral("準躯体壁を指示(中止→[清]ｸﾘｯｸ)")},
        {&frmJnVuvWall::mnuJnVuvWallheight, semiframe::kCmdWallHeight, QStringLiteral("壁高さ入力する壁を指示。")},
    };
    for (const Case& c : cases) {
        (w->*c.menu)->onClick();
        EXPECT_EQ(w->Command_Name(), c.cmd);
        EXPECT_EQ(w->CMDdspLabel->Caption(), QLatin1Char(' ') + c.cmd + QLatin1Char(' '));
        EXPECT_EQ(prompt(), c.prompt);
        click(30000, 30000, 2);
        EXPECT_TRUE(w->Command_Name().isEmpty());
        EXPECT_EQ(prompt(), qrt95::kIdlePrompt) << "the kind stays chosen";
    }
}

TEST_F(VezCommandsTest, ARightClickWithNoCommandGivesUpTheKind)
{
    openWithKind("mnuALCt100w600");
    EXPECT_TRUE(w->mnuSakuzuJnVuvKabe->Enabled());
    click(30000, 30000, 2);
    EXPECT_TRUE(w->VezKind.isEmpty());
    EXPECT_FALSE(w->LabelJnkty->Visible());
    EXPECT_EQ(prompt(), qrt95::kWallKindPrompt);
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xFF00FF);
    EXPECT_FALSE(w->mnuSakuzuJnVuvKabe->Enabled());
    EXPECT_FALSE(w->mnuClmKanJnVuvKabe->Enabled());
}

TEST_F(VezCommandsTest, WallHeightByOneClickAndTheCalculator)
{
    writeWalls({heightWallAlongX("CB100", 10300, 15700, 13000, 100), heightWallAlongX("ALC100H2100", 10300, 15700, 15000, 100)});
    openWithKind("mnuCB100");
    w->mnuJnVuvWallheight->onClick();
    click(13000, 14000);   // beside every wall
    EXPECT_FALSE(w->Calc_Shown());
    EXPECT_EQ(prompt(), QStringLiteral("壁高さ入力する壁を指示。"));
    click(13000, 13010);
    ASSERT_TRUE(w->Calc_Shown());
    EXPECT_EQ(prompt(), QStringLiteral("準躯体壁高さを入力(例2250[Ret])"));
    type(QStringLiteral("0"));
    EXPECT_TRUE(w->Calc_Shown()) << "a height of 0 is not taken";
    qrt95::formState().CalcText.clear();
    type(QStringLiteral("2400"));
    EXPECT_FALSE(w->Calc_Shown());
    EXPECT_EQ(wallFile()[0].KindText, QStringLiteral("CB100H2400"));
    // An earlier height is replaced.
    click(13000, 15010);
    type(QStringLiteral("2250"));
    EXPECT_EQ(wallFile()[1].KindText, QStringLiteral("ALC100H2250"));
    EXPECT_EQ(w->Command_As<semiframe::VezWallHeightCommand>()->step(), semiframe::VezWallHeightCommand::Step::PickWall);
    // The undo gives the last height back.
    w->Undo_Run();
    EXPECT_EQ(w->Floor.plan.walls[1].KindText, QStringLiteral("ALC100H2100"));
}

} // namespace vezcmd_test
