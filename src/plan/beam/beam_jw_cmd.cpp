// The drafting-program lines of the beam window and the beams made from them.
#include "plan/beam/beam_jw_cmd.h"
#include "platform/core/palette.h"

#include "plan/beam/beam_drawn_cmd.h"
#include "plan/beam/frm_beam.h"
#include "plan/beam/model/beam_copy.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/elements/width_dim.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

#include <cmath>

namespace plan {

using qrt95::LineArc;
using qrt95::PlanPoint;

namespace {

constexpr int32_t kPlacedColour = vb::palette::kLightGrey;
const QString kCloseCaption = QStringLiteral("JW 取込 閉じる");
// Lines read from the coordinate file before the short ones are left out.
constexpr int kReadMax = 32000;

BeamJwCommand* jwOf(const FrmBeam& w) { return dynamic_cast<BeamJwCommand*>(w.Command_Find(kCmdJwBeam)); }

SakuzuHariCommand& sakuzuOf(const FrmBeam& w)
{
    return *dynamic_cast<SakuzuHariCommand*>(w.Command_Find(kCmdSakuzuHari));
}

void xorTeal(const LineArc& e)
{
    qrt95::Rubber_DrawElement(e, kBeamTeal);
}

} // namespace

void BeamJw_Register(FrmBeam& w)
{
    BeamJwCommand& jw = w.Command_Add<BeamJwCommand>();
    w.Pending_Set(&jw.Lines.waiting);
    w.Menu_Set(*w.mnuOpenJW, [&jw] { jw.mnuOpenJW_Click(); });
    w.Menu_Set(*w.mnuJwNew, [&jw] { jw.mnuGetNewJW_Click(); });
    w.Menu_Set(*w.mnuJwSaved, [&jw] { jw.mnuUseJWdata_Click(); });
    w.overlays.push_back([&jw] { jw.JwKasen_Draw(); });
}

int BeamJw_PlacedCount(const FrmBeam& w)
{
    const BeamJwCommand* jw = jwOf(w);
    return jw ? int(jw->Lines.placed.size()) : 0;
}

void BeamJw_Reopen(FrmBeam& w)
{
    if (BeamJwCommand* jw = jwOf(w); jw && !jw->Lines.placed.empty())
        jw->mnuUseJWdata_Click();
}

BeamJwCommand::BeamJwCommand(qrt95::PlanCommandForm& window) : BeamCommand(window)
{
    Lines.onPlaced = [this](const PlanPoint&) { placed(); };
}

QString BeamJwCommand::prompt() const
{
    switch (ask_) {
    case Ask::BasePoint: return kJwBasePrompt;
    case Ask::FaceOrRegion: return kJwPickPrompt;
    case Ask::Face1: return kJwFace1Prompt;
    case Ask::Face2: return kJwFace2Prompt;
    }
    return QString();
}

void BeamJwCommand::say(Ask ask)
{
    ask_ = ask;
    w.Prompt_Show(prompt());
}

void BeamJwCommand::label(const QString& message) { qrt95::WCLabel_ShowMessage(message); }

bool BeamJwCommand::saveFloorFile()
{
    if (qrt95::JwLines_Write(qrt95::kJwBeamPrefix, w.BemKai, Lines.placed, Lines.rewrite))
        return true;
    vbui::MsgBox(QStringLiteral("JW梁データのファイル「") + qrt95::JwLinesFileName(qrt95::kJwBeamPrefix, w.BemKai) +
                     QStringLiteral("」を保存できませんでした。"),
                 vbui::vbExclamation, QStringLiteral("JW梁データ保存エラー"));
    return false;
}

// ------------------------------------------------------------------ the menu

void BeamJwCommand::mnuOpenJW_Click()
{
    if (qrt95::JwLines_Exists(qrt95::kJwBeamPrefix, w.BemKai)) {
        w.mnuJwSaved->setEnabled(true);
    } else if (!w.MaeKaiNo.isEmpty() && qrt95::JwLines_Exists(qrt95::kJwBeamPrefix, w.MaeKaiNo.toInt())) {
        w.mnuJwSaved->setCaption(w.MaeKaiNo + QStringLiteral("階床で取り込んだJWの梁データ"));
        w.mnuJwSaved->setEnabled(true);
    } else {
        w.mnuJwSaved->setEnabled(false);
    }
}

void BeamJwCommand::enterMode()
{
    w.BeamMenus_Disable();
    for (vbui::Control* c : {static_cast<vbui::Control*>(w.CalcPicture), static_cast<vbui::Control*>(w.KeyPicture),
                             static_cast<vbui::Control*>(w.Picture2), static_cast<vbui::Control*>(w.ComBeamCopy),
                             static_cast<vbui::Control*>(w.KariEndCom)})
        if (c && c->Visible())
            qrt95::setShown(*c, false);
    w.ImportMode_Enter(kBeamJwModeBack);
    w.Command_Start(kCmdJwBeam);
    modeOpen_ = true;
    w.CMDdspLabel->setCaption(QStringLiteral(" JW梁作図 "));
    w.SijiEndCom->setCaption(kCloseCaption);
    qrt95::SijiEndCom_Place(0, 0);
    if (w.WallClmAri == 1) {
        // SijiEndCom_GotFocus: the wall-column toggle stands just above the end button.
        w.Toggle_Fit(*w.ComWCLM, *w.SijiEndCom);
        w.Toggle_PlaceAbove(*w.ComWCLM, *w.SijiEndCom, false);
        qrt95::setShown(*w.ComWCLM, true);
    }
}

void BeamJwCommand::mnuGetNewJW_Click()
{
    if (!w.Prompt_Idle())
        return;
    const qrt95::JwImportRead read = qrt95::JwImport_Open(w, kBeamJwModeBack, kReadMax);
    std::vector<LineArc> usable;
    if (read.fileThere) {
        // A file was left: the lines placed before go, even when it holds no usable line (their
        // file stays until new lines are placed).
        Lines.forgetPlaced();
        Lines.waiting.discard();
        usable = JwBeam_Usable(read.lines, qrt95::kJwLinesMax);
    }
    if (usable.empty()) {
        qrt95::JwImport_Leave(w);
        return;
    }
    Lines.waiting.set(std::move(usable));
    JwBemStart = w.bemCount();
    enterMode();
    say(Ask::BasePoint);
}

void BeamJwCommand::mnuUseJWdata_Click()
{
    bool damaged = false;
    auto read = [&](int floor) {
        qrt95::JwLinesRead r =
            qrt95::JwLines_ReadPath(qrt95::JobFilePath(qrt95::JwLinesFileName(qrt95::kJwBeamPrefix, floor)));
        damaged = damaged || !r.report.whole();
        return r;
    };
    if (!qrt95::JwLines_Exists(qrt95::kJwBeamPrefix, w.BemKai) && !w.MaeKaiNo.isEmpty() &&
        qrt95::JwLines_Exists(qrt95::kJwBeamPrefix, w.MaeKaiNo.toInt())) {
        // the floor's file is made afresh from the lower floor's
        Lines.placed = read(w.MaeKaiNo.toInt()).lines;
        Lines.rewrite = qrt95::MayRewrite::Yes;
        saveFloorFile();
        w.mnuJwSaved->setCaption(kJwSavedCaption);
    }
    Lines.keep(read(w.BemKai));
    if (damaged)
        vbui::MsgBox(QStringLiteral("JW梁データの一部が読めませんでした。読めた線だけを表示します。"), vbui::vbOKOnly,
                     QStringLiteral("JWデータ読込"));
    if (Lines.placed.empty())
        return;
    JwBemStart = w.bemCount();
    FirstFace = LineArc{};
    enterMode();
    w.ViewButton_Click(qrt95::ViewButton::Redraw);
    say(Ask::FaceOrRegion);
    label(kJwDeleteLabel);
    JwPick_Collect();
}

// ------------------------------------------------------------------ waiting lines

void BeamJwCommand::placed()
{
    FirstFace = LineArc{};
    saveFloorFile();
    w.Plan_Redraw();
    say(Ask::FaceOrRegion);
    label(kJwDeleteLabel);
    JwPick_Collect();
}

void BeamJwCommand::JwKasen_Draw() const
{
    if (w.Command_Active() != this)
        return;
    Lines.drawPlaced(kPlacedColour);
    if (isFirstFaceSet())
        xorTeal(FirstFace);
}

void BeamJwCommand::JwPick_Collect()
{
    std::vector<LineArc> candidates;
    const BeamColumns& c = w.Floor.columns;
    for (int i = 1; i <= c.count; ++i)
        for (int j = 1; j <= c.EdgeCount(i); ++j)
            candidates.push_back(LineArc{c.X1(i, j), c.Y1(i, j), 0, c.X2(i, j), c.Y2(i, j)});
    for (const qrt95::WallRec& wr : w.Floor.walls) {
        candidates.push_back(wr.L1);
        candidates.push_back(wr.L2);
    }
    for (const BeamRec& b : w.Floor.beams) {
        candidates.push_back(b.A);
        candidates.push_back(b.B);
    }
    PickLines = JwPick_Unique(candidates, qrt95::kJwLinesMax);
}

// ------------------------------------------------------------------ clicks of JW梁作図

bool BeamJwCommand::isFirstFaceSet() const
{
    const LineArc& f = FirstFace;
    return f.x1 != 0 || f.y1 != 0 || f.x2 != 0 || f.y2 != 0;
}

void BeamJwCommand::firstFaceDrop()
{
    if (isFirstFaceSet())
        xorTeal(FirstFace);
    FirstFace = LineArc{};
}

std::vector<ProvisionalMember>& BeamJwCommand::guides() { return sakuzuOf(w).kari().sets; }

bool BeamJwCommand::KasenMemory(const ProvisionalMember& k, float x, float y, bool faceADrawn)
{
    std::vector<ProvisionalMember>& list = guides();
    if (int(list.size()) >= kMaxKasen)
        return false;
    if (!faceADrawn)
        xorTeal(k.side1);
    xorTeal(k.side2);
    list.push_back(k);
    FirstFace = LineArc{};
    // The width across the pair, in the large dimension text.
    const qrt95::MemberPiece one[] = {{k.centre, k.side1, k.side2}};
    int16_t& size = qrt95::planView().SnpoMojiSize;
    const int16_t kept = size;
    size = 2;
    qrt95::Width_Dim_Draw(w, x, y, kBeamOlive, 1, one);
    size = kept;
    return true;
}

void BeamJwCommand::guideTakeBack()
{
    std::vector<ProvisionalMember>& list = guides();
    const ProvisionalMember& k = list.back();
    if (k.width > 0)
        xorTeal(k.side2);
    xorTeal(k.side1);
    list.pop_back();
}

void BeamJwCommand::regionBeam(const JwPair& pair)
{
    {
        qrt95::PlanBusy busy(w);
        w.Undo_Backup();
        BeamSite site = w.BeamSite_Make();
        Beam_FromKariBem(site, ProvisionalMember{pair.width, pair.centre, pair.a, pair.b});
        w.Beams_Draw();
    }
    qrt95::formState().WcLabelText = JwRegion_Message(pair);
    qrt95::WCLabel_Show();
}

void BeamJwCommand::JwBeam_Pick(float x, float y)
{
    if (Lines.placed.empty() || !Lines.waiting.empty())
        return;
    // A click between two faces: a guide line once a region beam was taken back, else a beam
    // while no guide line is listed or pending.
    const bool regionGuide = qrt95::WCLabel_Says(kJwGuideLabel) && ask_ == Ask::FaceOrRegion;
    if (regionGuide || (!isFirstFaceSet() && guides().empty())) {
        const JwPair pair = JwPair_AroundPoint(Lines.placed, x, y);
        if (pair.found) {
            if (!pair.widthTaken())
                return;
            if (regionGuide)
                KasenMemory(JwPair_Kasen(pair, x, y), x, y, false);
            else
                regionBeam(pair);
            return;
        }
    }
    // Else a face line: a placed line under the click, or an outline of the floor.
    LineArc picked;
    if (const int i = Lines.placedAt(x, y); i >= 0)
        picked = Lines.placed[size_t(i)];
    else if (const int j = BeamAt_Pick(PickLines, x, y))
        picked = PickLines[size_t(j - 1)];
    else
        return;
    if (asksFace1()) {
        LineArc face;
        if (!JwFirstFace(picked, x, y, guides(), face))
            return;
        FirstFace = face;
        xorTeal(FirstFace);
        say(Ask::Face2);
        return;
    }
    if (ask_ != Ask::Face2)
        return;
    const JwBeamSecondPick second = JwSecondFace(FirstFace, picked, x, y);
    if (second.made && KasenMemory(second.kasen, x, y, true))
        say(Ask::Face1);
}

bool BeamJwCommand::lineDelete(const PlanPoint& at) { return Lines.removeAt(at.x, at.y); }

bool BeamJwCommand::stepBack(const PlanPoint& at)
{
    if (!Lines.waiting.empty() || Lines.placed.empty()) {
        // Nothing placed: the mode closes, its file holding what is placed.
        Lines.waiting.discard();
        SijiEndCom_Click();
        return true;
    }
    // The pick's own step back: the last guide line, the last region beam, the pending face.
    if (asksFace1() && !guides().empty()) {
        guideTakeBack();
    } else if (asksFace1() && w.bemCount() > JwBemStart) {
        const LineArc& c = w.Floor.beam(w.bemCount()).Sin;
        float mx = 0, my = 0;
        const auto mid2 = qrt95::Element_MidPoint(c);
        mx = mid2.x;
        my = mid2.y;
        PlanPoint mid{mx, my};
        // The deletion opens the lines as last saved again.
        if (BeamCommand* del = dynamic_cast<BeamCommand*>(w.Command_Find(kCmdYosoSakujyo)))
            del->click(mid);
        label(kJwGuideLabel);
        return true;
    } else if (ask_ == Ask::Face2) {
        firstFaceDrop();
        say(Ask::FaceOrRegion);
    }
    // A placed line under the pointer is deleted (in memory; the file keeps it until the close).
    if (qrt95::WCLabel_Says(kJwDeleteLabel) && lineDelete(at)) {
        if (Lines.placed.empty())
            SijiEndCom_Click();
        return true;
    }
    // The cancel steps back once more within the mode.
    if (ask_ == Ask::Face2) {
        firstFaceDrop();
        say(guides().empty() ? Ask::FaceOrRegion : Ask::Face1);
    } else if (ask_ == Ask::Face1 && !guides().empty()) {
        // The last guide line goes back to its first face.
        const ProvisionalMember k = guides().back();
        if (k.width > 0)
            xorTeal(k.side2);
        guides().pop_back();
        FirstFace = k.side1;   // stays drawn
        say(Ask::Face2);
    }
    return true;
}

// ------------------------------------------------------------------ closing

void BeamJwCommand::SijiEndCom_Click()
{
    if (closing_)
        return;
    // An import closed before its lines were placed leaves the lines kept before in the file.
    if (Lines.rewrite == qrt95::MayRewrite::Yes)
        saveFloorFile();
    leaveMode();
    SakuzuHariCommand& sakuzu = sakuzuOf(w);
    if (guides().empty()) {
        // 作図梁 offers no distance after a pick that made no guide line.
        sakuzu.forgetMaeKyori();
        return;
    }
    // The guide lines go on as after 梁仮線終了 of 作図梁: crossing points, then provisional beams.
    sakuzu.keepGuides();
    w.Command_Start(kCmdSakuzuHari);
    w.KariEndCom_Click();
}

void BeamJwCommand::leaveMode()
{
    closing_ = true;
    modeOpen_ = false;
    w.ImportMode_Leave();
    FirstFace = LineArc{};
    Lines.forgetPlaced();
    Lines.waiting.discard();
    PickLines.clear();
    JwBemStart = 0;
    qrt95::formState().WcLabelText.clear();
    qrt95::WCLabel_Show();
    qrt95::setShown(*w.SijiEndCom, false);
    qrt95::setShown(*w.ComWCLM, false);
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
    if (w.Command_Active() == this)
        w.Return_Menu();
    w.Plan_Redraw();
    w.BeamMenus_Restore();
    closing_ = false;
}

void BeamJwCommand::cancel()
{
    // Another command or the cancel ends the mode: the placed lines are kept in the floor's file.
    if (closing_ || !modeOpen_)
        return;
    closing_ = true;
    modeOpen_ = false;
    if (Lines.rewrite == qrt95::MayRewrite::Yes)
        saveFloorFile();
    w.ImportMode_Leave();
    firstFaceDrop();
    Lines.forgetPlaced();
    Lines.waiting.discard();
    qrt95::setShown(*w.SijiEndCom, false);
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
    qrt95::formState().WcLabelText.clear();
    qrt95::WCLabel_Show();
    closing_ = false;
}

} // namespace plan
