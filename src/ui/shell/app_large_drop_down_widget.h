#pragma once

#include "ui/shell/menu_position.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class OutsideTapWatcher;

// A drop-down tied to a button: the anchor is built with a toggle function; toggling measures
// the anchor and shows the content above everything else in the window, placed by `position`,
// or hides it. A press anywhere outside the content hides it.
class AppLargeDropDownWidget : public QWidget
{
    Q_OBJECT

public:
    using Toggle = std::function<void()>;
    using AnchorBuilder = std::function<QWidget *(Toggle toggle)>;
    using ContentBuilder = std::function<QWidget *(int anchorWidth)>;

    AppLargeDropDownWidget(AnchorBuilder anchorBuilder, ContentBuilder contentBuilder,
                           MenuPosition position, QWidget *parent = nullptr);
    ~AppLargeDropDownWidget() override;

    void toggle();
    void hideDropDown();
    bool isShown() const { return m_content != nullptr; }

    QWidget *anchor() const { return m_anchor; }
    QWidget *content() const { return m_content; }
    MenuPosition position() const { return m_position; }
    // The anchor's width measured at the last toggle (none before the first).
    std::optional<int> anchorWidth() const { return m_anchorWidth; }

signals:
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    ContentBuilder m_contentBuilder;
    MenuPosition m_position;
    QWidget *m_anchor;
    QPointer<QWidget> m_content;
    std::optional<int> m_anchorWidth;
    OutsideTapWatcher *m_watcher = nullptr;
    QPointer<QWidget> m_window;
};
