#pragma once

namespace quillora {

// Who the run is signed in as, which decides the diary tree the windows write into.
enum class SignInMode {
    None,      // the sign-in window is up: nobody yet
    User,      // the user's diary, the tree user/userb
    Anonymous, // the anonymous mode, in the chosen category's folder of the tree user/usera
};

} // namespace quillora
