#pragma once
// What the pit-excavation commands of the earthwork window share: their names, the marks the
// region builders leave on the canvas, and the save of a change (kept only when written).
#include "earthwork/commands/earth_command.h"
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_marks.h"
#include "platform/core/palette.h"

#include <QString>

namespace earthwork {

inline const QString kCmdAutoTubo = QStringLiteral("全自動つぼ掘り");
inline const QString kCmdClickTubo = QStringLiteral("ｸﾘｯｸつぼ掘り");
inline const QString kCmdNGRDelete = QStringLiteral("根切り領域削除");
inline const QString kCmdAllNGRDelete = QStringLiteral("全根切り削除");
inline const QString kCmdDokojiReset = QStringLiteral("処理全リセット");
// Menu captions that differ from their command's name.
inline const QString kMenuClickTubo = QStringLiteral("ｸﾘｯｸつぼ堀り");
inline const QString kMenuNGRDelete = QStringLiteral("個別根切り削除");

inline constexpr int32_t kEarthCyan = vb::palette::kCyan;
inline constexpr int32_t kEarthWhite = vb::palette::kWhite;

// The builders' working marks drawn on the canvas (solid, exclusive-or, arrows).
const qrt95::PitMarkHook& PitMarks_Canvas();

// A command of the pit excavation.
class PitCommand : public EarthCommand {
public:
    using EarthCommand::EarthCommand;

protected:
    // The state saved after a change; when it cannot be written the user is told and the state
    // goes back to `before` (the files as they were, the plan as they say). False then.
    bool commit(const qrt95::EarthworkState& before) const;
    // Messages of one command (members without a region, lists full) in one box, the first few
    // named and the rest counted.
    static void notesSay(const QStringList& notes);
};

} // namespace earthwork
