// What the text boxes do beyond Qt's line edit: every paste reads the clipboard through the desktop, which
// answers within a second, never through Qt's own read, which stops the window while another program keeps it
// waiting; and their menu, in German, which reads nothing to be shown.
#include "converter_window.h"
#include "qt_text.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

using form::Control;

namespace {

// Qt's line edit makes one step to undo of all the typing in a row; a move of the cursor ends a step, as Qt's
// own paste ends one before and after it.
void endUndoStep(QLineEdit* edit)
{
    const int cursor = edit->cursorPosition();
    const int start = edit->selectionStart();
    const int length = static_cast<int>(edit->selectedText().size());
    if (edit->text().isEmpty())
        return;
    edit->setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
    edit->setCursorPosition(cursor);
    // A selection comes back with the cursor at the end it had.
    if (length > 0)
        cursor == start ? edit->setSelection(start + length, -length) : edit->setSelection(start, length);
}

}  // namespace

Control ConverterWindow::focused() const
{
    for (const form::ControlLayout& row : form::kControls) {
        if (control(row.control)->hasFocus())
            return row.control;
    }
    return Control::None;
}

void ConverterWindow::insertText(Control field, std::u16string_view text)
{
    auto* edit = control<QLineEdit>(field);
    endUndoStep(edit);
    edit->insert(qText(text));
    endUndoStep(edit);
}

bool ConverterWindow::fieldEvent(Control field, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
            return false;
        form.pasteInto(field, form::PasteSource::Clipboard);
        return true;
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection where the desktop has one (X11), at the place it was pressed.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        control<QLineEdit>(field)->deselect();
        form.pasteInto(field, form::PasteSource::Selection);
        return true;
    case QEvent::ContextMenu: showFieldMenu(field, static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
    default: return false;
    }
}

void ConverterWindow::showFieldMenu(Control field, QPoint where)
{
    auto* edit = control<QLineEdit>(field);
    const bool editable = !edit->isReadOnly();
    const bool selected = edit->hasSelectedText();
    QMenu menu(edit);
    const auto add = [&](std::u16string_view text, bool enabled, auto action) {
        menu.addAction(qText(text), edit, action)->setEnabled(enabled);
    };
    add(texts::kMenuUndo, editable && edit->isUndoAvailable(), &QLineEdit::undo);
    add(texts::kMenuRedo, editable && edit->isRedoAvailable(), &QLineEdit::redo);
    menu.addSeparator();
    add(texts::kMenuCut, editable && selected, &QLineEdit::cut);
    add(texts::kMenuCopy, selected, &QLineEdit::copy);
    add(texts::kMenuPaste, editable, [this, field] { form.pasteInto(field, form::PasteSource::Clipboard); });
    add(texts::kMenuDelete, editable && selected, [edit] { edit->del(); });
    menu.addSeparator();
    add(texts::kMenuSelectAll, !edit->text().isEmpty(), &QLineEdit::selectAll);
    menu.exec(where);
}
