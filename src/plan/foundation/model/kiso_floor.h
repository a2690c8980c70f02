#pragma once
// The foundation plan of one floor as the foundation window holds it: isolated footings, strip
// footings and mat foundations with one undo copy each, the working strips of a strip command,
// and the floor's columns, beams and walls they are built against. Loaded, written, undone and
// emptied here; the commands that change the tables live beside it.
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QString>
#include <functional>
#include <cstdint>
#include <vector>

namespace plan {

using qrt95::BetaKisoRec;
using qrt95::CfKisoRec;
using qrt95::KisoRec;
using qrt95::LineArc;

// What a table takes, beyond which a command refuses with a message.
inline constexpr int kMaxDksKept = qrt95::kMaxFootingsWritten;   // footings the file keeps
inline constexpr int kMaxDksEdges = 32;                           // edges a footing is named and listed with
inline constexpr int kMaxCftKept = qrt95::kMaxStripFootings;      // strip footings and working strips
inline constexpr int kMaxBetaKept = qrt95::kMaxMats;
inline constexpr int kMaxBetaEdges = qrt95::kMaxMatEdges;         // outline edges, and cut-out edges

// A working strip: a strip footing in the shape of the table until the commit.
using WkCftRec = CfKisoRec;

struct KisoFloor {
    int16_t KisoKai = 1;

    std::vector<KisoRec> Dks;       // isolated footings
    std::vector<CfKisoRec> Cft;     // strip footings
    std::vector<BetaKisoRec> Beta;  // mat foundations
    std::vector<KisoRec> DksB;      // undo copies
    std::vector<CfKisoRec> CftB;
    std::vector<BetaKisoRec> BetaB;
    std::vector<WkCftRec> WkCft;    // working strips of the strip command in progress

    std::vector<qrt95::FloorColumn> Clm;   // this floor's and the floor below's columns
    std::vector<qrt95::BeamRec> Bem;
    std::vector<qrt95::WallRec> Wal;
    std::vector<int16_t> BemCftFlag;       // by beam: 1 when a strip footing lies under it
    std::vector<int16_t> WalCftFlag;       // by wall: 1 when a strip footing was built under it
    std::vector<int16_t> DksNoCut;         // by footing: 1 to leave it out of a mat's cut-out
    std::vector<LineArc> BetaLine;         // the lines the last mat was traced from
    // The answers of the readings of the three files, each handed to its writer: a file not read
    // whole is not written over.
    qrt95::MayRewrite DksRewrite = qrt95::MayRewrite::No;
    qrt95::MayRewrite CftRewrite = qrt95::MayRewrite::No;
    qrt95::MayRewrite BetaRewrite = qrt95::MayRewrite::No;
    // Run before each change, as its undo copy is taken (Footing_Backup and the others): the
    // window's question before a file not read whole is written over. Empty: nothing.
    std::function<void()> changing = {};

    int DksCount() const { return int(Dks.size()); }
    int CftCount() const { return int(Cft.size()); }
    int BetaCount() const { return int(Beta.size()); }
    int WkCftCount() const { return int(WkCft.size()); }
    int BemCount() const { return int(Bem.size()); }
    int WalCount() const { return int(Wal.size()); }
    int ClmCount() const { return int(Clm.size()); }
};

// A command's answer: refused with a message box text (title in `title`), or done.
struct KisoRefusal {
    QString message;
    QString title;
    bool refused() const { return !message.isEmpty(); }
};

// Loads a floor: the three tables emptied, then columns, beams, walls, footings, strip footings
// and mats read from the job folder (a damaged or cut-off file gives what could be read; each
// reading's answer kept for its writer), the
// working strips emptied, the beam and wall marks rebuilt from the strips' sources, and all three
// undo copies taken from what was read, so that no copy of another floor is ever given back.
void KisoFloor_Load(KisoFloor& f, int16_t floor);

// The table writers; false when the file could not be written or may not be written over (left
// as it was).
bool Footing_Write(const KisoFloor& f);
bool StripFooting_Write(const KisoFloor& f);
bool MatFoundation_Write(const KisoFloor& f);
// All three, footings first; false when any failed.
bool KisoFiles_Write(const KisoFloor& f);
// The window's saves of a table: written, or its file not read whole and left as it was (the
// window told so when the floor opened); false only when a file read whole could not be written.
bool Footing_Save(const KisoFloor& f);
bool StripFooting_Save(const KisoFloor& f);
bool MatFoundation_Save(const KisoFloor& f);

void Footing_Backup(KisoFloor& f);
void StripFooting_Backup(KisoFloor& f);
void MatFoundation_Backup(KisoFloor& f);
void Footing_UndoSwap(KisoFloor& f);
// Also rebuilds BemCftFlag from the sources of the strips given back.
void StripFooting_UndoSwap(KisoFloor& f);
void MatFoundation_UndoSwap(KisoFloor& f);

// The undo button: the table of the current command ("作図基礎", "基礎回転", "平行コピー",
// "対称コピー" the footings; "梁下布基礎", "壁下布基礎", "布基礎端部処理" the strips;
// "領域べた基礎", "境界線べた基礎", "べた基礎名称" the mats), all three for any other. A naming
// in progress is the window's to end first.
void Kiso_Undo(KisoFloor& f, const QString& KisoCmd);

// Delete all: the three copies taken, the tables and the working strips emptied (the caller
// writes the files and redraws).
void Kiso_AllKill(KisoFloor& f);

// BemCftFlag rebuilt: 1 at the source of every beam strip of the table, 0 elsewhere.
void BemCftFlag_Rebuild(KisoFloor& f);

} // namespace plan
