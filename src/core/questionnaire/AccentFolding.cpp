#include "core/questionnaire/AccentFolding.h"

namespace
{

// Plain letter for each code point from U+00C0 to U+00FF; 0 keeps the character.
constexpr char16_t folded[64] = {
    u'A', u'A', u'A', u'A', u'A', u'A', 0,    u'C', // À Á Â Ã Ä Å Æ Ç
    u'E', u'E', u'E', u'E', u'I', u'I', u'I', u'I', // È É Ê Ë Ì Í Î Ï
    0,    0,    u'O', u'O', u'O', u'O', u'O', 0,    // Ð Ñ Ò Ó Ô Õ Ö ×
    0,    u'U', u'U', u'U', u'U', 0,    0,    0,    // Ø Ù Ú Û Ü Ý Þ ß
    u'a', u'a', u'a', u'a', u'a', u'a', 0,    u'c', // à á â ã ä å æ ç
    u'e', u'e', u'e', u'e', u'i', u'i', u'i', u'i', // è é ê ë ì í î ï
    0,    0,    u'o', u'o', u'o', u'o', u'o', 0,    // ð ñ ò ó ô õ ö ÷
    0,    u'u', u'u', u'u', u'u', 0,    0,    0,    // ø ù ú û ü ý þ ÿ
};

} // namespace

QString foldAccents(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        const char16_t code = c.unicode();
        if (code >= 0xC0 && code <= 0xFF && folded[code - 0xC0] != 0)
            c = QChar(folded[code - 0xC0]);
    }
    return result;
}
