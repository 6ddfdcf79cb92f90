// Loading a printer style into the open puzzle: only its page layout, as one edit.
#include "files/PuzzleFile.h"

#include "files/PageItems.h"
#include "files/PuzzleStreams.h"
#include "model/Edit.h"

#include <cstdio>
#include <memory>

namespace rindo {

TPrinterStyleLoad LoadPrinterStyle(TRindo& r, const std::string& fileName)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"), &std::fclose);
    if (!file)
        return TPrinterStyleLoad::Unreadable;
    TPuzzleInput in(file.get());
    const auto header = in.Header();
    if (!header)
        return TPrinterStyleLoad::Unreadable;
    if (header->Type != ftPrinterStyle)
        return TPrinterStyleLoad::NotAPrinterStyle;

    // Read whole into a scratch layout first: a file that breaks off changes nothing.
    const auto layout = std::make_unique<TRindo>();
    layout->PageItems = r.PageItems;
    in.StartScrambling();
    int32_t reserved = 0;
    in.Int(reserved);
    ReadPageLayout(in, *layout, header->TenPageItems);
    if (!in.Ok())
        return TPrinterStyleLoad::Unreadable;

    TEdit edit(r);
    edit.Set(&TRindo::PageWidth, layout->PageWidth);
    edit.Set(&TRindo::PageHeight, layout->PageHeight);
    for (int n = 1; n <= PageItemCount; ++n)
        edit.SetPageItem(n, layout->PageItems[size_t(n - 1)]);
    return TPrinterStyleLoad::Loaded;
}

} // namespace rindo
