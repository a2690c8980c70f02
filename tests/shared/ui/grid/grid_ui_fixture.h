/*
 * Prepares the shared plan, list and run state for the grid drawing tests, and gives access to
 * what each canvas recorded. A test writes its working files first, then sets the view if it needs
 * one, draws, and filters the recorded primitives by kind and colour.
 */
#pragma once
// Canvas surfaces of a plan form at 1:150 and the program folder holding the grid working files.
#include "test_canvas_support.h"

#include "shared/model/grid/grid_files.h"
#include "shared/model/state/list_view_state.h"
#include "shared/model/state/run_state.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <memory>

namespace grid_test {

using vbui::Primitive;

class GridUiTest : public testsupport::UiTest {
protected:
    std::unique_ptr<canvas_test::Rig> rig;

    void SetUp() override
    {
        qrt95::runState().PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
        qrt95::resetListView();
        // Created here and not in a constructor, so that a derived fixture's pictureBoxes()
        // override takes effect.
        rig = std::make_unique<canvas_test::Rig>(pictureBoxes());
    }
    void TearDown() override
    {
        // The rig goes before the shared state is reset, so its surfaces do not outlive the state
        // they were set up with.
        rig.reset();
        qrt95::resetRunState();
        qrt95::resetListView();
        testsupport::UiTest::TearDown();
    }
    virtual bool pictureBoxes() const { return false; }

    static void writeWork(qrt95::GridFileKind kind, const QStringList& lines)
    {
        testsupport::writeCp932File(qrt95::GridWorkFile_Path(kind), lines);
    }
    vbui::RecordingSurface& p1() { return rig->rec(rig->p1); }
    vbui::RecordingSurface& w1() { return rig->rec(rig->w1); }
    vbui::RecordingSurface& p2() { return rig->rec(rig->p2); }

    // Shows the model area x 10000..30000, y 15000..30000 on Picture1 at zoom z.
    void zoomedView(float z)
    {
        // The plan state and the surface scale must describe the same area, so both are set. The
        // zoom z is only stored and does not change the area.
        qrt95::PlanViewState& v = qrt95::planView();
        v.ViewLeft = 10000;
        v.ViewTop = 30000;
        v.ViewWidth = 20000;
        v.ViewHeight = -15000;
        v.ViewRitu = z;
        canvas_test::setScale(*rig->p1, 10000, 30000, 20000, -15000);
    }
};

inline vbui::RecordingSurface& printer(canvas_test::Rig& rig) { return rig.rec(rig.printer); }

// Primitives of a kind in one colour.
inline QVector<Primitive> ofColour(const vbui::RecordingSurface& s, Primitive::Kind k, int colour)
{
    // Keeps the drawing order, which tests rely on when they index the result.
    QVector<Primitive> out;
    for (const Primitive& p : s.ofKind(k))
        if (p.color == colour)
            out.push_back(p);
    return out;
}

} // namespace grid_test
