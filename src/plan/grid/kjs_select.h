#pragma once
// Selection and delete, and the move, copy, rotation and mirror commands that act on the
// selection. The selection is the mark in the records of the working files: every selection
// click rewrites them through the undo copies, so each click can be undone on its own.
#include "plan/grid/kjs_part.h"
#include "plan/grid/kjs_transform_geom.h"

namespace plan {

class KjsSelect : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;
    void clear() override;

    // Start angle of the rotation (direction of the start point from the centre).
    double StartAngle = 0;

    // ---- selection and delete ----
    void YosoHani(float& x, float& y);
    void WakuHani(float x1, float y1, float x2, float y2);
    void Sakujyo();
    // The clicks after the first selection step: box corners, base and end points, rotation
    // centre, start and end, the mirror's base line.
    void WakuSakujyo(float& x, float& y);
    // The 指示終了 button of the selection commands.
    void SijiEnd();

    // ---- move and copy ----
    void HeikoIdo(float mvx, float mvy);
    void HeikoCopy(float mvx, float mvy);
    void Kaiten_Ido();
    void Kaiten_Copy();
    void Kaiten_Guide(float x, float y);
    void Taisyo_Copy(float b1x, float b1y, float b2x, float b2y);

private:
    bool mirror() const;
    bool rotation() const;
    bool parallel() const;
    bool elementVariant() const;
    QString firstPrompt() const;
    QString firstPrompt_;   // of the command started last
    void band(float x, float y);
    // Moves or copies the marked records and draws the change.
    void transform(const KjsTransform& t, bool copy, int32_t copyColour);
    // The working files become the given records; the files before the step the undo copies.
    void rewrite(const GridWork& g);
};

} // namespace plan
