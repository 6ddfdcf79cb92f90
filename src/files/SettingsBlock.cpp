#include "files/SettingsBlock.h"

#include "files/StoredValues.h"
#include "model/SettingFields.h"

#include <algorithm>
#include <string_view>

namespace rindo {

namespace {

inline constexpr int32_t MinFileGridSize = 3;
// 2.x blocks kept five strings where 3.0 keeps the style name, the arrow
// style and the lexicon weights text.
inline constexpr int LegacyDiscardedStrings = 5;

struct SettingsInput {
    TPuzzleInput& in;
    TRindo& r;
    TFileVersion version;

    bool Legacy() const { return version != TFileVersion::v30; }
};

void ReadWordListExtra(SettingsInput& s)
{
    if (s.version != TFileVersion::v20) {
        s.in.String(s.r.WordListExtra);
        return;
    }
    // The 2.0 block held four raw bytes here instead of a string.
    s.in.Skip(4);
    if (s.in.Ok())
        s.r.WordListExtra.clear();
}

bool ValidGridSize(int32_t size)
{
    return size >= MinFileGridSize && size <= MaxPuzzleSize;
}

// A size that was not read, or is out of range, leaves an empty grid: the
// grid loop and everything after it must never see a stray value.
void ReadHeightAndCheckSize(SettingsInput& s)
{
    s.in.Int(s.r.Height);
    if (s.in.Ok() && ValidGridSize(s.r.Width) && ValidGridSize(s.r.Height))
        return;
    s.r.Width = 0;
    s.r.Height = 0;
    s.in.Fail();
}

void ReadStyleName(SettingsInput& s)
{
    if (!s.Legacy()) {
        s.in.String(s.r.StyleName);
        return;
    }
    std::string ignored;
    for (int i = 0; i < LegacyDiscardedStrings; ++i)
        s.in.String(ignored);
}

// The weights text follows the arrow style and goes to the lexicon engine at
// once (dropped without one). A 2.x block has neither: both are among the
// discarded strings.
void ReadArrowStyleAndWeights(SettingsInput& s)
{
    if (s.Legacy())
        return;
    s.in.String(s.r.ArrowStyle);
    std::string weights;
    s.in.String(weights);
    if (s.in.Ok() && s.r.Lexicon)
        s.r.Lexicon->SetLexiconWeightsText(weights);
}

void WriteArrowStyleAndWeights(TPuzzleOutput& out, const TRindo& r)
{
    out.String(r.ArrowStyle);
    out.String(r.Lexicon ? r.Lexicon->GetLexiconWeightsText() : std::string());
}

// Sizes of the 2.x blocks were stored as divisors of the square size.
int32_t LetterSizeFromLegacy(int32_t stored)
{
    return stored == 0 ? 800 : 1000 - 1000 / stored;
}

int32_t FractionSizeFromLegacy(int32_t stored)
{
    return stored == 0 ? 200 : 1000 / stored;
}

void ReadSize(SettingsInput& s, int32_t& size, int32_t (*fromLegacy)(int32_t))
{
    int32_t stored = 0;
    s.in.Int(stored);
    if (s.in.Ok())
        size = s.Legacy() ? fromLegacy(stored) : stored;
}

void ReadLetterSize(SettingsInput& s)
{
    ReadSize(s, s.r.LetterSize, LetterSizeFromLegacy);
}

void ReadNumberSize(SettingsInput& s)
{
    ReadSize(s, s.r.NumberSize, FractionSizeFromLegacy);
}

void ReadMarkSize(SettingsInput& s)
{
    ReadSize(s, s.r.MarkSize, FractionSizeFromLegacy);
}

void ReadClueRows(SettingsInput& s)
{
    s.in.Byte(s.r.ClueRows);
    // Clue squares divide their height by this count; a zero can only come
    // from a damaged file.
    if (s.in.Ok() && s.r.ClueRows == 0) {
        s.r.ClueRows = 5;
        s.in.Fail();
    }
}

template <class Hook> struct FieldHook {
    std::string_view Field;
    Hook Run;
};
using ReadHook = FieldHook<void (*)(SettingsInput&)>;
using WriteHook = FieldHook<void (*)(TPuzzleOutput&, const TRindo&)>;

// The settings whose stored form is not their plain value, by field name;
// each hook reads or writes the whole field in place of the plain value.
inline constexpr ReadHook ReadHooks[] = {
    {"WordListExtra", ReadWordListExtra},
    {"Height", ReadHeightAndCheckSize},
    {"StyleName", ReadStyleName},
    {"ArrowStyle", ReadArrowStyleAndWeights},
    {"LetterSize", ReadLetterSize},
    {"NumberSize", ReadNumberSize},
    {"MarkSize", ReadMarkSize},
    {"ClueRows", ReadClueRows},
};
inline constexpr WriteHook WriteHooks[] = {
    {"ArrowStyle", WriteArrowStyleAndWeights},
};

template <class Hook, size_t N> constexpr bool AllListed(const Hook (&hooks)[N])
{
    return std::ranges::all_of(hooks, [](const Hook& hook) { return HasField(PuzzleSettingFields, hook.Field); });
}
static_assert(AllListed(ReadHooks) && AllListed(WriteHooks), "a hook names a field the settings list lacks");

template <class Hook, size_t N> const Hook* HookFor(const Hook (&hooks)[N], std::string_view field)
{
    const auto found = std::ranges::find(hooks, field, &Hook::Field);
    return found == std::end(hooks) ? nullptr : found;
}

} // namespace

void ReadSettingsBlock(TPuzzleInput& in, TRindo& r, TFileVersion version)
{
    SettingsInput input{in, r, version};
    ForEachField(PuzzleSettingFields, [&](const auto& field) {
        if (const ReadHook* hook = HookFor(ReadHooks, field.Name))
            hook->Run(input);
        else
            ReadValue(in, r.*field.Member);
    });
}

void WriteSettingsBlock(TPuzzleOutput& out, const TRindo& r)
{
    ForEachField(PuzzleSettingFields, [&](const auto& field) {
        if (const WriteHook* hook = HookFor(WriteHooks, field.Name))
            hook->Run(out, r);
        else
            WriteValue(out, r.*field.Member);
    });
}

} // namespace rindo
