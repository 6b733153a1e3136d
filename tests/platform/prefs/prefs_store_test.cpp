/*
 * Saves, reloads and damages preference files to pin down what prefs_store promises: values change
 * in memory at once but reach the disk only through save(), and a save that fails leaves the old
 * file as it was. The tests often open a second store on the same path to see what is really on
 * disk. Files that do not parse and files that cannot be read are treated differently, and each
 * has its own test. The helpers work on raw bytes, so contents can be compared exactly.
 */
#include "platform/prefs/prefs_store.h"

#include "platform/prefs/atomic_file.h"
#include "support/platform/log_capture.h"
#include "support/platform/temp_directory.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <limits>
#include <optional>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using test_support::log_capture;
using test_support::temp_directory;

std::string file_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the content in place, with none of the care a store takes when saving. The stream
// closes on return, so the bytes are there for whoever opens the file next.
void write_text(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// While it lives no file can be opened: the limit on open files is the lowest free number.
class no_free_file_descriptor {
public:
    no_free_file_descriptor() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        // dup gives the lowest free number, and the limit is one above the highest number allowed.
        // If 3 is free, a limit of 3 allows only 0 to 2, which are all taken. Descriptors already
        // open keep working.
        const int lowest_free = ::dup(0);
        ::close(lowest_free);
        rlimit tight = saved_;
        tight.rlim_cur = static_cast<rlim_t>(lowest_free);
        ::setrlimit(RLIMIT_NOFILE, &tight);
    }
    // A copy would restore the limit when destroyed, while the first object still relies on it.
    no_free_file_descriptor(const no_free_file_descriptor&) = delete;
    no_free_file_descriptor& operator=(const no_free_file_descriptor&) = delete;
    ~no_free_file_descriptor() { ::setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

// Sorted, because a directory iterator promises no order. Listing a folder needs a descriptor as
// well, so this cannot run while a no_free_file_descriptor lives.
std::vector<fs::path> folder_entries(const fs::path& folder) {
    std::vector<fs::path> entries;
    for (const auto& e : fs::directory_iterator(folder)) entries.push_back(e.path().filename());
    std::sort(entries.begin(), entries.end());
    return entries;
}

class PrefsStore : public ::testing::Test {
protected:
    temp_directory dir;
    // Uses dir, which therefore has to be declared first. The data folder does not exist yet, so
    // the first save has to create it.
    fs::path file = dir.path() / "data" / "prefs";
};

TEST_F(PrefsStore, WriteWithoutSaveIsLostOnReload) {
    plat::prefs_store store(file);
    store.set_int("gold", 5);
    ASSERT_TRUE(store.save());
    store.set_int("gold", 7);
    store.set_string("nombreusuario", "Ana");

    EXPECT_EQ(plat::prefs_store(file).get_int("gold"), 5);
    // Loading replaces what is in memory instead of merging with it: the unsaved 7 goes back to 5,
    // and the name that was never saved disappears.
    EXPECT_TRUE(store.load());
    EXPECT_EQ(store.get_int("gold"), 5);
    EXPECT_FALSE(store.has_key("nombreusuario"));
}

TEST_F(PrefsStore, SavedValuesAndTypesAreKept) {
    plat::prefs_store store(file);
    store.set_int("min", std::numeric_limits<std::int32_t>::min());
    store.set_int("max", std::numeric_limits<std::int32_t>::max());
    store.set_float("calidad", 0.1f);
    store.set_string("dbuser", "0");
    store.set_int("gone", 1);
    store.delete_key("gone");
    ASSERT_TRUE(store.save());

    const plat::prefs_store reloaded(file);
    EXPECT_EQ(reloaded.get_int("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reloaded.get_int("max"), std::numeric_limits<std::int32_t>::max());
    // Compares bits rather than values, so even a difference in the last digit of 0.1f would show.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded.get_float("calidad")),
              std::bit_cast<std::uint32_t>(0.1f));
    EXPECT_EQ(reloaded.get_string("dbuser", "x"), "0");
    // The text "0" must not come back as a number: the type is stored with the value and not
    // guessed from its looks.
    EXPECT_EQ(reloaded.type_of("dbuser"), plat::prefs_store::value_type::text);
    EXPECT_EQ(reloaded.type_of("calidad"), plat::prefs_store::value_type::floating);
    EXPECT_FALSE(reloaded.has_key("gone"));
}

// The texts hold characters the format itself uses, such as spaces, line breaks, = and %, and
// bytes that are not valid UTF-8. They are used both as values and as keys, since both have to be
// escaped. The floats are compared as bits because a NaN is not equal to itself and -0 equals 0.
TEST_F(PrefsStore, AwkwardStringsAndFloatsSurviveBitExact) {
    const std::vector<std::string> texts = {
        "",     "line\nbreak\n", "a=b=c",    "tab\there",    " spaced  out ",
        "%41%", "\r\n",          "Ærø ⚔ 城", "\x01\x7f\xff", "1_Ana-3-9_2-Bo-1-0_7"};
    const std::vector<std::uint32_t> float_bits = {
        0x7fc00000u,               // quiet NaN
        0x7fc12345u,               // NaN with a payload
        0xffa00001u,               // negative signalling NaN
        0x7f800000u, 0xff800000u,  // infinities
        0x80000000u,               // -0
        0x00000001u, 0x807fffffu,  // smallest and largest negative denormal
        0x3dcccccdu,               // 0.1f
        0x7f7fffffu};              // largest float
    {
        plat::prefs_store store(file);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            store.set_string("text " + std::to_string(i), texts[i]);
            store.set_string(texts[i], "keyed by " + std::to_string(i));
        }
        for (std::size_t i = 0; i < float_bits.size(); ++i) {
            store.set_float("float" + std::to_string(i), std::bit_cast<float>(float_bits[i]));
        }
        ASSERT_TRUE(store.save());
    }
    const plat::prefs_store reloaded(file);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(reloaded.get_string("text " + std::to_string(i), "missing"), texts[i]);
        EXPECT_EQ(reloaded.get_string(texts[i]), "keyed by " + std::to_string(i));
    }
    for (std::size_t i = 0; i < float_bits.size(); ++i) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(reloaded.get_float("float" + std::to_string(i))),
                  float_bits[i]);
    }
}

TEST_F(PrefsStore, ReadingTheWrongTypeGivesTheDefaultAndLogs) {
    plat::prefs_store store(file);
    store.set_float("calidad", 0.5f);
    store.set_string("dbuser", "42");
    const log_capture log;
    EXPECT_EQ(store.get_int("calidad", 3), 3);
    EXPECT_EQ(store.get_float("dbuser", 1.5f), 1.5f);
    EXPECT_EQ(store.get_string("calidad", "d"), "d");
    // One message for each of the three wrong reads. "42" is not converted to a number although it
    // could be. The missing key below gives its default without a message, so the count stays at
    // 3.
    EXPECT_EQ(log.all().size(), 3u);
    EXPECT_TRUE(log.contains("\"calidad\""));
    EXPECT_EQ(store.get_int("never written", -1), -1);
    EXPECT_EQ(log.all().size(), 3u);
}

// The format is what players' saved files hold: an older file must keep reading.
TEST_F(PrefsStore, ReadsTheFileFormat) {
    fs::create_directories(file.parent_path());
    // Each entry is a type letter, a key and a value, and the trailer holds the number of entries.
    // Floats are written as the hex digits of their bits, 3f000000 being 0.5. Escapes are % and
    // two hex digits: %20 is a space, %0A a line break, %3D an = and %25 the % itself.
    write_text(file,
               "ormgard-prefs 1\n"
               "f calidad 3f000000\n"
               "i date -1\n"
               "s name%20x a%0Ab%3D%25\n"
               "s version \n"
               "end 4\n");
    const plat::prefs_store store(file);
    EXPECT_EQ(store.get_float("calidad"), 0.5f);
    EXPECT_EQ(store.get_int("date"), -1);
    EXPECT_EQ(store.get_string("name x"), "a\nb=%");
    EXPECT_EQ(store.get_string("version", "1.0"), "");
}

TEST_F(PrefsStore, CrashMidSaveLeavesTheSavedFileWhole) {
    std::int32_t saved_gold = 120;
    {
        plat::prefs_store store(file);
        store.set_int("gold", saved_gold);
        ASSERT_TRUE(store.save());
    }
    // A crash while writing leaves a cut temporary file; one before the rename a whole one.
    // Neither is read, and a later save neither uses nor removes them (another process
    // may be writing its own).
    fs::path cut = file;
    cut += ".tmp-4242-0";
    fs::path whole = file;
    whole += ".tmp-4242-1";
    write_text(cut, "ormgard-prefs 1\ni gold 9");
    write_text(whole, "ormgard-prefs 1\ni gold 9\nend 1\n");
    // Runs twice so that the second round starts from a file saved beside the leftovers. Gold goes
    // from 120 to 130 and then 140; reading 9 would mean a leftover had been picked up.
    for (int round = 0; round < 2; ++round) {
        plat::prefs_store store(file);
        EXPECT_EQ(store.get_int("gold"), saved_gold);
        saved_gold += 10;
        store.set_int("gold", saved_gold);
        ASSERT_TRUE(store.save());
        // The exact list also shows that save() leaves no temporary file of its own behind.
        EXPECT_EQ(folder_entries(file.parent_path()),
                  (std::vector<fs::path>{"prefs", cut.filename(), whole.filename()}));
    }
    EXPECT_EQ(plat::prefs_store(file).get_int("gold"), saved_gold);
}

// Two processes on one data folder never write the same temporary file, so neither's save
// fails or lands the other's half-written file.
TEST_F(PrefsStore, ConcurrentSavesToOneFileAllSucceed) {
    constexpr int saves = 40;
    int failed[2] = {0, 0};
    const auto saver = [&](int who) {
        plat::prefs_store store(file);
        for (int k = 0; k < saves; ++k) {
            store.set_int("writer", who);
            store.set_int("count", k);
            // Each thread counts in its own element, and the counts are read only after both
            // joins, so no lock is needed.
            if (!store.save()) ++failed[who];
        }
    };
    {
        const log_capture quiet;
        std::thread a(saver, 0);
        std::thread b(saver, 1);
        a.join();
        b.join();
    }
    EXPECT_EQ(failed[0], 0);
    EXPECT_EQ(failed[1], 0);
    const plat::prefs_store reloaded(file);
    // Either thread may finish last, so the writer is not checked. Whichever save lands last is
    // the final one of its thread, and that holds count 39.
    EXPECT_EQ(reloaded.get_int("count", -1), saves - 1);
    EXPECT_EQ(folder_entries(file.parent_path()), (std::vector<fs::path>{"prefs"}));
}

TEST_F(PrefsStore, FailedSaveKeepsTheOldFileAndTheValuesInMemory) {
    plat::prefs_store store(file);
    store.set_int("gold", 120);
    ASSERT_TRUE(store.save());
    const std::string saved = file_text(file);

    store.set_int("gold", 500);
    {
        // Confined to this block, because file_text() below needs a descriptor and the second save
        // has to succeed.
        const no_free_file_descriptor no_temporary_file;
        const log_capture log;
        EXPECT_FALSE(store.save());
        EXPECT_TRUE(log.contains("not saved"));
    }
    EXPECT_EQ(file_text(file), saved);
    // The value survives the failed save, so calling save() again is enough to retry; nothing has
    // to be set anew.
    EXPECT_EQ(store.get_int("gold"), 500);

    ASSERT_TRUE(store.save());
    EXPECT_EQ(plat::prefs_store(file).get_int("gold"), 500);
}

// Several of these begin with a sound gold entry, yet the store must not have the key: one bad
// line rejects the whole file. 2147483648 is one more than an int32 can hold. The trailer reveals
// a cut file, either by being absent or incomplete or by its count, as with "end 2" after a single
// entry.
TEST_F(PrefsStore, CorruptFileIsSetAsideNeverOverwritten) {
    const std::vector<std::string> corrupt = {
        "hello\n",
        "ormgard-prefs 1\ni gold 5\ni vic 2\n",         // cut before the trailer
        "ormgard-prefs 1\ni gold 5\nend 1",             // cut inside the last line
        "ormgard-prefs 1\ni gold 5\nend 2\n",           // an entry missing
        "ormgard-prefs 1\ni gold 2147483648\nend 1\n",  // beyond int32
        "ormgard-prefs 1\nf calidad 3f00000\nend 1\n",  // seven hex digits
        "ormgard-prefs 1\ns name a%4\nend 1\n",         // broken escape
        "ormgard-prefs 1\ns name a b\nend 1\n",         // raw space in a value
        "ormgard-prefs 1\ni gold 5\ni gold 6\nend 2\n",
        "ormgard-prefs 1\nx gold 5\nend 1\n",
        ""};
    fs::create_directories(file.parent_path());
    for (std::size_t i = 0; i < corrupt.size(); ++i) {
        SCOPED_TRACE(i);
        write_text(file, corrupt[i]);
        const log_capture log;
        plat::prefs_store store(file);
        EXPECT_FALSE(store.has_key("gold"));
        EXPECT_TRUE(log.contains("kept as"));

        fs::path aside = file;
        // The number goes up with each file set aside, as the earlier ones are still in the
        // folder. The cases must therefore run in order, in one folder.
        aside += ".corrupt-" + std::to_string(i + 1);
        EXPECT_EQ(file_text(aside), corrupt[i]);
        store.set_int("gold", 1);
        ASSERT_TRUE(store.save());
        // Checked again after the save, which writes a new file at the old path and must not touch
        // the one set aside.
        EXPECT_EQ(file_text(aside), corrupt[i]);
    }
}

// Only a file that was read and did not parse is set aside. One that cannot be opened or
// read stays where it is and the store runs on the defaults; saves are refused for the
// run, so a valid file is never replaced by an empty one.
TEST_F(PrefsStore, UnreadableFileIsLeftAloneAndNotSavedOver) {
    struct unreadable {
        const char* name;
        // A plain function pointer is enough, as none of the lambdas captures anything.
        void (*make)(const fs::path& file);  // makes `file` unreadable, after a valid save
        bool open_fails_for_want_of_descriptors;
    };
    const unreadable cases[] = {
        {"a folder in its place", [](const fs::path& f) { fs::remove(f), fs::create_directory(f); },
         false},
        {"an input/output error",
         [](const fs::path& f) { fs::remove(f), fs::create_symlink("/proc/self/mem", f); }, false},
        {"too many open files", [](const fs::path&) {}, true},
    };
    for (const unreadable& c : cases) {
        SCOPED_TRACE(c.name);
        {
            plat::prefs_store store(file);
            store.set_int("gold", 77);
            ASSERT_TRUE(store.save());
        }
        c.make(file);
        const std::vector<fs::path> before = folder_entries(file.parent_path());
        // symlink_status looks at the link itself and does not follow it, so the link does not
        // count as a plain file and its target is not read here.
        const bool plain = fs::is_regular_file(fs::symlink_status(file));
        const std::string content = plain ? file_text(file) : "";
        const log_capture log;
        // An optional lets the store be built inside the block with the tight limit and live on
        // after it.
        std::optional<plat::prefs_store> store;
        if (c.open_fails_for_want_of_descriptors) {
            const no_free_file_descriptor none;
            store.emplace(file);
        } else {
            store.emplace(file);
        }
        EXPECT_TRUE(log.contains("cannot be read"));
        EXPECT_FALSE(store->has_key("gold"));
        store->set_int("gold", 3);
        // In the last case descriptors are free again by now, so the refusal comes from the failed
        // load, which the store remembers, and not from a new error.
        EXPECT_FALSE(store->save());
        EXPECT_TRUE(log.contains("not saved"));
        EXPECT_EQ(folder_entries(file.parent_path()), before);
        if (plain) EXPECT_EQ(file_text(file), content);
        // Clears the path for the next case, whatever stands there: the empty folder, the link
        // without its target, or the file.
        fs::remove(file);
    }
}

TEST(PrefsStoreInMemory, ReportsThatNothingIsSaved) {
    // Built without a path, the store has nowhere to save. save() returns false with one message,
    // and the values stay usable in memory.
    plat::prefs_store store;
    store.set_int("gold", 3);
    const log_capture log;
    EXPECT_FALSE(store.save());
    EXPECT_EQ(store.get_int("gold"), 3);
    EXPECT_EQ(log.all().size(), 1u);
}

}  // namespace
