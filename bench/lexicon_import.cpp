// Importing the Hungarian thesaurus word list (about 21,000 entries, made from the
// mythes-hu package by the thesaurus reader, as the first start of an installed
// program does) into an empty lexicon: entry records, headword index and word index
// files. The list is made once into $TMPDIR/rindo-bench and kept for later
// runs.
#include "base/Cp1250.h"
#include "base/LetterTables.h"
#include "lexicon/GDB.h"
#include "lexicon/LexiconOperations.h"
#include "lexicon/LexiconProgress.h"
#include "lexicon/Thesaurus.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace rindo;

namespace {

const char* const Thesaurus = "/usr/share/mythes/th_hu_HU_v2.dat";

std::string Folder()
{
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/rindo-bench/";
}

// The word list, made when missing; empty when it cannot be made.
std::string WordList()
{
    const std::string list = Folder() + "thesaurus-hu.txt";
    if (std::filesystem::exists(list))
        return list;
    std::ifstream in(Thesaurus, std::ios::binary);
    if (!in)
        return {};
    const std::string thesaurus{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::create_directories(Folder());
    std::ofstream(list, std::ios::binary) << ThesaurusToImport(thesaurus).text;
    return list;
}

void UseHungarianLetters()
{
    TLetterStrings s;
    s.BaseLetters = Utf8ToCp1250("AEIOOOUUU");
    s.VariantLetters = Utf8ToCp1250("ÁÉÍÓÖŐÚÜŰ");
    s.LowerLetters = Utf8ToCp1250("aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz");
    s.UpperLetters = Utf8ToCp1250("AÁBCDEÉFGHIÍJKLMNOÓÖŐPQRSTUÚÜŰVWXYZ");
    SetLetterStrings(s);
}

void ImportThesaurus(benchmark::State& state)
{
    const std::string list = WordList();
    if (list.empty()) {
        state.SkipWithError("no Hungarian thesaurus (mythes-hu) to import");
        return;
    }
    UseHungarianLetters();
    const std::string root = Folder() + "import/";
    TLexiconProgress quiet;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root + "Lexikon");
        std::filesystem::create_directories(root + "Index");
        TGDB gdb(root, root + "Lexikon/", root + "Index/");
        gdb.CreateLexicon(0, "Magyar szinonimak");
        state.ResumeTiming();
        if (!ImportLexiconFiles(gdb, {list}, 0, quiet))
            state.SkipWithError("the import failed");
    }
    std::filesystem::remove_all(root);
}

} // namespace

BENCHMARK(ImportThesaurus)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
