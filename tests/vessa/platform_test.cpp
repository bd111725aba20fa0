/*
 * Checks that VessaImpl works the same way on each platform in two cases. The first is a home path
 * with a non-ASCII component: the lock file holds isolation JSON, a second engine is refused with
 * Locked and a UTF-8 path in the message, and the data reopens under a differently cased box name.
 * The second is a read-only box file: opening fails with Io, the lock file is removed, and the
 * file keeps its bytes.
 */
#include "tests/vessa/test_support.h"
#include "vessa/path_text.h"
#include "vessa/vessa_error.h"

#include <fstream>

namespace vessa::test {
namespace {

// Behaviour the box store keeps the same on every platform it is built for: homes whose path
// leaves ASCII and a box file the user may not write.
using VessaPlatform = TempDirTest;

TEST_F(VessaPlatform, HomeUnderAUserNameBeyondAsciiStoresReopensAndNamesItsFiles)
{
    // Shaped like C:\Users\Zoë\AppData\Roaming\Quillary\Quillary.
    const auto home = dir / "Users" / std::filesystem::path(u8"Zoë") / "AppData" / "Roaming"
        / "Quillary" / "Quillary";
    {
        VessaImpl owner;
        owner.init(home);
        auto box = owner.openBox("corvello_dashboard").get();
        box->put("blendLevelLight", 12).get();
        const Bytes lock = readFile(home / "corvello_dashboard.lock");
        // The lock file is left in place while the box is open, so the next engine sees it.
        EXPECT_EQ(std::string(lock.begin(), lock.end()), "{\"isolated\":false}");

        VessaImpl other;
        other.init(home);
        const VessaError refused = thrownBy([&] { other.openBox("corvello_dashboard").get(); });
        EXPECT_EQ(refused.kind(), VessaError::Kind::Locked);
        // The message names the file in UTF-8, whatever the platform's own encoding is.
        const std::string lockFile = pathText(home / "corvello_dashboard.lock");
        EXPECT_NE(refused.message().find("(lock file \"" + lockFile + "\": "), std::string::npos)
            << refused.message();
    }
    // The scope above closed both engines, which frees the lock before the box is opened again.
    EXPECT_TRUE(std::filesystem::exists(home / "corvello_dashboard.vessa"));
    VessaImpl next;
    next.init(home);
    // A box name that differs only in letter case opens the same stored data.
    auto box = next.openBox("Corvello_Dashboard").get();
    EXPECT_EQ(box->get("blendLevelLight"), Value(12));
}

TEST_F(VessaPlatform, ReadOnlyBoxFileFailsTheOpenAndStaysUntouched)
{
    {
        VessaImpl owner;
        owner.init(dir);
        owner.openBox("corvello_dashboard").get()->put("blendLevelLight", 12).get();
    }
    const auto file = dir / "corvello_dashboard.vessa";
    const Bytes before = readFile(file);
    using std::filesystem::perms;
    std::filesystem::permissions(file,
                                 perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
    // Gives write permission back on every exit, so the temporary directory can still be removed.
    struct RestoreWrite
    {
        std::filesystem::path file;
        ~RestoreWrite()
        {
            std::error_code ignored;
            std::filesystem::permissions(file, perms::owner_write,
                                         std::filesystem::perm_options::add, ignored);
        }
    } restore {file};
    // Some users can write to files without write permission. For them the open would succeed, so
    // the test is skipped.
    if (std::ofstream(file, std::ios::binary | std::ios::app).is_open())
        GTEST_SKIP() << "this user may write files marked read-only (root, also under Wine)";

    VessaImpl engine;
    engine.init(dir);
    const VessaError error = thrownBy([&] { engine.openBox("corvello_dashboard").get(); });
    EXPECT_EQ(error.kind(), VessaError::Kind::Io);
    // rfind from 0 only checks that the message starts with this text; the rest depends on the
    // platform.
    EXPECT_EQ(error.message().rfind("Could not open file \"" + pathText(file) + "\": ", 0), 0u)
        << error.message();
    EXPECT_FALSE(engine.isBoxOpen("corvello_dashboard"));
    EXPECT_FALSE(std::filesystem::exists(dir / "corvello_dashboard.lock"))
        << "a failed open removes its lock file";
    EXPECT_EQ(readFile(file), before);
}

} // namespace
} // namespace vessa::test
