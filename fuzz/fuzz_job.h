#pragma once
// What the job-file fuzz targets share: a job folder under a temporary drive root, made
// once per run, the input written into it as a job file, and the check that stops the run.
// A target reads the file, writes the records, reads that back and writes again: both
// writes must give the same bytes (nothing read is lost or changed by writing it). readBack
// compares records instead: what reads back after writing must be what was first read, so
// that a loss on the first write is seen too.
#include "fuzz_reread.h"
#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/job_context.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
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

// Puts the bytes into the job folder as `name`; its Windows path.
inline QString putJobFile(const QString& name, const uint8_t* data, size_t size)
{
    QFile f(jobDir() + name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    f.write(reinterpret_cast<const char*>(data), qint64(size));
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

template <class Read, class Write>
int readBack(const char* fileName, const uint8_t* data, size_t size, Read read, Write write)
{
    return readBack(fileName, data, size, read, write, [](const auto& recs) { return recs; });
}

} // namespace fuzzjob
