// The names the screens show for catalogue entries by index, in the player's language; "?" for
// an index outside the catalogue (a damaged save's type).
#pragma once

const char* TypeName(int typeIndex);
const char* GoodName(int resourceIndex);
