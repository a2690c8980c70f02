#pragma once
// The open job's settings, read from "VuvSyoki.d8e" by VuvSyoki_Open.
#include "platform/core/vbarray.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

constexpr int kMaxFloors = 25;   // floor lines in the settings file
constexpr int kFloorSlots = 26;  // per-floor arrays run 0 .. kFloorSlots
constexpr int kLevelCount = 5;   // CL-GL level lines

struct JobSettings {
    // line 1
    QString KataSasihiki;   // formwork deduction at joints "0" / "1" / "2"
    QString TekkinInpSw;    // rebar calculation "1" / "0"
    QString Syoki3;         // SD390 diameter as written
    QString TekkinRitu;     // rebar premium rate, percent
    QString ConcClass;      // ground-slab lengths "L1*L2*L3"
    QString Syoki_L1;
    QString Syoki_L2;
    QString Syoki_L3;
    // line 2
    QString AssetuSpec;     // pressure-welding option 0 .. 4
    QString Syoki2_2;       // pressure-welding diameter
    QString TikaSu;         // basement floors
    QString TijoSu;         // above-ground floors
    QString ToyaSu;         // penthouse floors
    // derived
    int16_t KaiSu = 0;      // TikaSu + TijoSu + ToyaSu, 0 .. kMaxFloors
    QString Syoki_dmL1;
    QString Syoki_dmL2;
    QString Syoki_dmL3;
    QString SD390Dia;
    // per floor, slots 0 .. 26 (the file fills 1 .. 25)
    vb::Array1<QString> KaiName{0, kFloorSlots};
    vb::Array1<QString> KaiHeight{0, kFloorSlots};
    vb::Array1<QString> KaiL1{0, kFloorSlots};
    vb::Array1<QString> KaiL2{0, kFloorSlots};
    // CL-GL levels, slots 1 .. 5
    vb::Array1<QString> KisoSyoki{1, kLevelCount};
    // line 33
    QString ClmHoopRitu;
    QString WallBeamSw;
    QString BeamHukuSpec;
    QString PassSlabSpec;
    QString cSlabBotKei;
    QString cSlabBotHon;
    QString cSlabTopKei;
    QString cSlabTopHon;
    // lines 34, 35
    QString KBemSuteHaba;   // "100" / "50"
    QString ClmTopHook;     // "0" / "1"
};

JobSettings& jobSettings();
void resetJobSettings();

// What the start window clears each time it is activated: the settings of lines 1
// and 2, floor names, heights, levels and the floor count.
void clearStartSettings();

// Reads DriveInUse & KojiFolder & "VuvSyoki.d8e" into jobSettings(). Reports nothing:
// a missing file or item leaves the settings it would fill as they were.
void VuvSyoki_Open();

} // namespace qrt95
