#pragma once
// The column list window on a 1366 × 768 screen: program folder on C:, a job of three floors
// and a penthouse on D:, bar entry on, a start window and a beam list that only count their
// showings, and the program end counted instead of ending.
#include "column/clm_list_fixture.h"

#include "lists/column/frm_clm_list.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/job_title.h"

#include <QFile>
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/window_job_fixture.h"

namespace clmlisttest {

class ClmWindowTest : public testsupport::UiTest {
protected:
    void SetUp() override
    {
        // the shared state starts afresh from the test main's reset
        winfix::setUpJob(kJobFolder, QStringLiteral("柱リスト"), 11);
        vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
        qrt95::planView().ZuScale = 100;
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.TikaSu = QStringLiteral("0");   // the floor count the settings file derives
        s.TijoSu = QStringLiteral("3");
        s.ToyaSu = QStringLiteral("0");
        s.KaiSu = 3;
        const char* names[] = {"", "1", "2", "3", "R"};
        for (int f = 1; f <= 4; ++f)
            s.KaiName(f) = QString::fromUtf8(names[f]);
        s.TekkinInpSw = QStringLiteral("1");
        s.ClmHoopRitu = QStringLiteral("1.5");
        qrt95::setProgramEnd([this] { ++programEnds; });
        vbui::Forms::registerFactory(qrt95::kStartWindowName, [this] {
            ++startShown;
            return new vbui::Form(qrt95::kStartWindowName);
        });
        qrt95::registerStepWindow(13, [this] { ++beamListShown; });
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        vbui::Screen::setPixelSizeOverride(QSize());
        testsupport::UiTest::TearDown();
    }

    // Ordinary columns C1 .. Cn on a floor, 600 × 600, 3000 apart.
    static void ordinaryFloor(int floor, int n)
    {
        std::vector<FixColumn> cols;
        for (int k = 1; k <= n; ++k)
            cols.push_back({QStringLiteral("C%1").arg(k), 0, 3000.0f * k, 1000, {}, rect(3000.0f * k, 1000, 600, 600)});
        writeColumnFiles(floor, {}, cols);
    }

    lists::FrmCLMlist& open()
    {
        w = new lists::FrmCLMlist;
        w->Load();
        w->Show();
        return *w;
    }

    QString prompt() const { return w->CMDIfmLabel->Caption(); }
    QString title() const { return w->WorkMidasiLAbel->Caption(); }
    QString listFile(int floor) const
    {
        return testsupport::readCp932File(jobFile(QStringLiteral("CLMlist%1.d8e").arg(floor, 2, 10, QLatin1Char('0'))));
    }
    bool listFileExists(int floor) const
    {
        return QFile::exists(testsupport::localPath(jobFile(QStringLiteral("CLMlist%1.d8e").arg(floor, 2, 10, QLatin1Char('0')))));
    }
    int16_t progressOnDisk() const
    {
        QString name, date;
        int16_t progress = -1;
        float scale = 0;
        qrt95::Tytle_Read(jobFile("tytle.d8e"), name, date, progress, scale);
        return progress;
    }

    lists::FrmCLMlist* w = nullptr;
    int programEnds = 0;
    int startShown = 0;
    int beamListShown = 0;
};

} // namespace clmlisttest
