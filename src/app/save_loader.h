#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velmora {

struct save_data;

// Reads the save document from the preferences, merges in what an older storage layout left there, and recovers from
// texts that cannot be read. Such a text is kept as a file beside the preferences (`engine::damaged_copies`).
class save_loader {
public:
    // Which records were unreadable. A whole document counts as its common record.
    struct damage_report {
        bool system = false;
        bool common = false;
        bool world = false;
    };

    std::unique_ptr<save_data> load();

    damage_report const& damage() const { return m_damage; }
    bool used_earlier_document() const { return m_used_earlier_document; }

private:
    std::unique_ptr<save_data> read_or_recover(std::string const& text);
    std::unique_ptr<save_data> create_from_legacy_records();
    void merge_later_legacy_worlds(save_data&);
    template <typename Record>
    bool read_legacy(std::string const& key, Record& record, bool& damaged);
    void store(save_data const&) const;

    damage_report m_damage;
    bool m_used_earlier_document = false;
    std::vector<std::string> m_legacy_keys;
};

} // namespace velmora
