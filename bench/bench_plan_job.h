#pragma once
// A one-storey job ("1" and the roof "R") for the plan-window benchmarks: a 1366 × 768 screen, the
// program folder on C: and the job folder "D:\data\d8e_001_bench\" in a temporary drive root, at
// the given progress step and drawing scale.
#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/state_reset.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <vector>
#include <QTemporaryDir>

namespace benchjob {

// The windows closed as Forms::reset closes them, and those a benchmark made itself (which reset
// only hides) deleted, so that no later benchmark's window activation walks past them.
inline void closeWindows()
{
    vbui::Forms::reset();
    std::vector<QPointer<vbui::Form>> left;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<vbui::Form*>(w))
            left.emplace_back(f);
    for (QPointer<vbui::Form>& f : left)
        delete f.data();
}

inline const QString kLineFile = QStringLiteral("D:\\data\\d8e_001_bench\\LINE.d8e");

inline void setUp(const QTemporaryDir& dir, int step, float zuScale)
{
    qrt95::resetSharedState();
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    vbui::Screen::setDpiOverride(96);
    vb::setDriveRoot(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("C/ZURodiDoderuz"));
    QDir(dir.path()).mkpath(QStringLiteral("D/data/d8e_001_bench"));
    qrt95::RunState& rs = qrt95::runState();
    rs.PrgDrive = QStringLiteral("C:");
    rs.PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
    qrt95::JobContext& c = qrt95::jobContext();
    c.DriveInUse = QStringLiteral("D:");
    c.DataFolder = QStringLiteral("\\data");
    c.KojiNo = QStringLiteral("001");
    c.KojiMei = QStringLiteral("bench");
    c.KojiFolder = QStringLiteral("\\data\\d8e_001_bench\\");
    c.SinkouStep = int16_t(step);
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.KaiSu = 1;
    s.KaiName(1) = QStringLiteral("1");
    s.KaiName(2) = QStringLiteral("R");
    qrt95::planView().ZuScale = zuScale;
}

// Grid lines through the crossings (x(i), y(j)), i < cols, j < rows, in LINE.d8e (the vertical
// ones from y 5000 to 45000, the horizontal ones from x 5000 to 50000), and a 600 × 600 column
// "C1" of one member part on every crossing, handed to writeColumns as the floor's columns.
template <class X, class Y, class WriteColumns>
void writeColumnGrid(int cols, int rows, X x, Y y, WriteColumns writeColumns)
{
    vb::OutputFile lines(kLineFile);
    for (int i = 0; i < cols; ++i)
        lines.write({int16_t(2), x(i), 5000.0f, 0.0f, x(i), 45000.0f, int16_t(0)});
    for (int j = 0; j < rows; ++j)
        lines.write({int16_t(2), 5000.0f, y(j), 0.0f, 50000.0f, y(j), int16_t(0)});
    lines.close();

    qrt95::ClmFloorData d;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            const float cx = x(i), cy = y(j);
            qrt95::ColumnPartRec p;
            p.TogoFlag = 1;
            qrt95::ColumnRec col;
            col.Name = QStringLiteral("C1");
            col.X = cx;
            col.Y = cy;
            col.Menseki = 0.36f;
            col.Syutyo = 2.4f;
            const float xs[5] = {cx - 300, cx + 300, cx + 300, cx - 300, cx - 300};
            const float ys[5] = {cy - 300, cy - 300, cy + 300, cy + 300, cy - 300};
            for (int k = 0; k < 4; ++k) {
                const qrt95::LineArc e{xs[k], ys[k], 0, xs[k + 1], ys[k + 1]};
                p.Edges.push_back(qrt95::ClmEdge{2, e});
                col.Edges.push_back(e);
            }
            d.parts.push_back(p);
            col.Parts = {int16_t(d.parts.size())};
            d.columns.push_back(col);
        }
    writeColumns(d);
}

} // namespace benchjob
