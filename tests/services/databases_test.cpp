/*
 * Exercises the document database and the path-addressed realtime store through the fixture's
 * local services: who may read or write a path, how writes are checked and ordered, and what
 * happens when the database file is held or left open to others. Requests such as get, set and
 * remove return futures that wait_for steps to an answer, while peek, put and children are used
 * directly, without a wait. Where access matters, the path is built from the id of the user who
 * signed in.
 */
#include "services/services_fixture.h"
#include "support/held_database.h"

#include <filesystem>
#include <fstream>

using databases_test = services_fixture;
using snapshot = services::document_database::snapshot;
using testing::ElementsAre;

TEST_F(databases_test, a_document_is_shared_by_a_users_devices_and_closed_to_everyone_else)
{
    services::document_path const path{"users", sign_in().id};
    EXPECT_EQ(wait_for(local->documents().get(path)).value(), std::nullopt);
    EXPECT_TRUE(wait_for(local->documents().set(path, R"({"name":"Ёж"})")).ok());

    // Nobody has signed in on the tablet yet, so the first round of refusals is for a signed-out
    // caller. The second round, after the anonymous sign-in, is for a signed-in user who does not
    // own the path.
    launch("tablet");
    auto const expect_refusals = [&] {
        EXPECT_FALSE(wait_for(local->documents().get(path)).ok());
        EXPECT_FALSE(wait_for(local->documents().set(path, "{}")).ok());
        EXPECT_FALSE(wait_for(local->documents().replace(path, R"({"name":"Ёж"})", "{}")).ok());
        EXPECT_FALSE(wait_for(local->documents().remove(path)).ok());
        local->documents().listen(path, [](auto const&) { ADD_FAILURE() << "a stranger heard of the document"; });
        runtime.run_for(2);
    };
    expect_refusals();
    // An empty id must not match the missing user while nobody is signed in.
    EXPECT_FALSE(wait_for(local->documents().set({"users", ""}, "{}")).ok());
    wait_for(local->auth().sign_in_anonymously());
    expect_refusals();

    // The scripted sheet picks the first account again, so the owner returns, now on the tablet,
    // and finds the text untouched by the refused set, replace and remove.
    sign_in();
    EXPECT_EQ(wait_for(local->documents().get(path)).value(), R"({"name":"Ёж"})");
}

TEST_F(databases_test, a_replacement_is_written_only_over_the_text_that_it_expects)
{
    services::document_path const path{"users", sign_in().id};
    auto const replace = [&](std::string expected, std::string json) {
        return wait_for(local->documents().replace(path, std::move(expected), std::move(json))).ok();
    };
    // An absent document is not the same as an empty object: expecting "{}" fails while nothing is
    // stored, and the failure creates nothing.
    EXPECT_FALSE(replace("{}", "[1]"));
    EXPECT_EQ(local->documents().peek(path), std::nullopt);
    wait_for(local->documents().set(path, "{}"));
    EXPECT_TRUE(replace("{}", "[1]"));
    EXPECT_FALSE(replace("{}", "[2]"));
    EXPECT_EQ(local->documents().peek(path), "[1]");
}

TEST_F(databases_test, a_write_that_arrives_after_the_account_was_deleted_is_refused)
{
    services::document_path const path{"users", sign_in().id};
    // The delay keeps the set in flight while the account is deleted, so being signed in at the
    // time of the request is not enough for the write to land.
    local->calls().delay("documents.set", 1);
    auto const written = local->documents().set(path, "{}");
    wait_for(local->auth().delete_current_user());
    EXPECT_FALSE(wait_for(written).ok());
    EXPECT_EQ(local->documents().peek(path), std::nullopt);
}

TEST_F(databases_test, a_listener_hears_the_current_state_and_every_change_until_sign_out)
{
    services::document_path const path{"users", sign_in().id};
    std::vector<snapshot> heard;
    local->documents().listen(path, [&](snapshot const& content) { heard.push_back(content); });
    runtime.step();
    local->documents().set(path, "1");
    runtime.run_for(0.1);
    // This change goes through a second connection, past the services being tested, so the
    // listener has to notice it in the stored data. It gets 3 seconds for that, where the
    // services' own writes get 0.1.
    services::database(folder).run("UPDATE documents SET json = '2'");
    runtime.run_for(3);
    local->documents().remove(path);
    runtime.run_for(0.1);
    local->auth().sign_out();
    // The put succeeds without a user, so a listener that outlived the sign-out would add "3" to
    // the list.
    local->documents().put(path, "3");
    runtime.run_for(3);
    EXPECT_THAT(heard, ElementsAre(std::nullopt, "1", "2", std::nullopt));
}

TEST_F(databases_test, a_mailbox_is_read_and_emptied_by_its_owner_only)
{
    auto const id = sign_in().id;
    auto& realtime = local->realtime();
    realtime.put({"rewards", id}, "1");
    // The second mailbox has the user's id as its prefix, so comparing ids by prefix instead of as
    // a whole would let this user read it.
    realtime.put({"rewards", id + "2"}, "2");

    EXPECT_FALSE(wait_for(realtime.get({"rewards", id + "2"})).ok());
    EXPECT_FALSE(wait_for(realtime.remove({"rewards"})).ok());
    EXPECT_EQ(wait_for(realtime.get({"rewards", id})).value(), "1");
    wait_for(realtime.remove({"rewards", id}));
    EXPECT_THAT(realtime.children({"rewards"}), ElementsAre("2"));
}

TEST_F(databases_test, pushed_values_keep_their_order_and_a_slash_reaches_no_other_node)
{
    auto& realtime = local->realtime();
    realtime.push({"logs", "a"}, "1");
    // The slash is part of one key here and does not lead to a node "b" below "a", so "2" must not
    // show up among the children of "a".
    realtime.push({"logs", "a/b"}, "2");
    wait_for(realtime.push({"logs", "a"}, "3"));
    EXPECT_THAT(realtime.children({"logs", "a"}), ElementsAre("1", "3"));
}

TEST_F(databases_test, the_folder_and_the_database_are_closed_to_other_users_however_they_were_left)
{
    namespace fs = std::filesystem;
    auto const everybody_reads
        = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    fs::path const database = fs::path(folder) / "services.sqlite";
    for (bool const loosened : {false, true}) {
        if (loosened) {
            // The services go first, so that the modes are loosened while no launch has the files
            // open and the next launch has to tighten them.
            local.reset();
            fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec);
            fs::permissions(database, everybody_reads);
            std::ofstream(database.string() + "-journal").close();
            fs::permissions(database.string() + "-journal", everybody_reads);
            launch();
        }
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << loosened;
        for (auto const& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
    }
}

TEST_F(databases_test, a_database_held_by_another_program_from_the_first_launch_serves_once_it_is_freed)
{
    // The holder must have the file before the services open it, hence the reset ahead of it.
    local.reset();
    held_database holder(folder + "/services.sqlite");
    launch();
    EXPECT_FALSE(wait_for(local->auth().sign_in_anonymously()).ok());
    EXPECT_FALSE(wait_for(local->realtime().push({"logs", "a"}, "1")).ok());

    // There is no relaunch after the release: the same services that refused the requests above
    // must recover by themselves.
    holder.release();
    services::document_path const path{"users", sign_in().id};
    EXPECT_TRUE(wait_for(local->documents().set(path, "{}")).ok());
    EXPECT_EQ(wait_for(local->documents().get(path)).value(), "{}");
}
