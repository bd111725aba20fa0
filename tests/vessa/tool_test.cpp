/*
 * Drives the command-line tool as a separate program. run builds a POSIX shell command that quotes
 * the tool path and redirects stdout and stderr into files in the test directory, then returns the
 * exit status with both texts. Each test first lays out settings.vessa from hand-sealed frames
 * through writeBox, so every offset and length the tool prints can be checked exactly. It then
 * runs dump, verify, get, put or compact and compares the output, the status and the file left
 * behind.
 */
#include "tests/vessa/test_support.h"
#include "theme/adapters/theme_adapters.h"
#include "vessa/vessa_error.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace vessa::test {
namespace {

struct ToolResult
{
    // Stays -1 when the shell reports no normal exit, for example a death by signal.
    int status = -1;
    std::string out;
    std::string err;
};

[[maybe_unused]] std::string slurp(const std::filesystem::path &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A frame written by hand: length, region, CRC-32 of both.
Bytes sealedFrame(const std::string &regionHex)
{
    const Bytes region = hex(regionHex);
    // Four zero bytes reserve the length field, filled in once the region has been appended.
    Bytes frame(4);
    frame.insert(frame.end(), region.begin(), region.end());
    // The length counts the whole frame, including the CRC still to come: region size plus 8, so
    // the 14-byte region of the first sample frame gives 22.
    const auto length = static_cast<std::uint32_t>(frame.size() + 4);
    for (int i = 0; i < 4; ++i)
        frame[i] = static_cast<std::uint8_t>(length >> (8 * i));
    // The CRC covers the length field and the region, and, like the length, is appended low byte
    // first.
    const std::uint32_t crc = frame_codec::crc32(frame.data(), frame.size());
    for (int i = 0; i < 4; ++i)
        frame.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    return frame;
}

class VessaTool : public TempDirTest
{
protected:
    void SetUp() override
    {
#ifdef _WIN32
        GTEST_SKIP() << "the tool's command lines are written for a POSIX shell; the test "
                        "command runs the Windows tool against the Linux one instead";
#endif
        TempDirTest::SetUp();
        std::filesystem::create_directories(dir);
    }

    ToolResult run(const std::string &arguments)
    {
#ifdef _WIN32
        ADD_FAILURE() << "not on Windows: " << arguments;
        return {};
#else
        const auto out = dir / "out.txt";
        const auto err = dir / "err.txt";
        // The arguments go in unquoted, so the shell splits them into words and strips any quoting
        // written inside them, as box() does for the directory and put does for 'two words'.
        const std::string command = std::string("'") + VESSA_TOOL + "' " + arguments + " >'"
            + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        ToolResult result;
        // WEXITSTATUS is only meaningful after a normal exit, which WIFEXITED checks.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = slurp(out);
        result.err = slurp(err);
        return result;
#endif
    }

    // Two shell words, the directory and the box name; the tool then works on the settings.* files
    // in that directory.
    std::string box() const { return "'" + dir.string() + "' Settings"; }

    void writeBox(const std::vector<Bytes> &frames)
    {
        Bytes file;
        for (const auto &frame : frames)
            file.insert(file.end(), frame.begin(), frame.end());
        // Frames are written back to back, so each frame's offset is the sum of the lengths before
        // it.
        writeFile(dir / "settings.vessa", file);
    }

    // int key 1 = 5; "a" = "abc"; "gone" = true then deleted; "mode" = adapter 100 (no adapter
    // of this application has that id), value 2.0;
    // "a" = "abc" written again later.
    std::vector<Bytes> sampleFrames()
    {
        // The offsets follow from the sizes: 22, +19 = 41, +16 = 57, +14 = 71, +23 = 94, and the
        // file ends at 113.
        return {
            sealedFrame("00 01 00 00 00 01 00 00 00 00 00 00 14 40"), // 22 bytes at 0
            sealedFrame("01 01 61 04 03 00 00 00 61 62 63"), // 19 bytes at 22
            sealedFrame("01 04 67 6f 6e 65 03 01"), // 16 bytes at 41
            sealedFrame("01 04 67 6f 6e 65"), // 14 bytes at 57
            sealedFrame("01 04 6d 6f 64 65 84 00 00 00 00 00 00 00 40"), // 23 bytes at 71
            sealedFrame("01 01 61 04 03 00 00 00 61 62 63"), // 19 bytes at 94
        };
    }
};

TEST_F(VessaTool, DumpListsLiveEntriesInKeyOrder)
{
    writeBox(sampleFrames());
    const ToolResult result = run("dump " + box());
    // Every entry is listed; the one of an undeclared type id with its raw bytes, and the box
    // is reported as one the application cannot open.
    EXPECT_EQ(result.out,
              "1\tint\t5\toffset=0\tlength=22\n"
              "\"a\"\tstring\t\"abc\"\toffset=94\tlength=19\n"
              "\"mode\"\tundecodable:132\t{\"typeId\":132,\"payload\":\"00 00 00 00 00 00 00 40\"}"
              "\toffset=71\tlength=23\n");
    // Status 2 marks a box the application could not open, even though every entry was still
    // printed.
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.rfind("vessa: undecodable frame at offset 71: VessaError: Cannot read, "
                               "unknown typeId: 132. Did you forget to register an adapter?",
                               0),
              0u)
        << result.err;
}

TEST_F(VessaTool, SettingsEnumerationsAndColoursPrintByName)
{
    // themeMode = adapter 150 (byte 182) position 2; a colour = adapter 151 (byte 183).
    writeBox({sealedFrame("01 09 74 68 65 6d 65 4d 6f 64 65 b6 00 00 00 00 00 00 00 40"),
              sealedFrame("01 01 63 b7 00 00 20 10 09 e0 ef 41")});
    const ToolResult result = run("dump " + box());
    // These frames use adapter ids the tool knows, so it prints names and exits with 0, unlike the
    // sample box.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("\"themeMode\"\tadapter:182\t\"dark\""), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\"c\"\tadapter:183\t\"0xFF004881\""), std::string::npos)
        << result.out;
}

TEST_F(VessaTool, VerifyReportsIntactDamagedAndUndecodableFiles)
{
    auto frames = sampleFrames();
    // "b" = true (13 bytes) in place of the value of an undeclared type id.
    frames[4] = sealedFrame("01 01 62 03 01");
    writeBox(frames);
    // Counted from the frames: 6 frames in all. The live keys are 1, the later "a" and "b". The
    // superseded frames are the first "a", "gone" = true and the deletion that removed it, which
    // is the only deletion frame.
    ToolResult intact = run("verify " + box());
    EXPECT_EQ(intact.status, 0) << intact.out;
    EXPECT_NE(intact.out.find("frames: 6\n"), std::string::npos) << intact.out;
    EXPECT_NE(intact.out.find("live keys: 3\n"), std::string::npos);
    EXPECT_NE(intact.out.find("superseded frames: 3 (deletion frames: 1)\n"), std::string::npos);
    EXPECT_NE(intact.out.find("damaged tail: none"), std::string::npos);

    // Five bytes that are not a sealed frame, placed at 22+19+16+14+13+19 = 103 because the
    // replacement frame is 13 bytes instead of 23.
    frames.push_back(hex("30 00 00 00 01"));
    writeBox(frames);
    const auto size = std::filesystem::file_size(dir / "settings.vessa");
    ToolResult damaged = run("verify " + box());
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.out.find("damaged tail: from offset 103 (5 bytes)"), std::string::npos)
        << damaged.out;
    EXPECT_EQ(std::filesystem::file_size(dir / "settings.vessa"), size) << "read only";

    // This frame is sealed, so its CRC checks; the tool cannot decode its region, so it reports an
    // undecodable frame with status 2 rather than a damaged tail.
    frames.back() = sealedFrame("07 00");
    writeBox(frames);
    ToolResult undecodable = run("verify " + box());
    EXPECT_EQ(undecodable.status, 2);
    EXPECT_NE(undecodable.out.find("undecodable frame at offset 103: VessaError: Unsupported key "
                                   "type. Frame might be corrupted."),
              std::string::npos)
        << undecodable.out;
}

TEST_F(VessaTool, VerifyJudgesAValueOfAnUndeclaredTypeIdAsTheApplicationDoes)
{
    // "themeMode" = dark through the application's adapter 150 (byte 182), 28 bytes; then
    // "themeMode" of type id 250, which no adapter declares; then "a" = "abc".
    const Bytes declared
        = sealedFrame("01 09 74 68 65 6d 65 4d 6f 64 65 b6 00 00 00 00 00 00 00 40");
    const Bytes undeclared = sealedFrame("01 09 74 68 65 6d 65 4d 6f 64 65 fa");
    const Bytes later = sealedFrame("01 01 61 04 03 00 00 00 61 62 63");
    // Without the undeclared frame the same box verifies cleanly, so the failure below comes from
    // type id 250 alone.
    writeBox({declared, later});
    const ToolResult intact = run("verify " + box());
    EXPECT_EQ(intact.status, 0) << intact.out;

    writeBox({declared, undeclared, later});
    const auto before = readFile(dir / "settings.vessa");
    std::string openError;
    {
        VessaImpl application; // with the adapters the settings service registers
        // These adapters let the application decode the frame at offset 0, so opening fails only
        // on the frame at offset 28.
        quillary::registerThemeSettingAdapters(application);
        application.init(dir);
        try {
            application.openBox("settings").get();
            ADD_FAILURE() << "the application opened the box";
        } catch (const VessaError &e) {
            openError = e.what();
        }
    }
    // The application's error is kept and compared word for word with what the tool reports below.
    ASSERT_EQ(openError.rfind("VessaError: Cannot read, unknown typeId: 250. Did you forget to "
                              "register an adapter?",
                              0),
              0u)
        << openError;

    const ToolResult verify = run("verify " + box());
    EXPECT_EQ(verify.status, 2);
    EXPECT_NE(verify.out.find("undecodable frame at offset 28: " + openError + "\n"),
              std::string::npos)
        << verify.out;
    // The frame of type id 250 is sealed, so it must not be taken for a damaged tail.
    EXPECT_EQ(verify.out.find("damaged tail"), std::string::npos) << verify.out;

    const ToolResult dump = run("dump " + box());
    EXPECT_EQ(dump.status, 2);
    // The declared frame ends at 28 and the undeclared one is 20 bytes, so "a" starts at 48.
    // Entries print in key order, not file order.
    EXPECT_EQ(dump.out,
              "\"a\"\tstring\t\"abc\"\toffset=48\tlength=19\n"
              "\"themeMode\"\tundecodable:250\t{\"typeId\":250,\"payload\":\"\"}\toffset=28"
              "\tlength=20\n");
    EXPECT_EQ(dump.err, "vessa: undecodable frame at offset 28: " + openError + "\n");
    EXPECT_EQ(readFile(dir / "settings.vessa"), before) << "read only";
}

TEST_F(VessaTool, ACompactionCopyWithoutTheBoxFileIsReadAsTheApplicationWouldOpenIt)
{
    auto frames = sampleFrames();
    frames.erase(frames.begin() + 4); // without the undecodable "mode"
    writeBox(frames);
    // With only the .vessac file present, reads must use it and mention compaction on stderr,
    // while leaving the directory unchanged.
    std::filesystem::rename(dir / "settings.vessa", dir / "settings.vessac");
    const ToolResult verify = run("verify " + box());
    EXPECT_EQ(verify.status, 0) << verify.err;
    EXPECT_NE(verify.out.find("settings.vessac"), std::string::npos) << verify.out;
    EXPECT_NE(verify.err.find("compaction"), std::string::npos) << verify.err;
    EXPECT_EQ(run("get " + box() + " a").out, "\"abc\"\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.vessa")) << "reading changes nothing";

    // put opens the box for writing, and that open turns the copy into settings.vessa.
    ASSERT_EQ(run("put " + box() + " k --int 1").status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.vessa")) << "opening took the copy";
    EXPECT_EQ(run("get " + box() + " a").out, "\"abc\"\n");
}

TEST_F(VessaTool, GetPrintsJsonAndReportsMissingKeysAndBoxes)
{
    writeBox(sampleFrames());
    // A bare number names an int key and other text a string key. The s: prefix forces a string
    // key, so s:1 looks for the string "1", which is absent and gives status 1.
    EXPECT_EQ(run("get " + box() + " 1").out, "5\n");
    EXPECT_EQ(run("get " + box() + " a").out, "\"abc\"\n");
    EXPECT_EQ(run("get " + box() + " s:a").out, "\"abc\"\n");
    const ToolResult missing = run("get " + box() + " s:1");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "vessa: key \"1\" not found in box \"settings\"\n");
    // A missing box gives status 2 and one line of stderr, unlike a missing key.
    const ToolResult noBox = run("get '" + dir.string() + "' nothing 1");
    EXPECT_EQ(noBox.status, 2);
    EXPECT_EQ(std::count(noBox.err.begin(), noBox.err.end(), '\n'), 1);
}

TEST_F(VessaTool, PutStoresTypedValues)
{
    writeBox(sampleFrames());
    struct Case
    {
        const char *arguments;
        const char *json;
    } cases[] = {{"count --int -3", "-3"},
                 {"ratio --double 0.25", "0.25"},
                 {"flag --bool true", "true"},
                 {"text --string 'two words'", "\"two words\""},
                 {"7 --null", "null"}};
    for (const auto &c : cases) {
        const ToolResult put = run("put " + box() + " " + c.arguments);
        ASSERT_EQ(put.status, 0) << c.arguments << ": " << put.err;
        // The key is the text before the first space, such as "count" or "7"; get reads "7" as an
        // int key, as put did.
        const std::string key
            = std::string(c.arguments).substr(0, std::string(c.arguments).find(' '));
        EXPECT_EQ(run("get " + box() + " " + key).out, std::string(c.json) + "\n") << c.arguments;
    }
    // No lock file is left once each put has ended.
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.lock"));
    EXPECT_EQ(run("get " + box() + " count").status, 0);
}

TEST_F(VessaTool, BadArgumentsGiveOneLineAndStatusTwo)
{
    writeBox(sampleFrames());
    const auto before = readFile(dir / "settings.vessa");
    for (const char *arguments :
         {"", "frobnicate x y", "dump onlydir", "put DIR NAME k --int", "put DIR NAME k --int 1.5",
          "put DIR NAME k --bool maybe", "put DIR NAME 99999999999 --int 1", "get DIR NAME"}) {
        std::string line = arguments;
        const auto at = line.find("DIR NAME");
        // 8 is the length of "DIR NAME", which is replaced by the quoted directory and box name.
        if (at != std::string::npos)
            line.replace(at, 8, box());
        const ToolResult result = run(line);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << arguments;
    }
    // None of the rejected commands changed the box file.
    EXPECT_EQ(readFile(dir / "settings.vessa"), before);
    const ToolResult help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("put DIR NAME KEY"), std::string::npos);
}

TEST_F(VessaTool, PutRefusesDamagedTailAndLockedBox)
{
    auto frames = sampleFrames();
    // Three bytes too short to be a frame, placed at 113, the end of the six sample frames.
    frames.push_back(hex("30 00 00"));
    writeBox(frames);
    const auto before = readFile(dir / "settings.vessa");
    const ToolResult damaged = run("put " + box() + " k --int 1");
    EXPECT_EQ(damaged.status, 2);
    EXPECT_NE(damaged.err.find("damaged tail from offset 113"), std::string::npos);
    EXPECT_EQ(readFile(dir / "settings.vessa"), before);

    // A box of only the first frame, so no damaged tail gets in the way; the engine in this
    // process then holds its lock while the tool tries to put.
    writeBox({sampleFrames()[0]});
    VessaImpl engine;
    engine.init(dir);
    auto open = engine.openBox("settings").get();
    const ToolResult locked = run("put " + box() + " k --int 1");
    EXPECT_EQ(locked.status, 2);
    EXPECT_NE(locked.err.find("is locked by another process"), std::string::npos) << locked.err;
}

TEST_F(VessaTool, CompactKeepsTheEntriesAndCutsTheFile)
{
    writeBox(sampleFrames());
    const std::string dumpBefore = run("dump " + box()).out;
    const ToolResult compact = run("compact " + box());
    EXPECT_EQ(compact.status, 0) << compact.err;
    // 1 (22 bytes), mode (23), a (19), in the order of their previous offsets.
    EXPECT_EQ(std::filesystem::file_size(dir / "settings.vessa"), 64u);
    // Keys and values stay the same, but the offsets change: "mode" moves to 22 and "a" to 22 + 23
    // = 45. The superseded frames and the deletion are gone.
    EXPECT_EQ(run("dump " + box()).out,
              "1\tint\t5\toffset=0\tlength=22\n"
              "\"a\"\tstring\t\"abc\"\toffset=45\tlength=19\n"
              "\"mode\"\tundecodable:132\t{\"typeId\":132,\"payload\":\"00 00 00 00 00 00 00 40\"}"
              "\toffset=22\tlength=23\n");
    EXPECT_NE(dumpBefore, "");
}

} // namespace
} // namespace vessa::test
