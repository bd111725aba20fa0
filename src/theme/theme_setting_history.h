#pragma once

#include <QObject>

#ifndef Q_MOC_RUN
#include "theme/theme_controller.h"

#include <QElapsedTimer>
#include <deque>
#include <functional>
#include <vector>
#endif

// Undo and redo of theme setting changes. Changes that follow each other within
// kBurstMilliseconds, the changes of an open group (a slider drag) and the changes of one
// controller batch (reset, import, undo) form one step. Undoing a step applies the values it
// replaced as one change through the setters, so restored values are stored like any other.
class ThemeSettingHistory : public QObject
#ifndef Q_MOC_RUN
    ,
                            private ThemeChangeObserver
#endif
{
    Q_OBJECT

public:
    static constexpr qint64 kBurstMilliseconds = 500;
    static constexpr int kMaxSteps = 200;

    explicit ThemeSettingHistory(ThemeController &controller, QObject *parent = nullptr);
    ~ThemeSettingHistory() override;

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    void undo();
    void redo();
    void clear();

    // Changes between beginGroup() and the matching endGroup() form one step (nestable).
    void beginGroup();
    void endGroup();

#ifndef Q_MOC_RUN
    // Milliseconds of a monotonic clock (tests drive their own).
    void setClock(std::function<qint64()> clock)
    {
        m_clock = std::move(clock);
    }
#endif

signals:
    // canUndo() or canRedo() may have changed.
    void historyChanged();

private:
#ifndef Q_MOC_RUN
    struct Entry
    {
        const ThemeSettingDescriptor *setting;
        quillary::SettingValue value; // the value to restore
    };
    struct Step
    {
        std::vector<Entry> entries; // in the order of the changes
        qint64 lastChange = 0;
        bool sealed = false; // a batch or group ended: later changes start a new step
    };

    void settingChanged(const char *key, const quillary::SettingValue &before) override;
    void batchBegan() override;
    void batchEnded() override;

    // Applies `step` and returns the step that reverses it.
    Step replay(const Step &step);
    qint64 now() const;

    ThemeController &m_controller;
    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
    int m_groupDepth = 0;
    bool m_replaying = false;
    QElapsedTimer m_timer;
    std::function<qint64()> m_clock;
#endif
};
