#pragma once
// A record of named numbers and byte strings, and a stack of such records.
// Records are values: the stack keeps copies of its own, so the caller's
// record may change or go away at once.
#include <QByteArray>
#include <QString>
#include <variant>
#include <vector>

class KeyedRecord {
public:
    // Adding a name that is already there replaces its value.
    void addNumber(const QString& name, double value);
    void addBytes(const QString& name, const QByteArray& value);
    // False when the name is missing or holds bytes. The number is truncated
    // toward zero and saturated to the int range; NaN gives 0.
    bool getNumber(const QString& name, int* out) const;
    bool getBytes(const QString& name, QByteArray* out) const;  // false when missing or a number
    bool isEmpty() const;
    void clear();

private:
    using Value = std::variant<double, QByteArray>;
    const Value* find(const QString& name) const;
    void add(const QString& name, Value value);

    // A handful of values: a list searched in order beats a hash.
    std::vector<std::pair<QString, Value>> values_;
};

class KeyedRecordStack {
public:
    void push(const KeyedRecord& r);
    bool pop(KeyedRecord* out);  // moves the top record into *out; false when empty
    int count() const;
    void clear();

private:
    std::vector<KeyedRecord> records_;
};
