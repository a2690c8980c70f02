#pragma once
// The isolated footing list without its window: the marks gathered from the foundation plans of
// floors 1 to 5 by their footing keys, the values stored in "DKSlist.d8e" merged back, the sheet
// factor, the completeness of a mark and of the list, and the list file written whole.
#include "lists/common/list_file_fields.h"
#include "lists/common/list_held.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace lists {

inline constexpr int kDksMaxMarks = qrt95::kMaxDksListMarks;   // marks the list, its file and the readers hold
inline constexpr int kDksMaxOccurrences = 399;   // footings gathered over all floors
inline constexpr int kDksMaxEdges = 32;          // edges kept of a footing or column outline
inline constexpr int kDksLastFloor = 5;          // floors gathered: 1 to 5
inline constexpr int kDksCardsPerPage = 6;

// Value n of a mark in file order (1 the key).
using qrt95::DksItem;
using enum qrt95::DksItem;

// One mark: its key and fifteen texts ("" not entered), with what the figures need.
struct DksMark : qrt95::DksListRec {
    int16_t KasyoSu = 0;                  // footings with this key
    std::vector<qrt95::LineArc> Kiso;     // footing outline (R 0), plan mm
    float KisoInnerX = 0, KisoInnerY = 0; // a point inside it
    QString ClmName;                      // "" no column
    std::vector<qrt95::LineArc> Clm;      // column outline (R 0)
    std::array<int16_t, 4> MarkFlag{1, 1, 1, 1};   // groups 1 to 4, 1 complete

    int16_t flag(int group) const { return MarkFlag[size_t(group - 1)]; }
};

// The plans of one floor that the gathering reads.
struct DksFloorPlan {
    int floor = 0;
    std::vector<qrt95::KisoRec> footings;
    qrt95::ClmFloorData clm;
    std::vector<qrt95::BeamRec> beams;
};

// Floors 1 to 5, none above kaiSu + 1; a missing file reads as empty. What of a footing plan
// could not be read is added to `damage`, one message a file.
std::vector<DksFloorPlan> DksPlans_Read(int kaiSu, QStringList* damage = nullptr);

// Sort key of a footing key in ten-thousandths (a four-decimal fixed-point number):
// 01+F12*C1 gives 1012, 01+F2A*C1 1002.65, 02+F1AB*C3 2001.6566, 01+F5 1000.
int64_t DksSort_Key(const QString& key);

struct DksGatherResult {
    std::vector<DksMark> marks;
    float ListScale = 0;
    bool scaleSet = false;    // false when nothing was found
    QStringList leftOut;      // footings or marks beyond the capacities
    QString leftOutText() const;
};

// Gathers the marks of the plans, in key order, with the first stored record of each key.
DksGatherResult DksMarks_Gather(const std::vector<DksFloorPlan>& plans,
                                const std::vector<qrt95::DksListRec>& stored);

// The four flags of a mark by the bar-entry switch TekkinInpSw.
void DksMark_IsComplete(DksMark& m, const QString& tekkinInpSw);

// The list end's own test: the first incomplete mark (1-based), 0 when the list is complete.
int DksList_FirstIncomplete(const std::vector<DksMark>& marks, const QString& tekkinInpSw);

// Writes "DKSlist.d8e" whole through the family's writer (ListMarks_Write): nothing is written
// when a value would not read back (the old file stays). Given the reading of the file, a damaged
// mark still unchanged goes back as the file held it.
ListWriteResult DksList_Write(const std::vector<DksMark>& marks, const qrt95::ListKept<qrt95::DksListRec>& kept);
QString DksWrite_Message(const ListWriteResult& r);
// The file's damaged marks tied to the marks gathered (ListHeld, by their keys): a stored mark
// read whole that holds a value is named before a write drops it.
ListHeld<qrt95::DksListRec> DksList_Held(const qrt95::DksListRead& read, const std::vector<DksMark>& marks);
// What that write would lose (ListHeld::gatheredLoses), `edited` the marks (1-based) the user
// edited, with its question. With plans not read whole, the stored marks not gathered are lost
// too; so are the stored marks of the names the list's capacity left out.
QStringList DksList_WriteLoses(const std::vector<DksMark>& marks, const qrt95::DksListRead& read,
                               const ListHeld<qrt95::DksListRec>& held, const std::function<bool(int)>& edited,
                               bool plansWhole, const QStringList& leftOut = {});
QString DksWriteLoses_Question(const QStringList& lost);

// The base bars of a mark's sheet, in plan millimetres: the vertical bars (DKSVhon, or one each
// 200 mm), then the horizontal ones (DKSHhon likewise), the outer bars 100 inside the footing's
// box, each clipped to 100 inside the outline. A count of 1 is the single bar through the middle.
std::vector<qrt95::LineArc> DksBaseBar_Lines(const DksMark& m);
// The diagonal bars: DKSBhon / 2 bars (4 when empty) along each diagonal of the footing's box,
// 100 apart and symmetric about it, clipped to the outline with their ends 100 inside.
std::vector<qrt95::LineArc> DksDiagonalBar_Lines(const DksMark& m);
// The skirt bars in plan: DKSHakKei's count (both groups of 4-13+2-10) vertical and DKSHakKan's
// horizontal, evenly inside the footing's box, clipped 100 inside the outline; none of either
// direction when DKSHakKei holds neither "-" nor "+".
std::vector<qrt95::LineArc> DksSkirtBar_Lines(const DksMark& m);
// The count a bar text begins with (halves to even; "10+8" gives 10), or the default when empty.
int DksBar_Count(const QString& text, int emptyDefault);
// Where n bars stand across [lo, hi]: the outer ones 100 inside, a single one in the middle.
std::vector<double> DksBar_Places(double lo, double hi, int n);

// The note shown when the list opens: the floors gathered.
QString DksList_FloorsNote();

} // namespace lists
