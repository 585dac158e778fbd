#pragma once

// What the keyboard does alike in every window, and what a screen reader is told about the windows.

class QTextEdit;

// Once per run, before the first window: Enter presses the focused button as Space does, F10 opens
// the first menu of a window's menu bar, and a window made from a plain widget is told to a screen
// reader as the dialog or frame it is.
void InstallKeyboardAndAccessibility();

// Tab moves on from the box instead of typing into it; Ctrl+Tab types the tab.
void TabLeavesTextBox(QTextEdit* box);
