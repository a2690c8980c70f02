// The column window's floors: what it gives the floor layer (its files, the checks of a move and
// of the top level, the previous-floor copy, delete-all), saving and the menu enabling.
#include "plan/column/frm_clm.h"

#include "plan/column/clm_floor_rules.h"
#include "plan/column/clm_jw_cmd.h"
#include "platform/core/vb_runtime.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/step_handover.h"
#include "shared/model/formula/number_reading.h"

namespace plan {

using qrt95::planView;
using qrt95::setShown;

namespace {

const QString kMenuError = QStringLiteral("メニュー指示エラー");

} // namespace

// ------------------------------------------------------------------ menus

void frmCLM::ClmMenus_Disable()
{
    for (vbui::MenuItem* m : {Mnufile, MnuOkiCLM, MnuSakuzuCLM, MnuClmCopy, MnuCLMkill, CLMsunpo, MnuCLMname,
                              MnuToJyokai, MnuToKakai, MnuToEnCLM})
        m->setEnabled(false);
}

// Everything is enabled first and the editing menus are narrowed afterwards; in the other order an
// empty floor would end up with its copy, delete, dimension and name menus on.
void frmCLM::ClmMenus_Enable()
{
    for (vbui::MenuItem* m : {Mnufile, MnuOkiCLM, MnuSakuzuCLM, MnuClmCopy, MnuCLMkill, CLMsunpo, MnuCLMname,
                              MnuToJyokai, MnuToKakai, MnuToEnCLM})
        m->setEnabled(true);
    ClmEditMenus_Set(Floor.partSu());
}

// Editing needs at least one part. A free part also sets AllTogoFlag to 0, which makes mayMove
// check or refuse a change of floor. The flag is not raised again here; that happens when the step
// is entered.
void frmCLM::ClmEditMenus_Set(int partSu)
{
    const bool any = partSu > 0;
    for (vbui::MenuItem* m : {MnuClmCopy, MnuCLMkill, CLMsunpo, MnuCLMname})
        m->setEnabled(any);
    if (any && ClmFloor_HasFreePart(Floor))
        AllTogoFlag = 0;
}

// The XOR removes a mark only if the radius matches the one used in freePartsBlockUp, five times
// ZuScale, so the scale must not change between the two.
void frmCLM::NoNameMark_Erase()
{
    const float r = 5 * planView().ZuScale;
    for (const auto& [x, y] : NoNameMarks)
        qrt95::Circle_XorDraw(x, y, kClmWhite, r);
    NoNameMarks.clear();
}

// ------------------------------------------------------------------ the floor layer

void frmCLM::Floors_Configure()
{
    qrt95::PlanFloorSetup s;
    s.step = kStep;
    s.caption = kCaption;
    s.floor = [this] { return int(GenKai); };
    s.floor_Set = [this](int floor) {
        GenKai = int16_t(floor);
        GenKaiStr = ClmFloor_Suffix(floor);
    };
    s.up = MnuToJyokai;
    s.down = MnuToKakai;
    s.headingAfter = QStringLiteral("階 柱伏図");
    s.scaleSave = &ZuScaleSave;
    s.entering = [this] { AllTogoFlag = -1; };
    // The backup follows the read so that it works from the new floor, not the one just left.
    // Kakai is emptied first and refilled only above floor 1, so the lowest floor keeps nothing
    // from an earlier one.
    s.read = [this](int floor) {
        Floor = ClmFloor_Read(floor, &FloorRewrite);
        Undo_Backup();
        Kakai.clear();
        if (floor > 1)
            Kakai = qrt95::TogoClum_ReadLower(floor);
        if (JwCmd)
            JwCmd->forget();
        ClmEditMenus_Set(Floor.partSu());
        if (ClmFloor_HasFreePart(Floor))
            AllTogoFlag = 0;
        Plan_Redraw();
        qrt95::CmdIfm_Restore();
    };
    s.unread = [this] {
        // the part file and the column file name each other's records: written only together
        return qrt95::PlanFiles_UnreadGroups({{{qrt95::ClmPartFileName(GenKai), FloorRewrite.parts},
                                              {qrt95::ClmTogoFileName(GenKai), FloorRewrite.columns}}});
    };
    // Once the user agrees, the result of the partial read is replaced, and later saves pass the
    // fresh state to CLMdataOut.
    s.unreadAgreed = [this] { FloorRewrite = qrt95::ClmFloorRewrite::afresh(); };
    s.save = [this] { return Floor_Save(); };
    s.mayMove = [this](bool up) {
        ClmEditMenus_Set(Floor.partSu());
        if (up) {
            // freePartsBlockUp decides by whether NoNameMarks is empty, so marks left from an
            // earlier try must go first. Going up examines the parts when AllTogoFlag is 0; going
            // down is refused on the flag alone.
            NoNameMarks.clear();
            if (AllTogoFlag == 0 && freePartsBlockUp())
                return false;
        } else if (AllTogoFlag == 0) {
            vbui::MsgBox(QStringLiteral("名称の無い柱があります。全部の柱に名称を入力して階を移動して下さい。"),
                         vbui::vbOKOnly, kMenuError);
            return false;
        }
        CMDdspLabel->setCaption(QString());
        if (ComClmCopy->isVisible())
            setShown(*ComClmCopy, false);
        return true;
    };
    // Only a floor with columns is remembered as a source for the copy. After floor 3 with columns
    // and an empty floor 4, floor 5 is still offered the data of floor 3.
    s.left = [this](int, int) {
        if (Floor.clmSu() > 0)
            MaeKaiStr = GenKaiStr;
    };
    s.topReady = [this] { return topLevelReady(); };

    qrt95::PlanFloorCopy& copy = s.prevCopy;
    copy.button = ComClmCopy;   // (c) ComClmCopy_Show: shown on arrival while offered
    copy.from = [this] { return int(qrt95::Stored_Number(MaeKaiStr)); };
    copy.offered = [this] { return qrt95::Stored_Number(MaeKaiStr) > 0 && Floor.partSu() == 0 && Floor.clmSu() == 0; };
    copy.buttonAfter = QStringLiteral("階柱コピー");
    copy.buttonRaised = false;
    copy.command = QStringLiteral("前階柱コピー");
    copy.promptAfter = copy.questionAfter = QStringLiteral("階の柱データをすべてコピーします。");
    copy.title = QStringLiteral("前階柱データコピー");
    // The source is read without passing FloorRewrite, so the rewrite state of the current floor
    // stays in force when Floor_Save writes the copy under GenKai. Clearing MaeKaiStr ends the
    // offer.
    copy.copy = [this](int from) {
        Floor = ClmFloor_Read(from);
        FreeParts_Draw(1);
        ClmFloor_Draw(1);
        Floor_Save();
        MaeKaiStr.clear();
    };
    copy.copied = [this] { ClmEditMenus_Set(Floor.partSu()); };

    qrt95::PlanFloorDelete& all = s.allDelete;
    all.endsCommandFirst = false;
    all.command = QStringLiteral("全削除");
    all.prompt = QStringLiteral(" 柱データ全削除。");
    all.question = QStringLiteral("作図した現階柱データをすべて削除します。");
    all.title = QStringLiteral("柱データ全削除");
    // The outlines are erased before Floor is emptied, because the drawing takes them from it.
    all.remove = [this] {
        FreeParts_Draw(0);
        ClmFloor_Draw(0);
        Floor = ClmFloorData{};
        // The floor below comes back where the erased outlines ran over it.
        ClmFloor_Draw(1);
        qrt95::FormServicesState& st = qrt95::formState();
        CalcTexts_Clear();
        st.KeyText.clear();
        st.KeyMaeText.clear();
    };
    Floors.Setup_Set(std::move(s));
}

void frmCLM::Form_Activate() { Floors.Enter(); }
void frmCLM::MnuToJyokai_Click() { Floors.Up(); }
void frmCLM::MnuToKakai_Click() { Floors.Down(); }
void frmCLM::MnufileStop_Click() { Floors.Suspend(); }
void frmCLM::CLMKJShenko_Click() { Floors.GridEdit(); }
void frmCLM::ComClmCopy_Click() { Floors.PrevCopy(); }
void frmCLM::AllClmSakujyo_Click() { Floors.AllDelete(); }

// ------------------------------------------------------------------ saving

bool frmCLM::Floor_Save()
{
    const QStringList failed = CLMdataOut(GenKai, Floor, FloorRewrite);
    // Files not read whole stay as they were, as the user was told when the floor opened.
    const bool unread = FloorRewrite.parts != qrt95::MayRewrite::Yes || FloorRewrite.columns != qrt95::MayRewrite::Yes;
    if (failed.isEmpty() || unread)
        return true;
    vbui::MsgBox(QStringLiteral("柱データのファイルを保存できませんでした。前回保存した内容が残っています。\r") +
                     failed.join(QStringLiteral("\r")),
                 vbui::vbExclamation, QStringLiteral("柱データ保存エラー"));
    return false;
}

// ------------------------------------------------------------------ checks of a move

bool frmCLM::freePartsBlockUp()
{
    ClmFloor_DropInvalidParts(Floor);
    const float z = planView().ZuScale;
    for (int i = 1; i <= Floor.partSu(); ++i) {
        const ColumnPartRec& p = Floor.part(i);
        if (p.TogoFlag != 0)
            continue;
        const int16_t n = int16_t(p.Edges.size());
        // Polygon_InnerPoint takes 1-based arrays, while Edges counts from 0, hence the k - 1.
        // Only the end points are passed on, so the point is found from straight sides.
        vb::Array1<float> x1(n), y1(n), x2(n), y2(n);
        for (int k = 1; k <= n; ++k) {
            const qrt95::LineArc& e = p.Edges[size_t(k - 1)].e;
            x1(k) = e.x1;
            y1(k) = e.y1;
            x2(k) = e.x2;
            y2(k) = e.y2;
            qrt95::Shape_Draw(2, e.x1, e.y1, 0, e.x2, e.y2, kClmRed, 0);
        }
        float cx = 0, cy = 0;
        const auto inner = qrt95::Polygon_InnerPoint(n, x1, y1, x2, y2);
        cx = inner.x;
        cy = inner.y;
        qrt95::Circle_XorDraw(cx, cy, kClmWhite, 5 * z);
        NoNameMarks.push_back(qrt95::PlanPoint{cx, cy});
    }
    if (NoNameMarks.empty())
        return false;
    vbui::MsgBox(QStringLiteral("名称の無い柱があります。全部の柱に名称をして階を移動して下さい。"), vbui::vbOKOnly,
                 kMenuError);
    NoNameMark_Erase();
    MnuCLMname_Click();
    return true;
}

// Column numbers start at 1, so 0 means that no column lacks a height. Otherwise the first one
// found is circled while the message is open, and the user is sent to the naming command.
bool frmCLM::topLevelReady()
{
    const int k = ClmColumns_FirstWithoutHeight(Floor);
    if (k == 0)
        return true;
    const ColumnRec& c = Floor.column(k);
    qrt95::Rubber_Draw(3, c.X, c.Y, 2000, 0, 360, kClmWhite, 0);
    vbui::MsgBox(QStringLiteral("最上階の柱は全部 増築柱です。「名称入力」で 柱高さ を入力して下さい。"), vbui::vbOKOnly,
                 kMenuError);
    qrt95::Rubber_Draw(3, c.X, c.Y, 2000, 0, 360, kClmWhite, 0);
    MnuCLMname_Click();
    return false;
}

void frmCLM::CLMsyuryo()
{
    // The progress is recorded before the handover, so it is already set when the next step opens.
    // If no step takes over, the start window comes back.
    qrt95::jobContext().SinkouStep = qrt95::stepProgress(kStep);
    if (!qrt95::handOverToStep(qrt95::firstPassNext(kStep), this))
        qrt95::returnToStartWindow(this);
}

} // namespace plan
