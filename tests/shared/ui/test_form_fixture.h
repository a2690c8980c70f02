#pragma once
// A loaded plan (or list) window shell on a fixed 1024 × 768 screen at 15 twips a pixel, with the
// plan canvas in the home view of scale 1:150 (model millimetres, y axis up).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/vb_error.h"
#include "platform/ui/screen.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"
#include "shared/model/state/plan_view_state.h"
#include "support/test_support.h"

namespace formtest {

class ShellTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        vbui::Screen::setPixelSizeOverride(QSize(1024, 768));
        vbui::Screen::setDpiOverride(96);
        qrt95::resetFormState();
        qrt95::resetPlanView();
        qrt95::setCurForm(nullptr);
    }
    void TearDown() override
    {
        vbui::Screen::setDpiOverride(0);
        // the test's windows outlive it: later tests must not find one as the current form
        qrt95::setCurForm(nullptr);
        testsupport::UiTest::TearDown();
    }

    qrt95::PlanForm_Shell* loadPlan(const qrt95::PlanShellOptions& opt = {}, const QString& name = "frmPlanTest")
    {
        auto* f = new qrt95::PlanForm_Shell(name, opt);
        f->Load();
        f->Show();
        return f;
    }

    // The home view: left −32 n, top 209.5 n, 317 n wide, 223.8655 n high (y up).
    static void homeView(vbui::PictureBox& pic, double n = 150)
    {
        pic.setScaleLeft(-32 * n);
        pic.setScaleTop(209.5 * n);
        pic.setScaleWidth(317 * n);
        pic.setScaleHeight(-223.8655 * n);
    }

    // One device pixel in a picture box's user units (positions are held in whole pixels).
    static double pixel(const vbui::PictureBox& pic) { return std::fabs(pic.ScaleWidth()) / pic.pixelSize().width(); }
};

} // namespace formtest
