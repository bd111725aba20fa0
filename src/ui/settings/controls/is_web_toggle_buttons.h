#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class ConnectedButtons;

// Three toggle buttons "Web", "Actual", "Not Web" for the mocked web flag: true, none (the
// actual flag) and false.
class IsWebToggleButtons : public QWidget
{
    Q_OBJECT

public:
    explicit IsWebToggleButtons(QWidget *parent = nullptr);

    void setIsWeb(std::optional<bool> isWeb);
    std::optional<bool> isWeb() const { return m_isWeb; }
    void setOnChanged(std::function<void(std::optional<bool>)> onChanged);

    ConnectedButtons *buttons() const { return m_buttons; }
    static int indexOf(std::optional<bool> isWeb);
    static std::optional<bool> valueAt(int index);

private:
    ConnectedButtons *m_buttons;
    std::optional<bool> m_isWeb;
    std::function<void(std::optional<bool>)> m_onChanged;
    bool m_updating = false;
};
