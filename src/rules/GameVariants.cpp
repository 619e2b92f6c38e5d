/*
 * Keeps every game of the run in one registry, which is built on first use: the classic records
 * are copied in, then each recipe passes through AddPainted, which copies its text into an
 * OwnedGame and numbers its pictures and row tops from its index. A GameType is only an index into
 * the games vector. Records are never erased; a saved table that is replaced or deleted is only
 * marked removed, so a GameType stays valid for the whole run. The lookups by id, file name and
 * saved name skip removed records, and saved tables join through RegisterSavedPayTable once
 * SavedNameProblem and SavedTableRoomProblem find nothing wrong.
 */
#include "rules/GameVariants.h"

#include "rules/GameError.h"
#include "rules/GameRecords.h"

#include <QStringList>
#include <algorithm>
#include <deque>
#include <mutex>
#include <string>

namespace qn {
namespace {

// Everything a painted game points into, kept at a stable address for the whole run.
struct OwnedGame {
    // Own copies of the recipe's text; the GameVariant and its rows keep c_str pointers into these
    // strings, and the deque never moves its elements as more are appended.
    std::string id, fileName, statsName, menuCaption, handsDefinedName, bannerText;
    // Reserved to the row count before the loop fills it, because reallocating would move short
    // strings along with their characters and leave earlier handName pointers aimed at the old
    // place.
    std::vector<std::string> rowNames;
    std::vector<PayRow> rows;
};

constexpr int kMaxGames = 1000;  // built-in games, saved tables, and their earlier versions of this run

// Rows a pay table of `rows` rows is painted with, and the boxes of its banners: the rows fill the
// space above the cards at up to 14 pixels each; a table of nine rows or fewer has the banner
// under it, a longer one a word column on each side.
GameLayout PaintedLayout(int firstPicture, int rowCount)
{
    // Example: 11 rows give a pitch of 14 and a height of 152; 13 rows give 161 / 13 = 12 and a
    // height of 154.
    const int pitch = RowPitch(rowCount);
    const int height = rowCount * pitch - 2;
    GameLayout layout{firstPicture, firstPicture + 6, kJacksBannerBox, 0, kHiddenBannerBox, firstPicture, height};
    // A table of more than nine rows gets side columns at x 29 and x 492 instead, starting at top
    // 35 and as tall as the rows; the right column shows firstPicture + 7.
    if (rowCount > 9) {
        layout.labelLeftBox = {29, 35, 18, height};
        layout.labelRightPicture = firstPicture + 7;
        layout.labelRightBox = {492, 35, 18, height};
    }
    return layout;
}

struct Registry {
    std::vector<GameVariant> games;
    std::deque<OwnedGame> owned;

    Registry()
    {
        // With room for kMaxGames reserved, emplace_back never reallocates while AddPainted's
        // limit holds, so references to earlier records stay where they are.
        games.reserve(kMaxGames);
        for (const GameVariant& classic : ClassicGameRecords())
            games.push_back(classic);
        for (const GameRecipe& recipe : PaintedGameRecipes())
            AddPainted(recipe, -1);
    }

    // Appends a game with a painted pay table; its pictures are numbered from its place.
    GameVariant& AddPainted(const GameRecipe& recipe, int savedFrom)
    {
        // Checked before anything is added, so a failed call leaves the registry unchanged; more
        // than kMostPayRows rows would number labels past the game's 24 pictures.
        if (games.size() >= kMaxGames || recipe.rows.size() > kMostPayRows)
            throw GameError(err::Overflow);
        const int index = static_cast<int>(games.size());
        // Example: index 4 gives 10096, its labels start at 10104, and the next game starts at
        // 10120.
        const int firstPicture = kPaintedPictureBase + kPicturesPerGame * index;
        OwnedGame& own = owned.emplace_back(OwnedGame{recipe.id, recipe.fileName, recipe.statsName, recipe.menuCaption,
                                                     recipe.handsDefinedName, recipe.bannerText, {}, {}});
        const int rowCount = static_cast<int>(recipe.rows.size());
        own.rowNames.reserve(recipe.rows.size());
        for (int r = 0; r < rowCount; ++r) {
            PayRow row = recipe.rows[static_cast<std::size_t>(r)];
            own.rowNames.emplace_back(row.handName);
            row.handName = own.rowNames.back().c_str();
            row.top = kPaintedRowsTop + r * RowPitch(rowCount);
            row.labelPicture = firstPicture + kPaintedLabelOffset + r;
            own.rows.push_back(row);
        }
        // The span over own.rows is taken only after the loop, and own.rows is not changed again,
        // so the span stays valid.
        GameVariant game{own.id.c_str(), own.fileName.c_str(), own.statsName.c_str(), own.menuCaption.c_str(),
                         nullptr, false, 100 + index, true, recipe.family, recipe.pays, own.rows,
                         PaintedLayout(firstPicture, rowCount), own.handsDefinedName.c_str(), recipe.statsRows,
                         recipe.handsDefined, own.bannerText.c_str(), savedFrom, false, recipe.multipliers};
        return games.emplace_back(game);
    }
};

// C++ runs the construction of this function-local static once, on the first call, even when
// several threads call at the same time.
Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

const std::vector<GameVariant>& Games()
{
    return TheRegistry().games;
}

// A saved table's recipe: the game it started from with the player's name (its banner too) and
// pays.
GameRecipe SavedRecipe(const GameVariant& base, const std::string& id, const std::string& fileName,
                       const std::string& name, const std::string& banner, const HandTable& pays)
{
    // The recipe holds c_str pointers into the caller's strings, which must live until AddPainted
    // copies them. statsName and menuCaption both take the player's name, and the base's rows come
    // with their tops and pictures, which AddPainted replaces.
    return {id.c_str(), fileName.c_str(), name.c_str(), name.c_str(), base.handsDefinedName, banner.c_str(),
            base.family, pays, base.rows, base.statsRows, base.handsDefined, base.multipliers};
}

}  // namespace

// Only an index is kept, and an index past the registry throws SubscriptOutOfRange. Because
// records are never erased, a GameType made once stays in range.
GameType::GameType(std::size_t index) : index_(index)
{
    if (index >= Games().size())
        throw GameError(err::SubscriptOutOfRange);
}

const GameVariant& GameType::operator*() const
{
    return Games()[index_];
}

std::span<const GameVariant> AllGameVariants()
{
    return Games();
}

std::vector<GameType> AllGameTypes()
{
    std::vector<GameType> types;
    for (std::size_t i = 0; i < Games().size(); ++i)
        types.emplace_back(i);
    return types;
}

std::vector<GameType> StartUpGameOrder()
{
    std::vector<GameType> types = AllGameTypes();
    std::stable_sort(types.begin(), types.end(),
                     [](GameType a, GameType b) { return a->startUpRank < b->startUpRank; });
    return types;
}

std::optional<GameType> GameTypeFromId(QStringView id)
{
    // Saved tables may be named apart by letter case alone ("Mine", "MINE"): the exact id first.
    std::optional<GameType> found;
    // Removed records and ids that differ beyond letter case are skipped. An exact match returns
    // at once; otherwise the first case-insensitive match is kept, so "JB85" finds jb85 through
    // that fallback.
    for (GameType type : AllGameTypes()) {
        if (type->removed || id.compare(QString::fromUtf8(type->id), Qt::CaseInsensitive) != 0)
            continue;
        if (id == QString::fromUtf8(type->id))
            return type;
        if (!found)
            found = type;
    }
    return found;
}

QString BuiltInGameIds()
{
    QStringList ids;
    for (GameType type : AllGameTypes())
        if (type->savedFrom < 0)
            ids << GameTypeId(type);
    return ids.join(QStringLiteral(", "));
}

GameType GameTypeWithId(QStringView id)
{
    const std::optional<GameType> type = GameTypeFromId(id);
    if (!type)
        throw GameError(err::InvalidProcedureCall);
    return *type;
}

QString GameTypeId(GameType type)
{
    return QString::fromUtf8(type->id);
}

QString GameFileName(GameType type)
{
    return QString::fromUtf8(type->fileName);
}

std::optional<GameType> GameTypeOfFileName(QStringView name)
{
    // A saved table is found by its name, which tells tables apart in any letter case.
    const QLatin1String savedPrefix(kSavedFilePrefix);
    // The rest of the name goes to SavedGameNamed, which matches in any letter case, while
    // built-in file names below must match exactly.
    if (name.startsWith(savedPrefix))
        return SavedGameNamed(name.mid(savedPrefix.size()));
    for (GameType type : AllGameTypes())
        if (!type->removed && type->savedFrom < 0 && name == QString::fromUtf8(type->fileName))
            return type;
    return std::nullopt;
}

QString GameTitle(GameType type)
{
    return QString::fromUtf8(type->menuCaption).remove(QLatin1Char('&'));
}

HandTable PayTableFor(GameType type)
{
    return type->pays;
}

int64_t WinAmount(const HandTable& pays, HandCategory category, int coins)
{
    if (category < 0 || category >= kHandCategoryCount)
        throw GameError(err::SubscriptOutOfRange);
    // A royal at kMaxCoins or more pays the larger of kRoyalFiveCoinPay and kMaxCoins times the
    // pay per coin. A royal paying 0 falls through to the plain product and stays 0.
    if (category == RoyalFlush && coins >= kMaxCoins && pays[RoyalFlush] > 0)
        return std::max<int64_t>(kRoyalFiveCoinPay, int64_t{kMaxCoins} * pays[RoyalFlush]);
    return static_cast<int64_t>(coins) * pays[category];
}

std::optional<PayRow> PayRowFor(GameType type, int rankCode)
{
    if (rankCode < 0 || rankCode >= kRankCodeCount)
        return std::nullopt;
    // The first row whose code set holds the bit wins, so the order of the table decides any
    // overlap; for example, code 5 in Jacks finds the STRAIGHT row through {4, 5}.
    for (const PayRow& row : type->rows)
        if (row.codes & (RankCodes{1} << rankCode))
            return row;
    return std::nullopt;
}

std::vector<PayRow> PayRowsOf(GameType type)
{
    return {type->rows.begin(), type->rows.end()};
}

std::optional<PayRow> PayRowOfLabelPicture(int number)
{
    // Removed games are searched too, and the first match in registry order wins. The classic
    // tables reuse numbers such as 3000 across games, each time with the same hand name.
    for (const GameVariant& variant : Games())
        for (const PayRow& row : variant.rows)
            if (row.labelPicture == number)
                return row;
    return std::nullopt;
}

QString HandName(int labelPicture)
{
    const std::optional<PayRow> row = PayRowOfLabelPicture(labelPicture);
    return row ? QString::fromUtf8(row->handName) : QString();
}

}  // namespace qn

namespace qn {
namespace {

// A saved id is this prefix plus the name, so it can never equal any of the built-in ids, none of
// which holds a colon.
const QLatin1String kSavedIdPrefix("table:");

}  // namespace

QString SavedNameProblem(QStringView name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("The pay table needs a name.");
    if (name.size() > kMaxSavedNameLength)
        return QStringLiteral("A pay table's name is at most %1 characters long.").arg(kMaxSavedNameLength);
    if (name.trimmed().size() != name.size())
        return QStringLiteral("A pay table's name cannot start or end with a space.");
    // Brackets, '&' and control characters are checked first; any other character above 0xFF then
    // fails the Latin-1 test.
    for (QChar c : name)
        if (c.category() == QChar::Other_Control || c == u'[' || c == u']' || c == u'&')
            return QStringLiteral("A pay table's name cannot hold the characters [ ] & or control characters.");
        else if (c.unicode() > 0xFF)  // game files are Latin-1 and name the table
            return QStringLiteral("A pay table's name can hold Western European letters only: \"%1\" is not one.")
                .arg(c);
    // A saved name may not equal a built-in game's caption without '&' or its id, in any letter
    // case, so both "jacks or better 8/5" and "JB85" are refused.
    for (const GameVariant& game : Games())
        if (game.savedFrom < 0 && (name.compare(QString::fromLatin1(game.menuCaption).remove(QLatin1Char('&')),
                                                Qt::CaseInsensitive) == 0 ||
                                   name.compare(QLatin1String(game.id), Qt::CaseInsensitive) == 0))
            return QStringLiteral("\"%1\" is the name of a built-in game.").arg(name);
    return {};
}

QString SavedTableRoomProblem(QStringView name)
{
    const Registry& registry = TheRegistry();
    // A table already saved under this name is not counted, because saving again replaces it
    // instead of taking a new place.
    int live = 0;
    for (const GameVariant& game : registry.games)
        if (game.savedFrom >= 0 && !game.removed && !SameSavedName(name, QString::fromUtf8(game.statsName)))
            ++live;
    // Live saved tables are checked first, then the run's total record count, since removed
    // versions keep their records; that second message names 1000 − 4 − 11 = 985 saves.
    if (live >= kMaxSavedPayTables)
        return QStringLiteral("Quintaro keeps at most %1 saved pay tables. Delete one in the Pay Table Editor "
                              "before saving another.")
            .arg(kMaxSavedPayTables);
    // Every version saved keeps its record until the program ends (figures computed for it stay
    // true), and the records have a fixed home.
    if (registry.games.size() >= kMaxGames)
        return QStringLiteral("Quintaro can save pay tables at most %1 times in one run. Restart Quintaro to "
                              "save more.")
            .arg(kMaxGames - static_cast<int>(ClassicGameRecords().size() + PaintedGameRecipes().size()));
    return {};
}

GameType RegisterSavedPayTable(const SavedPayTable& table)
{
    if (!SavedNameProblem(table.name).isEmpty())
        throw GameError(err::InvalidProcedureCall);
    Registry& registry = TheRegistry();
    const GameVariant& base = *table.base;
    if (base.savedFrom >= 0)
        throw GameError(err::InvalidProcedureCall);
    if (const QString problem = SavedTableRoomProblem(table.name); !problem.isEmpty())
        throw GameError(err::Overflow, problem);
    // A record never changes its pays (the figures computed for a game stay true): a table saved
    // again under its name becomes a new record, and the old one is removed.
    if (const std::optional<GameType> earlier = SavedGameNamed(table.name))
        registry.games[earlier->index()].removed = true;
    // Any earlier record under this name has just been marked removed, before the new one is
    // added, so afterwards SavedGameNamed finds only the new one. These strings must outlive the
    // AddPainted call, because the recipe points into them; a table named Mine gets the id
    // "table:Mine" and the banner "MINE".
    const std::string name = table.name.toStdString();
    const std::string id = (kSavedIdPrefix + table.name).toStdString();
    const std::string fileName = (QLatin1String(kSavedFilePrefix) + table.name).toStdString();
    const std::string banner = table.name.toUpper().toStdString();
    registry.AddPainted(SavedRecipe(base, id, fileName, name, banner, table.pays), static_cast<int>(table.base.index()));
    return GameType(registry.games.size() - 1);
}

void RemoveSavedPayTable(GameType type)
{
    // The record stays in the vector so that existing GameType values keep working; built-in games
    // are left unmarked.
    GameVariant& game = TheRegistry().games[type.index()];
    if (game.savedFrom >= 0)
        game.removed = true;
}

bool SameSavedName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<GameType> SavedGameNamed(QStringView name)
{
    // For a saved table, statsName holds the player's name, as SavedRecipe sets it, so the first
    // live saved record with that name in any letter case is returned.
    for (GameType type : AllGameTypes())
        if (type->savedFrom >= 0 && !type->removed && SameSavedName(name, QString::fromUtf8(type->statsName)))
            return type;
    return std::nullopt;
}

QString SavedName(GameType type)
{
    return type->savedFrom >= 0 ? QString::fromUtf8(type->statsName) : QString();
}

std::vector<GameType> PlayableGameTypes()
{
    std::vector<GameType> types;
    for (GameType type : AllGameTypes())
        if (!type->removed)
            types.push_back(type);
    return types;
}

}  // namespace qn
