#pragma once
// The drafting-program lines in the wall window: the import through the companion program, the
// kept lines of a floor (its own, the floor left last, the column window's), and the walls made
// from them (JW壁作図): a click between two lines makes a wall at once, two picked lines make a
// provisional set, a doubtful wall is made again from the region found by rays.
#include "plan/wall/model/wall_jw.h"
#include "plan/wall/wall_drawn_cmd.h"
#include "platform/core/palette.h"

namespace plan {

// The kept lines file of a floor in the job folder (prefix "JwWall" or "JwCLM").
QString JwLines_File(const QString& prefix, int floor);

inline const QString kJwPlacePrompt = QStringLiteral("基準点を指示して下さい");
inline const QString kJwIdlePrompt = QStringLiteral("壁１線を指示(壁領域ｸﾘｯｸで決定?)");
inline const QString kJwFirstPrompt = QStringLiteral("壁１線を指示");
inline const QString kJwSecondPrompt = QStringLiteral("壁２線を指示");
inline const QString kJwDeleteLabel = QStringLiteral("不要なJW線を右クリックで削除できます");
inline const QString kJwDoubleLabel = QStringLiteral("領域内ｸﾘｯｸでダブル仮線引けます");
inline const QString kJwUndoLabel = QStringLiteral("ダメなら右クリック！！！");
inline const QString kJwDoubtLabel = QStringLiteral("ダメの可能性あり！！！ダメなら右クリック！！！");
inline constexpr int32_t kJwModeBack = vb::palette::kBlue;
inline constexpr int32_t kJwPlacedColour = vb::palette::kGrey;

// JW壁作図: the clicks and the right button of the mode; the menus of the import enter it.
class WallJwCommand final : public WallCommand {
public:
    enum class Step {
        PlaceLines,   // the imported lines follow the pointer until a grid point takes them
        PickFirst,    // a region click, or the first line of a pair
        PickSecond,   // the second line of the pair
    };
    WallJwCommand(qrt95::PlanCommandForm& window, WallKari& kari);

    QString name() const override;
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { JwWall_Pick(p); }
    void JwWall_Pick(qrt95::PlanPoint& p);
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void endList() override;
    void redrawn() override;

    Step step() const;
    // The prompt asks for a line or a click inside a region (the help explains both ways).
    bool asksRegion() const { return ask_ == Ask::FaceOrRegion || ask_ == Ask::FaceAgain; }
    // The file the mode loaded its lines from (rewritten at its end where read whole); empty after
    // a new import.
    const QString& loadedFrom() const { return fileName_; }

    // ---- the menu ----
    void mnuOpenJW_Click();
    void mnuGetNewJW_Click();
    // The kept lines of a file: the current floor's, the floor left last, the column window's.
    void mnuKeptLines_Click(const QString& winPath);
    // The waiting lines were placed at p.
    void placed(const qrt95::PlanPoint& p);

private:
    // What the prompt asks for.
    enum class Ask {
        BasePoint,    // 基準点を指示して下さい
        FaceOrRegion, // 壁１線を指示(壁領域ｸﾘｯｸで決定?): a first face line or a region click
        FaceAgain,    // the same after the second face was taken back (its full-width "？")
        Face1,        // 壁１線を指示
        Face2,        // 壁２線を指示
    };
    void say(Ask ask);
    bool asksFace1() const { return ask_ != Ask::BasePoint && ask_ != Ask::Face2; }
    void enterMode();
    void leaveMode();
    void menusAndPanelsOff();
    void regionPick(float x, float y);
    void directWall(const JwDirectWall& d, float x, float y);
    void xorMen1();

    WallKari& kari_;
    Ask ask_ = Ask::FaceOrRegion;
    QString fileName_;
    int kaisiWallSu_ = 0;
    qrt95::LineArc men1_{};
    std::vector<qrt95::LineArc> pickLines_;
    bool regionRunning_ = false;
};

} // namespace plan
