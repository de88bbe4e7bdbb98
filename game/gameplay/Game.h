#pragma once

#include "gameplay/BaseGameObject.h"
#include "gameplay/PostStepQueue.h"

#include "platform/display/Container.h"

#include <box2d/b2_world.h>

#include <functional>
#include <memory>
#include <vector>

class GameCamera;
class FieldBackdrop;

/// The hub of round play: the one physics world, the field objects and the drawing layers.
/// The display root makes the single instance once loading has finished and calls `init`;
/// everything else reaches it through `Self`. Each frame `Update` steps the world once and
/// walks the field objects in the order they were made, dropping the dead ones.
class Game {
public:
    /// One physics step per frame, whatever the frame time.
    static constexpr float m_timeStep = 1.0f / 30.0f;
    static constexpr int m_velocityIterations = 10;
    static constexpr int m_positionIterations = 10;
    /// Gravity in metres per second squared, y downwards on screen.
    static constexpr float GRAVITY_Y = 10.0f;

    /// Becomes `Self`.
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// The single hub, or none before the display root has made it.
    static Game* Self() { return m_self; }

    /// Builds the world, the drawing layers (as a child of `root`) and the ground.
    void init(platform::Container& root);
    /// The frame: sound, network, one world step, the field objects, localised texts.
    void Update(double dt);

    /// Takes ownership of a field object; every field object calls it as it is made. Objects
    /// added during the pass over the list are reached in the same pass.
    void AddObject(BaseGameObject* object);

    /// While true every touch on the field is ignored (a lost context being rebuilt).
    static void SetIgnoreTap(bool ignore) { m_ignoreTap = ignore; }
    /// The live camera, or none before `init`.
    GameCamera* GetCamera() const { return m_cam.get(); }

    /// Seconds of frame time since the hub started.
    static double GetLocalWorkTime() { return m_workTime; }

    /// Runs a change to the world now, or right after the step when the world is stepping.
    void RunAfterStep(std::function<void()> change);

    /// The physics world; characters, arrows and targets make their bodies in it.
    static std::unique_ptr<b2World> m_world;
    static bool m_ignoreTap;

private:
    void UpdateObjects(double dt);

    static Game* m_self;
    static double m_workTime;

    platform::Container* m_rootSprite = nullptr;
    std::shared_ptr<GameCamera> m_cam;
    std::vector<std::unique_ptr<BaseGameObject>> m_objects;
    PostStepQueue m_afterStep;
    std::unique_ptr<FieldBackdrop> m_backdrop;
};
