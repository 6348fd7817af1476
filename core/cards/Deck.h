#pragma once

#include "core/cards/CardMask.h"

#include <string>
#include <string_view>

// Card text of the standard deck: a rank letter from "23456789TJQKA" and a suit letter from "hdcs".

// The two-letter text of a card 0-51 ("Ah", "2s"); "" for any other number.
std::string CardToText(int nCard);

// Reads the first two characters of text as a card, ignoring the case of both letters. Returns true and
// writes the card when both letters are recognised; otherwise returns false and leaves card untouched.
bool TextToCard(std::string_view text, int& nCard);

// Writes the cards of the mask into cards (room for 52), highest card number first (spades, clubs,
// diamonds, hearts; aces first within a suit), and returns how many were written.
int MaskToCards(CardMask mask, int* pCards);

// The cards of the mask in the order of MaskToCards, separated by one blank ("As Kc 2h"); "" when empty.
std::string MaskToText(CardMask mask);
