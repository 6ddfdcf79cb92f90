// The name record of a lexicon file: a plain seed, then the scrambled name.
#pragma once

#include "base/Scramble.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace rindo {

// The name padded with spaces or cut to exactly 200 bytes.
std::string PaddedLexiconName(const std::string& name);
// Trailing, then leading spaces removed.
std::string TrimLexiconName(const std::string& name);

// Writes seed (plain) and the scrambled padded name at the file's position.
bool WriteLexiconName(ScrambleContext& ctx, std::FILE* file, uint32_t seed, const std::string& name);
// Reads the name of an open lexicon file (trimmed); empty when it cannot be read.
std::string ReadLexiconName(ScrambleContext& ctx, std::FILE* file);
// The same from a whole lexicon file in memory; false when it is too short.
bool LexiconNameFromBytes(const std::vector<uint8_t>& bytes, std::string& name);
bool HasLexiconHeader(const std::vector<uint8_t>& bytes);

} // namespace rindo
