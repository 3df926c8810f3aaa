/*
 * Sorts the words of the command line into options and a command, then either serves callers until
 * a signal comes or runs one operator command in a transaction. parse() only collects text;
 * serve() checks the numbers, and operate() the command's name and word count. Problems travel as
 * exceptions up to runCommandLine(), which turns them into a message and exit status 1.
 */
#include "services/server/command_line.h"

#include "platform/data_folder.h"
#include "platform/text.h"
#include "services/server/front/front.h"
#include "services/server/operations/operator_commands.h"
#include "services/server/policy/limits.h"
#include "services/server/service.h"
#include "services/server/storage/schema.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <ostream>

namespace morvane::server {
namespace {

constexpr std::string_view optionsHelp = R"(
Options:
  --database FILE         The database; by default that of the service inside the game
  --host HOST             serve: where to listen (127.0.0.1); beyond this machine only with TLS
  --port PORT             serve: the port (8650)
  --certificate FILE      serve: the TLS certificate chain, as PEM
  --key FILE              serve: its private key, as PEM
  --memory MB             serve: the most held at once for callers' requests and answers, and half
                          as much again for their connections (256)
  --storage MB            serve: the most that the database and its journal may hold (4096)
  --trusted-proxy ADDRESS serve: a proxy in front, or its network, whose X-Forwarded-For names the
                          caller; once for each
)";

// The map doubles as the list of known options: parse() refuses a name without an entry, so a new
// option needs one here, with its default. --trusted-proxy stays outside because it may be given
// more than once.
struct Invocation {
    std::map<std::string, std::string> options{
        {"--database", ""}, {"--host", "127.0.0.1"}, {"--port", "8650"},   {"--certificate", ""},
        {"--key", ""},      {"--memory", "256"},     {"--storage", "4096"}};
    Words words;
    Words trustedProxies;

    std::string databasePath() const {
        const std::string& given = options.at("--database");
        return given.empty() ? embeddedDatabasePath(makeDataFolder()) : given;
    }
};

Invocation parse(const Words& words) {
    Invocation invocation;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Looked up while the iterator is still on the name, since the last condition below moves
        // it to the value. For `--port 9000` this finds the entry of --port, and 9000 replaces its
        // 8650. A --trusted-proxy with nothing after it has no entry, so it ends in the exception.
        const auto option = invocation.options.find(*word);
        if (!word->starts_with("--"))
            invocation.words.push_back(*word);
        else if (*word == "--trusted-proxy" && word + 1 != words.end())
            invocation.trustedProxies.push_back(*++word);
        else if (option == invocation.options.end() || ++word == words.end())
            throw std::runtime_error("An option is unknown or lacks its value; see --help");
        else
            option->second = *word;
    }
    return invocation;
}

std::string help() {
    std::string text = "Usage: morvane-services COMMAND [OPTIONS]\n\nCommands:\n";
    text += formatted("  {0:<24}{1}\n", "serve", "Host the service for many players, until interrupted");
    for (const OperatorCommand& command : operatorCommands())
        text +=
            formatted("  {0:<24}{1}\n", formatted("{0} {1}", command.name, command.usage), command.meaning);
    return text.append(optionsHelp);
}

/// Threads that start afterwards inherit the block, so the signals wait for sigwait().
sigset_t blockEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Unblocked, either signal would end the process on the spot, and the Service in serve() would
    // not be destroyed.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

// Each connection takes a descriptor, and the usual soft limit would let a small crowd take them all.
void allowAllDescriptors() {
    rlimit descriptors{};
    if (::getrlimit(RLIMIT_NOFILE, &descriptors) != 0) return;
    // A process may raise its soft limit up to the hard one without privilege; if that fails, the
    // old limit stays. Front works out its cap on connections from the soft limit when it is
    // constructed, so a later raise would not lift that cap.
    descriptors.rlim_cur = descriptors.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &descriptors);
}

void serve(const Invocation& invocation, std::ostream& out) {
    const sigset_t signals = blockEndSignals();
    // A caller who leaves while its answer is written must cost a failed write, not the process.
    std::signal(SIGPIPE, SIG_IGN);
    allowAllDescriptors();
    keepTheAllocatorLean();
    ConsoleLog log;
    constexpr Long megabyte = 1024 * 1024;
    // The log is declared before the service that uses it, and so outlives it. Sizes are
    // multiplied as Long: 4096 MB is 4294967296 bytes, too many for 32 bits. findDatabase may hold
    // a reference because the invocation outlives this call.
    const Service service(
        {.host = invocation.options.at("--host"),
         .port = static_cast<int>(numberBetween(invocation.options.at("--port"), 0, 65535)),
         .certificateFile = invocation.options.at("--certificate"),
         .keyFile = invocation.options.at("--key"),
         .threads = serveWorkers,
         .heldBytes = static_cast<std::size_t>(numberBetween(invocation.options.at("--memory"), 16, 1 << 20) *
                                               megabyte),
         .storedBytes = numberBetween(invocation.options.at("--storage"), 1, Long{1} << 30) * megabyte,
         .trustedProxies = invocation.trustedProxies,
         .findDatabase = [&invocation] { return invocation.databasePath(); }},
        log);
    out << "Serving at " << service.address() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
}

// The result refers into the list of operatorCommands(), and iterators from separate calls are
// compared, so that function has to give the same lasting list each time.
const OperatorCommand& commandFor(const std::string& name, std::size_t wordCount) {
    const auto command = std::ranges::find(operatorCommands(), name, &OperatorCommand::name);
    if (command == operatorCommands().end()) throw std::runtime_error("Unknown command; see --help");
    if (wordCount < command->leastWords || wordCount > command->mostWords)
        throw std::runtime_error(formatted("Usage: morvane-services {0} {1}", command->name, command->usage));
    return *command;
}

void operate(const Invocation& invocation, std::ostream& out) {
    if (invocation.words.empty()) throw std::runtime_error("No command is given; see --help");
    const Words arguments(invocation.words.begin() + 1, invocation.words.end());
    // Checked before the database is opened, so that a wrong command or word count leaves no file
    // behind.
    const OperatorCommand& command = commandFor(invocation.words.front(), arguments.size());
    // With a mistyped name the command would succeed on a new database that no service reads.
    if (const std::string& given = invocation.options.at("--database");
        !given.empty() && !std::filesystem::exists(given))
        throw std::runtime_error(formatted("There is no database {0}; only serve makes one", given));
    Database database(invocation.databasePath());
    createTables(database);
    std::string result;
    // The result is printed only after the commit; if the command throws, its changes are rolled
    // back and no result appears.
    database.transaction([&] { result = command.run(database, arguments); });
    out << result << '\n';
}

} // namespace

// --help wins wherever it stands, even beside options that parse() would refuse. Serving needs the
// word serve alone; other lists of words go to operate(). The try spans the whole body, so
// parsing, serving and commands share one handler.
int runCommandLine(const Words& words, std::ostream& out, std::ostream& errors) try {
    if (std::ranges::count(words, "--help") > 0)
        out << help();
    else if (const Invocation invocation = parse(words); invocation.words == Words{"serve"})
        serve(invocation, out);
    else
        operate(invocation, out);
    return 0;
} catch (const std::exception& error) {
    errors << error.what() << '\n';
    return 1;
}

} // namespace morvane::server
