// The drafting-program lines of the column window and the columns made from them.
#include "plan/column/clm_jw_cmd.h"
#include "platform/core/palette.h"

#include "plan/column/clm_dims_draw.h"
#include "plan/column/frm_clm.h"
#include "platform/core/vbpath.h"
#include "platform/ui/dialogs.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jwimport/cadz_file.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/plancmd/jw_import.h"

namespace plan {

namespace {

using qrt95::LineArc;
using qrt95::setShown;

constexpr int32_t kPlacedColour = vb::palette::kGrey;
constexpr int32_t kPickColour = vb::palette::kRed;
constexpr int32_t kRayColour = vb::palette::kRed;

const QString kSavedCaption = QStringLiteral("保存してあるJWcadデータ");
const QString kCloseCaption = QStringLiteral("JW 取込 閉じる");
const QString kRegionCaption = QStringLiteral("JW 領域指示 終了");
const QString kLineCaption = QStringLiteral("JW 線指示 終了");

QString pickPrompt(int k) { return QStringLiteral(" 柱の第") + QString::number(k) + QStringLiteral(" 線を指示。"); }

} // namespace

// Placing the waiting lines is reported through this callback, which leads to placed() and so to
// the saving of the floor's lines.
ClmJwCmd::ClmJwCmd(qrt95::PlanCommandForm& window)
    : ClmCommand(window), Picks(kClmMaxEdges, kPickColour)
{
    Lines.onPlaced = [this](const qrt95::PlanPoint&) { placed(); };
}

QString ClmJwCmd::name() const { return kCmdJwCLM; }

void ClmJwCmd::say(Ask ask, bool show)
{
    ask_ = ask;
    switch (ask) {
    case Ask::LineOrRegion: prompt_ = kClmJwIdlePrompt; break;
    case Ask::PlacedLines: prompt_ = kClmJwPlacedPrompt; break;
    case Ask::NextLine: prompt_ = pickPrompt(Picks.count() + 1); break;
    }
    if (show)
        w.Prompt_Show(prompt_);
}

void ClmJwCmd::forget()
{
    Lines.clear();
    Picks.clear();
}

// Answers true even when the right click changed nothing, for instance while the rays of a region
// click are still flashing.
bool ClmJwCmd::stepBack(const qrt95::PlanPoint& at)
{
    rightClick(at.x, at.y);
    return true;
}

QString ClmJwCmd::floorFile(const QString& suffix) const { return ClmJw_FilePath(suffix); }

// Lines.rewrite decides whether an existing file may be replaced, so it must belong to the lines
// now in Lines.placed. The user is told of a failure here; the callers carry on without looking at
// the result.
bool ClmJwCmd::saveFloorFile()
{
    if (JwCLMdataOut(floorFile(w.GenKaiStr), Lines.placed, Lines.rewrite))
        return true;
    vbui::MsgBox(QStringLiteral("JW柱データを保存できませんでした。"), vbui::vbOKOnly, kClmDrawTitle);
    return false;
}

// ------------------------------------------------------------------ the menu

void ClmJwCmd::mnuOpenJW_Click()
{
    // The floor's own file goes before that of MaeKaiStr. mnuUseJWdata_Click chooses in the same
    // order, so the caption names the data that will really be loaded; change both together.
    if (vb::FileExists(floorFile(w.GenKaiStr))) {
        w.mnuUseJWdata->setCaption(kSavedCaption);
        w.mnuUseJWdata->setEnabled(true);
    } else if (!w.MaeKaiStr.isEmpty() && vb::FileExists(floorFile(w.MaeKaiStr))) {
        w.mnuUseJWdata->setCaption(w.MaeKaiStr + QStringLiteral("階で取り込んだJW柱データ"));
        w.mnuUseJWdata->setEnabled(true);
    } else {
        w.mnuUseJWdata->setEnabled(false);
    }
}

void ClmJwCmd::enterMode()
{
    for (vbui::MenuItem* m : {w.MnuOkiCLM, w.MnuSakuzuCLM, w.MnuClmCopy, w.MnuCLMname, w.MnuToEnCLM, w.MnuToJyokai,
                              w.MnuToKakai})
        m->setEnabled(false);
    // A control may be absent, so the pointer is tested before its visibility.
    for (vbui::Control* c : {static_cast<vbui::Control*>(w.CalcPicture), static_cast<vbui::Control*>(w.KeyPicture),
                             static_cast<vbui::Control*>(w.Picture2), static_cast<vbui::Control*>(w.ComClmCopy),
                             static_cast<vbui::Control*>(w.KariEndCom)})
        if (c && c->Visible())
            setShown(*c, false);
    w.Command_Start(kCmdJwCLM);
    // The prompt shown after the mode's name, so that it stands right of it.
    w.CMDdspLabel->setCaption(QStringLiteral(" JW柱作図 "));
    say(Ask::LineOrRegion);
    // This text also switches off the taking back of a part: rightClick does that only while
    // kClmJwUndoLabel is on the label.
    qrt95::WCLabel_ShowMessage(kClmJwDeleteLabel);
    w.SijiEndCom->setCaption(kCloseCaption);
    qrt95::SijiEndCom_Place(0, 0);
}

// A file without lines still clears the lines placed before, whereas no file at all leaves them.
// With lines, they are set waiting before the mode is entered, and nothing is saved until placed()
// is called.
void ClmJwCmd::mnuGetNewJW_Click()
{
    if (w.ComClmCopy->isVisible())
        setShown(*w.ComClmCopy, false);
    const qrt95::JwImportRead read = qrt95::JwImport_Open(w, kClmJwModeBack, kClmJwMaxLines);
    if (read.fileThere) {
        // A file was left: what was placed before goes, even when it holds no line.
        const bool shown = !Lines.placed.empty();
        Lines.clear();
        if (shown)
            w.Plan_Redraw();
        if (read.lines.isEmpty())
            qrt95::JwImport_NoData(read.help);
    }
    if (read.lines.isEmpty()) {
        qrt95::JwImport_Leave(w);
        return;
    }
    Lines.waiting.set(std::vector<LineArc>(read.lines.begin(), read.lines.end()));
    enterMode();
}

void ClmJwCmd::mnuUseJWdata_Click()
{
    const QString own = floorFile(w.GenKaiStr);
    bool damaged = false;
    // Copies the lines of MaeKaiStr only when this floor has no file of its own, so own lines are
    // never replaced by this step.
    if (!vb::FileExists(own) && !w.MaeKaiStr.isEmpty() && vb::FileExists(floorFile(w.MaeKaiStr))) {
        // the floor's file is made afresh from the lower floor's
        Lines.placed = JwCLMdataInp(floorFile(w.MaeKaiStr), &damaged);
        // There is no file of this floor to protect, so the copy may be written.
        Lines.rewrite = qrt95::MayRewrite::Yes;
        saveFloorFile();
        w.mnuUseJWdata->setCaption(kSavedCaption);
    }
    // Read from the floor's own file in either case, so that Lines gets its lines and report
    // together. If the copy could not be written, its lines are not used.
    qrt95::JwLinesRead read = JwCLMdata_Read(own);
    // Damage in the other floor's file would not show in the fresh copy, so the earlier flag is
    // carried on. The report has to be asked before the reading is moved away.
    damaged = damaged || !read.report.whole();
    Lines.keep(std::move(read));
    if (damaged)
        vbui::MsgBox(QStringLiteral("JW柱データの一部が読めませんでした。読めた線だけを表示します。"), vbui::vbOKOnly,
                     kClmDrawTitle);
    // Leaves before the import mode is entered, so there is no mode to undo.
    if (Lines.placed.empty())
        return;
    w.ImportMode_Enter(kClmJwModeBack);
    drawPlaced();
    w.FreeParts_Draw(1);
    w.ClmFloor_Draw(1);
    enterMode();
}

// ------------------------------------------------------------------ waiting lines

void ClmJwCmd::placed()
{
    saveFloorFile();
    w.ClmFloor_Draw(1);
    w.FreeParts_Draw(1);
    drawPlaced();
    say(Ask::PlacedLines);
}

void ClmJwCmd::drawPlaced() const { Lines.drawPlaced(kPlacedColour); }

// ------------------------------------------------------------------ clicks of JW柱作図

void ClmJwCmd::JwCLMsakuzu(float x, float y)
{
    // The wait in regionClick lets further clicks in, and a second region must not start inside
    // the first.
    if (Lines.placed.empty() || regionRunning_)
        return;
    if (const int i = Lines.placedAt(x, y); i >= 0) {
        if (Picks.full())
            return;
        w.SijiEndCom->setCaption(kLineCaption);
        // The prompt moves to the next number only when the pick was accepted.
        if (Picks.pick(QStringLiteral("柱"), qrt95::PlanPoint{x, y}, Lines.placed[size_t(i)]))
            say(Ask::NextLine);
        return;
    }
    // Once an outline is begun, a click beside the lines is ignored, so the two ways of making a
    // part do not mix.
    if (Picks.count() > 0)
        return;
    regionClick(x, y);
}

// The part must already be in the floor, under a number counted from 1. The point is where the
// dimensions are taken through: the click for a region, the inner point for a picked outline.
void ClmJwCmd::newPartDrawn(int part, float x, float y)
{
    for (const ClmEdge& e : w.Floor.part(part).Edges)
        qrt95::Shape_Draw(qrt95::kKindLine, e.e.x1, e.e.y1, 0, e.e.x2, e.e.y2, kClmFreePartColour, 0);
    w.ClmSnpo_Draw(x, y, kClmDimColour);
    w.Floor_Save();
}

void ClmJwCmd::regionClick(float x, float y)
{
    regionRunning_ = true;
    const ClmRegionOutcome r = ClmJw_RegionClick(w.Floor, Lines.placed, x, y);
    // The rays and the crossings they met flash on the canvas.
    for (const ClmJwRay& ray : r.rays) {
        qrt95::Rubber_Draw(qrt95::kKindLine, ray.from.x, ray.from.y, 0, ray.to.x, ray.to.y, kRayColour, 0);
        for (const qrt95::PlanPoint& h : ray.hits)
            qrt95::Circle_XorDraw(h.x, h.y, kRayColour, 200);
    }
    // The figures are drawn in XOR, so repeating them with the same values after the wait removes
    // them and brings back what lay beneath.
    qrt95::Wait_Seconds(0.05);
    for (const ClmJwRay& ray : r.rays) {
        for (const qrt95::PlanPoint& h : ray.hits)
            qrt95::Circle_XorDraw(h.x, h.y, kRayColour, 200);
        qrt95::Rubber_Draw(qrt95::kKindLine, ray.from.x, ray.from.y, 0, ray.to.x, ray.to.y, kRayColour, 0);
    }
    // Cleared before any of the returns below; left set, it would block clicks, right clicks and
    // the end button.
    regionRunning_ = false;
    switch (r.result) {
    case ClmRegion::NoRegion:
        vbui::MsgBox(kClmRegionError, vbui::vbOKOnly, kClmRegionTitle);
        return;
    case ClmRegion::Overlap:
        vbui::MsgBox(kClmOverlap, vbui::vbOKOnly, kClmDrawTitle);
        return;
    case ClmRegion::TooMany:
        vbui::MsgBox(QStringLiteral("これ以上柱を作図できません。"), vbui::vbOKOnly, kClmDrawTitle);
        return;
    case ClmRegion::Made:
        break;
    }
    newPartDrawn(r.part, x, y);
    w.SijiEndCom->setCaption(kRegionCaption);
    qrt95::SijiEndCom_Place(x, y);
    // Offered only under the idle prompt. After an outline was closed the prompt is PlacedLines
    // and the label stays as it is.
    if (ask_ == Ask::LineOrRegion) {
        qrt95::WCLabel_ShowMessage(kClmJwUndoLabel);
    }
}

// ------------------------------------------------------------------ picked outline

void ClmJwCmd::KariCLMDraw()
{
    // The canvas was cleared: the waiting lines are no longer shown.
    Lines.forgetShown();
    if (w.Command_Active() == this)
        Picks.drawWithJoints();   // drawing the figures once more on a cleared canvas shows them
}

// One button with two meanings: with picked lines it closes the outline and stays in the mode,
// without them it leaves the mode.
void ClmJwCmd::SijiEndCom_Click()
{
    if (regionRunning_)
        return;
    // An import closed before its lines were placed leaves the lines kept before in the file.
    if (Lines.rewrite == qrt95::MayRewrite::Yes)
        saveFloorFile();
    if (!Lines.waiting.empty()) {
        Lines.waiting.discard();
        Lines.forgetPlaced();
    }
    if (Picks.count() <= 0) {
        leaveMode();
        return;
    }
    // The sides are taken out before Picks is cleared, and the figures are drawn a second time to
    // remove them from the canvas while Picks still holds them.
    std::vector<LineArc> picked = Picks.sides();
    Picks.drawWithJoints();
    Picks.clear();
    qrt95::PlanPoint inner;
    const int part = ClmJw_CloseOutline(w.Floor, picked, inner);
    // With part 0 nothing is added and no message appears; the picks are gone and the prompt asks
    // for lines again.
    if (part > 0)
        newPartDrawn(part, inner.x, inner.y);
    w.CMDdspLabel->setCaption(QStringLiteral(" JW柱作図 "));
    say(Ask::PlacedLines);
    w.SijiEndCom->setCaption(kRegionCaption);
    qrt95::SijiEndCom_Place(0, 0);
}

// The placed lines are forgotten before the redraw, so that it does not bring them back. They
// remain in the floor's file for the next entry.
void ClmJwCmd::leaveMode()
{
    w.ImportMode_Leave();
    setShown(*w.SijiEndCom, false);
    Lines.forgetPlaced();
    w.ViewButton_Click(qrt95::ViewButton::Redraw);
    w.Return_Menu();
    w.SijiEndCom->setCaption(QStringLiteral("指示終了"));
}

// ------------------------------------------------------------------ right button

void ClmJwCmd::rightClick(float x, float y)
{
    // The flashing rays of a region click let other events run; they wait for its end.
    if (regionRunning_)
        return;
    // While an outline is open the right button concerns its picks alone; placed lines and
    // finished parts are not touched.
    if (Picks.count() > 0) {
        Picks.reopen();
        if (Picks.count() == 0)
            w.SijiEndCom->setCaption(kCloseCaption);
        say(Ask::NextLine);
        return;
    }
    Lines.removeAt(x, y);
    if (w.Floor.partSu() > 0 && qrt95::WCLabel_Says(kClmJwUndoLabel)) {
        // The part just made by the region click is taken back.
        const ColumnPartRec& p = w.Floor.parts.back();
        // A part whose flag is not 0 is left alone, even if it is the last.
        if (p.TogoFlag == 0) {
            const qrt95::PlanPoint in = ClmPart_InnerPoint(p);
            w.ClmSnpo_Draw(in.x, in.y, 0);
            // The backup must hold the part, so it is made before the removal. The reference p is
            // good only until pop_back, hence the drawing over in colour 0 comes first too.
            w.Undo_Backup();
            for (const ClmEdge& e : p.Edges)
                qrt95::Shape_Draw(qrt95::kKindLine, e.e.x1, e.e.y1, 0, e.e.x2, e.e.y2, 0, 0);
            w.Floor.parts.pop_back();
            w.Floor_Save();
        }
    }
    say(Ask::LineOrRegion);
    // Replaces the undo text, so a second right click does not take back one more part: two right
    // clicks after one region click remove one part.
    qrt95::WCLabel_ShowMessage(kClmJwDeleteLabel);
}

} // namespace plan
