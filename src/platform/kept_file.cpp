#include "platform/kept_file.h"

#include "platform/text.h"

#include <fmt/format.h>
#include <zlib.h>

namespace morvane {

KeptFile::KeptFile(FileSystem& files, Log& log, std::string path, Unopenable unopenable)
    : files_(files), log_(log), path_(std::move(path)), fallbackPath_(path_ + ".previous"),
      unopenable_(unopenable) {}

// A damaged file that could not be set aside is no fallback: the sound one stays until a write succeeds.
void KeptFile::store(std::string_view bytes) {
    if (linkToNowhere_)
        throw LinkToNowhere(std::make_error_code(std::errc::no_such_file_or_directory), path_);
    const std::string temporary = path_ + ".tmp";
    files_.write(temporary, bytes);
    if (!damagedInPlace_) files_.duplicate(path_, fallbackPath_);
    files_.rename(temporary, path_);
    damagedInPlace_ = false;
    files_.flushFolderOf(path_);
}

// Beside a sound file nothing stops the game, and the next write makes the fallback anew. So a fallback that
// cannot be read, for whatever reason, is kept aside too.
void KeptFile::checkFallback(const std::function<void(std::string_view)>& decode,
                             std::vector<std::string>& unreadable) {
    try {
        if (const auto bytes = bytesOf(fallbackPath_)) decode(*bytes);
    } catch (const LinkToNowhere&) {
        throw;
    } catch (const std::runtime_error& error) {
        logDamage(fallbackPath_, error);
        unreadable.push_back(fallbackPath_);
    }
}

// A pipe, a device or a huge file at the name is no file that the game wrote.
std::optional<std::string> KeptFile::bytesOf(const std::string& path) {
    try {
        return files_.read(path);
    } catch (const UnfitFile& unfit) {
        throw DamagedFile(unfit.what());
    } catch (const LinkToNowhere&) {
        linkToNowhere_ = true;
        throw;
    } catch (const std::system_error& error) {
        if (unopenable_ == Unopenable::stopsTheGame) throw;
        throw DamagedFile(error.what());
    }
}

void KeptFile::logDamage(const std::string& path, const std::exception& damage) {
    log_.write(formatted("{0} is unreadable: {1}", path, damage.what()));
}

// A file that stays where it is because it cannot be moved is still never written over by a game that stops;
// a lesser file is then only logged, since the game could not write there either.
std::vector<std::string> KeptFile::setAside(const std::vector<std::string>& paths,
                                            const std::string& mended) {
    std::vector<std::string> asides;
    for (const std::string& path : paths) {
        int number = 1;
        while (files_.exists(formatted("{0}.damaged-{1}", path_, number))) ++number;
        std::string aside = formatted("{0}.damaged-{1}", path_, number);
        try {
            if (path == mended)
                files_.duplicate(path, aside);
            else
                files_.rename(path, aside);
        } catch (const std::system_error& error) {
            if (unopenable_ == Unopenable::stopsTheGame) throw;
            log_.write(formatted("{0} cannot be set aside: {1}", path, error.what()));
            damagedInPlace_ = damagedInPlace_ || path == path_;
            aside = path;
        }
        asides.push_back(std::move(aside));
    }
    return asides;
}

void KeptFile::putMended(const std::string& path, const std::string& bytes) {
    try {
        files_.replace(path, bytes);
    } catch (const std::system_error& error) {
        log_.write(formatted("{0} cannot be mended: {1}", path, error.what()));
        damagedInPlace_ = damagedInPlace_ || path == path_;
    }
}

std::string recoveryNotice(std::string_view subject, std::string_view afresh, bool found, bool fromFallback,
                           const std::vector<std::string>& setAside) {
    if (!fromFallback && setAside.empty()) return "";
    std::string notice;
    if (setAside.empty())
        notice = formatted("没有找到{0}，已从上一次的备份恢复。", subject);
    else if (fromFallback)
        notice = formatted("{0}已损坏，已从上一次的备份恢复。", subject);
    else if (found)
        notice = formatted("{0}完好，但上一次的备份无法读取，已另行保留，游戏照常继续。", subject);
    else
        notice = formatted("{0}已损坏，也没有可用的备份，{1}", subject, afresh);
    return withFilesSetAside(std::move(notice), setAside);
}

std::string withFilesSetAside(std::string news, const std::vector<std::string>& setAside) {
    if (setAside.empty()) return news;
    news += "\n无法读取的文件保留在：";
    for (const std::string& path : setAside) news += "\n" + literal(path);
    return news;
}

namespace {

std::string firstLine(std::string_view kind, std::string_view body) {
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return fmt::format("{} {:08x}\n", kind, checksum);
}

} // namespace

std::string sealed(std::string_view kind, std::string_view body) {
    return firstLine(kind, body).append(body);
}

std::string_view unsealed(std::string_view kind, std::string_view bytes) {
    if (!bytes.starts_with(kind)) return bytes;
    const std::size_t end = bytes.find('\n');
    const std::string_view body = end == std::string_view::npos ? "" : bytes.substr(end + 1);
    if (end == std::string_view::npos || bytes.substr(0, end + 1) != firstLine(kind, body))
        throw DamagedFile(fmt::format("the checksum of {} fails", kind));
    return body;
}

} // namespace morvane
