#include "randomplay/RandomPlayMultipliers.h"

#include "play/Round.h"
#include "rules/Multipliers.h"

#include <QFile>

namespace qn::test {
namespace {

QString BadgeText(const LineMultiplierBadge& badge)
{
    return QStringLiteral("%1 -> %2").arg(badge.current).arg(badge.next);
}

}  // namespace

GameType ChosenRecord(const RandomPlayModel& model)
{
    // The chosen name is always a game there is: a table being played cannot be deleted.
    return GameTypeFromId(model.playing).value_or(model.dealtOn.value_or(StartUpGameOrder().front()));
}

bool MultipliersPlay(const RandomPlayModel& model, GameType type)
{
    return model.multipliersChecked && OffersMultipliers(type) && IsMultiplierLineCount(model.hands);
}

int CarriedMultiplier(const RandomPlayModel& model, GameType type, int line)
{
    if (!MultipliersPlay(model, type) || model.lineMultipliers.size() != static_cast<std::size_t>(model.hands))
        return 1;
    return model.lineMultipliers.at(static_cast<std::size_t>(line));
}

int64_t ModelCoinCost(const RandomPlayModel& model, GameType type)
{
    // Ten coins a line are paid from the five-coin column.
    const int64_t perLine = MultipliersPlay(model, type) ? kMultiplierCoinsPerLine / kMultiplierPayCoins : 1;
    return perLine * model.hands;
}

void DropMultipliers(RandomPlayModel& model)
{
    model.lineMultipliers.clear();
    model.roundShown.clear();
}

std::vector<int> ScoreModelLines(RandomPlayModel& model, GameType type,
                                 const std::vector<std::optional<HandCategory>>& categories)
{
    const bool multiplied = MultipliersPlay(model, type);
    std::vector<int> applied;
    std::vector<int> next;
    model.roundShown.clear();
    for (std::size_t line = 0; line < categories.size(); ++line) {
        const int carried = CarriedMultiplier(model, type, static_cast<int>(line));
        // A hand that pays nothing earns nothing: its line goes back to 1.
        const int earned = multiplied && categories[line] ? MultiplierEarned(type, *categories[line], model.hands) : 1;
        applied.push_back(carried);
        model.roundShown.push_back({carried, earned});
        if (multiplied)
            next.push_back(earned);
    }
    model.lineMultipliers = std::move(next);
    model.linesEarnedOn = type;
    return applied;
}

std::optional<QString> FileMultipliersFault(const QString& path, const QString& expected)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the saved game %1 cannot be read back").arg(path);
    QStringList found;
    for (const QString& line : QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n")))
        if (line.startsWith(QLatin1String("Multipliers=")))
            found << line;
    const QStringList wanted = expected.isEmpty() ? QStringList{} : QStringList{expected};
    if (found != wanted)
        return QStringLiteral("the game was saved with \"%1\" where the model saved \"%2\"")
            .arg(found.join(QLatin1Char('|')), expected);
    return std::nullopt;
}

std::optional<QString> MultiplierFault(const Game& game, const RandomPlayModel& model)
{
    const MenuItem& item = game.menus.OptionsMenu_Multipliers;
    const GameType type = ChosenRecord(model);
    if (item.checked != model.multipliersChecked)
        return QStringLiteral("Options › Multipliers is %1 where the player left it %2")
            .arg(item.checked ? QStringLiteral("checked") : QStringLiteral("unchecked"),
                 model.multipliersChecked ? QStringLiteral("checked") : QStringLiteral("unchecked"));
    const bool offered = OffersMultipliers(type) && IsMultiplierLineCount(model.hands);
    if (item.enabled != offered)
        return QStringLiteral("Options › Multipliers is %1 on %2 at %3 hands")
            .arg(item.enabled ? QStringLiteral("offered") : QStringLiteral("not offered"), model.playing)
            .arg(model.hands);
    const Table& t = game.table;
    if (t.extraHands.size() != static_cast<std::size_t>(model.hands - 1))
        return QStringLiteral("%1 extra hands are shown in a round of %2").arg(t.extraHands.size()).arg(model.hands);
    const bool multiplied = MultipliersPlay(model, type);
    const bool shown = model.roundShown.size() == static_cast<std::size_t>(model.hands);
    for (int line = 0; line < model.hands; ++line) {
        LineMultiplierBadge expected;
        if (multiplied)
            expected = shown ? model.roundShown[static_cast<std::size_t>(line)]
                             : LineMultiplierBadge{CarriedMultiplier(model, type, line), 0};
        const LineMultiplierBadge& badge =
            line == 0 ? t.playerMultipliers : t.extraHands[static_cast<std::size_t>(line - 1)].multipliers;
        if (badge != expected)
            return QStringLiteral("line %1's badge shows %2 where the model says %3")
                .arg(line + 1)
                .arg(BadgeText(badge), BadgeText(expected));
    }
    return std::nullopt;
}

}  // namespace qn::test
