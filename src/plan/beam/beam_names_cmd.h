#pragma once
// The beam window's naming, rounding and end commands: 梁名称入力 (names on the keyboard panel),
// ２直円弧 (menu 梁角丸め: an arc beam in the corner of two straight beams), 機械式定着 (the
// anchorage mark of a column end) and the plain click that reverses a beam.
#include "plan/beam/beam_commands.h"
#include "shared/model/geom/linearc.h"

#include <QString>

namespace plan {

class FrmBeam;

// Never started: takes the plain clicks while no command is active.
inline const QString kCmdBeamReverse = QStringLiteral("梁反転");
inline const QString kCmdMaeKaiCopy = QStringLiteral("前階梁コピー");
inline const QString kBeamsFull = QStringLiteral("１つの階の梁は９９９までです。");

// Registers the commands of this header on the window and wires ComBeamCopy.
void BeamNames_Register(FrmBeam& w);

// The first beam (1-based) whose centre line passes the pick test at the point; 0 when none.
// straightOnly passes over arc beams.
int Bem_AtPoint_Find(const FrmBeam& w, float x, float y, bool straightOnly = false);

// 梁名称入力.
class BeamNameCommand final : public BeamCommand {
public:
    enum class Step { PickBeam, TypeName };
    using BeamCommand::BeamCommand;
    QString name() const override { return kCmdHariName; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { BemName_Pick(p); }   // HariName_Pick
    void BemName_Pick(qrt95::PlanPoint& p);
    bool panelKey(int index) override;
    bool panelChar(int& keyAscii) override;
    qrt95::Entry keyed(const QString& text) override;
    qrt95::PlanNameQuote nameQuote() const override;
    void cancel() override;

    Step step() const { return step_; }
    int selected() const { return selBem_; }
    // The width of the last beam named, as text.
    const QString& maeHabaText() const { return maeHabaText_; }

private:
    // The entry box shows the text in the case mode; KeyText follows it.
    void entryShow(const QString& text);
    void labelsShow(const QString& typed = QString());
    void widthDimDraw(int32_t colour) const;
    void questionMark(int32_t colour) const;
    void panelAtBeam();
    void BemName_Kettei(const QString& name);

    Step step_ = Step::PickBeam;
    int selBem_ = 0;
    qrt95::PlanPoint bemTen_{};
    QString maeHabaText_;
};

// ２直円弧 (menu 梁角丸め).
class BeamRoundCommand final : public BeamCommand {
public:
    enum class Step { FirstBeam, SecondBeam, Radius };
    using BeamCommand::BeamCommand;
    QString name() const override { return kCmd2Enko; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { BeamCorner_Round(p); }   // Hari2Enko_Pick
    void BeamCorner_Round(qrt95::PlanPoint& p);
    qrt95::Entry typed(const QString& entry) override;

    Step step() const { return step_; }
    const QString& bound() const { return bound_; }

private:
    void highlight(int k) const;
    void calcOpen();

    Step step_ = Step::FirstBeam;
    int k1_ = 0, k2_ = 0;
    qrt95::PlanPoint pick1_{}, pick2_{};
    QString bound_;
};

// 機械式定着.
class BeamAnchorCommand final : public BeamCommand {
public:
    enum class Step { PickEnd };
    using BeamCommand::BeamCommand;
    QString name() const override { return kCmdKikaiAnchor; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { SijiBeamTan(p); }
    void SijiBeamTan(qrt95::PlanPoint& p);

    int selected() const { return selBem_; }

private:
    int selBem_ = 0;
};

// The plain click on a beam near its middle: the beam runs the other way.
class BeamReverseCommand final : public BeamCommand {
public:
    using BeamCommand::BeamCommand;
    QString name() const override { return kCmdBeamReverse; }
    QString prompt() const override { return QString(); }
    void click(qrt95::PlanPoint& p) override { Beam_Reverse(p); }
    void Beam_Reverse(qrt95::PlanPoint& p);
};

} // namespace plan
