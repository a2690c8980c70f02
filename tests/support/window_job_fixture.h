#pragma once
// What the window tests of a job set up alike: the screen, the program folder on C:, the job
// folder on D:, a stand-in companion program, the calculator keys by their characters, and the
// tear-down of the windows. Header only: for test binaries that link the shared layers.
#include <QChar>
#include <QFile>
#include <QStringList>
#include <QSize>
#include <QString>
#include <cmath>

#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/plan_view_state.h"
#include "platform/ui/form.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/screen.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace winfix {

// The job kojiMei (number "001") in jobFolder under "D:\data", made and set as the job in use.
inline void setUpJobFolder(const QString& jobFolder, const QString& kojiMei)
{
    vb::CreateDrive(QLatin1Char('D'));
    vb::MkDir(QStringLiteral("D:\\data"));
    vb::MkDir(QStringLiteral("D:") + jobFolder);
    qrt95::JobContext& c = qrt95::jobContext();
    c.DriveInUse = QStringLiteral("D:");
    c.DataFolder = QStringLiteral("\\data");
    c.KojiNo = QStringLiteral("001");
    c.KojiMei = kojiMei;
    c.KojiFolder = jobFolder;
}

// A 1024 × 768 screen at 96 dpi; the program folder "C:\ZURodiDoderuz\" and the job kojiMei
// (number "001") in jobFolder under "D:\data", at the given step.
inline void setUpJob(const QString& jobFolder, const QString& kojiMei, int step)
{
    vbui::Screen::setPixelSizeOverride(QSize(1024, 768));
    vbui::Screen::setDpiOverride(96);
    vb::CreateDrive(QLatin1Char('C'));
    vb::MkDir(QStringLiteral("C:\\ZURodiDoderuz"));
    qrt95::RunState& rs = qrt95::runState();
    rs.PrgDrive = QStringLiteral("C:");
    rs.PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
    setUpJobFolder(jobFolder, kojiMei);
    qrt95::JobContext& c = qrt95::jobContext();
    c.SekiDay = QStringLiteral("2024_01_01");
    c.SinkouStep = step;
}

// Stands for the start window, which lives in another library.
class StartStub : public vbui::Form {
public:
    StartStub() : vbui::Form(qrt95::kStartWindowName) {}
};

// A plan window's job (setUpJob): three storeys above ground named "1" to "3" under "R", the
// drawing scale 150, a grid of two lines each way (x 10000 and 16000, y 10000 and 17000, from 5000
// to 25000) in LINE.d8e, and the start window's stand-in registered.
inline void setUpPlanJob(const QString& jobFolder, const QString& kojiMei, int step)
{
    setUpJob(jobFolder, kojiMei, step);
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.TikaSu = QStringLiteral("0");
    s.TijoSu = QStringLiteral("3");
    s.ToyaSu = QStringLiteral("0");
    s.KaiSu = 3;
    const char* names[] = {"", "1", "2", "3", "R"};
    for (int i = 1; i <= 4; ++i)
        s.KaiName(i) = QString::fromUtf8(names[i]);
    qrt95::planView().ZuScale = 150;
    testsupport::writeCp932File(QStringLiteral("D:") + jobFolder + QStringLiteral("LINE.d8e"),
                                QStringList{QStringLiteral("2,10000,5000,0,10000,25000,0"),
                                            QStringLiteral("2,16000,5000,0,16000,25000,0"),
                                            QStringLiteral("2,5000,10000,0,25000,10000,0"),
                                            QStringLiteral("2,5000,17000,0,25000,17000,0")});
    vbui::Forms::registerForm<StartStub>(qrt95::kStartWindowName);
}

// A square column of 600 centred on (x, y), as the column files hold it.
inline qrt95::ColumnRec squareColumn(const QString& name, float x, float y)
{
    qrt95::ColumnRec c;
    c.Name = name;
    c.X = x;
    c.Y = y;
    c.Parts = {1};
    c.Menseki = 0.36f;
    c.Syutyo = 2.4f;
    const float h = 300;
    c.Edges = {{x - h, y - h, 0, x + h, y - h}, {x + h, y - h, 0, x + h, y + h}, {x + h, y + h, 0, x - h, y + h},
               {x - h, y + h, 0, x - h, y - h}};
    return c;
}

// A wall 200 thick along the centre line from (x1, y1) to (x2, y2), horizontal or vertical.
inline qrt95::WallRec straightWall(const QString& name, float x1, float y1, float x2, float y2)
{
    qrt95::WallRec w;
    w.WallAtu = 200;
    w.WallZokusei = name;
    w.Sin = {x1, y1, 0, x2, y2};
    const float dx = (y1 == y2) ? 0 : 100, dy = (y1 == y2) ? 100 : 0;
    w.L1 = {x1 - dx, y1 - dy, 0, x2 - dx, y2 - dy};
    w.L2 = {x1 + dx, y1 + dy, 0, x2 + dx, y2 + dy};
    return w;
}

// The columns C1 to C4 of a floor at the four grid crossings of the plan job, in its column files.
inline void writeCrossingColumns(int floor)
{
    qrt95::ClmFloorData d;
    qrt95::ColumnPartRec part;
    part.TogoFlag = 1;
    d.parts.push_back(part);
    int n = 0;
    for (float x : {10000.0f, 16000.0f})
        for (float y : {10000.0f, 17000.0f})
            d.columns.push_back(squareColumn(QStringLiteral("C%1").arg(++n), x, y));
    for (qrt95::ColumnRec& c : d.columns)
        for (const qrt95::LineArc& e : c.Edges)
            d.parts[0].Edges.push_back(qrt95::ClmEdge{2, e});
    ASSERT_TRUE(qrt95::CLMdataOut(floor, d, qrt95::ClmFloorRewrite::afresh()).isEmpty());
}

// True when a pixel of the colour lies within a pixel of the plan point on the picture.
inline bool colourNear(vbui::PictureBox& pic, double x, double y, int colour)
{
    const double px = std::fabs(pic.ScaleWidth()) / pic.pixelSize().width();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (pic.Point(x + dx * px, y + dy * px) == colour)
                return true;
    return false;
}

// Whether the start window (its stand-in) is shown.
inline bool startShown()
{
    vbui::Form* f = vbui::Forms::find(qrt95::kStartWindowName);
    return f && f->isVisible();
}

// A stand-in companion program in the program folder that writes the given lines into
// "CADZFile.txt" beside it (no lines: it leaves no file). With a pause it runs that many seconds
// first, with a file "running" beside it meanwhile.
inline void writeCompanion(const QStringList& lines, double pause = 0)
{
    const QString path = testsupport::localPath(QStringLiteral("C:\\ZURodiDoderuz\\CadPick.exe"));
    QString script = QStringLiteral("#!/bin/sh\nd=$(dirname \"$0\")\nrm -f \"$d/CADZFile.txt\"\n");
    if (pause > 0)
        script += QStringLiteral("touch \"$d/running\"\nsleep %1\nrm -f \"$d/running\"\n").arg(pause);
    for (const QString& l : lines)
        script += QStringLiteral("printf '%1\\r\\n' >> \"$d/CADZFile.txt\"\n").arg(l);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(script.toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A named column 600 × 600 about (cx, cy), made of one member part, appended to the floor.
inline void addColumn(qrt95::ClmFloorData& d, const QString& name, float cx, float cy)
{
    qrt95::ColumnPartRec p;
    p.TogoFlag = 1;
    const float xs[5] = {cx - 300, cx + 300, cx + 300, cx - 300, cx - 300};
    const float ys[5] = {cy - 300, cy - 300, cy + 300, cy + 300, cy - 300};
    qrt95::ColumnRec c;
    c.Name = name;
    c.X = cx;
    c.Y = cy;
    c.Menseki = 0.36f;
    c.Syutyo = 2.4f;
    for (int k = 0; k < 4; ++k) {
        const qrt95::LineArc e{xs[k], ys[k], 0, xs[k + 1], ys[k + 1]};
        p.Edges.push_back(qrt95::ClmEdge{2, e});
        c.Edges.push_back(e);
    }
    d.parts.push_back(p);
    c.Parts = {int16_t(d.parts.size())};
    d.columns.push_back(c);
}

// Four columns on the crossings of setUpPlanJob's grid: prefix1 (10000, 10000), prefix2
// (16000, 10000), prefix3 (10000, 17000), prefix4 (16000, 17000).
inline qrt95::ClmFloorData fourColumns(const QString& prefix = QStringLiteral("C"))
{
    qrt95::ClmFloorData d;
    addColumn(d, prefix + QStringLiteral("1"), 10000, 10000);
    addColumn(d, prefix + QStringLiteral("2"), 16000, 10000);
    addColumn(d, prefix + QStringLiteral("3"), 10000, 17000);
    addColumn(d, prefix + QStringLiteral("4"), 16000, 17000);
    return d;
}

// Closes the windows and drops the hooks the test installed.
inline void tearDownWindows()
{
    vbui::Forms::reset();
    qrt95::setProgramEnd(nullptr);
    qrt95::clearStepWindows();
    vbui::Screen::setDpiOverride(0);
}

// The calculator key of a character: the digits, "," 10, "." 11, "+" 12, "-" 13, "*" 14.
inline int calcKeyIndex(QChar ch)
{
    switch (ch.unicode()) {
    case ',': return 10;
    case '.': return 11;
    case '+': return 12;
    case '-': return 13;
    case '*': return 14;
    default: return ch.digitValue();
    }
}

} // namespace winfix
