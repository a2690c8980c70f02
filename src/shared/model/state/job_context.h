#pragma once
// The open job: data drive and folder, job number and name, progress.
#include <QString>
#include <cstdint>

namespace qrt95 {

struct JobContext {
    QString DriveInUse;   // "D:"
    QString DataFolder;   // "\VUZodeデータ" (leading backslash, no trailing one)
    QString KojiNo;       // "001" .. "512"
    QString KojiMei;      // job name
    QString SekiDay;      // estimation date, digits and "_"
    int16_t SinkouStep = 0;
    int16_t EntryWork = 0;
    QString KojiFolder;   // DataFolder & "\d8e_" & KojiNo & "_" & name & "\"
    QString ResumeCode;   // "" when no resume marker
    QString FloorNo;      // two-digit suffix of the floor file last read or written
    int16_t ReturnWork = 0;   // plan window that opened the grid-line window (3, 4, 6, 7, 8), 0 none
    int16_t ReturnKai = 0;    // that window's floor, kept for it
};

inline JobContext& jobContext()
{
    static JobContext ctx;
    return ctx;
}

inline void resetJobContext() { jobContext() = JobContext{}; }

} // namespace qrt95
