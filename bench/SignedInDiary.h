#pragma once
// A program folder of its own, prepared as the program prepares it, with the user signed in:
// what the main window's benchmarks start from.
#include "app/Startup.h"
#include "context/AppContext.h"

#include <QTemporaryDir>

#include <memory>

namespace quillora::bench {

struct SignedInDiary
{
    QTemporaryDir folder;
    std::unique_ptr<AppContext> ctx;

    SignedInDiary() : ctx(std::make_unique<AppContext>(folder.path(), Services::fakes(folder.path())))
    {
        prepareProgram(*ctx);
        ctx->state().signInMode = SignInMode::User;
    }
};

} // namespace quillora::bench
