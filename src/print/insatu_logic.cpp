/*
 * Turns the flags of the automatic sheets into the printable cells of the floor grid, and a cell
 * into its drawings and texts. PrtList1_Scan has to run first: Cell_HasData judges a cell by its
 * flags and the grid's row count, and CellMarks_Set applies that test over the grid. The caller
 * owns flags and marks, and both setters write nothing but 1, so a fresh result needs cleared
 * arrays. The text functions depend only on the floor and column they are given, plus the job's
 * floor names.
 */
#include "print/insatu_logic.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"

#include <algorithm>
#include <initializer_list>

using namespace qrt95;

namespace insatu {

namespace {

// BuiKind order.
enum Kind { KISO, KBEM, KSLB, DOMA, KWAL, KCLM, COLM, BEAM, SLAB, WALL, STEP, ZAT1, ZAT2, ZAT3 };

// The marks reach floor 30 but the flags only floor 26, so floors 27 to 30 must be answered with
// false here before the index.
bool any(const SheetFlags& f, int kaiNo, std::initializer_list<Kind> kinds)
{
    if (kaiNo < 0 || kaiNo >= kSheetFloors)
        return false;
    return std::any_of(kinds.begin(), kinds.end(), [&](Kind k) { return f[size_t(k)][size_t(kaiNo)] == 1; });
}

} // namespace

void PrtList1_Scan(SheetFlags& flags, int rows)
{
    // n runs in the order of Kind, whose 14 values index the first dimension of the flags. With 30
    // rows the scan still stops at floor 26.
    for (int n = 0; n < 14; ++n)
        for (int k = 0; k < std::min(rows, kSheetFloors); ++k)
            if (SheetFile_HoldsRow(n, k, false))
                flags[size_t(n)][size_t(k)] = 1;
}

bool Cell_HasData(const SheetFlags& f, int rows, int kaiNo, int col)
{
    // The top floor is rows - 2: a grid of 7 rows has floors 0 to 5, and 5 is the parapet row.
    const int top = rows - 2;
    if (kaiNo < 0 || kaiNo > top)
        return false;
    // Floor 0 has no other printable column, so SLAB and the ZAT kinds count for the foundation
    // here, while on middle floors they count for the frame. The test precedes the top-floor one,
    // so with 2 rows floor 0 is still the foundation.
    if (kaiNo == 0)
        return col == kColKiso && any(f, 0, {KISO, KBEM, KSLB, DOMA, KWAL, KCLM, SLAB, ZAT1, ZAT2, ZAT3});
    // On the top floor only the parapet column can hold data; flags of BEAM, SLAB or the
    // foundation kinds have no effect there.
    if (kaiNo == top)
        return col == kColParapet && any(f, kaiNo, {COLM, WALL, ZAT1, ZAT2, ZAT3});
    if (col == kColKiso)
        return any(f, kaiNo, {KISO, KBEM, KSLB, DOMA, KWAL, KCLM});
    if (col == kColKutai)
        return any(f, kaiNo, {COLM, BEAM, SLAB, WALL, STEP, ZAT1, ZAT2, ZAT3});
    return false;
}

bool CellMarks_Set(CellMarks& marks, const SheetFlags& flags, int rows)
{
    bool marked = false;
    // The upper bound is the top floor, held to the size of the marks; with fewer than 2 rows the
    // loop does not run and the result is false.
    for (int k = 0; k <= std::min(rows - 2, kMarkFloors - 1); ++k)
        for (int c = kColKiso; c <= kColParapet; ++c)
            if (Cell_HasData(flags, rows, k, c)) {
                marks[size_t(k)][size_t(c)] = 1;
                marked = true;
            }
    return marked;
}

QString Insatu_FloorCode(int kaiNo) { return FloorSuffix(kaiNo); }

QString Insatu_LevelText(int kaiNo) { return Settings_FloorGridLevel(kaiNo); }

QString Insatu_FloorText(int kaiNo) { return Settings_FloorGridFloor(kaiNo); }

QString Insatu_Header(int col)
{
    static const char16_t* const heads[kGridCols] = {u"層", u"階", u"基礎", u"躯体", u"ﾊﾟﾗﾍﾟｯﾄ"};
    return col >= 0 && col < kGridCols ? QString::fromUtf16(heads[col]) : QString();
}

QString Group_Word(int col)
{
    switch (col) {
    case kColKiso: return QStringLiteral("基礎");
    case kColKutai: return QStringLiteral("躯体");
    case kColParapet: return QStringLiteral("ﾊﾟﾗﾍﾟｯﾄ");
    default: return QString();
    }
}

std::vector<Drawing> Cell_Drawings(int kaiNo, int col)
{
    const QString nn = Insatu_FloorCode(kaiNo);
    // The bracket stays open on purpose, as the titles below close it with "階)": floor 7 named "6"
    // gives "07層(6階)平面図". Past floor 26 no name is looked up and the bracket holds just "階".
    const QString floor = nn + QStringLiteral("層(") + (kaiNo <= 26 ? KaiName_At(kaiNo) : QString());
    auto drawing = [](DrawingKind k, const QString& title) {
        return Drawing{k, title, title + QStringLiteral(" 印刷中")};
    };
    switch (col) {
    case kColKiso:
        return {drawing(DrawingKind::FoundationPlan, nn + QStringLiteral("層 独立基礎･べた基礎･布基礎･基礎壁伏図")),
                drawing(DrawingKind::FoundationFramePlan, nn + QStringLiteral("層 基礎柱･地中梁･スラブ伏図"))};
    case kColKutai:
        return {drawing(DrawingKind::FloorPlan, floor + QStringLiteral("階)平面図")),
                drawing(DrawingKind::FramePlan, floor + QStringLiteral("階)躯体図"))};
    // The parapet has no printer of its own; it uses the floor plan of its level.
    case kColParapet: return {drawing(DrawingKind::FloorPlan, floor + QStringLiteral("階)平面図"))};
    default: return {};
    }
}

QString Run_Caption(int kaiNo, int col, const QString& kojiMei)
{
    return Insatu_FloorCode(kaiNo) + QStringLiteral("層 ") + Group_Word(col) + QStringLiteral("印刷 工事名(") + kojiMei +
           QLatin1Char(')');
}

QString Run_Heading(int kaiNo, int col)
{
    return Insatu_FloorCode(kaiNo) + QStringLiteral("層 ") + Group_Word(col) + QStringLiteral("印刷");
}

QString Cell_Question(int kaiNo, int col)
{
    const QString nn = Insatu_FloorCode(kaiNo);
    const QString tail = QStringLiteral("を印刷します。プリンタの準備をして下さい");
    switch (col) {
    case kColKiso: return nn + QStringLiteral("層の基礎") + tail;
    case kColKutai: return nn + QStringLiteral("層の躯体伏図") + tail;
    // The default also serves columns other than the parapet, so the caller has to make sure the
    // column is a printable one.
    default: return nn + QStringLiteral("層のﾊﾟﾗﾍﾟｯﾄ壁、増築柱") + tail;
    }
}

} // namespace insatu
