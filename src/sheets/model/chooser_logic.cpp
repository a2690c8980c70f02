/*
 * Supplies the texts, colours and data marks for a grid of floors against building kinds, and
 * loads a single sheet for printing. Level and floor texts come straight from the job settings,
 * while the captions and width samples are fixed tables indexed by column. The block texts build
 * on one another, from a range of names up to the delete question. Nothing is remembered between
 * calls: the scan returns its marks by value, and the print reader fills a structure the caller
 * owns.
 */
#include "sheets/model/chooser_logic.h"

#include "platform/core/palette.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "sheets/model/open_sheet.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/sheets/sheet_scan_rows.h"

#include <algorithm>

using namespace qrt95;

namespace sheets {

int Chooser_Rows() { return Settings_FloorGridRows(); }

QString Chooser_LevelText(int kaiNo) { return Settings_FloorGridLevel(kaiNo); }

QString Chooser_FloorText(int kaiNo) { return Settings_FloorGridFloor(kaiNo); }

QString Chooser_Header(int col)
{
    // Level and floor come first, then the kinds. The check below is against kChooserCols, so the
    // table needs at least that many entries.
    static const char* h[] = {"層", "階", "基礎", "地中梁", "耐圧版", "土間", "地中壁", "基礎柱",
                              "柱", "梁", "ｽﾗﾌﾞ", "壁", "階段", "雑①", "雑②", "雑③"};
    return col >= 0 && col < kChooserCols ? QString::fromUtf8(h[col]) : QString();
}

QString Chooser_WidthSample(int col)
{
    static const char* w[] = {"00層", "PR階", "基基礎", "地中梁", "耐圧版", "土土間", "地中壁", "基礎柱",
                              "柱柱", "梁梁", "ｽﾗﾌﾞ", "壁壁", "階段", "雑①", "雑②", "雑③"};
    return col >= 0 && col < kChooserCols ? QString::fromUtf8(w[col]) : QString();
}

// Relies on the numeric order of the kind constants: up to KCLM grey, from there to STEP light
// grey, the rest white. Renumbering the kinds would shift the colours.
int Chooser_KindColor(int kind)
{
    if (kind <= KCLM)
        return vb::palette::kGrey;
    if (kind <= STEP)
        return vb::palette::kLightGrey;
    return vb::palette::kWhite;
}

SheetMarks SheetMarks_Scan(int levels)
{
    SheetMarks m{};
    // At most 27 levels are looked up, whatever is passed in; marks past the levels scanned keep
    // the 0 they start with.
    for (int k = 0; k < kBuiKindCount; ++k)
        for (int n = 0; n < std::min(levels, 27); ++n)
            m[size_t(k)][size_t(n)] = SheetFile_HoldsRow(k, n) ? 1 : 0;
    return m;
}

namespace {
// Compares the names, not the indices, so a block of one floor or kind reads as a single name
// without the range sign.
QString rangeText(const QString& a, const QString& b) { return a == b ? a : a + QStringLiteral("～") + b; }
} // namespace

QString Block_FloorsText(const SheetBlock& b) { return rangeText(KaiName_At(b.floorMin), KaiName_At(b.floorMax)); }

QString Block_KindsText(const SheetBlock& b) { return rangeText(BuiKind_Name(b.kindMin), BuiKind_Name(b.kindMax)); }

QString Block_DeleteQuestion(const SheetBlock& b)
{
    return Block_FloorsText(b) + QStringLiteral("階の") + Block_KindsText(b) +
           QStringLiteral(" のデータを削除します。よろしいですか？");
}

QString Chooser_AutoWarning(int kind)
{
    const QChar cr(13);
    return QStringLiteral("ここはzize自動計算の領域です。") + BuiKind_Name(kind) + QStringLiteral("の計算式をｷｰﾎﾞｰﾄﾞで") + cr +
           QStringLiteral("変更・追加・削除などの操作をして、その後再び、自動計算を行った場合") + cr +
           QStringLiteral("ｷｰﾎﾞｰﾄﾞ編集したデータは失われ、自動計算された初期状態に戻ります｡ ");
}

// Starts from fresh arrays and a zero count, so nothing of a sheet read earlier into the same
// structure survives.
void PrintSheet_Read(PrintSheet& s, int kind, int kaiNo)
{
    s.rows = vb::Array1<SheetRow>(kSheetMaxRows);
    s.mech = vb::Array1<vb::Currency>(kSheetMaxRows);
    s.count = 0;
    SheetCategory_Read(int16_t(kind), int16_t(kaiNo), s.count, s.rows);
    // Rows count from 1, and mech(i) belongs to rows(i). The split runs before the last rows are
    // looked up, so those see the rows as it leaves them.
    for (int i = 1; i <= s.count; ++i)
        Anchorage_Split(s.rows(i).T_NagaSiki, s.mech(i));
    s.lastConc = Sheet_LastRow2(s.rows);
    s.lastGravel = Sheet_LastRow4(s.rows);
    s.lastRebar = Sheet_LastRow3(s.rows);
}

QString PrintSheet_Caption(int kind, int kaiNo)
{
    const QString floor = KaiName_At(kaiNo);
    // A floor without a name is shown by its level instead, and the level then stands before the
    // kind.
    if (!floor.isEmpty())
        return BuiKind_Name(kind) + floor + QStringLiteral("階 印刷中！");
    return FloorSuffix(kaiNo) + QStringLiteral("層") + BuiKind_Name(kind) + QStringLiteral(" 印刷中！");
}

} // namespace sheets
