#pragma once
// A job open in the grid-line window on a fixed 1024 × 768 screen: program folder on C:, the job
// folder on D:, the window loaded and activated (working files made from the job files).
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <cmath>

#include "plan/grid/frm_kjs.h"
#include "plan/grid/kjs_grid_files.h"
#include "platform/core/vbpath.h"
#include "platform/ui/color.h"
#include "platform/ui/screen.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

namespace kjstest {

// A grid line record of kind 2 (or 3 with a radius), selection mark 0.
inline qrt95::GridLine gl(int16_t kind, float x1, float y1, float r, float x2, float y2)
{
    return plan::gridLine(kind, x1, y1, r, x2, y2);
}

inline bool sameLine(const qrt95::GridLine& a, const qrt95::GridLine& b)
{
    return a.kind == b.kind && a.flag == b.flag && a.e.x1 == b.e.x1 && a.e.y1 == b.e.y1 && a.e.R == b.e.R &&
           a.e.x2 == b.e.x2 && a.e.y2 == b.e.y2;
}
inline bool sameLines(const QVector<qrt95::GridLine>& a, const QVector<qrt95::GridLine>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (!sameLine(a[i], b[i]))
            return false;
    return true;
}

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_テスト\\");

inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }
inline QString workFile(const QString& name) { return QStringLiteral("C:\\ZURodiDoderuz\\") + name; }

// "kind,x1,y1,r,x2,y2,mark" lines of a grid-line file.
inline QStringList lineRecords(std::initializer_list<std::array<double, 6>> recs)
{
    QStringList l;
    for (const auto& r : recs)
        l << QStringLiteral("%1,%2,%3,%4,%5,%6,0").arg(r[0]).arg(r[1]).arg(r[2]).arg(r[3]).arg(r[4]).arg(r[5]);
    return l;
}

class KjsTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        qrt95::resetFormState();
        qrt95::resetPlanView();
        qrt95::resetJobContext();
        qrt95::resetRunState();
        qrt95::clearStepWindows();
        qrt95::SnapFlag().count = 0;
        winfix::setUpJob(kJobFolder, QStringLiteral("テスト"), 1);
        qrt95::planView().ZuScale = 150;
        qrt95::setProgramEnd([this] { ++programEnds; });
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }

    // Opens the window on the job's grid files as they stand.
    plan::frmKJS& open()
    {
        w = new plan::frmKJS;
        w->Load();
        w->Show();
        return *w;
    }

    void writeJobLines(std::initializer_list<std::array<double, 6>> recs)
    {
        testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")), lineRecords(recs));
    }

    QVector<qrt95::GridLine> work() const { return qrt95::GridLines_Read(workFile(QStringLiteral("LineA.d8e"))); }
    QVector<qrt95::GridLine> job() const { return qrt95::GridLines_Read(jobFile(QStringLiteral("LINE.d8e"))); }

    void click(double x, double y, int button = 1) { testsupport::clickAt(*w->Picture1, x, y, button); }
    void move(double x, double y) { testsupport::moveTo(*w->Picture1, x, y); }
    // Calculator keys by their characters ("*" the times key).
    void keys(const QString& text)
    {
        for (QChar ch : text) {
            testsupport::click(&w->CalcCom(winfix::calcKeyIndex(ch)), QPoint(3, 3));
        }
    }
    void enter() { testsupport::click(&w->CalcCom(16), QPoint(3, 3)); }
    // Ordinary parallel lines to the horizontal line through (25000, 10000), above it, at the
    // distances typed.
    void parallelAt(const QString& distances)
    {
        w->sen11(0).click();
        click(25000, 10000);
        click(25000, 14000);
        keys(distances);
        enter();
    }
    bool redAt(double x, double y) const { return w->Picture1->Point(x, y) == vbui::RGB(255, 0, 0); }
    bool yellowAt(double x, double y) const { return w->Picture1->Point(x, y) == vbui::RGB(255, 255, 0); }
    QString prompt() const { return w->CMDIfmLabel->Caption(); }

    plan::frmKJS* w = nullptr;
    int programEnds = 0;
};

} // namespace kjstest
