#pragma once
// A page of the main menu whose rows are still to come: it shows its title and answers the search with
// its keywords, and has no rows.
#include <set>
#include <string>
#include <utility>

#include "debug/DebugPopupBase.h"

namespace Corvane {

class DebugPlaceholderPage final : public DebugPopupBase {
public:
    DebugPlaceholderPage(std::string title, std::set<std::string> keywords)
        : m_title(std::move(title)), m_keywords(std::move(keywords)) {}

    std::string title() const override { return m_title; }
    std::set<std::string> keywords() const override { return m_keywords; }
    void CreateControls(Engine::Transform* parent) override { (void)parent; }

private:
    std::string m_title;
    std::set<std::string> m_keywords;
};

}  // namespace Corvane
