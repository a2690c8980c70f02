#pragma once
// The commands of the menu 補助点・線: a point at typed offsets from a grid or corner point, a line
// parallel to a member or grid line at a typed distance (across the sheet, or cut to two ends
// picked on it), and the deletion of auxiliary points and lines under a click.
#include "earthwork/commands/earth_command.h"

#include <optional>

namespace earthwork {

// 相対点: the base point, then "dx,dy" on the calculator. While the calculator is open a click
// picks the base point anew; the right button only withdraws the base point.
class SoutaiTenCommand final : public EarthCommand {
public:
    enum class Step { PickBase, TypeOffsets };
    using EarthCommand::EarthCommand;
    QString name() const override { return kCmdSoutaiTen; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { Earth_SoutaiTen_Siji(p); }
    void Earth_SoutaiTen_Siji(qrt95::PlanPoint& p);
    bool entryTakesClicks() const override { return true; }
    qrt95::Entry typed(const QString& entry) override { return Earth_SoutaiTen_Kettei(entry); }
    qrt95::Entry Earth_SoutaiTen_Kettei(const QString& entry);
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override { baseWithdraw(); }
    Step step() const { return step_; }
    qrt95::PlanPoint base() const { return base_; }

private:
    void baseWithdraw();
    Step step_ = Step::PickBase;
    qrt95::PlanPoint base_{};
    bool circle_ = false;   // the corner circle around the base point is shown
    float circleRadius_ = 0;
};

// 平行補助線 and 両端平行補助線: the base line, its side, the distance; the two-ended one then cuts
// the new line to two points picked on it.
class HeikoCommand final : public EarthCommand {
public:
    enum class Step { PickBase, PickSide, TypeDistance, PickEnd1, PickEnd2 };
    HeikoCommand(qrt95::PlanCommandForm& w, bool twoEnded) : EarthCommand(w), twoEnded_(twoEnded) {}
    QString name() const override { return twoEnded_ ? kCmdRyotanHeiko : kCmdHeiko; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    void DokojiHeikoSen(qrt95::PlanPoint& p);
    void RyotanHeikoSen(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    void DokojiHeikoGuide(const qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;
    // The lines at the distance: drawn, listed, with their dimension records.
    qrt95::Entry DokojiHeikoKettei(float distance);
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    Step step() const { return step_; }
    // The circle marking end 1 is on the canvas (while end 1 is picked, not while end 2 is).
    bool markerShown() const;

private:
    bool Earth_BuzaiLine_Pick(const qrt95::PlanPoint& p);
    void highlight() const;   // the base line in red, exclusive-or (twice takes it off)
    void arrowShow(const qrt95::PlanPoint& head);
    void toBase();            // back to the base line, the highlight and arrow taken off
    void calcAt(const qrt95::PlanPoint& p);
    void markerShow(qrt95::PlanPoint at);
    void pieceShow(qrt95::PlanPoint to);
    std::optional<qrt95::PlanPoint> footOnFull(const qrt95::PlanPoint& p) const;

    const bool twoEnded_;
    Step step_ = Step::PickBase;
    qrt95::LineArc base_{};
    qrt95::PlanPoint pick_{}, side_{};
    qrt95::PlanPoint arrowHead_{}, arrowTail_{};
    bool arrow_ = false;
    // The two-ended line: the full-length line held until its two ends are picked (not listed),
    // end 1 and end 2 on it.
    qrt95::LineArc full_{};
    bool fullShown_ = false;
    qrt95::PlanPoint end1_{}, end2_{};
    bool snpoMade_ = false;
};

// 補助点・線削除: each click deletes the auxiliary points and lines under it.
class HojoDeleteCommand final : public EarthCommand {
public:
    using EarthCommand::EarthCommand;
    QString name() const override { return kCmdHojoDelete; }
    QString prompt() const override { return QStringLiteral("削除する補助点・線を指示"); }
    void start() override;
    void click(qrt95::PlanPoint& p) override;
};

// The deletion under a point, its marks taken off the canvas.
void HojoTenSen_DeleteAt(qrt95::EarthworkState& s, qrt95::PlanPoint& at);

} // namespace earthwork
