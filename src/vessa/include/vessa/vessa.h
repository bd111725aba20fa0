#pragma once

#include "vessa/box.h"
#include "vessa/completion.h"
#include "vessa/type_registry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// The box store: an embedded key-value store whose boxes live in memory and append every change
// to a file of checksummed frames.
//
//   vessa::Vessa().registerAdapter(std::make_shared<MyEnumAdapter>());  // before opening
//   vessa::Vessa().init(directory);
//   vessa::BoxPtr box = vessa::Vessa().openBox("corvello_dashboard").get();  // or .then(...)
//   box->put("blendLevelLight", 12).then([](const vessa::Completion<> &done) {
//       if (auto error = done.error()) { /* log it */ }
//   });
//   int level = box->get("blendLevelLight", 10).intValue();  // 12 at once, from memory
//
// Everything that touches the disk runs on the box's own worker thread, in call order; the
// returned Completion reports the outcome. Failures are VessaErrors (see vessa_error.h for the
// kinds, e.g. Kind::Locked when another process has the box open).
namespace vessa {

// A simulated write failure: the first `bytesWritten` bytes reach the file, then the write
// fails with `message`.
struct WriteFault
{
    std::size_t bytesWritten = 0;
    std::string message = "Injected write failure";
};

// Consulted (on the box's worker) before each write of frames to a box file; returning a
// WriteFault makes that write fail. For tests.
using WriteFaultInjector = std::function<std::optional<WriteFault>(
    const std::string &boxName, std::uint64_t offset, std::size_t length)>;

// The box store engine. Vessa() is the process-wide instance; separate instances are for tests
// and tools. Call init() and registerAdapter() from one thread, before or between opens.
class VessaImpl
{
public:
    // Registers the default adapters (date-times, big integers, durations).
    VessaImpl();
    // Waits for the disk work of every open box and releases its files (the lock file stays).
    ~VessaImpl();
    VessaImpl(const VessaImpl &) = delete;
    VessaImpl &operator=(const VessaImpl &) = delete;

    // The directory of the boxes. Must precede openBox.
    void init(std::filesystem::path homePath);
    std::optional<std::filesystem::path> homePath() const;

    // Opens the box (asynchronously, on the box's worker): creates the directory and files as
    // needed, takes the lock, reads the file and cuts off a damaged tail. An open box is
    // returned as is; concurrent opens of one name share one opening. Names are lower-cased.
    // Fails with VessaError: NotInitialized, Locked (another process holds the lock),
    // Io, Decode/Range/UnknownTypeId (an intact frame that cannot be decoded).
    Completion<BoxPtr> openBox(std::string_view name);
    // The open box; VessaError (BoxNotFound) "Box not found. Did you forget to call
    // Vessa.openBox()?" otherwise.
    BoxPtr box(std::string_view name) const;
    bool isBoxOpen(std::string_view name) const;

    // An application adapter (declared id 0..65439).
    void registerAdapter(std::shared_ptr<const TypeAdapter> adapter);
    template<typename Adapter, typename... Args> void registerAdapter(Args &&...args)
    {
        registerAdapter(std::make_shared<const Adapter>(std::forward<Args>(args)...));
    }
    bool isAdapterRegistered(int typeId) const;
    // A snapshot of the registry (later registrations do not change it).
    std::shared_ptr<const TypeRegistryImpl> registry() const;

    // How completion callbacks run (default: on the worker that finished the work).
    void setCallbackExecutor(CallbackExecutor executor);
    void setWriteFaultInjector(WriteFaultInjector injector);
    // Decodes values of unregistered type ids while boxes are opened, instead of failing the
    // open (inspection tools keep them as raw payloads; compaction copies their bytes as they
    // are). Applications leave this unset.
    void setUnknownTypeHandler(BinaryReaderImpl::UnknownTypeHandler handler);

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

// The process-wide engine.
VessaImpl &Vessa();

// The box file of a box: directory / (lower-cased name + ".vessa").
std::filesystem::path boxFilePath(const std::filesystem::path &directory, std::string_view name);

// UTF-16 lower-casing of a box name (ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic).
std::string lowerCaseBoxName(std::string_view name);

} // namespace vessa
