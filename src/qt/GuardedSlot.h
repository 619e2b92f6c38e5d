#pragma once
// A window's or dialog's handler wrapped for connect(): nothing it raises unwinds through Qt; a
// failure is reported in words under `title` and the game goes on (play/ReportError.h). The
// handler may take the signal's arguments or none.

#include "play/ReportError.h"

#include <QString>
#include <type_traits>

namespace qn {

class Host;

// Calls `handler` with the signal's arguments when it takes them, otherwise with none.
template <typename Handler, typename... Args>
void CallWithWhatItTakes(const Handler& handler, const Args&... args)
{
    if constexpr (std::is_invocable_v<const Handler&, const Args&...>)
        handler(args...);
    else
        handler();
}

template <typename Handler>
auto Guarded(Host& host, const QString& title, Handler handler)
{
    // The return type is spelt out, so Qt can ask how many arguments it takes without the body.
    return [&host, title, handler](const auto&... args) -> void {
        ReportFailures(host, title, [&] { CallWithWhatItTakes(handler, args...); });
    };
}

}  // namespace qn
