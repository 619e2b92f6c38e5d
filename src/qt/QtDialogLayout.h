#pragma once
// The layout the small credit dialogs share: an explanation, one input, and OK and Cancel.

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace qn {

// Lays out `text`, `input` and an OK (default) / Cancel row in `dialog` at a fixed size; Cancel
// rejects the dialog. The caller connects OK.
void LayOutInputDialog(QDialog* dialog, QLabel* text, QWidget* input, QPushButton*& ok, QPushButton*& cancel);

}  // namespace qn
