#pragma once
// The slab list of the job, "SLBlist.d8e" in the job folder: a count line, then two lines a
// mark (5 texts: name, thickness, type, gravel, sub-base code; 24 texts: the twelve bar
// diameters, then the twelve spacings). The record, its file name, its reader and its writer.
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/jobfiles/list_read.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace qrt95 {

// Marks the list, its file and every reader of it hold.
inline constexpr int kMaxSlbListMarks = 200;
// Bar cells a mark: 1 to 6 the short side, 7 to 12 the long side; in each side top bars at the
// ends and mid-span of the centre strip and over the edge strips, then the same for the bottom.
inline constexpr int kSlbBarCells = 12;
inline constexpr int kSlbListItems = 29;    // line A: 5, line B: 24

// One slab mark. Texts as entered ("" not entered).
struct SlbListRec {
    // line A
    QString SlbName;      // the plan's name; a void slab's with its stirrup suffix (T1K10A200)
    QString SlbAtu;       // slab thickness, mm
    QString SlbType;      // reinforcement type text ("B形配筋"); "" not classified
    QString SlbGuri;      // gravel bed (栗石厚), mm
    QString SlbSubBase;   // sub-base code "Sc…f…p…s…" (jobfiles/slb_sub_base.h)
    // line B: cell n of 1 to 12 at n - 1
    std::array<QString, kSlbBarCells> SlbKei{};   // diameter: "13", "10+13", "0"; void slabs "3D10+1D13"
    std::array<QString, kSlbBarCells> SlbKan{};   // spacing, mm: "200", "0"

    QString& kei(int cell) { return SlbKei[size_t(cell - 1)]; }
    const QString& kei(int cell) const { return SlbKei[size_t(cell - 1)]; }
    QString& kan(int cell) { return SlbKan[size_t(cell - 1)]; }
    const QString& kan(int cell) const { return SlbKan[size_t(cell - 1)]; }

    // Item n of 1 to 29 in file order.
    QString& item(int n);
    const QString& item(int n) const;

    bool operator==(const SlbListRec&) const = default;
};

// "SLBlist.d8e".
QString SlbListFileName();

// What a reading found: the marks as far as they could be read, texts as in the file (the
// older sub-base form is widened by the gathering, not here). `damaged` numbers the marks
// (1-based) not read whole; leftOutNames names the marks past kMaxSlbListMarks.
struct SlbListRead : ListReadReport {
    std::vector<SlbListRec> marks;
    std::vector<SlbListRec> leftOutMarks;   // the records of the marks past kMaxSlbListMarks
    ListKept<SlbListRec> kept;               // the damaged marks among them, as the file holds them
    // "" when whole; otherwise what was read and what was left out.
    QString message() const;
};

// The list at a Windows path; a missing file gives no marks and found false.
// Within a KeptReadsScope a file read before is not read again.
SlbListRead SlbList_ReadFile(const QString& winPath);
// The job's list.
SlbListRead SlbList_Read();

using SlbListWriteStatus = ListFileWriteStatus;
using SlbListWriteResult = ListFileWriteResult;

// Writes the marks whole, as they are (the list writes through SlbList_Write, slb_gather.h,
// which gives a void slab its stirrup suffix first). A mark that is one of `kept` unchanged is
// written back as the file held it; a file the reading may not write over is left as it was.
SlbListWriteResult SlbListFile_WriteFile(const QString& winPath, const std::vector<SlbListRec>& marks,
                                         const ListKept<SlbListRec>& kept);
SlbListWriteResult SlbListFile_Write(const std::vector<SlbListRec>& marks, const ListKept<SlbListRec>& kept);
// "" when written.
QString SlbListWrite_Message(const SlbListWriteResult& r);

} // namespace qrt95
