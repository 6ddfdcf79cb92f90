#include "files/PageItems.h"

namespace rindo {

namespace {

void ReadPageItem(TPuzzleInput& in, TPageItem& item)
{
    in.Int(item.Page);
    in.Int(item.Top);
    in.Int(item.Left);
    in.Int(item.Width);
    in.Int(item.Height);
    in.String(item.Text);
    in.String(item.FontName);
    in.Int(item.FontSize);
    in.Int(item.Alignment);
    in.Byte(item.Bold);
    in.Byte(item.NewLine);
}

void WritePageItem(TPuzzleOutput& out, const TPageItem& item)
{
    out.Int(item.Page);
    out.Int(item.Top);
    out.Int(item.Left);
    out.Int(item.Width);
    out.Int(item.Height);
    out.String(item.Text);
    out.String(item.FontName);
    out.Int(item.FontSize);
    out.Int(item.Alignment);
    out.Byte(item.Bold);
    out.Byte(item.NewLine);
}

} // namespace

void ReadPageLayout(TPuzzleInput& in, TRindo& r, bool tenItems)
{
    in.Int(r.PageWidth);
    in.Int(r.PageHeight);
    const int count = tenItems ? PageItemCount : LegacyPageItemCount;
    if (!tenItems)
        for (int n = LegacyPageItemCount + 1; n <= PageItemCount; ++n)
            r.PageItems[n - 1] = DefaultPageItem(n);
    for (int i = 0; i < count; ++i)
        ReadPageItem(in, r.PageItems[i]);
}

void WritePageLayout(TPuzzleOutput& out, const TRindo& r)
{
    out.Int(r.PageWidth);
    out.Int(r.PageHeight);
    for (const TPageItem& item : r.PageItems)
        WritePageItem(out, item);
}

} // namespace rindo
