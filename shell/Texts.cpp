// Looking up, formatting and counting the words Varnhold shows.
#include "shell/Texts.h"

namespace {

TLanguage Language = TLanguage::English;

// Scans the rows from the top, so their order is free and the first of two rows with the same name
// wins.
const char* Find(std::span<const TTextRow> table, TText name)
{
    for (const TTextRow& row : table)
        if (row.Name == name)
            return row.Text;
    return nullptr;
}

}  // namespace

std::span<const TTextRow> TextTable(TLanguage language)
{
    return language == TLanguage::Russian ? RussianTexts : EnglishTexts;
}

TLanguage LanguageOfUserInterface(unsigned short languageId)
{
    // The primary language is the low ten bits; 0x19 is LANG_RUSSIAN.
    return (languageId & 0x3FF) == 0x19 ? TLanguage::Russian : TLanguage::English;
}

void SetLanguage(TLanguage language)
{
    Language = language;
}

TLanguage CurrentLanguage()
{
    return Language;
}

const char* TextIn(TLanguage language, TText name)
{
    if (const char* text = Find(TextTable(language), name))
        return text;
    // A name missing in both tables gives "", not null, so FormatText can walk the result
    // unchecked.
    const char* english = Find(EnglishTexts, name);
    return english != nullptr ? english : "";
}

const char* Text(TText name)
{
    return TextIn(Language, name);
}

std::string FormatText(TText name, std::initializer_list<std::string> arguments)
{
    std::string out;
    for (const char* at = Text(name); *at != '\0'; ++at) {
        size_t index = static_cast<size_t>(at[1] - '0');
        // The digit test comes before the index counts: a character below '0' wraps to a huge
        // size_t. A placeholder without an argument stays as written.
        if (at[0] == '{' && at[1] >= '0' && at[1] <= '9' && at[2] == '}' && index < arguments.size()) {
            out += arguments.begin()[index];
            // Skips the digit and brace; the loop's own step passes the third character. Inserted
            // arguments are not scanned again.
            at += 2;
            continue;
        }
        out.push_back(*at);
    }
    return out;
}

TText PluralForm(TLanguage language, int count, TText one)
{
    int form = 2;
    if (language == TLanguage::Russian) {
        int last = count % 10;
        int lastTwo = count % 100;
        // 21 gives form 0 and 22 form 1, while 11 and 12 fail on lastTwo and keep form 2.
        if (last == 1 && lastTwo != 11)
            form = 0;
        else if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
            form = 1;
    } else if (count == 1) {
        form = 0;
    }
    // Counts on the three forms being consecutive in TText, in the order one, few, many.
    return static_cast<TText>(static_cast<int>(one) + form);
}

size_t Utf16Length(const std::string& text)
{
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80)
            continue;            // a continuation byte
        units += c >= 0xF0 ? 2 : 1;  // four-byte sequences take a surrogate pair
    }
    return units;
}
