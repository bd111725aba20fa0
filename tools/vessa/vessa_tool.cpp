/*
 * Implements the vessa command line. run checks the command and its argument count, resolves the
 * box file (falling back to a compaction's copy), and then dispatches to one command. dump, verify
 * and get read the file through inspectBoxFile without opening the box. compact and put open the
 * box through the engine. At construction, the engine receives the tool's adapters and
 * RawPayload::read as its unknown-type handler. Every failure prints one "vessa:" line on err and
 * returns its exit status.
 */
#include "vessa_tool.h"

#include "box_inspector.h"
#include "raw_payload.h"
#include "tool_adapters.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vessa/path_text.h>
#include <vessa/value_json.h>
#include <vessa/vessa.h>
#include <vessa/vessa_error.h>

namespace {

constexpr int exitOk = 0;
// Status 1 is shared by a missing key in get and a damaged tail in verify.
constexpr int exitNotFoundOrDamaged = 1;
constexpr int exitError = 2;

const char *const helpText = R"(Usage: vessa COMMAND DIR NAME [ARGUMENTS]

Inspects and repairs the box files of the box store. DIR is the directory that holds the box,
NAME the box's name (letter case does not matter): the box file is DIR/NAME.vessa.

Commands:
  dump DIR NAME
      One line per live entry, in key order, fields separated by tabs:
      KEY  KIND  VALUE (JSON)  offset=N  length=N
  verify DIR NAME
      Reads the box file without changing it, decoding every frame as the application does
      when it opens the box, and reports its frames, live keys, superseded frames and where a
      damaged tail starts, if it does.
      Exit status: 0 intact, 1 damaged tail, 2 undecodable frame (among them a value whose
      type id no adapter of the application declares): the application cannot open the box.
  compact DIR NAME
      Opens the box (cutting off a damaged tail, as the application does) and rewrites the
      file with one frame per live key.
  get DIR NAME KEY
      Prints the value stored under KEY as JSON.
  put DIR NAME KEY (--int N | --double X | --bool true|false | --string S | --null)
      Stores the value under KEY.
  -h, --help
      Shows this text.

Keys: digits are an integer key (0 to 4294967295); s:KEY is the string key KEY (so s:12 is the
string "12"); anything else is a string key. Integer keys print as numbers, string keys as
JSON strings.

Kinds: null, int, double, bool, string, bytes, intList, doubleList, boolList, stringList, list,
map, intSet, doubleSet, stringSet, set; values of the application's adapters show as
adapter:ID (enumerations by their choice name, colours as "0xAARRGGBB"). A value whose type id
no adapter declares cannot be decoded: dump shows it as undecodable:ID with its raw bytes,
{"typeId":ID,"payload":"hex bytes"}, and ends with status 2.

compact and put take the box's lock and fail while another process has the box open. Only
compact ever shortens a file: put refuses a box whose tail is damaged.

get, put and compact leave a frame that cannot be decoded as it is (compact copies its bytes).

Exit status: 0 success; 1 key not found (get) or damaged tail (verify); 2 bad arguments, a
missing box, an undecodable frame (dump, verify) or any other error.
)";

// An exit status paired with the message that fail prints.
struct Failure
{
    int status;
    std::string message;
};

std::optional<vessa::Key> parseKey(const std::string &text)
{
    // The s: prefix is checked first, so s:12 becomes the string key "12" rather than an integer
    // key.
    if (text.rfind("s:", 0) == 0)
        return vessa::Key(text.substr(2));
    // Only all-digit text becomes an integer key. Empty text and text with a minus sign fall
    // through and become string keys.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
        std::uint64_t value = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Text beyond 32 bits gives nullopt, which callers report as a bad key. 4294967296 parses
        // but exceeds the limit, and twenty nines overflow from_chars itself.
        if (error != std::errc() || end != text.data() + text.size() || value > 4294967295u)
            return std::nullopt;
        return vessa::Key(static_cast<std::uint32_t>(value));
    }
    return vessa::Key(text);
}

std::string keyText(const vessa::Key &key)
{
    // Integer keys print bare; string keys go through the JSON writer so that they print quoted.
    return key.isInt() ? std::to_string(key.intValue())
                       : vessa::toJson(vessa::Value(key.stringValue()));
}

// A RawPayload is checked before the registry, so a value of an unknown type id shows as
// undecodable:ID. A custom value that no adapter claims falls back to its own type name.
std::string kindText(const vessa::Value &value, const vessa::TypeRegistryImpl &registry)
{
    if (!value.isCustom())
        return vessa::valueKindName(value.kind());
    if (const auto *raw = value.as<RawPayload>())
        return "undecodable:" + std::to_string(raw->typeId());
    if (const auto *resolved = registry.findAdapterForValue(value))
        return "adapter:" + std::to_string(resolved->typeId);
    return value.customValue()->typeName();
}

std::string valueText(const vessa::Value &value, const vessa::TypeRegistryImpl &registry)
{
    // A RawPayload prints its type id and hex bytes; every other value goes through the JSON
    // writer with the registry, so adapter values print by name.
    if (const auto *raw = value.as<RawPayload>())
        return raw->toString();
    return vessa::toJson(value, &registry);
}

std::optional<vessa::Value> parseValue(const std::string &flag, const std::string *argument)
{
    // --null must come without an argument and every other flag with one. A mismatch gives
    // nullopt, which put reports as a bad value.
    if (flag == "--null")
        return argument ? std::nullopt : std::optional<vessa::Value>(vessa::Value());
    if (!argument)
        return std::nullopt;
    const std::string &text = *argument;
    if (flag == "--string")
        return vessa::Value(text);
    if (flag == "--bool") {
        // Besides true and false, 1 and 0 are accepted.
        if (text == "true" || text == "1")
            return vessa::Value(true);
        if (text == "false" || text == "0")
            return vessa::Value(false);
        return std::nullopt;
    }
    if (flag == "--int") {
        std::int64_t value = 0;
        // from_chars stops at the first non-digit, so "12abc" parses 12 without error. The end
        // check is what rejects it.
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return vessa::Value(value);
    }
    if (flag == "--double") {
        char *end = nullptr;
        // strtod skips leading spaces and accepts forms such as inf and nan. Only leftover
        // characters, as in "1.5x", are refused.
        const double value = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size())
            return std::nullopt;
        return vessa::Value(value);
    }
    return std::nullopt;
}

class Tool
{
public:
    Tool(std::ostream &out, std::ostream &err)
        : m_out(out)
        , m_err(err)
    {
        // The adapters and the unknown-type handler are installed before any command runs, so both
        // inspection and opened boxes decode with them.
        registerToolAdapters(m_engine);
        m_engine.setUnknownTypeHandler(&RawPayload::read);
    }

    int run(const std::vector<std::string> &args)
    {
        if (args.empty())
            return fail({exitError, "missing command (see vessa --help)"});
        const std::string &command = args[0];
        if (command == "-h" || command == "--help" || command == "help") {
            m_out << helpText;
            return exitOk;
        }
        const bool known = command == "dump" || command == "verify" || command == "compact"
            || command == "get" || command == "put";
        if (!known)
            return fail({exitError, "unknown command \"" + command + "\" (see vessa --help)"});
        // dump, verify and compact take command, DIR and NAME; get adds KEY; put adds KEY, a flag
        // and a value unless the flag is --null. So "put DIR NAME K --int 5" is 6 arguments and
        // "put DIR NAME K --null" is 5.
        std::size_t expected = 3;
        if (command == "get")
            expected = 4;
        else if (command == "put")
            expected = (args.size() > 4 && args[4] == "--null") ? 5 : 6;
        if (args.size() != expected)
            return fail(
                {exitError, "wrong number of arguments for " + command + " (see vessa --help)"});
        // The name is lowercased before the path is built, so Settings and settings name the same
        // file.
        m_dir = vessa::pathFromText(args[1]);
        m_name = vessa::lowerCaseBoxName(args[2]);
        m_file = vessa::boxFilePath(m_dir, m_name);
        // Only the reading commands use m_inspected, which may switch to the copy below; compact
        // and put go through the engine with DIR and NAME.
        m_inspected = m_file;
        try {
            if (!std::filesystem::exists(m_file)) {
                // A compaction cut short leaves only its copy; opening the box renames the copy
                // to the box file, so the reading commands judge the copy.
                auto copy = m_file;
                copy.replace_extension(".vessac");
                if (!std::filesystem::exists(copy))
                    return fail({exitError,
                                 "no box \"" + m_name + "\" in " + vessa::pathText(m_dir)
                                     + " (no file " + vessa::pathText(m_file) + ")"});
                m_err << "vessa: " << vessa::pathText(m_file) << " is missing; reading "
                      << vessa::pathText(copy)
                      << ", left by a compaction that was cut short, which "
                      << "opening the box makes the box file\n";
                m_inspected = copy;
            }
            if (command == "dump")
                return dump();
            if (command == "verify")
                return verify();
            if (command == "compact")
                return compact();
            if (command == "get")
                return get(args[3]);
            return put(args[3], args[4], args.size() > 5 ? &args[5] : nullptr);
        } catch (const std::exception &e) {
            return fail({exitError, e.what()});
        }
    }

private:
    int fail(const Failure &failure)
    {
        m_err << "vessa: " << failure.message << "\n";
        return failure.status;
    }

    // Dereferences undecodableAt, so callers must check it first. stoppedAtUndecodable being true
    // also guarantees it, since decode records the position before it can stop.
    static Failure undecodable(const BoxInspection &box)
    {
        return {exitError,
                "undecodable frame at offset " + std::to_string(*box.undecodableAt) + ": "
                    + box.undecodableError};
    }

    // Reads the inspected path with the engine's registry, which holds the tool's adapters,
    // without opening the box.
    BoxInspection inspect() { return inspectBoxFile(m_inspected, *m_engine.registry()); }

    int dump()
    {
        const BoxInspection box = inspect();
        const auto registry = m_engine.registry();
        // Entries print in the index's order, and entries kept as raw bytes are listed like any
        // other.
        for (const auto &[key, frame] : box.live.index())
            m_out << keyText(key) << '\t' << kindText(frame->value, *registry) << '\t'
                  << valueText(frame->value, *registry) << "\toffset=" << frame->offset
                  << "\tlength=" << *frame->length << '\n';
        // A frame of an unknown type id still ends dump with status 2 after every entry is
        // printed, because undecodableAt is set even though the walk went on.
        if (box.undecodableAt)
            return fail(undecodable(box));
        // A damaged tail only produces a warning; dump still returns 0.
        if (box.damagedTailAt)
            m_err << "vessa: damaged tail from offset " << *box.damagedTailAt << " ("
                  << box.fileSize - *box.damagedTailAt << " bytes are not read)\n";
        return exitOk;
    }

    int verify()
    {
        const BoxInspection box = inspect();
        // Superseded frames are the decoded frames that are not live: 10 frames with 4 live keys
        // report 6.
        m_out << "file: " << vessa::pathText(m_inspected) << " (" << box.fileSize << " bytes)\n"
              << "frames: " << box.frameCount << "\n"
              << "live keys: " << box.live.length() << "\n"
              << "superseded frames: " << box.frameCount - box.live.length()
              << " (deletion frames: " << box.deletionFrames << ")\n";
        // An undecodable frame outranks a damaged tail, so with both present the status is 2.
        if (box.undecodableAt) {
            m_out << "undecodable frame at offset " << *box.undecodableAt << ": "
                  << box.undecodableError << "\n";
            return exitError;
        }
        if (box.damagedTailAt) {
            m_out << "damaged tail: from offset " << *box.damagedTailAt << " ("
                  << box.fileSize - *box.damagedTailAt << " bytes)\n";
            return exitNotFoundOrDamaged;
        }
        m_out << "damaged tail: none\n";
        return exitOk;
    }

    vessa::BoxPtr openBox()
    {
        m_engine.init(m_dir);
        // The engine is pointed at DIR only here, so the reading commands never initialise it. get
        // waits for the open to finish before the box is used.
        return m_engine.openBox(m_name).get();
    }

    int compact()
    {
        // The size is taken before opening because opening cuts off a damaged tail, so the
        // "before" figure reflects the file as found.
        const auto before = std::filesystem::file_size(m_file);
        auto box = openBox();
        box->compact().get();
        // The key count is read while the box is still open, before close.
        const std::size_t keys = box->length();
        box->close().get();
        m_out << "compacted " << vessa::pathText(m_file) << ": " << before << " -> "
              << std::filesystem::file_size(m_file) << " bytes, " << keys << " live keys\n";
        return exitOk;
    }

    int get(const std::string &keyArgument)
    {
        const auto key = parseKey(keyArgument);
        if (!key)
            return fail({exitError, "bad key \"" + keyArgument + "\""});
        const BoxInspection box = inspect();
        // A frame of an unknown type id alone does not block get. Only a stop leaves later frames
        // unread, so only then does get refuse.
        if (box.stoppedAtUndecodable)
            return fail(undecodable(box));
        const vessa::Frame *frame = box.live.frame(*key);
        // A key with no live entry ends with status 1, distinguishing it from errors.
        if (!frame)
            return fail({exitNotFoundOrDamaged,
                         "key " + keyText(*key) + " not found in box \"" + m_name + "\""});
        m_out << valueText(frame->value, *m_engine.registry()) << '\n';
        return exitOk;
    }

    int put(const std::string &keyArgument, const std::string &flag, const std::string *argument)
    {
        const auto key = parseKey(keyArgument);
        if (!key)
            return fail({exitError, "bad key \"" + keyArgument + "\""});
        const auto value = parseValue(flag, argument);
        if (!value)
            return fail(
                {exitError,
                 "bad value: " + flag + (argument ? " " + *argument : "") + " (see vessa --help)"});
        // The file is inspected before the box is opened. This way put can refuse a box that
        // opening would shorten or could not read, before taking the lock.
        const BoxInspection box = inspect();
        if (box.stoppedAtUndecodable)
            return fail(undecodable(box));
        if (box.damagedTailAt)
            return fail({exitError,
                         "the box has a damaged tail from offset "
                             + std::to_string(*box.damagedTailAt) + "; run vessa compact first"});
        // The box is closed and awaited, so put returns only after the close has finished.
        auto open = openBox();
        open->put(*key, *value).get();
        open->close().get();
        return exitOk;
    }

    std::ostream &m_out;
    std::ostream &m_err;
    // One engine per Tool: its registry serves inspection, and it also opens boxes for compact and
    // put.
    vessa::VessaImpl m_engine;
    std::filesystem::path m_dir;
    std::string m_name;
    std::filesystem::path m_file;
    std::filesystem::path m_inspected; // the box file, or the compaction's copy when it is missing
};

} // namespace

int runVessaTool(const std::vector<std::string> &args, std::ostream &out, std::ostream &err)
{
    // Each call builds a fresh Tool, and so a fresh engine with freshly registered adapters.
    Tool tool(out, err);
    return tool.run(args);
}
