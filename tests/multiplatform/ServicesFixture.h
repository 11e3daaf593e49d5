#pragma once

#include "foundation/log/Log.h"
#include "foundation/promise/Promise.h"
#include "multiplatform/ExternalAPI.h"
#include "multiplatform/desktop/DesktopServices.h"
#include "platform/extensions/standins/StandIns.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/SealedFileStore.h"
#include "support/desktop/RenderedStage.h"
#include "support/http/TestHttpServer.h"
#include "support/runtime/TestFolders.h"

#include <gtest/gtest.h>

namespace fc::test {

using namespace multiplatform;
using extensions::Outcome;

/// The facade as the game wires it, over the stand-ins and a scriptable host.
struct ServicesFixture : testing::Test, TestFolders, RenderedStage {
    ServicesFixture()
    {
        stage.backgroundColor = 0x4C9A50;
        ProtectedStore::install(std::make_unique<SealedFileStore>("test"));
        host.on("/identity/token", [](const TestHttpServer::Request& request) {
            return json(Record{{"token", "token-of-" + request.fields["id"].text()}});
        });
        restart();
    }
    ~ServicesFixture() override { ProtectedStore::install(nullptr); }

    static TestHttpServer::Reply json(const Value& body) { return {Json::stringify(body)}; }

    /// A new facade over the same extensions.
    void reboot()
    {
        if (external)
            external->dispose();
        external.reset();
        external = std::make_unique<ExternalAPI>(stage);
        services->install(*external);
    }

    /// The process dies without warning and starts again: only what is on disk remains.
    void restart(double build = 0.7)
    {
        external.reset();
        stage.overlay().removeChildren(true);
        services = std::make_unique<DesktopServices>(stage, ProductSettings{.hostUrl = host.url(), .build = build});
        reboot();
    }

    extensions::StandIns& standIns() const { return services->standIns(); }

    /// Presses an overlay's button, and waits for the overlay to go.
    void choose(const std::string& button)
    {
        advance(400);
        tap(get(button));
        advance(400);
    }

    bool shows(std::string_view text)
    {
        return std::ranges::any_of(shownTexts(), [&](const auto& shown) { return shown.find(text) != shown.npos; });
    }

    /// How often the text has been logged during this test.
    int logged(std::string_view text) const
    {
        int count = 0;
        for (auto at = Log::traces().find(text, logStart); at != text.npos; at = Log::traces().find(text, at + 1))
            ++count;
        return count;
    }

    /// "resolved", "pending" or the type of the failure, once all that needs no time has run.
    std::string outcome(const Promise<>& promise)
    {
        settle();
        return promise.resolved() ? "resolved" : promise.rejected() ? promise.reason().message : "pending";
    }

    template <class T>
    T result(const Promise<T>& promise)
    {
        if (const std::string state = outcome(promise); state != "resolved")
            throw std::runtime_error("The promise has no value: " + state);
        return promise.value();
    }

    const std::size_t logStart = Log::traces().size();
    TestHttpServer host;
    std::unique_ptr<DesktopServices> services;
    std::unique_ptr<ExternalAPI> external;
};

} // namespace fc::test
