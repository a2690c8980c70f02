#pragma once
// What the list-window benchmarks share: a job whose windows and screen are reset at the end,
// the window opened up to its first index page, and a detail sheet opened and closed.
#include "bench_plan_job.h"
#include "platform/ui/form.h"

#include <QPointF>
#include <benchmark/benchmark.h>

namespace benchjob {

// A job folder for a list window; its windows closed and the screen's dpi reset on leaving.
struct ListWindowJob {
    QTemporaryDir dir;

    ListWindowJob() = default;
    ListWindowJob(const ListWindowJob&) = delete;
    ListWindowJob& operator=(const ListWindowJob&) = delete;
    ~ListWindowJob()
    {
        benchjob::closeWindows();
        vbui::Screen::setDpiOverride(0);
    }
};

// The list opened up to its first index page, again and again; `counter` counts its marks.
template <class Job, class List> void openMarks(benchmark::State& state, const char* counter = "marks")
{
    Job job;
    for (auto _ : state) {
        auto* w = new List;
        w->Load();
        w->Show();
        state.PauseTiming();
        state.counters[counter] = double(w->Marks.size());
        benchjob::closeWindows();
        state.ResumeTiming();
    }
}

// The detail sheet of the card at centre(window) opened and closed again, again and again.
template <class Job, class List, class Centre> void detailSheet(benchmark::State& state, Centre centre)
{
    Job job;
    auto* w = new List;
    w->Load();
    w->Show();
    const QPointF p = centre(*w);
    for (auto _ : state) {
        w->Picture1_MouseDown(1, 0, p.x(), p.y());
        w->ComListClose_Click();
    }
    benchjob::closeWindows();
}

} // namespace benchjob
