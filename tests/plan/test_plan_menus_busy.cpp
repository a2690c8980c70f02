// The plan windows while a long action holds them: no menu starts a command, asks a question (an
// unexpected box fails the test), enables or disables another menu, moves the floor or leaves the
// window; once the action is over a command menu works again.
// Every menu item that is no floor, file, drawing-import, print or sheet item reaches a command of
// its window: clicked under a probe, it names a command the window has (a name no command has is
// reported), and nothing starts.
#include "earthwork/frm_dokoji.h"
#include "plan/area/frm_kyokai.h"
#include "plan/beam/frm_beam.h"
#include "plan/column/frm_clm.h"
#include "plan/door/frm_door.h"
#include "plan/foundation/frm_kiso.h"
#include "plan/grid/frm_kjs.h"
#include "plan/slab/frm_slab.h"
#include "plan/wall/frm_wall.h"
#include "semiframe/frm_jnvuv_wall.h"
#include "support/plan_window_test.h"
#include "support/window_job_fixture.h"

#include "shared/ui/plancmd/plan_command_form.h"
#include "support/qstring_print.h"

#include <QMenu>
#include <QMenuBar>
#include <QStringList>

#include <algorithm>

#include <vector>

namespace {

// Shared by both suites below, which open the same job under the same name and differ in the step
// and the list of numbers they pass.
const QString kFolder = QStringLiteral("\\data\\d8e_001_忙中\\");

// Every menu item of a window that does something, and one that starts a command.
template <class Form> struct Menus;

// The busy test clicks the items of all() in the order given while the window is held, then
// command() once it is free. A window added to Windows needs its own specialization, as the
// general template has no body.
template <> struct Menus<plan::frmDoor> {
    static constexpr int step = 6;
    static std::vector<vbui::MenuItem*> all(plan::frmDoor& w)
    {
        return {w.mnuFileStop, w.MNuTojyokai, w.MnuToKakai, w.MnuAllSakujyo, w.DoorHaiti, w.MnuYosoSakujyo,
                w.MnuDoorCopy};
    }
    // Also one of the items in all(), here and in each other specialization: the same item is
    // first refused and then has to start. It must leave a command name right after its click,
    // without a further pick or entry.
    static vbui::MenuItem* command(plan::frmDoor& w) { return w.DoorHaiti; }
};

template <> struct Menus<plan::frmCLM> {
    static constexpr int step = 2;
    static std::vector<vbui::MenuItem*> all(plan::frmCLM& w)
    {
        return {w.Mnufile1,        w.MnufileStop,  w.CLMKJShenko,  w.MnuToJyokai,  w.MnuToKakai,
                w.AllClmSakujyo,   w.MnuCLMname,   w.MnuOkiCLM,    w.MnuSakuzuCLM, w.MnuClmHeikoCopy,
                w.MnuClmTaiSyoCopy, w.MnuCLMkill01, w.MnuCLMkill02, w.CLMsunpo,     w.MnuToEnCLM,
                w.mnuGetNewJW,     w.mnuUseJWdata};
    }
    static vbui::MenuItem* command(plan::frmCLM& w) { return w.MnuOkiCLM; }
};

// Items that move the floor, delete everything or import lines stand beside the drawing commands
// here, since the busy window has to refuse them just the same.
template <> struct Menus<plan::frmKyokai> {
    static constexpr int step = 4;
    static std::vector<vbui::MenuItem*> all(plan::frmKyokai& w)
    {
        return {w.mnufileStop,  w.MnuToKjsHenko, w.MnuTojyokai,  w.MnuTokakai,    w.AllZkSakujyo, w.RSsakuzu,
                w.SenHeikoCopy, w.RSsakujyo1,    w.LevelRyoiki,  w.ShabanKyoukai, w.ZkSakujyo,    w.mnuGetNewJW,
                w.mnuNowJwData, w.mnuMaeJwData,  w.mnuNowWallJwData};
    }
    static vbui::MenuItem* command(plan::frmKyokai& w) { return w.RSsakuzu; }
};

template <> struct Menus<plan::FrmBeam> {
    static constexpr int step = 6;
    static std::vector<vbui::MenuItem*> all(plan::FrmBeam& w)
    {
        return {w.mnuFileStop,   w.MnuToKjsHenko, w.MnuToJyokai,  w.MnuToKakai,  w.mnuAllSakujyo,
                w.MnuClmKanHari, w.MnuSakuzuHari, w.MnuYosoSakujyo, w.Mnu2Enko,   w.MnuHeikoCopy,
                w.MnuHariName,   w.mnuKikaiAnchor, w.mnuJwNew,     w.mnuJwSaved};
    }
    static vbui::MenuItem* command(plan::FrmBeam& w) { return w.MnuSakuzuHari; }
};

// Step 3 is enough here because each click is meant to be refused; the command suite opens this
// same window at step 17.
template <> struct Menus<plan::frmWALL> {
    static constexpr int step = 3;
    static std::vector<vbui::MenuItem*> all(plan::frmWALL& w)
    {
        return {w.settey,           w.mnuFileStop,        w.WallKJShenko,     w.mnuToJyokai,    w.mnuToKakai,
                w.MnuAllSakujyo,    w.TaisinSLit,         w.ClmKanKabe,       w.SakuzuWall,     w.MnuYosoSakujyo,
                w.NnuKuiSakujyo,    w.Mnu2Enko,           w.MnuWallHeikoCopy, w.MnuWallTaiSyouCopy,
                w.MnuWallSunpo,     w.MnuWallZokusei,     w.mnuOpenJW,        w.mnuGetNewJW,    w.mnuNowWallJwData,
                w.mnuMaeWallJwData, w.mnuNowClmJwData};
    }
    static vbui::MenuItem* command(plan::frmWALL& w) { return w.SakuzuWall; }
};

template <> struct Menus<plan::frmKISO> {
    static constexpr int step = 7;
    static std::vector<vbui::MenuItem*> all(plan::frmKISO& w)
    {
        return {w.MnuFileStop,  w.MnuToKksHenko,    w.MnuToJyoKai,       w.MnuToKakai,    w.MnuAllKill,
                w.MnuDokurituKiso, w.MnuSakuzuKiso, w.MnuKisoKaiten,     w.MnuKisoHeikoCopy, w.MnuKisoTaiSyoCopy,
                w.MnuBeamCFT,   w.MnuWallCFT,       w.BetaKiso1,         w.BetaKIso2,     w.MnuCFTEdg,
                w.MnuKisiKill01, w.mnuKuiSakujyo,   w.mnuOpenJW,         w.mnuGetNewJW,   w.mnuUseJWdata};
    }
    static vbui::MenuItem* command(plan::frmKISO& w) { return w.MnuBeamCFT; }
};

template <> struct Menus<plan::FrmSlab> {
    static constexpr int step = 8;
    static std::vector<vbui::MenuItem*> all(plan::FrmSlab& w)
    {
        return {w.mnuFileStop,      w.MNuTojyokai,      w.MnuToKakai,         w.MnuAllSakujyo,
                w.MnuBeamKanRyoiki, w.MnuNowWallRyoiki, w.MnuKakaiWallRyoiki, w.MnuBeamKanKyokai,
                w.MnuNowWallKyokai, w.MnuKakaiWallKyokai, w.MnuYosoSakujyo,   w.mnuKuiSakujyo,
                w.MnuPriSetLine,    w.MnuKyokaiLine,    w.RSsakujyo1,         w.RSsakujyo2,
                w.KKSheikoCopy,     w.KKStaisyoCopy};
    }
    static vbui::MenuItem* command(plan::FrmSlab& w) { return w.MnuKyokaiLine; }
};

// The wall types are left out: they are chosen while busy too. One is chosen first, which
// brings the menu prompt.
template <> struct Menus<semiframe::frmJnVuvWall> {
    static constexpr int step = 27;
    // Optional member: the test calls it only for windows that have one, before the window is made
    // busy. front() needs at least one wall kind in KindMenus.
    static void prepare(semiframe::frmJnVuvWall& w) { w.KindMenus.front()->click(); }
    static std::vector<vbui::MenuItem*> all(semiframe::frmJnVuvWall& w)
    {
        return {w.mnuClmKanJnVuvKabe, w.mnuSakuzuJnVuvKabe, w.MnuJnktyKaiko,      w.mnuVezYosoSakujyo,
                w.mnuVezDoorYosoSakujyo, w.mnuKuiSakujyo,   w.mnuAllSakujyo,      w.mnuWallHeikoCopy,
                w.mnuWallTaisyoCopy,  w.mnuJnktyWallSunpo,  w.mnuJnVuvWallheight, w.JnktyWallKsansyo,
                w.mnuJnktySyukei,     w.mnuJnktyWallPrint,  w.mnuToJyokai,        w.mnuToKakai};
    }
    static vbui::MenuItem* command(semiframe::frmJnVuvWall& w) { return w.mnuClmKanJnVuvKabe; }
};

// The items that end, edit or print are in this list too, so a refusal that covers only drawing
// commands fails the test.
template <> struct Menus<earthwork::FrmDokoji> {
    static constexpr int step = 20;
    static std::vector<vbui::MenuItem*> all(earthwork::FrmDokoji& w)
    {
        return {w.MnuFileStop,      w.MnuToUp,          w.MnuToDn,          w.MnuHojyoSen,      w.TeigiTen,
                w.Sen2Koten,        w.TanHeikoSen,      w.HojoTenKiLL,      w.MnuSekouLine,     w.MnuMakeSekouLine,
                w.MnuKiLLSekouLine, w.MnuSouHori,       w.MnuSouHoriLine,   w.MnuKiLLSouHori,   w.MnuMaisetuKutai,
                w.MnuMysetuLine,    w.MnuMysetuLineKILL, w.NGR,             w.mnuAutoTubo,      w.mnuClickTubo,
                w.mnuTenSijiTubo,   w.MnuDmSKTR,        w.MnuRoikiSukitori, w.MnuSyuDoSukitori, w.NGRsakujyo,
                w.EchNGRkill,       w.ALLNGRKILL,       w.DokojiReset,      w.MnuDokojiPrint,   w.MnuNGRZuInsatu,
                w.MnuMoriDoInsatu,  w.MnuDokojiHensyu,  w.MnuDokojiEND};
    }
    static vbui::MenuItem* command(earthwork::FrmDokoji& w) { return w.TeigiTen; }
};

// Each window's step and the items of its menus that start no command.
template <class Form> struct Others;

// The command suite skips the items listed here, so they are never clicked in its loop. Leaving
// out an item that starts no command makes the test fail with a count of 0; listing a real command
// by mistake hides it from the check without any failure. The grid window is in this suite only
// and has no Menus entry.
template <> struct Others<plan::frmKJS> {
    static constexpr int step = 1;
    static std::vector<vbui::MenuItem*> items(plan::frmKJS& w)
    {
        return {w.file1, w.fileStop, w.KJSend, w.ToReturn, w.comJwcGet};
    }
};

// Of the seven door items clicked in the busy test these four are skipped. The other three,
// DoorHaiti, MnuYosoSakujyo and MnuDoorCopy, have to name a command if the window lists them
// without items of their own.
template <> struct Others<plan::frmDoor> {
    static constexpr int step = 6;
    static std::vector<vbui::MenuItem*> items(plan::frmDoor& w)
    {
        return {w.mnuFileStop, w.MNuTojyokai, w.MnuToKakai, w.MnuAllSakujyo};
    }
};

template <> struct Others<plan::frmCLM> {
    static constexpr int step = 2;
    static std::vector<vbui::MenuItem*> items(plan::frmCLM& w)
    {
        return {w.Mnufile1,      w.MnufileStop, w.CLMKJShenko, w.MnuToJyokai,  w.MnuToKakai,
                w.AllClmSakujyo, w.mnuOpenJW,   w.mnuGetNewJW, w.mnuUseJWdata};
    }
};

// The drawing-import items are listed one by one, since the loop compares pointers: a new import
// item has to be added here, whatever its caption or parent menu.
template <> struct Others<plan::frmKyokai> {
    static constexpr int step = 4;
    static std::vector<vbui::MenuItem*> items(plan::frmKyokai& w)
    {
        return {w.mnufileStop, w.MnuToKjsHenko, w.MnuTojyokai,  w.MnuTokakai,  w.AllZkSakujyo,
                w.mnuOpenJW,   w.mnuGetNewJW,   w.mnuNowJwData, w.mnuMaeJwData, w.mnuNowWallJwData};
    }
};

template <> struct Others<plan::FrmBeam> {
    static constexpr int step = 6;
    static std::vector<vbui::MenuItem*> items(plan::FrmBeam& w)
    {
        return {w.mnuFileStop,    w.MnuToKjsHenko, w.MnuToJyokai, w.MnuToKakai,
                w.mnuAllSakujyo,  w.mnuOpenJW,     w.mnuJwNew,    w.mnuJwSaved};
    }
};

// The job past the openings list, which the slit menu waits for.
template <> struct Others<plan::frmWALL> {
    static constexpr int step = 17;
    static std::vector<vbui::MenuItem*> items(plan::frmWALL& w)
    {
        return {w.mnuFileStop, w.WallKJShenko, w.mnuToJyokai,      w.mnuToKakai,       w.MnuAllSakujyo,
                w.mnuOpenJW,   w.mnuGetNewJW,  w.mnuNowWallJwData, w.mnuMaeWallJwData, w.mnuNowClmJwData};
    }
};

template <> struct Others<plan::frmKISO> {
    static constexpr int step = 7;
    static std::vector<vbui::MenuItem*> items(plan::frmKISO& w)
    {
        return {w.MnuFileStop, w.MnuToKksHenko, w.MnuToJyoKai, w.MnuToKakai,
                w.MnuAllKill,  w.mnuOpenJW,     w.mnuGetNewJW, w.mnuUseJWdata};
    }
};

// The deletion of everything counts as no command, while the item deletions such as MnuYosoSakujyo
// are left out of this list and are expected to reach one.
template <> struct Others<plan::FrmSlab> {
    static constexpr int step = 8;
    static std::vector<vbui::MenuItem*> items(plan::FrmSlab& w)
    {
        return {w.mnuFileStop, w.MNuTojyokai, w.MnuToKakai, w.MnuAllSakujyo};
    }
};

// A wall kind chosen first: the wall menus ask for one.
template <> struct Others<semiframe::frmJnVuvWall> {
    static constexpr int step = 27;
    // Done once before the loop, with no probe set yet, so this click really chooses the kind and
    // is not counted as a command.
    static void prepare(semiframe::frmJnVuvWall& w) { w.KindMenus.front()->click(); }
    static std::vector<vbui::MenuItem*> items(semiframe::frmJnVuvWall& w)
    {
        return {w.mnuJnktyWallPrint, w.mnuAllSakujyo, w.JnktyWallKsansyo,
                w.mnuJnktySyukei,    w.mnuToJyokai,   w.mnuToKakai};
    }
};

// MnuDokojiPrint is not in this list although two print items are: unless it has items of its own,
// its click has to name a command.
template <> struct Others<earthwork::FrmDokoji> {
    static constexpr int step = 20;
    static std::vector<vbui::MenuItem*> items(earthwork::FrmDokoji& w)
    {
        return {w.MnuFileStop,   w.MnuToUp,         w.MnuToDn,         w.MnuDokojiEND,
                w.MnuDokojiHensyu, w.MnuNGRZuInsatu, w.MnuMoriDoInsatu};
    }
};

// Every item of the menu bar enabled and shown, so that each click reaches its handler.
void menus_Open(const QList<QAction*>& actions)
{
    // For the busy test this is also the starting state: with everything enabled beforehand, an
    // action found disabled later was disabled by one of the clicks.
    for (QAction* a : actions) {
        a->setEnabled(true);
        a->setVisible(true);
        // The bar's own list holds only the titles; the items below them, to any depth, are
        // reached through each action's menu.
        if (a->menu())
            menus_Open(a->menu()->actions());
    }
}

// The actions of the menu bar, depth first, that are not enabled.
QStringList menus_Disabled(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions) {
        if (!a->isEnabled())
            out << a->text();
        // Goes down even when the title itself is disabled, so a disabled title and its disabled
        // items are all reported.
        if (a->menu())
            out << menus_Disabled(a->menu()->actions());
    }
    return out;
}

template <class Form> class PlanMenusBusyTest : public winfix::PlanWindowTest<Form> {
protected:
    void SetUp() override { this->setUpWindowJob(kFolder, QStringLiteral("忙中"), Menus<Form>::step, {2, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17}); }
};

using Windows = ::testing::Types<plan::frmDoor, plan::frmCLM, plan::frmKyokai, plan::FrmBeam, plan::frmWALL,
                                 plan::frmKISO, plan::FrmSlab, semiframe::frmJnVuvWall, earthwork::FrmDokoji>;
// Each test below runs once per window in the list, with its own fixture and a newly opened
// window.
TYPED_TEST_SUITE(PlanMenusBusyTest, Windows);

template <class Form> class PlanMenuCommandsTest : public winfix::PlanWindowTest<Form> {
protected:
    void SetUp() override
    {
        this->setUpWindowJob(kFolder, QStringLiteral("忙中"), Others<Form>::step,
                             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17});
    }
    void TearDown() override
    {
        // The reporter is set for the class, not for one window, and the test's lambda refers to a
        // local list that is gone by now. Clearing it here also covers a test that stopped early;
        // a later report would otherwise write into the dead list.
        qrt95::PlanCommandForm::Command_UnknownSet({});
        winfix::PlanWindowTest<Form>::TearDown();
    }
};

using MenuWindows = ::testing::Types<plan::frmKJS, plan::frmDoor, plan::frmCLM, plan::frmKyokai, plan::FrmBeam,
                                 plan::frmWALL, plan::frmKISO, plan::FrmSlab, semiframe::frmJnVuvWall,
                                 earthwork::FrmDokoji>;
TYPED_TEST_SUITE(PlanMenuCommandsTest, MenuWindows);

} // namespace

TYPED_TEST(PlanMenusBusyTest, MenusWhileBusyAreRefused)
{
    TypeParam& w = this->open();
    // The requires expression is checked per window type, and the branch is dropped at compile
    // time where there is no prepare, so the other windows need no empty one.
    if constexpr (requires { Menus<TypeParam>::prepare(w); })
        Menus<TypeParam>::prepare(w);
    // Read after prepare, whose click may change what the window shows, and before the first
    // refused click; the comparison below then sees only what the menus did.
    const QString heading = w.MidasiLAbel->Caption();
    {
        // Holds the window busy for this block only. The closing brace ends it, and the command
        // click at the end of the test depends on that.
        qrt95::PlanBusy busy(w);
        // Without this an item could pass merely because it was disabled or hidden, and its own
        // refusal while busy would go untested.
        menus_Open(w.menuBar()->actions());
        // Nothing is reset between the clicks. If a command does start and stays, the items after
        // it fail as well, so the first caption reported is the one to look at.
        for (vbui::MenuItem* m : Menus<TypeParam>::all(w)) {
            m->click();
            EXPECT_TRUE(w.Command_Name().isEmpty()) << m->Caption().toStdString();
            // The calculator can open without a command name being set, so it is checked
            // separately after each click.
            EXPECT_FALSE(w.CalcPicture->isVisible()) << m->Caption().toStdString();
        }
        // Compared as one joined text, so that a failure prints the captions of the disabled
        // actions instead of a count.
        EXPECT_EQ(menus_Disabled(w.menuBar()->actions()).join(QStringLiteral(", ")), QString())
            << "no menu opening set its items";
    }
    // These checks cover all the clicks together: the program was not ended, no other window was
    // opened and the start window did not come up. A failure here does not tell which item caused
    // it.
    EXPECT_EQ(this->programEnds, 0);
    EXPECT_TRUE(this->opened.empty());
    EXPECT_FALSE(this->startShown());
    // A floor move that got through would show in this heading.
    EXPECT_EQ(w.MidasiLAbel->Caption(), heading) << "the floor stays";
    EXPECT_TRUE(w.Prompt_Idle());
    // Shows that the refusals above came from the busy state: the same item, clicked on the same
    // window, now leaves a command name.
    Menus<TypeParam>::command(w)->click();
    EXPECT_FALSE(w.Command_Name().isEmpty()) << "after the action the menus work again";
}

TYPED_TEST(PlanMenuCommandsTest, EveryCommandItemReachesACommandOfItsWindow)
{
    TypeParam& w = this->open();
    if constexpr (requires { Others<TypeParam>::prepare(w); })
        Others<TypeParam>::prepare(w);
    QStringList unknown;
    // Set before the first click and kept for the whole loop. The lambda holds a reference to the
    // list, so the list has to be emptied, not replaced, between items.
    qrt95::PlanCommandForm::Command_UnknownSet([&](const QString& name) { unknown << name; });
    const std::vector<vbui::MenuItem*> others = Others<TypeParam>::items(w);
    int commands = 0;
    for (vbui::MenuItem* m : w.Menu_Items()) {
        // A menu with items of its own only sets them when it opens.
        if (!m->children().empty() || std::find(others.begin(), others.end(), m) != others.end())
            continue;
        // What an item did besides (the calculator opened, menus disabled) goes first.
        w.Return_Menu();
        // Comes after Return_Menu, because enabling first could be undone by it. It is repeated
        // for every item since the click before may have disabled some menus.
        menus_Open(w.menuBar()->actions());
        QStringList reached;
        // Emptied only after Return_Menu and menus_Open, so that just the names reported by the
        // click below are counted.
        unknown.clear();
        // From here on commands are only noted in the list and not started. The window is given
        // the address of a local of this loop pass, so the probe has to be taken off again before
        // the pass ends.
        w.Command_Probe(&reached);
        m->click();
        w.Command_Probe(nullptr);
        // One click has to name exactly one command, known or not. With 1 reached and 0 unknown
        // both checks pass; with 0 and 1 this one passes and the next reports the name; 0 and 0
        // means the item leads to no command and may belong in Others; 2 means it named two.
        EXPECT_EQ(int(reached.size() + unknown.size()), 1) << m->Caption().toStdString() << " reached "
                                                       << reached.join(QStringLiteral(", ")).toStdString();
        EXPECT_EQ(unknown.join(QStringLiteral(", ")).toStdString(), "")
            << m->Caption().toStdString() << " names no command of the window";
        ++commands;
    }
    // Fails when the window lists no items or all of them were skipped, in which case the loop
    // would have checked nothing.
    EXPECT_GT(commands, 0);
    EXPECT_TRUE(w.Command_Name().isEmpty()) << "a probe starts nothing";
}
