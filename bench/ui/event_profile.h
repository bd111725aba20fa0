#pragma once

// Event counters for benchmarks: an application that, while recording, counts the events that
// objects receive (paints, palette and style changes, polish, layout, geometry, timers) by event
// type and receiver class, with the time spent in each (excluding events sent from inside it), and
// prints the costliest rows. Shows where a frame's time goes without a profiler.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMetaEnum>
#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

class EventProfileApp : public QApplication
{
public:
    using QApplication::QApplication;

    void startRecording()
    {
        m_rows.clear();
        m_recording = true;
    }
    void stopRecording() { m_recording = false; }

    // Prints the `limit` costliest rows under `title`: event type, receiver class, count, time.
    void print(const char *title, int limit = 24) const
    {
        std::vector<std::pair<Key, Row>> rows(m_rows.begin(), m_rows.end());
        std::sort(rows.begin(), rows.end(),
                  [](const auto &a, const auto &b) { return a.second.ns > b.second.ns; });
        qint64 total = 0;
        int events = 0;
        for (const auto &row : rows) {
            total += row.second.ns;
            events += row.second.count;
        }
        std::printf("    %s: %d events, %.2f ms in them\n", title, events, total / 1e6);
        const QMetaEnum types = QMetaEnum::fromType<QEvent::Type>();
        for (int i = 0; i < std::min<int>(limit, int(rows.size())); ++i) {
            const auto &[key, row] = rows[std::size_t(i)];
            std::printf("      %-26s %-34s %6d  %8.3f ms\n", types.valueToKey(key.first),
                        key.second.constData(), row.count, row.ns / 1e6);
        }
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_recording)
            return QApplication::notify(receiver, event);
        const Key key(event->type(), nameOf(receiver));
        m_nested.push_back(0);
        QElapsedTimer clock;
        clock.start();
        const bool result = QApplication::notify(receiver, event);
        const qint64 spent = clock.nsecsElapsed();
        const qint64 inner = m_nested.back();
        m_nested.pop_back();
        if (!m_nested.empty())
            m_nested.back() += spent;
        Row &row = m_rows[key];
        ++row.count;
        row.ns += spent - inner;
        return result;
    }

private:
    // The class name; plain containers are told apart by the class of their nearest named parent.
    static QByteArray nameOf(const QObject *object)
    {
        QByteArray name(object->metaObject()->className());
        if (name != "QWidget")
            return name;
        if (!object->objectName().isEmpty())
            return name + " " + object->objectName().toLatin1();
        const QObject *parent = object->parent();
        while (parent && QByteArray(parent->metaObject()->className()) == "QWidget")
            parent = parent->parent();
        return parent ? name + " in " + parent->metaObject()->className() : name;
    }

    using Key = std::pair<int, QByteArray>;
    struct Row
    {
        int count = 0;
        qint64 ns = 0;
    };
    std::map<Key, Row> m_rows;
    std::vector<qint64> m_nested;
    bool m_recording = false;
};
