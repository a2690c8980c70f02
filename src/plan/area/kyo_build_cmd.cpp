// The window as the site of the shared boundary-line commands: its floor's lines, its marks (the
// crossings of the temporary lines, or the end points of the floor's elements) and its menus.
#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"

#include "plan/area/model/area_marks.h"
#include "shared/model/state/plan_view_state.h"

namespace plan {

namespace {

// Size of the crossing marks, handed over by Boundary_MarkRadius. It is fixed, while TanTen_Marks
// sizes its end-point marks from the drawing scale.
constexpr float kCrossRadius = 50;

const qrt95::BoundaryLook& kyoLook()
{
    // Filled by the lambda on the first call and kept until the program ends, so the reference
    // that Boundary_Look hands out stays valid.
    static const qrt95::BoundaryLook look = [] {
        qrt95::BoundaryLook l;
        l.offsetName = kCmdKyoSenOfs;
        l.realName = kCmdKyoSenJitu;
        l.firstPrompt = l.againPrompt = QStringLiteral("基準線又は柱･壁の端点を指示");
        l.kariColour = kKyoKariColour;
        l.realColour = kKyoLineColour;
        l.lineColour = kKyoLineColour;
        l.selectColour = kKyoCopyColour;
        l.markColour = kKyoRed;
        l.kariLimit = area::kMaxKariSen;
        l.reverseOverlaps = true;
        l.heikoOverlapText = QStringLiteral("移動した境界線が前の境界線と重なりました。平行コピーを中止します。");
        return l;
    }();
    return look;
}

} // namespace

const qrt95::BoundaryLook& frmKyokai::Boundary_Look() const { return kyoLook(); }

std::vector<qrt95::PlanPoint> frmKyokai::Boundary_KariMarks() const
{
    return area::KariSen_CrossMarks(Sources(), Build.KariSen);
}

// The optional holds a list on every call. With no end points to mark the caller gets an empty
// list, which differs from no value.
std::optional<std::vector<qrt95::PlanPoint>> frmKyokai::Boundary_EndMarks() const
{
    return area::TanTen_Marks(Sources());
}

float frmKyokai::Boundary_MarkRadius() const { return kCrossRadius; }

qrt95::CornerSources frmKyokai::Boundary_Corners() const
{
    // Gathered from Columns and Walls at each call, so the result follows a change of floor. A
    // wall gives L1 and L2 as one pair.
    qrt95::CornerSources corners;
    for (const qrt95::ColumnRec& c : Columns)
        corners.ColumnEdges.push_back(c.Edges);
    for (const qrt95::WallRec& wall : Walls)
        corners.WallSides.emplace_back(wall.L1, wall.L2);
    return corners;
}

void frmKyokai::Boundary_ButtonsHide() { qrt95::setShown(*ComKyokaiCopy, false); }

void frmKyokai::Marks_TakeOff() { qrt95::BoundaryMarks_TakeOff(*this); }

void frmKyokai::KariSen_CrossMarks() { qrt95::BoundaryMarks_Kari(*this); }

void frmKyokai::TanTen_Marks()
{
    // A quarter of the drawing scale: with ZuScale at 200 the marks get 50, the same as
    // kCrossRadius.
    qrt95::BoundaryMarks_Show(*this, area::TanTen_Marks(Sources()), qrt95::planView().ZuScale / 4);
}

void KyoSen_Draw(frmKyokai& w) { qrt95::BoundaryBuild_Draw(w); }

} // namespace plan
