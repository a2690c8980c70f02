#pragma once
// Run-wide state that every window reads or writes: program and data roots,
// the board selection, the job list arrays, the kept start-window edge and
// the invalid-formula list that the calculations fill and the start window shows.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace qrt95 {

constexpr int kMaxJobs = 512;          // job numbers 001..512
constexpr int kOldLayoutJobs = 64;     // old layout "d8e01".."d8e64"
constexpr int kMaxCopyJobs = 30;       // jobs in one copy
constexpr int kMaxCalcErrors = 256;    // invalid-formula list
constexpr int kBoardSteps = 27;

inline const QString kProgramFolder = QStringLiteral("\\ZURodiDoderuz\\");
inline const QString kDefaultDataFolder = QStringLiteral("\\VUZodeデータ");
inline const QString kProgramFile = QStringLiteral("Frameqs.exe");

// What the last calculation chain did, for the calculation start panel: the calculations the
// chain was to pass (board step numbers, in order), those that completed, and the one that stopped
// it with its message.
struct CalcChainReport {
    QVector<int16_t> steps;
    QVector<int16_t> ran;
    int16_t failed = 0;
    QString failure;
    // The working copies the start panel deleted for the chain (file name, bytes) that no completed
    // calculation has written again: a chain that stops puts them back.
    QMap<QString, QByteArray> keptCopies;

    bool empty() const { return steps.isEmpty(); }
};

struct RunState {
    QString PrgDrive;          // "C:"; empty until the program drive is found
    QString PrgWorkFolder;     // PrgDrive & "\ZURodiDoderuz\"
    QString DataDrive;         // from "VuvDrv.dat"
    QString DriveInUseType;    // "HRDdisk", ...
    QString CurrentDrive = QStringLiteral("C:");   // drive the program was started from
    int16_t BoardWork = 0;     // selected board step 1..27, 0 none
    QStringList KojiMeiList;   // 0..512, entry 0 unused
    QStringList SekiDayList;   // 0..512
    int16_t KojiListRow = 0;
    int16_t KojiListTopRow = 0;
    float FrmLeftSave = 0;     // start window left edge (twips) kept between windows
    int16_t PrtBannerOff = 0;  // 1: printouts without the banner line
    int16_t ZatuWarnFlag = 0;  // sheet chooser warning given
    int16_t EditBuiKind = 0;   // kind and floor index of the sheet chosen for editing
    int16_t EditKaiNo = 0;
    int16_t PrintStopFlag = 0; // 1: the user asked to stop printing
    bool StartedUp = false;    // the start-up tail has run in this run
    CalcChainReport CalcReport;   // the last calculation chain

    RunState() { clearJobLists(); }
    void clearJobLists()
    {
        KojiMeiList = QStringList(kMaxJobs + 1, QString());
        SekiDayList = QStringList(kMaxJobs + 1, QString());
    }
};

inline RunState& runState()
{
    static RunState s;
    return s;
}
inline void resetRunState() { runState() = RunState{}; }

// Invalid formulas met by the calculations, listed by the start window.
struct CalcErrorList {
    int16_t SikiErrCount = 0;
    QStringList SikiErrText = QStringList(kMaxCalcErrors + 1, QString());   // 1..256
    QVector<int16_t> SikiErrRow = QVector<int16_t>(kMaxCalcErrors + 1, 0);
    QString SikiErrBasyo;      // location tag of the formula being evaluated
    int16_t SikiErrBasyoRow = 0;

    void clear() { *this = CalcErrorList{}; }
    // Appends one entry; false when the list is full.
    bool add(const QString& tag, int16_t row)
    {
        if (SikiErrCount >= kMaxCalcErrors)
            return false;
        ++SikiErrCount;
        SikiErrText[SikiErrCount] = tag;
        SikiErrRow[SikiErrCount] = row;
        return true;
    }
};

inline CalcErrorList& calcErrors()
{
    static CalcErrorList l;
    return l;
}

} // namespace qrt95
