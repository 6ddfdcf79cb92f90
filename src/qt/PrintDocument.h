// Printing the laid-out pages onto a Qt paged device: a printer of the
// system's print support or a PDF file. One sheet per page that holds objects.
#pragma once

#include <string>
#include <vector>

class QPagedPaintDevice;

namespace rindo {

class TRenderer;

// Brings the layout to the device's page size, builds the definition lists
// and draws the pages in order; false when there is nothing to print or the
// device cannot be painted on.
bool PrintPages(TRenderer& renderer, QPagedPaintDevice& device, const std::vector<int>& pages);

// Every used page of the puzzle into a PDF file of A4 sheets at 300 pixels
// per inch, through the safe replace; false when nothing is placed or the file
// cannot be written.
bool PrintToPdf(TRenderer& renderer, const std::string& path, const std::string& title);

} // namespace rindo
