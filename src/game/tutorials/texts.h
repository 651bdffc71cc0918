/*
 * Keeps the wording of the tutorials as compile-time strings, so that scripts name a text instead
 * of repeating it. Line breaks and colour tags are part of the strings.
 */
#pragma once

namespace game::tutorials {

struct TutorialTexts {
  static constexpr auto TapOnTheTask = "Tap on the task bubble.";
  // This apostrophe is not ASCII, so the file must stay in UTF-8.
  static constexpr auto LetsStart = "Let’s start!";
  static constexpr auto Collections = "Click here to open \nthe collections menu.";
  static constexpr auto ItemTap = "Tap on an item to pick it up!";
  static constexpr auto Goals = "Find all items on the list to\ncomplete the level!";
  static constexpr auto ProducerTap =
      "Some animated objects are interactive.\nTap on them to get hidden items!";
  static constexpr auto ItemInProducerTap = "Don't forget to collect your item!";
  static constexpr auto Zoom = "You can zoom in/out the scene!";
  // The compiler joins adjacent literals with nothing between them, so each line but the last
  // needs its own \n. The tag pair colours just the one word it encloses.
  static constexpr auto BoosterHintBottom =
      "Here are some magnifying glasses\n"
      "from your grandfather.\n"
      "<color=#4bc022>Free</color> for your first try!";
  static constexpr auto BoosterMagnetBottom =
      "Use the magnet to collect three objects\n"
      "at once. Here you go, Daddy said\n"
      "it was a legacy from Mr. Tavrin.\n"
      "<color=#4bc022>Free</color> for your first try!";
  static constexpr auto BoosterCompassBottom =
      "The compass arrow will show you\n"
      "the location of objects. Here are\n"
      "some that once belonged to Mr. Tavrin.\n"
      "<color=#4bc022>Free</color> for your first try!";
};

}  // namespace game::tutorials
