#include "program/backgrounds.h"

#include "program/program.h"
#include "program/window_registry.h"

#include <utility>
#include <vector>

namespace {

template <typename W, std::size_t Row> BackgroundPanel* panelOf(Program& program, bool make)
{
    W* window = make ? &program.window<W>() : program.existing<W>();
    return window ? W::BackgroundPanels[Row].panel(window->controls()) : nullptr;
}

// Every window's BackgroundPanels, window by window in the registry's order.
std::vector<BackgroundPlace> PlacesOfEveryWindow()
{
    std::vector<BackgroundPlace> places;
    ForEachWindow([&]<typename W>() {
        if constexpr (requires { W::BackgroundPanels; }) {
            [&]<std::size_t... Row>(std::index_sequence<Row...>) {
                (places.push_back({panelOf<W, Row>, W::BackgroundPanels[Row].name, W::BackgroundPanels[Row].atStartUp,
                                   W::BackgroundPanels[Row].atApply, W::BackgroundPanels[Row].made}),
                 ...);
            }(std::make_index_sequence<std::size(W::BackgroundPanels)>());
        }
    });
    return places;
}

const std::vector<BackgroundPlace>& Places()
{
    static const std::vector<BackgroundPlace> places = PlacesOfEveryWindow();
    return places;
}

} // namespace

std::span<const BackgroundPlace> BackgroundPlaces()
{
    return Places();
}

QList<BackgroundPanel*> PanelsTakingBackground(Program& program, BackgroundMoment moment)
{
    QList<BackgroundPanel*> panels;
    for (const BackgroundPlace& place : Places()) {
        if (!(moment == BackgroundMoment::StartUp ? place.atStartUp : place.atApply))
            continue;
        if (BackgroundPanel* panel = place.panel(program, place.made))
            panels << panel;
    }
    return panels;
}
