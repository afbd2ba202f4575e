#pragma once

#include <string>
#include <vector>

namespace engine {

// What a share posts. A link share's image is the address of a preview picture; a photo
// share's image is a local file path.
enum class ShareType { Link = 1, Photo = 2 };

struct ShareInfo {
    ShareType type = ShareType::Link;
    std::string link;
    std::string title;
    std::string text;
    std::string image;
};

// A user as the social network's graph describes one.
struct GraphUser {
    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string pictureUrl;
    bool installed = false; // has the game
};

// One page of friends who could be invited, with the cursors to the neighbouring pages.
struct InvitableFriends {
    std::vector<GraphUser> friends;
    std::string previousCursor;
    std::string nextCursor;
};

} // namespace engine
