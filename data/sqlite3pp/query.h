#pragma once

#include "data/sqlite3pp/statement.h"

#include <iterator>
#include <string>

namespace sqlite3pp {

// A statement that reads rows, walked with an iterator.
class query : public statement {
public:
    // The current row. Column indexes are 0-based.
    class rows {
    public:
        // Reads one column after another with >>, starting at a column.
        class getstream {
        public:
            getstream(const rows* rws, int idx);

            template <typename T>
            getstream& operator>>(T& value)
            {
                value = rws_->get(idx_, T());
                ++idx_;
                return *this;
            }

        private:
            const rows* rws_;
            int idx_;
        };

        explicit rows(sqlite3_stmt* stmt);

        int data_count() const;
        int column_type(int idx) const;
        int column_bytes(int idx) const;

        template <typename T>
        T get(int idx) const
        {
            return get(idx, T());
        }

        int get(int idx, int) const;
        // The column read as int, compared with 0.
        bool get(int idx, bool) const;
        double get(int idx, double) const;
        long long int get(int idx, long long int) const;
        // The raw text; null for NULL.
        const char* get(int idx, const char*) const;
        // Throws std::logic_error for NULL.
        std::string get(int idx, std::string) const;
        const void* get(int idx, const void*) const;
        null_type get(int idx, null_type) const;

        getstream getter(int idx = 0) const;

    private:
        sqlite3_stmt* stmt_;
    };

    class query_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = rows;
        using difference_type = std::ptrdiff_t;
        using pointer = rows*;
        using reference = rows;

        // The end iterator.
        query_iterator();
        // Steps once; throws database_error when the step is neither a row nor done.
        explicit query_iterator(query* cmd);

        // Compares the results of the last steps only: every finished iterator equals end().
        bool operator==(const query_iterator& other) const;
        bool operator!=(const query_iterator& other) const;

        query_iterator& operator++();

        rows operator*() const;

    private:
        void advance();

        query* cmd_;
        int rc_;
    };

    using iterator = query_iterator;

    explicit query(database& db, const char* sql = nullptr);

    int column_count() const;
    const char* column_name(int idx) const;
    const char* column_decltype(int idx) const;

    iterator begin();
    iterator end();

private:
    friend class query_iterator;
};

} // namespace sqlite3pp
