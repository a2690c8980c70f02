#pragma once
// The full-automatic pit excavation of a floor: every pit member gets its excavation region in
// one run, kind by kind, the members standing in an overall excavation apart from the others.
// The run works on the state in memory; Earth_PitAuto_Save writes what it left.
#include "earthwork/model/earth_structure.h"
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_marks.h"
#include "earthwork/model/pit_members.h"
#include "earthwork/model/pit_work.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qrt95 {

// The current ground level as entered: "" when taken, else the message (a level above the
// design GL is refused).
QString Earth_GenjyoGL_Check(const QString& text);
inline constexpr const char* kGenjyoGLErrorTitle = "現状ＧＬ設定エラー";

struct PitAutoInput {
    EarthworkState& s;
    PitWorkLists& w;
    EarthPlan& plan;
    int16_t floor = 1;             // the floor shown
    // Called with the members started so far and their number, after each member.
    std::function<void(int done, int total)> progress;
    const PitMarkHook* marks = nullptr;
};

struct PitAutoResult {
    bool ran = false;              // false: no pit member on the floor, nothing changed
    int total = 0;                 // members built
    int16_t SouHoriNaiFlag = 0;    // for the commands after the run: 0, also after a run without pass B
    std::vector<PitMember> members;
    QStringList notes;             // members without a region and why, each named
    bool saveWanted = false;       // regions or overall excavations stand: save them
};

PitAutoResult Earth_PitAuto_Run(PitAutoInput& in);

// Writes the earthwork files when the run wants it and then "SkMrFlg.d8e" with 0 as `flagRewrite`
// answers (a flag it leaves stays as it was); a failed save leaves the files (and the flag) as
// they were and says so.
EarthDataSave Earth_PitAuto_Save(EarthworkState& s, const PitAutoResult& r, MayRewrite flagRewrite,
                                 EarthSaveOver over = EarthSaveOver::AskFirst);

} // namespace qrt95
