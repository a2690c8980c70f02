#pragma once
// The earthwork sheet built from the earthwork data: overall-excavation rows beside the
// buried-structure rows, a set of rows per group of identical excavation regions with their
// members' rows and drawing numbers, the rows of members in excavation regions without a region
// of their own, and the sub-base rows. Records in, rows out; the save writes the sheet with the
// drawing numbers, all or none.
#include "earthwork/model/earth_sheet_members.h"
#include "earthwork/model/earth_sheet_subbase.h"
#include "earthwork/model/earthwork_state.h"
#include "shared/model/jobfiles/earth_sheet_files.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <vector>

namespace qrt95 {

struct EarthSheetInput {
    int16_t floor = 0;                       // the earthwork window's floor (DokojiKai)
    DokojiRec Dokoji;                        // current ground, overall, buried and pit regions
    std::vector<DomaHydoRec> DomaHydo;       // the pit regions' stripping outlines, by index
    EarthSheetMembers members;
    QStringList KaiName;                     // floor names 0 .. 26
    std::function<std::vector<ColumnRec>(int floor)> readColumns;   // empty: the job's files
    SubBaseSheetReader readSheet = SubBase_JobSheets();
    float drawingScale = 150;                // tolerance of the points on region edges
};

// The input of the earthwork data as saved, with the members of the floor and the job's
// floor names.
EarthSheetInput EarthSheetInput_Of(const EarthworkState& s, int16_t floor, EarthSheetMembers members);

// The same with the earthwork data read afresh from the job's files, as the build works on the
// data as saved; `messages` receives what the reading said of damaged files.
EarthSheetInput EarthSheetInput_Load(int16_t floor, const EarthPlan& plan, QStringList* messages = nullptr);

struct EarthInvalidFormula {
    QString tag;          // where: the item and the formula
    bool operator==(const EarthInvalidFormula&) const = default;
};

struct EarthSheetMade {
    EarthSheet sheet;
    std::vector<int16_t> drawingNumbers;     // group number of each excavation region
    bool saveSheet = true;                   // false: neither overall nor pit regions
    QVector<EarthInvalidFormula> invalidFormulas;   // each once
    QStringList messages;                    // rows that found no room, damaged element sheets
};

// `EarthSheet_Build` without the files: the sheet and the drawing numbers.
EarthSheetMade EarthSheet_Make(const EarthSheetInput& in);

// The drawing numbers the build gives the excavation regions, without the sheet or its files.
std::vector<int16_t> EarthSheet_DrawingNumbers(const EarthSheetInput& in);
// The numbers "NegiriZuNb.d8e" holds when it numbers every region; else (the file dropped with
// the sheet since the regions changed) those the next build will give them.
std::vector<int16_t> NegiriZuNb_OrMade(const EarthSheetInput& in);

// `GetDomaHaydo_Siki`: the stripping rows of one stripping outline (none when its depth is not
// above 0).
MemberFormulaRows GetDomaHaydo_Siki(const DomaHydoRec& strip);

struct EarthSheetSaved {
    EarthSheetMade made;
    bool written = false;
    QString failedFile;   // the file that could not be written ("" written)
    QString message;      // "" written
};

// `EarthSheet_Build`: makes the sheet and writes "NegiriZuNb.d8e" and, unless there was
// nothing to build, "DoKJKsanSyo.d8e", all or none. `sheetRewrite` is the answer of the sheet
// file's reading: a sheet file not read whole is left as it was, and the drawing numbers with it,
// as they number its groups (the sheet is made all the same, for its window to save with its
// numbers once the user agrees: EarthSheet_SaveWithNumbers). `numbersRewrite` is the answer of
// the numbers file's reading: a numbers file not read whole is left as it was (the sheet is
// written without it), for the window to ask at the save.
EarthSheetSaved EarthSheet_Build(const EarthSheetInput& in, MayRewrite sheetRewrite, MayRewrite numbersRewrite);
// A built sheet saved once the user agreed to write over the sheet file (`sheetRewrite` Yes):
// "DoKJKsanSyo.d8e" and, with `numbersRewrite` Yes, the drawing numbers of its build,
// "NegiriZuNb.d8e", all or none; with any other answer of the numbers the sheet alone, the
// numbers file as it was. False, both as they were, for any other answer of the sheet or when the
// sheet cannot be written.
bool EarthSheet_SaveWithNumbers(const EarthSheet& sheet, const std::vector<int16_t>& numbers, MayRewrite sheetRewrite,
                                MayRewrite numbersRewrite);

// A saved earthwork sheet in the job folder ("DoKJKsanSyo.d8e"), which the pit and stripping
// runs delete so that the next opening builds it afresh.
bool EarthSheet_Saved();
// `Kill_DokojiKsansyo`, and the drawing numbers with it: they number the sheet's groups.
void EarthSheet_DropFiles();
// The drawing numbers go by the regions' places: a save that changes the excavation regions
// drops them ("NegiriZuNb.d8e"), the sheet stays. True when the regions differ as saved.
bool NegiriZuNb_Stale(const std::vector<NGRAreaRec>& before, const std::vector<NGRAreaRec>& after);

// The question before saved sheets go: the earthwork sheet, the fill sheet or both.
inline const QString kSheetDropTitle = QStringLiteral("土工事計算書　削除");
QString EarthSheet_DropAskText(bool earth, bool fill);

} // namespace qrt95
