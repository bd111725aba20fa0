/*
 * Runs the engine. Box names are lower-cased and checked, then each box is opened on its own
 * worker, while the shared state tracks pending and open boxes under one mutex. The adapter
 * registry is replaced copy-on-write, so each open uses a snapshot that later registrations do not
 * change. Callers reach the single engine through Vessa().
 */
#include "backend_manager.h"
#include "box_state.h"
#include "utf8.h"
#include "vessa/vessa.h"
#include "vessa/vessa_error.h"

namespace vessa {

namespace {

// Lower-cases ASCII, Latin-1, Latin Extended-A, Greek and basic Cyrillic capitals by fixed offsets
// or pairings, and returns any other code point unchanged. For example, 0x100 becomes 0x101, 0x139
// becomes 0x13A and 0x410 becomes 0x430.
char32_t lowerCase(char32_t cp)
{
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)
        return cp + 32;
    if ((cp >= 0x100 && cp <= 0x137 && cp != 0x130) || (cp >= 0x14A && cp <= 0x177))
        return (cp % 2 == 0) ? cp + 1 : cp;
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E))
        return (cp % 2 == 1) ? cp + 1 : cp;
    if (cp == 0x178)
        return 0xFF;
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2)
        return cp + 32;
    if (cp == 0x386)
        return 0x3AC;
    if (cp >= 0x388 && cp <= 0x38A)
        return cp + 37;
    if (cp == 0x38C)
        return 0x3CC;
    if (cp == 0x38E || cp == 0x38F)
        return cp + 63;
    if (cp >= 0x410 && cp <= 0x42F)
        return cp + 32;
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 80;
    return cp;
}

void requireUsableName(const std::string &name)
{
    // The separator set is built with length 3 so that the NUL byte is part of it; a plain C
    // string would end before it.
    const bool unusable = name.empty() || name == "." || name == ".."
        || name.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
    if (unusable)
        throw VessaError(VessaError::Kind::InvalidArgument,
                         "Box name \"" + name + "\" cannot be used as a file name.");
}

} // namespace

std::string lowerCaseBoxName(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    // Text that is not valid UTF-8 is lowered byte by byte for ASCII only, and all other bytes are
    // left as they are.
    if (utf8::findInvalid(name)) {
        for (char c : name)
            out.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c);
        return out;
    }
    std::size_t position = 0;
    while (position < name.size()) {
        const char32_t cp = utf8::decode(name, position);
        // This one code point lowers to two, so the output can be longer than the input.
        if (cp == 0x130) { // capital I with dot: "i" and a combining dot above
            out.push_back('i');
            utf8::append(out, 0x307);
            continue;
        }
        utf8::append(out, lowerCase(cp));
    }
    return out;
}

VessaImpl::VessaImpl()
    : m_shared(std::make_shared<Shared>())
{
    auto registry = std::make_shared<TypeRegistryImpl>();
    registry->registerDefaultAdapters();
    m_shared->registry = std::move(registry);
}

// Pending opens are copied out and waited on with the mutex released, because each open's worker
// task takes that mutex before resolving its promise. The open boxes are then moved out under the
// lock and shut down after it is released.
VessaImpl::~VessaImpl()
{
    std::vector<Completion<BoxPtr>> opening;
    {
        std::lock_guard lock(m_shared->mutex);
        for (const auto &entry : m_shared->opening)
            opening.push_back(entry.second);
    }
    for (const auto &completion : opening)
        completion.wait();
    std::map<std::string, BoxPtr> boxes;
    {
        std::lock_guard lock(m_shared->mutex);
        boxes.swap(m_shared->boxes);
    }
    for (const auto &entry : boxes)
        entry.second->m_state->shutdown();
}

void VessaImpl::init(std::filesystem::path homePath)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->homePath = std::move(homePath);
}

std::optional<std::filesystem::path> VessaImpl::homePath() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->homePath;
}

Completion<BoxPtr> VessaImpl::openBox(std::string_view boxName)
{
    // The executor and registry are taken once, so adapters registered after this call do not
    // affect this open.
    const EngineSnapshot engine = m_shared->snapshot();
    Promise<BoxPtr> promise(engine.executor);
    std::string name;
    try {
        name = lowerCaseBoxName(boxName);
        requireUsableName(name);
    } catch (...) {
        promise.reject(std::current_exception());
        return promise.completion();
    }

    std::shared_ptr<BoxState> state;
    BoxPtr box;
    {
        std::lock_guard lock(m_shared->mutex);
        if (auto open = m_shared->boxes.find(name); open != m_shared->boxes.end()) {
            promise.resolve(open->second);
            return promise.completion();
        }
        // A second request for a name that is still opening shares the first request's completion,
        // so each box is opened only once.
        if (auto pending = m_shared->opening.find(name); pending != m_shared->opening.end())
            return pending->second;
        if (!m_shared->homePath) {
            promise.reject(std::make_exception_ptr(
                VessaError(VessaError::Kind::NotInitialized,
                           "You need to initialize Vessa or provide a path to store the box.")));
            return promise.completion();
        }
        // The box is recorded as pending before the lock is released, so concurrent callers find
        // it.
        m_shared->opening.emplace(name, promise.completion());
        state = std::make_shared<BoxState>(name, *m_shared->homePath, m_shared);
        box = BoxPtr(new BoxImpl(state));
    }

    // A weak pointer lets the task run after the shared state is gone without keeping it alive; in
    // that case the maps are simply not updated.
    std::weak_ptr<Shared> weakShared = m_shared;
    const std::shared_ptr<const TypeRegistryImpl> registry = engine.registry;
    BinaryReaderImpl::UnknownTypeHandler unknownTypeHandler;
    {
        std::lock_guard lock(m_shared->mutex);
        unknownTypeHandler = m_shared->unknownTypeHandler;
    }
    state->runOnWorker(
        [state, box, promise, registry, weakShared, name, unknownTypeHandler]() mutable {
            std::exception_ptr error;
            try {
                state->openOnWorker(registry.get(), unknownTypeHandler);
            } catch (...) {
                error = std::current_exception();
            }
            // The box enters boxes before the promise resolves, so box(name) works from the
            // completion's callback. The promise is resolved after the lock is released, so
            // callbacks do not run under the mutex.
            if (auto shared = weakShared.lock()) {
                std::lock_guard lock(shared->mutex);
                shared->opening.erase(name);
                if (!error)
                    shared->boxes.emplace(name, box);
            }
            if (error)
                promise.reject(error);
            else
                promise.resolve(box);
        });
    return promise.completion();
}

BoxPtr VessaImpl::box(std::string_view name) const
{
    const std::string lower = lowerCaseBoxName(name);
    std::lock_guard lock(m_shared->mutex);
    // Only boxes whose open has finished are found; a box that is still opening throws
    // BoxNotFound.
    auto found = m_shared->boxes.find(lower);
    if (found == m_shared->boxes.end())
        throw VessaError(VessaError::Kind::BoxNotFound,
                         "Box not found. Did you forget to call Vessa.openBox()?");
    return found->second;
}

bool VessaImpl::isBoxOpen(std::string_view name) const
{
    const std::string lower = lowerCaseBoxName(name);
    std::lock_guard lock(m_shared->mutex);
    return m_shared->boxes.count(lower) != 0;
}

void VessaImpl::registerAdapter(std::shared_ptr<const TypeAdapter> adapter)
{
    std::lock_guard lock(m_shared->mutex);
    // The registry is copied, changed and swapped in, so registries already handed to boxes stay
    // as they were; if registration throws, the current registry is kept.
    auto registry = std::make_shared<TypeRegistryImpl>(*m_shared->registry);
    registry->registerAdapter(std::move(adapter), false);
    m_shared->registry = std::move(registry);
}

bool VessaImpl::isAdapterRegistered(int typeId) const
{
    // Out-of-range ids return false here because calculateTypeId would throw for them.
    if (typeId < 0 || typeId > TypeRegistryImpl::kMaxExtendedExternalTypeId)
        return false;
    std::lock_guard lock(m_shared->mutex);
    return m_shared->registry->isAdapterRegistered(typeId, false);
}

std::shared_ptr<const TypeRegistryImpl> VessaImpl::registry() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->registry;
}

void VessaImpl::setCallbackExecutor(CallbackExecutor executor)
{
    std::lock_guard lock(m_shared->mutex);
    // An empty function clears the executor by storing null.
    m_shared->executor
        = executor ? std::make_shared<const CallbackExecutor>(std::move(executor)) : nullptr;
}

void VessaImpl::setWriteFaultInjector(WriteFaultInjector injector)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->faultInjector
        = injector ? std::make_shared<const WriteFaultInjector>(std::move(injector)) : nullptr;
}

void VessaImpl::setUnknownTypeHandler(BinaryReaderImpl::UnknownTypeHandler handler)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->unknownTypeHandler = std::move(handler);
}

std::filesystem::path boxFilePath(const std::filesystem::path &directory, std::string_view name)
{
    return BackendManager::filePath(directory, lowerCaseBoxName(name), ".vessa");
}

// The instance is created on the first call, and every later call returns the same one.
VessaImpl &Vessa()
{
    static VessaImpl instance;
    return instance;
}

} // namespace vessa
