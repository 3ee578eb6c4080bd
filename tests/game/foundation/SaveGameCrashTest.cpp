#include "engine/core/CaptureLogSink.hpp"
#include "engine/core/Log.hpp"
#include "game/foundation/SaveGame.hpp"
#include "support/TempDir.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using game::UnlockedCars;

// The writer derives every value from one counter, so a reader can tell which step wrote it and
// whether a file is whole. The text is long enough that writing it is not a single tiny write.
std::string textFor(int step) {
    return std::to_string(step) + ":" + std::string(20'000 + step % 5'000, 'a' + step % 26);
}
UnlockedCars carsFor(int step) {
    UnlockedCars cars;
    for (int car = 0; car <= step % 40; ++car) {
        cars.availableCars.push_back(car);
    }
    return cars;
}
DateTime timeFor(int step) {
    return DateTime::fromUnixTicks(step * DateTime::ticksPerSecond, 60);
}

// Runs in the child until it is killed. It first redoes the step the last writer was killed in, so
// that every key again holds the counter's step or the one before.
[[noreturn]] void writeUntilKilled(const fs::path& data) {
    engine::Log quiet;
    game::SaveGame save(data, quiet);
    for (int step = std::max(save.load<int>("counter"), 1); step < 1'000'000; ++step) {
        save.save("counter", step);
        save.save("label", textFor(step));
        save.save("cars", carsFor(step));
        save.save("when", timeFor(step));
    }
    ::_exit(0);
}

// The value was written at the counter's step or, if the kill came before it was rewritten, one step earlier.
template <class T>
bool writtenAtOrJustBefore(int counter, const T& value, T (*valueFor)(int)) {
    return value == valueFor(counter) || value == valueFor(counter - 1);
}

TEST(SaveGameCrash, AWriterKilledAtAnyMomentLeavesEveryKeyWholeAndCurrent) {
    test::TempDir temp;
    const fs::path data = temp / "save";
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> killAfterMicroseconds(200, 15'000);
    int previousCounter = 0;

    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            writeUntilKilled(data);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        auto logged = std::make_shared<engine::CaptureLogSink>();
        engine::Log log;
        log.addSink(logged);
        game::SaveGame save(data, log);
        // Opening the directory removed what the killed writer left: its temporary files and its
        // journal, once applied. Nothing piles up however often it is killed.
        if (fs::exists(data)) {
            for (const auto& entry : fs::directory_iterator(data)) {
                EXPECT_NE(entry.path().filename().string().front(), '.')
                    << "round " << round << " left " << entry.path().filename();
            }
        }
        if (!save.exists("counter")) {
            EXPECT_FALSE(save.exists("label")) << round;
            continue;
        }
        const int counter = save.load<int>("counter");
        EXPECT_GE(counter, previousCounter) << "a saved value went back in round " << round;
        previousCounter = counter;
        if (save.exists("when")) {
            EXPECT_TRUE(writtenAtOrJustBefore(counter, save.load<std::string>("label"), textFor)) << round;
            EXPECT_TRUE(writtenAtOrJustBefore(counter, save.load<UnlockedCars>("cars"), carsFor)) << round;
            EXPECT_TRUE(writtenAtOrJustBefore(counter, save.load<DateTime>("when"), timeFor)) << round;
        }
        // A batch the kill cut short is completed with a note; anything worse is a fault.
        for (const auto& line : logged->lines()) {
            if (line.level != engine::LogLevel::Info) {
                ADD_FAILURE() << "round " << round << ": " << line.text;
            }
        }
    }
    EXPECT_GT(previousCounter, 0) << "the writer was never given time to save";
}

// A disk that fills up mid-write: the file-size limit makes the write fail part-way through.
TEST(SaveGameCrash, AWriteThatFailsPartWayKeepsThePreviousValue) {
    test::TempDir temp;
    auto logged = std::make_shared<engine::CaptureLogSink>();
    engine::Log log;
    log.addSink(logged);
    game::SaveGame save(temp.path(), log);
    const std::string previous(3'000, 'p');
    save.save("username", previous);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // the failing write then returns EFBIG instead of killing
        const rlimit limit{1'000, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        save.save("username", std::string(5'000, 'n'));
        save.flush();
        ::_exit(logged->contains("Could not save key \"username\"") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed save was not logged";
    EXPECT_EQ(save.load<std::string>("username"), previous);
    save.flush();
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.path()), fs::directory_iterator()), 1);
}

} // namespace
