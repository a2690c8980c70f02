#pragma once
// What the window tests of a job set up alike: the screen, the program folder on C:, the job
// folder on D:, a stand-in companion program, the calculator keys by their characters, and the
// tear-down of the windows. Header only: for test binaries that link the shared layers.
#include <QChar>
#include <QFile>
#include <QStringList>
#include <QSize>
#include <QString>

#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/plan_view_state.h"
#include "platform/ui/form.h"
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

// A stand-in companion program in the program folder that writes the given lines into
// "CADZFile.txt" beside it (no lines: it leaves no file).
inline void writeCompanion(const QStringList& lines)
{
    const QString path = testsupport::localPath(QStringLiteral("C:\\ZURodiDoderuz\\CadPick.exe"));
    QString script = QStringLiteral("#!/bin/sh\nd=$(dirname \"$0\")\nrm -f \"$d/CADZFile.txt\"\n");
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
