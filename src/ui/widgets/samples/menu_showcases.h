#pragma once

#include <QWidget>

class QComboBox;
class QMenu;
class QMenuBar;
class QToolButton;
class QPushButton;

// Popup menus: an icon button with "Option 1" to "Option 5", and a text that opens a menu of
// list rows with icons.
class PopupMenuButtonsShowcase : public QWidget
{
public:
    explicit PopupMenuButtonsShowcase(QWidget *parent = nullptr);

    QToolButton *optionsButton() const { return m_options; }
    QPushButton *listButton() const { return m_list; }

private:
    QToolButton *m_options;
    QPushButton *m_list;
};

// A bare dropdown button with the choices "1 DropdownButton" ... "8 DropdownButton".
class DropDownButtonShowcase : public QWidget
{
public:
    explicit DropDownButtonShowcase(QWidget *parent = nullptr);
    QComboBox *comboBox() const { return m_combo; }

private:
    QComboBox *m_combo;
};

// A dropdown form field with "1 DropdownButtonFormField" ... "8 DropdownButtonFormField".
class DropdownButtonFormFieldShowcase : public QWidget
{
public:
    explicit DropdownButtonFormFieldShowcase(QWidget *parent = nullptr);
    QComboBox *comboBox() const { return m_combo; }

private:
    QComboBox *m_combo;
};

// A Material 3 dropdown menu: an editable field whose first choice is "one".
class DropDownMenuShowcase : public QWidget
{
public:
    explicit DropDownMenuShowcase(QWidget *parent = nullptr);
    QComboBox *comboBox() const { return m_combo; }

private:
    QComboBox *m_combo;
};

// A menu bar "File" with "Minify!", "Italic!", "Bold!", "Quit!", "Load!" and "Saved!".
class MenuBarShowcase : public QWidget
{
public:
    explicit MenuBarShowcase(QWidget *parent = nullptr);
    QMenuBar *menuBar() const { return m_bar; }

private:
    QMenuBar *m_bar;
};
