#pragma once
// The working model of the column list window for one floor, without the window: the
// column marks gathered from the floor's plan with their section entries, the list as it
// was last saved, the copy of the floor saved last (the previous floor), the plan data
// the marks come from, and the window's entry state. Marks, sub-records and floors are
// numbered as in the files: marks and sub-records from 1, floors 0 to 26.
#include "lists/common/list_held.h"
#include "lists/common/list_marks.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/column_list_file.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace lists {

using qrt95::kClmListMaxMarks;   // marks a floor
using qrt95::kClmListMaxSubs;    // edges, parts, corner groups, hoop segments a mark
inline constexpr int kClmListFloors = 27;      // floor indexes 0 .. 26
inline constexpr int kClmCardsPerPage = 12;    // two rows of six

// Kind of a mark by the first letter of its name.
enum class ClmKind { Other, Ordinary, Wall };
ClmKind ClmMark_Kind(const QString& name);   // "C" "c" "P" "p" ordinary, "W" "w" wall

// A corner main-bar group of a wall column: what the list file holds, and its places.
struct ClmCornerGroup : qrt95::ClmListCornerRec {
    float WcSKpx = 0, WcSKpy = 0;  // bar centre on the page
    float WcSKlx = 0, WcSKly = 0;  // place of the group's labels on the sheet
    bool operator==(const ClmCornerGroup&) const = default;
};

// A hoop segment of a wall column (one per part of the column), as the list file holds it.
using ClmHoopSeg = qrt95::ClmListHoopRec;

// The entries of an ordinary column, texts as typed ("" not entered).
struct ClmSection {
    QString SKhon, SKkei;       // main bars
    QString KYhon, KYkei;       // column-foot bars
    QString CThon, CTkei;       // column-head bars
    QString HKhon, HKkei;       // sub-bars
    QString HPkei, HPkan;       // main hoops
    QString TopHPkei, TopHPkan; // joint hoops at the head; a spacing may end in "普"
    QString BotHPkei, BotHPkan; // joint hoops at the foot
    QString HPtyp;              // "通常" "縦横指定" "ウルボン縦横指定" "ｽﾊﾟｲﾗﾙ" "中子入ｽﾊﾟｲﾗﾙ"
    QString DHPkei, DHPkan;     // diamond hoops
    QString DHPtyp;             // "0" "+" "*" or V & "diaVH" & H
    QString VdiaHon, HdiaHon;   // diamond counts (carried inside DHPtyp on file)
    QString VhoopHon, HhoopHon; // vertical and horizontal hoop counts
    bool operator==(const ClmSection&) const = default;
};

// No diamond hoops chosen ("なし"): they need no diameter or spacing.
inline bool ClmDiamond_None(const ClmSection& s) { return s.DHPtyp == QLatin1String("0"); }

// One column mark of the floor.
struct ClmListMark : ClmSection {
    // identity and plan geometry
    QString ClmName;            // wall columns carry "+" and their position code
    int16_t EnFlag = 0;         // 1 drawn as a round column
    int16_t KasyoSu = 0;        // columns of the floor with this mark
    float ClmX = 0, ClmY = 0;   // reference point of its first column, plan mm
    std::vector<qrt95::LineArc> Hen;   // outline, plan mm
    std::vector<int16_t> PartNo;       // floor part index of each part
    // place on the index page
    float LayOfsX = 0, LayOfsY = 0;    // figure offset from the card centre (stored)
    float CardCx = 0, CardCy = 0;
    float FigX = 0, FigY = 0, FigY2 = 0;
    float CardPx = 0, CardPy = 0;
    std::vector<qrt95::LineArc> Card;  // outline moved onto the card
    std::vector<std::vector<qrt95::LineArc>> CardPart;   // edges of part j moved onto the card
    // wall-column sub-records; an ordinary column has one empty hoop segment per part
    std::vector<ClmCornerGroup> WcSK;
    std::vector<ClmHoopSeg> WcHP;

    int HenSu() const { return int(Hen.size()); }
    int WcSKsu() const { return int(WcSK.size()); }
    int WcHPsu() const { return int(WcHP.size()); }
    ClmKind kind() const { return ClmMark_Kind(ClmName); }
    // 1-based sub-records.
    ClmCornerGroup& sk(int j) { return WcSK.at(size_t(j - 1)); }
    const ClmCornerGroup& sk(int j) const { return WcSK.at(size_t(j - 1)); }
    ClmHoopSeg& hp(int j) { return WcHP.at(size_t(j - 1)); }
    const ClmHoopSeg& hp(int j) const { return WcHP.at(size_t(j - 1)); }
};

// What the list file holds of a mark, compared by the round-trip checks.
bool ClmMark_SameListValues(const ClmListMark& a, const ClmListMark& b);

// A list of marks numbered from 1.
using ClmMarkList = ListMarkList<ClmListMark>;

// Completeness flags per floor (0 .. 26) and mark (0 .. 512): 0 incomplete, 2 complete.
class ClmCompFlags {
public:
    int16_t get(int floor, int mark) const;
    void set(int floor, int mark, int16_t flag);
    void clearFloor(int floor);

private:
    std::array<std::array<int16_t, kClmListMaxMarks + 1>, kClmListFloors> f_{};
};

// The last value entered for each item, offered at the next entry of that item.
struct ClmLastValues : ClmSection {
    QString WcSKhon, WcSKkei, WcHKhon, WcHKkei, WcHPkei, WcHPkan;
};

// Value numbers of the cells (ListCellDef::field): a section's values in ClmSection's order, then
// the wall column's, as ClmLastValues holds them.
namespace clmf {
enum : int {
    SKhon = 1, SKkei, KYhon, KYkei, CThon, CTkei, HKhon, HKkei, HPkei, HPkan, TopHPkei, TopHPkan, BotHPkei, BotHPkan,
    HPtyp, DHPkei, DHPkan, DHPtyp, VdiaHon, HdiaHon, VhoopHon, HhoopHon,
    LastSection = HhoopHon,
    WcSKhon, WcSKkei, WcHKhon, WcHKkei, WcHPkei, WcHPkan,
};
} // namespace clmf
// Value n (1 .. clmf::LastSection) of a section; of the last values, n up to clmf::WcHPkan.
QString& ClmSection_Value(ClmSection& s, int n);
QString& ClmLast_Value(ClmLastValues& l, int n);

// A column of the floor's column file, with the sort key of the gathering.
struct ClmPlanColumn : qrt95::ColumnRec {
    QString TogoKey;
};

// A drawn part of the floor's part file.
using ClmPlanPart = qrt95::ColumnPartRec;

// A wall of the floor: thickness, centre line and the two faces (plan mm).
struct ClmPlanWall {
    int16_t Atu = 0;
    qrt95::LineArc Cen, Face1, Face2;
};

struct ClmGridLine {
    qrt95::LineArc e;
    QString Name;   // first grid ball on its carrier, "" none
};

struct ClmPlanData {
    std::vector<ClmPlanColumn> columns;
    std::vector<ClmPlanPart> parts;
    std::vector<ClmPlanWall> walls;
    std::vector<ClmGridLine> grid;   // read once at load
    void clearFloor()
    {
        columns.clear();
        parts.clear();
        walls.clear();
    }
};

// A copy taken from a card for a copy across floors.
struct ClmCopyBuf {
    bool filled = false;
    ClmSection sec;
    std::vector<ClmCornerGroup> WcSK;
    std::vector<ClmHoopSeg> WcHP;
};

// The window's entry state.
struct ClmListState {
    int CurKai = 0;       // floor edited, 1 .. KaiSu + 1
    int FromKai = 0;      // floor last left by a floor move
    QString ItemName;     // item being entered, or a mode word; "" none
    int CurMark = 0;
    int CurSub = 0;
    int CurPage = 1, PageSu = 1;
    std::array<int16_t, kClmListFloors> KaiClmSu{};   // marks found per floor
    float ClmScale = 0;
    float CardW = 0, CardH = 0, CardHeadY = 0, TextH = 0, TextH2 = 0;
    float PrnHeadY = 0, PrnCardW = 0, PrnCardH = 0, PrnTextH = 0;   // the printed page's
    QString CopyKind;     // "C" or "W" of the receiving mark
    int CopyMark = 0, CopyPage = 0, CopyKai = 0;
    int CopySrcMark = 0, CopySrcPage = 0, CopySrcKai = 0;
    QString CopySrcKind;
    ClmCopyBuf CopyBuf;
    int LayMark = 0;
    std::vector<qrt95::LineArc> LayRb;   // outline band drawn last, empty when none
    int WcBarsSet = 0, WcShapesSet = 0, WcShapesSet2 = 0;
    float CalcGrabX = 0, CalcGrabY = 0;
    int HpSel = 0;
    float HpPx = 0, HpPy = 0, HpLx = 0, HpLy = 0, HpWx = 0, HpWy = 0;
    float HpSx1 = 0, HpSy1 = 0, HpSx2 = 0, HpSy2 = 0, HpLblW = 0, HpLblH = 0;
    float ShtX1 = 0, ShtY1 = 0, ShtX2 = 0, ShtY2 = 0;
    int MaeIdx = 0;       // open mark in the previous-floor copy, 0 none
    ClmLastValues last;
    QString ListFontName = QStringLiteral("ＭＳ ゴシック");
};

// Everything the window knows about the floor shown.
struct ClmListModel {
    ClmMarkList marks;   // ClmSu = marks.size()
    ClmMarkList saved;   // the floor's list file as read, split by the reading rules
    // that file's damaged marks, and whether it may be written over (nothing read: No, as in
    // every list window)
    qrt95::ListKept<qrt95::ClmListRec> savedKept;
    // the damaged marks of savedKept tied to the floor's marks as gathered, and the records they
    // were gathered as: a mark whose record differs from it was edited (heldTied: set by the gathering)
    ListHeld<qrt95::ClmListRec> held;
    std::vector<qrt95::ClmListRec> gathered;
    bool heldTied = false;
    ClmMarkList mae;     // the floor written last in this window (not cleared per floor)
    ClmPlanData plan;
    ClmCompFlags comp;
    ClmListState st;

    int ClmSu() const { return marks.size(); }
    ClmListMark& mark(int i) { return marks(i); }
    const ClmListMark& mark(int i) const { return marks(i); }
    // Clears what belongs to one floor; the previous-floor copy, the last values, the
    // grid and the completeness flags of the other floors stay.
    void clearFloor();
};

} // namespace lists
