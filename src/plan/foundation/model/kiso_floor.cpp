/*
 * Keeps the tables of one floor, their marks by beam, wall and footing, and one undo copy per
 * table in step with each other. KisoFloor_Load fills everything, and also keeps for each file the
 * answer of its reading, which the writers pass on. A command calls a Backup function before it
 * changes a table; an UndoSwap function later exchanges table and copy. Marks are held by index,
 * so they are reset or rebuilt when a table is swapped or emptied.
 */
#include "plan/foundation/model/kiso_floor.h"

#include "shared/model/elements/footing_strip.h"

#include <utility>

namespace plan {

// CftSrc counts from 1: a beam strip with CftSrc 3 sets element 2. Wall strips are passed over,
// and a source of 0 or beyond the beam table marks nothing.
void BemCftFlag_Rebuild(KisoFloor& f)
{
    f.BemCftFlag.assign(f.Bem.size(), 0);
    for (const CfKisoRec& s : f.Cft)
        if (!qrt95::StripFooting_IsWallStrip(s.CftName) && s.CftSrc >= 1 && s.CftSrc <= f.BemCount())
            f.BemCftFlag[size_t(s.CftSrc - 1)] = 1;
}

void KisoFloor_Load(KisoFloor& f, int16_t floor)
{
    f.KisoKai = floor;
    f.Dks.clear();
    f.Cft.clear();
    f.Beta.clear();
    f.WkCft.clear();
    f.Clm = qrt95::Clum_TwoFloor_Read(floor);
    f.Bem = qrt95::BeamFile_Read(floor);
    f.Wal = qrt95::WallFile_Read(floor);
    qrt95::ReadReport dks, cft, beta;
    f.Dks = qrt95::KisoFile_Read(floor, qrt95::kMaxFootings, &dks);
    f.Cft = qrt95::CfKisoFile_Read(floor, qrt95::kMaxStripFootings, &cft);
    f.Beta = qrt95::BetaKisoFile_Read(floor, qrt95::kMaxMats, &beta);
    f.DksRewrite = dks.mayRewrite();
    f.CftRewrite = cft.mayRewrite();
    f.BetaRewrite = beta.mayRewrite();
    f.WalCftFlag.assign(f.Wal.size(), 0);
    f.DksNoCut.assign(f.Dks.size(), 0);
    // Needs both the beams and the strips already read, as it is sized by Bem and filled from Cft.
    BemCftFlag_Rebuild(f);
    // the undo copies of the floor as read: no change
    f.DksB = f.Dks;
    f.CftB = f.Cft;
    f.BetaB = f.Beta;
}

bool Footing_Write(const KisoFloor& f) { return qrt95::KisoFile_Write(f.KisoKai, f.Dks, f.DksRewrite); }
bool StripFooting_Write(const KisoFloor& f) { return qrt95::CfKisoFile_Write(f.KisoKai, f.Cft, f.CftRewrite); }
bool MatFoundation_Write(const KisoFloor& f) { return qrt95::BetaKisoFile_Write(f.KisoKai, f.Beta, f.BetaRewrite); }

bool Footing_Save(const KisoFloor& f) { return Footing_Write(f) || f.DksRewrite != qrt95::MayRewrite::Yes; }
bool StripFooting_Save(const KisoFloor& f) { return StripFooting_Write(f) || f.CftRewrite != qrt95::MayRewrite::Yes; }
bool MatFoundation_Save(const KisoFloor& f) { return MatFoundation_Write(f) || f.BetaRewrite != qrt95::MayRewrite::Yes; }

bool KisoFiles_Write(const KisoFloor& f)
{
    // Each result goes into a variable first; joined directly with &&, a failed footing file would
    // keep the other two from being written.
    const bool a = Footing_Write(f);
    const bool b = StripFooting_Write(f);
    const bool c = MatFoundation_Write(f);
    return a && b && c;
}

namespace {

void changing(const KisoFloor& f)
{
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (f.changing)
        f.changing();
}

} // namespace

// The callback runs while DksB still holds the previous copy. Call this before changing the table,
// otherwise undo gives back the changed state.
void Footing_Backup(KisoFloor& f)
{
    changing(f);
    f.DksB = f.Dks;
}

void StripFooting_Backup(KisoFloor& f)
{
    changing(f);
    f.CftB = f.Cft;
}

void MatFoundation_Backup(KisoFloor& f)
{
    changing(f);
    f.BetaB = f.Beta;
}

// A swap, not a restore: the undone state becomes the copy, so a second undo brings it back.
void Footing_UndoSwap(KisoFloor& f)
{
    std::swap(f.Dks, f.DksB);
    f.DksNoCut.assign(f.Dks.size(), 0);
}

void StripFooting_UndoSwap(KisoFloor& f)
{
    std::swap(f.Cft, f.CftB);
    BemCftFlag_Rebuild(f);
}

void MatFoundation_UndoSwap(KisoFloor& f) { std::swap(f.Beta, f.BetaB); }

void Kiso_Undo(KisoFloor& f, const QString& KisoCmd)
{
    // Matches the whole command name exactly.
    auto is = [&KisoCmd](std::initializer_list<const char16_t*> names) {
        for (const char16_t* n : names)
            if (KisoCmd == QStringView(n))
                return true;
        return false;
    };
    if (is({u"作図基礎", u"基礎回転", u"平行コピー", u"対称コピー"})) {
        Footing_UndoSwap(f);
    } else if (is({u"梁下布基礎", u"壁下布基礎", u"布基礎端部処理"})) {
        StripFooting_UndoSwap(f);
    } else if (is({u"領域べた基礎", u"境界線べた基礎", u"べた基礎名称"})) {
        MatFoundation_UndoSwap(f);
    } else {
        // For a listed command only its own table is swapped, since the copies of the others may
        // date from earlier commands. Delete all needs this branch, because it takes the three
        // copies together.
        Footing_UndoSwap(f);
        StripFooting_UndoSwap(f);
        MatFoundation_UndoSwap(f);
    }
}

void Kiso_AllKill(KisoFloor& f)
{
    Footing_Backup(f);
    StripFooting_Backup(f);
    MatFoundation_Backup(f);
    f.Dks.clear();
    f.Cft.clear();
    f.Beta.clear();
    // Working strips have no undo copy, so undo does not bring them back.
    f.WkCft.clear();
    f.DksNoCut.clear();
    BemCftFlag_Rebuild(f);
}

} // namespace plan
