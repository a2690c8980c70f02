/*
 * Builds the excavation regions of a floor's gathered pit members in one run over the state in
 * memory, and saves the outcome as a separate step. Without overall excavations the members go
 * through buildPass once; otherwise those inside and those outside go in two passes, because each
 * group needs different barriers. Both passes fill the same NGRArea, DomaHydo and WorkArea, so
 * passEnd takes the results out after each and the end of the run joins them. Earth_PitAuto_Save
 * then goes by the ran and saveWanted of the result.
 */
#include "earthwork/model/pit_auto.h"

#include "earthwork/model/pit_bands.h"
#include "earthwork/model/pit_region.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

QString Earth_GenjyoGL_Check(const QString& text)
{
    if (qrt95::Stored_Number(text) > 0)
        return QStringLiteral("現状地盤が設計ＧＬより上にある場合は、切土(宅地造成)となり、建築積算\r"
                              "範囲外と考えます。－３５０など負の数値を入力して下さい");
    return {};
}

namespace {

// The order of building, with one full sweep of the members for each kind. A member of a kind not
// listed here is neither built nor counted.
const char* const kKindOrder[] = {"DOKU", "NUNO", "BEAM", "0"};

void buildPass(PitContext& c, int& done, int total, const std::function<void(int, int)>& progress)
{
    for (const char* kind : kKindOrder)
        for (size_t p = 0; p < c.members.size(); ++p) {
            if (c.members[p].kind != QLatin1String(kind))
                continue;
            // The builder takes member numbers from 1, so index 0 goes in as 1.
            Earth_PitRegion_Make(c, int(p) + 1);
            ++done;
            if (progress)
                progress(done, total);
        }
}

// What a pass built: its regions and their stripping records, same index.
struct PassRegions {
    std::vector<NGRAreaRec> regions;
    std::vector<DomaHydoRec> strips;
};

// The end of a pass: its regions taken out of the state, the work regions emptied for the next.
PassRegions passEnd(EarthworkState& s, PitWorkLists& w)
{
    // Padding first ensures that every index of regions also exists in strips.
    Earth_StripRecords_Sync(s);
    PassRegions out{std::move(s.NGRArea), std::move(s.DomaHydo)};
    // A moved-from vector has no promised content, so both lists are emptied explicitly.
    s.NGRArea.clear();
    s.DomaHydo.clear();
    w.WorkArea.clear();
    return out;
}

} // namespace

PitAutoResult Earth_PitAuto_Run(PitAutoInput& in)
{
    PitAutoResult r;
    EarthworkState& s = in.s;
    PitMembersGathered g = Earth_PitMembers_Sort(PitMemberSources{in.plan, s});
    r.notes = g.messages;
    if (g.members.empty())
        return r;   // nothing to build: the data stay as they were
    r.ran = true;

    s.HojoTen.clear();
    s.HojoSen.clear();
    s.NGRArea.clear();
    s.DomaHydo.clear();
    s.MoridoArea.clear();
    // Has to be empty before Earth_SekouBand_Make, which does nothing while work regions are
    // present.
    in.w.WorkArea.clear();
    in.w.clearUsed();
    for (const QString& m : Earth_SekouBand_Make(s, in.w, in.marks))
        r.notes << m;

    // Counted over the same kinds as buildPass goes through, so done reaches total across both
    // passes: one member inside and two outside report 1 of 3, then 2 of 3 and 3 of 3.
    int total = 0;
    for (const PitMember& m : g.members)
        for (const char* kind : kKindOrder)
            total += m.kind == QLatin1String(kind);
    r.total = total;
    int done = 0;

    std::vector<PitMember> members;
    // This vector is filled after c is made and read back after the passes, so c has to refer to
    // it and not to a copy.
    PitContext c{.s = s, .w = in.w, .members = members, .marks = in.marks};

    if (s.SouHoriArea.empty()) {
        members = g.members;
        c.SouHoriNaiFlag = 0;
        buildPass(c, done, total, in.progress);
    } else {
        std::vector<PitMember> A, B;
        for (const PitMember& m : g.members)
            (qrt95::Stored_Number(m.souHoriDepth) > 0 ? A : B).push_back(m);
        PassRegions set1, set2;
        if (!A.empty()) {
            c.SouHoriNaiFlag = 1;
            for (const QString& m : Earth_SouHoriAuto_Make(s, in.w, in.marks))
                r.notes << m;
            members = A;
            buildPass(c, done, total, in.progress);
            A = members;
            set1 = passEnd(s, in.w);
        }
        if (!B.empty()) {
            c.SouHoriNaiFlag = 0;
            for (const SouHoriAreaRec& a : s.SouHoriArea) {
                std::vector<LineArc> e;
                for (const EarthDimLine& d : a.edges)
                    e.push_back(d.line);
                // Leaves out the barrier alone: the excavation itself stays in SouHoriArea and the
                // loop goes on with the next one.
                if (int(e.size()) > kMaxNGREdges) {
                    r.notes << QStringLiteral("総掘りの辺が%1を超えるため、その外側の根切り領域は総掘りに接しません")
                                   .arg(kMaxNGREdges);
                    continue;
                }
                in.w.WorkArea.push_back(WorkAreaRec{QString(), e});
                NGRAreaRec barrier;
                // Depth 0 marks a barrier. The merge below takes depths above 0, so barriers shape
                // the pass but do not reach the result.
                barrier.Fukasa = QStringLiteral("0");
                barrier.edges = e;
                s.NGRArea.push_back(barrier);
                s.DomaHydo.push_back(DomaHydoRec{});
            }
            members = B;
            buildPass(c, done, total, in.progress);
            B = members;
            set2 = passEnd(s, in.w);
        }
        // merge: the pits of pass A, then those of pass B, each with its label as built and its
        // stripping record
        members = A;
        members.insert(members.end(), B.begin(), B.end());
        auto take = [&s](const PassRegions& set) {
            for (size_t k = 0; k < set.regions.size(); ++k)
                if (qrt95::Stored_Number(set.regions[k].Fukasa) > 0 && int(s.NGRArea.size()) < kMaxNGRAreas) {
                    s.NGRArea.push_back(set.regions[k]);
                    s.DomaHydo.push_back(k < set.strips.size() ? set.strips[k] : DomaHydoRec{});
                }
        };
        take(set1);
        take(set2);
    }
    // Matters after the single pass, whose regions have not gone through the depth test of the
    // merge.
    Earth_NGRArea_Compact(s);
    r.notes << c.notes;
    r.SouHoriNaiFlag = 0;   // a later pit keeps the loops outside the overall excavations, passes or not
    r.members = std::move(members);
    // Can be false even though the run took place; EarthKai then keeps its former value.
    r.saveWanted = !s.NGRArea.empty() || !s.SouHoriArea.empty();
    if (r.saveWanted)
        s.EarthKai = in.floor;
    return r;
}

EarthDataSave Earth_PitAuto_Save(EarthworkState& s, const PitAutoResult& r, MayRewrite flagRewrite,
                                 EarthSaveOver over)
{
    EarthDataSave out;
    if (!r.ran || !r.saveWanted)
        return out;
    out = Earth_Data_Save(s, over);
    // The flag comes last, after a good save of the data. If it cannot be written, the status
    // turns to Failed and names the flag file, although the data files are already saved.
    if (out.ok() && flagRewrite == MayRewrite::Yes && !SkMrFlg_Write(0, flagRewrite)) {
        out.status = EarthDataSave::Failed;
        out.file = SkMrFlgFileName();
        out.message = QStringLiteral("土工事データ %1 を書き込めませんでした。").arg(out.file);
    }
    return out;
}

} // namespace qrt95
