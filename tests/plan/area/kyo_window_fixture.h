#pragma once
// A job open in the area-boundary window on a fixed 1024 × 768 screen: three storeys (1, 2, 3 and
// the roof level "R"), grid lines at x = 10000 and 16000 and y = 10000 and 17000, a 600 × 600
// column at each crossing and 200 thick walls between them on floor 1, so that the room inside
// the walls runs from (10100, 10100) to (15900, 16900).
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <map>

#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

namespace kyowin {

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_領域窓\\");
inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }

inline qrt95::LineArc line(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

// A square column of 600 centred on (x, y).
inline qrt95::ColumnRec column(const QString& name, float x, float y)
{
    qrt95::ColumnRec c;
    c.Name = name;
    c.X = x;
    c.Y = y;
    c.Parts = {1};
    c.Menseki = 0.36f;
    c.Syutyo = 2.4f;
    const float h = 300;
    c.Edges = {line(x - h, y - h, x + h, y - h), line(x + h, y - h, x + h, y + h), line(x + h, y + h, x - h, y + h),
               line(x - h, y + h, x - h, y - h)};
    return c;
}

// A wall 200 thick along the centre line from (x1, y1) to (x2, y2), horizontal or vertical.
inline qrt95::WallRec wall(float x1, float y1, float x2, float y2)
{
    qrt95::WallRec w;
    w.WallAtu = 200;
    w.WallZokusei = QStringLiteral("W20");
    w.Sin = line(x1, y1, x2, y2);
    const float dx = (y1 == y2) ? 0 : 100, dy = (y1 == y2) ? 100 : 0;
    w.L1 = line(x1 - dx, y1 - dy, x2 - dx, y2 - dy);
    w.L2 = line(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    return w;
}

class KyoWindowTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        winfix::setUpPlanJob(kJobFolder, QStringLiteral("領域窓"), 4);
        writeFrame(1);
        qrt95::setProgramEnd([this] { ++programEnds; });
        for (int step : {2, 6, 16})
            qrt95::registerStepWindow(step, [this, step] { ++opened[step]; });
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }

    // Columns at the four crossings and the walls between them on the floor.
    static void writeFrame(int floor)
    {
        qrt95::ClmFloorData d;
        qrt95::ColumnPartRec part;
        part.TogoFlag = 1;
        d.parts.push_back(part);
        int n = 0;
        for (float x : {10000.0f, 16000.0f})
            for (float y : {10000.0f, 17000.0f})
                d.columns.push_back(column(QStringLiteral("C%1").arg(++n), x, y));
        for (qrt95::ColumnRec& c : d.columns)
            for (const qrt95::LineArc& e : c.Edges)
                d.parts[0].Edges.push_back(qrt95::ClmEdge{2, e});
        ASSERT_TRUE(qrt95::CLMdataOut(floor, d).isEmpty());
        ASSERT_TRUE(qrt95::WallFile_Write(floor, {wall(10300, 10000, 15700, 10000), wall(10300, 17000, 15700, 17000),
                                                  wall(10000, 10300, 10000, 16700), wall(16000, 10300, 16000, 16700)}));
    }

    plan::frmKyokai& open()
    {
        w = new plan::frmKyokai;
        w->Load();
        w->Show();
        return *w;
    }

    void click(double x, double y, int button = 1) { testsupport::clickAt(*w->Picture1, x, y, button); }
    void move(double x, double y) { testsupport::moveTo(*w->Picture1, x, y); }
    void wari(int index) { testsupport::click(&w->WariCom(index), QPoint(3, 3)); }
    // Calculator keys by their characters, then its Enter.
    void type(const QString& text)
    {
        for (QChar ch : text)
            testsupport::click(&w->CalcCom(winfix::calcKeyIndex(ch)), QPoint(3, 3));
        testsupport::click(&w->CalcCom(16), QPoint(3, 3));
    }
    // The keyboard panel's entry replaced by the text, then Enter.
    void name(const QString& text)
    {
        w->KeyDspText->selectAll();
        testsupport::typeText(w->KeyDspText, text + QLatin1Char('\r'));
    }
    QString prompt() const { return w->CMDIfmLabel->Caption(); }
    const std::vector<qrt95::AreaRec>& areas() const { return w->Floor.Data.Areas; }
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

    plan::frmKyokai* w = nullptr;
    int programEnds = 0;
    std::map<int, int> opened;
};

} // namespace kyowin
