// The text of a lexicon entry: definition, "{" headword "}", optional "[" difficulty "]",
// and the two ways such texts come in: typed by the user and read from an import file.
#pragma once

#include <string>

namespace rindo {

std::string BuildEntryText(const std::string& headword, const std::string& definition, int difficulty);

struct TEntryParts {
    std::string headword;   // between the first "{" and the first "}"
    std::string definition; // the text without the braces and what they enclose
    int difficulty = 10;    // between the first "[" and the next "]", clamped to 0..9; 10 when absent
    bool hasDefinition = false;
};
TEntryParts SplitEntryText(const std::string& entryText);
// An entry has a definition unless its text starts with "{" or "|".
bool EntryHasDefinition(const std::string& entryText);

// Normalises the definition (every "|" removed, then CR LF turned into "|") and
// tells whether both texts are free of the characters the entry text reserves.
bool ValidateEntryTexts(const std::string& headword, std::string& definition);

struct TImportLine {
    std::string headword;
    std::string definition;
    int difficulty = 10;
};
// headword TAB definition TAB difficulty; see the tests for the shorter forms.
TImportLine ParseImportLine(const std::string& line);

} // namespace rindo
