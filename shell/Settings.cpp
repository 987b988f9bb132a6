// The settings file's text: parsing the lines, reading the keys, formatting the values,
// choosing the file.
#include "shell/Settings.h"

#include "automation/HexDigit.h"

namespace {

// A folder and a name in it; a folder given with its separator (a drive's root) keeps it.
std::string InFolder(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // A drive's root such as "C:\" gives "C:\Varnhold.ini" and not a doubled separator; an empty
    // folder gives the bare name.
    if (!path.empty() && path.back() != '\\' && path.back() != '/')
        path += '\\';
    return path + std::string(name);
}

}  // namespace

bool ParseSettingsLine(std::string_view line, int32_t& value)
{
    size_t i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    std::string_view rest = line.substr(i);

    bool hex = false;
    // The sign has been taken off already, so "-$10" reads as -16. The two-character prefixes are
    // tried first, and a "0" without an "x" after it stays an ordinary decimal digit.
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hex = true;
        rest.remove_prefix(2);
    } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
        hex = true;
        rest.remove_prefix(1);
    }
    // An empty line, a lone sign or a prefix without digits ends here, so the loop below has at
    // least one digit to judge.
    if (rest.empty())
        return false;

    // Accumulated in 64 bits; leading zeros never overflow, and any digit that would take
    // the value past 32 bits is refused at once, so lines of any length are safe.
    uint64_t magnitude = 0;
    for (char c : rest) {
        int digit = HexDigit(c);
        if (digit < 0 || (!hex && digit > 9))
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + digit;
        if (magnitude > 0xFFFFFFFFull)
            return false;
    }

    if (hex) {
        // All 32 bits are taken as they stand: "$FFFFFFFF" gives -1. The sign is applied while the
        // number is unsigned, where wrapping is defined, so "-$1" gives -1 too.
        uint32_t bits = static_cast<uint32_t>(magnitude);
        if (negative)
            bits = 0u - bits;
        value = static_cast<int32_t>(bits);
        return true;
    }
    // The negative range reaches one further: "-2147483648" is accepted, "2147483648" is not.
    if (magnitude > (negative ? 2147483648ull : 2147483647ull))
        return false;
    int64_t signedValue = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    value = static_cast<int32_t>(signedValue);
    return true;
}

std::string SettingsLine(std::string_view text, int index)
{
    size_t pos = 0;
    for (int skipped = 0; skipped < index; ++skipped) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            return {};
        pos = end + 1;
    }
    // Text that ends in a line feed has no further line after it, only this empty result.
    if (pos >= text.size())
        return {};
    size_t end = text.find('\n', pos);
    std::string_view raw = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    std::string line;
    line.reserve(raw.size());
    for (char c : raw)
        if (c != '\r')
            line += c;
    return line;
}

int ReadSettingsText(std::string_view text, int32_t values[3])
{
    // ParseSettingsLine writes its result only on success, so the value that fails and those after
    // it keep what the caller had put there.
    for (int i = 0; i < 3; ++i)
        if (!ParseSettingsLine(SettingsLine(text, i), values[i]))
            return i;
    return 3;
}

TKeyBindings ReadKeyLines(std::string_view text)
{
    // First the keys the lines name, each taken once; then the defaults, where free.
    TKeyBindings keys;
    bool named[HotkeyCount] = {};
    for (int row = 0; row < HotkeyCount; ++row) {
        int32_t value = 0;
        TKeyBinding binding;
        // Row 0 is read from line index 3, just after the three values. The flag records that the
        // line was valid, which is not the same as the action having a key.
        named[row] = ParseSettingsLine(SettingsLine(text, 3 + row), value) && UnpackBinding(value, binding);
        // The later of two lines naming one key is turned off but still counts as named, so the
        // second pass does not hand it a default.
        if (named[row] && RowOfBinding(keys, binding) >= 0)
            binding = KeyOff;
        keys[row] = named[row] ? binding : KeyOff;
    }
    // This has to wait until every line is read: a key named on the last line must win over the
    // default of the first action. Each default is also checked against those placed before it.
    for (int row = 0; row < HotkeyCount; ++row) {
        TKeyBinding fallback = DefaultBinding(Hotkeys[row]);
        if (!named[row] && RowOfBinding(keys, fallback) < 0)
            keys[row] = fallback;
    }
    return keys;
}

TSettingsFiles SettingsFiles(std::string_view windowsFolder, std::string_view appDataFolder)
{
    TSettingsFiles files;
    files.Windows = InFolder(windowsFolder, "Varnhold.ini");
    // Without an application-data folder both user paths stay empty, which SettingsFileToRead and
    // the saving code test for.
    if (!appDataFolder.empty()) {
        files.UserFolder = InFolder(appDataFolder, "Varnhold");
        files.User = InFolder(files.UserFolder, "Varnhold.ini");
    }
    return files;
}

const std::string& SettingsFileToRead(const TSettingsFiles& files, bool userFileExists)
{
    // The result refers into `files`, so `files` must outlive it.
    return userFileExists && !files.User.empty() ? files.User : files.Windows;
}

std::string FormatSettings(int32_t left, int32_t top, int32_t itemIndex, const TKeyBindings& keys)
{
    // The order and the count of lines here must match ReadSettingsText and the offset of 3 in
    // ReadKeyLines.
    std::string text = std::to_string(left) + "\r\n" + std::to_string(top) + "\r\n" + std::to_string(itemIndex) + "\r\n";
    for (const TKeyBinding& key : keys)
        text += std::to_string(PackBinding(key)) + "\r\n";
    return text;
}
