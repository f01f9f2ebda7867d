#pragma once

#include "platform/core/NamedEnum.h"

namespace hayloft {

// A member's name is also the name of its clip. In a search, NONE and ALL both mean any.

// clang-format off
NAMED_ENUM(SOUND_TYPE,
    NONE = 0,
    Animals_bee_house_tap = 100, Animals_bee_tap, Animals_bird_tap, Animals_boy_1_happy, Animals_boy_1_tap,
    Animals_boy_2_happy, Animals_boy_2_tap, Animals_bug_tap, Animals_bull_happy, Animals_bull_tap, Animals_calf_tap,
    Animals_cat_eat, Animals_cat_happy, Animals_cat_tap, Animals_chiken_eat, Animals_chiken_tap, Animals_chiken_walk,
    Animals_cock_crowing, Animals_cock_run, Animals_cock_scissors, Animals_cow_drink, Animals_cow_eat,
    Animals_cow_goat_bell, Animals_cow_milk, Animals_cow_tap, Animals_dog_1_eat, Animals_dog_1_tap, Animals_dog_2_tap,
    Animals_dog_bee_ball, Animals_dog_bee_tap, Animals_donkey_eat, Animals_donkey_happy, Animals_donkey_tap,
    Animals_duck_tap, Animals_foal_eat, Animals_foal_happy, Animals_foal_tap, Animals_girl_boy_bug_eat,
    Animals_girl_happy, Animals_girl_tap, Animals_goat_happy, Animals_goat_scissors, Animals_goose_run,
    Animals_goose_scissors, Animals_hedgehog_tap, Animals_horse_donkey_eat, Animals_horse_joy, Animals_horse_tap,
    Animals_mouse_squirell_tap, Animals_pig_clean, Animals_pig_mini_clean, Animals_pig_mini_tap, Animals_pig_mini_eat,
    Animals_pig_tap, Animals_rabbit_squirell_eat, Animals_rabbit_tap, Animals_scarecrow, Animals_sheep_eat,
    Animals_sheep_happy, Animals_sheep_run, Animals_sheep_tap, Animals_turkey_run, Animals_turkey_tap,
    Animals_goose_tap, Animals_chik_run, Animals_chik_tap, Animals_butterfly_tap,
    Common_barrow = 1000, Common_cow_milk, Common_door_house_stairs, Common_egg, Common_finish, Common_grass,
    Common_leafs, Common_pool, Common_puzzle_tap, Common_scissors, Common_shovel, Common_sun, Common_take_item,
    Common_tractor, Common_tractor_move, Common_watering_can, Common_place, Common_cow_bucket, Common_bell,
    Common_fall, Common_seed, Common_jar, Common_eat,
    UI_Button_Click = 10000, UI_Button_Click_Back, UI_Button_Click_Next, UI_Button_Click_Close,
    UI_Button_Click_Email = 10100, UI_Button_Click_OtherApps, UI_Button_Click_Rate, UI_Button_Click_Sound,
    UI_Button_Show = 10200, UI_Popup_Hide = 10300, UI_Popup_Show,
    Tutorial_TouchDown = 20000,
    ALL = 999999);
// clang-format on

NAMED_ENUM(MUSIC_TYPE, NONE = 0, Menu = 10, Puzzle = 20, Game = 30, ALL = 999999);

// The game has no spoken lines; the kind is only carried along.
NAMED_ENUM(VOICE_TYPE, NONE = 0, ALL = 999999);

}  // namespace hayloft
