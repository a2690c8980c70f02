#pragma once
// Grid names ("通り芯"): a picked grid line gets a ball with its name, typed on the keyboard
// panel or taken over from a ball that already names the line.
#include "plan/grid/kjs_element_cmd.h"

namespace plan {

class frmKJS;

class GridNameCommand final : public KjsElementCommand {
public:
    enum class Step { PickLine, PickPosition, TypeName };
    using KjsElementCommand::KjsElementCommand;

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { TorisinSiji(p); }
    // The clicks: the grid line, then the ball's place.
    void TorisinSiji(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override { BallGuide(p); }
    // The guide circle where the ball would stand.
    void BallGuide(const qrt95::PlanPoint& p);
    // Enter of the keyboard panel (or Return in its text box): the typed name, or the last one.
    qrt95::Entry keyed(const QString& text) override;
    // The other keys of the panel: the name's characters, with the last name's letters offered
    // before a first digit.
    bool panelKey(int index) override;
    void redrawn() override;

    Step step() const { return step_; }

private:
    // The centre of the first ball near (x, y) moves the point there.
    bool Catch_Ball(float& x, float& y);
    // The name of a ball that already names the picked element, empty when none.
    QString Sort_Ball() const;
    // One guide circle, in exclusive-or.
    void Ball_Circle(float x, float y);
    void ballStore(const QString& text);
    void clearValues() override;

    Step step_ = Step::PickLine;
    QString knownName_;             // the name a ball already gives the picked element
    qrt95::PlanPoint centre_{};     // centre of the ball to be stored
};

// Adds the command to the window, and the case rule of the name box.
void addNameCommand(frmKJS& w);

} // namespace plan
