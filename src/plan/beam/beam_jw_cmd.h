#pragma once
// The drafting-program lines in the beam window: the import through the companion program, the
// lines waiting for their reference point, the placed lines of the floor and their file, and the
// beams made from them (JW梁作図): by a click between two face lines, or as guide lines of two
// faces picked one by one, which become beams through the guide finishing when the mode closes.
#include "plan/beam/beam_commands.h"
#include "plan/beam/model/beam_jw.h"
#include "shared/ui/plancmd/jw_import.h"
#include "shared/ui/plancmd/jw_lines.h"
#include "platform/core/palette.h"

#include <vector>

namespace plan {

inline const QString kJwBasePrompt = QStringLiteral("基準点を指示して下さい");
inline const QString kJwPickPrompt = QStringLiteral("梁１線を指示(領域ｸﾘｯｸで決定?)");
inline const QString kJwFace1Prompt = QStringLiteral("梁１線を指示");
inline const QString kJwFace2Prompt = QStringLiteral("梁２線を指示");
inline const QString kJwDeleteLabel = QStringLiteral("不要なJW線を右クリックで削除できます");
inline const QString kJwGuideLabel = QStringLiteral("領域内ｸﾘｯｸでダブル仮線引けます");
inline const QString kJwSavedCaption = QStringLiteral("保存してあるJWcadデータ");
inline constexpr int32_t kBeamJwModeBack = vb::palette::kBlue;   // window background in the Jw mode

// Registers JW梁作図 with its menus, its waiting lines and its drawing.
void BeamJw_Register(FrmBeam& w);
// The placed lines of the floor while the Jw mode is open (0 otherwise).
int BeamJw_PlacedCount(const FrmBeam& w);
// After a beam deletion: while lines are placed, the Jw mode opens again on the lines last saved.
void BeamJw_Reopen(FrmBeam& w);

class BeamJwCommand final : public BeamCommand {
public:
    enum class Step {
        PlaceLines,   // the imported lines wait for their reference point
        PickRegion,   // a click between two placed face lines, or the first face line
        PickFace2,    // the second face line of a guide line
    };
    explicit BeamJwCommand(qrt95::PlanCommandForm& window);

    QString name() const override { return kCmdJwBeam; }
    QString prompt() const override;
    void click(qrt95::PlanPoint& p) override { JwBeam_Pick(p.x, p.y); }   // JwHari_Pick
    // The right button takes back the last guide line, the pending first face or the last region
    // beam, or deletes a placed line; the mode stays open.
    bool stepBack(const qrt95::PlanPoint& at) override;
    void cancel() override;
    void endList() override { SijiEndCom_Click(); }

    Step step() const
    {
        return !Lines.waiting.empty() ? Step::PlaceLines : isFirstFaceSet() ? Step::PickFace2 : Step::PickRegion;
    }
    // The prompt asks for a line or a click inside a region (the help explains both ways).
    bool asksRegion() const { return ask_ == Ask::FaceOrRegion; }

    // JwBem: the placed lines of the floor; the waiting lines red, placed by placed().
    qrt95::JwLines Lines;
    std::vector<qrt95::LineArc> PickLines;  // JwPick: outlines of columns, walls and beams
    qrt95::LineArc FirstFace{};             // CurA: the first face line as a guide line, pending
    int JwBemStart = 0;                     // beams on the floor when the mode opened

    void mnuOpenJW_Click();
    void mnuGetNewJW_Click();
    void mnuUseJWdata_Click();
    void JwBeam_Pick(float x, float y);
    void SijiEndCom_Click();
    // The placed lines in light grey and the pending first face (a redraw while the mode is
    // open); the guide lines are drawn by 作図梁's own overlay.
    void JwKasen_Draw() const;

private:
    // The waiting lines were placed: they are the floor's lines now.
    void placed();
    // What the prompt asks for.
    enum class Ask {
        BasePoint,      // 基準点を指示して下さい
        FaceOrRegion,   // 梁１線を指示(領域ｸﾘｯｸで決定?): a first face line or a region click
        Face1,          // 梁１線を指示: the first face line of the next guide line
        Face2,          // 梁２線を指示
    };
    void say(Ask ask);
    bool asksFace1() const { return ask_ == Ask::FaceOrRegion || ask_ == Ask::Face1; }
    // A message constant on the canvas (WCLabel_Says tells it is still shown).
    void label(const QString& message);
    void enterMode();
    void leaveMode();
    bool saveFloorFile();
    void JwPick_Collect();
    bool isFirstFaceSet() const;
    void firstFaceDrop();
    // The guide-line list that 作図梁 finishes.
    std::vector<ProvisionalMember>& guides();
    // KasenMemory: appends a guide line (drawing the faces not drawn yet) with its width dimension
    // at the click; the pending first face is cleared.
    bool KasenMemory(const ProvisionalMember& k, float x, float y, bool faceADrawn);
    void guideTakeBack();
    void regionBeam(const JwPair& pair);
    bool lineDelete(const qrt95::PlanPoint& at);

    Ask ask_ = Ask::FaceOrRegion;
    bool modeOpen_ = false;
    bool closing_ = false;
};

} // namespace plan
