#include "shared/model/grid/grid_files.h"

#include "platform/core/seqfile.h"
#include "shared/model/grid/grid_records.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/state/run_state.h"

#include <optional>

namespace qrt95 {

namespace {

template <class Rec>
void clearFlag(Rec& r);
template <> void clearFlag(GridLine& r) { r.flag = 0; }
template <> void clearFlag(GridDimension& r) { r.head.flag = 0; }
template <> void clearFlag(GridBall& r) { r.flag = 0; }

// Copies the whole records of one grid file into another, the target opened first (so a
// missing source leaves an empty target). What was copied is written even when the copy
// ends at a fault; the fault is returned. A target that cannot be created is the fault.
// `read`, when given, is told whether the source was found and read whole.
template <class Rec>
std::optional<vb::Error> copyRecords(const QString& from, const QString& to, bool clearFlags,
                                     ReadReport* read = nullptr)
{
    std::optional<vb::Error> fault;
    try {
        vb::OutputFile out(to);
        try {
            vb::InputFile in(from);
            if (read)
                read->found = true;
            while (!in.eof()) {
                Rec r;
                try {
                    readRecord(in, r);
                } catch (const vb::Error&) {
                    if (read)
                        read->partlyRead();
                    throw;
                }
                if (clearFlags)
                    clearFlag(r);
                writeRecord(out, r);
            }
        } catch (const vb::Error& e) {
            fault = e;
        }
        out.close();
    } catch (const vb::Error& e) {
        if (!fault)
            fault = e;
    }
    return fault;
}

template <class Rec>
ReadReport loadOne(GridFileKind kind)
{
    ReadReport read;
    read.file = GridFile_Name(kind, 0);
    copyRecords<Rec>(GridJobFile_Path(kind), GridWorkFile_Path(kind, 'A'), true, &read);
    return read;
}

template <class Rec>
std::optional<vb::Error> backupOne(GridFileKind kind)
{
    return copyRecords<Rec>(GridWorkFile_Path(kind, 'A'), GridWorkFile_Path(kind, 'B'), false);
}

QString baseName(GridFileKind kind)
{
    switch (kind) {
    case GridFileKind::Lines:
        return QStringLiteral("Line");
    case GridFileKind::Dimensions:
        return QStringLiteral("Snpo");
    case GridFileKind::Balls:
        return QStringLiteral("Ball");
    }
    return QString();
}

} // namespace

QString GridFile_Name(GridFileKind kind, char copy)
{
    if (copy == 'A' || copy == 'B' || copy == 'C')
        return baseName(kind) + QLatin1Char(copy) + QStringLiteral(".d8e");
    switch (kind) {
    case GridFileKind::Lines:
        return kGridLineJobFile;
    case GridFileKind::Dimensions:
        return kGridDimJobFile;
    case GridFileKind::Balls:
        return kGridBallJobFile;
    }
    return QString();
}

QString GridWorkFile_Path(GridFileKind kind, char copy)
{
    return runState().PrgWorkFolder + GridFile_Name(kind, copy);
}

QString GridJobFile_Path(GridFileKind kind) { return JobFilePath(GridFile_Name(kind, 0)); }

GridJobReads GridFiles_LoadWork()
{
    GridJobReads reads;
    reads.lines = loadOne<GridLine>(GridFileKind::Lines);
    reads.dims = loadOne<GridDimension>(GridFileKind::Dimensions);
    reads.balls = loadOne<GridBall>(GridFileKind::Balls);
    // A work folder that cannot be written leaves the backups as they were; the load still ends.
    try {
        GridFiles_Backup();
    } catch (const vb::Error&) {
    }
    return reads;
}

void GridFiles_Backup()
{
    LineFile_Backup();
    SnpoFile_Backup();
    BallFile_Backup();
}

void LineFile_Backup()
{
    if (std::optional<vb::Error> fault = backupOne<GridLine>(GridFileKind::Lines))
        throw *fault;
}

void SnpoFile_Backup() { backupOne<GridDimension>(GridFileKind::Dimensions); }

void BallFile_Backup() { backupOne<GridBall>(GridFileKind::Balls); }

} // namespace qrt95
