#pragma once
// The calculation family: what every calculation gives (the work of one floor, from input
// records to the floor's output) and what the family does with it (the floor loop and its
// progress, the one output step, the progress of a sequential run). A calculation is a
// `Calculation` value; its window only shows the progress and hands over.
#include "platform/core/seqfile.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/jobfiles/zunb_file.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/sheets/calc_sheet.h"
#include "shared/model/sheets/deduction_files.h"
#include "shared/model/sheets/left_out.h"
#include "shared/model/state/work_step.h"

#include <QString>
#include <QVector>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace calc {

// A sheet of the floor: the rows of one kind and floor index, written to the automatic result
// "_CT" and to the working copy "_CTG_LST" (the same bytes).
struct CalcSheetOut {
    int16_t kind = 0;    // BuiKind
    int16_t kaiNo = 0;   // floor index of the file
    QVector<qrt95::SheetRow> rows;
    bool automatic = true;
    bool working = true;
};

// A drawing-number file of the floor: where each type stands on the plan.
struct CalcDrawingNumbersOut {
    qrt95::ZuNbFile file = qrt95::ZuNbFile::Clm;
    int16_t floor = 0;
    std::vector<qrt95::ZuNbType> types;
    std::vector<qrt95::ZuNbWallType> walls;   // the foundation walls' layout (ZuNbFile::KSwall)
};

// A type number drawn on the plan while the calculation runs ("【1】" at a place of the type).
struct CalcLabel {
    double x = 0, y = 0;
    QString text;
};

// An invalid formula the floor met: its location tag and sheet row (as the start window lists).
struct CalcInvalidFormula {
    QString tag;
    int16_t row = 0;
    bool operator==(const CalcInvalidFormula&) const = default;
};

// A further file of the floor that the later calculations read (a strip or pair file): its name
// in the job folder and what goes into it.
struct CalcJobFileOut {
    QString name;
    std::function<void(vb::OutputFile&)> write;
};

// A stored value the calculation counted as 0, as no entry could have written it (a list mark's
// field, a setting: StoredNumber_Damaged): named where the run ends (CalcZeroed_Message).
using CalcZeroedValue = qrt95::ZeroedValue;

// A part of an element the floor writes no quantity for, as its geometry leaves it none (a
// storey no higher than the beam over it): named where the run ends (CalcLeftOut_Message). The
// calculation names it where it works the geometry out; the output step leaves out, and names,
// any figure a row would still give below 0 (SheetRows_LeaveOutUnsound).
using CalcLeftOut = qrt95::LeftOutPart;

// Everything one floor of a calculation gives; written by CalcOutput_Write, all of it or none.
struct CalcFloorOutput {
    QVector<CalcSheetOut> sheets;
    QVector<CalcDrawingNumbersOut> drawingNumbers;
    QVector<qrt95::DeductionFileRec> deductions;
    QVector<qrt95::BemWallPairFileRec> beamWallPairs;   // "BemWallMyns" of the floor
    QVector<CalcJobFileOut> files;
    QVector<CalcLabel> labels;
    QVector<CalcInvalidFormula> invalidFormulas;
    int droppedRows = 0;   // rows beyond what a sheet holds, not written
    QVector<CalcLeftOut> leftOut;   // parts without a quantity (the floor 0 where it is the floor's own)
};

// Why a calculation stopped: the message's title and text, and the file or the element it names.
struct CalcFailure {
    QString title;
    QString text;
    QString file;   // the file that could not be read or written, "" none
    QString mark;   // the element or list mark that could not be calculated, "" none
    bool nameError = false;   // an element name that the calculation cannot process
};

// The rows of a sheet whose figures have no wrong sign and whose totals are not below 0: a figure
// below 0 (or a deduction's above 0) is left out of its row, as are the deductions that take a
// total below 0 (SheetRows_KeepTotalsSound), and the element named (with the sheet's floor and
// kind) in out.leftOut. The run takes every sheet of a floor through it before the floor is
// written.
void CalcOutput_LeaveOutUnsound(CalcFloorOutput& out, CalcSheetOut& sheet);
// The deductions appended to an earlier calculation's sheet (its rows `held` on) deduct nothing
// of a quantity the sheet does not hold (SheetRows_DeductFromWhatIsHeld), each named.
void CalcOutput_DeductFromWhatIsHeld(CalcFloorOutput& out, CalcSheetOut& sheet, qsizetype held);

// The sheets of a table of types for a kind and floor index, both files, with the table's type
// numbers as labels at the places of its numbered elements and their drawing-number file; the
// rows beyond a sheet counted as dropped.
void CalcOutput_AddTypes(CalcFloorOutput& out, int16_t kind, int16_t kaiNo, const qrt95::CalcRowGroups& groups,
                         qrt95::ZuNbFile drawingNumbers, int16_t floor);
// The working copy of an earlier calculation's sheet rebuilt from its automatic sheet with rows
// appended (the automatic sheet left as it is). A missing automatic sheet leaves the working copy
// alone; one that cannot be read whole stops the floor, naming the file and the element word of
// the sheet ("柱", "梁", "地中梁").
std::optional<CalcFailure> CalcOutput_AddWorkingCopy(CalcFloorOutput& out, int16_t kind, int16_t kaiNo,
                                                     const QVector<qrt95::SheetRow>& appended, const QString& title,
                                                     const QString& elementWord);
// The same without a drawing-number file.
void CalcOutput_AddSheet(CalcFloorOutput& out, int16_t kind, int16_t kaiNo, const qrt95::CalcRowGroups& groups);
// The sheet rows of a table of types for a floor index, with its type numbers as labels, for a
// file of rows other than a sheet; the rows beyond a sheet counted as dropped.
QVector<qrt95::SheetRow> CalcOutput_AddRows(CalcFloorOutput& out, int16_t kaiNo, const qrt95::CalcRowGroups& groups);
// The drawing-number lines of a table of types: per type its places.
std::vector<qrt95::ZuNbType> CalcOutput_DrawingNumbers(const qrt95::CalcRowGroups& groups);

// The output step: every sheet, drawing-number file, deduction file and further file of the
// floor, written all or none (each to a temporary file renamed over the old one). A failure names
// the file.
std::optional<CalcFailure> CalcOutput_Write(const CalcFloorOutput& out, const QString& title);

// The message of a file that could not be written, and of a floor or element that could not be
// calculated because a row builder raised an error.
QString CalcFailure_WriteText(const QString& file);
// The message of a file the run would replace but could not read first, so could not put back.
QString CalcFailure_UnreadText(const QString& file);
// A floor that raised an error while calculated: "3階の壁を計算できませんでした。" and the error's
// text on the next line, under the calculation's title.
CalcFailure CalcFailure_Floor(const QString& title, int16_t floor, const QString& elementWord, const QString& error);

// A step within a floor's calculation as the window shows it: the heading after the floor
// name, the prompt line, and whether the plan is drawn anew (cleared first when asked).
struct CalcStepShown {
    QString heading;         // "階基礎･耐圧版計算 "
    QString prompt;          // "耐圧版を計算しています"
    bool redrawPlan = false; // sheet frame and grid drawn again
    bool clearPlan = false;  // the plan emptied before that
};

// What the window shows while a calculation runs.
struct CalcProgress {
    std::function<void(int16_t floor)> floorStart;   // before the floor is read (heading)
    std::function<void()> processEvents;             // within long reads
    std::function<void(int16_t floor)> floorLoaded;  // after the read (frame and grid drawn)
    qrt95::PlanLabelSink label;                      // the floor's type numbers, once written
    std::function<void(int16_t floor, const CalcStepShown& step)> stepStart = {};   // a step of the floor begins
    // The floor's output once its sheets are checked (CalcOutput_LeaveOutUnsound), before it is
    // written: its rows with the marks of their deductions, which the files do not keep.
    std::function<void(int16_t floor, const CalcFloorOutput& output)> floorChecked = {};
};

// The work of one floor: its output, or why the calculation stops.
struct CalcFloorResult {
    CalcFloorOutput output;
    std::optional<CalcFailure> failure;
    // The stored values the floor's readings took and counted as 0 (calc_zeroed.h), named where
    // the run ends.
    QVector<CalcZeroedValue> zeroed;
};

// One calculation of the chain.
struct Calculation {
    qrt95::WorkStep step = qrt95::WorkStep::None;
    QString title;                      // "柱計算": the title of its messages
    int16_t firstFloor = 1, lastFloor = 1;
    // Reads floor f through the shared-model readers (calling progress.floorLoaded once read) and
    // calculates it; writes nothing.
    std::function<CalcFloorResult(int16_t floor, const CalcProgress& progress)> floor;
};

// A calculation of every floor of the job (1 to KaiSu + 1), its floor work still to be set.
Calculation Calculation_EveryFloor(qrt95::WorkStep step, const QString& title);

struct CalcRunResult {
    bool completed = false;     // every floor written
    int16_t floors = 0;         // floors written
    int droppedRows = 0;        // rows beyond what a sheet holds, all floors
    QVector<CalcInvalidFormula> invalidFormulas;   // met by the written floors (all in calcErrors())
    QVector<CalcZeroedValue> zeroed;   // stored values the written floors counted as 0, each once
    QVector<CalcLeftOut> leftOut;      // parts the written floors gave no quantity, each once
    CalcFailure failure;        // why the run stopped
};

// Runs the calculation floor by floor: each floor's output is written before the next floor is
// read; a floor that fails stops the run, and a stopped run (a floor's failure, a file that could
// not be written) leaves every file it wrote as it was before the run, and the invalid-formula list
// as well (the floors it wrote are put back; a file that cannot be put back is named in the
// message).
// A completed sequential run (EntryWork 0) raises the progress to the step's and rewrites the
// title file. The geometry works to the drawing scale (150 when 0) at zoom 1. A job file read
// again within the run, unchanged since, is not parsed again (KeptReadsScope).
CalcRunResult CalcRun(const Calculation& calculation, const CalcProgress& progress, float drawingScale);

// What the window says once a run has completed that left parts without a quantity; "" none.
QString CalcLeftOut_Message(const CalcRunResult& run);

} // namespace calc
