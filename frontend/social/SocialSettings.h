#pragma once

// Addresses compiled into the game for its social features.
struct SocialSettings {
    // The game's page in the store, linked from a posted result.
    static constexpr const char* StoreLink = "https://play.google.com/store/apps/details?id=com.quindlestudios.vellum2d";
    // The game's app link at the social network: link shares and invitations.
    static constexpr const char* AppLink = "https://fb.me/vellum2d";
    // The preview picture shown with link shares and invitations.
    static constexpr const char* PreviewPicture = "https://graph.facebook.com/vellum2d/picture?width=1000";
};
