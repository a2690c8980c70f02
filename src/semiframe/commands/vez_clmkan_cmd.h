#pragma once
// 柱間壁: a semi-frame wall between two ends (column, structural wall or semi-frame wall
// corners), on the side clicked (on the guides: centred on the line between the ends); the wall
// type gives the thickness, a wooden stud wall's is typed.
#include "semiframe/commands/vez_command.h"
#include "shared/ui/plancmd/column_member_command.h"

namespace semiframe {

class VezClmKanCommand final : public qrt95::ColumnMemberCommand<VezCommand> {
public:
    explicit VezClmKanCommand(qrt95::PlanCommandForm& window);
    QString name() const override { return kCmdClmKanWall; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { VezClmKanWall_EndPick(p); }
    void VezClmKanWall_EndPick(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { VezClmKanWall_Rubber(p); }
    void VezClmKanWall_Rubber(const qrt95::PlanPoint& p) { ColumnMemberCommand::move(p); }
    bool stepBack(const qrt95::PlanPoint& at) override;
    // A thickness the wall cannot take (under 50 among them) keeps the calculator open with it.
    bool entryReady(const QString& entry) const override;

protected:
    bool columnPoint(qrt95::PlanPoint& p) override;
    std::array<qrt95::LineArc, 2> guideLines() const override;
    bool widthKnown(QString& width) override;
    bool stepsBack() const override { return true; }
    void widthOpened() override;
    bool widthTaken(const QString& entry, QString& width) override;
    void memberMake(const QString& width, const std::array<qrt95::LineArc, 2>& guides) override;
    void restarted() override;

private:
    bool backToSecond_ = false;   // the side was taken back: the second end asked again
};

} // namespace semiframe
