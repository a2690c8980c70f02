/*
 * Treats the sheets of a job as whole files laid out in a grid of floors by kinds, and carries out
 * the chooser's block commands on those files. A cursor position and a source block first give a
 * target block of equal shape; the paste then checks both blocks, reads the existing sources into
 * memory and writes them out cell by cell. Where a copied kind has no sub-base work, the new file
 * is read back as rows, emptied of that part and written again. A file that fails is noted by name
 * and the work goes on with the next cell.
 */
#include "sheets/model/sheet_blocks.h"

#include "platform/core/replace_file.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <QFile>
#include <QHash>
#include <QVector>

#include <algorithm>

namespace qrt95 {

SheetBlock SheetBlock_FromCorners(int kindA, int floorA, int kindB, int floorB)
{
    return {std::min(floorA, floorB), std::max(floorA, floorB), std::min(kindA, kindB), std::max(kindA, kindB)};
}

bool SheetBlock_Inside(const SheetBlock& b, int maxFloor)
{
    return b.kindMin >= 0 && b.kindMax < kBuiKindCount && b.floorMin >= 0 && b.floorMax <= maxFloor &&
           b.kindMin <= b.kindMax && b.floorMin <= b.floorMax;
}

SheetBlock SheetBlock_PasteTarget(const SheetBlock& src, int cursorKind, int cursorFloor)
{
    // The cursor marks the block's highest floor and lowest kind. Floors 2 to 4 and kinds 3 to 5
    // with the cursor on kind 6, floor 10 give floors 8 to 10 and kinds 6 to 8. Nothing is clipped
    // here, so the result can reach outside the grid; SheetBlock_Paste refuses such a target.
    const int df = cursorFloor - src.floorMax;
    const int dk = cursorKind - src.kindMin;
    return {src.floorMin + df, src.floorMax + df, src.kindMin + dk, src.kindMax + dk};
}

bool SheetBlock_AsksSubBase(int srcKind, int dstKind)
{
    const bool srcHas = srcKind == KISO || srcKind == KBEM || srcKind == DOMA || srcKind == ZAT1 || srcKind == ZAT2 ||
                        srcKind == ZAT3;
    // A range test: it relies on the kind constants from KWAL to STEP staying consecutive.
    const bool dstLacks = dstKind >= KWAL && dstKind <= STEP;
    return srcHas && dstLacks;
}

bool SheetFile_SubBaseClear(int kind, int kaiNo, QString* error)
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    int16_t count = 0;
    SheetCategory_Read(int16_t(kind), int16_t(kaiNo), count, rows);
    for (int i = 1; i <= count; ++i) {
        SheetRow& r = rows(i);
        r.StGr_MeiSyo.clear();
        r.StGr_Siki.clear();
        r.StGr_Menseki = 0;
        r.StGr_Kasyo = 0;
        r.StGr_MensekiKei = vb::Currency{};
        r.clearSubBase();
    }
    return SheetCategory_Write(int16_t(kind), int16_t(kaiNo), count, rows, true, error);
}

BlockOutcome SheetBlock_Delete(const SheetBlock& b)
{
    BlockOutcome out;
    for (int f = b.floorMin; f <= b.floorMax; ++f)
        for (int k = b.kindMin; k <= b.kindMax; ++k) {
            // A cell without a name or without a file is passed over and does not count as failed.
            const QString name = SheetFile_Name(k, f, true);
            if (name.isEmpty() || !JobFileExists(name))
                continue;
            try {
                vb::Kill(JobFilePath(name));
            } catch (const vb::Error&) {
                out.failed.append(name);
            }
        }
    return out;
}

BlockOutcome SheetBlock_Paste(const SheetBlock& src, const SheetBlock& dst,
                              const std::function<bool(int kind, int floor)>& askSubBase)
{
    BlockOutcome out;
    if (!SheetBlock_Inside(src) || !SheetBlock_Inside(dst) || dst.kindMax - dst.kindMin != src.kindMax - src.kindMin ||
        dst.floorMax - dst.floorMin != src.floorMax - src.floorMin) {
        out.refused = true;
        return out;
    }
    // The sources as they stand before anything is written.
    QHash<int, QByteArray> before;
    // Nothing is written until this loop has ended, which is what lets source and target overlap.
    // The key kind * 100 + floor stays unique because floors are below 100: kind 3 on floor 12 is
    // 312.
    for (int f = src.floorMin; f <= src.floorMax; ++f)
        for (int k = src.kindMin; k <= src.kindMax; ++k) {
            const QString name = SheetFile_Name(k, f, true);
            if (!JobFileExists(name))
                continue;
            QFile file(vb::localPath(JobFilePath(name)));
            if (file.open(QIODevice::ReadOnly))
                before.insert(k * 100 + f, file.readAll());
            else
                out.failed.append(name);
        }
    const int df = dst.floorMin - src.floorMin;
    const int dk = dst.kindMin - src.kindMin;
    for (int f = src.floorMin; f <= src.floorMax; ++f) {
        for (int k = src.kindMin; k <= src.kindMax; ++k) {
            // Covers both a missing source and one that could not be read; either way the target
            // stays untouched.
            const auto it = before.constFind(k * 100 + f);
            if (it == before.constEnd())
                continue;
            const int tk = k + dk;
            const int tf = f + df;
            const QString name = SheetFile_Name(tk, tf, true);
            try {
                vb::detail::writeReplacing(vb::localPath(JobFilePath(name)), it.value());
            } catch (const vb::Error&) {
                out.failed.append(name);
                continue;
            }
            if (SheetBlock_AsksSubBase(k, tk)) {
                // The file is already written when the question comes. Without a callback the
                // sub-base part is dropped unasked.
                if (askSubBase && !askSubBase(tk, tf)) {
                    for (int rest = k; rest <= src.kindMax; ++rest)
                        out.left.append({rest, f});
                    // Leaves the loop over kinds only, so the next floor is still copied.
                    break;
                }
                QString err;
                if (!SheetFile_SubBaseClear(tk, tf, &err))
                    out.failed.append(name);
            }
        }
    }
    return out;
}

} // namespace qrt95
