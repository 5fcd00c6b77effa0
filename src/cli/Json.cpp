#include "cli/Json.h"

#include "base/Zahlformat.h"

namespace fitwerk {

std::string Json_Text(const std::string& text)
{
    std::string j = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': j += "\\\""; break;
        case '\\': j += "\\\\"; break;
        case '\n': j += "\\n"; break;
        case '\r': j += "\\r"; break;
        case '\t': j += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static constexpr char hex[] = "0123456789abcdef";
                j += "\\u00";
                j += hex[(c >> 4) & 0xF];
                j += hex[c & 0xF];
            } else {
                j += c;
            }
        }
    }
    return j + "\"";
}

std::string Json_Zahl(double wert)
{
    return (wert != wert || wert - wert != 0) ? "null" : Zahl_Kurz(wert);
}

} // namespace fitwerk
