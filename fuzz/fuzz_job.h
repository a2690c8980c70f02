#pragma once
// What the job-file fuzz targets share: a job folder under a temporary drive root, made
// once per run, the input written into it as a job file, and the check that stops the run.
// A target reads the file, writes the records, reads that back and writes again: both
// writes must give the same bytes (nothing read is lost or changed by writing it). readBack
// compares records instead: what reads back after writing must be what was first read, so
// that a loss on the first write is seen too.
#include "fuzz_reread.h"
#include "support/list_harm.h"
#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <iterator>
#include <cstdio>
#include <cstdlib>

namespace fuzzjob {

inline QString jobDir()
{
    static QTemporaryDir* root = [] {
        auto* d = new QTemporaryDir;
        vb::setDriveRoot(d->path());
        QDir(d->path()).mkpath(QStringLiteral("D/data/job"));
        return d;
    }();
    qrt95::JobContext& j = qrt95::jobContext();
    j.DriveInUse = QStringLiteral("D:");
    j.DataFolder = QStringLiteral("\\data");
    j.KojiFolder = QStringLiteral("\\data\\job\\");
    return root->path() + QStringLiteral("/D/data/job/");
}

// The bytes as the file at a local path, or the run stopped: a full disk fails a write only when
// its buffer goes out, so it is flushed here (else an empty file would be read as the input).
inline void writeWhole(const QString& localPath, const char* data, qint64 size)
{
    QFile f(localPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data, size) != size || !f.flush()) {
        std::fprintf(stderr, "the input could not be written to %s\n", qPrintable(localPath));
        std::abort();
    }
}

// Puts the bytes into the job folder as `name`; its Windows path.
inline QString putJobFile(const QString& name, const uint8_t* data, size_t size)
{
    writeWhole(jobDir() + name, reinterpret_cast<const char*>(data), qint64(size));
    return qrt95::JobFilePath(name);
}

inline QByteArray jobFileBytes(const QString& name)
{
    QFile f(jobDir() + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stops the run with both texts when the second write differs from the first.
inline void checkSameWrite(const QByteArray& first, const QByteArray& second, const char* file)
{
    if (first == second)
        return;
    std::fprintf(stderr, "%s: written again differs\n--- first\n%s\n--- second\n%s\n", file, first.constData(),
                 second.constData());
    std::abort();
}

// The round trip of one file: the input as `fileName`, read and written, read and written again.
template <class Read, class Write>
int roundTrip(const char* fileName, const uint8_t* data, size_t size, Read read, Write write)
{
    const QString in = putJobFile(QString::fromLatin1(fileName), data, size);
    const QString first = QStringLiteral("first.d8e"), second = QStringLiteral("second.d8e");
    write(qrt95::JobFilePath(first), read(in));
    write(qrt95::JobFilePath(second), read(qrt95::JobFilePath(first)));
    checkSameWrite(jobFileBytes(first), jobFileBytes(second), fileName);
    return 0;
}

// Stops the run with the input and the written file when what reads back differs.
inline void failReadBack(const char* file, const uint8_t* data, size_t size, const QString& written)
{
    std::fprintf(stderr, "%s: read back after writing differs from the first read\n--- input\n%s\n--- written\n%s\n",
                 file, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).constData(),
                 jobFileBytes(written).constData());
    std::abort();
}

// The input as `fileName` is read, the records written, and the file written read back: the
// records must be those first read, as far as the file takes them (kept: the records of a
// first read that the writer writes; by default all).
template <class Read, class Write, class Kept>
int readBack(const char* fileName, const uint8_t* data, size_t size, Read read, Write write, Kept kept)
{
    if (!decodable(data, size))
        return 0;
    const QString in = putJobFile(QString::fromLatin1(fileName), data, size);
    const QString written = QStringLiteral("written.d8e");
    const auto first = read(in);
    QFile::remove(jobDir() + written);   // a write that fails leaves no earlier file to read
    write(qrt95::JobFilePath(written), first);
    const auto back = read(qrt95::JobFilePath(written));
    if (back != kept(first)) {
        write(qrt95::JobFilePath(QStringLiteral("again.d8e")), back);
        std::fprintf(stderr, "--- written again\n%s\n", jobFileBytes(QStringLiteral("again.d8e")).constData());
        failReadBack(fileName, data, size, written);
    }
    return 0;
}

// A writer of records at a path given the answer Yes: the files the round trips write are made
// afresh, no reading of theirs to answer.
template <class Write> auto afresh(Write write)
{
    return [write](const QString& path, const auto& recs) { return write(path, recs, qrt95::MayRewrite::Yes); };
}

// A plan reading that kept a value it could not read as 0 (an element's `unread`) says the file
// was not read whole, so that no window writes it over unasked, and names the element by its
// place in the file; the run stops otherwise.
template <class Rec> void unreadTold(const char* fileName, const std::vector<Rec>& recs, const qrt95::ReadReport& report)
{
    for (size_t i = 0; i < recs.size(); ++i) {
        const auto& unread = recs[i].unread;
        if (unread.empty())
            continue;
        if (report.mayRewrite() == qrt95::MayRewrite::Yes || unread.number() != int(i) + 1) {
            std::fprintf(stderr, "%s: element %zu kept a value as 0 (number %d), the file %s\n", fileName, i + 1,
                         unread.number(), report.mayRewrite() == qrt95::MayRewrite::Yes ? "read whole" : "not read whole");
            std::abort();
        }
    }
}

template <class Read, class Write>
int readBack(const char* fileName, const uint8_t* data, size_t size, Read read, Write write)
{
    return readBack(fileName, data, size, read, write, [](const auto& recs) { return recs; });
}

// The program folder under the same drive root (program drive D:); its local path.
inline QString programDir()
{
    jobDir();
    static const bool made = [] {
        qrt95::RunState& s = qrt95::runState();
        s.PrgDrive = QStringLiteral("D:");
        s.PrgWorkFolder = s.PrgDrive + qrt95::kProgramFolder;
        return QDir().mkpath(vb::localPath(s.PrgWorkFolder));
    }();
    if (!made)
        std::abort();
    return QDir(vb::localPath(qrt95::runState().PrgWorkFolder)).absolutePath() + QLatin1Char('/');
}

inline void putFile(const QString& localPath, const QByteArray& bytes)
{
    writeWhole(localPath, bytes.constData(), bytes.size());
}

inline QByteArray fileBytes(const QString& localPath)
{
    QFile f(localPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A writer that reports failure by vb::Error, as one that returns false.
template <class Write> auto falseOnError(Write write)
{
    return [write](const auto&... args) {
        try {
            write(args...);
            return true;
        } catch (const vb::Error&) {
            return false;
        }
    };
}

struct AsRead {
    template <class T> const T& operator()(const T& recs) const { return recs; }
};

// The round trip of a file through its record, in place: the input is put at the file's local
// path and read (read() takes no argument), the records are written back over it (write(recs)
// gives false when it refuses) and the file is read again. A refused write must leave the input's
// bytes; an accepted one must read back what was first read, as far as the writer keeps it
// (kept(first)). An input that is no Windows-31J text is only read.
template <class Read, class Write, class Kept = AsRead>
int inPlace(const QString& localPath, const uint8_t* data, size_t size, Read read, Write write, Kept kept = {})
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    putFile(localPath, input);
    const auto first = read();
    if (!decodable(data, size))
        return 0;
    auto stop = [&](const char* why) {
        std::fprintf(stderr, "%s: %s\n--- input\n%s\n--- file\n%s\n", qPrintable(QFileInfo(localPath).fileName()), why,
                     input.constData(), fileBytes(localPath).constData());
        std::abort();
    };
    if (!write(first)) {
        if (fileBytes(localPath) != input)
            stop("a refused write changed the file");
        return 0;
    }
    if (!(read() == kept(first)))
        stop("read back after writing differs from the first read");
    return 0;
}

// A list writer's result as a bool for inPlace: a text refused as one that would not read back
// came from the reader, which gives none such, so the run stops then.
template <class Result> bool listWritten(const Result& r)
{
    using Status = decltype(r.status);
    if (r.status == Status::Unreadable) {
        std::fprintf(stderr, "the writer refused a text the reader gave\n");
        std::abort();
    }
    return r.ok();
}

// The values of a line its writer wrote, as the file holds them: a quoted text runs to the quote
// its reader takes for the closing one (a quote that a comma or the line's end follows), so a
// text holding quotes or commas of its own is one value.
inline QList<QByteArray> writtenValues(const QByteArray& line)
{
    QList<QByteArray> values;
    for (qsizetype p = 0; p <= line.size();) {
        qsizetype end = line.indexOf(',', p);
        if (p < line.size() && line[p] == '"') {
            qsizetype q = p + 1;
            while (q < line.size() && !(line[q] == '"' && (q + 1 == line.size() || line[q + 1] == ',')))
                ++q;
            end = q + 1 < line.size() ? q + 1 : -1;
        }
        values << line.mid(p, end < 0 ? -1 : end - p);
        if (end < 0)
            break;
        p = end + 1;
    }
    return values;
}

// A list file its writer wrote with one damage as a hand edit, another program or a full disk
// leaves it (testsupport::Harm in any value of any line of any mark, or the count line no
// number, empty, too small or too large). The marks are the input's first reading, written by
// write(marks, nullptr) into the job file `name`; read() reads that file (a list reading with its
// marks and kept lines); linesOf(mark) gives the lines its writer writes for a mark. Every mark
// but the damaged one must read as in the undamaged file, at its place, the file never called
// cut and its step never lost; and a save of what was read (write(marks, &reading), false:
// refused) must leave the file as it was or write every line back as the file holds it (the
// count line mended). Or the file cut at a byte of its last mark: the marks before it must read
// as they stand, and a save must leave the file as it was unless every value was read. The
// damage is taken from the input's first bytes. Besides, unless joinedLines is false, a value
// moved from one of a mark's lines to the next must damage that mark alone.
template <class Read, class Write, class LinesOf>
void otherMarksStand(const QString& name, const uint8_t* data, size_t size, LinesOf linesOf, Read read, Write write,
                     bool joinedLines = true)
{
    if (size < 5 || !decodable(data, size))
        return;
    putJobFile(name, data, size);
    const auto marks = read().marks;
    if (marks.empty() || !write(marks, nullptr))
        return;
    const auto undamaged = read();
    const QByteArray valid = jobFileBytes(name);
    QList<QByteArray> lines = valid.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(l.endsWith('\r') ? 1 : 0);
    qsizetype written = 1;
    for (const auto& m : marks)
        written += linesOf(m);
    if (!(undamaged.marks == marks) || lines.size() != written)
        return;
    const size_t m = data[0] % marks.size();
    qsizetype first = 1;
    for (size_t k = 0; k < m; ++k)
        first += linesOf(marks[k]);
    const int kind = data[3] % (std::size(testsupport::kHarms) + 6);
    if (kind == int(std::size(testsupport::kHarms)) + 4) {
        // the file's bytes end within its last mark: the marks before it read as they stand; the
        // file is left as it was by a save, unless every value was read (its last line end cut)
        qsizetype lastStart = 0;
        for (qsizetype k = 0; k < lines.size() - linesOf(marks.back()); ++k)
            lastStart += lines[k].size() + 2;
        const qsizetype end = lastStart + qsizetype(data[1] | (data[2] << 8)) % (valid.size() - lastStart);
        const QByteArray cut = valid.left(end);
        putJobFile(name, reinterpret_cast<const uint8_t*>(cut.constData()), size_t(cut.size()));
        const auto r = read();
        auto stop = [&](const char* why) {
            std::fprintf(stderr, "%s: %s (cut after byte %d)\n--- valid\n%s\n", qPrintable(name), why, int(end),
                         valid.constData());
            std::abort();
        };
        if (r.marks.size() + 1 < marks.size() || r.ranOnAt > 0)
            stop("a file cut within its last mark lost a mark before it");
        for (size_t k = 0; k + 1 < marks.size(); ++k)
            if (!(r.marks[k] == undamaged.marks[k]))
                stop("a mark before the cut reads otherwise");
        const bool saved = write(r.marks, &r);
        if (r.mayRewrite() != decltype(r.mayRewrite())::Yes) {
            if (saved || jobFileBytes(name) != cut)
                stop("a cut file was written over");
            return;
        }
        if (r.cut || !saved)
            stop("a file read whole is called cut or refused");
        if (!(read().marks == r.marks))
            stop("a save of a file read whole reads back otherwise");
        return;
    }
    bool countOnly = false;
    bool countMended = false;   // the count line damaged besides: a save writes it anew
    if (kind == int(std::size(testsupport::kHarms)) + 5) {
        // a line of a mark (its last, or any that begins with a text) cut within its first text,
        // the rest of the line lost, the count one too small or no count: every whole line after
        // it stays its own mark's, never that text's rest (a next mark's line with no name may be
        // that rest: no entry writes a mark without one)
        const qsizetype markEnd = first + linesOf(marks[m]) - 1;
        const qsizetype cutLine = std::max(first, markEnd - qsizetype(data[2] % linesOf(marks[m])));
        QByteArray& line = lines[cutLine];
        if (!line.startsWith('"')
            || (cutLine == markEnd && markEnd + 1 < lines.size() && lines[markEnd + 1].startsWith("\"\"")))
            return;
        const qsizetype close = line.indexOf('"', 1);
        line = line.left(std::min<qsizetype>(2, close < 0 ? line.size() : close));
        lines[0] = data[1] % 2 ? QByteArray("x") : QByteArray::number(qsizetype(marks.size()) - 1);
        countMended = true;
    } else if (kind < int(std::size(testsupport::kHarms))) {
        QByteArray& line = lines[first + data[1] % linesOf(marks[m])];
        const QList<QByteArray> values = writtenValues(line);
        const QByteArray harmed = testsupport::harmed(values, testsupport::kHarms[kind], data[2] % values.size());
        if (harmed.isEmpty())
            return;
        line = harmed;
    } else {
        static const char* const counts[] = {"x", "", "0", "9999"};
        lines[0] = counts[kind - std::size(testsupport::kHarms)];
        countOnly = true;
    }
    const QByteArray damaged = lines.join("\r\n") + "\r\n";
    putJobFile(name, reinterpret_cast<const uint8_t*>(damaged.constData()), size_t(damaged.size()));
    const auto r = read();
    // the bytes whole (a NUL of a text included)
    auto stopOver = [&](const char* why, const char* how, const QByteArray& bytes) {
        std::fprintf(stderr, "%s: %s (mark %d%s)\n--- valid\n", qPrintable(name), why, int(m) + 1, how);
        std::fwrite(valid.constData(), 1, size_t(valid.size()), stderr);
        std::fprintf(stderr, "\n--- damaged\n");
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fprintf(stderr, "\n");
        std::abort();
    };
    auto stop = [&](const char* why) { stopOver(why, "", damaged); };
    if (r.marks.size() != marks.size())
        stop("the damage changed the number of marks");
    for (size_t k = 0; k < marks.size(); ++k)
        if ((countOnly || k != m) && !(r.marks[k] == undamaged.marks[k]))
            stop("a mark the damage does not touch reads otherwise");
    if (r.cut || r.ranOnAt > 0)
        stop("damage within a mark's lines read as a cut file or a lost step");
    if (!write(r.marks, &r)) {
        if (jobFileBytes(name) != damaged)
            stop("a refused save changed the file");
        return;
    }
    QByteArray expected = damaged;
    if (countMended)
        expected = valid.left(valid.indexOf('\n') + 1) + damaged.mid(damaged.indexOf('\n') + 1);
    if (jobFileBytes(name) != (countOnly ? valid : expected))
        stop("a save of what was read changed a line");

    // besides, of a mark of more lines than one: a value too many on one of its lines and one too
    // few on the next (or the other way), its values between the two moved to other items. That
    // mark is damaged (none of its moved values read as its own), every other mark reads as it
    // stood, and a save writes every line back as the file held it
    if (!joinedLines || linesOf(marks[m]) < 2)
        return;
    QList<QByteArray> moved = valid.split('\n');
    moved.removeLast();
    for (QByteArray& l : moved)
        l.chop(l.endsWith('\r') ? 1 : 0);
    const qsizetype upper = first + data[1] % (linesOf(marks[m]) - 1);
    const qsizetype more = upper + (data[2] % 2), fewer = upper + 1 - (data[2] % 2);
    const QList<QByteArray> moreValues = writtenValues(moved[more]), fewerValues = writtenValues(moved[fewer]);
    if (fewerValues.size() < 2)
        return;
    moved[more] = testsupport::harmed(moreValues, testsupport::Harm::ValueTooMany, data[3] % moreValues.size());
    moved[fewer] = testsupport::harmed(fewerValues, testsupport::Harm::ValueTooFew, fewerValues.size() - 1);
    const QByteArray movedBytes = moved.join("\r\n") + "\r\n";
    putJobFile(name, reinterpret_cast<const uint8_t*>(movedBytes.constData()), size_t(movedBytes.size()));
    const auto again = read();
    auto stopMoved = [&](const char* why) { stopOver(why, ", values moved", movedBytes); };
    if (again.marks.size() != marks.size())
        stopMoved("the damage changed the number of marks");
    for (size_t k = 0; k < marks.size(); ++k)
        if (k != m && !(again.marks[k] == undamaged.marks[k]))
            stopMoved("a mark the damage does not touch reads otherwise");
    if (!again.damaged.contains(int(m) + 1))
        stopMoved("a mark whose values moved between its lines reads as whole");
    if (!write(again.marks, &again)) {
        if (jobFileBytes(name) != movedBytes)
            stopMoved("a refused save changed the file");
        return;
    }
    if (jobFileBytes(name) != movedBytes)
        stopMoved("a save of what was read changed a line");
}

// The same for a file of the job folder.
template <class Read, class Write, class Kept = AsRead>
int jobFileInPlace(const QString& name, const uint8_t* data, size_t size, Read read, Write write, Kept kept = {})
{
    return inPlace(jobDir() + name, data, size, read, write, kept);
}

// A reader alone: the input as the file, read once (a crash or a sanitizer report ends the run).
template <class Read> int readOnly(const QString& localPath, const uint8_t* data, size_t size, Read read)
{
    putFile(localPath, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    read();
    return 0;
}

} // namespace fuzzjob
