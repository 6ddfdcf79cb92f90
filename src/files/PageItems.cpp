/*
 * Reads and writes the print page layout: the page-size fields, then the page items in order.
 * Writing stores every item in r.PageItems.
 */
#include "files/PageItems.h"

#include "files/StoredValues.h"
#include "model/SettingFields.h"

namespace rindo {

void ReadPageLayout(TPuzzleInput& in, TRindo& r, bool tenItems)
{
    ReadFields(in, r, PageSizeFields);
    const int count = tenItems ? PageItemCount : LegacyPageItemCount;
    // An eight-item file leaves items 9 and 10 unread, so they are reset to their defaults before
    // the read rather than kept from the open puzzle.
    if (!tenItems)
        for (int n = LegacyPageItemCount + 1; n <= PageItemCount; ++n)
            r.PageItems[n - 1] = DefaultPageItem(n);
    for (int i = 0; i < count; ++i)
        ReadValue(in, r.PageItems[i]);
}

void WritePageLayout(TPuzzleOutput& out, const TRindo& r)
{
    WriteFields(out, r, PageSizeFields);
    for (const TPageItem& item : r.PageItems)
        WriteValue(out, item);
}

} // namespace rindo
