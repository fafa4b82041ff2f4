/*
 * Renders a PNG portrait for the items in the catalogue by placing each template alone before a
 * camera in a hidden window. The window is OVERSAMPLE times larger than the picture, and the
 * capture is averaged down to smooth its edges. For each item the drawn points give a centre and
 * radius, these set the camera, one step is run, and the capture is reduced and written before the
 * item is destroyed. Items share one camera and one runtime, so each must be gone before the next
 * is drawn.
 */
#include "app/PortraitCommand.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/GameComponents.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Node.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/host/Runtime.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/ResourceFiles.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/window/PngFile.h"
#include "engine/window/WindowHost.h"

namespace Tessavale {

namespace {

// Window pixels per picture pixel along each axis: a 128 pixel portrait is drawn at 512 x 512, and
// 16 samples make one pixel.
constexpr int OVERSAMPLE = 4;

int Usage(const std::string& problem) {
    std::fprintf(stderr, "tessavale portraits: %s\nusage: tessavale portraits [--out DIR] [--size N]\n",
                 problem.c_str());
    return 2;  // as every other command line mistake
}

// Every drawn corner of the template in world space: mesh vertices, or hull points for hull-only shapes.
std::vector<Engine::Vector3> DrawnPoints(Engine::Node& root) {
    std::vector<Engine::Vector3> points;
    root.ForEachInSubtree([&](Engine::Node& node) {
        if (!node.activeInHierarchy() || !node.GetComponent<Engine::MeshRenderer>()) return true;
        std::vector<Engine::Vector3> local;
        // The mesh wins when a node has both a mesh and a hull; a renderer with neither adds no
        // points. The points are still in the node's own space and become world points below.
        if (auto* filter = node.GetComponent<Engine::MeshFilter>(); filter && filter->sharedMesh())
            local = filter->sharedMesh()->vertices();
        else if (auto* hull = node.GetComponent<Engine::MeshCollider>())
            local = hull->points();
        for (const auto& p : local) points.push_back(node.transform().TransformPoint(p));
        return true;
    });
    return points;
}

// Averages each block of OVERSAMPLE x OVERSAMPLE pixels, weighting colours by their coverage.
Engine::RgbaImage Downsample(const Engine::RgbaImage& big, int size) {
    // Needs big to be at least size * OVERSAMPLE pixels each way: for size 128 the last sample
    // read is at 127 * 4 + 3 = 511.
    Engine::RgbaImage out;
    out.width = out.height = size;
    out.pixels.assign(static_cast<std::size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < OVERSAMPLE; ++dy)
                for (int dx = 0; dx < OVERSAMPLE; ++dx) {
                    const std::uint8_t* p = big.At(x * OVERSAMPLE + dx, y * OVERSAMPLE + dy);
                    // Coverage from 0 to 1. Weighting by it keeps the colour of transparent
                    // background pixels from darkening an item's outline.
                    const double w = p[3] / 255.0;
                    r += p[0] * w;
                    g += p[1] * w;
                    b += p[2] * w;
                    a += w;
                }
            std::uint8_t* q = &out.pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            // Example: 4 opaque pure red pixels and 12 clear ones give r = 1020 and a = 4, so red
            // stays 255 while alpha becomes 255 * 4 / 16, rounded to 64. A block with no coverage
            // skips the division and stays all zero.
            if (a > 0) {
                q[0] = static_cast<std::uint8_t>(std::lround(r / a));
                q[1] = static_cast<std::uint8_t>(std::lround(g / a));
                q[2] = static_cast<std::uint8_t>(std::lround(b / a));
            }
            q[3] = static_cast<std::uint8_t>(std::lround(255.0 * a / (OVERSAMPLE * OVERSAMPLE)));
        }
    return out;
}

}  // namespace

// Returns 0 when no item failed, 1 when the catalogue, a template or a picture failed, and 2 for
// bad arguments or when no window opens. A failed item does not stop the ones after it.
int RunPortraits(int argc, char** argv) {
    std::string out;
    int size = 128;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) return Usage("missing value after " + std::string(flag));
        const std::string value = argv[++i];
        if (flag == "--out") {
            out = value;
        } else if (flag == "--size") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            // An empty value parses as 0 and falls below 16, so it is refused like trailing text.
            if (*end != '\0' || n < 16 || n > 1024) return Usage("--size takes 16..1024");
            size = static_cast<int>(n);
        } else {
            return Usage("unknown option " + std::string(flag));
        }
    }
    // Without --out the pictures go into the resources folder itself, under the paths the
    // catalogue gives them.
    if (out.empty()) out = Engine::ResourceFiles::folder();

    Engine::WindowOptions window;
    window.width = window.height = size * OVERSAMPLE;
    window.hidden = true;
    window.vsync = false;
    window.audio = false;
    std::string why;
    auto host = Engine::WindowHost::Open(window, why);
    if (!host) {
        std::fprintf(stderr, "tessavale portraits: %s\n", why.c_str());
        return 2;
    }
    // The process id keeps the scratch data folders of simultaneous runs apart; the folder is
    // removed at the end.
    const std::filesystem::path temporary =
        std::filesystem::temp_directory_path() / ("tessavale-portraits-" + std::to_string(::getpid()));
    Engine::RuntimeOptions options;
    options.dataFolder = temporary.string();
    options.application = host->DisplaySettings(options.application);
    int failures = 0, written = 0;
    {
        Engine::Runtime runtime(options);
        host->Attach(runtime);
        Corvane::RegisterGameComponents();
        runtime.clock().SetTimeScale(0.0f);  // no physics: every item stays as its template places it
        // The layers the item templates name, as the match scene declares them.
        if (auto scene = Engine::ResourceFiles::LoadText("Scenes/Main")) {
            // With exceptions turned off, text that does not parse yields a discarded value, which
            // is_object rejects; the layer names are then left unset and the run goes on.
            const auto json = nlohmann::ordered_json::parse(*scene, nullptr, false);
            if (json.is_object() && json.contains("settings") && json["settings"].contains("layers"))
                for (const auto& [name, index] : json["settings"]["layers"].items())
                    if (index.is_number_integer()) Engine::LayerMask::SetName(index.get<int>(), name);
        }

        auto text = Engine::ResourceFiles::LoadText("JSON/Items");
        const auto catalogue = text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json();
        // The order of the tests matters: indexing a const object requires the key to exist, so
        // contains must come before the lookup.
        if (!catalogue.is_object() || !catalogue.contains("items") || !catalogue["items"].is_array()) {
            std::fprintf(stderr, "tessavale portraits: the item catalogue is not readable\n");
            failures = 1;
        }
        Engine::Node* eye = Engine::Node::Create("Portrait Camera");
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetNearClipPlane(0.1f);
        camera->SetFarClipPlane(100.0f);
        // A three-quarter view from above and to the left, the way the items lie in the pile.
        const Engine::Quaternion view = Engine::Quaternion::Euler(28.0f, 32.0f, 0.0f);
        eye->transform().SetRotation(view);

        // The choice is made once, before the first item: an unreadable catalogue gives an empty
        // loop and still reaches the shutdown and cleanup, while failures counted inside the loop
        // do not cut it short.
        for (const auto& record : failures ? nlohmann::ordered_json::array() : catalogue["items"]) {
            const std::string prefab = record.value("prefab", "");
            const std::string portrait = record.value("portrait", "");
            // Records without a template or portrait, or whose portrait path IsSafe refuses, are
            // passed over without counting as failures.
            if (prefab.empty() || portrait.empty() || !Engine::ResourceFiles::IsSafe(portrait)) continue;
            Engine::Node* item = Engine::Resources::Instantiate(prefab, nullptr);
            if (!item) {
                std::fprintf(stderr, "tessavale portraits: no template %s\n", prefab.c_str());
                ++failures;
                continue;
            }
            if (auto* body = item->GetComponent<Engine::RigidBody>()) body->SetIsKinematic(true);
            const std::vector<Engine::Vector3> points = DrawnPoints(*item);
            // Starts inside out, so the first point replaces both corners.
            Engine::Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
            for (const auto& p : points) {
                low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
                high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
            }
            const Engine::Vector3 centre = points.empty() ? Engine::Vector3{0, 0, 0} : (low + high) * 0.5f;
            // The radius of a sphere around the box centre that holds every point, so the item
            // fits whichever way the camera is turned. The floor of 0.1 keeps the view size above
            // zero for an item with no points or a single one.
            float radius = 0.1f;
            for (const auto& p : points) radius = std::max(radius, (p - centre).magnitude());
            // Leaves a 4 percent margin: a radius of 1 gives a size of 1.04.
            camera->SetOrthographicSize(radius * 1.04f);
            // Backs the camera off 20 units along its own viewing direction, which puts the centre
            // in the middle of the picture and well between the clip planes at 0.1 and 100. With
            // an orthographic camera this distance does not change the item's drawn size.
            eye->transform().SetPosition(centre - (view * Engine::Vector3{0, 0, 1}) * 20.0f);
            // Runs after the item and camera are in place, so the capture that follows shows this
            // item; game time stands still because the time scale is 0.
            runtime.Step(1.0 / 60.0);
            const Engine::RgbaImage picture = Downsample(host->Capture(true), size);
            const std::filesystem::path file = std::filesystem::path(out) / (portrait + ".png");
            // The error is not looked at here: if the folder could not be made, the write below
            // fails and is counted.
            std::error_code error;
            std::filesystem::create_directories(file.parent_path(), error);
            if (Engine::PngFile::Write(file.string(), picture)) {
                ++written;
            } else {
                ++failures;
            }
            // Removed at once rather than at a later step, or this item would still stand in the
            // next portrait.
            Engine::DestroyImmediate(item);
        }
        runtime.Shutdown();
    }
    // The host goes after the runtime attached to it has ended, and the scratch folder after both,
    // when the runtime no longer uses it.
    host.reset();
    std::error_code ignored;
    std::filesystem::remove_all(temporary, ignored);
    std::printf("tessavale portraits: wrote %d pictures under %s\n", written, out.c_str());
    return failures ? 1 : 0;
}

}  // namespace Tessavale
