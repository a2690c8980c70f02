/*
 * Turns three kinds of per-floor files into records and back, with one array of member pointers
 * per record type fixing the field order for both directions. Reading drops blank lines in
 * fileLines, walks the rest in readBlock or a plain loop, and lets readLine take a line whole or
 * refuse it; losses are counted in the ReadReport. Writing hands JobFile_GuardedRewrite the
 * caller's MayRewrite, a too-many test, a read-back test of the texts and a function that prints
 * the lines. A file is therefore read before it is replaced, and the answer of that reading is
 * passed to the writer.
 */
#include "shared/model/jobfiles/vez_files.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/field_table.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/list_lines.h"
#include "shared/model/jobfiles/record_fields.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/formula/number_reading.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace qrt95 {

namespace {

// A record's values in file order; a LineArc stands for its five singles.
template <class R> using FieldRef = RecordField<R, int16_t, float, QString, LineArc>;

using W = VezWallRec;
// Eight entries cover twenty values on the line: five plain ones and three LineArcs of five
// singles. The order is the file format itself, so moving an entry makes existing files read into
// the wrong members.
const std::array<FieldRef<W>, 8> kVezWallFileOrder{&W::SelMark, &W::Thick, &W::KindText, &W::Cen,
                                                   &W::Face1,   &W::Face2, &W::EndMark1, &W::EndMark2};
using D = VezDoorRec;
const std::array<FieldRef<D>, 14> kVezDoorFileOrder{&D::Drmx, &D::Drmy, &D::jDhjX, &D::jDhjY, &D::jDkg,
                                                    &D::jDnb, &D::jDrsv, &D::jDtp, &D::SnpA,  &D::SnpB,
                                                    &D::SnpC, &D::SnpD, &D::SnpE, &D::SnpF};
using T = VezSheetTypeRec;
const std::array<FieldRef<T>, 3> kVezSheetTypeFileOrder{&T::TypeName, &T::VezTypeAreaSum, &T::VezTypeLintelSum};
using S = VezSheetRowRec;
// All six entries are texts, so two of them swapped would still read without any damage being
// counted; the values would just land in the wrong members.
const std::array<FieldRef<S>, 6> kVezSheetRowFileOrder{&S::VezSheetName,  &S::VezSheetFormula,
                                                       &S::VezSheetLintelFormula, &S::VezSheetArea,
                                                       &S::VezSheetLintel, &S::VezSheetType};

// A number value: the whole text must be a finite number.
bool numberOf(const QString& text, double& v)
{
    // A text that is no number leaves v at 0, the same as a true 0, so callers go by the returned
    // bool.
    const std::optional<double> n = FileField_Whole(text);
    v = n.value_or(0.0);
    return n.has_value();
}

// A fraction is rounded rather than refused: 2.5 gives 2 and 3.5 gives 4. On failure out keeps its
// old value.
bool readValue(vb::InputFile& in, int16_t& out)
{
    QString t;
    in.input(t);
    double v = 0;
    if (!numberOf(t, v))
        return false;
    v = std::nearbyint(v);   // half to even
    // The range is tested after the rounding and before the cast: 32767.4 has become 32767 and is
    // taken, 32767.5 has become 32768 and is refused.
    if (v < -32768 || v > 32767)
        return false;
    out = int16_t(v);
    return true;
}

bool readValue(vb::InputFile& in, float& out)
{
    QString t;
    in.input(t);
    double v = 0;
    // The bound is the largest finite single, compared while the value is still a double; 1e39 is
    // refused here because a float cannot hold it.
    if (!numberOf(t, v) || std::fabs(v) > 3.4028234663852886e38)
        return false;
    out = StoredSingle(float(v));   // as its file line reads back
    return true;
}

// A text the writer could not write back as it is (bytes that do not decode, a stray quote) is
// a damaged value: the file is said to be damaged when it opens, not refused when it is saved.
bool textReadsBack(const QString& text)
{
    // Plain printable ASCII without a quote passes without a further test, as "CB100H1200" does,
    // and so does an empty text. The first character outside that range hands the whole text to
    // vb::Field_ReadsBack, whose answer is final.
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char('"'))
            return vb::Field_ReadsBack(text);
    return true;
}

bool readValue(vb::InputFile& in, QString& out)
{
    // The text goes straight into out, so out is already changed when the answer is false;
    // readBlock and the wall reader discard such a record.
    in.input(out);
    return textReadsBack(out);
}

bool readValue(vb::InputFile& in, LineArc& e)
{
    // The && chain fixes the file order x1, y1, R, x2, y2, with the radius in the middle, and
    // stops at the first bad value. It uses the float overload, which has to be declared above.
    return readValue(in, e.x1) && readValue(in, e.y1) && readValue(in, e.R) && readValue(in, e.x2) &&
           readValue(in, e.y2);
}

// One line into a record: every value readable, no more and no fewer than the table's.
template <class R, size_t N> bool readLine(const QString& line, const std::array<FieldRef<R>, N>& order, R& rec)
{
    // Parsing the line as a text of its own keeps a bad line from shifting the values of the next
    // one. An opening has 14 values: a line of 13 fails while reading, and one of 15 fails because
    // eof is not reached. On false, rec may be partly filled.
    try {
        vb::InputFile in = vb::InputFile::fromText(line);
        return Fields_Read(rec, order, [&](auto& v) { return readValue(in, v); }) && in.eof();
    } catch (const vb::Error&) {
        return false;   // cut short
    }
}

// The lines of a file; found set from it. Blank lines carry nothing.
QStringList fileLines(const QString& winPath, ReadReport& r)
{
    // An empty result can mean a missing file or one with nothing but blank lines; r.found tells
    // the two apart.
    QStringList lines = ListFile_Lines(winPath, r.found);
    lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
    return lines;
}

// A block of a count line and `count` record lines from lines[next]; at most `limit` kept, the
// lines past it passed over so that what follows stays in step. False when the count is damaged.
template <class R, size_t N>
bool readBlock(const QStringList& lines, qsizetype& next, const std::array<FieldRef<R>, N>& order, int limit,
               std::vector<R>& out, ReadReport& r)
{
    int count = 0;
    // A missing count line is reported as a cut file, not as a damaged count. In the estimate
    // sheet this is a file that ends right after its types.
    if (next >= lines.size()) {
        r.cut = true;
        return false;
    }
    if (!ListLine_Count(lines[next], count)) {
        r.countDamaged = true;
        return false;
    }
    ++next;
    // next moves on for kept, damaged and left-out lines alike, so that it ends on the line after
    // the block. With a count of 3 at lines[0], the records are lines[1] to lines[3] and next ends
    // at 4.
    for (int i = 1; i <= count; ++i, ++next) {
        if (next >= lines.size()) {
            // The count promised more lines than there are. The records read so far stay and the
            // result is still true, so a caller that reads on has to look at r.cut.
            r.cut = true;
            break;
        }
        // The limit goes by the position in the block, not by the number kept: with a limit of
        // 399, record 400 is left out even if an earlier one was damaged. A left-out line is not
        // parsed, so it adds nothing to damagedLines.
        if (i > limit) {
            ++r.leftOut;
            continue;
        }
        R rec;
        if (readLine(lines[next], order, rec))
            out.push_back(std::move(rec));
        else
            ++r.damagedLines;
    }
    return true;
}

template <class R, size_t N> bool allReadBack(const std::vector<R>& recs, const std::array<FieldRef<R>, N>& order)
{
    for (const R& rec : recs)
        if (!Fields_TextsReadBack(rec, order))
            return false;
    return true;
}

template <class R, size_t N>
void writeBlock(vb::OutputFile& out, const std::vector<R>& recs, const std::array<FieldRef<R>, N>& order)
{
    // The count is narrowed to 16 bits; the limits the writers test (399, 64 and 460) lie far
    // below 32767.
    out.write({int16_t(recs.size())});
    for (const R& rec : recs)
        out.print(Fields_Line(rec, order));
}

} // namespace

QString VezDoorFileName(double floor) { return FloorFileName(QStringLiteral("vezDoor"), floor); }
QString JnVuvKsansyoFileName(double floor) { return FloorFileName(QStringLiteral("jnVuvKsansyo"), floor); }

QString VezWrite_Message(VezWriteStatus status, const QString& file)
{
    switch (status) {
    case VezWriteStatus::Written: return QString();
    case VezWriteStatus::NotReadWhole:
        return QStringLiteral("%1 は全部を読めなかったため書き換えていません。").arg(file);
    case VezWriteStatus::TooMany: return QStringLiteral("%1 の上限を超えるため書き込んでいません。").arg(file);
    case VezWriteStatus::Unreadable:
        return QStringLiteral("%1 に読み戻せない文字があるため書き込んでいません。").arg(file);
    case VezWriteStatus::Failed: return QStringLiteral("%1 を書き込めませんでした。前のファイルはそのままです。").arg(file);
    }
    return QString();
}

VezRead<std::vector<VezWallRec>> VezWallFile_ReadPath(const QString& winPath)
{
    VezRead<std::vector<VezWallRec>> r;
    r.report.file = ReadReport_FileName(winPath);
    int thin = 0;   // walls of thickness 0 or less: no walls, passed over
    // The order of the tests decides how a line is counted. Damage comes first, since the
    // thickness of a damaged line means nothing; thin walls go before the limit, so they neither
    // use up a place nor count as left out.
    for (const QString& line : fileLines(winPath, r.report)) {
        VezWallRec w;
        if (!readLine(line, kVezWallFileOrder, w))
            ++r.report.damagedLines;
        else if (w.Thick <= 0)
            ++thin;
        else if (int(r.recs.size()) >= kMaxVezWalls)
            ++r.report.leftOut;
        else
            r.recs.push_back(std::move(w));
    }
    if (thin > 0)
        r.report.note(QStringLiteral("%1 の厚さ0以下の壁%2本は読み飛ばしました。").arg(r.report.file).arg(thin));
    return r;
}

VezRead<std::vector<VezDoorRec>> VezDoorFile_ReadPath(const QString& winPath)
{
    VezRead<std::vector<VezDoorRec>> r;
    r.report.file = ReadReport_FileName(winPath);
    const QStringList lines = fileLines(winPath, r.report);
    qsizetype next = 0;
    // Without this test an empty or missing file would be reported as cut, for want of a count
    // line.
    if (!lines.isEmpty())
        readBlock(lines, next, kVezDoorFileOrder, kMaxVezDoors, r.recs, r.report);
    return r;
}

VezRead<VezSheetRec> JnVuvKsansyoFile_ReadPath(const QString& winPath)
{
    VezRead<VezSheetRec> r;
    r.report.file = ReadReport_FileName(winPath);
    const QStringList lines = fileLines(winPath, r.report);
    qsizetype next = 0;
    // The rows can be found only by stepping over the types, so a damaged type count or a cut type
    // block ends the reading. Damaged or surplus types do not, as readBlock has still passed over
    // their lines.
    if (!lines.isEmpty() && readBlock(lines, next, kVezSheetTypeFileOrder, kMaxVezSheetTypes, r.recs.types, r.report) &&
        !r.report.cut)
        readBlock(lines, next, kVezSheetRowFileOrder, kMaxVezSheetRows, r.recs.rows, r.report);
    return r;
}

VezRead<std::vector<VezWallRec>> VezWallFile_Read(int floor)
{
    return VezWallFile_ReadPath(JobFilePath(VezWallFileName(floor)));
}
VezRead<std::vector<VezDoorRec>> VezDoorFile_Read(int floor)
{
    return VezDoorFile_ReadPath(JobFilePath(VezDoorFileName(floor)));
}
VezRead<VezSheetRec> JnVuvKsansyoFile_Read(int floor)
{
    return JnVuvKsansyoFile_ReadPath(JobFilePath(JnVuvKsansyoFileName(floor)));
}

VezWriteStatus VezWallFile_WritePath(const QString& winPath, const std::vector<VezWallRec>& walls, MayRewrite rewrite)
{
    return JobFile_GuardedRewrite(
        winPath, rewrite, walls.size() > size_t(kMaxVezWalls), [&] { return allReadBack(walls, kVezWallFileOrder); },
        [&](vb::OutputFile& out) {
            // Walls have no count line, so they are printed directly and not through writeBlock,
            // whose leading count the wall reader would take for a damaged wall.
            for (const VezWallRec& w : walls)
                out.print(Fields_Line(w, kVezWallFileOrder));
        });
}

VezWriteStatus VezDoorFile_WritePath(const QString& winPath, const std::vector<VezDoorRec>& doors, MayRewrite rewrite)
{
    return JobFile_GuardedRewrite(
        winPath, rewrite, doors.size() > size_t(kMaxVezDoors), [&] { return allReadBack(doors, kVezDoorFileOrder); },
        [&](vb::OutputFile& out) { writeBlock(out, doors, kVezDoorFileOrder); });
}

VezWriteStatus JnVuvKsansyoFile_WritePath(const QString& winPath, const VezSheetRec& sheet, MayRewrite rewrite)
{
    // One list over its limit refuses the whole sheet: 64 types pass, 65 do not, however few the
    // rows.
    const bool tooMany =
        sheet.types.size() > size_t(kMaxVezSheetTypes) || sheet.rows.size() > size_t(kMaxVezSheetRows);
    auto readable = [&] {
        return allReadBack(sheet.types, kVezSheetTypeFileOrder) && allReadBack(sheet.rows, kVezSheetRowFileOrder);
    };
    return JobFile_GuardedRewrite(winPath, rewrite, tooMany, readable, [&](vb::OutputFile& out) {
        // Types go first because the reader looks for the row count right after the last type. Two
        // types and three rows make seven lines, with the counts on the first and the fourth.
        writeBlock(out, sheet.types, kVezSheetTypeFileOrder);
        writeBlock(out, sheet.rows, kVezSheetRowFileOrder);
    });
}

VezWriteStatus VezWallFile_Write(int floor, const std::vector<VezWallRec>& walls, MayRewrite rewrite)
{
    return VezWallFile_WritePath(JobFilePath(VezWallFileName(floor)), walls, rewrite);
}
VezWriteStatus VezDoorFile_Write(int floor, const std::vector<VezDoorRec>& doors, MayRewrite rewrite)
{
    return VezDoorFile_WritePath(JobFilePath(VezDoorFileName(floor)), doors, rewrite);
}
VezWriteStatus JnVuvKsansyoFile_Write(int floor, const VezSheetRec& sheet, MayRewrite rewrite)
{
    return JnVuvKsansyoFile_WritePath(JobFilePath(JnVuvKsansyoFileName(floor)), sheet, rewrite);
}

} // namespace qrt95
