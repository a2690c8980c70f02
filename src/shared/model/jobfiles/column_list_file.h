#pragma once
// The column list file of a floor, "CLMlist"NN".d8e" in the job folder: line 1 the mark
// count; per mark its 22-value line, its corner-group lines of four values, then its
// hoop-segment lines of thirteen values. Kept as jobfiles/column_files.h describes.
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/jobfiles/list_read.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

inline constexpr int kClmListMaxMarks = 512;   // marks a floor
inline constexpr int kClmListMaxSubs = 32;     // corner groups, hoop segments a mark

// A corner main-bar group of a wall column (a 4-value line).
struct ClmListCornerRec {
    float WcSKx = 0, WcSKy = 0;    // bar centre on the plan
    QString WcSKhon, WcSKkei;      // count ("2＋2" for mixed bars) and diameter
    bool operator==(const ClmListCornerRec&) const = default;
};

// A hoop segment of a wall column, one per part of the column (a 13-value line).
struct ClmListHoopRec {
    QString WcHPkj;                 // hoop shape, "" not chosen
    QString WcHPkei, WcHPkan;       // hoop diameter and spacing
    QString WcHKhon, WcHKkei;       // sub-bar count and diameter
    float WcHPpx = 0, WcHPpy = 0;   // label anchor, relative to the figure
    float WcHPlx = 0, WcHPly = 0;   // labels placed by the user, relative to the figure
    float WcHPsx1 = 0, WcHPsy1 = 0, WcHPsx2 = 0, WcHPsy2 = 0;   // labelled side on the sheet
    bool operator==(const ClmListHoopRec&) const = default;
};

// One mark: its line (items 1 to 22; 21 and 22 are the counts of the vectors) and its
// sub-records. Texts as on file: items 13 and 14 carry the joint hoops ("13T10B10",
// ClmHoop_Split), item 18 the diamond counts ("2diaVH3").
struct ClmListRec {
    int16_t EnFlag = 0;          // 1 drawn as a round column
    QString ClmName;             // wall columns carry "+" and their position code
    float LayOfsX = 0, LayOfsY = 0;   // figure offset from the card centre
    QString SKhon, SKkei;        // main bars
    QString KYhon, KYkei;        // column-foot bars
    QString CThon, CTkei;        // column-head bars
    QString HKhon, HKkei;        // sub-bars
    QString HoopDia, HoopPitch;  // main hoops with the joint hoops (items 13, 14)
    QString HPtyp;               // hoop type
    QString DHPkei, DHPkan;      // diamond hoops
    QString DHPtyp;              // diamond type
    QString VhoopHon, HhoopHon;  // vertical and horizontal hoop counts
    std::vector<ClmListCornerRec> WcSK;
    std::vector<ClmListHoopRec> WcHP;

    // List item 5 .. 20 as its text; "" for another number.
    const QString& item(int n) const;
    bool operator==(const ClmListRec&) const = default;
};

QString ClmListFileName(double floor);

// What a reading found: the marks as far as they could be read, and what was not read.
// `damaged` numbers the marks (1-based) with a value not read or more lines than a mark keeps,
// kept as the file holds them; leftOutNames names the marks past maxMarks; ranOnAt is the mark
// whose line's counts of corner and hoop lines could not be read with more lines after it, where
// the reading stopped (that mark and those after it are not read, and the file is not to be
// written over).
struct ClmListRead : ListReadReport {
    std::vector<ClmListRec> marks;
    ListKept<ClmListRec> kept;   // the damaged marks among them, as the file holds them
    // "" when whole; otherwise what was read and what was not, for the file's name.
    QString message(const QString& fileName) const;
};

// The marks of a list file (any path), each from its own lines (ListMarks_Read): a value that
// cannot be read leaves its default, a mark cut short by the end of the file keeps what it has
// (less a text the end cut). At most maxMarks marks and kClmListMaxSubs lines of each kind a
// mark (longer ones are read and dropped). A missing file gives none.
ClmListRead ClmList_ReadFileChecked(const QString& winPath, int maxMarks = kClmListMaxMarks);
std::vector<ClmListRec> ClmList_ReadFile(const QString& winPath, int maxMarks = kClmListMaxMarks);
// The floor's file of the job. Leaves FloorNo alone.
ClmListRead ClmList_ReadChecked(double floor, int maxMarks = kClmListMaxMarks);
std::vector<ClmListRec> ClmList_Read(double floor, int maxMarks = kClmListMaxMarks);
// Writes the marks whole. Nothing is written, and the file stays as it was, when they would not
// read back as they are: TooMany past kClmListMaxMarks marks, Unreadable (markName the first such
// mark) for a text no quoted field holds or more than kClmListMaxSubs lines of a kind.
// Failed (errorNumber) when the file cannot be written (the old one stays). A mark that is one of `kept`
// unchanged is written back as the file held it; a file the reading may not write over
// (kept.rewrite) is left as it was (NotReadWhole).
ListFileWriteResult ClmList_WriteFile(const QString& winPath, const std::vector<ClmListRec>& marks,
                                      const ListKept<ClmListRec>& kept);

} // namespace qrt95
