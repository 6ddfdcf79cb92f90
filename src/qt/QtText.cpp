/*
 * Converts text between code page 1250 bytes and Qt's Unicode strings by way of UTF-8, and decodes
 * file names with Qt's file-name encoding.
 */
#include "qt/QtText.h"

#include "base/Cp1250.h"

#include <QList>

namespace rindo {

QString FromCp1250(const std::string& text) { return QString::fromStdString(Cp1250ToUtf8(text)); }

std::string ToCp1250(const QString& text) { return Utf8ToCp1250(text.toStdString()); }

std::optional<char32_t> FirstNonCp1250(const QString& text)
{
    for (const char32_t c : text.toUcs4())
        if (UnicodeToCp1250(c) < 0)
            return c;
    return std::nullopt;
}

QString CaptionText(const std::vector<std::string>& captions, int n)
{
    // Any n outside 1 to the list's size gives an empty string.
    return n >= 1 && n <= int(captions.size()) ? FromCp1250(captions[size_t(n - 1)]) : QString();
}

char Cp1250Char(QChar c)
{
    const int byte = UnicodeToCp1250(c.unicode());
    // Zero and negative results both give 0, so 0 never stands for a real character.
    return byte > 0 ? char(byte) : 0;
}

} // namespace rindo

#include <QFile>

namespace rindo {

// decodeName uses the platform's 8-bit file-name encoding.
QString FileNameText(const std::string& fileName) { return QFile::decodeName(QByteArray::fromStdString(fileName)); }

std::string FileNameAsCp1250(const std::string& fileName) { return ToCp1250(FileNameText(fileName)); }

} // namespace rindo
