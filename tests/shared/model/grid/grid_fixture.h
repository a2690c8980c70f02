/*
 * Gives the grid file tests a folder tree inside a temporary folder and lets them write and read
 * the working files as raw bytes. SetUp runs the base fixture first, because the program folder is
 * made under its temporary path, and then points the shared run state there. TearDown resets that
 * state before the base cleans up, so no later test sees the folder. Bytes built by crlf can be
 * compared directly with what work returns.
 */
#pragma once
// A job folder on drive D: and the program folder on drive C: for the grid working files.
#include "shared/model/grid/grid_files.h"
#include "shared/model/state/run_state.h"

#include "../test_job_fixture.h"

namespace qrt95::testing {

class GridFolderTest : public JobFolderTest {
protected:
    void SetUp() override
    {
        JobFolderTest::SetUp();
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("C/ZURodiDoderuz")));
        runState().PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
    }
    void TearDown() override
    {
        resetRunState();
        JobFolderTest::TearDown();
    }

    QString workDir() const { return tmp.path() + QStringLiteral("/C/ZURodiDoderuz"); }
    QByteArray work(GridFileKind kind, char copy = 'A') const
    {
        return readAll(workDir() + QLatin1Char('/') + GridFile_Name(kind, copy));
    }
    bool workExists(GridFileKind kind, char copy = 'A') const
    {
        return QFile::exists(workDir() + QLatin1Char('/') + GridFile_Name(kind, copy));
    }
    // Replaces the whole file, one CP932 line with CR LF per entry. It returns void because
    // ASSERT_TRUE leaves the function with a bare return.
    void writeWork(GridFileKind kind, char copy, const QStringList& lines) const
    {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += vb::toCp932(l) + "\r\n";
        QFile f(workDir() + QLatin1Char('/') + GridFile_Name(kind, copy));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray crlf(const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += vb::toCp932(l) + "\r\n";
        return bytes;
    }
};

} // namespace qrt95::testing
