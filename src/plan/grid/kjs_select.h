#pragma once
// Selection and delete, and the move, copy, rotation and mirror commands that act on the
// selection. The selection is the mark in the records of the working files: every selection
// click rewrites them through the undo copies, so each click can be undone on its own.
#include "plan/grid/kjs_transform_geom.h"
#include "shared/ui/plancmd/plan_command.h"

namespace plan {

class frmKJS;

// 要素削除 and 矩囲削除, and the ten move and copy commands (平行移動・要素 … 対称ｺﾋﾟｰ・矩囲): the
// elements are selected by clicks, or by a box and then clicks; 指示終了 deletes the selection or
// goes on to the clicks of the move, rotation or mirror copy.
class SelectionCommand final : public qrt95::PlanCommand {
public:
    enum class Action { Delete, Move, Copy, Rotate, RotateCopy, Mirror };
    enum class Step {
        PickElements,        // each click selects or unselects what lies under it
        PickFirstCorner,     // the box
        PickSecondCorner,
        AddOrRemove,         // clicks after the box
        PickMoveBase,
        PickMoveEnd,
        PickCentre,          // rotation
        PickRotationStart,
        PickRotationEnd,
        PickMirrorLine,
    };

    SelectionCommand(qrt95::PlanCommandForm& w, const QString& name, Action action, bool byBox);

    QString name() const override { return name_; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { WakuSakujyo(p); }
    void WakuSakujyo(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    void endList() override;
    void cancel() override;

    Step step() const { return step_; }

private:
    QString firstPrompt() const;
    void reset();
    bool gridOnly() const { return action_ == Action::Mirror; }
    bool copies() const { return action_ == Action::Copy || action_ == Action::RotateCopy || action_ == Action::Mirror; }
    bool rotates() const { return action_ == Action::Rotate || action_ == Action::RotateCopy; }

    // ---- selection and delete (kjs_select.cpp) ----
    void YosoHani(qrt95::PlanPoint& p);
    void WakuHani(const qrt95::PlanPoint& a, const qrt95::PlanPoint& b);
    void Sakujyo();
    void placeEndButton(const qrt95::PlanPoint& p);
    // The working files become the given records; the files before the step the undo copies.
    void rewrite(const GridWork& g);

    // ---- move, copy, rotation and mirror (kjs_move.cpp) ----
    void moveEnd(qrt95::PlanPoint& p);
    void rotationEnd(qrt95::PlanPoint& p);
    void mirrorLine(const qrt95::PlanPoint& p);
    // Moves or copies the marked records and draws the change.
    void transform(const KjsTransform& t);
    // The same by the command (transform copies for the copy commands): parallel move and copy
    // by (mvx, mvy), rotation move and copy about the centre by the guide's sweep.
    void HeikoIdo(float mvx, float mvy);
    void HeikoCopy(float mvx, float mvy);
    void Kaiten_Ido(double sweep);
    void Kaiten_Copy(double sweep);
    void Kaiten_Guide(const qrt95::PlanPoint& p);
    static void drawDim(qrt95::GridDimension d, int32_t colour);

    frmKJS& kjs_;
    const QString name_;
    const Action action_;
    const bool byBox_;
    Step step_ = Step::PickElements;
    bool mirrored_ = false;    // a mirror copy was made since the start
    qrt95::PlanPoint corner_{}, base_{}, centre_{}, rotationStart_{};
    double startAngle_ = 0;    // direction of the rotation start from the centre
};

} // namespace plan
