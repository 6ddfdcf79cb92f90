// Escapes for putting text into an HTML page.
#pragma once

#include <string>

namespace rindo {

// "<", ">", "&", '"' and "'" as character references; other bytes unchanged.
std::string HtmlEscape(const std::string& text);

// A file name as a relative URL: bytes outside the unreserved characters are
// percent-encoded, so that any name (blanks, "#", accents) reaches the file.
std::string UrlEncodeFileName(const std::string& name);

} // namespace rindo
