#pragma once
// Common pieces of the job-file readers: file names in the job folder, the floor
// suffix, and a field reader with the two failure rules the readers use.
#include "platform/core/currency.h"
#include "platform/core/seqfile.h"
#include "platform/core/vb_error.h"
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/plan_fields_unread.h"
#include "shared/model/jobfiles/read_report.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace qrt95 {

// Two-digit suffix of a floor (or floor index): 3 -> "03", 12 -> "12".
QString FloorSuffix(double floor);

// DriveInUse & KojiFolder & fileName.
QString JobFilePath(const QString& fileName);

// File names: stem & ".d8e", and stem & two-digit floor & ".d8e" for a file of a floor. Each
// file's name is made once, by a function beside its record or by one below.
QString JobFileName(const QString& stem);
QString FloorFileName(const QString& stem, double floor);
// The job's title file and resume marker; the bar-ratio file of the conditions.
QString TytleFileName();
QString StrStopFileName();
QString TknRituFileName();
// Places of the column calculation's sheet rows on the floor's plan.
QString ClmZuNbFileName(int floor);
// Copies in the program's work folder: stem & letter & ".d8e" ("WallA.d8e", "PartCLMB.d8e").
QString WallWorkFileName(QChar letter);
QString PartClmWorkFileName(QChar letter);
QString TogoClmWorkFileName(QChar letter);

// True when the job folder holds a plain file of exactly this name.
bool JobFileExists(const QString& fileName);
// Deletes the job file of this name; a missing file or one that cannot be deleted is passed over.
void JobFile_KillQuietly(const QString& fileName);

// Reads Input # fields from one job file.
//  SkipFailures: a field that cannot be read is skipped (its target keeps its value)
//                and reading goes on; the end of the file ends reading.
//  StopAtFailure: the first failure ends reading.
// With whole numbers required, a number field whose text is not a number as a whole ("abc",
// "12x") is a failure too; otherwise such a field reads as its leading number, 0 for none.
// Opening a missing or unreadable file gives a reader that has already ended.
class JobFileReader {
public:
    enum Mode { SkipFailures, StopAtFailure };

    JobFileReader(const QString& winPath, Mode mode);
    ~JobFileReader();
    JobFileReader(const JobFileReader&) = delete;
    JobFileReader& operator=(const JobFileReader&) = delete;

    bool opened() const { return opened_; }
    Mode mode() const { return mode_; }
    void requireWholeNumbers() { wholeNumbers_ = true; }
    // A text that no writer could write back as it was read (a line break inside, which a
    // quote left open takes in, or a byte that is no Windows-31J character) is a failure: get()
    // passes the field, leaves the target as it was and gives false with refusedText() true.
    void refuseUnwritableTexts() { writableTexts_ = true; }
    bool refusedText() const { return refusedText_; }
    // The text refused last as the file holds it, its quotes included (Windows-31J).
    const QByteArray& refusedBytes() const { return refusedBytes_; }
    // Reading has ended (end of file, or a failure in StopAtFailure mode).
    bool ended() const { return ended_; }
    // The last get() failed (in either mode).
    bool lastFailed() const { return lastFailed_; }
    // The gets that failed so far (in either mode).
    long failures() const { return failures_; }
    // The text of the field the last failed get() could not read, as the file holds it ("1E+308"
    // for a 16-bit field); "" where no field was there to read.
    const QString& failedText() const { return failedText_; }
    // After a failed get() of a number too large for its field (its text taken whole, so what
    // follows stays in step), a reading that ended only for that failure (StopAtFailure) goes on
    // from the next field; the failure still counts. Nothing at the end of the file or after any
    // other failure.
    void goOnAfterOverflow()
    {
        if (overflowed_ && lastFailed_ && file_ && !atEof())
            ended_ = false;
    }
    // The file held no field when it was opened (no bytes, or blank lines only).
    bool empty() const { return empty_; }
    // No more fields in the file.
    bool atEof() const;
    // InputFile::linesAhead of the file; 0 when it is not open.
    qsizetype linesAhead() const { return file_ ? file_->linesAhead() : 0; }
    // Fields read so far; a loop that reads to the end of the file stops when an
    // element adds none.
    long fieldsRead() const { return fieldsRead_; }
    // A record or sub-record read whole but dropped because it is past the caller's limit (an
    // edge past an outline's limit): the file then was not read whole (JobFileReader_Report).
    void droppedPastLimit() { ++droppedPastLimit_; }
    long dropsPastLimit() const { return droppedPastLimit_; }

    // One field into target; false when it could not be read. The target is only
    // written on success.
    bool get(QString& target);
    bool get(int16_t& target)
    {
        uint32_t digits = 0;
        bool negative = false;
        if (!getShortWhole(digits, negative))
            return getOther(target);
        if (digits > 32767)
            return wholeInto(target, digits, negative);
        target = int16_t(negative ? -int32_t(digits) : int32_t(digits));   // as CInt takes it
        return true;
    }
    bool get(int32_t& target)
    {
        uint32_t digits = 0;
        bool negative = false;
        if (!getShortWhole(digits, negative))
            return getOther(target);
        target = negative ? -int32_t(digits) : int32_t(digits);   // seven digits: always in range
        return true;
    }
    // A single is held in the form its Write # text reads back as (a double-form value of an
    // older file included), so that what was read is what the file holds once written.
    bool get(float& target)
    {
        uint32_t digits = 0;
        bool negative = false;
        if (!getShortWhole(digits, negative))
            return getOther(target);
        // its own Single, "0" and "-0" alike +0, as SingleOfPlainText takes it
        target = digits == 0 ? 0.0f : negative ? -float(digits) : float(digits);
        return true;
    }
    bool get(double& target)
    {
        uint32_t digits = 0;
        bool negative = false;
        if (!getShortWhole(digits, negative))
            return getOther(target);
        target = negative ? -double(digits) : double(digits);   // as ValOfPlainInteger reads it
        return true;
    }
    bool get(vb::Currency& target);

    // The fields ahead of where reading stands, read in place (vb::InputFile::Ahead): none
    // once reading has ended; a text that would be refused is not read there. took() goes on
    // past those read, as `fields` fields read.
    vb::InputFile::Ahead ahead()
    {
        if (ended_ || !file_)
            return vb::InputFile::Ahead();
        vb::InputFile::Ahead a = file_->ahead();
        if (writableTexts_)
            a.refuseUnwritableTexts();
        return a;
    }
    void took(const vb::InputFile::Ahead& a, int fields)
    {
        file_->take(a);
        lastFailed_ = false;
        fieldsRead_ += fields;
    }

    void close();

private:
    template <class Read> bool getField(Read read);
    template <class Take> bool getPlain(Take take);
    // A whole number of up to seven digits (most number fields), taken at once.
    bool getShortWhole(uint32_t& digits, bool& negative)
    {
        if (ended_ || !file_ || !file_->inputShortWhole(digits, negative))
            return false;
        lastFailed_ = false;
        ++fieldsRead_;
        return true;
    }
    // Any other field of the type.
    bool getOther(int16_t& target);
    bool getOther(int32_t& target);
    bool getOther(float& target);
    bool getOther(double& target);
    bool wholeInto(int16_t& target, uint32_t digits, bool negative);
    template <class T> T numberFrom(const vb::InputFile::RawField& raw) const;
    template <class T, class Convert> bool convertInto(T& target, double v, Convert convert);
    template <class T, class Convert> bool getConverted(T& target, Convert convert);

    std::unique_ptr<vb::InputFile> file_;
    Mode mode_;
    bool opened_ = false;
    bool ended_ = true;
    bool lastFailed_ = false;
    bool wholeNumbers_ = false;
    bool writableTexts_ = false;
    bool refusedText_ = false;
    QByteArray refusedBytes_;
    QString failedText_;
    bool overflowed_ = false;   // the last failure was a number too large for its field
    // the bytes of the number field read last, kept for failedText() where its value does not fit
    std::string_view numberBytes_;
    QByteArray numberText_;
    long fieldsRead_ = 0;
    long failures_ = 0;
    long droppedPastLimit_ = 0;
    bool empty_ = false;
};

// The report of a reading of a plan file, made from its reader once the records were read: the
// file's name and whether it was found, and where it was not read whole (a field that could not
// be read or was missing, or fields left after the records read: a count too small, records past
// the limit) a problem saying so, so that its answer (mayRewrite()) is No; sub-records read and
// dropped past their limit (JobFileReader::droppedPastLimit) count in leftOut. A file that held
// no field at all (JobFileReader::empty) was read whole.
void JobFileReader_Report(const JobFileReader& in, const QString& winPath, ReadReport& report);

// The fields of one line read at once where every one is a whole number of up to seven digits
// (nearly every line of a plan file), as get() takes each: `kind` first where given, then the
// five of e. False, nothing read and e and kind as they were, for any other line.
bool LineArc_ReadAhead(JobFileReader& in, LineArc& e, int16_t* kind = nullptr);
// Reads the five fields of one LineArc (x1, y1, R, x2, y2); a field that cannot
// be read keeps the value e held.
void readLineArc(JobFileReader& in, LineArc& e);
// The same for a line of plan element number `number` (from 1, in its file): a field in the file
// that could not be read is added to `unread` under `caption` (a literal), as PlanField_Get does.
void readLineArc(JobFileReader& in, LineArc& e, int number, PlanFieldsUnread& unread, const char* caption);
// One field of plan element number `number` into target (JobFileReader::get); where the file
// holds a text there that could not be read, it is added to `unread` under `caption` (a
// literal). Whether it was read. A value too large for its field is kept as 0 also by a reader
// that stops at a failure: it reads on (JobFileReader::goOnAfterOverflow).
template <class T>
bool PlanField_Get(JobFileReader& in, T& target, int number, PlanFieldsUnread& unread, const char* caption)
{
    if (in.get(target))
        return true;
    if (!in.failedText().isEmpty())
        unread.add(number, caption, in.failedText());
    in.goOnAfterOverflow();
    return false;
}
// A block of n lines of one LineArc each, at most `limit` kept; a line of which no field could be
// read is dropped, and the end of the file ends the block. Lines past the limit are read and
// dropped, so what follows the block stays in step; pastLimit, when given, tells whether any were.
std::vector<LineArc> readLineArcBlock(JobFileReader& in, int n, int limit, bool* pastLimit = nullptr);
// The five values of one LineArc as one line, each single written so that it reads back the same.
void writeLineArc(vb::OutputFile& out, const LineArc& e);

// When the atomic rewrite's flush to the disk is waited for: at once, or left for later
// (vb::WaitForLaterFlushes), for a file written after every command.
enum class JobFileFlush { Now, Later };
// Writes a whole file through the atomic rewrite; false, leaving the file as it was, on an error
// (its number in `error` when given).
bool JobFile_Rewrite(const QString& winPath, const std::function<void(vb::OutputFile&)>& body, int* error = nullptr,
                     JobFileFlush flush = JobFileFlush::Now);

// What a write over a list or plan file did.
enum class JobFileWriteStatus {
    Written,
    TooMany,      // more records than the file holds; nothing written
    Unreadable,   // a text would not read back as it is; nothing written
    NotReadWhole, // the reading may not write the file over; nothing written
    Failed,       // the file could not be written; the previous file stays
};
// The one guard of every write over a list or plan file, in one order: the reading's answer
// (anything but Yes, AskFirst before the user agreed included: NotReadWhole), more records than
// the file holds (TooMany), a record that would not read back (`readsBack`, where given, false:
// Unreadable); then the whole file through JobFile_Rewrite (Failed, its error number in `error`
// when given, its flush as `flush` says). The file is left as it was unless Written.
JobFileWriteStatus JobFile_GuardedRewrite(const QString& winPath, MayRewrite rewrite, bool tooMany,
                                          const std::function<bool()>& readsBack,
                                          const std::function<void(vb::OutputFile&)>& body, int* error = nullptr,
                                          JobFileFlush flush = JobFileFlush::Now);
// The same for a plan file's writer, which tells only whether the file was written.
inline bool PlanFile_Rewrite(const QString& winPath, MayRewrite rewrite, bool tooMany,
                             const std::function<bool()>& readsBack, const std::function<void(vb::OutputFile&)>& body,
                             JobFileFlush flush = JobFileFlush::Now)
{
    return JobFile_GuardedRewrite(winPath, rewrite, tooMany, readsBack, body, nullptr, flush) ==
           JobFileWriteStatus::Written;
}

// A 16-bit whole number of a field given as its text (a line's value), as a JobFileReader that
// requires whole numbers takes it into a 16-bit target; false where it would refuse it.
bool JobField_Short(const QString& field, int16_t& target);
// A number field given as its text, as a JobFileReader that does not require whole numbers takes
// it (its leading number, 0 for none); false where the target cannot hold it, or where the text
// holds a comma or a quote, which no number field of a file holds.
bool JobField_Number(const QString& field, int16_t& target);
bool JobField_Number(const QString& field, float& target);
// One file of a set written together: its Windows path and what goes into it.
struct JobFileWrite {
    QString winPath;
    std::function<void(vb::OutputFile&)> body;
};
// Writes a set of files all or none: every file is opened and filled before the first one is
// replaced. False when a file cannot be opened or filled (or its body closes it), every file
// then as it was; `failed`
// receives the name of that file (without its folder). A file that fails while the set is
// being replaced (a full disk) leaves the files before it written and is named the same way.
bool JobFiles_RewriteAll(const std::vector<JobFileWrite>& files, QString* failed = nullptr);
// The bytes of a set of files, each opened and filled as JobFiles_RewriteAll does, nothing
// written: `out` gets their paths on this machine and bytes, in order. False when a file cannot
// be opened or filled, `failed` then naming it as JobFiles_RewriteAll does.
bool JobFiles_Bytes(const std::vector<JobFileWrite>& files, std::vector<vb::FileBytes>& out, QString* failed = nullptr);
// A whole file of a count line and one LineArc a line, through the one guard.
bool JobFile_WriteLineArcs(const QString& winPath, const std::vector<LineArc>& lines, MayRewrite rewrite);

// The common walk of a file with a count line: reads the count, then element
// i = 1 .. count through readOne(i). Returns the number of elements stored: whole
// elements, and in SkipFailures mode also an element cut short by the end of the
// file. An element the caller's arrays cannot hold (vb::Error 9) ends the walk.
// complete, when given, tells whether every element of the count was read.
template <class ReadOne> int16_t ReadCounted(JobFileReader& in, ReadOne readOne, bool* complete = nullptr)
{
    if (complete)
        *complete = false;
    int16_t n = 0;
    if (!in.get(n))
        return 0;
    int16_t count = 0;
    try {
        for (int i = 1; i <= n; ++i) {
            const long before = in.fieldsRead();
            readOne(i);
            if (in.ended()) {
                if (in.mode() == JobFileReader::SkipFailures && in.fieldsRead() > before)
                    count = int16_t(i);
                break;
            }
            count = int16_t(i);
        }
        if (complete)
            *complete = !in.ended();
    } catch (const vb::Error&) {
    }
    return count;
}

// The walk of the sub-records of one element (edges of an outline, lines of a list
// mark) after its count n: reads k = 1 .. n through readOne(k, fits), where fits
// tells whether the caller's arrays hold index k; a sub-record beyond them is read
// and dropped (told to the reader: droppedPastLimit), so the fields after it stay in step.
// Returns the count to store:
// the whole sub-records read that the arrays hold (0 for a negative n), never the
// count a damaged file claims.
template <class ReadOne> int16_t ReadSubRecords(JobFileReader& in, int n, int capacity, ReadOne readOne)
{
    int16_t stored = 0;
    for (int k = 1; k <= n && !in.ended(); ++k) {
        const bool fits = k <= capacity;
        readOne(k, fits);
        if (in.ended())
            break;   // cut short by the end of the file
        if (fits)
            stored = int16_t(k);
        else
            in.droppedPastLimit();
    }
    return stored;
}

// Sets every element of an array to its empty value.
template <class T> void ClearArray(vb::Array1<T>& a) { a.fill(T{}); }
template <class T> void ClearArray(vb::Array2<T>& a) { a.fill(T{}); }

} // namespace qrt95
