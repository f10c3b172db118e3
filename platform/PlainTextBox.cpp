#include "platform/PlainTextBox.h"
#include <QEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <utility>

namespace {

// Qt's plain text layout, which lays a block out when it is asked for the
// block's place, and when a change within one paragraph lands in a block
// with lines. Hidden, this one lays out nothing and catches up when the box
// is shown, before its first paint.
class ShownOnlyLayout : public QPlainTextDocumentLayout {
public:
    ShownOnlyLayout(QTextDocument* document, QPlainTextEdit* box) : QPlainTextDocumentLayout(document), m_box(box)
    {
        box->installEventFilter(this);
    }

    QRectF blockBoundingRect(const QTextBlock& block) const override
    {
        if (putOff() && block.isValid() && block.layout()->lineCount() == 0) {
            m_behind = true;
            return QRectF();
        }
        return QPlainTextDocumentLayout::blockBoundingRect(block);
    }

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        if (!putOff()) {
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
            return;
        }
        m_behind = true;
        // The changed blocks lose their old lines, as they do when shown.
        const QTextDocument* doc = document();
        const QTextBlock last = doc->findBlock(std::max(0, from + charsAdded - 1));
        for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
            block.clearLayout();
            if (block == last)
                break;
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // As far as Qt's layout knows, everything changed.
        if (watched == m_box && event->type() == QEvent::Show && std::exchange(m_behind, false))
            QPlainTextDocumentLayout::documentChanged(0, 0, document()->characterCount());
        return false;
    }

private:
    // Hidden and at the top of its text: scrolled into a paragraph, Qt places
    // the view by the lines of the top block, which then have to be there.
    bool putOff() const
    {
        return !m_box->isVisible() && m_box->verticalScrollBar()->value() == 0
            && m_box->horizontalScrollBar()->value() == 0;
    }

    QPlainTextEdit* m_box;
    mutable bool m_behind = false;
};

}  // namespace

void layOutWhenShown(QPlainTextEdit* box)
{
    QTextDocument* doc = box->document();
    doc->setDocumentLayout(new ShownOnlyLayout(doc, box));
    // The box takes up the new layout as its own.
    box->setDocument(doc);
}
