#pragma once

#include "data/sqlite3pp/null_type.h"

#include <sqlite3.h>

#include <string>

namespace sqlite3pp::ext {

// The arguments and result of one call of an SQL function or aggregate step.
class context {
public:
    explicit context(sqlite3_context* ctx, int nargs = 0, sqlite3_value** values = nullptr);

    int args_count() const;
    int args_bytes(int idx) const;
    int args_type(int idx) const;

    template <typename T>
    T get(int idx) const
    {
        return get(idx, T());
    }

    int get(int idx, int) const;
    bool get(int idx, bool) const;
    double get(int idx, double) const;
    long long int get(int idx, long long int) const;
    const char* get(int idx, const char*) const;
    // Throws std::logic_error for NULL.
    std::string get(int idx, std::string) const;
    const void* get(int idx, const void*) const;
    null_type get(int idx, null_type) const;

    void result(int value);
    void result(double value);
    void result(long long int value);
    // Not copied when fstatic is true: the text must outlive the statement.
    void result(const char* value, bool fstatic = true);
    void result(const std::string& value);
    void result(const void* value, int n, bool fstatic = true);
    void result(null_type);
    void result();
    void result_copy(int idx);
    void result_error(const char* message);

    void* aggregate_data(int size);
    int aggregate_count();

private:
    sqlite3_context* ctx_;
    int nargs_;
    sqlite3_value** values_;
};

} // namespace sqlite3pp::ext
