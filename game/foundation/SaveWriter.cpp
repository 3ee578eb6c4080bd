#include "game/foundation/SaveWriter.hpp"

#include "game/foundation/AtomicFile.hpp"
#include "game/foundation/RegularFile.hpp"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pthread.h>
#include <stdexcept>
#include <system_error>

namespace game {

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;

// A journal holds at most every key at its largest; far above any real one.
constexpr std::size_t maxJournalBytes = 256u << 20;

std::string reasonOf(const std::exception& e) {
    if (const auto* system = dynamic_cast<const std::system_error*>(&e))
        return system->code().message();
    return e.what();
}

// "coins.unreadable-20200501T093000Z", with "-2", "-3" ... when that name is taken.
fs::path asideName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    const std::string base = file.string() + ".unreadable-" + stamp;
    fs::path aside = base;
    std::error_code ignored;
    for (int copy = 2; fs::exists(fs::symlink_status(aside, ignored)); ++copy)
        aside = base + "-" + std::to_string(copy);
    return aside;
}

// A temporary file of an atomic write: ".NAME.XXXXXX" (see writeFileAtomically).
bool isTemporaryName(const std::string& name) {
    if (name.size() < 9 || name.front() != '.' || name[name.size() - 7] != '.')
        return false;
    for (std::size_t i = name.size() - 6; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

// One key made as a change asks, through a temporary file and a rename.
void apply(const fs::path& directory, const std::string& key, const SaveChange& change, FileSync sync,
           std::vector<SaveWriter::Message>& messages) {
    const fs::path file = directory / key;
    std::error_code error;
    if (change.moveAsideFirst && fs::exists(fs::symlink_status(file, error))) {
        const fs::path aside = asideName(file);
        if (::rename(file.c_str(), aside.c_str()) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot move the unreadable file aside");
        messages.emplace_back(LogLevel::Warning,
                              fmt::format("Save key \"{}\" could not be read; the file is kept as {}", key,
                                          aside.string()));
    }
    if (change.text) {
        writeFileAtomically(file, *change.text, sync);
    } else {
        fs::remove(file, error);
        if (error)
            throw std::system_error(error, "cannot delete " + file.string());
    }
}

nlohmann::json journalOf(const std::map<std::string, SaveChange>& changes) {
    nlohmann::json journal = nlohmann::json::object();
    for (const auto& [key, change] : changes) {
        nlohmann::json& entry = journal[key];
        entry = nlohmann::json::object();
        if (change.text)
            entry["text"] = *change.text;
        else
            entry["deleted"] = true;
        if (change.moveAsideFirst)
            entry["moveAside"] = true;
    }
    return journal;
}

std::map<std::string, SaveChange> changesOf(const nlohmann::json& journal) {
    std::map<std::string, SaveChange> changes;
    for (const auto& [key, entry] : journal.items()) {
        if (key.empty() || key.front() == '.' || key.find('/') != std::string::npos)
            throw std::runtime_error(fmt::format("the key \"{}\" is not a file name", key));
        SaveChange change;
        if (entry.contains("text"))
            change.text = entry.at("text").get<std::string>();
        else if (!entry.value("deleted", false))
            throw std::runtime_error(fmt::format("the entry of \"{}\" has no text", key));
        change.moveAsideFirst = entry.value("moveAside", false);
        changes[key] = std::move(change);
    }
    return changes;
}

// A batch of a process that died: whatever of it already reached a key is left alone (a file
// that already holds its new text is not moved aside as unreadable), the rest is made again, and
// this time everything is flushed before the journal goes.
void recoverJournal(const fs::path& directory, std::vector<SaveWriter::Message>& messages) {
    const fs::path journalFile = directory / SaveWriter::journalName;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(journalFile, error)))
        return;
    std::map<std::string, SaveChange> changes;
    try {
        changes = changesOf(nlohmann::json::parse(readRegularFile(journalFile, maxJournalBytes)));
    } catch (const std::exception& e) {
        const fs::path aside = asideName(journalFile);
        ::rename(journalFile.c_str(), aside.c_str());
        messages.emplace_back(LogLevel::Error,
                              fmt::format("The save journal {} cannot be read ({}); it is kept as {}",
                                          journalFile.string(), e.what(), aside.string()));
        return;
    }
    int redone = 0;
    for (const auto& [key, change] : changes) {
        const fs::path file = directory / key;
        std::string current;
        bool present = false;
        try {
            current = readRegularFile(file, maxJournalBytes);
            present = true;
        } catch (const RegularFileError&) {
        }
        if (change.text ? present && current == *change.text : !fs::exists(fs::symlink_status(file, error))) {
            syncToDisk(file);
            continue;
        }
        try {
            apply(directory, key, change, FileSync::Now, messages);
            ++redone;
        } catch (const std::exception& e) {
            messages.emplace_back(LogLevel::Error, fmt::format("Could not complete the save of key \"{}\" in {}: {}",
                                                               key, directory.string(), reasonOf(e)));
            return; // the journal stays for the next try
        }
    }
    syncToDisk(directory);
    fs::remove(journalFile, error);
    if (redone > 0)
        messages.emplace_back(LogLevel::Info, fmt::format("Completed {} save{} cut short in {}", redone,
                                                          redone == 1 ? "" : "s", directory.string()));
}

void removeStaleTemporaries(const fs::path& directory) {
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        if (isTemporaryName(it->path().filename().string()) && it->is_regular_file(error))
            stale.push_back(it->path());
    for (const fs::path& file : stale)
        fs::remove(file, error);
}

// What writing one directory's batch came to, gathered without the lock.
struct BatchOutcome {
    bool journalWritten = false;
    std::map<std::string, SaveChange> applied;
    std::map<std::string, std::string> failed; // key -> reason
    std::vector<SaveWriter::Message> messages;
};

BatchOutcome writeBatch(const fs::path& directory, const std::map<std::string, SaveChange>& batch,
                        std::map<std::string, SaveChange> unsynced) {
    BatchOutcome outcome;
    auto failAll = [&](const std::string& reason) {
        for (const auto& [key, change] : batch)
            outcome.failed[key] = reason;
    };
    // The folder the data directory sits in must be there: a data directory removed with its
    // parent (a test's temporary folder, a user's cleanup) is not made again.
    std::error_code error;
    fs::create_directory(directory, error);
    if (error) {
        failAll(fmt::format("cannot make the data directory: {}", error.message()));
        return outcome;
    }
    for (const auto& [key, change] : batch)
        unsynced[key] = change;
    try {
        writeFileAtomically(directory / SaveWriter::journalName, journalOf(unsynced).dump());
    } catch (const std::exception& e) {
        failAll(reasonOf(e));
        return outcome;
    }
    outcome.journalWritten = true;
    for (const auto& [key, change] : batch) {
        try {
            apply(directory, key, change, FileSync::Later, outcome.messages);
            outcome.applied[key] = change;
        } catch (const std::exception& e) {
            outcome.failed[key] = reasonOf(e);
        }
    }
    return outcome;
}

} // namespace

SaveWriter& SaveWriter::shared() {
    static SaveWriter writer;
    static const bool forkHandled = [] {
        ::pthread_atfork([] { writer.beforeFork(); }, [] { writer.afterForkInParent(); },
                         [] { writer.afterForkInChild(); });
        return true;
    }();
    (void)forkHandled;
    return writer;
}

SaveWriter::SaveWriter()
    : wake_(std::make_unique<std::condition_variable>()), done_(std::make_unique<std::condition_variable>()) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        sealLocked();
        stopping_ = true;
    }
    wake_->notify_all();
    if (thread_ && thread_->joinable())
        thread_->join();
}

SaveWriter::Directory& SaveWriter::directory(const fs::path& path) {
    return directories_[path];
}

const SaveWriter::Directory* SaveWriter::findDirectory(const fs::path& path) const {
    auto it = directories_.find(path);
    return it == directories_.end() ? nullptr : &it->second;
}

bool SaveWriter::anyQueued() const {
    for (const auto& [path, d] : directories_)
        if (!d.queued.empty() || !d.ready.empty())
            return true;
    return false;
}

bool SaveWriter::anyReady() const {
    for (const auto& [path, d] : directories_)
        if (!d.ready.empty())
            return true;
    return false;
}

namespace {

// A file waiting to be moved aside still has to be, whatever change replaces the one that asked.
void merge(std::map<std::string, SaveChange>& into, std::map<std::string, SaveChange>&& changes) {
    for (auto& [key, change] : changes) {
        auto [slot, added] = into.try_emplace(key);
        change.moveAsideFirst = change.moveAsideFirst || (!added && slot->second.moveAsideFirst);
        slot->second = std::move(change);
    }
}

} // namespace

void SaveWriter::sealLocked() {
    bool any = false;
    for (auto& [path, d] : directories_) {
        if (d.queued.empty())
            continue;
        merge(d.ready, std::exchange(d.queued, {}));
        any = true;
    }
    if (any)
        wake_->notify_one();
}

bool SaveWriter::anyToSync() const {
    for (const auto& [path, d] : directories_)
        if (d.journalOnDisk)
            return true;
    return false;
}

void SaveWriter::waitUntilIdle(std::unique_lock<std::mutex>& lock) {
    done_->wait(lock, [this] { return !busy_ && !syncing_; });
}

void SaveWriter::open(const fs::path& path) {
    std::unique_lock lock(mutex_);
    if (directory(path).opened)
        return;
    // Nothing of this directory is under way (it was not open), but after a fork the writer may
    // still be finishing it for the process before; let it.
    waitUntilIdle(lock);
    Directory& d = directory(path);
    if (d.opened)
        return;
    removeStaleTemporaries(path);
    recoverJournal(path, d.messages);
    d.opened = true;
}

void SaveWriter::put(const fs::path& path, const std::string& key, SaveChange change) {
    std::lock_guard lock(mutex_);
    if (!thread_) // first, so that a thread that cannot start leaves nothing queued
        thread_ = std::make_unique<std::thread>([this] { run(); });
    Changes one;
    one.emplace(key, std::move(change));
    merge(directory(path).queued, std::move(one));
    if (framesHeld_ == 0)
        sealLocked();
}

void SaveWriter::holdFrames() {
    std::lock_guard lock(mutex_);
    ++framesHeld_;
}

void SaveWriter::releaseFrames() {
    std::lock_guard lock(mutex_);
    framesHeld_ = std::max(framesHeld_ - 1, 0);
    sealLocked();
}

void SaveWriter::seal() {
    std::lock_guard lock(mutex_);
    sealLocked();
}

std::optional<SaveChange> SaveWriter::pending(const fs::path& path, const std::string& key) const {
    std::lock_guard lock(mutex_);
    const Directory* d = findDirectory(path);
    if (!d)
        return std::nullopt;
    for (const Changes* changes : {&d->queued, &d->ready, &d->writing})
        if (auto it = changes->find(key); it != changes->end())
            return it->second;
    return std::nullopt;
}

void SaveWriter::flush() {
    std::unique_lock lock(mutex_);
    sealLocked();
    done_->wait(lock, [this] { return !busy_ && !syncing_ && !anyQueued() && !anyToSync(); });
}

void SaveWriter::forget(const fs::path& path) {
    std::unique_lock lock(mutex_);
    directory(path).queued.clear();
    directory(path).ready.clear();
    waitUntilIdle(lock);
    Directory& d = directory(path);
    d.unsynced.clear();
    d.journalOnDisk = false;
    d.unreadable.clear();
}

void SaveWriter::noteUnreadable(const fs::path& path, const std::string& key) {
    std::lock_guard lock(mutex_);
    directory(path).unreadable.insert(key);
}

bool SaveWriter::takeUnreadable(const fs::path& path, const std::string& key) {
    std::lock_guard lock(mutex_);
    return directory(path).unreadable.erase(key) > 0;
}

std::vector<SaveWriter::Message> SaveWriter::takeMessages(const fs::path& path) {
    std::lock_guard lock(mutex_);
    auto it = directories_.find(path);
    return it == directories_.end() ? std::vector<Message>{} : std::exchange(it->second.messages, {});
}

SaveTrouble SaveWriter::trouble(const fs::path& path) const {
    std::lock_guard lock(mutex_);
    const Directory* d = findDirectory(path);
    return d ? d->trouble : SaveTrouble{};
}

// --- The writer's thread ------------------------------------------------------------------

void SaveWriter::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        if (anyReady()) {
            writeBatches(lock);
        } else if (anyToSync()) {
            // Only when nothing waits: a new batch is worth more than flushing an older one.
            syncOne(lock);
        } else if (stopping_) {
            return;
        } else {
            wake_->wait(lock);
        }
    }
}

void SaveWriter::writeBatches(std::unique_lock<std::mutex>& lock) {
    std::vector<fs::path> batchDirectories;
    for (auto& [path, d] : directories_)
        if (!d.ready.empty()) {
            d.writing = std::exchange(d.ready, {});
            batchDirectories.push_back(path);
        }
    busy_ = true;
    for (const fs::path& path : batchDirectories) {
        Directory& d = directory(path);
        const Changes batch = d.writing;
        const Changes unsynced = d.unsynced;
        lock.unlock();
        BatchOutcome outcome = writeBatch(path, batch, unsynced);
        lock.lock();
        d.journalOnDisk = d.journalOnDisk || outcome.journalWritten;
        for (auto& [key, change] : outcome.applied)
            d.unsynced[key] = std::move(change);
        for (const auto& [key, reason] : outcome.failed) {
            d.messages.emplace_back(LogLevel::Error, fmt::format("Could not save key \"{}\" to {}: {}", key,
                                                                 (path / key).string(), reason));
            d.trouble.failedSaves += 1;
            d.trouble.lastReason = reason;
        }
        for (auto& message : outcome.messages)
            d.messages.push_back(std::move(message));
        d.writing.clear();
    }
    busy_ = false;
    done_->notify_all();
}

void SaveWriter::syncOne(std::unique_lock<std::mutex>& lock) {
    for (auto& [path, d] : directories_) {
        if (!d.journalOnDisk)
            continue;
        const fs::path directoryPath = path;
        syncing_ = true;
        if (!d.unsynced.empty()) {
            const auto first = d.unsynced.begin();
            const std::string key = first->first;
            const bool deleted = !first->second.text;
            lock.unlock();
            if (!deleted)
                syncToDisk(directoryPath / key);
            lock.lock();
            d.unsynced.erase(key);
        } else {
            // Every key of the journal is on the disk: once the names are too, it has done its work.
            lock.unlock();
            syncToDisk(directoryPath);
            std::error_code ignored;
            fs::remove(directoryPath / journalName, ignored);
            lock.lock();
            d.journalOnDisk = false;
        }
        syncing_ = false;
        done_->notify_all();
        return;
    }
}

// --- Forks --------------------------------------------------------------------------------
// A fork copies only the thread that calls it, so the writer must be between steps, its lock
// held, when the copy is made; the child then starts a writer of its own when it first saves.

void SaveWriter::beforeFork() {
    std::unique_lock lock(mutex_);
    sealLocked();
    done_->wait(lock, [this] { return !busy_ && !syncing_ && !anyQueued(); });
    lock.release(); // held across the fork, let go in the handlers below
}

void SaveWriter::afterForkInParent() {
    // The child may write these directories; whatever it leaves is to be found on the next open.
    for (auto& [path, d] : directories_)
        d.opened = false;
    mutex_.unlock();
}

void SaveWriter::afterForkInChild() {
    // That thread is the parent's, and so are any waits recorded in the condition variables: this
    // process has neither, so it leaves the copies alone (destroying them could wait for ever).
    (void)thread_.release();
    (void)wake_.release();
    (void)done_.release();
    wake_ = std::make_unique<std::condition_variable>();
    done_ = std::make_unique<std::condition_variable>();
    for (auto& [path, d] : directories_) {
        d.opened = false;
        d.unsynced.clear(); // the parent's to flush; its journal stays until it has
        d.journalOnDisk = false;
        d.messages.clear();
        d.trouble = {};
    }
    mutex_.unlock();
}

} // namespace game
