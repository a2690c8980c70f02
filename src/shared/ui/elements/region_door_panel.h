#pragma once
// The opening type panel of the semi-frame wall window, shown in the canvas corner away from
// the point being worked on.

namespace qrt95 {

// On CurForm: puts DoorTypePicture into the corner of Picture1 diagonally away from (px, py)
// (plan millimetres), a twentieth of KeyPicture's width inside the edges, hides the dimension
// boxes TextA to TextF and the button ComSnpoEnd and shows the panel. A point on the vertical
// centre line above the centre, or on the horizontal one right of it, leaves the panel where
// it was. The controls are found by name (vb::Error 91 without a current window, 438 for a
// missing control).
void DoorTypePicture_Show(float px, float py);

} // namespace qrt95
