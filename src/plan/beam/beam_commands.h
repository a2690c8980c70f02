#pragma once
// The beam window's commands: their names as the menus start them (BemCmdName) and the base
// every beam command shares. Each group of commands keeps its classes in its own header
// (beam_<group>_cmd.h) and registers them in beam_commands.cpp.
#include "shared/ui/plancmd/plan_command.h"
#include "shared/ui/plancmd/xor_band.h"

#include <QString>

namespace plan {

class FrmBeam;

inline const QString kCmdClmKanHari = QStringLiteral("柱間梁");
inline const QString kCmdSakuzuHari = QStringLiteral("作図梁");
inline const QString kCmdKariBem = QStringLiteral("梁実線作図");
inline const QString kCmdJwBeam = QStringLiteral("JW梁作図");
inline const QString kCmdHariName = QStringLiteral("梁名称入力");
inline const QString kCmdHariHaba = QStringLiteral("梁巾表示");
inline const QString kCmdKikaiAnchor = QStringLiteral("機械式定着");
inline const QString kCmd2Enko = QStringLiteral("２直円弧");
inline const QString kCmdYosoSakujyo = QStringLiteral("要素削除");
inline const QString kCmdKuiSakujyo = QStringLiteral("矩囲削除");
inline const QString kCmdHeikoCopy = QStringLiteral("平行コピー");
inline const QString kCmdTaisyoCopy = QStringLiteral("対称コピー");

// What every beam command shares: the window.
class BeamCommand : public qrt95::PlanCommand {
public:
    explicit BeamCommand(qrt95::PlanCommandForm& window);

protected:
    // The entry with its sums worked out (an entry holding "+" or "-" is a formula).
    static QString entryValue(const QString& entry);
    qrt95::XorBand& band(int slot = 0);

    FrmBeam& w;
};

// 梁巾表示: the width of the beam under each click, as a dimension across it.
class BeamWidthCommand final : public BeamCommand {
public:
    enum class Step { PickBeam };
    using BeamCommand::BeamCommand;
    QString name() const override { return kCmdHariHaba; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override;
    bool keepsMarks() const override { return true; }
};

} // namespace plan
