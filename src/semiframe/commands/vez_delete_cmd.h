#pragma once
// The element deletes of the semi-frame wall window: 準躯壁要素削除, the wall under each click
// with the openings on it, until no wall is left; 建具要素削除, the openings near each click on
// the walls under it (the walls shown picked).
#include "semiframe/commands/vez_command.h"

namespace semiframe {

class VezWallDeleteCommand final : public VezCommand {
public:
    enum class Step { PickWall };
    using VezCommand::VezCommand;
    QString name() const override { return kCmdVezWallDelete; }
    QString prompt() const override { return QStringLiteral(" 削除する準躯体壁を指示。"); }
    void click(qrt95::PlanPoint& p) override { VezWall_PickDelete(p); }
    void VezWall_PickDelete(qrt95::PlanPoint& p);
    bool takesWindowClicks() const override { return false; }
};

class VezDoorDeleteCommand final : public VezCommand {
public:
    enum class Step { PickDoor };
    using VezCommand::VezCommand;
    QString name() const override { return kCmdVezDoorDelete; }
    QString prompt() const override { return QStringLiteral(" 削除する建具を指示。"); }
    void click(qrt95::PlanPoint& p) override { VezDoor_PickDelete(p); }
    void VezDoor_PickDelete(qrt95::PlanPoint& p);
    bool takesWindowClicks() const override { return false; }
};

} // namespace semiframe
