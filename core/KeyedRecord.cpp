/*
 * Keeps a record as a vector of name/value pairs, each value a double or a byte string, and a
 * stack of records as a vector whose back is the top. Both add calls go through add, so a name
 * occurs at most once; both getters go through find's linear search and fail on a value of the
 * other kind.
 */
#include "core/KeyedRecord.h"

#include <climits>
#include <cmath>

const KeyedRecord::Value* KeyedRecord::find(const QString& name) const
{
    for (const auto& [n, v] : values_)
        if (n == name)
            return &v;
    return nullptr;
}

void KeyedRecord::add(const QString& name, Value value)
{
    // Replacing in place keeps the name at the position where it was first added.
    for (auto& [n, v] : values_)
        if (n == name) {
            v = std::move(value);
            return;
        }
    values_.emplace_back(name, std::move(value));
}

void KeyedRecord::addNumber(const QString& name, double value) { add(name, value); }

void KeyedRecord::addBytes(const QString& name, const QByteArray& value) { add(name, value); }

bool KeyedRecord::getNumber(const QString& name, int* out) const
{
    const Value* v = find(name);
    if (!v || !std::holds_alternative<double>(*v))
        return false;
    const double d = std::get<double>(*v);
    int n;
    // Example: 3.9 gives 3, -3.9 gives -3 and 1e10 gives INT_MAX.
    if (std::isnan(d))
        n = 0;
    else if (d >= double(INT_MAX))
        n = INT_MAX;
    else if (d <= double(INT_MIN))
        n = INT_MIN;
    else
        n = int(d);
    // A null out still reports whether the number is there.
    if (out)
        *out = n;
    return true;
}

bool KeyedRecord::getBytes(const QString& name, QByteArray* out) const
{
    const Value* v = find(name);
    if (!v || !std::holds_alternative<QByteArray>(*v))
        return false;
    if (out)
        *out = std::get<QByteArray>(*v);
    return true;
}

bool KeyedRecord::isEmpty() const { return values_.empty(); }

void KeyedRecord::clear() { values_.clear(); }

void KeyedRecordStack::push(const KeyedRecord& r) { records_.push_back(r); }

bool KeyedRecordStack::pop(KeyedRecord* out)
{
    if (records_.empty())
        return false;
    if (out)
        *out = std::move(records_.back());
    records_.pop_back();
    return true;
}

int KeyedRecordStack::count() const { return int(records_.size()); }

void KeyedRecordStack::clear() { records_.clear(); }
