#pragma once
// The isolated footings of a floor: each footing matched to its mark in the isolated-footing
// list, its rows built (base, haunch, formwork, blinding and gravel, and the bars when bars are
// entered) and grouped into the floor's table of footing types; the sheet output turns the table
// into the floor's "KISO" sheets. Footings that cannot be calculated are named, never left out
// silently.
#include "calc/family/calc_run.h"
#include "calc/kisocalc/kiso_floor.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace calc {

inline const QString kFootingNameErrorTitle = QStringLiteral("独立基礎名称エラー");

// A footing the calculation could not take into the table.
struct FootingProblem {
    enum Kind {
        NoMark,     // no list mark matches its key
        Outline,    // fewer than 3 or more than 32 edges
        TableFull,  // more identical footings than a type holds
    };
    Kind kind = NoMark;
    int16_t footing = 0;   // its number in the plan
    QString key;           // 01+F1*C1
    QString title;         // the message naming it (one message for every kind:
    QString text;          // FootingName_ErrorText)
    bool operator==(const FootingProblem&) const = default;
};

// "処理できない独立基礎<" & key & ">があります。", a full-width blank between two carriage
// returns, and the advice to draw the footing again in the foundation plan.
QString FootingName_ErrorText(const QString& key);

// The failure by which the calculation stops at a footing it could not calculate: its message,
// the footing's key as the mark, an element name it cannot process; a damaged outline also
// names the floor's footing file.
CalcFailure FootingProblem_Failure(const FootingProblem& problem, int floor);

struct FootingCalcResult {
    qrt95::CalcRowGroups groups{qrt95::kFoundationGroups};   // footing types in order of first meeting
    QVector<FootingProblem> problems;                        // in plan order
    QVector<qrt95::LeftOutPart> leftOut;                     // named where the run ends
};

// The footings of the floor with the job's isolated-footing list ("DKSlist"): bar rows only when
// settings.TekkinInpSw is "1". A footing that cannot be calculated is left out of the table and
// named in the problems; the others are still calculated. Each blinding outline is marked in red.
FootingCalcResult Footing_Calc(const KisoFloor& floor, const std::vector<qrt95::DksListRec>& list,
                               const qrt95::JobSettings& settings, qrt95::CalcMarks& marks = qrt95::noCalcMarks());

} // namespace calc
