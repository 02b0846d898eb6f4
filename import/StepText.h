// import/StepText.h: the text of a string of a STEP file, with its escapes decoded.
#pragma once

#include <string>
#include <string_view>

// The UTF-8 text of a string's characters as the file holds them (its quotes removed, a doubled
// quote already single). Bytes that are no UTF-8 are taken as Windows-1252. Then "\\" is a
// backslash, "\S\c" the ISO 8859-1 character of c's code + 128, "\X\hh" the character hh,
// "\X2\hhhh...\X0\" UTF-16 code units and "\X4\hhhhhhhh...\X0\" code points, each in hexadecimal;
// a code page directive "\PA\" is dropped (the pages are read as ISO 8859-1). A backslash that
// begins none of these stays as it is.
std::string DecodeStepText(std::string_view characters);
