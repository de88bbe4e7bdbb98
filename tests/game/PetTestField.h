#pragma once

// The whole application on fakes, run to its first local round, with a target whose place the
// test sets and helpers to place pets of the test's own.

#include "PlayerTestField.h"

#include "gameplay/Pets/BasePet.h"
#include "gameplay/Pets/PetHooks.h"

#include <memory>
#include <vector>

/// A target that stands where the test puts it.
class ScriptedTarget : public PetHooks {
public:
    double GetCurrTargetX() override { return x; }
    double GetCurrTargetY() override { return y; }
    double GetCurrTargetHeight() override { return height; }
    Target* GetCurrTarget() override { return target; }
    bool IsMultiplayerGUIOpen() override { return multiplayerOpen; }

    double x = 250;
    double y = 300;
    double height = 80;
    Target* target = nullptr;
    bool multiplayerOpen = false;
};

class PetTestField : public PlayerTestField {
protected:
    static constexpr double DT = 1.0 / 60.0;

    void SetUp() override {
        PlayerTestField::SetUp();
        BasePet::SetHooks(&m_target);
    }
    void TearDown() override {
        for (auto& pet : m_pets) {
            pet->Destroy();
        }
        m_pets.clear();
        BasePet::SetHooks(nullptr);
        PlayerTestField::TearDown();
    }

    /// A pet of skin `id` placed on the field.
    BasePet& PlacePet(int id) {
        m_pets.push_back(BasePet::CreatePet(id));
        m_pets.back()->CreateForGame();
        return *m_pets.back();
    }
    /// A placed pet of skin `id` whose factor is `factor` (pets alternate between 10 and 0).
    BasePet& PlacePetWithFactor(int id, double factor) {
        auto pet = BasePet::CreatePet(id);
        if (pet->GetRandomFactor() != factor) {
            pet = BasePet::CreatePet(id);
        }
        pet->CreateForGame();
        m_pets.push_back(std::move(pet));
        return *m_pets.back();
    }
    /// Runs the pet's own frame `count` times.
    static void Step(BasePet& pet, int count = 1, double dt = DT) {
        for (int i = 0; i < count; ++i) {
            pet.BaseUpdate(dt);
            pet.Update(dt);
        }
    }
    static double X(const BasePet& pet) { return pet.GetArmature()->display()->x(); }
    static double Y(const BasePet& pet) { return pet.GetArmature()->display()->y(); }
    static std::string Animation(const BasePet& pet) {
        return pet.GetArmature()->animation().currentAnimationName();
    }

    ScriptedTarget m_target;
    std::vector<std::unique_ptr<BasePet>> m_pets;
};
