#include "randomplay/RandomPlay.h"

#include "randomplay/RandomPlayChecks.h"
#include "randomplay/RandomPlayMultipliers.h"

#include "app/FileCommands.h"
#include "app/OptionsMenu.h"
#include "app/PayTableLibrary.h"
#include "app/PrepareMainWindow.h"
#include "play/AddCredits.h"
#include "play/Round.h"
#include "play/DoubleUp.h"
#include "play/Game.h"
#include "play/PlayerInput.h"
#include "play/RoundOptions.h"
#include "play/SetGame.h"
#include "rules/GameError.h"
#include "rules/GameVariants.h"
#include "rules/HandEvaluator.h"
#include "rules/Multipliers.h"
#include "support/FakeHost.h"
#include "table/GameMenus.h"

#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <bit>
#include <exception>
#include <memory>
#include <random>

namespace qn::test {
namespace {

// Names the player saves pay tables under: a few that differ only in letter case.
const std::array<const char*, 6> kTableNames{"low", "LOW", "Big Pays", "big pays", "Mine 9/5", "x"};

// An advisor that values holding more cards higher, so most random holds are mistakes the trainer
// records; it notes the game it was asked about.
HoldAdvice ScriptedAdvice(const FiveCards&)
{
    HoldAdvice advice;
    for (unsigned mask = 0; mask < 32; ++mask)
        advice.holds.push_back({mask, std::popcount(mask) * 10 + static_cast<int>(mask % 7), 1});
    std::sort(advice.holds.begin(), advice.holds.end(),
              [](const AdvisedHold& a, const AdvisedHold& b) { return WorthLess(b, a); });
    return advice;
}

class RandomPlayer {
public:
    explicit RandomPlayer(const RandomPlayOptions& options) : options_(options), rng_(options.seed)
    {
        host_.SeedRandom(options.seed);
        dir_.setAutoRemove(!options.trace);  // a traced run keeps its files to look at
        ThePayTableLibrary() = PayTableLibrary{dir_.filePath(QStringLiteral("paytables.txt")), {}, {}};
        for (GameType type : PlayableGameTypes())
            if (!SavedName(type).isEmpty())
                RemoveSavedPayTable(type);
        StartGame();
        const std::vector<GameType> games = PlayableGameTypes();
        Menu([&](Game& g) { ChooseGame(g, games[static_cast<std::size_t>(options.startGame) % games.size()]); });
        model_.playing = GameTypeId(CheckedGame());
        model_.linesEarnedOn = ChosenRecord(model_);
        model_.bank = ReadBankBalance(G().host);
    }

    std::optional<QString> Run();
    const RandomPlayFigures& Figures() const { return figures_; }
    const QString& LastAction() const { return lastAction_; }

private:
    int Below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    Game& G() { return *game_; }
    GameState& S() { return game_->state; }
    GameType CheckedGame() const { return *CheckedGameType(game_->menus, AllGameTypes()); }
    // A command as the player gives it; the first one between hands moves play on to a new version
    // of the table being played.
    void Menu(const std::function<void(Game&)>& command)
    {
        commanded_ = true;
        RunMenuCommand(*game_, command);
    }
    void Click(TableControl control, int position = 0)
    {
        commanded_ = true;
        ClickControl(*game_, control, position);
    }

    void StartGame();
    QString Step();
    // Actions; each returns its name.
    QString BetweenHandsAction();
    QString DealtAction();
    QString DoubleUpAction();
    QString SaveAndReopen();
    QString ReloadSettings();
    QString LibraryAction();
    QString AddCredits();
    QString ChooseAnyGame();
    QString ChooseHandsAction();
    QString ToggleMultipliersAction(bool handOnTable);

    std::optional<QString> Check(const Observation& before);
    // The model follows what the player chose and the round that was dealt.
    void FollowChoices(const Observation& before);
    // After a command given between hands: the model's lines follow the record the player chose.
    void FollowChosenRecord();

    const RandomPlayOptions& options_;
    QTemporaryDir dir_;
    FakeHost host_;
    std::unique_ptr<Game> game_;
    std::mt19937_64 rng_;
    RandomPlayModel model_;
    RandomPlayFigures figures_;
    std::optional<QString> reopenFault_;
    bool refusalExpected_ = false;  // the last action must have been refused with a message
    std::vector<GameType> advisedTypes_;
    QString lastAction_;
    // What the last action asked for, where the model has to follow it.
    struct Choice {
        std::optional<GameType> game;
        std::optional<int> hands;
        bool handsRoundTrip = false;  // another count was chosen on the way to `hands`
        std::optional<std::pair<QString, QString>> renamed;  // old name, new name
    };
    std::optional<Choice> choice_;
    std::map<QString, GameType> baseOfName_;  // by the name in small letters
    GameType BaseOfName(const QString& name, GameType proposed)
    {
        return baseOfName_.try_emplace(name.toLower(), proposed).first->second;
    }
    bool betting_ = false;  // the last action was a bet or a deal
    bool replaced_ = false;  // the last action started the program afresh
    bool commanded_ = false;  // the last action gave the game a command
};

void RandomPlayer::StartGame()
{
    replaced_ = true;
    game_ = std::make_unique<Game>(host_);
    game_->trainer.advisor = [this](GameType type, int, const FiveCards& hand) {
        advisedTypes_.push_back(type);
        return ScriptedAdvice(hand);
    };
    PrepareMainWindow(*game_);
    model_.leftGame = 0;
    model_.roundOpen = false;
    model_.hands = S().round.iHandsPerRound;
    model_.paidFromFile = false;
    model_.multipliersChecked = model_.multipliersStored;
    DropMultipliers(model_);
}

QString RandomPlayer::AddCredits()
{
    if (OneIn(3)) {
        host_.bankDialogTyping.push_back(QString::number(1 + Below(OneIn(4) ? 5000 : 200)));
        Menu([](Game& g) { AddFromBank(g.host, g.state, g.table); });
        host_.bankDialogTyping.clear();
        return QStringLiteral("add credits from the bank");
    }
    Click(TableControl::CashIn);
    return QStringLiteral("the $ button");
}

QString RandomPlayer::ChooseAnyGame()
{
    const std::vector<GameType> games = PlayableGameTypes();
    const GameType chosen = games[static_cast<std::size_t>(Below(static_cast<int>(games.size())))];
    Menu([chosen](Game& g) { ChooseGame(g, chosen); });
    choice_ = Choice{chosen, std::nullopt, false, std::nullopt};
    return QStringLiteral("choose the game %1").arg(GameTypeId(chosen));
}

QString RandomPlayer::BetweenHandsAction()
{
    const int64_t coinCost = ModelCoinCost(model_, ChosenRecord(model_));
    if (!model_.roundOpen && S().vPoints < coinCost * 5 && !OneIn(8))
        return AddCredits();
    if (model_.roundOpen && OneIn(12))
        return ToggleMultipliersAction(true) + QStringLiteral(" with coins bet");
    // The coins bet go into the file and come back priced as they were bet.
    if (model_.roundOpen && OneIn(12))
        return SaveAndReopen() + QStringLiteral(" with coins bet");
    switch (Below(model_.roundOpen ? 4 : 22)) {
    case 0:
    case 1:
        betting_ = true;
        Click(TableControl::Bet1);
        return QStringLiteral("Bet 1");
    case 2:
        betting_ = true;
        Click(TableControl::MaxBet);
        return QStringLiteral("Play Max");
    case 3:
        betting_ = true;
        Click(TableControl::Deal);
        return QStringLiteral("Deal");
    case 4:
    case 5:
        return ChooseAnyGame();
    case 6:
        return ChooseHandsAction();
    case 7: {
        const auto speed = static_cast<PlaySpeed>(Below(3));
        Menu([speed](Game& g) { ChooseSpeed(g.state, g.menus, speed); });
        return QStringLiteral("choose a speed");
    }
    case 8:
        Menu([](Game& g) { ToggleDoubleUp(g.menus, g.state); });
        return QStringLiteral("Double Up on or off");
    case 9:
        Click(TableControl::CashOut);
        return QStringLiteral("Cash out");
    case 10:
        return AddCredits();
    case 11:
    case 12:
        return LibraryAction();
    case 13:
        return SaveAndReopen();
    case 14:
        return ReloadSettings();
    case 15:
    case 16:
        // Turned on more often than off, so that most rounds on 3, 5 or 10 lines play with them.
        if (model_.multipliersChecked && !OneIn(3))
            break;
        return ToggleMultipliersAction(false);
    default:
        break;
    }
    betting_ = true;
    Click(OneIn(2) ? TableControl::MaxBet : TableControl::Bet1);
    return QStringLiteral("a bet");
}

QString RandomPlayer::ChooseHandsAction()
{
    // Half the time a line count multipliers are played on, so that the feature plays often, and
    // one hand often enough for Double Up.
    const std::span<const int> lineCounts = MultiplierLineCounts();
    const int pick = Below(4);
    const int hands = pick == 0   ? 1
                      : pick == 1 ? kHandCounts[static_cast<std::size_t>(Below(static_cast<int>(kHandCounts.size())))]
                                  : lineCounts[static_cast<std::size_t>(Below(static_cast<int>(lineCounts.size())))];
    // Now and then the player tries another count and comes back to the one played.
    if (OneIn(4)) {
        const int played = model_.hands;
        Menu([hands](Game& g) { ChooseHands(g, hands); });
        Menu([played](Game& g) { ChooseHands(g, played); });
        choice_ = Choice{std::nullopt, played, hands != played, std::nullopt};
        return QStringLiteral("choose %1 hands, then %2 again").arg(hands).arg(played);
    }
    Menu([hands](Game& g) { ChooseHands(g, hands); });
    choice_ = Choice{std::nullopt, hands, false, std::nullopt};
    return QStringLiteral("choose %1 hands").arg(hands);
}

QString RandomPlayer::ToggleMultipliersAction(bool handOnTable)
{
    // The item is greyed where the feature does not play: the player cannot choose it there.
    const GameType chosen = ChosenRecord(model_);
    if (!OffersMultipliers(chosen) || !IsMultiplierLineCount(model_.hands))
        return QStringLiteral("nothing");
    Menu(ToggleMultipliers);
    if (handOnTable) {
        refusalExpected_ = true;
        return QStringLiteral("Options › Multipliers (refused)");
    }
    model_.multipliersChecked = !model_.multipliersChecked;
    // The lines start again from 1, and the last round's badges go with the setting they were
    // earned under.
    DropMultipliers(model_);
    return model_.multipliersChecked ? QStringLiteral("Options › Multipliers on") : QStringLiteral("Options › Multipliers off");
}

QString RandomPlayer::DealtAction()
{
    if (OneIn(40))
        return ToggleMultipliersAction(true) + QStringLiteral(" during a hand");
    switch (Below(14)) {
    case 0:
        return SaveAndReopen();
    case 1:
        return LibraryAction();
    case 2:
        return ChooseAnyGame() + QStringLiteral(" during a hand");
    case 3:
    case 4:
    case 5:
        Click(TableControl::Deal);
        return QStringLiteral("Draw");
    default: {
        const int position = 1 + Below(5);
        Click(OneIn(2) ? TableControl::HandPos : TableControl::Hold, position);
        return QStringLiteral("hold or release card %1").arg(position);
    }
    }
}

QString RandomPlayer::DoubleUpAction()
{
    // An offer shows both flags; once the dealer's card is out only bDoubleUpPlay stays.
    if (!S().bDoubleUpOffer) {
        const int position = 2 + Below(4);
        Click(TableControl::HandPos, position);
        ++figures_.doubleUps;
        return QStringLiteral("pick card %1 in Double Up").arg(position);
    }
    const bool yes = OneIn(2);
    const PanelArea& area = yes ? kYesArea : kNoArea;
    ReleaseControl(G(), TableControl::imgDoubleUp,
                   MouseInput{MouseButton::Left, false, false, false, (area.left + area.right) / 2,
                              (area.top + area.bottom) / 2});
    return yes ? QStringLiteral("Yes to Double Up") : QStringLiteral("No to Double Up");
}

QString RandomPlayer::SaveAndReopen()
{
    const QString path = dir_.filePath(QStringLiteral("game%1.qn2").arg(++figures_.saves));
    const bool betweenHands = !RoundIsOpen(S());
    host_.fileDialogAnswers.push_back(path);
    Menu(SaveGameAs);
    host_.fileDialogAnswers.clear();
    if (betweenHands)
        FollowChosenRecord();
    // A bet shows 0 on PAID while the file keeps the last round's win.
    const bool withPaid = !model_.roundOpen && !model_.paidFromFile;
    const GameSnapshot saved = SnapshotOf(G(), withPaid);
    // A hand in progress is not saved: the player is told to finish it first.
    if (!QFile::exists(path))
        return QStringLiteral("save the game (refused)");
    const int16_t savedHands = S().round.iHandsPerRound;
    const int64_t leftGame = model_.leftGame;
    // What the model saved of the multipliers: a line for them only while they play, each line's
    // carried multiplier, the player's first.
    const bool savedMultipliers = MultipliersPlay(model_, ChosenRecord(model_));
    std::vector<int> savedLines;
    QStringList savedText;
    for (int line = 0; savedMultipliers && line < model_.hands; ++line) {
        savedLines.push_back(CarriedMultiplier(model_, ChosenRecord(model_), line));
        savedText << QString::number(savedLines.back());
    }
    const bool coinsBet = model_.roundOpen;
    if (auto fault = FileMultipliersFault(path, savedMultipliers ? QStringLiteral("Multipliers=") + savedText.join(QLatin1Char(','))
                                                                 : QString())) {
        reopenFault_ = fault;
        return QStringLiteral("save the game");
    }
    // The file is opened in a program started afresh, and play goes on there.
    StartGame();
    host_.fileDialogAnswers.push_back(path);
    host_.answers.push_back(MsgAnswer::No);  // nothing to save of the fresh table
    Menu(OpenGame);
    host_.answers.clear();
    host_.fileDialogAnswers.clear();
    model_.leftGame = leftGame;
    model_.hands = savedHands;
    // A file with multipliers plays on with them; one without keeps the fresh program's check,
    // but its coins bet were paid at the plain price, so that round plays without.
    if (savedMultipliers) {
        model_.multipliersChecked = true;
        model_.lineMultipliers = savedLines;
    } else if (coinsBet) {
        model_.multipliersChecked = false;
    }
    model_.linesEarnedOn = ChosenRecord(model_);
    const GameSnapshot reopened = SnapshotOf(G(), withPaid);
    reopenFault_ = DifferenceBetween(saved, reopened);
    model_.roundOpen = RoundIsOpen(S()) || (S().round.iCoinsBet > 0 && game_->table.Deal.enabled);
    model_.roundCoinCost = ModelCoinCost(model_, ChosenRecord(model_));
    model_.paidFromFile = coinsBet;
    model_.roundPlayedStart = S().vAmtPlayed;
    model_.roundWonStart = S().vAmtWon;
    model_.roundCoins = S().round.iCoinsBet;
    if (S().round.iGameState == kDrawPending)
        model_.dealtOn = CheckedGameType(game_->menus, AllGameTypes());
    ++figures_.savesReopened;
    return QStringLiteral("save the game and open it again");
}

QString RandomPlayer::ReloadSettings()
{
    if (model_.roundOpen)
        return QStringLiteral("nothing");
    // The settings alone: the game starts afresh rather than from the last game file.
    if (G().menus.GameMenu_LoadLastFile.checked)
        Menu(ToggleLoadLastGame);
    host_.answers.push_back(MsgAnswer::No);  // no save on the way out
    const bool closed = ExitCheck(G());
    host_.answers.clear();
    if (!closed)
        return QStringLiteral("exit refused");
    model_.multipliersStored = model_.multipliersChecked;
    const int16_t hands = S().round.iHandsPerRound;
    StartGame();
    model_.hands = hands;
    model_.linesEarnedOn = ChosenRecord(model_);
    ++figures_.settingsReloads;
    return QStringLiteral("exit and start again");
}

QString RandomPlayer::LibraryAction()
{
    PayTableLibrary& library = ThePayTableLibrary();
    std::vector<GameType> saved;
    for (GameType type : PlayableGameTypes())
        if (!SavedName(type).isEmpty())
            saved.push_back(type);
    host_.answers.push_back(MsgAnswer::Yes);  // yes to replacing or deleting
    QString action;
    const int choice = saved.empty() ? 0 : Below(6);
    if (choice <= 3) {
        const std::vector<GameType> games = AllGameTypes();
        std::vector<GameType> bases;
        for (GameType type : games)
            if (SavedName(type).isEmpty())
                bases.push_back(type);
        const QString name = QString::fromLatin1(kTableNames[static_cast<std::size_t>(Below(kTableNames.size()))]);
        // A name keeps its game for the run: a game file played on a table names it, and a file
        // with a Joker dealt does not read as a game without one.
        const GameType base = BaseOfName(name, bases[static_cast<std::size_t>(Below(static_cast<int>(bases.size())))]);
        HandTable pays = PayTableFor(base);
        for (int16_t& pay : pays)
            if (pay > 0 && OneIn(3))
                pay = static_cast<int16_t>(OneIn(4) ? 10000 : 1 + Below(300));
        // Now and then the table being played is saved again under its own name.
        const QString playedName = SavedName(CheckedGame());
        const bool again = !playedName.isEmpty() && OneIn(2);
        const GameType from = again ? GameType(static_cast<std::size_t>(CheckedGame()->savedFrom)) : base;
        if (again)
            pays = PayTableFor(from);
        // The editor is opened from the Options menu, a command of its own.
        Menu([&](Game& g) { SavePayTable(g, library, again ? playedName : name, from, pays, std::nullopt); });
        ++figures_.tablesSaved;
        action = QStringLiteral("save the pay table \"%1\"").arg(again ? playedName : name);
    } else if (choice == 4) {
        const GameType table = saved[static_cast<std::size_t>(Below(static_cast<int>(saved.size())))];
        const QString name = QString::fromLatin1(kTableNames[static_cast<std::size_t>(Below(kTableNames.size()))]);
        const QString oldName = SavedName(table);
        if (BaseOfName(name, GameType(static_cast<std::size_t>(table->savedFrom))).index() !=
            static_cast<std::size_t>(table->savedFrom))
            return QStringLiteral("nothing");
        Menu([&](Game& g) { RenamePayTable(g, library, table, name); });
        choice_ = Choice{std::nullopt, std::nullopt, false, std::pair{oldName, name}};
        action = QStringLiteral("rename the pay table \"%1\" to \"%2\"").arg(oldName, name);
    } else {
        const GameType table = saved[static_cast<std::size_t>(Below(static_cast<int>(saved.size())))];
        Menu([&](Game& g) { DeletePayTable(g, library, table); });
        action = QStringLiteral("delete the pay table \"%1\"").arg(SavedName(table));
    }
    host_.answers.clear();
    return action;
}

QString RandomPlayer::Step()
{
    if (S().bDoubleUpOffer || S().bDoubleUpPlay)
        return DoubleUpAction();
    if (S().round.iGameState == kDrawPending)
        return DealtAction();
    return BetweenHandsAction();
}

std::optional<QString> RandomPlayer::Check(const Observation& before)
{
    if (reopenFault_) {
        QString said;
        for (std::size_t i = before.messages; i < host_.messages.size(); ++i)
            said += QStringLiteral(" [message \"%1\"]").arg(host_.messages[i].text);
        return QStringLiteral("the reopened game differs: ") + *reopenFault_ + said;
    }
    if (auto fault = MessageFault(host_.messages, before.messages))
        return fault;
    if (refusalExpected_ && host_.messages.size() == before.messages)
        return QStringLiteral("a refused command said nothing");
    if (auto fault = MeterFault(G()))
        return fault;
    // The game the player chose is the one checked, advised and paid.
    const auto checked = CheckedGameType(game_->menus, AllGameTypes());
    if (!checked)
        return QStringLiteral("no game is checked while %1 is played").arg(model_.playing);
    if (GameTypeId(*checked) != model_.playing)
        return QStringLiteral("the game checked is %1, not the %2 chosen").arg(GameTypeId(*checked), model_.playing);
    const GameType played = CurrentGameType(G().state.round);
    if (played != *checked)
        return QStringLiteral("the game played is %1 while %2 is checked").arg(GameTypeId(played), GameTypeId(*checked));
    if (model_.dealtOn && RoundIsOpen(S()) && played != *model_.dealtOn)
        return QStringLiteral("the hand dealt on one version of %1 is played on another").arg(model_.playing);
    for (GameType advised : advisedTypes_)
        if (advised != played)
            return QStringLiteral("the advice was for %1 while %2 is played").arg(GameTypeId(advised), GameTypeId(played));
    if (auto fault = ConservationFault(G(), model_, before))
        return fault;
    if (ReadBankBalance(G().host) != model_.bank)
        return QStringLiteral("the bank holds %1 where %2 were put in").arg(ReadBankBalance(G().host)).arg(model_.bank);
    if (S().round.iHandsPerRound != model_.hands)
        return QStringLiteral("%1 hands a round are played where %2 were chosen").arg(S().round.iHandsPerRound).arg(model_.hands);
    return MultiplierFault(G(), model_);
}

void RandomPlayer::FollowChoices(const Observation& before)
{
    // A program started afresh was set up by the action itself.
    if (replaced_)
        return;
    // Coins bet open a round: the credits fall before the deal counts them as played. Its coins
    // keep the price they were bet at.
    if (betting_ && S().vPoints < before.points)
        model_.paidFromFile = false;  // the bet shows 0 on PAID
    if (!model_.roundOpen && (S().vAmtPlayed != before.amtPlayed || (betting_ && S().vPoints < before.points))) {
        model_.roundOpen = true;
        model_.roundCoinCost = ModelCoinCost(model_, ChosenRecord(model_));
    }
    if (before.gameState != kDrawPending && S().round.iGameState == kDrawPending) {
        model_.dealtOn = CheckedGameType(game_->menus, AllGameTypes());
        model_.roundWonStart = S().vAmtWon;
        model_.roundCoins = S().round.iCoinsBet;
        model_.roundShown.clear();  // a new deal puts the last round away
    }
    if (choice_) {
        // A choice of game takes when no round is open; a saved table renamed while played
        // keeps being played under its new name.
        if (choice_->game && !model_.roundOpen && !before.doubleUp && before.gameState != kDrawPending)
            model_.playing = GameTypeId(*choice_->game);
        if (choice_->hands && !model_.roundOpen && before.gameState != kDrawPending) {
            // The lines' multipliers were earned at the old line count; the round shown goes too.
            if (model_.hands != *choice_->hands || choice_->handsRoundTrip)
                model_.lineMultipliers.clear();
            model_.roundShown.clear();
            model_.hands = *choice_->hands;
        }
        if (choice_->renamed && model_.playing == QLatin1String("table:") + choice_->renamed->first) {
            // Names are one name in any letter case: a rename may change the case alone, and one
            // refused leaves the table its old name.
            const auto& [oldName, newName] = *choice_->renamed;
            const auto before = SavedGameNamed(oldName);
            const auto now = SavedGameNamed(newName);
            if ((!before || SavedName(*before) != oldName) && now && SavedName(*now) == newName)
                model_.playing = QLatin1String("table:") + choice_->renamed->second;
        }
    }
    if (commanded_ && before.gameState != kDrawPending && !before.doubleUp)
        FollowChosenRecord();
}

void RandomPlayer::FollowChosenRecord()
{
    // Multipliers earned on one record are worth nothing on another: another game chosen, the
    // table renamed, or a new version of it saved, which is played from the first command given
    // between hands.
    if (ChosenRecord(model_) != model_.linesEarnedOn) {
        DropMultipliers(model_);
        model_.linesEarnedOn = ChosenRecord(model_);
    }
}

std::optional<QString> RandomPlayer::Run()
{
    for (int64_t step = 1; step <= options_.steps; ++step) {
        figures_.steps = step;
        const Observation before = Observe(G(), host_.messages.size());
        if (!model_.roundOpen)
            model_.roundPlayedStart = S().vAmtPlayed;
        advisedTypes_.clear();
        reopenFault_.reset();
        choice_.reset();
        betting_ = false;
        replaced_ = false;
        commanded_ = false;
        refusalExpected_ = false;
        try {
            lastAction_ = Step();
        } catch (const std::exception& e) {
            return QStringLiteral("an exception left the command: %1").arg(QString::fromUtf8(e.what()));
        } catch (...) {
            return QStringLiteral("an exception left the command");
        }
        FollowChoices(before);
        if (options_.trace)
            qInfo("%lld %s | state %d coins %d credits %lld hands %d game %s (record %d%s)", static_cast<long long>(step),
                  qPrintable(lastAction_), S().round.iGameState, S().round.iCoinsBet, static_cast<long long>(S().vPoints),
                  S().round.iHandsPerRound, qPrintable(model_.playing), static_cast<int>(CurrentGameType(G().state.round).index()),
                  CurrentGameType(G().state.round)->family->rules.joker() ? ", joker" : "");
        if (options_.trace)
            qInfo("    hand %d %d %d %d %d", S().round.iHand(1), S().round.iHand(2), S().round.iHand(3), S().round.iHand(4), S().round.iHand(5));
        // The draw ends the hand or makes a Double Up offer (the hand stays in progress then).
        const bool drawn = before.gameState == kDrawPending && !before.doubleUp &&
                           (S().round.iGameState != kDrawPending || S().bDoubleUpOffer || S().bDoubleUpPlay);
        if (drawn) {
            if (model_.dealtOn && MultipliersPlay(model_, *model_.dealtOn))
                ++figures_.multiplierRounds;
            if (auto fault = DrawFault(G(), model_))
                return fault;
            figures_.hands += model_.hands;
        }
        if (model_.roundOpen && !RoundIsOpen(S()) && (drawn || before.doubleUp)) {
            if (auto fault = RoundEndFault(G(), model_))
                return fault;
            model_.roundOpen = false;
            if (S().round.vAmtPaid > 0)
                model_.paidFromFile = false;
            ++figures_.rounds;
            ++figures_.roundsByGame[model_.playing.startsWith(QLatin1String("table:")) ? QStringLiteral("saved tables")
                                                                                        : model_.playing];
            figures_.largestRoundWin = std::max(figures_.largestRoundWin, S().round.vAmtPaid);
        }
        // A program started afresh is compared with what it started with.
        if (auto fault = Check(replaced_ ? Observe(G(), before.messages) : before))
            return fault;
    }
    return std::nullopt;
}

}  // namespace

std::variant<RandomPlayFigures, RandomPlayFault> RunRandomPlay(const RandomPlayOptions& options)
{
    RandomPlayer player(options);
    if (auto fault = player.Run())
        return RandomPlayFault{player.Figures().steps, player.LastAction(), *fault};
    return player.Figures();
}

}  // namespace qn::test
