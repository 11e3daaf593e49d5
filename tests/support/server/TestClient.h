#pragma once

#include "platform/runtime/Value.h"

namespace fc::test {

/// A member who speaks the game's protocol by hand. Each call waits for its answer and needs no loop.
class TestClient {
public:
    /// Logs in with these fields of "/connect": a new member, unless they say otherwise.
    explicit TestClient(std::string hostUrl, Record login = {});

    /// Sends "VERB /path" with the session and the next `qid`, and gives the whole reply: absent when none came.
    Value send(const std::string& verbAndPath, Record fields = {});
    /// Gives the reply's `data`, and throws when there is none.
    Value call(const std::string& verbAndPath, Record fields = {});
    /// The error type, or empty when the request succeeds.
    std::string refusal(const std::string& verbAndPath, Record fields = {})
    {
        return send(verbAndPath, std::move(fields))["error"]["message"].textOr();
    }
    /// Posts a form to any path of the host, and gives the body.
    std::string post(const std::string& path, const Record& fields) const;
    /// The body, or the status as text when that is not 200.
    std::string get(const std::string& path) const;

    /// Logs in again, as the game does when it starts.
    const Value& login();
    std::string id() const { return record["memberId"].text(); }
    /// Takes and acknowledges the pushed messages, and gives their types joined by commas.
    std::string poll();

    std::string hostUrl;
    /// What the last login answered.
    Value record;
    int qid = 0;

private:
    int acknowledged_ = 0;
};

} // namespace fc::test
