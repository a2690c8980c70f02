#pragma once
// 準躯体開口: an opening placed on a semi-frame wall: the wall (the opening's point on its centre
// line), where its symbol stands, then on the keyboard panel its symbol and number; an opening of
// the same symbol and number on any floor, or in the job's openings list, gives its shape and
// sizes, otherwise the shape is clicked on the type panel and the sizes typed in metres.
#include "semiframe/commands/vez_command.h"
#include "semiframe/commands/vez_door_panel.h"
#include "shared/model/jobfiles/vez_files.h"

#include <memory>

namespace semiframe {

class VezDoorCommand final : public VezCommand {
public:
    enum class Step { PickWall, PickLabel, TypeSymbol, TypeNumber, PickShape, TypeSizes };
    explicit VezDoorCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdVezKaiko; }
    // 建具番号 while the number is typed, 建具タイプ while the shape and sizes are given.
    QString stepName() const override;
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { VezDoor_PlacePick(p); }
    void VezDoor_PlacePick(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    qrt95::Entry keyed(const QString& text) override;
    bool panelKey(int index) override;
    bool panelRefused(int index) override;
    bool panelChar(int& keyAscii) override;
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    // The opening's wall is picked, and its marker shown, on the canvas only.
    bool takesWindowClicks() const override { return false; }
    bool takesWindowMoves() const override { return false; }

    Step step() const { return step_; }
    VezDoorTypePanel& panel() { return *panel_; }
    const qrt95::VezDoorRec& pending() const { return door_; }

    // The type panel's events.
    void Doorimage_Click(int shape);
    void Text_Enter(QChar letter);
    void ComSnpoEnd_Click();

private:
    void symbolAsk();
    void numberAsk(bool clear);
    void markAt(const qrt95::PlanPoint& p);
    // VezDoor_PlaceMode: the opening slid within its wall, appended and written, the command
    // ready for the next one.
    void VezDoor_PlaceMode();
    void clear();
    double wallMetres() const;
    // The picked wall's height (m) as its sheet row reckons it.
    double wallHeight() const;

    Step step_ = Step::PickWall;
    std::unique_ptr<VezDoorTypePanel> panel_;
    int wall_ = 0;                 // DoorWallIdx
    qrt95::PlanPoint foot_{};      // the opening's point on the wall
    qrt95::PlanPoint label_{};     // where its symbol stands
    qrt95::VezDoorRec door_{};     // the opening being given
    QString lastSymbol_, lastNumber_;
    bool placed_ = false;          // an opening was finished: the next is asked for
    bool marked_ = false;          // texts of the entry drawn on the plan
};

} // namespace semiframe
