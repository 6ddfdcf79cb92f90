// Language files: read, and when they read, put in force and used.
#include "FuzzSupport.h"
#include "base/LanguageFile.h"
#include "base/LanguageSource.h"

using namespace rindo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::TScratchFolder scratch;
    // Every input is written under the same name, overwriting the one before.
    const std::string path = (scratch.Root() / "KVINDO3.LNG").string();
    fuzz::WriteFile(path, fuzz::Text(data, size));

    TLanguage language;
    // A file that fails to load ends the run before anything is put in force.
    if (!LoadLanguageFile(path, language))
        return 0;
    ApplyLanguage(language);
    // The sample mixes plain letters with the file's own, so the case and variant functions meet
    // what was loaded.
    const std::string sample = "abc xyz " + language.Letters.LowerLetters + language.Letters.VariantLetters;
    ToUpperLetters(ToLowerLetters(sample));
    FoldVariants(sample);
    AlphabeticalLess(sample, language.Letters.UpperLetters);
    FormatLanguageSource(language);
    return 0;
}
