#pragma once
// 壁下布基礎: strips under the free pieces of walls (between the beams crossing them), each named
// on the keyboard panel after its two split dimensions.
#include "plan/foundation/kiso_strip_cmd.h"

namespace plan {

class WallStripCommand final : public StripCommand {
public:
    using StripCommand::StripCommand;
    QString name() const override { return kCmdWallCft; }
    void click(qrt95::PlanPoint& p) override { WallStrip_Pick(p); }
    void WallStrip_Pick(qrt95::PlanPoint& p);
    qrt95::Entry keyed(const QString& text) override;
    qrt95::PlanNameQuote nameQuote() const override
    {
        return step_ == Step::Name ? qrt95::PlanName_Quote(QStringLiteral("布基礎名称")) : qrt95::PlanNameQuote{};
    }

private:
    QString pickPrompt() const override { return QStringLiteral(" 布基礎を持つ壁を指示。"); }
    bool beams() const override { return false; }
    void Strip_Built() override { StripName_KeyShow(); }
    void StripName_KeyShow();
    void WallStripName_Commit(const QString& name);
};

} // namespace plan
