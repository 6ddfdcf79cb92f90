/*
 * Builds the warning shown when typed text holds a character code page 1250 lacks, naming the
 * character and its code point.
 */
#include "editor/clues/StorableText.h"

#include "base/LanguageTexts.h"
#include "editor/widgets/Dialogs.h"

#include <QCoreApplication>

namespace rindo {

void TellNotStorable(Dialogs& dialogs, QWidget* parent, char32_t character)
{
    const QString shown = QString::fromUcs4(&character, 1);
    const QString hex = QString::number(uint(character), 16).toUpper();
    // The hex digits are zero-padded to at least four: 0x3A9 gives U+03A9, while 0x1F600 stays
    // U+1F600.
    const QString code = QStringLiteral("U+%1").arg(hex, 4, QLatin1Char('0'));
    dialogs.Beep();
    dialogs.UnicodeMessage(parent,
                           QCoreApplication::translate("StorableText",
                                                       "The character \u201C%1\u201D (%2) cannot be stored in a "
                                                       "puzzle, whose texts use the Central European code page "
                                                       "1250. The text stays as it was.")
                               .arg(shown, code),
                           LanguageText(Text::Warning));
}

} // namespace rindo
