#pragma once

#include "engine/core/LogSink.hpp"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace game {

// What a save or a delete asks of one key on its way to the disk.
struct SaveChange {
    std::optional<std::string> text; // the file's new contents; none: the key is deleted
    bool moveAsideFirst = false;     // the file there could not be read: keep it under another name
};

// How the saves of one data directory have fared.
struct SaveTrouble {
    int failedSaves = 0;    // saves and deletes that never reached the disk
    std::string lastReason; // why the last of them failed, as the system put it
};

// The saved-state store's writer: one thread for the process that takes the disk work off the
// frame. SaveGame hands it each change and returns at once; the writer puts them on the disk in
// batches, the latest change of a key winning within a batch.
//
// While the game runs (holdFrames), a batch is one frame's changes: they are handed to the thread
// together when the frame seals them (SaveGuard does, late in each frame), so the saves a frame
// makes together (the experience points, the level and the points still needed) reach the disk
// together. Otherwise each change is handed over as it comes.
//
// A batch is all or nothing, however the process dies. It is first written whole to the data
// directory's journal (".journal": a temporary file, flushed, renamed into place), then each key
// is replaced through a temporary file and a rename. Whoever opens the directory next finds a
// journal still there and applies it again, so a kill in the middle of a batch leaves every key
// as it was after some whole batch. Flushing each key to the disk can then wait until the writer
// has nothing else to do; the journal is removed once they all are. Compared to writing and
// flushing each key in turn, the frame no longer waits for the disk, and a kill or power cut
// loses only what was handed over after the last journal reached the disk (two flushes after the
// save, whatever the batch size).
//
// Opening a directory (the first SaveGame for it in this process) also removes temporary files
// that a killed writer left behind. After a fork both processes open their directories afresh.
//
// The writer never calls into a log from its own thread: what it has to say waits in messages(),
// which SaveGame writes to its caller's log.
class SaveWriter {
public:
    // The process's writer. Its thread starts with the first change and, when the process exits,
    // finishes what it was given before the process ends.
    static SaveWriter& shared();

    SaveWriter();
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Once per directory and process: removes stale temporary files and applies a journal left
    // by a process that died mid-batch. Cheap afterwards.
    void open(const std::filesystem::path& directory);

    void put(const std::filesystem::path& directory, const std::string& key, SaveChange change);

    // From holdFrames() until the matching releaseFrames(), changes wait for seal(), which hands
    // everything saved since the last seal to the thread as one batch.
    void holdFrames();
    void releaseFrames();
    void seal();
    // The change of a key not yet on the disk, if any, so readers see their own saves.
    std::optional<SaveChange> pending(const std::filesystem::path& directory, const std::string& key) const;

    // Returns once every change handed in so far has reached the disk, flushed there and the
    // journal gone, or has failed.
    void flush();
    // Drops every change not yet written to a directory and what the writer remembers of it,
    // waiting for a batch under way to finish; the caller is about to empty the directory.
    void forget(const std::filesystem::path& directory);

    // A file the store could not read; the first save or delete of its key moves it aside.
    void noteUnreadable(const std::filesystem::path& directory, const std::string& key);
    bool takeUnreadable(const std::filesystem::path& directory, const std::string& key);

    using Message = std::pair<engine::LogLevel, std::string>;
    // Lines for the log about a directory (failed saves, files moved aside, batches completed
    // after a crash), each handed out once.
    std::vector<Message> takeMessages(const std::filesystem::path& directory);
    SaveTrouble trouble(const std::filesystem::path& directory) const;

    // The journal's name in a data directory; keys cannot start with a dot, so no key meets it.
    static constexpr const char* journalName = ".journal";

private:
    using Changes = std::map<std::string, SaveChange>;
    struct Directory {
        Changes queued;   // saved since the last seal
        Changes ready;    // sealed, for the thread to take as its next batch
        Changes writing;  // the batch being written
        Changes unsynced; // written, not yet flushed to the disk; the journal on disk holds them
        bool journalOnDisk = false;
        std::set<std::string> unreadable;
        std::vector<Message> messages;
        SaveTrouble trouble;
        bool opened = false;
    };

    void run();
    void writeBatches(std::unique_lock<std::mutex>& lock);
    void syncOne(std::unique_lock<std::mutex>& lock);
    bool anyQueued() const;
    bool anyReady() const;
    void sealLocked();
    bool anyToSync() const;
    Directory& directory(const std::filesystem::path& path);
    const Directory* findDirectory(const std::filesystem::path& path) const;
    void waitUntilIdle(std::unique_lock<std::mutex>& lock);

    void beforeFork();
    void afterForkInParent();
    void afterForkInChild();

    mutable std::mutex mutex_;
    // Owned through pointers so that a forked child can leave the parent's copies behind.
    std::unique_ptr<std::condition_variable> wake_; // work for the writer
    std::unique_ptr<std::condition_variable> done_; // the writer finished a step
    std::map<std::filesystem::path, Directory> directories_;
    std::unique_ptr<std::thread> thread_;
    int framesHeld_ = 0;
    bool busy_ = false;    // a batch is being written, the lock let go
    bool syncing_ = false; // a file is being flushed, the lock let go
    bool stopping_ = false;
};

} // namespace game
