/*
 * Records theme setting changes as undoable steps and replays them through the controller, which
 * it joins as change observer from construction to destruction. settingChanged() either opens a
 * new step or joins the open one: by time, by an open group, or by a controller batch. Groups and
 * batches seal the step when they end. undo() and redo() move a step between the two stacks,
 * replay it, and push the step that reverses it. m_replaying keeps the replay's own changes out of
 * the history.
 */
#include "theme/theme_setting_history.h"

#include "theme/theme_setting_catalogue.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

// Descriptor by storage key, built once (a change must not search the whole catalogue).
const ThemeSettingDescriptor *descriptorOf(const char *key)
{
    // A function-local static, so the map is filled from the catalogue on the first call only;
    // each later lookup costs one hash instead of a scan.
    static const auto byKey = [] {
        std::unordered_map<std::string_view, const ThemeSettingDescriptor *> map;
        for (const auto &setting : ThemeSettingCatalogue::all())
            map.emplace(setting.key, &setting);
        return map;
    }();
    // An unknown key gives nullptr, and settingChanged() then records nothing for it.
    const auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second;
}

} // namespace

ThemeSettingHistory::ThemeSettingHistory(ThemeController &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    m_timer.start();
    m_controller.setChangeObserver(this);
}

ThemeSettingHistory::~ThemeSettingHistory()
{
    m_controller.setChangeObserver(nullptr);
}

qint64 ThemeSettingHistory::now() const
{
    // An injected clock takes precedence, so tests can place changes inside or outside the burst
    // window exactly.
    return m_clock ? m_clock() : m_timer.elapsed();
}

void ThemeSettingHistory::settingChanged(const char *key, const quillary::SettingValue &before)
{
    if (m_replaying)
        return;
    const auto *setting = descriptorOf(key);
    if (!setting)
        return;
    const qint64 time = now();
    // The burst window runs from the step's latest change, not its first. Changes at 1000, 1400
    // and 1800 ms all join one step, because each gap is 400 ≤ 500.
    const bool joins = !m_undo.empty() && !m_undo.back().sealed
        && (m_groupDepth > 0 || time - m_undo.back().lastChange <= kBurstMilliseconds);
    const bool hadRedo = !m_redo.empty();
    if (!joins) {
        m_undo.push_back({});
        // Past kMaxSteps the oldest step is dropped, so only the latest 200 steps can be undone.
        if (static_cast<int>(m_undo.size()) > kMaxSteps)
            m_undo.pop_front();
    }
    Step &step = m_undo.back();
    step.lastChange = time;
    // The first value a step replaced is the one to restore.
    const bool known = std::any_of(step.entries.begin(), step.entries.end(),
                                   [setting](const Entry &e) { return e.setting == setting; });
    // Only the first value a step replaced for a setting is kept, so undoing several changes of
    // one setting restores where it began.
    if (!known)
        step.entries.push_back({setting, before});
    m_redo.clear();
    // Signals only when canUndo() or canRedo() can have changed: a new step was opened, or a
    // non-empty redo stack was just emptied.
    if (hadRedo || !joins)
        emit historyChanged();
}

void ThemeSettingHistory::batchBegan()
{
    beginGroup();
}

void ThemeSettingHistory::batchEnded()
{
    endGroup();
}

void ThemeSettingHistory::beginGroup()
{
    // Only the outermost beginGroup() seals the previous step. Nested calls just count depth.
    if (m_groupDepth++ == 0 && !m_undo.empty())
        m_undo.back().sealed = true; // the group starts a step of its own
}

void ThemeSettingHistory::endGroup()
{
    if (m_groupDepth == 0)
        return;
    if (--m_groupDepth == 0 && !m_undo.empty())
        m_undo.back().sealed = true;
}

ThemeSettingHistory::Step ThemeSettingHistory::replay(const Step &step)
{
    Step reverse;
    // Sealed, so a change made right after undo or redo never joins the reversing step.
    reverse.sealed = true;
    std::vector<ThemeSettingChange> changes;
    changes.reserve(step.entries.size());
    // Latest change first, so that a rule that moves other settings (the seed flag) runs
    // before the values it moved are put back.
    for (auto it = step.entries.rbegin(); it != step.entries.rend(); ++it) {
        reverse.entries.push_back({it->setting, it->setting->get(m_controller)});
        changes.push_back({it->setting, it->value});
    }
    // The entries were collected latest first, so they are turned back into change order.
    std::reverse(reverse.entries.begin(), reverse.entries.end());
    m_replaying = true;
    m_controller.applySettings(changes);
    m_replaying = false;
    return reverse;
}

void ThemeSettingHistory::undo()
{
    if (m_undo.empty())
        return;
    const Step step = std::move(m_undo.back());
    m_undo.pop_back();
    m_redo.push_back(replay(step));
    emit historyChanged();
}

void ThemeSettingHistory::redo()
{
    if (m_redo.empty())
        return;
    const Step step = std::move(m_redo.back());
    m_redo.pop_back();
    m_undo.push_back(replay(step));
    emit historyChanged();
}

void ThemeSettingHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
    emit historyChanged();
}
