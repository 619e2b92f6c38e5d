/*
 * Runs the analyzer commands backed by the strategy engine: games, soak, holds, return, strategy
 * and ruin; any other command goes to RunAnalyzer unchanged. Apart from games and soak, the
 * arguments pass through SplitOptions, which pulls out the options, and then ReadSettings, which
 * checks the word count and reads the game, coins and pay table. Each command then asks the engine
 * for holds, returns, strategy tables or ruin chances and prints plain lines. The soak gets a
 * PerfectPlayer built from the same engine. Every command returns 0, or kBadInput after one error
 * line.
 */
#include "tools/StrategyCommands.h"

#include "app/TrainerAdvisor.h"
#include "rules/Cards.h"
#include "rules/Multipliers.h"
#include "strategy/GameReturn.h"
#include "strategy/HoldDetail.h"
#include "strategy/HoldLineText.h"
#include "strategy/HoldValues.h"
#include "strategy/MultiplierStrategy.h"
#include "strategy/RuinChance.h"
#include "strategy/StrategyGenerator.h"
#include "tools/HandAnalyzer.h"
#include "tools/Soak.h"

#include <QTextStream>
#include <array>
#include <cmath>
#include <optional>

namespace qn {
namespace {

// Matches the soak command's exit code for bad arguments, so every analyzer command reports bad
// input the same way.
constexpr int kBadInput = 2;
// The default for --coins, and the coins the soak's perfect player is advised at.
constexpr int kDefaultCoins = kMaxCoins;

// The words of a command with its --coins, --pays, --lines, --multipliers and --detail options
// taken out.
struct CommandLine {
    QStringList words;
    QString coins;
    QString pays;
    QString lines;
    bool hasCoins = false;
    bool hasPays = false;
    bool hasLines = false;
    bool detail = false;
    bool multipliers = false;
};

// Options may appear anywhere among the words. If an option is given twice, its later value wins.
// The command word stays as words[0]. For example, "holds jb96 --coins 3 AS KS QS JS TS" gives the
// words holds, jb96 and the five cards, with coins "3" and hasCoins true.
std::optional<CommandLine> SplitOptions(const QStringList& args, QTextStream& err)
{
    CommandLine line;
    // Pre-filled as text so ReadCoins succeeds when --coins is absent; hasCoins, not this text,
    // tells whether it was given.
    line.coins = QString::number(kDefaultCoins);
    for (int i = 0; i < args.size(); ++i) {
        const QString& word = args.at(i);
        if (word == QLatin1String("--detail") || word == QLatin1String("--multipliers")) {
            (word == QLatin1String("--detail") ? line.detail : line.multipliers) = true;
            continue;
        }
        const bool coins = word == QLatin1String("--coins");
        const bool lines = word == QLatin1String("--lines");
        if (!coins && !lines && word != QLatin1String("--pays")) {
            line.words.append(word);
            continue;
        }
        // An option that is the last word has no value to take.
        if (i + 1 == args.size()) {
            err << word << " needs a value\n";
            return std::nullopt;
        }
        (coins ? line.coins : lines ? line.lines : line.pays) = args.at(++i);
        line.hasCoins = line.hasCoins || coins;
        line.hasLines = line.hasLines || lines;
        // Neither --coins nor --lines here means the option was --pays.
        line.hasPays = line.hasPays || (!coins && !lines);
    }
    return line;
}

std::optional<int> ReadCoins(const QString& text, QTextStream& err)
{
    bool isNumber = false;
    const int coins = text.toInt(&isNumber);
    // toInt fails on empty or non-numeric text, so an empty value is rejected with the rest.
    if (!isNumber || coins < 1 || coins > kMaxCoins) {
        err << "coins must be a number from 1 to " << kMaxCoins << ", not \"" << text << "\"\n";
        return std::nullopt;
    }
    return coins;
}

// The game's pay table with the per-coin pays of its rows, top to bottom, replaced by `text`.
std::optional<HandTable> ReadPays(const QString& text, GameType type, QTextStream& err)
{
    // Only the rows' categories are overwritten, and the other entries keep PayTableFor's values.
    // The items are split on commas and each is trimmed, so "800, 50,25" reads as 800, 50 and 25
    // when the game has three rows.
    const std::vector<PayRow> rows = PayRowsOf(type);
    const QStringList items = text.split(QLatin1Char(','));
    if (items.size() != static_cast<qsizetype>(rows.size())) {
        err << "--pays needs " << rows.size() << " pays for " << GameTypeId(type) << ", one per pay-table row, not "
            << items.size() << "\n";
        return std::nullopt;
    }
    HandTable pays = PayTableFor(type);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString& item = items.at(static_cast<qsizetype>(i));
        bool isNumber = false;
        const int pay = item.trimmed().toInt(&isNumber);
        // The upper bound is INT16_MAX because each pay is stored as int16_t.
        if (!isNumber || pay < 0 || pay > INT16_MAX) {
            err << "a pay must be a whole number from 0 to " << INT16_MAX << ", not \"" << item << "\"\n";
            return std::nullopt;
        }
        pays[rows[i].category] = static_cast<int16_t>(pay);
    }
    return pays;
}

struct Settings {
    GameType type;
    int coins;
    HandTable pays;
};

// The game, coins and pays of a command of `words` words, or nothing after one line on `err`.
std::optional<Settings> ReadSettings(const CommandLine& line, qsizetype words, const char* wordsNeeded,
                                     QTextStream& err)
{
    // The count includes the command word, which makes words.at(0) always present for the message.
    if (line.words.size() != words) {
        err << line.words.at(0) << " needs " << wordsNeeded << "\n";
        return std::nullopt;
    }
    const auto type = ReadGameType(line.words.at(1), err);
    if (!type)
        return std::nullopt;
    const auto coins = ReadCoins(line.coins, err);
    if (!coins)
        return std::nullopt;
    // Without --pays, the game's own table is used.
    const auto pays = line.hasPays ? ReadPays(line.pays, *type, err) : PayTableFor(*type);
    if (!pays)
        return std::nullopt;
    return Settings{*type, *coins, *pays};
}

int ListHolds(const CommandLine& line, QTextStream& out, QTextStream& err)
{
    // Seven words: the command, the game and five cards.
    const auto settings = ReadSettings(line, 7, "a game and exactly five cards", err);
    if (!settings)
        return kBadInput;
    const auto deal = ReadDeal(line.words.mid(2), settings->type, err);
    if (!deal)
        return kBadInput;
    const HoldEvaluator evaluator(settings->type, settings->coins, settings->pays);
    // Prints one line per hold, in the order RankedHolds returns them, with the detail block under
    // each line when --detail was given.
    for (const HoldValue& hold : evaluator.RankedHolds(*deal)) {
        out << HoldLine(*deal, hold);
        if (line.detail)
            out << HoldDetailText(DetailOf(evaluator, hold));
        out << "\n";
    }
    return 0;
}

// return GAME --lines N --multipliers: the long-run returns of a game played with next-hand
// multipliers at ten coins a line, with the best holds for the lines' total multiplier and with
// the plain perfect holds.
int MultiplierReturn(const CommandLine& line, const Settings& settings, QTextStream& out, QTextStream& err)
{
    // Multiplier play fixes the coins per line. line.coins always holds the default text, so
    // hasCoins is what detects the option.
    if (line.hasCoins) {
        err << "--multipliers plays " << kMultiplierCoinsPerLine << " coins a line; leave out --coins\n";
        return kBadInput;
    }
    if (!OffersMultipliers(settings.type)) {
        err << GameTypeId(settings.type) << " offers no multipliers\n";
        return kBadInput;
    }
    bool isNumber = false;
    const int lines = line.lines.toInt(&isNumber);
    // Without --lines, line.lines is empty and toInt fails, but hasLines is tested so the single
    // message covers both cases.
    if (!line.hasLines || !isNumber || !IsMultiplierLineCount(lines)) {
        err << "--multipliers needs --lines 3, 5 or 10\n";
        return kBadInput;
    }
    // Built with the command's pays, so --pays also applies to multiplier returns.
    const MultiplierStrategy& strategy = MultiplierStrategy::For(settings.type, lines, settings.pays);
    out << "return " << QString::number(strategy.perfectReturn(), 'f', 8) << "\n";
    out << "plain " << QString::number(strategy.plainReturn(), 'f', 8) << "\n";
    out << "mean multiplier " << QString::number(strategy.perfectMeanMultiplier(), 'f', 6) << " plain "
        << QString::number(strategy.plainMeanMultiplier(), 'f', 6) << "\n";
    // One fixed strategy: the holds that are best at the usual total, played at every total.
    const int usual = static_cast<int>(std::lround(strategy.perfectMeanMultiplier() * lines));
    out << "fixed " << QString::number(strategy.FixedTotalReturn(usual), 'f', 8) << " total " << usual << "\n";
    return 0;
}

int Return(const CommandLine& line, QTextStream& out, QTextStream& err)
{
    const auto settings = ReadSettings(line, 2, "exactly one game", err);
    if (!settings)
        return kBadInput;
    if (line.multipliers)
        return MultiplierReturn(line, *settings, out, err);
    // --lines is reachable here only for return, because RunStrategyAnalyzer has already rejected
    // it elsewhere.
    if (line.hasLines) {
        err << "--lines is only for return --multipliers\n";
        return kBadInput;
    }
    const GameReturn result = ComputeReturn(settings->type, settings->coins, settings->pays);
    const RankWins& wins = result.wins;
    out << "return " << QString::number(result.Rate(), 'f', 8) << "\n";
    out << "sd " << QString::number(result.StandardDeviation(), 'f', 6) << "\n";
    // Walks the rank codes from the highest down to 1, leaving out code 0 and any rank with no
    // wins.
    for (int code = kRankCodeCount - 1; code > 0; --code)
        if (wins[static_cast<std::size_t>(code)] > 0)
            out << code << " " << QString::number(result.RankProbability(code), 'f', 8) << "\n";
    return 0;
}

// The tables' goals: the most a table of each tier may lose, as a fraction of the bet.
constexpr std::array<double, kStrategyTiers> kGoals{0.01, 0.0005, 0.00005};

// "jb96  beginner  12 lines  loss 0.00304389  goal 0.01000000  met  kept hands broken 0": each
// tier's table of the game, against its goal, with the check of the hands a player keeps whole.
void WriteGoals(GameType type, const HandTable& pays, int coins, QTextStream& out)
{
    // The deals are built once and shared by every tier's generation and by the kept-hands check.
    const StrategyDeals deals(type, coins, pays);
    for (int t = 0; t < kStrategyTiers; ++t) {
        const auto tier = static_cast<StrategyTier>(t);
        const StrategyTable table = GenerateStrategy(deals, tier);
        const double goal = kGoals[static_cast<std::size_t>(t)];
        out << GameTypeId(type) << "  " << TierName(tier) << "  " << table.lines.size() << " lines  loss "
            << QString::number(table.loss, 'f', 8) << "  goal " << QString::number(goal, 'f', 8) << "  "
            << (table.loss <= goal && static_cast<int>(table.lines.size()) <= MaxLines(tier) ? "met" : "MISSED")
            << "  kept hands broken " << BrokenKeptHands(table, deals).size() << "\n";
        if (const QString warning = WordsFallShortText(table); !warning.isEmpty())
            out << "  " << warning << "\n";
        // Flushed after each tier, so each line is printed as soon as its table is generated
        // rather than at the end.
        out.flush();
    }
}

// strategy GAME [--tier T] [--hold C C C C C]: the table, or the hold it makes for one deal;
// strategy [GAME] --goals: every tier's loss against its goal, for one game or all of them.
int Strategy(const CommandLine& line, QTextStream& out, QTextStream& err)
{
    // --goals is found among the words and removed before counting. A count of 1 means the command
    // alone, which checks every game at the default coins and pays.
    if (line.words.contains(QStringLiteral("--goals"))) {
        CommandLine settingsLine = line;
        settingsLine.words.removeAll(QStringLiteral("--goals"));
        if (settingsLine.words.size() == 1 && !line.hasPays) {
            for (GameType type : AllGameTypes())
                WriteGoals(type, PayTableFor(type), kDefaultCoins, out);
            return 0;
        }
        const auto settings = ReadSettings(settingsLine, 2, "at most one game with --goals", err);
        if (!settings)
            return kBadInput;
        WriteGoals(settings->type, settings->pays, settings->coins, out);
        return 0;
    }
    CommandLine settingsLine = line;
    // Only the command and game are kept. Unknown words are appended, so the count goes wrong and
    // ReadSettings reports it.
    settingsLine.words = line.words.mid(0, 2);
    QString tierName = QStringLiteral("standard");
    std::optional<QStringList> held;
    for (qsizetype i = 2; i < line.words.size(); ++i) {
        const QString& word = line.words.at(i);
        // A --tier with no following word falls to the else branch and is counted as an extra
        // word.
        if (word == QLatin1String("--tier") && i + 1 < line.words.size()) {
            tierName = line.words.at(++i);
        } else if (word == QLatin1String("--hold") && !held) {
            // mid returns fewer than five words when the arguments run out, which is caught after
            // ReadSettings. i += 5 skips the cards taken, and a second --hold is treated as an
            // extra word.
            held = line.words.mid(i + 1, 5);
            i += 5;
        } else {
            settingsLine.words.append(word);  // makes the count wrong: reported below
        }
    }
    const auto settings = ReadSettings(settingsLine, 2, "a game, and --tier T or --hold with five cards", err);
    if (!settings)
        return kBadInput;
    const auto tier = TierFromName(tierName);
    if (!tier) {
        err << "the tier must be beginner, standard or expert, not \"" << tierName << "\"\n";
        return kBadInput;
    }
    std::optional<FiveCards> deal;
    if (held) {
        if (held->size() != 5) {
            err << "--hold needs exactly five cards\n";
            return kBadInput;
        }
        deal = ReadDeal(*held, settings->type, err);
        if (!deal)
            return kBadInput;
    }

    // The table is generated in both modes, because the single-deal answer is looked up in it.
    const StrategyTable table = GenerateStrategy(settings->type, settings->pays, *tier, settings->coins);
    if (deal) {
        const auto hold = LineFor(table, *deal);
        if (!hold) {
            err << "no line of the table matches the deal\n";
            return kBadInput;
        }
        // Bit `position` of held stands for card `position`. For example, a mask of 0b00011 prints
        // the first two cards and then "-- -- --".
        for (std::size_t position = 0; position < deal->size(); ++position)
            out << (position > 0 ? " " : "")
                << ((hold->held >> position) & 1u ? ShortCardName((*deal)[position]) : QStringLiteral("--"));
        out << "  line " << hold->line << "\n";
        return 0;
    }
    // The lines are numbered from 1, each with its own loss.
    for (std::size_t i = 0; i < table.lines.size(); ++i)
        out << (i + 1) << "  " << table.lines[i].text << "  loss " << QString::number(table.lines[i].loss, 'f', 8) << "\n";
    out << "return " << QString::number(table.returnRate, 'f', 8) << "\n";
    out << "loss " << QString::number(table.loss, 'f', 8) << "\n";
    if (const QString warning = WordsFallShortText(table); !warning.isEmpty())
        out << warning << "\n";
    return 0;
}

// A whole number of at least `least` (and at most `most` when given), or nothing after one line
// on `err` naming `what`.
std::optional<int64_t> ReadCount(const QString& text, int64_t least, std::optional<int64_t> most, const char* what,
                                 QTextStream& err)
{
    bool isNumber = false;
    const qlonglong value = text.toLongLong(&isNumber);
    // Without `most`, there is no upper bound; toLongLong fails on empty or non-numeric text.
    if (isNumber && value >= least && (!most || value <= *most))
        return value;
    err << what << " must be a whole number ";
    if (most)
        err << "from " << least << " to " << *most;
    else
        err << "of at least " << least;
    err << ", not \"" << text << "\"\n";
    return std::nullopt;
}

int Ruin(const CommandLine& line, QTextStream& out, QTextStream& err)
{
    const auto settings = ReadSettings(line, 4, "a game, the starting credits and the number of hands", err);
    if (!settings)
        return kBadInput;
    // The starting credits must be at least the coins bet, so at least one hand can be afforded.
    const auto credits = ReadCount(line.words.at(2), settings->coins, std::nullopt, "the starting credits", err);
    if (!credits)
        return kBadInput;
    const auto hands = ReadCount(line.words.at(3), 1, kMaxRuinHands, "the number of hands", err);
    if (!hands)
        return kBadInput;
    const GameReturn result = ComputeReturn(settings->type, settings->coins, settings->pays);
    // The ruin table is built from the outcome distribution of the game at these coins and pays,
    // over the given number of hands.
    const RuinTable table(OutcomesOf(result), settings->coins, static_cast<int>(*hands));
    const BankrollRisk risk = RiskOf(table, *credits);
    out << "ruin " << QString::number(risk.ruin, 'f', 8) << "\n";
    // One line per entry of kBankrollChances, with the chance printed as a percentage.
    for (std::size_t i = 0; i < kBankrollChances.size(); ++i)
        out << "bankroll " << QString::number(100 * kBankrollChances[i]) << "% " << risk.bankrolls[i] << "\n";
    return 0;
}

// The strategy engine as the perfect-play soak's player, at five coins.
// games: every game, one line each: its id, its name, its return and standard deviation at five
// coins under perfect play.
int Games(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // Takes only the command word; the games are always figured at kMaxCoins and their own pays.
    if (args.size() != 1) {
        err << "games takes no arguments\n";
        return kBadInput;
    }
    for (GameType type : AllGameTypes()) {
        const GameReturn result = ComputeReturn(type, kMaxCoins, PayTableFor(type));
        out << GameTypeId(type) << "  " << GameTitle(type) << "  return " << QString::number(result.Rate(), 'f', 8)
            << "  sd " << QString::number(result.StandardDeviation(), 'f', 6) << "\n";
    }
    return 0;
}

// Bit i sets position i; for example, mask 5 (binary 101) holds the first and third cards.
Holds HoldsOfMask(unsigned mask)
{
    Holds holds{};
    for (std::size_t i = 0; i < holds.size(); ++i)
        holds[i] = ((mask >> i) & 1u) != 0;
    return holds;
}

// The lambdas capture the advisor and analyser by value, so the returned player keeps working
// after this function returns.
PerfectPlayer StrategyPlayer()
{
    const HoldAdvisor advisor = StrategyHoldAdvisor();
    const PerfectPlayAnalyser analyser = StrategyPerfectPlay();
    PerfectPlayer player;
    player.bestHolds = [advisor](const FiveCards& dealt, GameType type) {
        return HoldsOfMask(advisor(type, kDefaultCoins, dealt).Best().mask);
    };
    player.returnRate = [analyser](GameType type) { return analyser(type, kDefaultCoins).returnRate; };
    // The soak checks the game and line count before it plays, so neither throws here.
    player.multiplierHolds = [](const FiveCards& dealt, GameType type, std::span<const int> multipliers) {
        // The line count is the number of multipliers, one per line, and the game's own pays are
        // used.
        const auto& strategy = MultiplierStrategy::For(type, static_cast<int>(multipliers.size()));
        // The first entry of the advice is taken as the holds to play.
        return HoldsOfMask(strategy.Advice(dealt, multipliers).front().held);
    };
    player.multiplierReturn = [](GameType type, int lines) { return MultiplierStrategy::For(type, lines).perfectReturn(); };
    return player;
}

}  // namespace

int RunStrategyAnalyzer(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // value(0) gives an empty string when there are no arguments, which falls through to
    // RunAnalyzer.
    const QString command = args.value(0);
    if (command == QLatin1String("games"))
        return Games(args, out, err);
    if (command == QLatin1String("soak")) {
        // The soak skips SplitOptions because RunSoakCommand reads its own arguments.
        const PerfectPlayer player = StrategyPlayer();
        return RunSoakCommand(args, out, err, &player);
    }
    const bool holds = command == QLatin1String("holds");
    const bool strategy = command == QLatin1String("strategy");
    const bool ruin = command == QLatin1String("ruin");
    if (!holds && !strategy && !ruin && command != QLatin1String("return"))
        return RunAnalyzer(args, out, err);
    const auto line = SplitOptions(args, err);
    if (!line)
        return kBadInput;
    // Checked once here, so Strategy, Ruin and Return never see --detail.
    if (line->detail && !holds) {
        err << "--detail is only for holds\n";
        return kBadInput;
    }
    // Likewise, only Return handles --lines and --multipliers.
    if ((line->multipliers || line->hasLines) && command != QLatin1String("return")) {
        err << "--lines and --multipliers are only for return\n";
        return kBadInput;
    }
    if (strategy)
        return Strategy(*line, out, err);
    if (ruin)
        return Ruin(*line, out, err);
    return holds ? ListHolds(*line, out, err) : Return(*line, out, err);
}

}  // namespace qn
