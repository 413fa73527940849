#pragma once
// Blank tests, line breaks and delimited words. Texts are code-page bytes; positions count from 1.

#include <span>
#include <string>

namespace mk {

inline const std::string CrLf = "\r\n";

// True when the text is empty or holds only blanks (code 32); a tab counts as content.
bool IsBlank(const std::string& text);

// n line breaks (CR LF), none for n below 1; n is cut to a whole number.
std::string NewLines(double n);

// The next word of the text from position; advances position past the delimiter.
// False (word empty, position unchanged) once position is past the end of the text. An empty delimiter
// is found nowhere, so the word runs to the end (it would otherwise never advance the position).
bool GetWord(const std::string& text, const std::string& delimiter, int& position, std::string& word);

// Every delimited word of the text into words from its first slot; count = words found. Words beyond
// the last slot are counted but not stored; slots after the last stored word keep what they held.
void SplitWords(const std::string& text, const std::string& delimiter, std::span<std::string> words,
                int& count);

// Spaces trimmed from both ends (only code 32, like the loaders' trim).
std::string TrimSpaces(const std::string& text);
std::string TrimTrailingSpaces(const std::string& text);

} // namespace mk
