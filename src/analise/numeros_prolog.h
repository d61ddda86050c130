// DCG arguments that are numbers, compared as Prolog compares them: by value
// within a type. 1.0 and 1.00 unify, 0x1F and 31, -01 and -1, 1_000 and 1000,
// 2r4 and 1r2; the integer 1 and the float 1.0 do not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velcora {

// The number a Prolog reader makes of `texto`, written in one form for each
// value, or nullopt when the text is not a number (then it is an atom's name).
// Integers in decimal without leading zeros ("-31" for -0x1F, "0" for -0);
// rationals as "NrD" in lowest terms with D > 1 ("1r2" for 2r4; 4r2 is the
// integer "2"); floats in the shortest digits that read back, written as the
// system prints them ("1.0e+15", "0.0001", "-0.0"), "1.0Inf", "-1.0Inf" and
// "1.5NaN" for every NaN. The forms accepted are those of SWI-Prolog 9:
// decimal digits with single "_" between digits; 0x, 0o, 0b and R'digits
// (R from 2 to 36) with the same groups; 0'c for one character c (0'' and
// 0''' are the quote; escapes are not read); NrD; floats D.D, DeE, D.DeE
// (e or E, exponent signed or not, no "_" in a float) and D.DInf, D.DNaN
// (a NaN's digits between 1 and 2); a "-" directly before any of them.
// Rationals whose terms exceed 128 bits are left as text.
std::optional<std::string> numero_prolog(std::string_view texto);

}  // namespace velcora
