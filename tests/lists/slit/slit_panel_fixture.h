#pragma once
// A stand-in for the wall window that carries the slit panels: a plan window shell on a
// 1366 × 768 screen whose floor's slits, walls and openings the test sets, filling the sheet as
// the slit command does; a job of three floors on D:.
#include "lists/slit/slit_panels.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/slit_panels.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

#include <memory>

namespace slittest {

inline qrt95::SlitRec slitRow(const char* type, const char* formula, const char* door = "", int16_t kind = 1)
{
    qrt95::SlitRec s;
    s.SlitName = QString::fromUtf8(type);
    s.SlitSki = QString::fromUtf8(formula);
    s.SlitDoorText = QString::fromUtf8(door);
    s.SlitKind = kind;
    s.SlitThick = 150;
    return s;
}

class WallStandIn final : public qrt95::PlanForm_Shell, public qrt95::SlitSheetHost {
public:
    WallStandIn() : PlanForm_Shell(QStringLiteral("frmWALL")) {}

    void Form_Load() override
    {
        PlanForm_Shell::Form_Load();
        panels = qrt95::makeSlitPanels(*this);
        if (panels)
            panels->SlitKsanPicture_Load();
        // the home view of the plan: model millimetres, y up
        Picture1->setScaleLeft(-4800);
        Picture1->setScaleTop(31425);
        Picture1->setScaleWidth(47550);
        Picture1->setScaleHeight(-33580);
    }

    // The slit command's refill: the sheet emptied, then rows 1 to the slit count.
    void fill()
    {
        panels->SlitGrid_Clear();
        for (size_t i = 0; i < slits_.size(); ++i) {
            const qrt95::SlitRec& s = slits_[i];
            panels->SlitGrid_RowSet(int(i) + 1, s.SlitName, s.SlitSki, s.SlitDoorText);
        }
    }

    qrt95::PlanForm_Shell& slitForm() override { return *this; }
    std::vector<qrt95::SlitRec>& slits() override { return slits_; }
    std::vector<qrt95::SlitSheetRow>& slitKinds() override { return kinds_; }
    int slitFloor() const override { return floor; }
    std::vector<qrt95::WallRec> slitWalls() const override { return walls; }
    std::vector<qrt95::SlitOpening> slitOpenings() const override { return openings; }
    std::vector<qrt95::SlitDoorMark> slitDoorMarks() const override { return marks; }
    void WallPlan_Redraw() override
    {
        ++redraws;
        if (commandActive)
            fill();
    }
    void Wall_Return_Menu() override
    {
        ++returns;
        commandActive = false;
    }
    bool Slit_Write() override { return qrt95::Slit_Write(floor, slits_, qrt95::MayRewrite::Yes, kinds_, qrt95::MayRewrite::Yes); }
    void Slit_Changing() override { changings << slits_.size(); }
    QList<size_t> changings;   // the slit count at each Slit_Changing: the question comes before the change

    slit::SlitKsanPanel& panel() { return dynamic_cast<slit::SlitKsanPanel&>(*panels); }

    std::unique_ptr<qrt95::SlitPanels> panels;
    std::vector<qrt95::SlitRec> slits_;
    std::vector<qrt95::SlitSheetRow> kinds_;
    std::vector<qrt95::WallRec> walls;
    std::vector<qrt95::SlitOpening> openings;
    std::vector<qrt95::SlitDoorMark> marks;
    int floor = 1;
    bool commandActive = true;
    int redraws = 0, returns = 0;
};

class SlitPanelTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        winfix::setUpJob(QStringLiteral("\\data\\d8e_001_スリット\\"), QStringLiteral("スリット工事"), 27);
        vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
        qrt95::planView().ZuScale = 100;
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.KaiSu = 3;
        const char* names[] = {"", "1", "2", "3", "R"};
        for (int f = 1; f <= 4; ++f)
            s.KaiName(f) = QString::fromUtf8(names[f]);
        slit::registerSlitPanels();
    }
    void TearDown() override
    {
        qrt95::registerSlitPanels({});
        winfix::tearDownWindows();
        vbui::Screen::setPixelSizeOverride(QSize());
        testsupport::UiTest::TearDown();
    }

    // The stand-in loaded and shown with the slits of its floor read from the file.
    WallStandIn& open(int floor = 1)
    {
        w = new WallStandIn;
        w->floor = floor;
        w->Load();
        w->Show();
        w->slits_ = qrt95::Slit_Read(floor);
        w->kinds_ = qrt95::SlitKakuKai_Read(floor);
        w->fill();
        return *w;
    }

    vbui::FlexGrid& grid() { return *w->panel().GridKsanSlit; }
    // Opens the edit box of a cell as the user does, the sheet shown: a click on the cell, then Enter.
    void openCell(int row, int col)
    {
        w->panels->SlitSheet_Select(row, 20000, 5000);
        enterCell(row, col);
    }
    void enterCell(int row, int col)
    {
        testsupport::clickCell(grid(), row, col);
        testsupport::pressKey(&grid(), 13);
    }
    vbui::FlexGrid& totals() { return *w->panel().GridKsanSlitKei; }
    QString at(int row, int col) { return grid().TextMatrix(row, col); }
    QString total(int col) { return totals().TextMatrix(0, col); }

    WallStandIn* w = nullptr;
};

} // namespace slittest
