#pragma once

#include <QString>

// What start-up asks or tells the user when the settings box cannot be opened.
class StartupPrompt
{
public:
    virtual ~StartupPrompt() = default;

    // Another Quillary process holds the settings box.
    virtual void showAlreadyRunning() = 0;
    // The settings cannot be used; `consequence` says what starting with defaults does.
    // Returns true to start with default settings, false to quit.
    virtual bool offerDefaults(const QString &what, const QString &error,
                               const QString &consequence)
        = 0;
    // Start-up cannot go on.
    virtual void showFatal(const QString &message) = 0;
};

// Asks with message boxes.
class MessageBoxStartupPrompt : public StartupPrompt
{
public:
    void showAlreadyRunning() override;
    bool offerDefaults(const QString &what, const QString &error,
                       const QString &consequence) override;
    void showFatal(const QString &message) override;
};
