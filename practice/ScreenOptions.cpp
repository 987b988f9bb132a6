/*
 * Reads the practice screen's command-line options one at a time into a TScreenOptions, and works
 * out the footer line, the shown colours and the screen's corner. TakeScreenOption parses each
 * value into locals or compares it first and stores it last, so a refused option leaves both the
 * options and the index as they were. ShownColour depends on nothing but its arguments, so a point
 * repainted in the same colour and mode looks the same again.
 */
#include "practice/ScreenOptions.h"

#include <cstdint>
#include <cstdio>

#include "automation/HexDigit.h"

namespace {

// A low-bits value of `width` bits, not zero and not `own`, picked by `h`.
std::uint32_t OtherLowBits(std::uint32_t own, int width, std::uint32_t h)
{
    // For width 3 this is 7, so v starts in 1 to 7. The width must be at least 2: with one bit
    // there is only one non-zero value, and nothing else to pick when it is `own`.
    std::uint32_t count = (1u << width) - 1;  // the non-zero values
    std::uint32_t v = 1 + h % count;
    // A clash moves on to the next value and wraps past the top: with width 3, own 3 gives 4 and
    // own 7 gives 1. An own of 0 never clashes.
    if (v == own)
        v = v % count + 1;
    return v;
}

}  // namespace

std::string KeysLine(const TKeyBindings& keys)
{
    // By the action table's row; the practice screen's own short words, in English.
    static const char* const Does[HotkeyCount] = {"armies", "artifacts", "creatures to the left",
        "creatures to the right", "artifacts to the left", "artifacts to the right", "armies and artifacts"};
    std::string line;
    for (int row = 0; row < HotkeyCount; ++row) {
        // An action without a key is left out; with every key off the line stays empty.
        if (keys[row] == KeyOff)
            continue;
        if (!line.empty())
            line += "    ";
        line += KeyName(keys[row]) + " " + Does[row];
    }
    return line;
}

std::string DecodeTitle(const std::string& text)
{
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound makes sure both digits exist before they are read. A sequence cut short or
        // with a wrong digit is not an error: its backslash is copied and the rest follows as
        // plain text.
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x' && HexDigit(text[i + 2]) >= 0 &&
            HexDigit(text[i + 3]) >= 0) {
            bytes += static_cast<char>(HexDigit(text[i + 2]) * 16 + HexDigit(text[i + 3]));
            // The loop's own step passes the fourth character of the sequence.
            i += 3;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

COLORREF ShownColour(COLORREF colour, TColourMode mode, int x, int y)
{
    // CLR_INVALID is a marker, not a colour, so it must come through unchanged for callers that
    // test for it.
    if (mode == TColourMode::Exact || colour == CLR_INVALID)
        return colour;
    COLORREF top = colour & GameColourBits;
    if (mode == TColourMode::Shift)
        return top;
    // The hash is computed in unsigned arithmetic, where overflow wraps and a negative coordinate
    // converts in a defined way.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // A 5-6-5 value leaves 3, 2 and 3 low bits free in the red, green and blue bytes. Each channel
    // takes its choice from a different shift of the hash, so the three do not move in step.
    std::uint32_t red = OtherLowBits(colour & 0x07, 3, h);
    std::uint32_t green = OtherLowBits((colour >> 8) & 0x03, 2, h >> 8);
    std::uint32_t blue = OtherLowBits((colour >> 16) & 0x07, 3, h >> 16);
    return top | red | green << 8 | blue << 16;
}

bool TakeScreenOption(const std::vector<std::string>& args, std::size_t& i, TScreenOptions& options,
                      std::string& error)
{
    // Returning with `error` untouched is how the caller tells an argument that is no option from
    // a bad one.
    if (i >= args.size() || args[i].rfind("--", 0) != 0)
        return false;
    const std::string& name = args[i];
    // Smoothed as the wrapper's default shader (Catmull-Rom) or its bilinear filter does.
    if (name == "--smooth" || name == "--bilinear") {
        options.Scaling.Filter = name == "--smooth" ? TPictureFilter::CatmullRom : TPictureFilter::Bilinear;
        i += 1;
        return true;
    }
    if (name == "--overlay" || name == "--ddraw" || name == "--ignore-presses") {
        (name == "--overlay" ? options.Overlay : name == "--ddraw" ? options.DirectDraw : options.IgnoresPresses) = true;
        i += 1;
        return true;
    }
    // An option with a value has to be named here as well as in the chain below, whose last branch
    // treats whatever is left as --at.
    if (name != "--scale" && name != "--mapping" && name != "--title" && name != "--client" && name != "--colours" && name != "--at" &&
        name != "--hang-after" && name != "--hang-seconds" && name != "--late-picture" && name != "--keys") {
        error = "unknown option " + name;
        return false;
    }
    if (i + 1 >= args.size()) {
        error = name + " needs a value";
        return false;
    }
    // The value is taken whatever it looks like: after --title, even "--overlay" becomes the
    // title.
    const std::string& value = args[i + 1];
    char rest = 0;
    if (name == "--title") {
        options.Title = DecodeTitle(value);
    } else if (name == "--client") {
        int w = 0, h = 0;
        // The trailing %c catches leftover text: "1024x768" converts two fields and passes,
        // "1024x768p" converts three and is refused.
        if (std::sscanf(value.c_str(), "%dx%d%c", &w, &h, &rest) != 2 || w < 800 || h < 600 || w > 8192 ||
            h > 8192) {
            error = "--client wants WxH of at least 800x600, not " + value;
            return false;
        }
        options.ClientWidth = w;
        options.ClientHeight = h;
    } else if (name == "--colours") {
        if (value == "exact")
            options.Colours = TColourMode::Exact;
        else if (value == "shift")
            options.Colours = TColourMode::Shift;
        else if (value == "true")
            options.Colours = TColourMode::True;
        else {
            error = "--colours wants exact, shift or true, not " + value;
            return false;
        }
    } else if (name == "--scale") {
        if (value != "fit" && value != "stretch") {
            error = "--scale wants fit or stretch, not " + value;
            return false;
        }
        // Scaling is turned on here alone; --mapping and the filter options just store their
        // choice.
        options.Scaling.On = true;
        options.Scaling.Stretch = value == "stretch";
    } else if (name == "--mapping") {
        if (value != "centre" && value != "edge") {
            error = "--mapping wants centre or edge, not " + value;
            return false;
        }
        options.Scaling.Mapping = value == "centre" ? TPixelMapping::Centre : TPixelMapping::Edge;
    } else if (name == "--hang-after" || name == "--hang-seconds") {
        int n = 0;
        if (std::sscanf(value.c_str(), "%d%c", &n, &rest) != 1 || n < 0 || n > 3600) {
            error = name + " wants a number from 0 to 3600, not " + value;
            return false;
        }
        (name == "--hang-after" ? options.HangAfter : options.HangSeconds) = n;
    } else if (name == "--late-picture") {
        int ms = 0;
        if (std::sscanf(value.c_str(), "%d%c", &ms, &rest) != 1 || ms < 0 || ms > 60000) {
            error = "--late-picture wants milliseconds from 0 to 60000, not " + value;
            return false;
        }
        options.LatePictureMs = ms;
    } else if (name == "--keys") {
        // Filled apart from the options, so that a list that fails halfway does not replace some
        // of the keys.
        TKeyBindings keys = {};
        std::size_t at = 0;
        int row = 0;
        for (; row < HotkeyCount && at <= value.size(); ++row) {
            std::size_t end = value.find(',', at);
            std::string number = value.substr(at, end == std::string::npos ? std::string::npos : end - at);
            long packed = 0;
            if (std::sscanf(number.c_str(), "%ld%c", &packed, &rest) != 1 || !UnpackBinding(static_cast<int32_t>(packed), keys[row]))
                break;
            // After the last number `at` becomes size + 1, one past any real position, which ends
            // the loop. For "5,6", of size 3, it goes 0, 2, 4.
            at = end == std::string::npos ? value.size() + 1 : end + 1;
        }
        // A short list or a bad number leaves `row` too low; a list that is too long reaches the
        // full row count with `at` still inside the text.
        if (row != HotkeyCount || at != value.size() + 1) {
            error = "--keys wants the " + std::to_string(HotkeyCount) +
                    " actions' keys as the settings file writes them, separated by commas, not " + value;
            return false;
        }
        options.Keys = keys;
    } else {
        int x = 0, y = 0;
        if (std::sscanf(value.c_str(), "%d,%d%c", &x, &y, &rest) != 2) {
            error = "--at wants X,Y, not " + value;
            return false;
        }
        options.WindowX = x;
        options.WindowY = y;
    }
    // Steps over the name and its value; the options without a value step by one.
    i += 2;
    return true;
}

void ScreenCorner(const TScreenOptions& options, int& x, int& y)
{
    // The client area is never smaller than the screen, so the corner is not negative. An odd
    // spare pixel falls to the right or bottom: a width of 1025 gives 112 on the left and 113 on
    // the right.
    x = (options.ClientWidth - 800) / 2;
    y = (options.ClientHeight - 600) / 2;
}
