// The letter classes of the cicamica search mode, kept by the lexicon engine.
#include "lexicon/GDB.h"
#include "base/AtomicFile.h"
#include "lexicon/LetterClassFile.h"

#include <fstream>

namespace rindo {

std::string ReadLetterClassFile(const std::string& styleFolder)
{
    std::ifstream in(styleFolder + LetterClassFileName, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    // A file edited by hand may end its line with CR LF; the engine writes no line end.
    const bool endedByLineFeed = !in.eof();
    if (endedByLineFeed && !line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool WriteLetterClassFile(const std::string& styleFolder, const std::string& text)
{
    return ReplaceFileContents(styleFolder + LetterClassFileName, text);
}

void TGDB::SetLetterClassText(const std::string& text)
{
    LetterClassText = text;
    for (std::string& s : LetterClass)
        s.clear();
    for (std::string& s : LetterClassOwners)
        s.clear();
    // Entries are: letter, class string, TAB; the last TAB may be missing.
    size_t pos = 0;
    while (pos < text.size()) {
        const auto letter = static_cast<unsigned char>(text[pos++]);
        size_t end = text.find('\t', pos);
        if (end == std::string::npos)
            end = text.size();
        LetterClass[letter] = text.substr(pos, end - pos);
        for (char d : LetterClass[letter])
            LetterClassOwners[static_cast<unsigned char>(d)] += static_cast<char>(letter);
        pos = end + 1;
    }
    if (!styleFolder_.empty())
        WriteLetterClassFile(styleFolder_, LetterClassText);
}

} // namespace rindo
