#pragma once
// A window's or dialog's handler wrapped for connect(): nothing it raises unwinds through Qt; a
// failure is reported in words under `title` and the game goes on (play/ReportError.h). The
// handler may take the signal's arguments or none.

#include "play/ReportError.h"

#include <QString>
#include <type_traits>

namespace qn {

struct Game;

template <typename Handler>
auto Guarded(Game& game, const QString& title, Handler handler)
{
    return [&game, title, handler](const auto&... args) {
        ReportFailures(game, title, [&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(args...);
            else
                handler();
        });
    };
}

}  // namespace qn
