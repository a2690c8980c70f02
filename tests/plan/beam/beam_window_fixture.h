#pragma once
// A job open in the beam window on a fixed 1024 × 768 screen: program folder on C:, the job
// folder on D: with three storeys (1, 2, 3 and the roof level "R"), grid lines at x = 10000 and
// 16000 and y = 10000 and 17000, and helpers to put 600 × 600 columns on their crossings, walls
// and beams into the job files before the window opens.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <map>

#include "plan/beam/beam_commands.h"
#include "plan/beam/frm_beam.h"
#include "plan/column/clm_model.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

namespace beamwin {

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_梁窓\\");
inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }

// A named column 600 × 600 about (cx, cy), made of one member part.
inline void addColumn(plan::ClmFloorData& d, const QString& name, float cx, float cy)
{
    plan::ColumnPartRec p;
    p.TogoFlag = 1;
    const float xs[5] = {cx - 300, cx + 300, cx + 300, cx - 300, cx - 300};
    const float ys[5] = {cy - 300, cy - 300, cy + 300, cy + 300, cy - 300};
    plan::ColumnRec c;
    c.Name = name;
    c.X = cx;
    c.Y = cy;
    c.Menseki = 0.36f;
    c.Syutyo = 2.4f;
    for (int k = 0; k < 4; ++k) {
        const qrt95::LineArc e{xs[k], ys[k], 0, xs[k + 1], ys[k + 1]};
        p.Edges.push_back(plan::ClmEdge{2, e});
        c.Edges.push_back(e);
    }
    d.parts.push_back(p);
    c.Parts = {int16_t(d.parts.size())};
    d.columns.push_back(c);
}

// The four columns C1 (10000, 10000), C2 (16000, 10000), C3 (10000, 17000), C4 (16000, 17000).
inline plan::ClmFloorData fourColumns(const QString& prefix = QStringLiteral("C"))
{
    plan::ClmFloorData d;
    addColumn(d, prefix + QStringLiteral("1"), 10000, 10000);
    addColumn(d, prefix + QStringLiteral("2"), 16000, 10000);
    addColumn(d, prefix + QStringLiteral("3"), 10000, 17000);
    addColumn(d, prefix + QStringLiteral("4"), 16000, 17000);
    return d;
}

// A straight beam of width w on the centre line (x1, y1)–(x2, y2): face A to the left.
inline qrt95::BeamRec straightBeam(float x1, float y1, float x2, float y2, int16_t w, const QString& name = {})
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = float(-(double(y2) - y1) / len * w / 2), ny = float((double(x2) - x1) / len * w / 2);
    return qrt95::BeamRec{0, w, name, {x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny},
                          {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny}, {}, {}};
}

inline qrt95::WallRec straightWall(float x1, float y1, float x2, float y2, int16_t t)
{
    const qrt95::BeamRec b = straightBeam(x1, y1, x2, y2, t);
    return qrt95::WallRec{0, t, {}, b.Sin, b.A, b.B, {}, {}};
}

class BeamWindowTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        winfix::setUpPlanJob(kJobFolder, QStringLiteral("梁窓"), 6);
        qrt95::setProgramEnd([this] { ++programEnds; });
        qrt95::registerStepWindow(2, [this] { ++opened[2]; });
        qrt95::registerStepWindow(13, [this] { ++opened[13]; });
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }

    void writeColumns(int floor, const plan::ClmFloorData& d) { ASSERT_TRUE(plan::CLMdataOut(floor, d).isEmpty()); }
    void writeBeams(int floor, const std::vector<qrt95::BeamRec>& beams)
    {
        ASSERT_TRUE(qrt95::BeamFile_Write(floor, beams));
    }
    void writeWalls(int floor, const std::vector<qrt95::WallRec>& walls)
    {
        ASSERT_TRUE(qrt95::WallFile_Write(floor, walls));
    }

    plan::FrmBeam& open()
    {
        w = new plan::FrmBeam;
        w->Load();
        w->Show();
        return *w;
    }

    void click(double x, double y, int button = 1) { testsupport::clickAt(*w->Picture1, x, y, button); }
    void move(double x, double y) { testsupport::moveTo(*w->Picture1, x, y); }
    void wari(int index) { testsupport::click(&w->WariCom(index), QPoint(3, 3)); }
    // Calculator keys by their characters, then Enter.
    void type(const QString& text)
    {
        for (QChar ch : text)
            testsupport::click(&w->CalcCom(winfix::calcKeyIndex(ch)), QPoint(3, 3));
        testsupport::click(&w->CalcCom(16), QPoint(3, 3));
    }
    // Keyboard-panel keys by index, then its Enter.
    void panel(std::initializer_list<int> keys)
    {
        for (int k : keys)
            testsupport::click(&w->KeyCom(k), QPoint(3, 3));
        testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    }
    QString prompt() const { return w->CMDIfmLabel->Caption(); }
    // True when a pixel of the colour lies within a pixel of the plan point.
    bool colourNear(double x, double y, int colour) const
    {
        const double px = std::fabs(w->Picture1->ScaleWidth()) / w->Picture1->pixelSize().width();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (w->Picture1->Point(x + dx * px, y + dy * px) == colour)
                    return true;
        return false;
    }
    bool startShown() const
    {
        vbui::Form* f = vbui::Forms::find(qrt95::kStartWindowName);
        return f && f->isVisible();
    }

    plan::FrmBeam* w = nullptr;
    int programEnds = 0;
    std::map<int, int> opened;
};

} // namespace beamwin
