// A document whose declaration says Shift-JIS but whose bytes are UTF-8: an editor saved it so
// and kept the declaration. Read as Shift-JIS it fails somewhere unrelated or, where the bytes
// happen to be valid Shift-JIS too, loads as other characters without a word.
#pragma once
#include <string>
#include <string_view>

// Why the document is refused, naming the first line and character beyond ASCII; "" when the
// declaration is not Shift-JIS, or the bytes are not valid UTF-8 or are ASCII throughout.
std::string Utf8UnderShiftJisText(std::string_view bytes);
