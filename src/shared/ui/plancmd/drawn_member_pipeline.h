#pragma once
// The pipeline of a member drawn along grid lines (作図壁, 作図梁, and the strip footings the same
// way): the drawing command lays provisional sets (DrawnSetsCommand over DrawnMemberCommand); its
// end button (仮線終了) puts candidate points on them and hands over to the piece command
// (実線作図, DrawnPieceCommand), which cuts pieces between two points, straight or along an arc
// set; the piece command's end button (実線終了) joins their ends and builds the members.
//
// The sets and the pieces are provisional members (ProvisionalMember): a set's second face is drawn
// when it has a width, a piece's two sides always. A member kind plugs in by a Kind: how its sets
// are found and its pieces made, its command names, prompts and colours:
//
//   struct Kind {
//       static const QString kDrawName, kPieceName;        // 作図壁, 壁実線作図
//       static const QString kSetsEnd, kPiecesEnd;         // KariEndCom's captions: 壁仮線終了, 壁実線終了
//       static constexpr int32_t kSetsEndColour, kPiecesEndColour;   // and its colours
//       static constexpr int32_t kSetColour, kMarkColour, kPieceColour, kBandColour;
//       static const std::array<QString, 4> kPiecePrompts; // first start, start, end, arc end
//       static constexpr bool kSamePointRestarts;          // an end on the start: a new start (else another end)
//       static constexpr bool kMarksWithin100;             // optional: a mark within 100 mm only
//       static const LineArc* arcAt(const std::vector<ProvisionalMember>&, const PlanPoint& click,
//                                   const PlanPoint& start);
//       static std::optional<ProvisionalMember> piece(const DrawnKari<Kind>&, const PlanPoint& s, const PlanPoint& e,
//                                         const LineArc& arc);    // none: another end is awaited
//   };
#include "shared/model/elements/provisional_member.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/forms/form_buttons.h"
#include "shared/ui/plancmd/drawn_member_command.h"
#include "shared/ui/plancmd/mark_piece_pick.h"
#include "shared/ui/plancmd/plan_command_form.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace qrt95 {

inline void DrawnLine_Xor(const LineArc& e, int32_t colour)
{
    Rubber_DrawElement(e, colour);
}

// The faces of a set that are drawn: the first, and the second when the set has a width.
inline std::array<const LineArc*, 2> DrawnSet_Faces(const ProvisionalMember& s)
{
    return {&s.side1, s.width > 0 ? &s.side2 : nullptr};
}

// What the drawing and the piece commands of a kind hand each other: the sets, the candidate
// points and the pieces.
template <class Kind>
struct DrawnKari {
    using Set = ProvisionalMember;
    using Piece = ProvisionalMember;

    std::vector<Set> sets;
    std::vector<PlanPoint> marks;
    std::vector<Piece> pieces;
    // The next start of the drawing command goes on with the sets (back from the piece command).
    bool keep = false;

    // In exclusive-or (drawing twice restores the canvas).
    // (c) KariSen_XorDraw
    void setXor(const Set& s) const
    {
        for (const LineArc* f : DrawnSet_Faces(s))
            if (f)
                DrawnLine_Xor(*f, Kind::kSetColour);
    }
    void setsXor() const
    {
        for (const Set& s : sets)
            setXor(s);
    }
    void marksXor() const
    {
        for (const PlanPoint& m : marks)
            Circle_XorDraw(m.x, m.y, Kind::kMarkColour, planView().ZuScale);
    }
    // A piece drawn (on) or taken off in its two colours.
    static void pieceXor(const Piece& k, bool on)
    {
        for (int32_t c : {on ? Kind::kSetColour : Kind::kPieceColour, on ? Kind::kPieceColour : Kind::kSetColour})
            for (const LineArc* l : {&k.side1, &k.side2})
                DrawnLine_Xor(*l, c);
    }
    // (c) KariWall_XorDraw, KariBem_Draw, VezKariWall_XorDraw
    void piecesXor() const
    {
        for (const Piece& k : pieces)
            pieceXor(k, true);
    }
    // Everything provisional on the canvas: after a redraw, or to take it all off.
    void allXor() const
    {
        setsXor();
        marksXor();
        piecesXor();
    }
    void clear()
    {
        sets.clear();
        marks.clear();
        pieces.clear();
        keep = false;
    }

    // 仮線終了: the candidate points shown, the end button for the pieces and the piece command
    // started.
    void toPieces(PlanCommandForm& w, std::vector<PlanPoint> points)
    {
        marks = std::move(points);
        marksXor();
        w.KariEndCom->setCaption(Kind::kPiecesEnd);
        w.KariEndCom->setBackColor(Kind::kPiecesEndColour);
        w.Command_Start(Kind::kPieceName);
    }
    // The end button back to the sets.
    static void setsEndButton(PlanCommandForm& w)
    {
        w.KariEndCom->setCaption(Kind::kSetsEnd);
        w.KariEndCom->setBackColor(Kind::kSetsEndColour);
    }
};

// The drawing command of a kind (作図壁, 作図梁): the steps of DrawnMemberCommand, the sets kept
// in the kind's DrawnKari. The window makes the set from the width and gives the candidate points.
template <class Base, class Kind>
class DrawnSetsCommand : public DrawnMemberCommand<Base> {
public:
    using Member = DrawnMemberCommand<Base>;
    using typename Member::Step;

    DrawnSetsCommand(PlanCommandForm& window, DrawnKari<Kind>& kari, const typename Member::Prompts& prompts,
                     int32_t red)
        : Member(window, prompts, kDrawnArrowBand, kDrawnTurnBands, red, Kind::kSetColour), kari_(kari)
    {
    }

    QString name() const override { return Kind::kDrawName; }
    // A new start takes off and forgets what an unfinished drawing left, unless kept.
    void start() override
    {
        if (!kari_.keep) {
            kari_.allXor();
            kari_.clear();
        }
        kari_.keep = false;
        Member::start();
    }
    // 仮線終了 at the first step: the candidate points and the piece command.
    void endList() override
    {
        if (kari_.sets.empty() || this->step() != Step::PickReference)
            return;
        toPieces();
    }

    DrawnKari<Kind>& kari() { return kari_; }

protected:
    // Band slots: the side arrow, then the pivot's guide, arrow and turned direction.
    static constexpr int kDrawnArrowBand = 7, kDrawnTurnBands = 8;

    // The set just made, kept and its second face drawn.
    // (c) KariSen_Add, KasenMemory
    void setAdd(const ProvisionalMember& s)
    {
        const auto f = DrawnSet_Faces(s);
        if (f[1])
            DrawnLine_Xor(*f[1], Kind::kSetColour);
        kari_.sets.push_back(s);
    }
    bool lastMemberTakenBack() override
    {
        if (kari_.sets.empty())
            return false;
        kari_.setXor(kari_.sets.back());
        kari_.sets.pop_back();
        setTakenBack();
        return true;
    }
    // After the last set was taken back.
    virtual void setTakenBack() {}
    // 仮線終了: the window's undo copy and candidate points, then kari().toPieces.
    virtual void toPieces() = 0;

    DrawnKari<Kind>& kari_;
};

// The piece command of a kind (壁実線作図, 梁実線作図): a start and an end among the candidate
// points; an arc set clicked after a start makes the piece an arc. The right button takes back the
// start, then the pieces, then goes back to the drawing command with the sets. The window builds
// the members at its end button.
template <class Base, class Kind>
class DrawnPieceCommand : public Base {
public:
    using Step = MarkPiecePick::Step;
    static constexpr int kPieceBand = 7;

    DrawnPieceCommand(PlanCommandForm& window, DrawnKari<Kind>& kari) : Base(window), kari_(kari) {}

    QString name() const override { return Kind::kPieceName; }
    QString prompt() const override
    {
        const auto& p = Kind::kPiecePrompts;
        if (pick_.step == Step::PickEnd)
            return pick_.arc.R > 0 ? p[3] : p[2];
        return kari_.pieces.empty() ? p[0] : p[1];
    }
    void start() override { pick_.reset(); }
    // (c) WallJissen_Pick, KariBem_Pick
    void click(PlanPoint& p) override
    {
        const PlanPoint& s = pick_.start;
        const auto arcAt = [&](const PlanPoint& q) { return Kind::arcAt(kari_.sets, q, s); };
        PlanPoint e;
        if (pick_.click(p, kari_.marks, arcAt, this->band(kPieceBand), e, marksWithin100()) != MarkPiecePick::Click::End)
            return;
        if (std::fabs(double(e.x) - s.x) < 1 && std::fabs(double(e.y) - s.y) < 1) {
            if (Kind::kSamePointRestarts) {
                this->band(kPieceBand).erase();
                pick_.step = Step::PickStart;
            }
            return;
        }
        const std::optional<ProvisionalMember> piece = Kind::piece(kari_, s, e, pick_.arc);
        if (!piece)
            return;
        this->band(kPieceBand).erase();
        kari_.pieces.push_back(*piece);
        DrawnKari<Kind>::pieceXor(*piece, true);
        pick_.finished();
        this->window().EndButton_Show(*this->window().KariEndCom, e);
        pieceAdded();
    }
    // (c) WallJissen_Rubber, HariJissen_Rubber
    void move(const PlanPoint& p) override { pick_.showBand(this->band(kPieceBand), p, Kind::kBandColour); }
    bool stepBack(const PlanPoint&) override
    {
        const auto undraw = [](const ProvisionalMember& k) { DrawnKari<Kind>::pieceXor(k, false); };
        if (pick_.stepBack(this->band(kPieceBand), kari_.pieces, undraw))
            return true;
        // Back to the drawing command, the sets kept.
        kari_.marksXor();
        kari_.marks.clear();
        DrawnKari<Kind>::setsEndButton(this->window());
        kari_.keep = true;
        this->window().Command_Start(Kind::kDrawName);
        // The drawing command shows its end button as after a set.
        if (auto* sets = dynamic_cast<DrawnMemberCommand<Base>*>(this->window().Command_Active()))
            sets->endButtonShow(PlanPoint{});
        else
            this->window().EndButton_Show(*this->window().KariEndCom, PlanPoint{});
        backAtSets();
        return true;
    }
    void cancel() override { this->band(kPieceBand).erase(); }
    // 実線終了: the pieces joined and built.
    void endList() override
    {
        this->band(kPieceBand).erase();
        piecesBuilt();
    }

    Step step() const { return pick_.step; }

protected:
    // A kind with `static constexpr bool kMarksWithin100 = true` takes a mark only within 100 mm
    // of the click, however few marks there are.
    static constexpr bool marksWithin100()
    {
        if constexpr (requires { Kind::kMarksWithin100; })
            return Kind::kMarksWithin100;
        else
            return false;
    }

    // A piece was added (the end button shown at its end).
    virtual void pieceAdded() {}
    // Back at the drawing command from the right button.
    virtual void backAtSets() {}
    // The window's 実線終了: the undo copy, the pieces joined and built, kari() cleared, the end
    // button back to the sets and the drawing command started again.
    virtual void piecesBuilt() = 0;

    DrawnKari<Kind>& kari_;
    MarkPiecePick pick_;
};

} // namespace qrt95
