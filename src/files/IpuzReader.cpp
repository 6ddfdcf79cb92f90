// Reading ipuz: the whole text is parsed and laid into a scratch puzzle; the
// open puzzle changes only when all of it made sense.
#include "files/IpuzFile.h"

#include "files/IpuzContent.h"

#include <memory>

namespace rindo {

bool ReadIpuz(const std::string& bytes, TRindo& r, TExchangeReport& report)
{
    try {
        const ipuz::TContent content = ipuz::ParseContent(bytes, report);
        auto scratch = std::make_unique<TRindo>();
        scratch->Lexicon = r.Lexicon;
        ipuz::BuildPuzzle(content, *scratch, report);
        AdoptImport(r, *scratch);
        return true;
    } catch (const ipuz::TFailure& failure) {
        report.Error = failure.Message;
        return false;
    }
}

} // namespace rindo
