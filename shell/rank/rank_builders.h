#pragma once
// Builders of the leaderboard client's scene parts.
#include "engine/core/game_object.h"

// RankControl and PosControl on the persistent root's "Services" object.
void BuildRankServices(engine::GameObject& services);

// StarShowPHxt on the hub canvas, with a "RankText" line inside each game
// card (HubPanel/PageN/<card>). Call after the cards are built.
void BuildStarShowPHxt(engine::GameObject& canvas);
