/*
 * Carries the earthwork data between the window's state and its three job files. A load reads the
 * main record first, because the stripping outlines are then sized to its excavation regions, and
 * it collects the names of files read only in part. A save passes three gates in turn: consent for
 * those names, a check that every list can be written, and a rewrite of all three files together.
 * Only after the last gate are the names forgotten and a stale drawing-number file removed.
 */
#include "earthwork/model/earthwork_state.h"

#include "earthwork/model/earth_sheet_build.h"

#include "platform/core/seqfile.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

double EarthworkState::genjyoGLValue() const { return qrt95::Stored_Number(GenjyoGL); }

double SouHori_BottomLevel(const SouHoriAreaRec& a, const EarthworkState& s)
{
    // With a current ground of 500 and a depth of 1500 the bottom is at -1000.
    return s.genjyoGLValue() - qrt95::Stored_Number(a.Fukasa);
}

EarthDataLoad Earth_Data_Load(EarthworkState& s)
{
    EarthDataLoad r;
    s.partlyRead.clear();
    // Every file reported here gives a message, but only the data files enter partlyRead, so a
    // damaged run flag does not hold up a save.
    auto note = [&](const ReadReport& st, bool dataFile = true) {
        if (st.mayRewrite() == MayRewrite::AskFirst) {
            r.messages << st.message();
            if (dataFile)
                s.partlyRead << st.file;
        }
    };
    DokojiRead d = DokojiFile_Read();
    if (d.status.found)
        s.Dokoji() = std::move(d.rec);
    note(d.status);

    DomaHydoRead h = DomaHydoFile_Read();
    if (h.status.found) {
        // A file read in part has its problem reported already, so the counts are compared only
        // after a whole read. The mismatch must be added before the status goes to note().
        if (h.status.whole() && h.claimed != int(s.NGRArea.size()))
            h.status.problem(QStringLiteral("土間鋤取りの数 %1 が根切り領域の数 %2 と違います。根切り領域の数に合わせます。")
                                 .arg(h.claimed)
                                 .arg(s.NGRArea.size()));
        s.DomaHydo = std::move(h.outlines);
    }
    // Runs for a missing file too: with 3 regions, 5 outlines lose the last two and 1 outline
    // gains two empty ones.
    s.DomaHydo.resize(s.NGRArea.size());
    note(h.status);

    MoridoRead m = MoridoFile_Read();
    if (m.status.found)
        s.MoridoArea = std::move(m.areas);
    note(m.status);

    // The run flag is no part of the data saved, but the next run writes it over: named with the
    // others when not read whole.
    note(SkMrFlg_Read().status, false);
    return r;
}

QString EarthFiles_ConsentText(const QString& files)
{
    return QStringLiteral("%1 は開いたときに全部は読めませんでした。\r読めたデータで書き換えてもよろしいですか？").arg(files);
}

QString EarthSave_ConsentText(const EarthDataSave& r) { return EarthFiles_ConsentText(r.file); }

EarthDataSave Earth_Data_Save(EarthworkState& s, EarthSaveOver over)
{
    EarthDataSave r;
    if (over == EarthSaveOver::AskFirst && !s.partlyRead.isEmpty()) {
        r.status = EarthDataSave::NeedsConsent;
        r.file = s.partlyRead.join(QStringLiteral("、"));
        r.message = EarthSave_ConsentText(r);
        return r;
    }
    const DokojiRec& d = s.Dokoji();
    // The stripping outlines go by position with the excavation regions.
    std::vector<DomaHydoRec> doma = s.DomaHydo;
    doma.resize(s.NGRArea.size());

    struct Check {
        QString file, why;
    };
    // All three checks come before any writing, and the first reason found is the one returned.
    for (const Check& c : {Check{DokojiFileName(), DokojiFile_Unwritable(d)},
                           Check{DomaHydoFileName(), DomaHydoFile_Unwritable(doma)},
                           Check{DoKJmoridoFileName(), MoridoFile_Unwritable(s.MoridoArea)}})
        if (!c.why.isEmpty()) {
            r.status = EarthDataSave::Unwritable;
            r.file = c.file;
            r.message = c.why;
            return r;
        }
    const std::vector<JobFileWrite> files{
        {JobFilePath(DokojiFileName()), [&](vb::OutputFile& o) { DokojiFile_Write(o, d); }},
        {JobFilePath(DomaHydoFileName()), [&](vb::OutputFile& o) { DomaHydoFile_Write(o, doma); }},
        {JobFilePath(DoKJmoridoFileName()), [&](vb::OutputFile& o) { MoridoFile_Write(o, s.MoridoArea); }},
    };
    // the drawing numbers go by the regions' places; the sheet itself is the pit and stripping
    // runs' to drop, an outline or a level changed keeps it with the user's edits
    const bool stale = NegiriZuNb_Stale(DokojiFile_Read().rec.NGRArea, d.NGRArea);
    // The regions on disk were compared above because the rewrite replaces them; afterwards both
    // sides would be equal.
    QString failed;
    if (!JobFiles_RewriteAll(files, &failed)) {
        r.status = EarthDataSave::Failed;
        r.file = failed;
        r.message = QStringLiteral("土工事データ %1 を書き込めませんでした。").arg(failed);
        return r;
    }
    s.partlyRead.clear();
    if (stale)
        JobFile_KillQuietly(NegiriZuNbFileName());
    return r;
}

} // namespace qrt95
