#pragma once
// The openings window's commands, one class each with the steps it waits in: placing an opening
// (wall, symbol position, symbol, number; a click on a symbol re-labels that opening), deleting
// one, and copying one to another wall.
#include "plan/door/model/door_rules.h"
#include "shared/ui/plancmd/plan_command.h"
#include "platform/core/palette.h"

#include <QString>

namespace plan {

class frmDoor;

// Command names as the menus start them (DoorCmdName).
inline const QString kCmdDoorHaiti = QStringLiteral("建具配置");
inline const QString kCmdDoorBango = QStringLiteral("建具番号");   // shown while the number is typed
inline const QString kCmdDoorYosoSakujyo = QStringLiteral("建具要素削除");
inline const QString kCmdDoorCopy = QStringLiteral("建具コピー");
inline const QString kCmdDoorAllSakujyo = QStringLiteral("建具全削除");
inline const QString kCmdDoorMaeKaiCopy = QStringLiteral("前階建具コピー");

inline const QString kDoorKigoPrompt = QStringLiteral(" ？の建具記号を入力して下さい。");
inline const QString kDoorKigoPlacePrompt = QStringLiteral(" 建具記号表示位置を指示して下さい。");

// Colours of the openings plan (&HBBGGRR).
inline constexpr int32_t kDoorYellow = vb::palette::kYellow;      // symbol circle, line and texts
inline constexpr int32_t kDoorColumnColour = vb::palette::kGrey;
// The columns as the zoom box draws them.
inline constexpr int32_t kDoorColumnZoomColour = vb::palette::kLightGrey;

// What the commands share: the window, and the symbol and leader that follow the pointer.
class DoorCommand : public qrt95::PlanCommand {
public:
    explicit DoorCommand(qrt95::PlanCommandForm& window);
    // Its own marks, drawn over the plan after every redraw.
    virtual void drawMarks() {}
    // Position of the opening it shows itself (re-labelling); 0 none.
    virtual int heldDoor() const { return 0; }

protected:
    // The symbol circle and its line at (x, y), with the leader from the wall point when given.
    void symbolBand(float x, float y, const qrt95::PlanPoint* wall);
    // The first wall under the click becomes the opening's wall, its point there the wall point,
    // and the symbol stands there; false, nothing taken, when none is or the floor is full.
    bool takeWall(const qrt95::PlanPoint& p);
    // An opening on the wall taken, its symbol at (x, y), with the wall's name.
    qrt95::DoorRec onWall(float x, float y, const QString& kigo, const QString& bango) const;

    frmDoor& w;
    int wall_ = 0;                  // SelWall
    qrt95::PlanPoint wallAt_{};      // NewWallX, NewWallY
};

// 建具配置: a wall, the symbol position, then the symbol and the number on the keyboard panel.
class DoorPlaceCommand final : public DoorCommand {
public:
    enum class Step { PickWall, PickSymbolPlace, TypeSymbol, TypeNumber };
    using DoorCommand::DoorCommand;

    QString name() const override { return kCmdDoorHaiti; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { DoorHaiti_Step(p); }
    // One click of the placement: wall, symbol place, or a symbol picked for re-labelling.
    void DoorHaiti_Step(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    qrt95::Entry keyed(const QString& text) override;
    qrt95::PlanNameQuote nameQuote() const override
    {
        if (step_ == Step::TypeSymbol)
            return qrt95::PlanName_Quote(QStringLiteral("建具記号"));
        return step_ == Step::TypeNumber ? qrt95::PlanName_Quote(QStringLiteral("建具番号")) : qrt95::PlanNameQuote{};
    }
    bool panelKey(int index) override;
    bool panelRefused(int index) override;
    bool panelChar(int& keyAscii) override;
    bool takesKeyClicks() const override { return step_ == Step::PickSymbolPlace; }
    void cancel() override;
    void drawMarks() override;
    int heldDoor() const override { return step_ >= Step::TypeSymbol ? relabel_ : 0; }
    Step step() const { return step_; }

private:
    void askSymbol(float x, float y, const QString& proposal);
    void askNumber();
    void clear();
    // A pending mark is on the canvas: a cancel redraws the plan without it.
    bool pending() const { return wall_ > 0 || relabel_ > 0; }

    Step step_ = Step::PickWall;
    int relabel_ = 0;               // SelDoor
    qrt95::PlanPoint kigoAt_{};      // NewKigoX, NewKigoY
    QString kigo_;                  // NewKigo
};

// 建具要素削除: the opening whose symbol each click picks.
class DoorDeleteCommand final : public DoorCommand {
public:
    enum class Step { PickDoor };
    using DoorCommand::DoorCommand;

    QString name() const override { return kCmdDoorYosoSakujyo; }
    QString prompt() const override { return QStringLiteral(" 削除する建具を指示して下さい。"); }
    void click(qrt95::PlanPoint& p) override { Door_DeleteAt(p); }
    void Door_DeleteAt(qrt95::PlanPoint& p);
};

// 建具コピー: an opening, the wall it is copied to, the place of the copy's symbol.
class DoorCopyCommand final : public DoorCommand {
public:
    enum class Step { PickSource, PickWall, PickSymbolPlace };
    using DoorCommand::DoorCommand;

    QString name() const override { return kCmdDoorCopy; }
    QString prompt() const override;
    void start() override;
    void click(qrt95::PlanPoint& p) override { Door_CopyStep(p); }
    // One click of the copy: the opening, the wall, the place of the copy's symbol.
    void Door_CopyStep(qrt95::PlanPoint& p);
    void move(const qrt95::PlanPoint& p) override;
    bool takesKeyClicks() const override { return step_ == Step::PickSymbolPlace; }
    void cancel() override;
    Step step() const { return step_; }

private:
    Step step_ = Step::PickSource;
    bool copied_ = false;           // the prompt after a copy differs from the first
    int source_ = 0;                // CopySrc
};

} // namespace plan
