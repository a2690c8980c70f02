#pragma once
// Confirmation of a suspend.
#include <cstdint>

namespace qrt95 {

// Asks the user to confirm a suspend: answer 1 for OK, 0 for Cancel or a closed box.
void Ask_Chudan(int16_t& answer);

} // namespace qrt95
