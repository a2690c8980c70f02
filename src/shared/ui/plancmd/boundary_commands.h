#pragma once
// The boundary-line commands every plan window that keeps a floor's boundary lines shares: the
// temporary lines laid from a grid line (offset by a typed distance, or turned about a grid point
// first), the real lines drawn between their marks and committed to the floor, the lines deleted
// under a click or inside a box, and the lines copied in parallel or mirrored. A window gives its
// floor through BoundarySite and registers the commands with its own names.
#include "platform/core/palette.h"
#include "shared/model/plancmd/boundary_lines.h"
#include "shared/ui/plancmd/box_command.h"
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/plan_command_form.h"

#include <QString>
#include <optional>
#include <vector>

namespace qrt95 {

// The construction of the boundary-line commands: temporary lines, the marks between which real
// lines are drawn, and the real lines drawn so far. Held by the window across the offset and the
// real-line commands; a cancel clears it.
struct BoundaryBuild {
    std::vector<LineArc> KariSen;
    std::vector<PlanPoint> Cross;   // the marks; the first CrossDrawn have a circle on screen
    size_t CrossDrawn = 0;
    float CrossRadius = 0;
    std::vector<LineArc> JituSen;
    bool empty() const { return KariSen.empty() && Cross.empty() && JituSen.empty(); }
};

// The names and looks a window gives its boundary-line commands.
struct BoundaryLook {
    QString offsetName, realName;        // the temporary-line and the real-line command
    bool realShowsOffsetName = false;    // CMDdspLabel keeps the temporary-line name for the real lines
    QString firstPrompt;                 // the grid-line step before any temporary line
    QString againPrompt;                 // the grid-line step once temporary lines exist
    int32_t kariColour = 0;              // temporary lines (drawn exclusive-or)
    int32_t realColour = 0;              // real lines not yet committed
    int32_t lineColour = 0;              // the floor's boundary lines
    int32_t selectColour = 0;            // lines chosen for a copy
    int32_t markColour = vb::palette::kRed;       // mark circles, bands, the picked grid line turned
    int kariLimit = 64;                  // temporary lines held
    bool reverseOverlaps = true;         // a parallel copy onto a line running the other way is refused
    bool distanceBacksToSide = false;    // the right button at the distance goes back to the side, not the grid line
    // The right button before the distance removes the newest temporary line at every step (not
    // only at the grid line) and ends the command when none is left.
    bool backRemovesNewest = false;
    QString heikoOverlapText;            // the parallel copy's overlap message
};

// What a window gives the boundary-line commands: its floor's lines and construction, how they
// are written, and its own rules where the windows differ.
class BoundarySite {
public:
    virtual ~BoundarySite() = default;
    virtual const BoundaryLook& Boundary_Look() const = 0;
    virtual std::vector<LineArc>& Boundary_Lines() = 0;
    virtual BoundaryBuild& Boundary_Build() = 0;
    // The undo copy before the lines change (a window whose undo leaves them out does nothing).
    virtual void Boundary_Backup() {}
    // Writes the floor's lines; false, the user told, when they could not be written.
    virtual bool Boundary_Save() = 0;
    // Shuts the window's menus while a command runs, and opens them again.
    virtual void Boundary_MenusLock() = 0;
    virtual void Boundary_MenusUnlock() = 0;
    // The marks of the temporary lines (their crossings with what the floor holds).
    virtual std::vector<PlanPoint> Boundary_KariMarks() const = 0;
    virtual float Boundary_MarkRadius() const = 0;
    // The marks when real lines start with no temporary line; none where that start is not offered.
    virtual std::optional<std::vector<PlanPoint>> Boundary_EndMarks() const { return std::nullopt; }
    // Corners a real line may take when no mark is near.
    virtual CornerSources Boundary_Corners() const = 0;
    // The element line under a side click that runs parallel to the grid line: the temporary line
    // without a distance. None where the window offers no such pick.
    virtual std::optional<LineArc> Boundary_ParallelLine(PlanPoint p, const LineArc& gridLine) const
    {
        (void)p, (void)gridLine;
        return std::nullopt;
    }
    // A temporary line as it is held (a window may lengthen it).
    virtual LineArc Boundary_KariLine(const LineArc& line) const { return line; }
    // Buttons of the window that a boundary-line command hides (a previous-floor copy button).
    virtual void Boundary_ButtonsHide() {}
};

// The marks of the construction taken off the canvas, or replaced by new ones drawn.
void BoundaryMarks_TakeOff(BoundarySite& site);
void BoundaryMarks_Show(BoundarySite& site, std::vector<PlanPoint> marks, float radius);
// The marks rebuilt from the temporary lines.
void BoundaryMarks_Kari(BoundarySite& site);
// The construction drawn onto a cleared canvas: temporary lines, real lines and the crossing marks
// of the temporary lines (end-point marks and snapped corners are not kept over a redraw).
void BoundaryBuild_Draw(BoundarySite& site);
// The end button of the boundary-line commands after a view button, by what each view button
// leaves of the construction on the canvas.
void BoundaryEndButton_AfterView(BoundarySite& site, PlanCommandForm& w, ViewButton b);
// Tells that the floor's boundary file held more lines than can be read: those read are shown,
// the file is not written over.
void BoundaryFile_DamagedTell(int floor, const QString& title);
// A picked grid line back in its own look (black first, then red dash-dot).
void GridLine_Restore(const PickedElement& p);

// The commands reach the window's site.
class BoundaryCommand : public PlanCommand {
public:
    explicit BoundaryCommand(PlanCommandForm& window);
    XorBand& band(int slot) { return window().Band(slot); }

protected:
    BoundarySite& site;
    const BoundaryLook& look() const { return site.Boundary_Look(); }
};

// Temporary lines parallel to a grid line at a typed distance, optionally turned in 15-degree
// steps about a grid point on it. (c) KyoSenOfs_*, KariLine_Pick, KariLine_Offset_Make
class BoundaryOffsetCommand : public BoundaryCommand {
public:
    enum class Step { PickGridLine, PickSide, PickTurnedSide, TypeDistance };
    using BoundaryCommand::BoundaryCommand;

    QString name() const override { return look().offsetName; }
    QString prompt() const override;
    void start() override;
    void click(PlanPoint& p) override { KyoSenOfs_Click(p); }
    void KyoSenOfs_Click(PlanPoint& p);
    void move(const PlanPoint& p) override { KyoSenOfs_Rubber(p); }   // (c) KariLine_Rubber
    void KyoSenOfs_Rubber(const PlanPoint& p);
    Entry typed(const QString& entry) override { return KyoSenOfs_Distance(entry); }
    Entry KyoSenOfs_Distance(const QString& entry);
    bool stepBack(const PlanPoint& at) override;
    void cancel() override;
    // 境界仮線終了: on to the real lines between the crossing marks.
    void endList() override;
    bool takesKeyClicks() const override { return step_ == Step::PickSide || step_ == Step::PickTurnedSide; }
    void keyClick(PlanPoint& p) override;
    Step step() const { return step_; }
    // The grid-line step asks again (the look's againPrompt), as after a line laid at a distance.
    void Prompt_Again();

private:
    void sidePoint(const PlanPoint& p);
    // The temporary line is held and drawn, the command waits for the next grid line with the
    // menus opened again, or still shut; false when it is not held (the same line again, or the
    // list full).
    bool kariAdded(const LineArc& line, const PlanPoint& at, bool menusStayShut = false);
    void takeOffFeedback();
    void clearValues();
    // The newest temporary line removed, back to the grid line; false when none is left.
    bool newestRemoved();
    PlanPoint calcAnchor() const;

    Step step_ = Step::PickGridLine;
    PickedElement kijun_{};      // the picked grid line
    bool turned_ = false;        // turned about a grid point on it
    PlanPoint centre_{}, p1_{}, p2_{};
    float guideKaku_ = 0;
    LineArc ofsSen_{};           // the line offset: the grid line, or the turned line
    PlanPoint dir_{};            // the side of the offset
    QString lastDistance_;       // the distance last typed, offered again
    bool endTaken_ = false;      // the distance step took the end button away
    bool again_ = false;         // the grid-line step shows againPrompt
};

// Real lines from mark to mark (or along a temporary arc); 実線終了 makes them the floor's boundary
// lines. (c) KyoSenJitu_*, Jissen_Point_Pick
class BoundaryRealCommand : public BoundaryCommand {
public:
    enum class Step { PickStart, PickEnd };
    using BoundaryCommand::BoundaryCommand;

    QString name() const override { return look().realName; }
    QString caption() const override { return look().realShowsOffsetName ? look().offsetName : name(); }
    QString prompt() const override;
    void start() override;
    void click(PlanPoint& p) override { KyoSenJitu_Click(p); }
    void KyoSenJitu_Click(PlanPoint& p);
    void move(const PlanPoint& p) override { KyoSenJitu_Rubber(p); }   // (c) Jissen_Rubber
    void KyoSenJitu_Rubber(const PlanPoint& p);
    bool stepBack(const PlanPoint& at) override;
    void cancel() override;
    // 実線終了.
    void endList() override;
    Step step() const { return draft_.started ? Step::PickEnd : Step::PickStart; }
    const RealLineDraft& draft() const { return draft_; }

private:
    RealLineDraft draft_{};
    bool afterLine_ = false;   // the start prompt after a line ends with a full stop
};

// 境界線要素削除: every boundary line under a click. (c) KyoSenElem_DeleteClick, KyokaiLine_Pick_Delete
class BoundaryDeleteOneCommand : public BoundaryCommand {
public:
    enum class Step { PickLine };
    BoundaryDeleteOneCommand(PlanCommandForm& window, QString name);

    QString name() const override { return name_; }
    QString prompt() const override { return QStringLiteral("削除する境界線を指示して下さい。"); }
    void start() override;
    void click(PlanPoint& p) override { KyoSenElem_DeleteClick(p); }
    void KyoSenElem_DeleteClick(PlanPoint& p);

private:
    QString name_;
};

// The box of the boundary box commands (two corners).
struct BoundaryBox {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class BoundaryBoxCommand : public BoxCommand<BoundaryCommand, BoundaryBox> {
public:
    using BoxCommand::BoxCommand;

protected:
    int32_t boxColour() const override { return look().markColour; }
};

// 境界線矩囲削除: the boundary lines wholly inside a box of two clicks.
// (c) KyoSenRect_DeleteClick, KyokaiLine_Box_Delete
class BoundaryDeleteRectCommand : public BoundaryBoxCommand {
public:
    BoundaryDeleteRectCommand(PlanCommandForm& window, QString name);

    QString name() const override { return name_; }
    QString prompt() const override;
    void start() override;
    void click(PlanPoint& p) override { KyoSenRect_DeleteClick(p); }
    void KyoSenRect_DeleteClick(PlanPoint& p) { BoundaryBoxCommand::click(p); }
    void cancel() override;

protected:
    void boxDone(const BoundaryBox& box, const PlanPoint& last) override;

private:
    QString name_;
};

// 平行コピー and 対称コピー: lines chosen by a rectangle and single clicks, closed with 指示終了,
// then copied by the vector between two grid points or mirrored about a grid line.
// (c) KyoSenCopy_Click, KyokaiCopy_Pick, Kyokai_HeikoCopy, Kyokai_TaisyoCopy; the box KuiHani_Select, a
// click KyokaiSel_Toggle
class BoundaryCopyCommand : public BoxCopyCommand<BoundaryBoxCommand> {
public:
    enum class Variant { Parallel, Mirror };
    BoundaryCopyCommand(PlanCommandForm& window, Variant variant, QString name);

    QString name() const override { return name_; }
    QString prompt() const override;
    void start() override;
    void click(PlanPoint& p) override { KyoSenCopy_Click(p); }
    void KyoSenCopy_Click(PlanPoint& p) { BoxCopyCommand::click(p); }
    void cancel() override;
    const std::vector<char>& marks() const { return sel_; }

protected:
    void boxDone(const BoundaryBox& box, const PlanPoint& last) override;
    void selectionClick(const PlanPoint& p) override;
    void baseUnsnapped() override;
    void noMove() override;
    void copyMoved(float dx, float dy) override;
    void copyMirrored(const LineArc& m) override;

private:
    // The copies drawn and the floor written; the command waits for the next rectangle.
    void copied(size_t before);
    void refused(const QString& text, const QString& title);
    void clearMarks();

    QString name_;
    std::vector<char> sel_;
};

} // namespace qrt95
