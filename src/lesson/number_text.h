#pragma once

#include <QString>

// The texts of the two distance fields use the decimal comma, whatever the
// user's locale: the start texts "1,00" and every text the program writes
// presuppose it, and the exit handlers turn full stops into commas.

// The value with exactly two decimals after a comma and at least one digit
// before it ("0.00" format): 1 -> "1,00", 2.5 -> "2,50". Rounding works on
// the exact binary value; an exact half at the third decimal goes away from
// zero (1.125 -> "1,13"), a value just below the half goes down. Negative
// values carry a minus sign, except those that round to zero: -0.001 gives
// "0,00", since "-0,00" would look like a different number to the class.
QString NumberText(double value);

// Reads a number written with the decimal comma:
//   optional spaces (U+0020 only), optional sign, digits with at most one
//   comma (at least one digit in all, so ",5" and "5," are read, "," is
//   not), optional exponent (E or e, optional sign, at least one digit),
//   optional spaces.
// Anything else, and any value that is no finite number (1e999), throws
// EConvertError with the message "'<text>' ist kein gültiger
// Gleitkommawert". The value is the correctly rounded nearest double.
double StrToFloat(const QString& text);
