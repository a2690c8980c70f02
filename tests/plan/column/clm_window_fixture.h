#pragma once
// A job open in the column window on a fixed 1024 × 768 screen: program folder on C:, the job
// folder on D: with three storeys (1, 2, 3 and the roof level "R"), grid lines at x = 10000 and
// 16000 and y = 10000 and 17000, and the columns each test writes before opening.
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "plan/column/clm_commands.h"
#include "plan/column/clm_model.h"
#include "plan/column/frm_clm.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"
#include "support/plan_window_test.h"
#include "support/window_job_fixture.h"

namespace clmwin {

inline const QString kJobFolder = QStringLiteral("\\data\\d8e_001_柱窓\\");
inline QString jobFile(const QString& name) { return QStringLiteral("D:") + kJobFolder + name; }
inline QString workFile(const QString& name) { return QStringLiteral("C:\\ZURodiDoderuz\\") + name; }

// A rectangle part from the corner (x0, y0) to (x1, y1), anticlockwise.
inline plan::ColumnPartRec rect(float x0, float y0, float x1, float y1, int16_t togo = 0)
{
    plan::ColumnPartRec p;
    p.TogoFlag = togo;
    const float xs[5] = {x0, x1, x1, x0, x0};
    const float ys[5] = {y0, y0, y1, y1, y0};
    for (int k = 0; k < 4; ++k)
        p.Edges.push_back(plan::ClmEdge{2, qrt95::LineArc{xs[k], ys[k], 0, xs[k + 1], ys[k + 1]}});
    return p;
}

// A named column made of one member part (number `part`) with the rectangle's outline.
inline plan::ColumnRec column(const QString& name, int16_t part, float x0, float y0, float x1, float y1)
{
    plan::ColumnRec c;
    c.Name = name;
    c.Parts = {part};
    c.X = (x0 + x1) / 2;
    c.Y = (y0 + y1) / 2;
    c.Menseki = std::fabs((x1 - x0) * (y1 - y0)) / 1e6f;
    c.Syutyo = 2 * std::fabs(x1 - x0 + y1 - y0) / 1000;
    for (const plan::ClmEdge& e : rect(x0, y0, x1, y1).Edges)
        c.Edges.push_back(e.e);
    return c;
}

// A floor with one named column C1 at the crossing (10000, 10000), 600 × 600.
inline plan::ClmFloorData oneColumn(const QString& name = QStringLiteral("C1"))
{
    plan::ClmFloorData d;
    d.parts.push_back(rect(9700, 9700, 10300, 10300, 1));
    d.columns.push_back(column(name, 1, 9700, 9700, 10300, 10300));
    return d;
}

class ClmWindowTest : public winfix::PlanWindowTest<plan::frmCLM> {
protected:
    void SetUp() override { setUpWindowJob(kJobFolder, QStringLiteral("柱窓"), 2, {2, 4, 10}); }

    void writeFloor(int floor, const plan::ClmFloorData& d) { ASSERT_TRUE(plan::CLMdataOut(floor, d, qrt95::ClmFloorRewrite::afresh()).isEmpty()); }

    // Calculator keys by their characters ("*" the times key, "+" and "-" the signs).
    void keys(const QString& text)
    {
        for (QChar ch : text) {
            testsupport::click(&w->CalcCom(winfix::calcKeyIndex(ch)), QPoint(3, 3));
        }
    }
    void enter() { testsupport::click(&w->CalcCom(16), QPoint(3, 3)); }
    // A command standing in for one of the window's, under its name: records its clicks and the
    // entries it is handed (read as the column commands read them); each click goes one step on.
    class StandIn final : public plan::ClmCommand {
    public:
        StandIn(qrt95::PlanCommandForm& w, ClmWindowTest& t, QString name, QString prompt)
            : plan::ClmCommand(w), t_(t), name_(std::move(name)), prompt_(std::move(prompt))
        {
        }
        QString name() const override { return name_; }
        QString prompt() const override { return prompt_; }
        void start() override { clicks_ = 0; }
        void click(qrt95::PlanPoint& p) override
        {
            t_.standInClicks.emplace_back(p.x, p.y);
            from_ = p;
            ++clicks_;
        }
        void move(const qrt95::PlanPoint& p) override
        {
            if (clicks_ > 0)
                bandBox(from_, p);
        }
        qrt95::Entry typed(const QString& entry) override
        {
            QString t = entry;
            if (!entryValue(t))
                return qrt95::Entry::Refused;
            entryOrPrevious(t);
            t_.standInEntries << t;
            return qrt95::Entry::Taken;
        }
        int clicks() const { return clicks_; }

    private:
        ClmWindowTest& t_;
        QString name_, prompt_;
        qrt95::PlanPoint from_{};
        int clicks_ = 0;
    };
    StandIn& registerStandIn(const QString& name, const QString& prompt = QStringLiteral("指示して下さい。"))
    {
        return w->Command_Add<StandIn>(*this, name, prompt);
    }
    std::vector<std::pair<float, float>> standInClicks;
    QStringList standInEntries;

    plan::ClmFloorData jobFloor(int floor) const { return plan::ClmFloor_Read(floor); }

};

} // namespace clmwin
