#pragma once

// Addresses and names compiled into the game for its start-up and menus (the store link of
// the game's own page is SocialSettings::StoreLink).
struct FrontEndSettings {
    // The maker's company name: the window title and the term the store search looks for.
    static constexpr const char* CompanyName = "Quindle Studios";
    // The maker's page at the social network, opened from the other-apps screen.
    static constexpr const char* SocialPage = "https://www.facebook.com/quindlestudios";
    // The app store's search service.
    static constexpr const char* StoreSearchAddress = "https://itunes.apple.com/";
    // The game's own id in the app store (left out of the maker's list of other apps).
    static constexpr const char* OwnStoreId = "912345678";
};
