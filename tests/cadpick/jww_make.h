/*
 * Builds line and arc records from the values a test cares about; every field not set here keeps
 * the record's own default.
 */
#pragma once
// Entity records for the tests, with the fields that matter given.
#include "cadpick/doc/jww_document.h"

namespace cadpicktest {

inline cadpick::CDataSen sen(double x1, double y1, double x2, double y2, int16_t group = 0, int16_t layer = 0)
{
    cadpick::CDataSen l;
    l.startX = x1, l.startY = y1, l.endX = x2, l.endY = y2;
    l.layerGroup = group;
    l.layer = layer;
    l.penColor = 2;
    return l;
}

inline cadpick::CDataEnko enko(double cx, double cy, double r, double start, double span, double tilt = 0,
                               int32_t full = 0)
{
    cadpick::CDataEnko a;
    a.centerX = cx, a.centerY = cy, a.radius = r, a.startAngle = start, a.arcAngle = span, a.tiltAngle = tilt;
    // Flatness 1 is a true circle; tests that want an ellipse lower it on the returned record.
    a.flatness = 1;
    a.fullCircle = full;
    return a;
}

}  // namespace cadpicktest
