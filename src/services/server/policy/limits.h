// Every limit of the service's policy, in one place: what each caller, each player, each address and all of
// them together may make the service hold, do or keep. Each number says why it is what it is, and what it
// must stay below; the checks at the end hold the couplings between them. `serve` sets the few that its
// options name (ServiceOptions) and takes the rest from here.
#pragma once

#include "platform/numbers.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string_view>

namespace morvane::server {

// ---- Work: the threads that run the operations ----

/// The workers of `serve`. Every operation but hashing is a few milliseconds of SQLite, so a few dozen keep
/// the cores busy while some wait for the disk.
inline constexpr int serveWorkers = 32;
/// What one address may have under way on the workers at once: a quarter of the 32 of `serve`, so that a few
/// addresses that send costly requests leave the others room, while a household behind one address, each
/// game asking one thing at a time, is never near it.
inline constexpr int workersPerAddress = 8;
/// Once so many of the workers (three quarters) have operations under way, only an address with none under
/// way is let in: a crowd of addresses, each within its share, would otherwise take every worker and keep a
/// player's one request queued behind all of theirs.
inline constexpr double busyWorkers = 0.75;

/// Of the workers, established players (signed in with an account older than a day) keep an eighth that the
/// others cannot take, and their work goes first: however many new or anonymous callers come, a player of
/// before waits for no more than what runs.
inline constexpr int establishedWorkersShare = 8;
/// Of so many workers, how many callers that are not established may hold at once.
constexpr int othersMostWorkers(int workers) {
    return workers - workers / establishedWorkersShare;
}
/// A signed-in player's work goes ahead of the anonymous only from an address that holds no more connections
/// than this: the game holds one at a time, and a household a few; a crowd that keeps many waits its turn.
inline constexpr int connectionsOfAPlayer = 2;

/// Password hashes, on threads of their own: each takes 64 MB and tens of milliseconds.
struct HashingLimits {
    /// Two hashes at once hold 128 MB and two cores; a flood of sign-ins can take no more of the machine.
    int threads = 2;
    /// Enough for a burst of players who start their games together, while the workers that wait stay
    /// few.
    int waiting = 8;
    /// Being hashed or waiting, from one address: two players of one household get through together, and
    /// a flooder holds no more. The address that no per-address limit counts has no such cap.
    int perAddress = 2;
    /// Waiting places kept for players who signed in rightly from their address lately, who have at least
    /// every fourth turn while strangers wait: a few, since such a player tries once in a while, and all
    /// of them hold workers too. With the others, they must stay below the service's workers.
    int known = 4;
};
/// A sign-in that finds the hashing full may try again after so long: by then the queue has moved on.
inline constexpr int hashingRetryAfterSeconds = 1;
/// Idle addresses are remembered for their last turn until there are this many, and then all forgotten.
inline constexpr std::size_t rememberedAddresses = 4096;
/// While known callers wait, strangers have at most this many turns in a row: few enough that a known player
/// waits for at most a few hashes behind a crowd, and enough that a new address still goes ahead of a crowd
/// that is known where it signs in.
inline constexpr int strangerTurnsBeforeKnown = 3;

// ---- Memory: what connections, bodies and answers hold ----

/// What the service may hold for its callers' requests and answers by default (`serve --memory`): 64 bodies
/// of the largest size. Connections may hold half as much again.
inline constexpr std::size_t defaultHeldBytes = std::size_t{256} * 1024 * 1024;
/// A head may be this long, with all its fields.
inline constexpr std::size_t largestHead = 16 * 1024;
/// A request's JSON body may be this long; only a stored file is larger.
inline constexpr std::size_t largestJson = 32 * 1024;
/// The largest stored file: a cloud save, which the game keeps under 4 MB.
inline constexpr std::size_t largestFile = 4 * 1024 * 1024;
/// What a connection is counted to hold, whatever it sends: itself, its socket and deadline, and the head
/// that it sends. A TLS connection holds more, once its first bytes have come and the stream for them is
/// made: much more while it shakes hands, and a little once it has.
inline constexpr std::size_t heldPerConnection = 8 * 1024;
/// A head's fields are small blocks of their own, each costing far more than its bytes; the game sends a
/// dozen, and a proxy adds a few.
inline constexpr std::size_t heldPerField = 128;
inline constexpr std::size_t mostFields = 100;
inline constexpr std::size_t heldForAHandshake = 96 * 1024;
inline constexpr std::size_t heldForTls = 16 * 1024;
/// A body of the size of the game's JSON requests, rather than a file.
inline constexpr std::size_t smallBody = 64 * 1024;
/// Of what larger bodies may hold, each address beyond this machine may hold an eighth, and at least one of
/// the largest: a few uploads at once for a household, and a crowd from a few addresses holds no more.
inline constexpr std::size_t largeBodyShares = 8;
/// A stored file goes out a piece at a time, each read when the last has gone, and the system holds no more
/// of it for the caller than about twice this, so that an answer left unread holds a few hundred KB, not the
/// file.
inline constexpr std::size_t answerPiece = 128 * 1024;
inline constexpr int sendBuffer = 128 * 1024;
/// TLS 1.3 KeyUpdates that one connection may send: a client renews its keys after gigabytes, where a
/// connection here carries a few megabytes, and each renewal takes locks that every connection shares.
inline constexpr int keyUpdatesPerConnection = 8;
/// An address whose connection was cut for what no client does (renewing its keys in a loop) may open no
/// connection for this long: cut, its caller would reconnect at once, and a crowd of such callers would keep
/// every core shaking hands anew while the players wait. A household behind that address waits as long.
inline constexpr std::chrono::seconds barredAfterAbuse(5);
/// Barred addresses that the front remembers at once; beyond them, those whose bar has ended are forgotten,
/// and if none has, the oldest.
inline constexpr std::size_t rememberedBars = 4096;
/// The allocator's arenas, which the process's threads share: each reserves 64 MB of address space, and
/// with one for each of some fifty threads a limit on it would be spent long before memory is; with four, a
/// thread seldom waits for another's allocation.
inline constexpr int mallocArenas = 4;
/// Once callers have let go of what they held, free pages are handed back to the system, at most this often:
/// the allocator would otherwise keep much of what a crowd took after it has gone.
inline constexpr std::chrono::seconds trimmingGap(10);
/// How soon a caller who was told that the bytes held are at their budget may come back.
inline constexpr int fullBudgetRetryAfterSeconds = 5;

// ---- Connections ----

/// Many players share an address behind a carrier's gateway, but each holds a connection for moments.
inline constexpr int connectionsPerAddress = 16;
/// Descriptors that the rest of the process may need, beside the connections: the database, its journal, the
/// log. A low limit keeps a quarter of its descriptors for them.
inline constexpr std::size_t otherDescriptors = 256;
/// Where the system sets no limit on descriptors, the front holds as many connections as this.
inline constexpr std::size_t connectionsWithoutADescriptorLimit = 4096;
/// After the system ran out of descriptors: a pause before accepting again, rather than trying at once.
inline constexpr std::chrono::milliseconds acceptingPause(100);

/// How long each stage of a connection may last, for the whole of it. A phone on a poor network sends a head
/// within a few seconds; the game has stopped waiting for the whole exchange after 15 s.
struct Deadlines {
    /// From the accept, with any TLS handshake, or from the last answer of a connection that stays open.
    std::chrono::milliseconds head = std::chrono::seconds(10);
    std::chrono::milliseconds request =
        std::chrono::seconds(20); ///< From the same moment to the end of the body.
    std::chrono::milliseconds answer = std::chrono::seconds(20); ///< From when the answer is ready.
    /// Once the last answer has gone: for the caller's close to come back.
    std::chrono::milliseconds close = std::chrono::seconds(2);
};

// ---- Storage: the database and what it keeps ----

/// What the whole service stores by default, in the database's pages that hold something: 4 GB is a thousand
/// players' full cloud saves (4 MB each, where most are far smaller). It must stay below the free space of
/// the disk, which `serve --storage` lets the operator match.
inline constexpr long long defaultStoredBytes = 4LL * 1024 * 1024 * 1024;
/// Of what the whole service stores, what players made within the last day may fill: a crowd of new accounts
/// stops there, and the rest stays for the saves of the players of before. A quarter of the smallest budget
/// (`--storage 64`) holds a few cloud saves at once.
inline constexpr double newPlayersStorage = 0.75;
/// A player whose account is so old is one of before: it keeps its room in what the service stores, and its
/// share of the workers.
inline constexpr Long establishedAfterSeconds = 24 * 60 * 60;
/// Sessions whose standing the front remembers, so that it can tell an established player's request without
/// the database; beyond them, all are forgotten, and noted again at their next request.
inline constexpr std::size_t rememberedSessions = 65'536;
/// What one player may hold. The cloud save is one file, which the game replaces by storing the new copy
/// before it removes the old, so a player holds two for a moment, and a few more where an upload broke off.
inline constexpr Long filesPerPlayer = 8;
inline constexpr Long bytesPerPlayer = 6 * Long{largestFile};
/// A file that no row names, as an upload that broke off between its file and its row leaves it, counts
/// against the player for this long, and then goes at the player's next store. An upload names its file in
/// the very next request, which the game waits 15 s for, and asks again three times at most after a busy
/// answer, 5 s apart: no upload that is still under way takes half as long.
inline constexpr Long unnamedFileKeptSeconds = 2 * 60;
/// A text in a row: far more than any name or title of the game.
inline constexpr std::size_t longestText = 1024;
/// Rows that one query may ask for: a board shows 50, and the game asks for no more than a thousand.
inline constexpr Long mostRows = 1000;
/// Filters or orders in one query: the game's boards use two at most.
inline constexpr std::size_t mostTerms = 8;

struct DatabaseLimits {
    /// Connections that only read. A statement takes one for as long as it runs, and the workers beyond them
    /// wait for one; four keep a few cores busy with reads while the others write and speak HTTP.
    int readers = 4;
    /// How long one read may run. Every query that the game makes is served by an index and takes a few
    /// milliseconds over 100,000 players; far below the 15 s that the game waits for an answer.
    std::chrono::milliseconds readTime = std::chrono::milliseconds(500);
    /// How many steps of SQLite's machine one read may take: the costliest board, 1,000 rows of the clone's
    /// over 100,000 players, takes 35,000, where walking all of a board's index for a filter that nobody
    /// passes takes 400,000. A query beyond it is refused whatever the load.
    long readSteps = 200'000;
    /// What the journal keeps once its pages are back in the database; it gives them back once it holds
    /// half as much. What the service stores keeps room for it.
    Long journalBytes = 8 * 1024 * 1024;
};

/// A query of the rows that every player reads may take this many steps, and as many more for each row that
/// it asks for: a board takes 37 for each row and 150 besides, where walking the index of a board for a
/// filter that few pass takes 4 for each player it passes by, some 0.75 µs each. A board of 50 rows is thus
/// cut after some 1,500 players that its filters leave out (banned players, or ages past belief, on top of
/// the board), some 5 ms: few enough that 200 callers at once make a fraction of a second of it.
inline constexpr long stepsForAnyRead = 5'000;
inline constexpr long stepsForEachRow = 40;

/// The journal of a service that stores at most `storedBytes`: an eighth of them, and no more than usual.
constexpr Long journalBytesFor(Long storedBytes) {
    return std::min(DatabaseLimits{}.journalBytes, storedBytes / 8);
}

// ---- Accounts and sign-ins ----

/// A session unused for so long lapses, and the game signs in again as it does after losing its token.
inline constexpr Long sessionLifetimeSeconds = 30 * 24 * 60 * 60;
/// Noting each use to the second would make every request a write to the disk.
inline constexpr Long useNotedToSeconds = 60;
/// A player who signs in on more devices than this loses the session least recently used, so that signing in
/// over and over cannot fill the disk with sessions.
inline constexpr Long sessionsPerPlayer = 16;
/// A player who signed in rightly from an address within this while is known there, and its sign-ins from
/// there wait in places that strangers cannot take: as long as a session lasts unused.
inline constexpr Long knownForSeconds = sessionLifetimeSeconds;
/// The addresses that a player is known at, the latest ones: a player's devices and usual places, and no
/// more, so that signing in from address after address cannot fill the disk.
inline constexpr Long knownAddressesPerPlayer = 16;
/// Failures are forgotten after a quiet day, and so are the names and addresses that they were counted for.
inline constexpr Long failuresForgottenAfterSeconds = 24 * 60 * 60;

/// From a run of failures in a row, a lock begins, for `firstSeconds`, and each further failure doubles it.
struct Lockout {
    Long failuresAllowed, firstSeconds, doublings;

    constexpr Long secondsAfter(Long failures) const {
        return failures < failuresAllowed ? 0
                                          : firstSeconds << std::min(failures - failuresAllowed, doublings);
    }
};
/// For one name from one address: the third failure costs 5 s, and the lock grows up to some ten minutes.
/// Only that address waits, so nobody else's guesses keep the owner out.
inline constexpr Lockout nameLockout{3, 5, 7};
/// For one address over all names, known or not: a guesser who spreads the tries over many names is stopped
/// after five, for a minute, and up to 16 minutes. A household's few slips stay below.
inline constexpr Lockout addressLockout{5, 60, 4};

/// What one address may do in a while. A household behind one address never meets these; a flood from one
/// address is stopped long before it fills a disk.
struct Allowance {
    std::string_view kind;
    Long most;
    Long periodSeconds;
    std::string_view refusal;
};
/// Guests and registered accounts alike: a family's devices, and a few more, in a day.
inline constexpr Allowance accountsPerAddress{"accounts", 20, 24 * 60 * 60,
                                              "Too many new accounts from here"};
/// Eight cloud saves of the largest size in an hour, where each player uploads at most every two hours.
inline constexpr Allowance bytesStoredPerAddress{"storedBytes", Long{32} * 1024 * 1024, 60 * 60,
                                                 "Too much stored from here"};

/// A gift code's signed time may differ from the service's by so much: a phone's clock that is a little off.
inline constexpr Long clockToleranceSeconds = 5 * 60;

// ---- The operator's log ----

/// At most one line of each kind in this while, however many there were.
inline constexpr std::chrono::seconds noticeGap(10);

// ---- The couplings ----

// Sign-ins hold at most as many workers as the hashing has places, and must leave most of them to the rest.
static_assert(HashingLimits{}.threads + HashingLimits{}.waiting + HashingLimits{}.known < serveWorkers / 2);
// Beyond the workers that a crowd of addresses may fill, and short of those kept for established players,
// there is room for newcomers.
static_assert(othersMostWorkers(serveWorkers) > serveWorkers * busyWorkers);
// An address's share of the workers leaves room for the others even when it is full.
static_assert(workersPerAddress < serveWorkers * busyWorkers);
// A JSON request is always a small body, never one that counts against the large bodies' share.
static_assert(largestJson <= smallBody && smallBody < largestFile);
// The default budget holds every address's share of large bodies (an eighth of three quarters) at least one
// of the largest at a time.
static_assert(defaultHeldBytes * 3 / 4 / largeBodyShares >= largestFile);
// An unread answer holds its piece and the system's buffer, far less than the file it comes from.
static_assert(answerPiece + 2 * std::size_t{sendBuffer} < largestFile);
// A player can always hold the cloud save and its replacement, and an address can store one of them.
static_assert(bytesPerPlayer >= 2 * Long{largestFile} && filesPerPlayer >= 2);
static_assert(bytesStoredPerAddress.most >= Long{largestFile});
// The largest query that a board makes, at some 37 steps a row, stays within its own steps, and those within
// any read's.
static_assert(mostRows * 37 + 150 < stepsForAnyRead + stepsForEachRow * mostRows);
static_assert(stepsForAnyRead + stepsForEachRow * mostRows < DatabaseLimits{}.readSteps);
// A lockout never outlasts the quiet day after which its failures are forgotten.
static_assert(nameLockout.secondsAfter(100) < failuresForgottenAfterSeconds &&
              addressLockout.secondsAfter(100) < failuresForgottenAfterSeconds);

} // namespace morvane::server
