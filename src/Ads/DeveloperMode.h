#pragma once
// Whether the developer keys work (a world service the front end sets from --developer). Off by
// default: a stray key on a desktop keyboard must not erase a player's progress.
struct DeveloperMode {
    bool enabled = false;
};
