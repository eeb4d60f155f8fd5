#include <TextView.h>

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <string_view>

namespace {

// Wraps at the text rectangle's width, or at the visible width when that is narrower.
class TextViewWidget : public QTextEdit {
public:
    explicit TextViewWidget(int wrapWidth) : wrapWidth(wrapWidth) {
        setAcceptRichText(false);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setLineWrapMode(QTextEdit::FixedPixelWidth);
        setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        setLineWrapColumnOrWidth(wrapWidth);
        setTabChangesFocus(true);
    }

protected:
    // Tab and Shift+Tab move the focus on (tabChangesFocus); Ctrl+Tab types the tab instead.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier &&
            !isReadOnly()) {
            insertPlainText("\t");
            return;
        }
        QTextEdit::keyPressEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QTextEdit::resizeEvent(event);
        int width = std::min(wrapWidth, viewport()->width());
        if (lineWrapColumnOrWidth() != width) setLineWrapColumnOrWidth(width);
    }

private:
    int wrapWidth;
};

} // namespace

BTextView::BTextView(BRect frame, const char* name, BRect textRect, uint32 resizingMode,
                     uint32 flags)
    : BView(frame, name, resizingMode, flags, new TextViewWidget(int(textRect.Width()) + 1)) {
    Widget()->setFocusPolicy((flags & B_NAVIGABLE) ? Qt::StrongFocus : Qt::ClickFocus);
    applyInteraction();
}

QTextEdit* BTextView::Editor() const {
    return static_cast<QTextEdit*>(Widget());
}

void BTextView::SetText(const char* newText) {
    given = newText ? newText : "";
    Editor()->setPlainText(QString::fromUtf8(given.c_str()));
    shown = current();
}

// The raw text, not the plain-text export, which would turn non-breaking spaces into spaces and
// line separators into line feeds; only the paragraph ends become LF.
std::string BTextView::current() const {
    QString raw = Editor()->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return raw.toUtf8().toStdString();
}

const char* BTextView::Text() const {
    text = current();
    if (text == shown) text = given;
    return text.c_str();
}

int32 BTextView::TextLength() const {
    return int32(std::string_view(Text()).size());
}

void BTextView::MakeEditable(bool on) {
    editable = on;
    applyInteraction();
}

bool BTextView::IsEditable() const {
    return editable;
}

void BTextView::MakeSelectable(bool on) {
    selectable = on;
    applyInteraction();
}

// Read-only text stays selectable with the mouse and the keyboard, so Ctrl+C copies it.
void BTextView::applyInteraction() {
    QTextEdit* editor = Editor();
    editor->setReadOnly(!editable);
    Qt::TextInteractionFlags flags = Qt::NoTextInteraction;
    if (editable)
        flags = Qt::TextEditorInteraction;
    else if (selectable)
        flags = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    editor->setTextInteractionFlags(flags);
}
