// The drafting-program lines of the beam window and the beams made from them.
#include "plan/beam/beam_jw_cmd.h"

#include "plan/beam/frm_beam.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"

namespace plan {

using qrt95::LineArc;
using qrt95::PlanPoint;

namespace {

constexpr int32_t kSystemColour = int32_t(0x80000000);
constexpr int32_t kPlacedColour = 0xC0C0C0;
const QString kCloseCaption = QStringLiteral("JW 取込 閉じる");
// Lines read from the coordinate file before the short ones are left out.
constexpr int kReadMax = 32000;

BeamJwCommand* jwOf(const FrmBeam& w) { return dynamic_cast<BeamJwCommand*>(w.Command_Find(kCmdJwBeam)); }

} // namespace

void BeamJw_Register(FrmBeam& w)
{
    BeamJwCommand& jw = w.Command_Add<BeamJwCommand>();
    w.Pending_Set(&jw);
    w.mnuOpenJW->onClick = [&jw] { jw.mnuOpenJW_Click(); };
    w.mnuJwNew->onClick = [&jw] { jw.mnuGetNewJW_Click(); };
    w.mnuJwSaved->onClick = [&jw] { jw.mnuUseJWdata_Click(); };
    w.overlays.push_back([&jw] { jw.drawPlaced(); });
}

int BeamJw_PlacedCount(const FrmBeam& w)
{
    const BeamJwCommand* jw = jwOf(w);
    return jw ? int(jw->Sen.size()) : 0;
}

void BeamJw_Reopen(FrmBeam& w)
{
    if (BeamJwCommand* jw = jwOf(w); jw && !jw->Sen.empty())
        jw->mnuUseJWdata_Click();
}

BeamJwCommand::BeamJwCommand(qrt95::PlanCommandForm& window) : BeamCommand(window) {}

void BeamJwCommand::say(const QString& prompt)
{
    prompt_ = prompt;
    w.Prompt_Show(prompt);
}

void BeamJwCommand::label(const QString& text)
{
    qrt95::formState().WcLabelText = text;
    qrt95::WCLabel_Show();
}

bool BeamJwCommand::saveFloorFile()
{
    if (qrt95::JwLines_Write(qrt95::kJwBeamPrefix, w.BemKai, Sen))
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
    w.setBackColor(kBeamJwModeBack);
    w.Command_Start(kCmdJwBeam);
    modeOpen_ = true;
    w.CMDdspLabel->setCaption(QStringLiteral(" JW梁作図 "));
    w.SijiEndCom->setCaption(kCloseCaption);
    qrt95::SijiEndCom_Place(0, 0);
    if (w.WallClmAri == 1) {
        // The wall-column toggle stands just above the end button.
        w.ComWCLM->setWidth(w.SijiEndCom->Width() / 2);
        w.ComWCLM->setHeight(w.SijiEndCom->Height() / 3);
        w.ComWCLM->setLeft(w.SijiEndCom->Left());
        w.ComWCLM->setTop(w.SijiEndCom->Top() - w.SijiEndCom->Height() + w.SijiEndCom->Height() / 3);
        w.ComWCLM->setFontSize(10);
        qrt95::setShown(*w.ComWCLM, true);
    }
}

void BeamJwCommand::mnuGetNewJW_Click()
{
    if (qrt95::formState().CmdIfmText != qrt95::kIdlePrompt)
        return;
    w.setBackColor(kBeamJwModeBack);
    qrt95::CmdIfm_Wait(w);
    QString help;
    qrt95::JwImport_HelpText(help);
    QVector<LineArc> lines;
    std::vector<LineArc> usable;
    if (qrt95::JwImport_Run(lines, help, kReadMax)) {
        // A file was left: the lines placed before go, even when it holds no usable line.
        Sen.clear();
        Waiting.drop();
        usable = JwBeam_Usable(lines, qrt95::kJwLinesMax);
    }
    if (usable.empty()) {
        w.setBackColor(kSystemColour);
        qrt95::CmdIfm_Restore();
        return;
    }
    Waiting.set(std::move(usable));
    JwBemStart = w.bemCount();
    enterMode();
    say(kJwBasePrompt);
}

void BeamJwCommand::mnuUseJWdata_Click()
{
    if (!qrt95::JwLines_Exists(qrt95::kJwBeamPrefix, w.BemKai) && !w.MaeKaiNo.isEmpty() &&
        qrt95::JwLines_Exists(qrt95::kJwBeamPrefix, w.MaeKaiNo.toInt())) {
        Sen = qrt95::JwLines_Read(qrt95::kJwBeamPrefix, w.MaeKaiNo.toInt());
        saveFloorFile();
        w.mnuJwSaved->setCaption(kJwSavedCaption);
    }
    Sen = qrt95::JwLines_Read(qrt95::kJwBeamPrefix, w.BemKai);
    if (Sen.empty())
        return;
    JwBemStart = w.bemCount();
    enterMode();
    w.WariCom_Click(0);
    say(kJwPickPrompt);
    label(kJwDeleteLabel);
    JwPick_Collect();
}

// ------------------------------------------------------------------ waiting lines

bool BeamJwCommand::place(PlanPoint& p)
{
    std::vector<LineArc> placed;
    if (!Waiting.place(p.x, p.y, placed))
        return false;
    Sen = std::move(placed);
    saveFloorFile();
    w.Plan_Redraw();
    say(kJwPickPrompt);
    label(kJwDeleteLabel);
    JwPick_Collect();
    return true;
}

void BeamJwCommand::drawPlaced() const
{
    if (w.Command_Active() != this)
        return;
    for (const LineArc& l : Sen)
        qrt95::Shape_Draw(l.R > 0 ? qrt95::kKindArc : qrt95::kKindLine, l.x1, l.y1, l.R, l.x2, l.y2, kPlacedColour, 0);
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

void BeamJwCommand::JwBeam_Pick(float x, float y)
{
    if (Sen.empty() || !Waiting.empty())
        return;
    const JwPair pair = JwPair_AroundPoint(Sen, x, y);
    if (!pair.found || !pair.widthTaken())
        return;
    {
        qrt95::PlanBusy busy(w);
        w.Undo_Backup();
        BeamSite site = w.BeamSite_Make();
        Beam_FromKariBem(site, KariBeam{pair.width, pair.centre, pair.a, pair.b});
        w.Beams_Draw();
    }
    label(JwRegion_Message(pair));
}

bool BeamJwCommand::stepBack(const PlanPoint& at)
{
    qrt95::FormServicesState& st = qrt95::formState();
    if (!Waiting.empty() || Sen.empty()) {
        // Nothing placed: the mode closes, its file holding what is placed.
        Waiting.drop();
        SijiEndCom_Click();
        return true;
    }
    if (w.bemCount() > JwBemStart) {
        // The last beam a region click made is taken back.
        const LineArc& c = w.Floor.beam(w.bemCount()).Sin;
        float mx = 0, my = 0;
        qrt95::Element_MidPoint(c.x1, c.y1, c.R, c.x2, c.y2, mx, my);
        PlanPoint mid{mx, my};
        if (BeamCommand* del = dynamic_cast<BeamCommand*>(w.Command_Find(kCmdYosoSakujyo)))
            del->click(mid);
        label(kJwGuideLabel);
        return true;
    }
    if (st.WcLabelText != kJwDeleteLabel)
        return false;
    for (size_t i = 0; i < Sen.size(); ++i) {
        const LineArc& l = Sen[i];
        int16_t hit = 0;
        qrt95::Element_Pick_Check(at.x, at.y, l.x1, l.y1, l.R, l.x2, l.y2, hit);
        if (hit != 1)
            continue;
        qrt95::Shape_Draw(l.R > 0 ? qrt95::kKindArc : qrt95::kKindLine, l.x1, l.y1, l.R, l.x2, l.y2, 0, 0);
        Sen.erase(Sen.begin() + std::ptrdiff_t(i));
        break;
    }
    if (Sen.empty()) {
        SijiEndCom_Click();
        return true;
    }
    say(kJwPickPrompt);
    label(kJwDeleteLabel);
    return true;
}

// ------------------------------------------------------------------ closing

void BeamJwCommand::SijiEndCom_Click()
{
    if (closing_)
        return;
    saveFloorFile();
    leaveMode();
}

void BeamJwCommand::leaveMode()
{
    closing_ = true;
    modeOpen_ = false;
    w.setBackColor(kSystemColour);
    Sen.clear();
    Waiting.drop();
    PickLines.clear();
    JwBemStart = 0;
    label(QString());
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
    saveFloorFile();
    w.setBackColor(kSystemColour);
    Sen.clear();
    Waiting.drop();
    qrt95::setShown(*w.SijiEndCom, false);
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
    label(QString());
    closing_ = false;
}

} // namespace plan
