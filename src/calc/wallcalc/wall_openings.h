#pragma once
// The openings of a floor as elements of the wall sheet: each opening tied to the wall that
// carries it and to its openings-list and wall-list entries, with the row that deducts its
// concrete and formwork from the wall, its reinforcement rows and the wall bars it cuts.
#include "calc/family/calc_run.h"
#include "calc/wallcalc/wall_floor.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/left_out.h"

#include <QString>
#include <QVector>

#include <optional>
#include <vector>

namespace calc {

constexpr int kOpeningRows = 32;   // rows of one opening element

// The settings the openings are calculated with.
struct OpeningSettings {
    QString KataSasihiki;   // "1": openings of 0.5 m2 or less marked "(≦0.5)" without value
    QString TekkinInpSw;    // "1": reinforcement rows and the wall bars cut
    qrt95::SheetDimension FloorL1;   // anchorage of the floor, in bar diameters, as counted
};

// The sizes of an opening in m, rounded to 0.01, and their two-decimal texts.
struct OpeningSizes {
    float W = 0, H = 0, hR = 0, wR = 0, hL = 0, wL = 0;
    qrt95::SheetFormula Wt, Ht, hRt, wRt, hLt, wLt;
};

// One opening while its rows are made (ElementRows and its three counters).
struct OpeningWork {
    QString symbol, number;       // of the openings file ("AW", "1")
    QString OpeningWallKey;       // key of its wall, four-digit number
    QString OpeningKey;           // symbol, three-digit number, first 15 characters of the wall key
    const qrt95::DoorMark* entry = nullptr;             // its openings-list entry
    const qrt95::WallListRecord* wallEntry = nullptr;   // its wall's wall-list entry
    QString OpeningLabel;         // "AW1▲t=0180", " h1200腰壁" for a spandrel wall
    float t = 0;                  // wall thickness, m
    qrt95::SheetFormula OpeningThickText;
    OpeningSizes size;
    qrt95::SheetFormula areaFormula;   // "" for an unknown shape type
    double area = 0;
    bool OnArcWall = false;

    QVector<qrt95::CalcRow> rows = QVector<qrt95::CalcRow>(kOpeningRows);
    int16_t concRows = 0, formRows = 0, barRows = 0;

    QString name() const { return symbol + number; }
    qrt95::CalcRow& row(int r) { return rows[r - 1]; }
    // The rows the element hands over: as many as the larger of its concrete and bar rows.
    QVector<qrt95::CalcRow> elementRows() const;
};

// The first wall (1-based) whose centre line picks the point; 0 when none.
int OpeningWall_Find(qrt95::PlanPoint p, const std::vector<qrt95::WallRec>& walls);
// Whether the point lies on the centre line of an arc wall.
bool Opening_OnArcWall(qrt95::PlanPoint p, const std::vector<qrt95::WallRec>& walls);

// The label of an opening from its name and its wall-list key: name, "▲t=", the key's number,
// the mark's first letter and, for a key with a height, " h" & height & "腰壁".
QString OpeningLabel_Make(const QString& name, const QString& wallListKey);

// The sizes of a list entry, each read in mm, turned to m and rounded to 0.01.
OpeningSizes OpeningSizes_Of(const qrt95::DoorMark& m);

// The concrete and formwork deduction of row 1 (counters set to 1).
void Opening_ConcFormRows(OpeningWork& o, const OpeningSettings& s);

// The rows of one opening: its wall and list entries, its deduction row and, with the bar switch
// on, its reinforcement rows and the wall bars it cuts. The failure names an opening that stands
// on no wall or has no entry in the lists.
struct OpeningResult {
    OpeningWork work;
    std::optional<CalcFailure> failure;
    // an opening a size of which (one its type takes) is below 0 has no rows: it deducts nothing
    // and is named
    QVector<qrt95::LeftOutPart> leftOut;
    // false for an opening of a wall that has no quantity (noHeight): found and checked against
    // the lists, but no value of its mark read and no row made
    bool counted = true;
};
// `noHeight` marks the walls that have no quantity (by the wall's index less 1).
OpeningResult Opening_Calc(const WallFloor& floor, const WallLists& lists, const OpeningSettings& s,
                           const qrt95::DoorRec& door, const std::vector<bool>& noHeight = {});

// Every opening of the floor added to the table of types (element 0, no position); one in a wall
// that `noHeight` marks (by the wall's index less 1) deducts nothing, as its wall has no quantity.
std::optional<CalcFailure> WallOpenings_Calc(const WallFloor& floor, const WallLists& lists,
                                             const OpeningSettings& s, qrt95::CalcRowGroups& groups,
                                             const std::vector<bool>& noHeight = {},
                                             QVector<qrt95::LeftOutPart>* leftOut = nullptr);

// The messages of an opening that cannot be calculated.
QString OpeningError_Title();
// `zeroed`: the opening's point as its file held it where its reader could not read it (kept as
// 0, which puts the opening on no wall), named after the message.
QString OpeningNoWall_Text(int16_t floor, const QString& name, const QVector<qrt95::ZeroedValue>& zeroed = {});
QString OpeningNoMark_Text(int16_t floor, const QString& name, const QString& key);

} // namespace calc
