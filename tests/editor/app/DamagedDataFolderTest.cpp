// A data folder with a missing, empty or damaged language file, lexicon, index
// or style folder: the user learns which file is wrong and what to do, the
// editor ends or starts on its defaults, and no file of the folder is written.
#include "EditorFixture.h"

#include "base/Cp1250.h"
#include "base/LanguageFile.h"
#include "editor/app/LanguageFileCheck.h"
#include "files/PuzzleFile.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace rindo::test {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Contents(const fs::path& path)
{
    if (!fs::exists(path))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// Every file under root with its bytes, and every folder.
std::map<std::string, std::string> Snapshot(const fs::path& root)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        entries[fs::relative(entry.path(), root).string()] =
            entry.is_directory() ? "(folder)" : *Contents(entry.path());
    return entries;
}

std::string RealLanguageFile(const fs::path& folder)
{
    const fs::path path = folder / "real.lng";
    EXPECT_TRUE(WriteLanguageFile(path.string(), Hungarian()));
    return *Contents(path);
}

struct TLanguageCase {
    const char* name;
    // The file's bytes made from a real language file; nothing for a missing file.
    std::optional<std::string> (*make)(const std::string& real);
    TLanguageFileProblem problem;
    const char* phrase; // what the message says is wrong
};

const TLanguageCase LanguageCases[] = {
    {"missing", [](const std::string&) -> std::optional<std::string> { return std::nullopt; },
     TLanguageFileProblem::Missing, "does not exist"},
    {"empty", [](const std::string&) -> std::optional<std::string> { return std::string(); },
     TLanguageFileProblem::Empty, "is empty"},
    {"cut short", [](const std::string& real) -> std::optional<std::string> { return real.substr(0, real.size() / 2); },
     TLanguageFileProblem::Damaged, "is damaged"},
    {"header only", [](const std::string& real) -> std::optional<std::string> { return real.substr(0, 40); },
     TLanguageFileProblem::Damaged, "is damaged"},
    {"another file", [](const std::string&) -> std::optional<std::string> { return std::string(3000, '\x5A'); },
     TLanguageFileProblem::Damaged, "is damaged"},
};

class DamagedLanguageFileTest : public ::testing::TestWithParam<TLanguageCase> {};

TEST_P(DamagedLanguageFileTest, NamesTheFileSaysWhatToDoAndLeavesItAlone)
{
    QTemporaryDir folder;
    const fs::path path = fs::path(folder.path().toStdString()) / "KVINDO3.LNG";
    const std::optional<std::string> bytes = GetParam().make(RealLanguageFile(folder.path().toStdString()));
    if (bytes)
        Write(path, *bytes);

    TLanguage language;
    ASSERT_FALSE(LoadLanguageFile(path.string(), language));
    EXPECT_EQ(LanguageFileProblemOf(path.string()), GetParam().problem);
    TScriptedDialogs dialogs;
    ReportLanguageFileProblem(dialogs, path.string());

    EXPECT_EQ(dialogs.Beeps, 1);
    ASSERT_EQ(dialogs.Messages.size(), 1u);
    const std::string message = Cp1250ToUtf8(dialogs.Messages[0]);
    EXPECT_TRUE(message.starts_with("ENG: Can\u00B4t load the language file!\n")) << message;
    EXPECT_NE(message.find(GetParam().phrase), std::string::npos) << message;
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    EXPECT_NE(message.find("rindo-cli lng compile"), std::string::npos) << message;
    EXPECT_EQ(Contents(path), bytes);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedLanguageFileTest, ::testing::ValuesIn(LanguageCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(LanguageFileTest, TheRealFileReadsWithoutAMessage)
{
    QTemporaryDir folder;
    const fs::path path = fs::path(folder.path().toStdString()) / "KVINDO3.LNG";
    Write(path, RealLanguageFile(folder.path().toStdString()));
    TLanguage language;
    EXPECT_TRUE(LoadLanguageFile(path.string(), language));
}

// The lexicon, index and style folders of a data folder, each in one state.
struct TFolderCase {
    const char* name;
    std::map<std::string, std::string> files; // path under the data folder -> bytes
    std::vector<std::string> folders;         // empty folders
};

std::string Garbage(size_t n)
{
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i)
        bytes[i] = char(i * 131 + 7);
    return bytes;
}

const TFolderCase FolderCases[] = {
    {"missing", {}, {}},
    {"empty", {}, {"Lexikon", "Index", "Style"}},
    {"empty_files",
     {{"Lexikon/0.kvl", ""}, {"Index/Index.kvd", ""}, {"Index/Index5.kvd", ""}, {"Style/Chars.kvc", ""},
      {"Style/1.kvb", ""}, {"Style/Alap.KST", ""}},
     {}},
    {"damaged_files",
     {{"Lexikon/0.kvl", Garbage(300)}, {"Lexikon/3.kvl", Garbage(9)}, {"Index/Index.kvd", Garbage(50)},
      {"Index/Index5.kvd", Garbage(77)}, {"Style/Chars.kvc", Garbage(30)}, {"Style/1.kvb", Garbage(40)},
      {"Style/Alap.KST", "[Direction]\r\nLINES 99999999 %%% POLYGON\r\n"}},
     {}},
};

class DamagedFolderTest : public EditorTest, public ::testing::WithParamInterface<TFolderCase> {};

// The editor reads none of these folders while it starts: the lexicon windows
// and the arrow-style list read them when opened. Starting must neither fail
// nor touch them.
TEST_P(DamagedFolderTest, TheEditorStartsOnItsDefaultsAndWritesNothing)
{
    const fs::path data = fs::path(temp.path().toStdString()) / "data";
    fs::create_directories(data);
    for (const auto& [name, bytes] : GetParam().files)
        Write(data / name, bytes);
    for (const std::string& name : GetParam().folders)
        fs::create_directories(data / name);
    const auto before = Snapshot(data);
    // The fixture's editor stands on a sound folder: this one is built on the damaged one.
    RestartEditor(data.string());

    StartWith({});

    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_EQ(rindo().Width, 10);
    EXPECT_EQ(rindo().Height, 10);
    EXPECT_EQ(rindo().ArrowStyle, BuiltInArrowStyle);
    Type("ab");
    EXPECT_EQ(LetterAt(0, 0)->Letter, 'A');
    EXPECT_EQ(Snapshot(data), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFolderTest, ::testing::ValuesIn(FolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rindo::test
