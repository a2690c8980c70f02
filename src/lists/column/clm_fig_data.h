#pragma once
// What the column list drawings read and write of one mark and of the page it stands on.
// The window fills a ClmFig from its arrays before drawing a mark and takes back what the
// wall-column section derives (corner groups, hoop shapes, label places). Coordinates are
// page millimetres with y up; plan coordinates only where named so.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "platform/core/palette.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace clm {

inline constexpr int kFigEdgeMax = 32;    // edges of an outline or a part
inline constexpr int kFigPartMax = 32;    // parts (hoop segments) of a mark
inline constexpr int kFigCornerMax = 32;  // corner groups of a wall column

// The sixteen-colour palette (&HBBGGRR).
inline constexpr int32_t kPalBlack = vb::palette::kBlack;
inline constexpr int32_t kPalNavy = vb::palette::kDarkBlue;
inline constexpr int32_t kPalGreen = vb::palette::kDarkGreen;
inline constexpr int32_t kPalMaroon = vb::palette::kDarkRed;
inline constexpr int32_t kPalOlive = vb::palette::kDarkYellow;
inline constexpr int32_t kPalLightGrey = vb::palette::kLightGrey;
inline constexpr int32_t kPalGrey = vb::palette::kGrey;
inline constexpr int32_t kPalLime = vb::palette::kGreen;
inline constexpr int32_t kPalRed = vb::palette::kRed;
inline constexpr int32_t kPalYellow = vb::palette::kYellow;
inline constexpr int32_t kPalWhite = vb::palette::kWhite;
inline constexpr int32_t kPureRed = 255;
inline constexpr int32_t kPromptOrange = 0x0080FF;
inline constexpr int32_t kNoDraw = 999;   // Polygon_Offset computes without drawing

inline const QString kScreenFont = QStringLiteral("ＭＳ ゴシック");
inline const QString kPaperFont = QStringLiteral("ＭＳ 明朝");

// A corner main-bar group of a wall column.
struct WcCorner {
    float CornerX = 0, CornerY = 0;      // plan position (stored in the list file)
    QString WcSKhon, WcSKkei;            // entered count and diameter
    float SheetX = 0, SheetY = 0;        // page position
    float LblX = 0, LblY = 0;            // label anchor on the sheet (0, 0: not placed)
};

// A hoop segment of a wall column (one part of the column).
struct WcSeg {
    QString WcHPkj, WcHPkei, WcHPkan, WcHKhon, WcHKkei;
    float LeadX1 = 0, LeadY1 = 0, LeadX2 = 0, LeadY2 = 0;   // relative to the figure centre
    float EdgeX1 = 0, EdgeY1 = 0, EdgeX2 = 0, EdgeY2 = 0;   // label edge, page coordinates
};

// One mark as its figures read it.
struct ClmFig {
    int16_t Mark = 0;                    // the mark's number on its floor (1-based)
    QString ClmName;
    int16_t EnClmFlag = 0;
    QString SKhon, SKkei, KYhon, KYkei, CThon, CTkei, HKhon, HKkei;
    QString HPkei, HPkan, TopHPkei, TopHPkan, BotHPkei, BotHPkan;
    QString HPtyp, DHPkei, DHPkan, DHPtyp, VdiaHon, HdiaHon, VhoopHon, HhoopHon;
    int16_t ClmPlaceSu = 0;
    int16_t DoneFlag = 0;                // 2 complete, 0 not

    // outline placed on the page: row 1 of the arrays, edges 1..EdgeSu
    int16_t EdgeSu = 0;
    vb::Array2<float> X1{1, kFigEdgeMax}, Y1{1, kFigEdgeMax}, R{1, kFigEdgeMax}, X2{1, kFigEdgeMax},
        Y2{1, kFigEdgeMax};
    vb::Array1<float> PlanX1{kFigEdgeMax}, PlanY1{kFigEdgeMax};   // edge starts in plan coordinates

    // parts placed on the page: segment s is polygon PartNo(s, 1), polygons 1..kFigPartMax
    int16_t SegSu = 0;
    vb::Array2<int16_t> PartNo{kFigPartMax, 1};
    vb::Array1<int16_t> PartEdgeSu{kFigPartMax};
    vb::Array2<float> PX1{kFigPartMax, kFigEdgeMax}, PY1{kFigPartMax, kFigEdgeMax}, PR{kFigPartMax, kFigEdgeMax},
        PX2{kFigPartMax, kFigEdgeMax}, PY2{kFigPartMax, kFigEdgeMax};

    float ClmCenX = 0, ClmCenY = 0;      // figure centre on the card
    float FigCX = 0, FigCY = 0;          // origin of the stored hoop label leaders
    float CardCenX = 0, CardCenY = 0;    // card centre without the layout offset
    float CardOfsX = 0, CardOfsY = 0;
    float CardMidY = 0;
    float ClmPlanX = 0, ClmPlanY = 0;    // reference point on the column plan

    QVector<WcCorner> corners;           // 1-based in the Parts: corners[g - 1]
    QVector<WcSeg> segs;                 // segs[s - 1], as many as SegSu

    // builders for the window's adapters and for tests
    void addEdge(const qrt95::LineArc& e, float planX1, float planY1);
    // Appends part (segment) SegSu + 1 with the given straight or arc edges.
    void addPart(const QVector<qrt95::LineArc>& edges);
    qrt95::LineArc edge(int e) const { return {X1(1, e), Y1(1, e), R(1, e), X2(1, e), Y2(1, e)}; }
    qrt95::LineArc partEdge(int q, int e) const { return {PX1(q, e), PY1(q, e), PR(q, e), PX2(q, e), PY2(q, e)}; }
};

// A wall of the floor (plan coordinates).
struct FigWall {
    int16_t WallAtu = 0;
    qrt95::LineArc WallCen, WallFace1, WallFace2;
};

// A grid line of the job (plan coordinates) and its name.
struct FigGridLine {
    qrt95::LineArc e;
    QString name;
};

// The page values the drawings read (set by the window when it lays out a page).
struct ClmPage {
    float ListZuScale = 100;
    float CardWidth = 0, CardHeight = 0, CardRowHeight = 0, SheetRowHeight = 0, MidasiHeight = 0;
    float PrtCardWidth = 0, PrtCardHeight = 0, PrtRowHeight = 0, PrtMidasiHeight = 0;
    int16_t PageNo = 1, PageSu = 1;
    QString KaiName;                     // name of the floor shown
    QString KojiMei;                     // job name
    QVector<QString> names;              // mark names of the floor, names[mark - 1]
    QVector<FigWall> walls;
    QVector<FigGridLine> grid;
};

// The value of a text: its leading number, 0 when it begins with none.
double textValue(const QString& s);
// Whether a diameter gives a bar as the calculations read it, by the one reading of its field in
// the list's table: one diameter (the main, foot, head and sub bars, each part of the hoops, the
// diamond hoops), a wall column's corner bars a pair where their count is mixed, its hoops and sub
// bars one or a pair. A number that is no whole diameter ("4*5000", "13+19" where the field takes
// one) gives none, as no number does.
bool diaGiven(const QString& dia);
// A diameter of one bar as a card line shows it: as the calculations take it ("１３" as "13"), an
// entry's no bar ("なし", "0") as stored, and "" for a number they count as no bar ("13.5", "1e3").
QString diaShown(const QString& dia);
bool cornerDiaGiven(const WcCorner& c);
bool segmentDiaGiven(const QString& dia, QString qrt95::ClmListHoopRec::*field);
// Whether the reading counts a diameter as 0 though it holds a number other than an entry's no
// bar ("なし", "0"): a value drawn as none.
bool diaZeroed(const QString& dia);
// Kinds by the first letter of the mark name.
bool isOrdinaryMark(const QString& name);
bool isWallMark(const QString& name);
// The decimal text of a number without the leading blank.
QString plainNumber(double v);

} // namespace clm
