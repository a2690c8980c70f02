#pragma once
// What the plan-window tests share: the plan job of setUpPlanJob, the program end and the shown
// step windows counted, the window opened on it, and clicks, keys and looks on its canvas.
#include <QPoint>
#include <QString>
#include <initializer_list>
#include <map>

#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"
#include "support/test_support.h"
#include "support/window_job_fixture.h"

namespace winfix {

template <class Form>
class PlanWindowTest : public testsupport::UiTest {
protected:
    // The plan job at the given step; the windows of the counted steps only count their showing.
    void setUpWindowJob(const QString& jobFolder, const QString& kojiMei, int step, std::initializer_list<int> counted)
    {
        setUpPlanJob(jobFolder, kojiMei, step);
        qrt95::setProgramEnd([this] { ++programEnds; });
        for (int s : counted)
            qrt95::registerStepWindow(s, [this, s] { ++opened[s]; });
    }
    void TearDown() override
    {
        tearDownWindows();
        testsupport::UiTest::TearDown();
    }

    Form& open()
    {
        w = new Form;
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
            testsupport::click(&w->CalcCom(calcKeyIndex(ch)), QPoint(3, 3));
        testsupport::click(&w->CalcCom(16), QPoint(3, 3));
    }
    // Keyboard-panel keys by index, then its Enter.
    void panel(std::initializer_list<int> keys)
    {
        for (int k : keys)
            testsupport::click(&w->KeyCom(k), QPoint(3, 3));
        testsupport::click(&w->KeyCom(39), QPoint(3, 3));
    }
    // Every window closed (the start window's stand-in registered again), the boxes forgotten:
    // the next open() starts afresh.
    void closeWindows()
    {
        vbui::Forms::reset();
        vbui::Forms::registerForm<StartStub>(qrt95::kStartWindowName);
        w = nullptr;
        testsupport::dialogs().reset();
    }
    QString prompt() const { return w->CMDIfmLabel->Caption(); }
    bool colourNear(double x, double y, int colour) const { return winfix::colourNear(*w->Picture1, x, y, colour); }
    bool startShown() const { return winfix::startShown(); }

    Form* w = nullptr;
    int programEnds = 0;
    std::map<int, int> opened;
};

} // namespace winfix
