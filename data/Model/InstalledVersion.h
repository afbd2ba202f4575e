#pragma once

#include <string>

namespace QuindleStudios::Vellum2d::Client::Model {

// One application version that has run on the device (table InstalledVersion). A plain value; Id 0 means no row.
class InstalledVersion {
public:
    InstalledVersion() = default;
    InstalledVersion(const int& id,
        const std::string& appVersion)
        : _id(id)
        , _appVersion(appVersion)
    {
    }
    InstalledVersion(const InstalledVersion&) = default;
    InstalledVersion(InstalledVersion&&) = default;
    InstalledVersion& operator=(const InstalledVersion&) = default;
    InstalledVersion& operator=(InstalledVersion&&) = default;
    ~InstalledVersion() = default;

    int Id() const { return _id; }
    const std::string& AppVersion() const { return _appVersion; }

    void SetId(int value) { _id = value; }
    void SetAppVersion(const std::string& value) { _appVersion = value; }

private:
    int _id = 0;
    std::string _appVersion;
};

} // namespace QuindleStudios::Vellum2d::Client::Model
