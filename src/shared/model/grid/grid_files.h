#pragma once
// The grid working files of the program folder and their backup copies, made from the
// job's grid files. Every window that shows, snaps to or prints the grid loads them once;
// the grid-line window edits them and backs them up before each edit command.
#include "shared/model/jobfiles/read_report.h"

#include <QString>

namespace qrt95 {

enum class GridFileKind { Lines, Dimensions, Balls };

// Job files (job folder; names matched without regard to case).
inline const QString kGridLineJobFile = QStringLiteral("LINE.d8e");
inline const QString kGridDimJobFile = QStringLiteral("SNPO.d8e");   // as the grid-line window writes it
inline const QString kGridBallJobFile = QStringLiteral("Ball.d8e");
inline const QString kGridLineReserveJobFile = QStringLiteral("LINEyobi.d8e");   // copy of LINE at a save

// Name of a grid file: copy 'A' working, 'B' backup (undo), 'C' swap; any other copy the job file.
QString GridFile_Name(GridFileKind kind, char copy);
// PrgWorkFolder & the name of the working (A), backup (B) or swap (C) file.
QString GridWorkFile_Path(GridFileKind kind, char copy = 'A');
// DriveInUse & KojiFolder & the job file's name.
QString GridJobFile_Path(GridFileKind kind);

// What the load found of the three job files: each one's reading (its name, whether it was found
// and read whole; mayRewrite() the answer its save takes).
struct GridJobReads {
    ReadReport lines, dims, balls;
};

// Copies the three job files into the working files with every selection flag cleared,
// then backs them up. Shows no message and never fails: a missing job file leaves an empty
// working file, a damaged one the whole records before the fault (that file not read whole).
GridJobReads GridFiles_LoadWork();

// Copies each working file to its backup file. A failure of the grid-line copy (its
// working file missing or damaged, its backup not writable) raises vb::Error at once,
// after the records read so far have been written; the other two copies pass over failures.
void GridFiles_Backup();
void LineFile_Backup();
void SnpoFile_Backup();
void BallFile_Backup();

} // namespace qrt95
