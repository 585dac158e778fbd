#pragma once

// A one-line field that paints a long value as fast as a short one. The line edit lays out the whole
// value twice at every paint (once to measure it, once to draw it), which for a value of 10,000
// characters costs about two milliseconds a paint. A field that is not being edited shows its value
// from its start, and then only what it can show of the value is laid out and drawn; what the field
// holds and how it edits are the line edit's own.

#include <QLineEdit>

class FieldEdit final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // Whether the next paint lays out only the shown start of the value: a value over
    // kLongestShapedText characters laid out unshaped in one face (no font merging), every character
    // of a left-to-right script that needs no shaping, the cursor at the start, nothing selected, no
    // focus, the line edit's own left-aligned, vertically centred look.
    bool DrawsShownPartOnly() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Each character of the value once when the next paint lays out only the shown start; else empty.
    QString charactersIfShownPartOnly() const;
    void paintShownPart(const QString& characters);
};
