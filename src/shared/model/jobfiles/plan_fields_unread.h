#pragma once
// The values of a plan element that its file's reader could not read (a beam width "1E+308" for
// a 16-bit field), each kept as 0 in the element: which field and the text the file holds, kept
// with the element so that a calculation that takes it can name them (ZeroedReadings::planUnread).
#include <QString>

#include <memory>
#include <vector>

namespace qrt95 {

class PlanFieldsUnread {
public:
    struct Field {
        const char* caption;   // the field's caption, UTF-8 ("梁巾")
        QString text;          // as the file holds it
    };
    bool empty() const { return !fields_; }
    // Field `caption` (a literal) of the element, number `number` (from 1) in its file, could not
    // be read: its text `text`.
    void add(int number, const char* caption, const QString& text)
    {
        if (!fields_)
            fields_ = std::make_shared<Fields>();
        else if (fields_.use_count() > 1)   // (a copy's fields stay its own)
            fields_ = std::make_shared<Fields>(*fields_);
        fields_->number = number;
        fields_->fields.push_back({caption, text});
    }
    const std::vector<Field>& fields() const
    {
        static const std::vector<Field> none;
        return fields_ ? fields_->fields : none;
    }
    // The element's number in its file; 0 for an element read whole.
    int number() const { return fields_ ? fields_->number : 0; }
    // What a reading found is no part of the element's value: an element equals one of the same
    // values however each was read.
    bool operator==(const PlanFieldsUnread&) const { return true; }

private:
    // null for an element read whole (nearly every one): one pointer a record
    struct Fields {
        int number = 0;
        std::vector<Field> fields;
    };
    std::shared_ptr<Fields> fields_;
};

} // namespace qrt95
