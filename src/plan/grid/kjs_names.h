#pragma once
// Grid names ("通り芯"): a picked grid line gets a ball with its name, typed on the keyboard
// panel or taken over from a ball that already names the line.
#include "plan/grid/kjs_part.h"

namespace plan {

class KjsNames : public KjsPart {
public:
    using KjsPart::KjsPart;
    void registerCommands() override;
    void clear() override;
    void afterView() override;

    // The ball in progress: the name found for the picked element and the display click.
    QString Bal0Name;
    float Bal0X = 0, Bal0Y = 0;
    // Centre of the ball to be stored.
    float BallTenX = 0, BallTenY = 0;

    void TorisinSiji(float& x, float& y);
    void BallGuide(float x, float y);
    // The centre of the first ball near (x, y) moves the point there; its name in `name`.
    bool Catch_Ball(float& x, float& y, QString& name);
    // The keyboard panel and its text box.
    void KeyCom_Click(int index);
    void KeyDspText_KeyPress(int& keyAscii);
    void KeyDspText_Change();

private:
    void ballStore(const QString& name);
    void backToPick();
};

} // namespace plan
