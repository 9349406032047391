/*
 * Holds the Czech title, place and description shown for each of the four photographs.
 */
#include "gallery/photograph_texts.h"

namespace gallery {

// Entry k-1 belongs to photograph k; selectPhotograph puts its title in Label3, its place in
// Label4 and its description in Label2.
const std::array<PhotographTexts, 4> kPhotographTexts{{
    {"Ledovcová řeka", "(Pákistán, Karakorum)", "Ledovec Baltoro – v pozadí Gašerbrum IV."},
    {"Nido des Condores", "(Argentina)",
     "Tajemná náhorní plošina (cca 5400 m), kde stojí 1.výškový tábor při výstupu na Aconcaguu "
     "(6956 m). Tento, až mystický expresivní výjev zvěstoval náhlou změnu počasí, tzv.Viente "
     "bianco – teploty okolo -35°C a vítr až 250 km/h."},
    {"Hidden Peak (8068 m)", "(Pákistán, Karakorum)",
     "Neboli Gašerbrum I – večerní pohled z místa, vzdáleného asi hodinu cesty od základního "
     "tábora pod Gašerbrumy."},
    {"Černá Hora 1998", "(Krkonoše)",
     "Večerní snímek za inverzního počasí z cesty mezi Obří boudou a Sněžkou. V popředí hřeben "
     "Studniční hory."},
}};

} // namespace gallery
