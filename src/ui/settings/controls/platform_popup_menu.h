#pragma once

#include "ui/settings/controls/list_tile_reveal.h"

#ifndef Q_MOC_RUN
#include "theme/target_platform.h"
#endif

class ChoicePopup;

// The platform chooser of the adaptive-response test: the row names the mocked platform (or the
// actual one) and shows its icon; its menu offers the six platforms and the actual platform
// (reported as none).
class PlatformPopupMenu : public ListTileReveal
{
    Q_OBJECT

public:
#ifndef Q_MOC_RUN
    using Value = std::optional<quillary::TargetPlatform>;

    explicit PlatformPopupMenu(QWidget *parent = nullptr);

    void setPlatform(Value platform);
    Value platform() const
    {
        return m_platform;
    }
    void setOnChanged(std::function<void(Value)> onChanged);

    QString label() const;
    QString statusLine() const;
    ChoicePopup *openMenu();

    static QString displayName(quillary::TargetPlatform platform);
    static QString iconName(quillary::TargetPlatform platform);
    // The actual platform's name in lower case ("linux").
    static QString actualName();
#endif

private:
    void updateView();

#ifndef Q_MOC_RUN
    Value m_platform;
    std::function<void(Value)> m_onChanged;
#endif
    class PlatformIcon *m_icon;
};
