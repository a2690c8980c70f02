/*
 * Reads and writes the two counted files of a floor, its slits and the kinds of its slit sheet.
 * Both readers go through readCounted, which differs between them only in the record type, the
 * limit and the function that takes one record's fields. Fields have no labels in the file, so a
 * reader must take them in exactly the order its writer puts them down. Slit_Write then writes the
 * pair, each file under its own permission to be rewritten.
 */
#include "shared/model/jobfiles/slit_file.h"

#include "platform/core/vb_error.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

#include <algorithm>

namespace qrt95 {

QString SlitFileName(int floor) { return FloorFileName(QStringLiteral("Slit"), floor); }

QString SlitKakuKaiFileName(int floor)
{
    return FloorFileName(QStringLiteral("SlitKakuKai"), floor);
}

namespace {

// Reads the count line, then up to `limit` records through readOne (the reader, the record and
// its number in the file, from 1).
template <class T, class ReadOne>
std::vector<T> readCounted(const QString& winPath, int limit, ReadOne readOne, ReadReport* report)
{
    JobFileReader in(winPath, JobFileReader::SkipFailures);
    // All limit records exist before reading starts, so readOne fills them in place and a field
    // passed over keeps its default.
    std::vector<T> read(static_cast<size_t>(limit));
    const int16_t n = ReadCounted(in, [&](int i) {
        // Must come before the indexing below: record 257 of a slit file would otherwise be stored
        // past the 256 allocated.
        if (i > limit)
            throw vb::Error(vb::ErrSubscript);
        readOne(in, read[size_t(i - 1)], i);
    });
    // Cuts the unused records off: a count of 3 leaves 3 of the 256 slits. A negative count gives
    // an empty list instead of a huge size_t.
    read.resize(size_t(std::max<int16_t>(n, 0)));
    if (report)
        JobFileReader_Report(in, winPath, *report);
    return read;
}

} // namespace

std::vector<SlitRec> SlitFile_ReadPath(const QString& winPath, ReadReport* report)
{
    return readCounted<SlitRec>(winPath, kMaxSlits, [](JobFileReader& in, SlitRec& s, int number) {
        // Numbers go through PlanField_Get, which gets the record's number and a caption so that a
        // bad value can be named in unread; the texts use plain get.
        PlanField_Get(in, s.SlitX, number, s.unread, "位置");
        PlanField_Get(in, s.SlitY, number, s.unread, "位置");
        PlanField_Get(in, s.SlitThick, number, s.unread, "壁厚");
        PlanField_Get(in, s.SlitKind, number, s.unread, "種類");
        // The writer stores each side line as x1, y1, R, x2, y2, so these two calls stand for ten
        // fields.
        readLineArc(in, s.SlitFace1, number, s.unread, "側線1");
        readLineArc(in, s.SlitFace2, number, s.unread, "側線2");
        PlanField_Get(in, s.SlitDoorNo, number, s.unread, "開口番号");
        in.get(s.SlitName);
        in.get(s.SlitSki);
        in.get(s.SlitDoorText);
    }, report);
}

std::vector<SlitSheetRow> SlitKakuKaiFile_ReadPath(const QString& winPath, ReadReport* report)
{
    return readCounted<SlitSheetRow>(winPath, kMaxSlitKinds, [](JobFileReader& in, SlitSheetRow& k, int number) {
        in.get(k.SlitKindName);
        PlanField_Get(in, k.SlitKindTotal, number, k.unread, "合計");
    }, report);
}

std::vector<SlitRec> Slit_Read(int floor, ReadReport* report)
{
    return SlitFile_ReadPath(JobFilePath(SlitFileName(floor)), report);
}

std::vector<SlitSheetRow> SlitKakuKai_Read(int floor, ReadReport* report)
{
    return SlitKakuKaiFile_ReadPath(JobFilePath(SlitKakuKaiFileName(floor)), report);
}

bool SlitFile_WritePath(const QString& winPath, const std::vector<SlitRec>& slits, MayRewrite rewrite)
{
    return PlanFile_Rewrite(winPath, rewrite, false, {}, [&](vb::OutputFile& out) {
        out.write({int16_t(slits.size())});
        for (const SlitRec& s : slits) {
            const LineArc& a = s.SlitFace1;
            const LineArc& b = s.SlitFace2;
            // 18 fields a slit: 4 numbers, 5 for each side line, the opening number and 3 texts.
            // SlitDoorV, SlitDoorH and unread are not stored.
            out.write({SingleField(s.SlitX), SingleField(s.SlitY), s.SlitThick, s.SlitKind, SingleField(a.x1),
                       SingleField(a.y1), SingleField(a.R), SingleField(a.x2), SingleField(a.y2), SingleField(b.x1),
                       SingleField(b.y1), SingleField(b.R), SingleField(b.x2), SingleField(b.y2), s.SlitDoorNo,
                       s.SlitName, s.SlitSki, s.SlitDoorText});
        }
    });
}

bool SlitKakuKaiFile_WritePath(const QString& winPath, const std::vector<SlitSheetRow>& kinds, MayRewrite rewrite)
{
    return PlanFile_Rewrite(winPath, rewrite, false, {}, [&](vb::OutputFile& out) {
        out.write({int16_t(kinds.size())});
        for (const SlitSheetRow& k : kinds)
            out.write({k.SlitKindName, SingleField(k.SlitKindTotal)});
    });
}

bool Slit_Write(int floor, const std::vector<SlitRec>& slits, MayRewrite slitsRewrite,
                const std::vector<SlitSheetRow>& kinds, MayRewrite kindsRewrite, bool* failed)
{
    // Both writes are tried whatever the first returns, so one file can be new while the other
    // keeps its old contents.
    const bool slitsWritten = SlitFile_WritePath(JobFilePath(SlitFileName(floor)), slits, slitsRewrite);
    const bool kindsWritten =
        SlitKakuKaiFile_WritePath(JobFilePath(SlitKakuKaiFileName(floor)), kinds, kindsRewrite);
    // With the slits written and the kinds at a rewrite answer other than Yes, the function
    // returns false but failed becomes false: nothing went wrong, a file was just left alone.
    if (failed)
        *failed = (!slitsWritten && slitsRewrite == MayRewrite::Yes) || (!kindsWritten && kindsRewrite == MayRewrite::Yes);
    return slitsWritten && kindsWritten;
}

} // namespace qrt95
