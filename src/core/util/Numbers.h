#pragma once
// Numbers held in text fields: reading them, writing computed values, and the display formats.
// All of it is independent of the locale.

#include <optional>
#include <string>

namespace mk {

// The standard text-to-number conversion: blanks around the number are allowed; a blank or
// non-numeric text is a run-time error ("Type mismatch").
double Val(const std::string& text);

// The same conversion without the error: nothing when the text is not a number.
std::optional<double> TryVal(const std::string& text);

// A computed value as stored: up to 15 significant digits, no trailing zeros, no leading blank
// ("7", "2.5", "-0.125", "33.3333333333333"). An infinite or undefined value is a run-time error
// ("Overflow"), as the division that made it would have been.
std::string NumText(double value);

// The value that a computed value reads back as once it is stored: Val(NumText(value)), without
// making the text.
double StoredValue(double value);

// A whole number as text ("17").
std::string IntText(long long value);

// A value shown through a display pattern: "#0.000", "0.000", "0.00", "0.0", "0", ".000".
// Halves go away from zero; ".000" shows no digit before the point below 1 (".750"). An infinite or
// undefined value is a run-time error ("Overflow").
std::string Format(double value, const std::string& pattern);

// A stored text shown through a pattern: a number pattern formats a numeric text, "m/yyyy" shows a
// "m/d/yyyy" date as month and year ("3/2026"); any other text, "0/0/0000" (no date) included, is
// shown unchanged.
std::string FormatText(const std::string& text, const std::string& pattern);

} // namespace mk
