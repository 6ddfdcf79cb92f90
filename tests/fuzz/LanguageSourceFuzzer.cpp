// Language source text: parsed, and what parses written out again.
#include "FuzzSupport.h"
#include "base/LanguageSource.h"

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TLanguage language;
    std::string error;
    if (ParseLanguageSource(fuzz::Text(data, size), language, error))
        FormatLanguageSource(language);
    return 0;
}
