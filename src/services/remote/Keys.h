/*
 * Gives the defaults table and the lookups one shared spelling for each remote key. The quoted
 * text is what has to match the server; a constant's own name matters only to the code and differs
 * from its text in several places.
 */
#pragma once

namespace velliora::Tovel {

/// The keys of the remote values, spelt as the server has them.
struct Keys {
    static constexpr const char* key_remote_aoa_active = "remote_aoa_active";
    // The server's key ends at "step", without the constant's "load".
    static constexpr const char* key_remote_aoa_time_between_step_load = "remote_aoa_time_between_step";
    static constexpr const char* key_remote_aoa_show_first_time_active = "remote_aoa_show_first_time_active";
    static constexpr const char* key_remote_aoa_pause_time_need_to_show_ads = "remote_aoa_pause_time_need_to_show_ads";
    // Day 1 uses the key without a number, and day 2 the one ending in 2.
    static constexpr const char* key_remote_interstital_capping_time_day1 = "remote_interstital_rate_time";
    static constexpr const char* key_remote_interstital_capping_time_day2 = "remote_interstital_rate_time2";
    static constexpr const char* key_remote_inter_reward_interspersed = "remote_inter_reward_interspersed";
    static constexpr const char* key_remote_inter_reward_interspersed_time = "remote_inter_reward_interspersed_time";
    static constexpr const char* key_remote_active_banner_ads = "active_banner_ads";
    // The room constants say "pirce", but their keys say "price".
    static constexpr const char* key_remote_room_pirce_w1 = "room_price_w1";
    static constexpr const char* key_remote_room_pirce_w2 = "room_price_w2";
    static constexpr const char* key_remote_room_vip_pirce_w2 = "room_vip_price_w2";
    static constexpr const char* key_remote_free_ads = "time_free_ads";
    static constexpr const char* key_remote_christmas_wait_time = "christmas_wait_time";
};

}  // namespace velliora::Tovel
