// ui/UnicodeCategories.h: which characters Unicode counts as numbers and which as letters.
#pragma once

// Whether `c` is of Unicode's general category Nd, Nl or No: a digit of any script, a fraction
// sign ("½"), a circled, superscript or mathematical digit, a Roman numeral.
bool IsUnicodeNumber(char32_t c);

// Whether `c` is a letter of any script (general categories Lu, Ll, Lt, Lm, Lo).
bool IsUnicodeLetter(char32_t c);
