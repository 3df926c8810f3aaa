/*
 * Carries out the operator's commands on the database. A table ties each command's name and word
 * counts to a function that reads the words, queries or changes the database and returns the text
 * to print; bad input leaves as an exception. The functions index their required words without
 * counting them, so whoever runs a command must first hold the words against leastWords and
 * mostWords.
 */
#include "services/server/operations/operator_commands.h"

#include "platform/settings.h"
#include "platform/text.h"
#include "services/secrets.h"
#include "services/server/storage/bans.h"
#include "services/server/storage/schema.h"

#include <charconv>
#include <regex>
#include <stdexcept>

namespace morvane::server {
namespace {

std::string issueGiftCode(Database& database, const Words& words) {
    // Rows count from 1 for the operator and from 0 in the list: row 1 takes activityIds.at(0).
    const Long row = numberBetween(words[0], 1, std::ssize(settings::activityIds));
    std::string code = words.size() > 1 ? words[1] : secrets::newGiftCode();
    if (code.empty()) throw std::runtime_error("A code cannot be empty");
    // An ignored insert returns no row, which is how a code that is taken shows.
    if (!database.firstRow("INSERT OR IGNORE INTO giftCodes VALUES (?, ?) RETURNING 1",
                           {code, std::string(settings::activityIds.at(row - 1))}))
        throw std::runtime_error("That code exists already");
    return code;
}

// A player chose the name, and must not steer the operator's terminal with it.
std::string withoutControls(const std::string& name) {
    // Matches the ASCII controls and DEL, and the controls U+0080 to U+009F in their two-byte
    // UTF-8 form, so that the other letters of a name stay whole.
    static const std::regex control(R"([\x00-\x1F\x7F]|\xC2[\x80-\x9F])");
    return std::regex_replace(name, control, "?");
}

std::string listPlayers(Database& database, const Words& words) {
    std::string lines = "user id\tlevel\tname";
    // instr finds an empty text in every name, so without a word up to 100 players of any name are
    // listed. A null name becomes '' first, since instr of null is null and would drop the row.
    for (const Database::Values& row :
         database.run("SELECT userId, ifnull(Lv, 0), ifnull(userName, '') AS name FROM UPData"
                      " WHERE instr(name, ?) LIMIT 100",
                      {words.empty() ? "" : words[0]}))
        lines += formatted("\n{0}\t{1}\t{2}", textOf(row.at(0)), integerOf(row.at(1)),
                           withoutControls(textOf(row.at(2))));
    return lines;
}

void requirePlayer(Database& database, const std::string& userId) {
    // Looked up before a ban or a pardon, so that a mistyped id fails instead of being reported as
    // done.
    if (!database.firstRow("SELECT 1 FROM accounts WHERE userId = ?", {userId}))
        throw std::runtime_error("No player has that user id");
}

std::string banPlayer(Database& database, const Words& words) {
    requirePlayer(database, words[0]);
    ban(database, words[0]);
    return "Banned " + words[0];
}

std::string unban(Database& database, const Words& words) {
    requirePlayer(database, words[0]);
    pardon(database, words[0]);
    return "Pardoned " + words[0];
}

std::string setMinimumVersion(Database& database, const Words& words) {
    const Long version = numberBetween(words[0], 0, std::numeric_limits<int>::max());
    storeMinimumVersion(database, version);
    return formatted("The minimum version is {0}", version);
}

std::string announce(Database& database, const Words& words) {
    // An empty text is stored like any other and replaces the old one; the row is not deleted.
    database.run("INSERT OR REPLACE INTO announcements VALUES ('marquee', ?)", {words[0]});
    return words[0].empty() ? "The announcement is withdrawn" : "The announcement is set";
}

std::string resetBoss(Database& database, const Words& words) {
    const Long health =
        words.empty() ? fullBossHealth : numberBetween(words[0], 1, std::numeric_limits<Long>::max());
    storeSharedBoss(database, health);
    return formatted("The shared boss has {0} health", health);
}

constexpr auto commands = std::to_array<OperatorCommand>({
    {"gift-code", "ROW [CODE]", "Issue a code for reward row 1 to 50, and print it", 1, 2, issueGiftCode},
    {"players", "[NAME]", "List up to 100 players whose name contains NAME", 0, 1, listPlayers},
    {"ban", "USER-ID", "Stop a player's game and take them off the boards", 1, 1, banPlayer},
    {"unban", "USER-ID", "Pardon a player", 1, 1, unban},
    {"min-version", "VERSION", "Ask older games to update", 1, 1, setMinimumVersion},
    {"announce", "TEXT", "Set the marquee's text; \"\" for none", 1, 1, announce},
    {"reset-boss", "[HEALTH]", "Bring the shared boss back to full health", 0, 1, resetBoss},
});

} // namespace

std::span<const OperatorCommand> operatorCommands() {
    return commands;
}

Long numberBetween(const std::string& word, Long least, Long most) {
    Long number = 0;
    const char* last = word.data() + word.size();
    const auto [end, error] = std::from_chars(word.data(), last, number);
    // from_chars stops at the first character that does not belong to the number, so end has to be
    // the word's end: "12x" stops after 12 and is refused. An empty word, a leading plus or a
    // number too large for Long sets error.
    if (error == std::errc() && end == last && number >= least && number <= most) return number;
    throw std::runtime_error(formatted("\"{0}\" is no number from {1} to {2}", word, least, most));
}

} // namespace morvane::server
