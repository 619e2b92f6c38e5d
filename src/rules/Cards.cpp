#include "rules/Cards.h"

#include "rules/GameError.h"

namespace qn {

int CardPicture(int code, int deckBase, int wildOffset)
{
    if (!IsCardCode(code))
        throw GameError(err::SubscriptOutOfRange);
    if (code == kJoker)
        return deckBase + 53;
    if (IsDeuce(code))
        return deckBase + wildOffset + code;
    return deckBase + code;
}

}  // namespace qn
