#pragma once
#include <QObject>

// Whether the open document has changes that are not saved: marked and
// saved through DocumentState by the commands that change or save it, set
// alone by those that leave the Save button as it is (the memo, clearing the
// correlations, the example, an open). The caption's marker follows its changes;
// the Save button follows its marks and saves, which are events of their own.
class ModifiedState : public QObject {
    Q_OBJECT
public:
    bool isModified() const { return m_modified; }
    // A change to the document. Every mark enables the Save button again,
    // also when the document was modified already.
    void mark();
    // The document is as its file holds it; the Save button is disabled and
    // the caption drawn again, since the path may have changed with it.
    void markSaved();
    // The state alone: the Save button keeps its state.
    void set(bool modified);

signals:
    void changed(bool modified);
    void marked();
    void saved();

private:
    bool m_modified = false;
};

// The program's one document state.
ModifiedState& modifiedState();
