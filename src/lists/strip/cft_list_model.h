#pragma once
// The strip footing list without its window: the marks gathered by strip mark name from the
// foundation plans of floors 1 to 5, the values stored in "CFTlist.d8e" merged back, the values a
// beam strip takes from its plan, the completeness of a mark and the list file written whole.
#include "lists/common/list_file_fields.h"
#include "lists/common/list_held.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace lists {

inline constexpr int kCftMaxMarks = qrt95::kMaxCftListMarks;   // marks the list, its file and the readers hold
inline constexpr int kCftMaxStrips = 512;        // strip footings gathered over all floors
inline constexpr int kCftMaxFoundationBeams = 300;
inline constexpr int kCftLastFloor = 5;
inline constexpr int kCftCardsPerPage = 6;

// Value n of a mark in file order (1 the mark name).
using qrt95::CftItem;
using enum qrt95::CftItem;

struct CftMark : qrt95::CftListRec {
    int16_t CftPlaces = 0;
    int16_t CftBaseWidth = 0, CftBaseLeft = 0, CftBaseRight = 0, CftWallWidth = 0;
    std::array<int16_t, 4> CftFlags{1, 1, 1, 1};

    QString& CftName() { return item(1); }
    const QString& CftName() const { return item(1); }
    QString& v(CftItem i) { return item(int(i)); }
    const QString& v(CftItem i) const { return item(int(i)); }
    // A beam strip ("*" in its name) takes wall and hakama values from its plan.
    bool beamStrip() const { return CftName().mid(2, 1) == QLatin1String("*"); }
};

struct CftFloorPlan {
    int floor = 0;
    std::vector<qrt95::CfKisoRec> strips;
};
// Floors 1 to 5, none above kaiSu + 1; a missing file reads as empty. What of a strip-footing
// plan could not be read is added to `damage`, one message a file.
std::vector<CftFloorPlan> CftPlans_Read(int kaiSu, QStringList* damage = nullptr);

// Sort key in ten-thousandths: floor, "+" before "*", then the number of the name.
int64_t CftSort_Key(const QString& markName);

struct CftGatherResult {
    std::vector<CftMark> marks;
    float CftUnit = 0;
    bool unitSet = false;
    QStringList leftOut;
    QString leftOutText() const;
};
CftGatherResult CftMarks_Gather(const std::vector<CftFloorPlan>& plans, const std::vector<qrt95::CftListRec>& stored);

// The values a drawing of the mark stores: a beam strip's wall thickness is its plan wall width
// and its eight wall-bar texts are "0"; with hakama bars "0" the other five hakama texts are "0".
void CftMark_PlanValues(CftMark& m);

// Whether a cell of the mark opens: a beam strip's wall thickness and wall bars come from its plan,
// and without hakama bars ("0") its end and remaining bars are none.
bool CftCell_Opens(const CftMark& m, CftItem item);

// The four flags of a mark by TekkinInpSw; true when the mark is complete.
bool CftMark_IsComplete(CftMark& m, const QString& tekkinInpSw);

// Writes "CFTlist.d8e" whole through the family's writer (ListMarks_Write).
// Given the reading of the file, a damaged mark still unchanged goes back as the file held it.
ListWriteResult CftList_Write(const std::vector<CftMark>& marks, const qrt95::ListKept<qrt95::CftListRec>& kept);
QString CftWrite_Message(const ListWriteResult& r);
// The file's damaged marks tied to the marks gathered (ListHeld, by their names): a stored mark
// read whole that holds a value the user enters is named before a write drops it (a beam strip's
// wall values and the hakama bars of a mark without them are the list's own: CftCell_Opens).
ListHeld<qrt95::CftListRec> CftList_Held(const qrt95::CftListRead& read, const std::vector<CftMark>& marks);
// What that write would lose (ListHeld::gatheredLoses), `edited` the marks (1-based) the user
// edited, with its question. With plans not read whole, the stored marks not gathered are lost
// too; so are the stored marks of the names the list's capacity left out.
QStringList CftList_WriteLoses(const std::vector<CftMark>& marks, const qrt95::CftListRead& read,
                               const ListHeld<qrt95::CftListRec>& held, const std::function<bool(int)>& edited,
                               bool plansWhole, const QStringList& leftOut = {});
QString CftWriteLoses_Question(const QStringList& lost);

QString CftList_FloorsNote();

// The foundation beams of the beam lists: key "0" & floor & "*" & beam mark (as 01*FG1), the top
// above GL and the depth at mid-span, as texts.
struct CftFoundationBeam {
    QString key, top, depth;
};
// One floor's beam list: per beam its mark, and the first and eighth values of its third line.
struct CftBeamFloor {
    int floor = 0;
    std::vector<std::array<QString, 3>> beams;
};
struct CftBeamGather {
    std::vector<CftFoundationBeam> beams;
    QStringList leftOut;   // beams beyond the capacity
    QString leftOutText() const;
};
// The beam lists of floors 1 to 5, none above kaiSu + 1; a missing file reads as empty. What
// of a list could not be read is added to `damage`, one message a file.
std::vector<CftBeamFloor> CftBeamFloors_Read(int kaiSu, QStringList* damage = nullptr);
// The beams whose mark begins with "F" or "f", in floor and file order, up to 300.
CftBeamGather CftFoundationBeams_Gather(const std::vector<CftBeamFloor>& floors);
// The beam a "*" mark stands under: the first with its key; nullptr when none.
const CftFoundationBeam* CftFoundationBeam_Find(const std::vector<CftFoundationBeam>& beams, const QString& markName);

} // namespace lists
