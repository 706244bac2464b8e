/*
 * Turns message texts into host strings on first use and hands out the stored ones after that.
 * Each overload passes its address key and a maker to one lookup, which calls the maker only on a
 * miss.
 */
#include "MessageText.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace sk {

namespace {

// A message by the address of its text and what fills it.
using Key = std::pair<const char*, std::intptr_t>;

struct KeyHash {
    std::size_t operator()(const Key& k) const
    {
        return std::hash<const char*>()(k.first) ^ (std::hash<std::intptr_t>()(k.second) << 1);
    }
};

// Each maker's type gets its own map, so {text, 0} and {format, 0} cannot collide between
// overloads. References stay valid as the map grows, since rehashing does not move its elements.
template <class Make>
const CString& cached(const Key& key, Make make)
{
    thread_local std::unordered_map<Key, CString, KeyHash> texts;
    auto found = texts.find(key);
    if (found == texts.end())
        found = texts.emplace(key, make()).first;
    return found->second;
}

} // namespace

const CString& messageText(const char* text)
{
    return cached({text, 0}, [text] { return CString(text); });
}

const CString& messageText(const char* format, int n)
{
    return cached({format, n}, [format, n] {
        return CString(QString::fromUtf8(format).replace(QLatin1String("%d"), QString::number(n)));
    });
}

const CString& messageText(const char* format, const char* value)
{
    return cached({format, reinterpret_cast<std::intptr_t>(value)}, [format, value] {
        return CString(QString::fromUtf8(format).replace(QLatin1String("%s"), QString::fromUtf8(value)));
    });
}

} // namespace sk
