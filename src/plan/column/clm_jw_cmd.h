#pragma once
// The drafting-program lines in the column window: the import through the companion program,
// the placed lines of the floor and their file, and the columns made from them (JW柱作図) by a
// click inside a region or by picking lines one by one.
#include "plan/column/clm_jw.h"
#include "platform/core/vbarray.h"

#include <vector>

namespace plan {

class frmCLM;

inline const QString kClmJwIdlePrompt = QStringLiteral("柱１線を指示(領域ｸﾘｯｸで決定？)");
inline const QString kClmJwPlacedPrompt = QStringLiteral("柱の線を(順に)選んで下さい(または柱領域ｸﾘｯｸ)");
inline const QString kClmJwUndoLabel = QStringLiteral("ダメなら右クリック！！！");
inline const QString kClmJwDeleteLabel = QStringLiteral("不要なJW線を右クリックで削除できます");

class ClmJwCmd {
public:
    explicit ClmJwCmd(frmCLM& w);
    ClmJwCmd(const ClmJwCmd&) = delete;
    ClmJwCmd& operator=(const ClmJwCmd&) = delete;

    void registerCommands();

    std::vector<qrt95::LineArc> Sen;     // placed lines of the floor shown
    std::vector<qrt95::LineArc> Kari;    // lines waiting for their placement (relative)
    std::vector<qrt95::LineArc> Guide;   // where the waiting lines were last drawn
    // The outline picked line by line (sides 1..PickSu).
    int16_t PickSu = 0;
    vb::Array1<float> PX1, PY1, PR, PX2, PY2;

    void mnuOpenJW_Click();
    void mnuGetNewJW_Click();
    void mnuUseJWdata_Click();
    // A left click places the waiting lines when it snaps to a grid point.
    bool placeWaiting(float& x, float& y);
    void moveWaiting(float x, float y);
    void JwCLMsakuzu(float x, float y);
    void rightClick(float x, float y);
    void SijiEndCom_Click();
    // After the canvas was cleared: the picked lines and their corner marks drawn again.
    void KariCLMDraw();

private:
    frmCLM& w;
    bool regionRunning_ = false;

    QString floorFile(const QString& suffix) const;
    bool saveFloorFile();
    void enterMode();
    void leaveMode();
    void drawPlaced() const;
    void xorPicks();
    void clearPicks();
    void regionClick(float x, float y);
    // Draws a new part with its dimensions (through the point) and writes the floor.
    void newPartDrawn(int part, float x, float y);
};

} // namespace plan
