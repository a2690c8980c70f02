// JW独基礎作図: footings from the drafting program's lines.
#include "plan/foundation/kiso_jw_cmd.h"
#include "platform/core/palette.h"

#include "plan/foundation/frm_kiso.h"
#include "plan/foundation/model/kiso_footing_edit.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_area_edges.h"
#include "shared/model/jobfiles/jw_lines_file.h"
#include "shared/model/plancmd/region_rays.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/plancmd/jw_import.h"

namespace plan {

namespace {

using qrt95::PlanPoint;
using qrt95::setShown;

// Turns imported drafting lines into isolated footings. Lines come either fresh from the companion
// program, waiting until they are placed and then saved, or straight from the keep file. Once
// placed, they yield an outline by picking sides in order and closing them, or by one click inside
// a region. Both ways meet in made(), which checks the outline and hands over to the shared naming
// step. Lines, Picks and naming_ together hold the state, and leaveMode() clears the lines and
// picks and gives the window back.
constexpr int32_t kPickColour = vb::palette::kRed;
constexpr int32_t kPlacedColour = vb::palette::kGrey;
constexpr int32_t kButtonFace = int32_t(0x8000000F);

// The end button carries one of these three captions, but they are only labels: JwFooting_Close
// decides by the number of picked sides, not by the text.
const QString kCloseCaption = QStringLiteral("JW 取込 閉じる");
const QString kRegionCaption = QStringLiteral("JW 領域指示 終了");
const QString kLineCaption = QStringLiteral("JW 線指示 終了");
const QString kPlacePrompt = QStringLiteral("基準点を指示して下さい");
const QString kPickPrompt = QStringLiteral("独立基礎の線を(順に)選んで下さい");
const QString kReusePrompt = QStringLiteral("独基礎第１線を指示(領域ｸﾘｯｸ可能？)");
const QString kNextPrompt = QStringLiteral("独立基礎線の第１線を指示");
const QString kRegionError = QStringLiteral("この位置で柱領域作成はできません");
const QString kOverlap = QStringLiteral("前の基礎と重なりました");

} // namespace

QString JwKeep_Path() { return qrt95::JwImport_ProgramFile(kJwKeepFileName); }

// The cast to frmKISO is unchecked, so only that window may create this command. naming_ is built
// from w and must stay declared after it in the class.
JwFootingCommand::JwFootingCommand(qrt95::PlanCommandForm& window)
    : qrt95::PlanCommand(window),
      Picks(kMaxDksEdges, kPickColour),
      w(static_cast<frmKISO&>(window)),
      naming_(w)
{
    Lines.onPlaced = [this](const PlanPoint&) { placed(); };
    Lines.waiting.onDropped = [this] { leaveMode(); };
    window.Pending_Set(&Lines.waiting);
}

// The step is derived from the state rather than stored, so it cannot drift from it. The order of
// the tests matters: naming outranks waiting lines, and waiting lines outrank picked ones.
JwFootingCommand::Step JwFootingCommand::step() const
{
    if (naming_.active())
        return Step::Name;
    if (!Lines.waiting.empty())
        return Step::PlaceLines;
    return Picks.count() > 0 ? Step::PickNextLine : Step::PickLineOrRegion;
}

QString JwFootingCommand::prompt() const { return naming_.active() ? kFootingNamePrompt : prompt_; }

// Keeps the text as well as showing it, so that prompt() later returns the same words.
void JwFootingCommand::say(const QString& prompt)
{
    prompt_ = prompt;
    w.Prompt_Show(prompt);
}

// ------------------------------------------------------------------ the menu

void JwFootingCommand::mnuOpenJW_Click() { w.mnuUseJWdata->setEnabled(vb::FileExists(JwKeep_Path())); }

void JwFootingCommand::enterMode(const QString& prompt)
{
    for (vbui::Control* c : {static_cast<vbui::Control*>(w.CalcPicture), static_cast<vbui::Control*>(w.KeyPicture),
                             static_cast<vbui::Control*>(w.Picture2), static_cast<vbui::Control*>(w.KariEndCom)})
        if (c && c->Visible())
            setShown(*c, false);
    w.Command_Start(kCmdJwKiso);
    w.ImportMode_Enter(kJwKisoModeBack);
    w.KisoMenus_Disable();
    w.CMDdspLabel->setCaption(QStringLiteral(" ") + kCmdJwKiso + QStringLiteral(" "));
    say(prompt);
    w.SijiEndCom->setCaption(kCloseCaption);
    qrt95::SijiEndCom_Place(0, 0);
}

void JwFootingCommand::mnuGetNewJW_Click()
{
    // The companion program's lines, at most as many usable ones as the window keeps.
    const qrt95::JwImportRead read = qrt95::JwImport_Open(w, kJwKisoModeBack, 10 * kJwKisoMaxLines);
    // Up to 30000 raw lines are read (10 * 3000) so that enough remain after the unusable ones are
    // sifted out; at most 3000 go on.
    const std::vector<LineArc> usable =
        JwKiso_Usable(std::vector<LineArc>(read.lines.begin(), read.lines.end()), kJwKisoMaxLines);
    if (read.fileThere && !Lines.placed.empty()) {
        // A file was left: what was placed before goes, even when it holds no usable line.
        Lines.clear();
        w.Plan_Redraw();
    }
    // The old lines may already be gone at this point; with nothing usable to place, the import
    // ends before the command's own mode is entered.
    if (usable.empty()) {
        qrt95::JwImport_Leave(w);
        return;
    }
    enterMode(kPlacePrompt);
    Lines.waiting.set(usable);
}

void JwFootingCommand::mnuUseJWdata_Click()
{
    w.ImportMode_Enter(kJwKisoModeBack);
    const qrt95::JwLinesRead read = qrt95::JwLines_ReadPath(JwKeep_Path(), kJwKisoMaxLines);
    if (!read.report.whole())
        vbui::MsgBox(QStringLiteral("保存してあるJWcadデータの一部が読めませんでした。読めた線だけを使います。"),
                     vbui::vbOKOnly);
    // Nothing to reuse: the import mode entered above is undone. Lines placed earlier are
    // untouched, because they are cleared only further down.
    if (read.lines.empty()) {
        w.ImportMode_Leave(kButtonFace);
        return;
    }
    enterMode(kReusePrompt);
    Lines.clear();
    Lines.keep(read);
    w.Plan_Redraw();
}

// Runs when the waiting lines have been set down. A failed save is only reported; the lines stay
// usable for this session.
void JwFootingCommand::placed()
{
    // The placed set is kept for a later reuse, in this floor or another.
    if (!qrt95::JwLines_WritePath(JwKeep_Path(), Lines.placed, Lines.rewrite, kJwKisoMaxLines))
        vbui::MsgBox(QStringLiteral("JWcadデータを保存できませんでした。"), vbui::vbOKOnly);
    w.Plan_Redraw();
    say(kPickPrompt);
}

void JwFootingCommand::drawPlaced() const { Lines.drawPlaced(kPlacedColour); }

void JwFootingCommand::canvasCleared()
{
    Lines.forgetShown();
    Picks.drawWithJoints();
}

// ------------------------------------------------------------------ clicks

void JwFootingCommand::JwFooting_Click(float x, float y)
{
    // regionRunning_ turns away a click that arrives while the rays of an earlier one are still
    // being flashed.
    if (Lines.placed.empty() || regionRunning_ || naming_.active())
        return;
    // A line under the pointer takes precedence over the region around it; a negative index means
    // no line was hit.
    const int i = Lines.placedAt(x, y);
    if (i >= 0) {
        if (Picks.full()) {
            vbui::MsgBox(QStringLiteral("独立基礎の辺は%1本までです。").arg(kMaxDksEdges), vbui::vbOKOnly,
                         kFootingAddTitle);
            return;
        }
        w.SijiEndCom->setCaption(kLineCaption);
        // The prompt is copied back from the label, so that prompt() agrees with what the window
        // shows after the pick.
        if (Picks.pick(QStringLiteral("独立基礎"), PlanPoint{x, y}, Lines.placed[size_t(i)]))
            prompt_ = w.CMDIfmLabel->Caption();
        return;
    }
    // Once an outline has been started, a click that misses the lines does nothing, so picked
    // sides and a region are never mixed.
    if (Picks.count() > 0)
        return;
    regionClick(x, y);
}

void JwFootingCommand::regionClick(float x, float y)
{
    regionRunning_ = true;
    const qrt95::RegionRays rays = qrt95::RegionRays_Cast(Lines.placed, x, y);
    qrt95::RegionRays_Flash(rays, kPickColour, 200);
    regionRunning_ = false;
    std::optional<std::vector<LineArc>> collected;
    // A closed footing needs at least three sides, and no ray may have missed. With two lines
    // found, collected stays empty and the error below is shown.
    if (!rays.missed && rays.found.size() >= 3)
        collected = qrt95::Element_AreaEdges_Collect(kCmdJwKiso, {x, y}, rays.found);
    if (!collected) {
        vbui::MsgBox(kRegionError, vbui::vbOKOnly, QStringLiteral("領域指定エラー"));
        return;
    }
    made(*collected);
}

// Common end of both ways of making an outline. An overlap or a refusal returns before the naming
// starts, leaving the placed lines ready for another try.
void JwFootingCommand::made(const std::vector<LineArc>& edges)
{
    if (JwKiso_Duplicates(w.Floor, edges)) {
        vbui::MsgBox(kOverlap, vbui::vbOKOnly, QStringLiteral("基礎作図エラー"));
        return;
    }
    const KisoRefusal r = Footing_NamePrompt(w.Floor, edges, 0, 0);
    if (r.refused()) {
        vbui::MsgBox(r.message, vbui::vbOKOnly, r.title);
        return;
    }
    w.Plan_Redraw();
    naming_.FootingName_KeyShow();
}

qrt95::Entry JwFootingCommand::keyed(const QString& text)
{
    // A refused name has already been reported by FootingName_Commit, which restarts the panel, so
    // the key is simply taken and naming goes on.
    if (!naming_.active() || !naming_.FootingName_Commit(text))
        return qrt95::Entry::Taken;
    // Ready for the next footing from the same lines.
    w.CMDdspLabel->setCaption(QStringLiteral(" ") + kCmdJwKiso + QStringLiteral(" "));
    say(kNextPrompt);
    w.SijiEndCom->setCaption(kRegionCaption);
    qrt95::SijiEndCom_Place(0, 0);
    return qrt95::Entry::Taken;
}

// ------------------------------------------------------------------ picked outline

void JwFootingCommand::JwFooting_Close()
{
    if (regionRunning_ || naming_.active())
        return;
    // With no side picked, the same button closes the whole mode instead of an outline.
    if (Picks.count() == 0) {
        // The end of the mode; the keep file stays for a later reuse.
        leaveMode();
        w.Return_Menu();
        return;
    }
    if (!Lines.waiting.empty())
        Lines.waiting.discard();
    // The sides are copied out before clear() empties the list. If they cannot be closed, the
    // picks are gone all the same and picking starts afresh.
    const std::vector<LineArc> picked = Picks.sides();
    Picks.drawWithJoints();
    Picks.clear();
    const auto closed = JwKiso_CloseOutline(picked);
    w.CMDdspLabel->setCaption(QStringLiteral(" ") + kCmdJwKiso + QStringLiteral(" "));
    say(kPickPrompt);
    w.SijiEndCom->setCaption(kRegionCaption);
    qrt95::SijiEndCom_Place(0, 0);
    if (closed)
        made(*closed);
}

// Clears the placed lines from the window but does not touch the keep file, so mnuUseJWdata_Click
// can bring them back.
void JwFootingCommand::leaveMode()
{
    w.ImportMode_Leave(kButtonFace);
    setShown(*w.SijiEndCom, false);
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
    Lines.clear();
    Picks.clear();
    w.Plan_Redraw();
}

// Undoes one thing at a time: the naming first, then the last picked side, then a placed line.
// False is returned only when there are no placed lines to work on.
bool JwFootingCommand::stepBack(const PlanPoint& at)
{
    if (regionRunning_)
        return true;
    if (naming_.active()) {
        // The footing waiting for its name is dropped; the lines stay in use.
        naming_.drop();
        w.SijiEndCom->setCaption(kRegionCaption);
        qrt95::SijiEndCom_Place(0, 0);
        say(kNextPrompt);
        return true;
    }
    if (Lines.placed.empty())
        return false;
    if (Picks.count() > 0) {
        Picks.reopen();
        const int m = Picks.count();
        if (m == 0)
            w.SijiEndCom->setCaption(kCloseCaption);
        // The prompt names the side to pick next: with two sides left, m + 1 asks for the third.
        say(QStringLiteral("独基礎第 ") + QString::number(m + 1) + QStringLiteral("線を指示(領域ｸﾘｯｸ可能？)。"));
        return true;
    }
    // The placed line under the pointer goes (the keep file keeps it).
    Lines.removeAt(at.x, at.y);
    return true;
}

// Does nothing unless a name is awaited. The placed lines stay, so the next footing can be made
// from them.
void JwFootingCommand::Naming_End()
{
    if (!naming_.active())
        return;
    naming_.drop();
    say(kNextPrompt);
}

void JwFootingCommand::cancel()
{
    naming_.drop();
    // The mode is left only if lines or picks are in use; otherwise the window's colour and end
    // button are not touched.
    if (!Lines.placed.empty() || !Lines.waiting.empty() || Picks.count() > 0) {
        Lines.waiting.discard();
        leaveMode();
    }
}

} // namespace plan
